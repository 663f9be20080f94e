# SPDX-FileCopyrightText: 2026 Mnemo Cards developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Run at the end of an install: rebuilds the desktop's MIME, application and icon
# caches below the prefix, so that the file manager knows card-set files at once. An
# install into a DESTDIR (a package build, a test) is left alone: the caches belong to
# the target system, whose package triggers rebuild them.
if("$ENV{DESTDIR}" STREQUAL "")
    set(share "${CMAKE_INSTALL_PREFIX}/${MNEMOCARDS_DATADIR}")
    find_program(update_mime update-mime-database)
    if(update_mime)
        execute_process(COMMAND "${update_mime}" "${share}/mime")
    endif()
    find_program(update_desktop update-desktop-database)
    if(update_desktop)
        execute_process(COMMAND "${update_desktop}" -q "${share}/applications")
    endif()
    # GTK trusts an existing icon cache over the folder; where there is none, it reads
    # the folder and none is made.
    find_program(update_icons gtk-update-icon-cache)
    if(update_icons AND EXISTS "${share}/icons/hicolor/icon-theme.cache")
        execute_process(COMMAND "${update_icons}" -q -t -f "${share}/icons/hicolor")
    endif()
endif()
