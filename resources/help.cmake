# The manual: the help pages and their style sheet copied into Help/ beside
# the program at build time, with pictures drawn from the game's own art.
file(GLOB HELP_SOURCES CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/resources/help/*.htm
  ${CMAKE_SOURCE_DIR}/resources/help/*.css
  ${CMAKE_SOURCE_DIR}/resources/help/*.bmp)
set(HELP_OUTPUTS)
foreach(f ${HELP_SOURCES})
  get_filename_component(n ${f} NAME)
  add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/Help/${n}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/Help
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${f} ${CMAKE_BINARY_DIR}/Help/${n}
    DEPENDS ${f})
  list(APPEND HELP_OUTPUTS ${CMAKE_BINARY_DIR}/Help/${n})
endforeach()

add_executable(vekorath-helppictures
  ${CMAKE_SOURCE_DIR}/resources/help/make_pictures.cpp
  ${CMAKE_SOURCE_DIR}/resources/help/planet_panel_picture.cpp)
target_link_libraries(vekorath-helppictures PRIVATE vekorath_core)
target_include_directories(vekorath-helppictures PRIVATE ${CMAKE_SOURCE_DIR})
set(HELP_PICTURES)
foreach(n zerkovan cloyster moltres gengar rhydon planet box alert_fuel alert_planet alert_loss
          icon1 icon2 icon3 icon4 icon5 icon6 icon7 icon8 icon9 icon10 icon11 icon12 icon13 icon14
          icon15 icon16 icon17 icon18 icon19 icon24 icon25 planet_panel_new planet_panel_built)
  list(APPEND HELP_PICTURES ${CMAKE_BINARY_DIR}/Help/${n}.bmp)
endforeach()
add_custom_command(OUTPUT ${HELP_PICTURES}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/Help
  COMMAND vekorath-helppictures ${CMAKE_BINARY_DIR}/Help
  DEPENDS vekorath-helppictures
  COMMENT "Drawing the manual's pictures")
add_custom_target(vekorath-help ALL DEPENDS ${HELP_OUTPUTS} ${HELP_PICTURES})
