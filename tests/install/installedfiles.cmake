# SPDX-FileCopyrightText: 2026 Mnemo Cards developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Shared by the install checks: the files an install holds, and reading a PNG's size.

# installed_files(<out>): every file below the prefix, sorted, as "bin/mnemocards".
function(installed_files out)
    set(files
        bin/mnemocards
        share/applications/${DESKTOP_ID}.desktop
        share/mime/packages/${DESKTOP_ID}.xml
        share/metainfo/${DESKTOP_ID}.metainfo.xml
        share/icons/hicolor/scalable/apps/${DESKTOP_ID}.svg
        share/doc/mnemocards/copyright
        share/doc/mnemocards/changelog.gz
        share/man/man1/mnemocards.1.gz)
    foreach(size IN LISTS ICON_SIZES)
        list(APPEND files share/icons/hicolor/${size}x${size}/apps/${DESKTOP_ID}.png)
    endforeach()
    list(SORT files)
    set(${out} ${files} PARENT_SCOPE)
endfunction()

# png_size(<file> <out>): "<width>x<height>" from the PNG's header, or "not a PNG".
function(png_size file out)
    file(READ ${file} header LIMIT 24 HEX)
    string(SUBSTRING "${header}" 0 16 signature)
    if(NOT signature STREQUAL "89504e470d0a1a0a")
        set(${out} "not a PNG" PARENT_SCOPE)
        return()
    endif()
    string(SUBSTRING "${header}" 32 8 width)
    string(SUBSTRING "${header}" 40 8 height)
    math(EXPR width "0x${width}")
    math(EXPR height "0x${height}")
    set(${out} "${width}x${height}" PARENT_SCOPE)
endfunction()

# check_same_files(<what> <expected list> <found list>): fails naming the differences.
function(check_same_files what expected found)
    set(missing ${expected})
    set(unexpected ${found})
    if(found)
        list(REMOVE_ITEM missing ${found})
    endif()
    if(expected)
        list(REMOVE_ITEM unexpected ${expected})
    endif()
    if(missing OR unexpected)
        message(FATAL_ERROR "${what}: missing [${missing}], unexpected [${unexpected}]")
    endif()
endfunction()
