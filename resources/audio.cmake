# The sound effects and the music are made by our own code at build time and
# land beside the program.
file(GLOB AUDIO_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/resources/audio/*.cpp)
add_executable(vekorath-makeassets ${AUDIO_SOURCES})
target_include_directories(vekorath-makeassets PRIVATE ${CMAKE_SOURCE_DIR})
set(AUDIO_FILES)
foreach(n RANGE 1 11)
  list(APPEND AUDIO_FILES ${CMAKE_BINARY_DIR}/Vek${n}.wav)
endforeach()
list(APPEND AUDIO_FILES ${CMAKE_BINARY_DIR}/Vek1.mid ${CMAKE_BINARY_DIR}/Vek2.mid)
add_custom_command(OUTPUT ${AUDIO_FILES}
  COMMAND vekorath-makeassets ${CMAKE_BINARY_DIR}
  DEPENDS vekorath-makeassets
  COMMENT "Making the sounds and the music")
add_custom_target(vekorath-audio ALL DEPENDS ${AUDIO_FILES})
