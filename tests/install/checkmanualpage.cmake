# SPDX-FileCopyrightText: 2026 Mnemo Cards developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The installed manual page against the program's --help: every option that --help
# lists has its entry under OPTIONS, and the page describes no option the program does
# not take. The page names this version.
cmake_minimum_required(VERSION 3.25)
include(${EXPECTED})

execute_process(COMMAND ${PROGRAM} --help
    RESULT_VARIABLE status OUTPUT_VARIABLE help ERROR_VARIABLE errors)
if(NOT status EQUAL 0 OR NOT errors STREQUAL "")
    message(FATAL_ERROR "mnemocards --help (${status}): ${errors}")
endif()
# The option lines of the help: "  -h, --help   Show …", "  --side <front|back|both>  …".
string(REGEX MATCHALL "\n  -[^\n]*" option_lines "${help}")
set(help_options)
foreach(line IN LISTS option_lines)
    string(REGEX REPLACE "^\n  ([^ ,]+(, [^ ,]+)*).*" "\\1" names "${line}")
    string(REPLACE ", " ";" names "${names}")
    list(APPEND help_options ${names})
endforeach()
if(NOT "--help" IN_LIST help_options OR NOT "--print-pdf" IN_LIST help_options)
    message(FATAL_ERROR "no options read from --help:\n${help}")
endif()

execute_process(COMMAND gzip -dc ${PAGE} RESULT_VARIABLE status OUTPUT_VARIABLE page)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${PAGE} is not a gzip file (${status})")
endif()
if(NOT page MATCHES "(^|\n)\\.TH MNEMOCARDS 1 \"[^\"]+\" \"Mnemo Cards ${VERSION}\"")
    message(FATAL_ERROR "the manual page's title names no version ${VERSION}")
endif()
# The entries of OPTIONS: the first line after each .TP, up to the next section.
string(REGEX MATCH "\n\\.SH OPTIONS\n.*" options_section "${page}")
string(REGEX REPLACE "^(\n\\.SH OPTIONS\n.*)\n\\.SH .*" "\\1" options_section "${options_section}")
string(REGEX MATCHALL "\n\\.TP\n[^\n]+" entries "${options_section}")
set(page_options)
foreach(entry IN LISTS entries)
    string(REPLACE "\\-" "-" entry "${entry}")
    string(REGEX MATCHALL "(^| )--?[a-z][a-z-]*" names "${entry}")
    list(TRANSFORM names STRIP)
    list(APPEND page_options ${names})
endforeach()

set(undescribed ${help_options})
set(unknown ${page_options})
if(page_options)
    list(REMOVE_ITEM undescribed ${page_options})
endif()
list(REMOVE_ITEM unknown ${help_options})
if(undescribed OR unknown)
    message(FATAL_ERROR "options of --help missing from the manual page: [${undescribed}]; "
        "options of the manual page that --help does not list: [${unknown}]")
endif()
