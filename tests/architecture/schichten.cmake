# Fails when a file includes from a folder it must not depend on.
# Each rule: folder, then the include prefixes forbidden in it.
set(regeln
    "core|gui/"
    "gui/common|gui/app/;gui/overview/;gui/editors/;gui/link/;gui/remote/;gui/print/;gui/check/"
    "gui/overview|gui/app/"
    "gui/editors|gui/app/"
    "gui/link|gui/app/"
    "gui/remote|gui/app/"
    "gui/print|gui/app/"
    "gui/check|gui/app/"
)
set(fehler "")
foreach(regel IN LISTS regeln)
    string(REPLACE "|" ";" teile "${regel}")
    list(GET teile 0 ordner)
    list(REMOVE_AT teile 0)
    file(GLOB_RECURSE dateien "${QUELLEN}/${ordner}/*.h" "${QUELLEN}/${ordner}/*.cpp")
    foreach(datei IN LISTS dateien)
        file(STRINGS "${datei}" zeilen REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
        foreach(zeile IN LISTS zeilen)
            foreach(verboten IN LISTS teile)
                if(zeile MATCHES "\"${verboten}")
                    file(RELATIVE_PATH rel "${QUELLEN}" "${datei}")
                    string(APPEND fehler "src/${rel}: ${zeile}\n")
                endif()
            endforeach()
        endforeach()
    endforeach()
endforeach()
if(fehler)
    message(FATAL_ERROR "Includes against the layering:\n${fehler}")
endif()
message(STATUS "layering holds")
