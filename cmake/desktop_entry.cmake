# Installs the desktop entry with the game's path as it is installed, run by
# `cmake --install` (and so by cpack): a menu runs Exec with the session's
# search path, which holds no games folder of a per-user install
# (~/.local/games), and /usr/games only for ordinary users. Written straight
# into the destination, and added to install_manifest.txt, so that an
# install as root leaves nothing of root's in the build tree. Needs
# VIZER_DESKTOP_TEMPLATE, VIZER_DESKTOP_DIR and VIZER_GAME_PATH (under the
# prefix, or absolute).
if(IS_ABSOLUTE "${VIZER_GAME_PATH}")
  set(game "${VIZER_GAME_PATH}")
else()
  set(game "${CMAKE_INSTALL_PREFIX}/${VIZER_GAME_PATH}")
endif()
# Quoted as freedesktop.org's rules for desktop entries ask when the path
# holds more than plain characters: in double quotes, with " ` $ and \
# escaped, then the backslashes escaped again for the file's string value;
# % is doubled.
if(NOT game MATCHES "^[A-Za-z0-9/._+-]+$")
  string(REGEX REPLACE "([\"`$\\])" "\\\\\\1" game "${game}")
  string(REPLACE "\\" "\\\\" game "${game}")
  set(game "\"${game}\"")
endif()
string(REPLACE "%" "%%" exec "${game}")
file(READ "${VIZER_DESKTOP_TEMPLATE}" entry)
string(CONFIGURE "${entry}" entry @ONLY)
get_filename_component(name "${VIZER_DESKTOP_TEMPLATE}" NAME_WLE)
set(installed "${CMAKE_INSTALL_PREFIX}/${VIZER_DESKTOP_DIR}/${name}")
message(STATUS "Installing: $ENV{DESTDIR}${installed}")
file(WRITE "$ENV{DESTDIR}${installed}" "${entry}")
list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${installed}")
