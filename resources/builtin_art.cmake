# The pictures are drawn once per build, not at start-up: vekorath-drawart
# draws them with the code of resources/ into art/ of the build folder, and
# the assembler builds those bytes into every program that links the game.
add_executable(vekorath-drawart ${CMAKE_SOURCE_DIR}/resources/builtin/draw_art.cpp)
target_link_libraries(vekorath-drawart PRIVATE vekorath_drawing)
set(ART_FILES ${CMAKE_BINARY_DIR}/art/atlas.art ${CMAKE_BINARY_DIR}/art/explosions.art
  ${CMAKE_BINARY_DIR}/art/cursors.art)
add_custom_command(OUTPUT ${ART_FILES}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/art
  COMMAND vekorath-drawart ${CMAKE_BINARY_DIR}/art
  DEPENDS vekorath-drawart
  COMMENT "Drawing the pictures")
set(ART_DATA ${CMAKE_SOURCE_DIR}/resources/builtin/art_data.S)
set_source_files_properties(${ART_DATA} PROPERTIES OBJECT_DEPENDS "${ART_FILES}")
add_library(vekorath_builtin_art STATIC ${ART_DATA} ${CMAKE_SOURCE_DIR}/resources/builtin/builtin_art.cpp)
target_compile_definitions(vekorath_builtin_art PRIVATE
  VEK_ATLAS_FILE="${CMAKE_BINARY_DIR}/art/atlas.art"
  VEK_EXPLOSIONS_FILE="${CMAKE_BINARY_DIR}/art/explosions.art"
  VEK_CURSORS_FILE="${CMAKE_BINARY_DIR}/art/cursors.art")
target_link_libraries(vekorath_builtin_art PUBLIC vekorath_canvas PRIVATE vekorath_drawing)
vek_expose(vekorath_builtin_art resources/builtin/builtin_art.h resources/atlas_layout.h)
