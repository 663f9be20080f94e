# SPDX-FileCopyrightText: 2026 Mnemo Cards developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the desktop's MIME and application caches from the installed files alone, the
# way the system's triggers do after installing: a "*.crd" file is then a card set,
# read as text where no program knows card sets, a "*.kvtml" file a vocabulary file, and
# the program opens both and the word lists.
cmake_minimum_required(VERSION 3.25)
include(${EXPECTED})

file(REMOVE_RECURSE ${WORK})
file(COPY ${SHARE}/mime/packages DESTINATION ${WORK}/share/mime)
file(COPY ${SHARE}/applications DESTINATION ${WORK}/share)

function(run)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env XDG_DATA_DIRS=${WORK}/share ${ARGN}
        RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
    # update-mime-database ends with status 0 even when it cannot read a file.
    if(NOT status EQUAL 0 OR NOT output STREQUAL "")
        message(FATAL_ERROR "${ARGN} (${status}):\n${output}")
    endif()
endfunction()
run(update-mime-database ${WORK}/share/mime)
run(update-desktop-database ${WORK}/share/applications)

file(STRINGS ${WORK}/share/mime/globs2 globs REGEX "^[0-9]+:")
list(TRANSFORM globs REPLACE "^[0-9]+:" "")
list(SORT globs)
if(NOT globs STREQUAL "${VOCABULARY_MIME_TYPE}:*.kvtml;${MIME_TYPE}:*.crd")
    message(FATAL_ERROR "\"*.crd\" and \"*.kvtml\" are not the only patterns of "
        "${MIME_TYPE} and ${VOCABULARY_MIME_TYPE}: [${globs}]")
endif()
file(STRINGS ${WORK}/share/mime/subclasses parents)
list(SORT parents)
if(NOT parents STREQUAL "${VOCABULARY_MIME_TYPE} application/xml;${MIME_TYPE} text/plain")
    message(FATAL_ERROR "${MIME_TYPE} is not text, or ${VOCABULARY_MIME_TYPE} not XML: [${parents}]")
endif()
# file(STRINGS) keeps the list's ";" as "\;".
foreach(type IN LISTS OPENED_MIME_TYPES)
    file(STRINGS ${WORK}/share/applications/mimeinfo.cache openers REGEX "^${type}=")
    if(NOT openers STREQUAL "${type}=${DESKTOP_ID}.desktop\\;")
        message(FATAL_ERROR "${type} is not opened by ${DESKTOP_ID}: [${openers}]")
    endif()
endforeach()
