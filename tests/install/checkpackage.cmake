# SPDX-FileCopyrightText: 2026 Mnemo Cards developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the Debian package from this build into a folder of its own and checks its
# name, its control fields and that it holds exactly the installed files.
cmake_minimum_required(VERSION 3.25)
include(${EXPECTED})
include(${CMAKE_CURRENT_LIST_DIR}/installedfiles.cmake)

file(REMOVE_RECURSE ${WORK})
execute_process(COMMAND ${CPACK} -G DEB --config ${BUILD_DIR}/CPackConfig.cmake -B ${WORK}
    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "cpack failed (${status}):\n${output}")
endif()

execute_process(COMMAND dpkg --print-architecture
    OUTPUT_VARIABLE architecture OUTPUT_STRIP_TRAILING_WHITESPACE)
set(package ${WORK}/mnemocards_${VERSION}_${architecture}.deb)
if(NOT EXISTS ${package})
    file(GLOB made RELATIVE ${WORK} ${WORK}/*.deb)
    message(FATAL_ERROR "no ${package}; made [${made}]")
endif()

function(field name out)
    execute_process(COMMAND dpkg-deb --field ${package} ${name}
        OUTPUT_VARIABLE value OUTPUT_STRIP_TRAILING_WHITESPACE)
    set(${out} "${value}" PARENT_SCOPE)
endfunction()
function(expect_field name expected)
    field(${name} value)
    if(NOT value STREQUAL expected)
        message(FATAL_ERROR "${name}: \"${value}\", not \"${expected}\"")
    endif()
endfunction()
expect_field(Package mnemocards)
expect_field(Version ${VERSION})
expect_field(Architecture ${architecture})
expect_field(Section education)

field(Maintainer maintainer)
if(NOT maintainer MATCHES "^[^<]+ <[^@>]+@[^>]+>$")
    message(FATAL_ERROR "Maintainer: \"${maintainer}\" is not a name and an address")
endif()
# Computed from the program's libraries: neither can be missing.
field(Depends depends)
foreach(library libc6 libqt6widgets6 libqt6printsupport6 libqt6texttospeech6)
    if(NOT depends MATCHES "(^|, )${library} \\(>= [^)]+\\)")
        message(FATAL_ERROR "Depends: \"${depends}\" names no version of ${library}")
    endif()
endforeach()
# The engine and voices that read cards aloud come with the package where they can.
expect_field(Recommends
    "qt6-translations-l10n, qt6-speech-speechd-plugin, speech-dispatcher-espeak-ng")
field(Description description)
string(REPLACE "\n" ";" lines "${description}")
list(POP_FRONT lines synopsis)
if(NOT synopsis STREQUAL SUMMARY OR NOT lines MATCHES "^ [^ ]")
    message(FATAL_ERROR "Description: a synopsis and a long text, not\n${description}")
endif()
foreach(line IN LISTS lines)
    string(LENGTH "${line}" length)
    if(length GREATER 80)
        message(FATAL_ERROR "Description: a line of ${length} characters: ${line}")
    endif()
endforeach()

execute_process(COMMAND dpkg-deb --contents ${package} OUTPUT_VARIABLE listing)
string(REGEX MATCHALL "\n-[^\n]+" entries "\n${listing}")
list(TRANSFORM entries REPLACE ".* \\./usr/" "")
list(SORT entries)
installed_files(expected_files)
check_same_files("files in the package" "${expected_files}" "${entries}")
