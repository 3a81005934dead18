# cmake -DBUILD_DIR=… -DPREFIX=… -DPROGRAM=… -DAUDIO_MODULE_FROM_BINDIR=… -P check_install.cmake

# The program finds its audio module where it looks for it, in the build tree and installed,
# and loads the sound and speech libraries only through it.
if(NOT AUDIO_MODULE_FROM_BINDIR)
    message(FATAL_ERROR "AUDIO_MODULE_FROM_BINDIR is not given")
endif()
function(check_audio_module program)
    get_filename_component(bindir ${program} DIRECTORY)
    if(NOT EXISTS ${bindir}/${AUDIO_MODULE_FROM_BINDIR})
        message(FATAL_ERROR "no audio module at ${bindir}/${AUDIO_MODULE_FROM_BINDIR}")
    endif()
    execute_process(COMMAND readelf -d ${program} OUTPUT_VARIABLE dynamic RESULT_VARIABLE read)
    if(NOT read EQUAL 0)
        message(FATAL_ERROR "readelf could not read ${program}")
    endif()
    if(dynamic MATCHES "NEEDED[^\n]*(SDL|espeak|mecab)")
        message(FATAL_ERROR "${program} links the sound libraries itself")
    endif()
endfunction()
check_audio_module(${PROGRAM})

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
check_audio_module(${PREFIX}/bin/hakobe)
# The installed tool reads the installed samples.
execute_process(COMMAND ${PREFIX}/bin/hakobe-tool fare dump ${PREFIX}/share/hakobe/sample/fare/123.hy3
                RESULT_VARIABLE dumped OUTPUT_VARIABLE dump ERROR_QUIET)
if(NOT dumped EQUAL 0 OR NOT dump MATCHES "\"result\":\"Loaded\"")
    message(FATAL_ERROR "the installed tool does not read the installed samples: ${dump}")
endif()
message(STATUS "installed and checked in ${PREFIX}")
