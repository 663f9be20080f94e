# Builds the desktop's MIME and application caches from the installed files alone, the
# way the system's triggers do after installing: a "*.crd" file is then a card set,
# read as text where no program knows card sets, and opened by the program.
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
if(NOT globs MATCHES "^[0-9]+:${MIME_TYPE}:\\*\\.crd$")
    message(FATAL_ERROR "\"*.crd\" is not the only pattern of ${MIME_TYPE}: [${globs}]")
endif()
file(STRINGS ${WORK}/share/mime/subclasses parents)
if(NOT parents STREQUAL "${MIME_TYPE} text/plain")
    message(FATAL_ERROR "${MIME_TYPE} is not text: [${parents}]")
endif()
# file(STRINGS) keeps the list's ";" as "\;".
file(STRINGS ${WORK}/share/applications/mimeinfo.cache openers REGEX "^${MIME_TYPE}=")
if(NOT openers STREQUAL "${MIME_TYPE}=${DESKTOP_ID}.desktop\\;")
    message(FATAL_ERROR "card sets are not opened by ${DESKTOP_ID}: [${openers}]")
endif()
