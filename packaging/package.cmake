# The Debian package: `cpack -G DEB` in the build folder writes tessagram_VERSION_ARCH.deb with
# the program, its menu entry, its icon and its file types as cmake --install puts them, the
# copyright and changelog files Debian asks of every package, and the run-time dependencies
# that dpkg-shlibdeps works out from the binary.

set(TESSAGRAM_MAINTAINER "The Tessagram developers <tessagram@example.org>")
string(TOLOWER "${PROJECT_NAME}" TESSAGRAM_PACKAGE)

# Debian keeps the changelog and the manual page compressed, without a time stamp in the gzip
# header.
# Both carry the project's version.
set(compressed)
foreach(file IN ITEMS changelog tessagram.1)
    set(plain ${CMAKE_CURRENT_BINARY_DIR}/packaging/${file})
    configure_file(packaging/${file}.in ${plain} @ONLY)
    add_custom_command(OUTPUT ${plain}.gz COMMAND gzip -9n -c ${plain} > ${plain}.gz
                       DEPENDS ${plain} VERBATIM)
    list(APPEND compressed ${plain}.gz)
endforeach()
add_custom_target(package_documents DEPENDS ${compressed})
add_dependencies(tessagram package_documents)
install(FILES packaging/copyright ${CMAKE_CURRENT_BINARY_DIR}/packaging/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${TESSAGRAM_PACKAGE})
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/packaging/tessagram.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

set(CPACK_PACKAGE_NAME ${TESSAGRAM_PACKAGE})
set(CPACK_PACKAGE_VENDOR "The Tessagram developers")
set(CPACK_PACKAGE_CONTACT "${TESSAGRAM_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "crossword puzzle designer")
set(CPACK_PACKAGE_INSTALL_DIRECTORY ${TESSAGRAM_PACKAGE})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${TESSAGRAM_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION text)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The fonts the printed pages and the windows are laid out with.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, fonts-dejavu-core")
# Qt draws the SVG icon through its plug-in, which no symbol of the binary names; the draft
# clues come from the WordNet database, without which the program works and says so.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libqt6svg6, wordnet-base")
# The summary above is the description's first line; this is the rest.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Tessagram designs crossword puzzles in a grid of 20 by 15 squares from word
lists with clues: place words by hand or let it arrange them, search the list
by letters and length, check the grid, print the puzzle and its answers, and
export it for solving programs, as PDF or as a picture.")
include(CPack)
