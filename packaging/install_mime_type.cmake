# Installs the file type of shows, run by `cmake --install` and by CPack.
# Expects MIME_PACKAGE (the definition), MIME_DIR (share/mime below the
# prefix) and APP_ID (the installed file's name).
#
# A package (DESTDIR set) only carries the definition: shared-mime-info's
# trigger updates the database when the package is installed. An install
# straight into a system folder updates that folder's database itself. A
# per-user install below $HOME leaves the file type out: in a per-user
# database Qt 6.4 lets a type of its own win every file its glob matches, so
# Qt programs would take the diagram editor's *.dia files for shows too.

set(mime_dir "${CMAKE_INSTALL_PREFIX}/${MIME_DIR}")
set(home "$ENV{HOME}")
string(FIND "${mime_dir}/" "${home}/" in_home)
if("$ENV{DESTDIR}" STREQUAL "" AND NOT home STREQUAL "" AND NOT home STREQUAL "/"
   AND in_home EQUAL 0)
    message(STATUS "Not installing the file type ${APP_ID} into the per-user folder "
                   "${mime_dir}: install system-wide for shows to open by double click")
    return()
endif()

file(INSTALL "${MIME_PACKAGE}" DESTINATION "${mime_dir}/packages" RENAME "${APP_ID}.xml")

if(NOT "$ENV{DESTDIR}" STREQUAL "")
    return()
endif()
find_program(update_mime_database update-mime-database)
if(update_mime_database)
    message(STATUS "Updating the MIME database in ${mime_dir}")
    execute_process(COMMAND "${update_mime_database}" "${mime_dir}" RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0)
        message(WARNING "update-mime-database ${mime_dir} failed (${rc})")
    endif()
else()
    message(WARNING "update-mime-database is missing (package shared-mime-info): "
                    "the file type takes effect once it runs")
endif()
