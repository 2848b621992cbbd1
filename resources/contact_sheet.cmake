# vekorath-contact-sheet OUT.bmp: every sprite of the game drawn with the
# blitter onto one labelled sheet, for looking at the art.
add_executable(vekorath-contact-sheet
  ${CMAKE_SOURCE_DIR}/tools/contact_sheet/main.cpp)
target_link_libraries(vekorath-contact-sheet PRIVATE vekorath_core)
