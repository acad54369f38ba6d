# The installed game as Debian lays out its games, and the Debian packages CPack makes of it
# (scripts/package): "viredodeza" with the game, "viredodeza-servers" with the reference servers.
include(GNUInstallDirs)

set(VIREDODEZA_APP_ID "org.viredodeza.ViredOdeza")
set(VIREDODEZA_HOMEPAGE "https://viredodeza.org")
# The day of this version's release, for the manual pages and the release notes.
set(VIREDODEZA_RELEASE_DATE "2027-01-03")
set(packaging ${CMAKE_SOURCE_DIR}/packaging)
set(generated ${CMAKE_BINARY_DIR}/packaging)
file(MAKE_DIRECTORY ${generated})

# The game.
install(TARGETS viredodeza RUNTIME DESTINATION games COMPONENT game)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets/ DESTINATION share/games/viredodeza COMPONENT game)
install(FILES ${packaging}/${VIREDODEZA_APP_ID}.desktop DESTINATION share/applications COMPONENT game)
configure_file(${packaging}/${VIREDODEZA_APP_ID}.metainfo.xml.in
               ${generated}/${VIREDODEZA_APP_ID}.metainfo.xml @ONLY)
install(FILES ${generated}/${VIREDODEZA_APP_ID}.metainfo.xml DESTINATION share/metainfo COMPONENT game)

# Icons drawn by our own art code, one per size of the icon theme, and the scalable one.
set(icons)
foreach(size 48 64 128 256 512)
  set(icon ${generated}/icons/${size}x${size}/${VIREDODEZA_APP_ID}.png)
  add_custom_command(OUTPUT ${icon}
                     COMMAND ${CMAKE_COMMAND} -E make_directory ${generated}/icons/${size}x${size}
                     COMMAND app-icon ${size} ${icon}
                     DEPENDS app-icon VERBATIM)
  list(APPEND icons ${icon})
  install(FILES ${icon} DESTINATION share/icons/hicolor/${size}x${size}/apps COMPONENT game)
endforeach()
install(FILES ${packaging}/${VIREDODEZA_APP_ID}.svg DESTINATION share/icons/hicolor/scalable/apps
        COMPONENT game)

# Manual pages from the programs' own help, so the two never disagree; compressed as Debian
# wants them, without a time stamp.
function(viredodeza_manpage target name section tail)
  set(page ${generated}/${name}.${section}.gz)
  add_custom_command(
    OUTPUT ${page}
    COMMAND ${CMAKE_SOURCE_DIR}/scripts/manpage $<TARGET_FILE:${target}> ${name} ${section}
            ${PROJECT_VERSION} ${VIREDODEZA_RELEASE_DATE} ${tail} > ${generated}/${name}.${section}
    COMMAND gzip -9nf ${generated}/${name}.${section}
    DEPENDS ${target} ${CMAKE_SOURCE_DIR}/scripts/manpage ${tail} VERBATIM)
  set(manpages ${manpages} ${page} PARENT_SCOPE)
endfunction()
set(manpages)
viredodeza_manpage(viredodeza viredodeza 6 ${packaging}/viredodeza.6.tail)
viredodeza_manpage(analytics-collector viredodeza-analytics-collector 1 ${packaging}/servers.1.tail)
viredodeza_manpage(crosspromotion-server viredodeza-crosspromotion-server 1 ${packaging}/servers.1.tail)
install(FILES ${generated}/viredodeza.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6 COMPONENT game)

configure_file(${packaging}/changelog ${generated}/changelog @ONLY)
add_custom_command(OUTPUT ${generated}/changelog.gz
                   COMMAND gzip -9nkf ${generated}/changelog
                   DEPENDS ${packaging}/changelog VERBATIM)
add_custom_target(viredodeza-package-files ALL DEPENDS ${icons} ${manpages} ${generated}/changelog.gz)
foreach(package viredodeza viredodeza-servers)
  string(REPLACE "viredodeza-servers" "servers" component ${package})
  string(REPLACE "viredodeza" "game" component ${component})
  install(FILES ${packaging}/copyright ${generated}/changelog.gz
          DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/${package} COMPONENT ${component})
endforeach()

# The reference servers, under names of their own in /usr/bin, run by systemd as dynamic users.
foreach(server analytics-collector crosspromotion-server)
  install(PROGRAMS $<TARGET_FILE:${server}> DESTINATION ${CMAKE_INSTALL_BINDIR}
          RENAME viredodeza-${server} COMPONENT servers)
  install(FILES ${generated}/viredodeza-${server}.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1
          COMPONENT servers)
  install(FILES ${packaging}/systemd/viredodeza-${server}.service DESTINATION /lib/systemd/system
          COMPONENT servers)
endforeach()
install(DIRECTORY ${CMAKE_SOURCE_DIR}/tools/crosspromotion-server/sample
        DESTINATION share/viredodeza-servers COMPONENT servers)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME viredodeza)
set(CPACK_PACKAGE_VENDOR "The ViredOdeza developers")
set(CPACK_PACKAGE_CONTACT "The ViredOdeza developers <developers@viredodeza.org>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL game servers)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${VIREDODEZA_HOMEPAGE})
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_GAME_PACKAGE_NAME viredodeza)
set(CPACK_DEBIAN_GAME_PACKAGE_SECTION games)
# The one dependency no library tells: the game draws its texts with the system's DejaVu fonts.
set(CPACK_DEBIAN_GAME_PACKAGE_DEPENDS fonts-dejavu-core)
set(CPACK_COMPONENT_GAME_DESCRIPTION
    "block-placement puzzle on an 8 x 8 board
Drag the three pieces of the tray onto the board, fill rows and columns
to clear them and chain clears into combos. The classic mode is an endless
game against your best score; the adventure mode plays designed levels in
picture packs with score and colour goals.")
set(CPACK_DEBIAN_SERVERS_PACKAGE_NAME viredodeza-servers)
set(CPACK_DEBIAN_SERVERS_PACKAGE_SECTION net)
set(CPACK_COMPONENT_SERVERS_DESCRIPTION
    "reference servers of the ViredOdeza block puzzle
The analytics collector that stores the game's events, and the house-ad
server that answers the game's cross-promotion requests, each with a
systemd unit that runs it as a dynamic user.")
include(CPack)
