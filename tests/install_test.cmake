# Installs the build into an empty prefix and checks that the program, its menu entry, its
# icon and its file types land where desktops look for them.
# Takes BUILD_DIR and PREFIX.
cmake_minimum_required(VERSION 3.22)

function(fail what)
    message(FATAL_ERROR "${what}")
endfunction()

file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0)
    fail("cmake --install failed: ${out}")
endif()

set(program "${PREFIX}/bin/tessagram")
set(entry "${PREFIX}/share/applications/tessagram.desktop")
set(icon "${PREFIX}/share/icons/hicolor/scalable/apps/tessagram.svg")
set(types "${PREFIX}/share/mime/packages/tessagram.xml")
set(manual "${PREFIX}/share/man/man1/tessagram.1.gz")
foreach(file IN ITEMS "${program}" "${entry}" "${icon}" "${types}" "${manual}")
    if(NOT EXISTS "${file}")
        fail("not installed: ${file}")
    endif()
endforeach()
execute_process(COMMAND test -x "${program}" RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
    fail("not executable: ${program}")
endif()

# The menu entry passes the freedesktop.org checks without errors or warnings, and names the
# installed program and icon.
execute_process(COMMAND desktop-file-validate "${entry}"
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0 OR out MATCHES "error|warning")
    fail("desktop-file-validate (${rc}): ${out}")
endif()
file(STRINGS "${entry}" exec REGEX "^Exec=")
file(STRINGS "${entry}" icon_key REGEX "^Icon=")
if(NOT exec STREQUAL "Exec=tessagram %f" OR NOT icon_key STREQUAL "Icon=tessagram")
    fail("the entry names another program or icon: ${exec} ${icon_key}")
endif()
# A double-click on a puzzle or a word list in a file manager starts the program with the file.
file(READ "${entry}" entry_text)
foreach(type IN ITEMS "application/x-tessagram-puzzle" "application/x-tessagram-wordlist")
    if(NOT entry_text MATCHES "\nMimeType=[^\n]*${type};")
        fail("the entry does not open ${type}")
    endif()
endforeach()

# The icon is an SVG drawing.
file(READ "${icon}" svg)
if(NOT svg MATCHES "<svg[^>]*xmlns=\"http://www.w3.org/2000/svg\"")
    fail("the icon is not an SVG drawing")
endif()

# The MIME package compiles, and the database maps both extensions to their types.
execute_process(COMMAND update-mime-database "${PREFIX}/share/mime"
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0)
    fail("update-mime-database (${rc}): ${out}")
endif()
file(READ "${PREFIX}/share/mime/globs2" globs)
foreach(mapping IN ITEMS "application/x-tessagram-wordlist:\\*\\.tgl"
                         "application/x-tessagram-puzzle:\\*\\.tgp")
    if(NOT globs MATCHES "[0-9]+:${mapping}\n")
        fail("no glob ${mapping} in the compiled database:\n${globs}")
    endif()
endforeach()
