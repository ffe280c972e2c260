# Linux install rules and the Debian package (CPack DEB: it packs exactly what the install rules
# install, computes the dependencies with dpkg-shlibdeps and writes md5sums and root ownership).
include(GNUInstallDirs)
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
find_program(GZIP gzip REQUIRED)

set(TREVALO_DEB_VERSION "${PROJECT_VERSION}-1")
execute_process(COMMAND date -u -R -d "${TREVALO_RELEASE_DATE} 12:00"
                OUTPUT_VARIABLE TREVALO_RELEASE_DATE_RFC2822 OUTPUT_STRIP_TRAILING_WHITESPACE
                COMMAND_ERROR_IS_FATAL ANY)

set(out ${CMAKE_CURRENT_BINARY_DIR})
configure_file(linux/trevalo.desktop.in ${out}/${TREVALO_APP_ID}.desktop @ONLY)
configure_file(linux/trevalo-mime.xml.in ${out}/${TREVALO_APP_ID}.xml @ONLY)
configure_file(linux/trevalo.metainfo.xml.in ${out}/${TREVALO_APP_ID}.metainfo.xml @ONLY)

# Manual pages and the changelog go compressed, without a time stamp (gzip -n), so the package
# is the same on every build. The manual pages come in English and in Russian (linux/ru/, in
# UTF-8), which man shows to a Russian user or with -L ru.
set(gzipped)
foreach(page trevalo.1 trevalo-convert.1 changelog.Debian ru/trevalo.1 ru/trevalo-convert.1)
  configure_file(linux/${page}.in ${out}/${page} @ONLY)
  add_custom_command(OUTPUT ${out}/${page}.gz
                     COMMAND ${GZIP} -9nkf ${out}/${page}
                     DEPENDS ${out}/${page} VERBATIM)
  list(APPEND gzipped ${out}/${page}.gz)
endforeach()

# The icon's bitmaps are drawn from its SVG at build time.
set(icon_sizes 16 22 24 32 48 64 128 256)
set(icon_pngs)
foreach(size ${icon_sizes})
  set(png ${out}/icons/${size}/${TREVALO_APP_ID}.png)
  add_custom_command(OUTPUT ${png}
                     COMMAND ${CMAKE_COMMAND} -E make_directory ${out}/icons/${size}
                     COMMAND ${RSVG_CONVERT} -w ${size} -h ${size} -o ${png}
                             ${CMAKE_CURRENT_SOURCE_DIR}/trevalo.svg
                     DEPENDS trevalo.svg VERBATIM)
  list(APPEND icon_pngs ${png})
  install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
add_custom_target(trevalo_desktop_files ALL DEPENDS ${gzipped} ${icon_pngs})

install(TARGETS trevalo-convert RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(TARGET trevalo)
  install(TARGETS trevalo RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
install(FILES ${out}/${TREVALO_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${out}/${TREVALO_APP_ID}.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
install(FILES ${out}/${TREVALO_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES trevalo.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${TREVALO_APP_ID}.svg)
install(FILES ${out}/trevalo.1.gz ${out}/trevalo-convert.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${out}/ru/trevalo.1.gz ${out}/ru/trevalo-convert.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/ru/man1)
install(FILES linux/copyright ${out}/changelog.Debian.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/trevalo)
install(FILES linux/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
        RENAME trevalo)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME trevalo)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${TREVALO_MAINTAINER}")
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/cpack)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${TREVALO_HOMEPAGE}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Added to the libraries dpkg-shlibdeps finds, because Qt's libraries only recommend them and
# `apt-get install --no-install-recommends` leaves them out:
# - qt6-qpa-plugins (Depends): Qt's platform plugins package; the window cannot open without the
#   plugin for the user's display, and this keeps it started wherever Qt's packaging puts that
#   plugin (Debian 12 ships xcb's in libqt6gui6 itself);
# - qt6-translations-l10n (Recommends): Qt's own texts (the file dialogs, the question before
#   replacing a file, the standard buttons) in the user's language, Russian for our users; the
#   program runs without them, with those texts in English.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
# The first line is the synopsis, the rest the extended description.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "${TREVALO_SUMMARY}
Trevalo reads an IDX survey exchange file, finds the point table in its
DATABASE section and writes a coordinate list (point ID, northing, easting,
height) as a space-separated TXT file and a semicolon-separated CSV file.
.
The package holds the window program trevalo, with a preview of the list and
a report of the parse, and the converter trevalo-convert for batch work.")
include(CPack)
