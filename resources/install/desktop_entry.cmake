# Install-time step: P/bin/vekorath (P/VEK_COMMAND_DIR) linked to the program
# in P/lib/vekorath (P/VEK_PROGRAM_DIR; the program finds its files beside
# itself, through the link too), and the desktop's menu entry, whose Exec
# names the link by its full path, quoted as the desktop entry format asks
# when the path holds special characters.
set(root "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
file(RELATIVE_PATH target "/${VEK_COMMAND_DIR}" "/${VEK_PROGRAM_DIR}/vekorath")
file(MAKE_DIRECTORY "${root}/${VEK_COMMAND_DIR}")
file(REMOVE "${root}/${VEK_COMMAND_DIR}/vekorath")
file(CREATE_LINK "${target}" "${root}/${VEK_COMMAND_DIR}/vekorath" SYMBOLIC)
message(STATUS "Installing: ${root}/${VEK_COMMAND_DIR}/vekorath -> ${target}")

set(program "${CMAKE_INSTALL_PREFIX}/${VEK_COMMAND_DIR}/vekorath")
if(program MATCHES "[] \t\n\"'\\\\><~|&;$*?#()`%[]")
  string(REPLACE "\\" "\\\\" program "${program}")
  string(REPLACE "\"" "\\\"" program "${program}")
  string(REPLACE "`" "\\`" program "${program}")
  string(REPLACE "$" "\\$" program "${program}")
  set(program "\"${program}\"")
  # The value itself is a string of the format: its backslashes are doubled again.
  string(REPLACE "\\" "\\\\" program "${program}")
endif()
string(REPLACE "%" "%%" program "${program}")
file(WRITE "${root}/share/applications/${VEK_APP_ID}.desktop"
"[Desktop Entry]
Type=Application
Name=VEKorath
GenericName=Space strategy game
Comment=Lead a clan across a galaxy of 80 planets against seven computer clans
Exec=${program}
Icon=${VEK_APP_ID}
Terminal=false
Categories=Game;StrategyGame;
Keywords=space;strategy;real-time;galaxy;
StartupWMClass=${VEK_APP_ID}
")
message(STATUS "Installing: ${root}/share/applications/${VEK_APP_ID}.desktop")
