# SPDX-FileCopyrightText: 2026 Mnemo Cards developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Fails when the program BINARY loads a shared library whose file name matches FORBIDDEN
# (a regular expression), directly or through another library.
cmake_minimum_required(VERSION 3.25)
execute_process(COMMAND ldd ${BINARY}
    RESULT_VARIABLE status OUTPUT_VARIABLE loaded ERROR_VARIABLE loaded)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "ldd could not read ${BINARY} (${status}):\n${loaded}")
endif()
string(REGEX MATCHALL "[^\t\n /]*(${FORBIDDEN})[^\t\n /]*" found "${loaded}")
if(found)
    list(REMOVE_DUPLICATES found)
    message(FATAL_ERROR "${BINARY} loads ${found}")
endif()
