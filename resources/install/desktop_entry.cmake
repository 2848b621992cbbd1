# Install-time step: P/bin/vekorath linked to the program in P/lib/vekorath
# (the program finds its files beside itself, through the link too), and the
# desktop's menu entry, whose Exec names the program by its full path, quoted
# as the desktop entry format asks when the path holds special characters.
set(root "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
file(MAKE_DIRECTORY "${root}/bin")
file(REMOVE "${root}/bin/vekorath")
file(CREATE_LINK ../lib/vekorath/vekorath "${root}/bin/vekorath" SYMBOLIC)
message(STATUS "Installing: ${root}/bin/vekorath -> ../lib/vekorath/vekorath")

set(program "${CMAKE_INSTALL_PREFIX}/bin/vekorath")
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
")
message(STATUS "Installing: ${root}/share/applications/${VEK_APP_ID}.desktop")
