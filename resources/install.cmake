# cmake --install BUILD --prefix P: the game in P/lib/vekorath with every file
# it reads beside it (where it looks for them), P/bin/vekorath a link to it,
# the manual page, and for the desktop a menu entry, the icon (drawn by our
# own code) and the AppStream metainfo. Debian's layout for games takes
# -DVEK_PROGRAM_DIR=lib/games/vekorath -DVEK_COMMAND_DIR=games (tools/package.sh).
set(VEK_APP_ID org.vekorath.VEKorath)
set(VEK_PROGRAM_DIR lib/vekorath CACHE STRING "Folder under the prefix for the program and the files it reads")
set(VEK_COMMAND_DIR bin CACHE STRING "Folder under the prefix for the link that starts the program")
# The window's class is the menu entry's StartupWMClass.
target_compile_definitions(vekorath PRIVATE VEK_WINDOW_CLASS="${VEK_APP_ID}")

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

# The manual page, compressed as man reads it (no name or time in the header).
set(VEK_MAN_PAGE ${CMAKE_BINARY_DIR}/vekorath.6.gz)
add_custom_command(OUTPUT ${VEK_MAN_PAGE}
  COMMAND sh -c "gzip -9n < \"$0\" > \"$1\"" ${CMAKE_SOURCE_DIR}/resources/install/vekorath.6 ${VEK_MAN_PAGE}
  DEPENDS ${CMAKE_SOURCE_DIR}/resources/install/vekorath.6
  COMMENT "Compressing the manual page" VERBATIM)
add_custom_target(vekorath-man-page ALL DEPENDS ${VEK_MAN_PAGE})

install(TARGETS vekorath DESTINATION ${VEK_PROGRAM_DIR})
install(FILES ${CMAKE_BINARY_DIR}/Vekorath.unt ${AUDIO_FILES} DESTINATION ${VEK_PROGRAM_DIR})
install(DIRECTORY ${CMAKE_BINARY_DIR}/Help DESTINATION ${VEK_PROGRAM_DIR})
install(DIRECTORY ${CMAKE_BINARY_DIR}/icons/ DESTINATION share/icons/hicolor)
install(FILES ${VEK_MAN_PAGE} DESTINATION share/man/man6)
install(FILES ${CMAKE_SOURCE_DIR}/resources/install/vekorath.metainfo.xml
  DESTINATION share/metainfo RENAME ${VEK_APP_ID}.metainfo.xml)
# The link and the menu entry name the prefix given at install time.
install(CODE "set(VEK_APP_ID ${VEK_APP_ID})
  set(VEK_PROGRAM_DIR \"${VEK_PROGRAM_DIR}\")
  set(VEK_COMMAND_DIR \"${VEK_COMMAND_DIR}\")")
install(SCRIPT ${CMAKE_SOURCE_DIR}/resources/install/desktop_entry.cmake)
