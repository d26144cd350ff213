# Installation for the desktop: both programs and the command-line tools
# zembrak-rec2mid and zembrak-render beside them, the menu entry, the icon in the
# hicolor theme and the software-centre metainfo, at the GNUInstallDirs places.
# An installed copy finds its bin folder unwritable and so keeps recordings in
# the per-user data folder (see src/shell/userfolders.cpp).

install(TARGETS Zembrak ZembrakWin98-2000-ME zembrak-rec2mid zembrak-render RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# The menu entry's name is the one main() gives QApplication::setDesktopFileName,
# so that desktops match the running window to its entry and icon.
set(ZEMBRAK_DESKTOP_ENTRY ${PROJECT_SOURCE_DIR}/resources/desktop/zembrak.desktop)
install(FILES ${ZEMBRAK_DESKTOP_ENTRY} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

# The release a software centre shows is the version's first two numbers, as
# the about window shows them. The date is the day this version was packaged.
set(ZEMBRAK_RELEASE ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR})
set(ZEMBRAK_RELEASE_DATE 2026-12-12)
set(ZEMBRAK_METAINFO ${PROJECT_BINARY_DIR}/resources/desktop/io.github.zembrak.Zembrak.metainfo.xml)
configure_file(resources/desktop/io.github.zembrak.Zembrak.metainfo.xml.in ${ZEMBRAK_METAINFO} @ONLY)
install(FILES ${ZEMBRAK_METAINFO} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The icon: the drawing itself for any size, and PNGs rendered from it for
# the sizes that desktops look up without an SVG loader.
set(ZEMBRAK_ICON_SVG ${PROJECT_SOURCE_DIR}/resources/pictures/icon.svg)
set(ZEMBRAK_ICON_SIZES 16 22 24 32 48 64 128 256)
set(ZEMBRAK_ICON_DIR ${PROJECT_BINARY_DIR}/icons/hicolor)
install(FILES ${ZEMBRAK_ICON_SVG} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME zembrak.svg)
set(icon_pngs)
set(icon_args)
foreach(size ${ZEMBRAK_ICON_SIZES})
    set(png ${ZEMBRAK_ICON_DIR}/${size}x${size}/apps/zembrak.png)
    list(APPEND icon_pngs ${png})
    list(APPEND icon_args ${size} ${png})
    install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
add_custom_command(OUTPUT ${icon_pngs}
    COMMAND iconpng ${ZEMBRAK_ICON_SVG} ${icon_args}
    DEPENDS iconpng ${ZEMBRAK_ICON_SVG}
    COMMENT "Rendering the program icon to PNG"
    VERBATIM)
add_custom_target(zembrak_icons ALL DEPENDS ${icon_pngs})
unset(icon_pngs)
unset(icon_args)
