# SPDX-FileCopyrightText: 2026 Mnemo Cards developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The REUSE tool over the source tree: every file names its copyright and licence, and
# every licence named has its text in LICENSES/.
cmake_minimum_required(VERSION 3.25)

find_program(REUSE reuse)
if(NOT REUSE)
    message("reuse is not installed: the licence information is not checked")
    return()
endif()
execute_process(COMMAND ${REUSE} --root ${SOURCE_DIR} lint
    WORKING_DIRECTORY ${SOURCE_DIR}
    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "reuse lint (${status}), scripts/add-spdx-headers.sh adds the headers:\n${output}")
endif()
