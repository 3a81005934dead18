# cmake -DBUILD_DIR=… -DPREFIX=… -DPROGRAM=… -DAUDIO_MODULE_FROM_BINDIR=… [-DPLACE_DICTIONARY=ON]
#     -P check_install.cmake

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
        bin/hakobe bin/hakobe-tool bin/hakobe-editor
        share/applications/hakobe.desktop share/applications/hakobe-editor.desktop
        share/icons/hicolor/scalable/apps/hakobe.svg
        share/icons/hicolor/scalable/apps/hakobe-editor.svg
        share/hakobe/sample/fare/123.hy3
        share/hakobe/sample/ticket/barcode.4SP
        share/doc/hakobe/README.md
        share/doc/hakobe/README.installed.md
        share/doc/hakobe/copyright
        share/doc/hakobe/changelog.gz
        share/man/man1/hakobe.1.gz share/man/man1/hakobe-tool.1.gz
        share/man/man1/hakobe-editor.1.gz
        share/man/ja/man1/hakobe.1.gz share/man/ja/man1/hakobe-tool.1.gz
        share/man/ja/man1/hakobe-editor.1.gz
        share/lintian/overrides/hakobe)
    if(NOT EXISTS ${PREFIX}/${file})
        message(FATAL_ERROR "not installed: ${file}")
    endif()
endforeach()
# Every size the desktop picks from, of both programs.
foreach(program hakobe hakobe-editor)
    foreach(size 16 24 32 48 64 128 256)
        if(NOT EXISTS ${PREFIX}/share/icons/hicolor/${size}x${size}/apps/${program}.png)
            message(FATAL_ERROR "not installed: the ${size} px icon of ${program}")
        endif()
    endforeach()
endforeach()
check_audio_module(${PREFIX}/bin/hakobe)
# The editor speaks through the same audio module, found from its own place.
check_audio_module(${PREFIX}/bin/hakobe-editor)
# Each desktop entry starts its own program with its own icon; the editor's takes a file.
foreach(entry "hakobe=hakobe" "hakobe-editor=hakobe-editor %f")
    string(REPLACE "=" ";" entry ${entry})
    list(GET entry 0 program)
    list(GET entry 1 command)
    file(READ ${PREFIX}/share/applications/${program}.desktop desktop)
    if(NOT desktop MATCHES "\nExec=${command}\n" OR NOT desktop MATCHES "\nIcon=${program}\n")
        message(FATAL_ERROR "${program}.desktop does not start ${command} with its icon")
    endif()
endforeach()
# The installed program keeps its settings in the user's configuration folder, run as root
# too (the tests usually run as root, for whom every folder can be written); a marker beside
# it, as a portable folder has, keeps them beside it. The install brings no marker along.
if(EXISTS ${PREFIX}/bin/hakobe.portable)
    message(FATAL_ERROR "the build tree's marker is installed")
endif()
function(installed_settings_path out_var)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=QT_QPA_PLATFORM --unset=DISPLAY
                            --unset=XDG_CONFIG_HOME HOME=${PREFIX}/home
                            ${PREFIX}/bin/hakobe --print-settings-path
                    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "the installed hakobe --print-settings-path exited ${rc}: ${err}")
    endif()
    set(${out_var} "${out}" PARENT_SCOPE)
endfunction()
execute_process(COMMAND id -u OUTPUT_VARIABLE uid OUTPUT_STRIP_TRAILING_WHITESPACE)
installed_settings_path(path)
if(NOT path STREQUAL "${PREFIX}/home/.config/hakobe/hakobe.in4\n")
    message(FATAL_ERROR "the installed program (user ${uid}) keeps its settings at ${path}")
endif()
file(TOUCH ${PREFIX}/bin/hakobe.portable)
installed_settings_path(path)
file(REMOVE ${PREFIX}/bin/hakobe.portable)
if(NOT path STREQUAL "${PREFIX}/bin/hakobe.in4\n")
    message(FATAL_ERROR "a portable folder's program keeps its settings at ${path}")
endif()

# The installed tool writes the sample settings over the installed samples.
file(MAKE_DIRECTORY ${PREFIX}/home)
execute_process(COMMAND ${PREFIX}/bin/hakobe-tool settings sample ${PREFIX}/home/sample.in4
                RESULT_VARIABLE written ERROR_VARIABLE writeErrors)
execute_process(COMMAND ${PREFIX}/bin/hakobe-tool settings dump ${PREFIX}/home/sample.in4
                RESULT_VARIABLE dumped OUTPUT_VARIABLE dump ERROR_QUIET)
if(NOT written EQUAL 0 OR NOT dumped EQUAL 0
   OR NOT dump MATCHES "\"FareDataDir\":\"${PREFIX}/share/hakobe/sample/fare\""
   OR NOT dump MATCHES "\"SeiriPlgPath\":\"${PREFIX}/share/hakobe/sample/ticket/barcode.4SP\"")
    message(FATAL_ERROR "the installed sample settings do not name the installed samples: "
            "${writeErrors}${dump}")
endif()
# The installed tool reads the installed samples.
execute_process(COMMAND ${PREFIX}/bin/hakobe-tool fare dump ${PREFIX}/share/hakobe/sample/fare/123.hy3
                RESULT_VARIABLE dumped OUTPUT_VARIABLE dump ERROR_QUIET)
if(NOT dumped EQUAL 0 OR NOT dump MATCHES "\"result\":\"Loaded\"")
    message(FATAL_ERROR "the installed tool does not read the installed samples: ${dump}")
endif()
# The place names are installed beside the samples and the installed tool reads with both
# parts: 諫早 in running text comes from the MeCab dictionary alone, 取手 before 駅 (a door
# handle to ipadic) from the table of whole names.
if(PLACE_DICTIONARY)
    foreach(file share/hakobe/places.dic share/hakobe/whole-names.tsv)
        if(NOT EXISTS ${PREFIX}/${file})
            message(FATAL_ERROR "not installed: ${file}")
        endif()
    endforeach()
    foreach(case "諫早に行く=イサハヤニイク" "取手駅=トリデエキ")
        string(REPLACE "=" ";" case ${case})
        list(GET case 0 text)
        list(GET case 1 reading)
        execute_process(COMMAND ${PREFIX}/bin/hakobe-tool speak ${text}
                        RESULT_VARIABLE spoken OUTPUT_VARIABLE speech ERROR_VARIABLE speechErrors)
        if(NOT spoken EQUAL 0 OR NOT speech MATCHES "\"reading\":\"${reading}\"")
            message(FATAL_ERROR "the installed tool does not read ${text} with the installed "
                    "place names: ${speech}${speechErrors}")
        endif()
    endforeach()
endif()

# The package names what the program opens at run time and no library brings along: the
# reading dictionary that the place names are compiled against, the voice data, the faces.
include(${BUILD_DIR}/CPackConfig.cmake)
foreach(package mecab-ipadic-utf8 espeak-ng-data qt6-qpa-plugins fonts-dseg)
    if(NOT CPACK_DEBIAN_PACKAGE_DEPENDS MATCHES "(^|, )${package}(,|$)")
        message(FATAL_ERROR "the package does not declare ${package}: ${CPACK_DEBIAN_PACKAGE_DEPENDS}")
    endif()
endforeach()
if(NOT CPACK_DEBIAN_PACKAGE_SHLIBDEPS)
    message(FATAL_ERROR "the package does not take its libraries from the programs")
endif()
message(STATUS "installed and checked in ${PREFIX}")
