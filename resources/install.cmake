# cmake --install BUILD --prefix P: the game in P/lib/vekorath with every file
# it reads beside it (where it looks for them), P/bin/vekorath a link to it,
# and for the desktop a menu entry, the icon (drawn by our own code) and the
# AppStream metainfo.
set(VEK_APP_ID org.vekorath.VEKorath)

add_executable(vekorath-icon ${CMAKE_SOURCE_DIR}/tools/icon/main.cpp)
target_link_libraries(vekorath-icon PRIVATE vekorath_drawing vekorath_platform)
set(VEK_ICONS)
foreach(n 64 128 256)
  list(APPEND VEK_ICONS ${CMAKE_BINARY_DIR}/icons/${n}x${n}/apps/${VEK_APP_ID}.png)
endforeach()
add_custom_command(OUTPUT ${VEK_ICONS}
  COMMAND vekorath-icon ${CMAKE_BINARY_DIR}/icons ${VEK_APP_ID}
  DEPENDS vekorath-icon
  COMMENT "Drawing the program's icon")
add_custom_target(vekorath-icons ALL DEPENDS ${VEK_ICONS})

install(TARGETS vekorath DESTINATION lib/vekorath)
install(FILES ${CMAKE_BINARY_DIR}/Vekorath.unt ${AUDIO_FILES} DESTINATION lib/vekorath)
install(DIRECTORY ${CMAKE_BINARY_DIR}/Help DESTINATION lib/vekorath)
install(DIRECTORY ${CMAKE_BINARY_DIR}/icons/ DESTINATION share/icons/hicolor)
install(FILES ${CMAKE_SOURCE_DIR}/resources/install/vekorath.metainfo.xml
  DESTINATION share/metainfo RENAME ${VEK_APP_ID}.metainfo.xml)
# The link and the menu entry name the prefix given at install time.
install(CODE "set(VEK_APP_ID ${VEK_APP_ID})")
install(SCRIPT ${CMAKE_SOURCE_DIR}/resources/install/desktop_entry.cmake)
