# cmake -DPROGRAM=… -DTOOL=… -DWORK=… -P check_command_line.cmake
#
# The simulator's answers that need no window: with no display and no QT_QPA_PLATFORM they
# still come, and the settings path follows the build tree's marker and --settings.
set(alone ${CMAKE_COMMAND} -E env --unset=QT_QPA_PLATFORM --unset=DISPLAY --unset=WAYLAND_DISPLAY)

function(run_alone out_var)
    run_program_alone(${out_var} ${PROGRAM} ${ARGN})
    set(${out_var} "${${out_var}}" PARENT_SCOPE)
endfunction()

function(run_program_alone out_var program)
    execute_process(COMMAND ${alone} ${program} ${ARGN} WORKING_DIRECTORY ${WORK}
                    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "${program} ${ARGN} exited ${rc} without a display: ${out}${err}")
    endif()
    set(${out_var} "${out}" PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

foreach(word --help -h)
    run_alone(help ${word})
    foreach(part "使い方（usage）" "--print-settings-path" "hakobe.portable" "~/.config/hakobe/hakobe.in4"
            "Reads this settings file")
        string(FIND "${help}" "${part}" at)
        if(at LESS 0)
            message(FATAL_ERROR "hakobe ${word} does not say ${part}: ${help}")
        endif()
    endforeach()
    # Qt's own lines ("Displays help on commandline options.") are not shown.
    if(help MATCHES "Displays|commandline|Qt-specific|実行ファイルの横）")
        message(FATAL_ERROR "hakobe ${word} shows a line that is not ours: ${help}")
    endif()
endforeach()

run_alone(version --version)
if(NOT version MATCHES "^hakobe [0-9]+\\.[0-9]+\\.[0-9]+\n")
    message(FATAL_ERROR "hakobe --version: ${version}")
endif()

get_filename_component(bindir ${PROGRAM} DIRECTORY)
run_alone(path --print-settings-path)
if(NOT path STREQUAL "${bindir}/hakobe.in4\n")
    message(FATAL_ERROR "the build tree's program does not keep its settings beside it: ${path}")
endif()
run_alone(path --print-settings-path --settings route/mine.in4)
if(NOT path STREQUAL "${WORK}/route/mine.in4\n")
    message(FATAL_ERROR "--settings is not honoured: ${path}")
endif()
run_alone(path --settings=/elsewhere/x.in4 --print-settings-path)
if(NOT path STREQUAL "/elsewhere/x.in4\n")
    message(FATAL_ERROR "--settings= is not honoured: ${path}")
endif()

# A word the program does not know is a usage error, told in both languages.
execute_process(COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ${PROGRAM} --nonsense
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 2 OR NOT err MATCHES "知らないオプションです（unknown option）: nonsense")
    message(FATAL_ERROR "hakobe --nonsense exited ${rc}: ${out}${err}")
endif()

# The tool too answers without a display.
run_program_alone(help ${TOOL} --help)
if(NOT help MATCHES "^使い方（usage）:\n.*hakobe-tool --version\n")
    message(FATAL_ERROR "hakobe-tool --help: ${help}")
endif()
run_program_alone(version ${TOOL} --version)
if(NOT version MATCHES "^hakobe-tool [0-9]+\\.[0-9]+\\.[0-9]+\n")
    message(FATAL_ERROR "hakobe-tool --version: ${version}")
endif()
