# SPDX-FileCopyrightText: 2026 Mnemo Cards developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Debian's hardening flags, as dpkg-buildflags gives them with every hardening feature on
# (DEB_BUILD_MAINT_OPTIONS=hardening=+all): the stack protector, format checks, checked
# string and memory functions, relocations made read-only and bound at start-up. The
# optimisation and the debugging information stay the build type's. _FORTIFY_SOURCE
# needs an optimised build (glibc refuses it at -O0), so a Debug build goes without it.
find_program(DPKG_BUILDFLAGS dpkg-buildflags)
if(DPKG_BUILDFLAGS)
    foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
        execute_process(
            COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                ${DPKG_BUILDFLAGS} --get ${kind}
            OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
        separate_arguments(flags UNIX_COMMAND "${flags}")
        list(FILTER flags EXCLUDE REGEX "^-(O|g|ffile-prefix-map=)")
        set(debian_${kind} ${flags})
    endforeach()
    foreach(flag IN LISTS debian_CPPFLAGS)
        if(flag MATCHES "^-D_FORTIFY_SOURCE")
            add_compile_options($<$<NOT:$<CONFIG:Debug>>:${flag}>)
        else()
            add_compile_options(${flag})
        endif()
    endforeach()
    add_compile_options(${debian_CXXFLAGS})
    add_link_options(${debian_LDFLAGS})
endif()
