# The Debian package, made by `cpack -G DEB` in the build folder:
# zembrak_<version>_<architecture>.deb with everything cmake/install.cmake
# installs, under /usr (the DEB generator's own prefix).

include(${CMAKE_CURRENT_LIST_DIR}/install.cmake)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zembrak)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Zembrak")
set(ZEMBRAK_PACKAGE_MAINTAINER "Zembrak maintainers <maintainers@users.noreply.c-seed-4abb645d.example>"
    CACHE STRING "Maintainer field of the Debian package: name <address>")
set(CPACK_PACKAGE_CONTACT "${ZEMBRAK_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "virtual piano and drums for the computer keyboard")
set(CPACK_PACKAGE_DESCRIPTION
"Zembrak turns the computer keyboard into a piano of three octaves and the
numeric keypad into a drum kit; the keys on the screen and the drum pads play
with the mouse too. It plays any of the 128 General MIDI instruments through
its built-in FluidSynth synthesiser or an external MIDI output, records what
is played with the mouse and plays it back, and has a demo song.
.
Two programs are installed: Zembrak, and ZembrakWin98-2000-ME, the legacy
edition.")
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION sound)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries the programs link come from dpkg-shlibdeps (package dpkg-dev);
# what they load at run time is named here: the Qt platform plugins that open
# a window, the General MIDI SoundFont behind /usr/share/sounds/sf2/default-GM.sf2
# (either package sets that link) and the fonts the windows are drawn with
# (Liberation Sans for text, DejaVu Sans for symbols).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qt6-qpa-plugins, fluid-soundfont-gm | timgm6mb-soundfont, fonts-liberation, fonts-dejavu-core")

# `make package_source`: the sources only, without build folders or history.
set(CPACK_SOURCE_GENERATOR TGZ)
set(CPACK_SOURCE_IGNORE_FILES "/\\.git/" "/build[^/]*/" "/\\.cache/")

include(CPack)
