# cmake -DBUILD_DIR=… -DPREFIX=… -P check_install.cmake
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                RESULT_VARIABLE installed OUTPUT_QUIET)
if(NOT installed EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${installed}")
endif()
foreach(file
        bin/hakobe bin/hakobe-tool
        share/applications/hakobe.desktop
        share/icons/hicolor/48x48/apps/hakobe.png
        share/icons/hicolor/256x256/apps/hakobe.png
        share/hakobe/sample/fare/123.hy3
        share/hakobe/sample/ticket/barcode.4SP
        share/doc/hakobe/README.md)
    if(NOT EXISTS ${PREFIX}/${file})
        message(FATAL_ERROR "not installed: ${file}")
    endif()
endforeach()
# The installed tool reads the installed samples.
execute_process(COMMAND ${PREFIX}/bin/hakobe-tool fare dump ${PREFIX}/share/hakobe/sample/fare/123.hy3
                RESULT_VARIABLE dumped OUTPUT_VARIABLE dump ERROR_QUIET)
if(NOT dumped EQUAL 0 OR NOT dump MATCHES "\"result\":\"Loaded\"")
    message(FATAL_ERROR "the installed tool does not read the installed samples: ${dump}")
endif()
message(STATUS "installed and checked in ${PREFIX}")
