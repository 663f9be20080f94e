# SPDX-FileCopyrightText: 2026 Mnemo Cards developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Debian's package checker on the package test_debian_package made: no error and no
# warning. The info-level remarks are listed in the test's output.
cmake_minimum_required(VERSION 3.25)
include(${EXPECTED})

find_program(LINTIAN lintian)
if(NOT LINTIAN)
    message("lintian is not installed: the package is not checked")
    return()
endif()
file(GLOB packages ${WORK}/mnemocards_${VERSION}_*.deb)
if(NOT packages)
    message(FATAL_ERROR "no package in ${WORK}: test_debian_package makes it")
endif()
execute_process(COMMAND ${LINTIAN} --fail-on error,warning --display-info ${packages}
    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
message("${output}")
if(NOT status EQUAL 0)
    message(FATAL_ERROR "lintian (${status}) finds errors or warnings:\n${output}${errors}")
endif()
