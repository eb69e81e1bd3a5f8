# The installation and the Debian package. The game goes where a Linux game goes: the program
# to games/, its data folder to share/games/tarvik/, the desktop entry, the icons, the AppStream
# metadata and the manual page where the desktop and the FHS look for them. The program finds
# its data relative to itself, so an installation can be moved as a whole. The developer tools,
# benchmarks, fuzz targets and tests are not installed.
include(GNUInstallDirs)

set(TARVIK_ID cz.tarvik.tarvik)
set(TARVIK_RELEASE_DATE 2026-12-09)
set(TARVIK_MAINTAINER "Vývojáři hry Tarvik <hra@tarvik.cz>")
set(TARVIK_INSTALL_GAMESDIR games)
set(TARVIK_INSTALL_GAMEDATADIR ${CMAKE_INSTALL_DATADIR}/games/tarvik)
set(TARVIK_ICON_SIZES 16 24 32 48 64 128 256)

# The data folder as the program sees it from its own folder.
file(RELATIVE_PATH installed_data /${TARVIK_INSTALL_GAMESDIR} /${TARVIK_INSTALL_GAMEDATADIR})
target_compile_definitions(tarvik PRIVATE TARVIK_INSTALLED_DATA="${installed_data}")

# The release date in the form of the Debian changelog, in English whatever the locale.
execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C date -u -R -d "${TARVIK_RELEASE_DATE} 12:00"
  OUTPUT_VARIABLE TARVIK_RELEASE_DATE_RFC2822 OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)

# The files that carry the version, and the compressed manual page and changelog.
set(packaging ${CMAKE_SOURCE_DIR}/packaging)
set(generated ${CMAKE_BINARY_DIR}/packaging)
configure_file(${packaging}/${TARVIK_ID}.metainfo.xml.in ${generated}/${TARVIK_ID}.metainfo.xml @ONLY)
configure_file(${packaging}/tarvik.6.in ${generated}/tarvik.6 @ONLY)
configure_file(${packaging}/changelog.in ${generated}/changelog @ONLY)
find_program(TARVIK_GZIP gzip REQUIRED)
foreach(file tarvik.6 changelog)
  add_custom_command(OUTPUT ${generated}/${file}.gz
    COMMAND ${TARVIK_GZIP} -9 -n -k -f ${generated}/${file}
    DEPENDS ${generated}/${file}
    VERBATIM)
endforeach()
add_custom_target(tarvik_documents ALL DEPENDS ${generated}/tarvik.6.gz ${generated}/changelog.gz)

set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
install(TARGETS tarvik RUNTIME DESTINATION ${TARVIK_INSTALL_GAMESDIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/Tarvik DESTINATION ${TARVIK_INSTALL_GAMEDATADIR})
install(DIRECTORY ${packaging}/screenshots DESTINATION ${TARVIK_INSTALL_GAMEDATADIR})
install(FILES ${packaging}/${TARVIK_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${generated}/${TARVIK_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size ${TARVIK_ICON_SIZES})
  install(FILES ${CMAKE_SOURCE_DIR}/Tarvik/Ikony/tarvik-${size}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME ${TARVIK_ID}.png)
endforeach()
install(FILES ${generated}/tarvik.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${packaging}/copyright ${generated}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The Debian package: build/tarvik_VERSION_ARCH.deb. dpkg-shlibdeps finds the libraries; the
# Qt platform plugins and the fonts are loaded at run time, so they are named here.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tarvik)
set(CPACK_PACKAGE_VENDOR "Vývojáři hry Tarvik")
set(CPACK_PACKAGE_CONTACT "${TARVIK_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "economic simulation of a small freight haulage company")
set(CPACK_PACKAGE_DESCRIPTION [[
Tarvik is a single-player economic simulation with a Czech user interface.
You run a small haulage company with one truck: drive it over the map
between the mines, the water well, the factory, the service and petrol
stations, the town and the dump. Haul ores and coal to the factory, which
makes jewellery, aluminium and metallurgical products, sell them in the
town and take the slag to the dump.

Fuel, repairs, trailers, upgrades, mines, staff and taxes cost money, and
the tax office wants to be paid on time, or the company goes bankrupt.]])
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
