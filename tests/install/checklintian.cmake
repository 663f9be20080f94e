# SPDX-FileCopyrightText: 2026 Mnemo Cards developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Debian's package checker on the package test_debian_package made, at its most
# particular (--pedantic, with the info tags shown): nothing at all to remark. A Debug
# build cannot have checked string functions (glibc needs an optimised build for them),
# so there alone that one remark is let pass.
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
set(let_pass)
if(BUILD_TYPE STREQUAL "Debug" OR BUILD_TYPE STREQUAL "")
    set(let_pass --suppress-tags hardening-no-fortify-functions)
endif()
execute_process(
    COMMAND ${LINTIAN} --pedantic --display-info --fail-on error,warning,info,pedantic
        ${let_pass} ${packages}
    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
message("${output}")
# Every tag lintian gives begins with its level; any at all is a remark.
if(NOT status EQUAL 0 OR output MATCHES "(^|\n)[EWIPX]: ")
    message(FATAL_ERROR "lintian (${status}) remarks on the package:\n${output}${errors}")
endif()
