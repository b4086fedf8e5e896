# Makes the Debian package with cpack and checks it as Debian's tools see it: lintian reports
# no error, the package holds the program, its menu entry, its icon, its file types and the
# documents Debian asks for, and its fields name the package, its maintainer, a description
# and the libraries the program needs.
# Takes BUILD_DIR and OUT_DIR.
cmake_minimum_required(VERSION 3.22)

function(fail what)
    message(FATAL_ERROR "${what}")
endfunction()

file(REMOVE_RECURSE "${OUT_DIR}")
file(MAKE_DIRECTORY "${OUT_DIR}")
execute_process(COMMAND cpack -G DEB -B "${OUT_DIR}" --config "${BUILD_DIR}/CPackConfig.cmake"
                WORKING_DIRECTORY "${BUILD_DIR}"
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0)
    fail("cpack failed: ${out}")
endif()
file(GLOB debs "${OUT_DIR}/tessagram_*.deb")
list(LENGTH debs count)
if(NOT count EQUAL 1)
    fail("expected one tessagram_VERSION_ARCH.deb in ${OUT_DIR}, found: ${debs}")
endif()
set(deb "${debs}")
execute_process(COMMAND dpkg --print-architecture OUTPUT_VARIABLE arch
                OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT deb MATCHES "/tessagram_[0-9]+\\.[0-9]+\\.[0-9]+_${arch}\\.deb$")
    fail("the package is not named tessagram_VERSION_${arch}.deb: ${deb}")
endif()

# The files, where a system installation puts them.
execute_process(COMMAND dpkg-deb -c "${deb}" OUTPUT_VARIABLE contents RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
    fail("dpkg-deb -c failed")
endif()
foreach(file IN ITEMS "./usr/bin/tessagram" "./usr/share/applications/tessagram.desktop"
                      "./usr/share/icons/hicolor/scalable/apps/tessagram.svg"
                      "./usr/share/mime/packages/tessagram.xml"
                      "./usr/share/doc/tessagram/copyright"
                      "./usr/share/doc/tessagram/changelog.gz"
                      "./usr/share/man/man1/tessagram.1.gz")
    string(REPLACE "." "\\." pattern "${file}")
    if(NOT contents MATCHES " ${pattern}\n")
        fail("the package does not hold ${file}:\n${contents}")
    endif()
endforeach()
if(NOT contents MATCHES "-rwxr-xr-x root/root [^\n]* \\./usr/bin/tessagram\n")
    fail("the program is not an executable owned by root:\n${contents}")
endif()

# The fields of its control file.
foreach(field IN ITEMS Package Version Architecture Maintainer Depends Description Section)
    execute_process(COMMAND dpkg-deb -f "${deb}" ${field} OUTPUT_VARIABLE value
                    OUTPUT_STRIP_TRAILING_WHITESPACE)
    set(field_${field} "${value}")
endforeach()
if(NOT field_Package STREQUAL "tessagram" OR NOT field_Architecture STREQUAL "${arch}")
    fail("package ${field_Package}, architecture ${field_Architecture}")
endif()
if(NOT field_Maintainer MATCHES "^[^<]+ <[^@>]+@[^>]+>$")
    fail("no maintainer with an address: ${field_Maintainer}")
endif()
# Worked out from the binary: the Qt libraries it links, with their versions.
foreach(library IN ITEMS libqt6widgets6 libqt6gui6 libqt6core6 libc6)
    if(NOT field_Depends MATCHES "(^|, )${library} \\(>= [^)]+\\)")
        fail("Depends does not name ${library} with a version: ${field_Depends}")
    endif()
endforeach()
if(NOT field_Description MATCHES "^crossword puzzle designer\n .+")
    fail("no summary and long description: ${field_Description}")
endif()

# Debian's own check of packages: warnings are allowed, errors are not.
execute_process(COMMAND lintian --tag-display-limit 0 "${deb}"
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(out MATCHES "(^|\n)E: ")
    fail("lintian reports errors:\n${out}${err}")
endif()
if(NOT rc EQUAL 0 AND NOT rc EQUAL 2)
    fail("lintian could not check the package (${rc}):\n${out}${err}")
endif()
message(STATUS "lintian:\n${out}")
