cmake_minimum_required(VERSION 3.21)

# Fails when a file includes from a folder it must not depend on.
# Each rule: folder, then the include prefixes forbidden in it (comma
# separated: a semicolon would split the rule).
set(regeln
    "core|gui/"
    "gui/common|gui/app/,gui/overview/,gui/editors/,gui/link/,gui/remote/,gui/print/,gui/check/,gui/register/"
    "gui/overview|gui/app/"
    "gui/editors|gui/app/"
    "gui/link|gui/app/"
    "gui/remote|gui/app/"
    "gui/print|gui/app/"
    "gui/check|gui/app/"
    "gui/register|gui/app/"
)

# The core's folders from the bottom up, each with every core folder it may
# include from; those must be listed before it, so the order has no cycle.
# Any other core folder is forbidden, siblings too (editors and link, remote
# and check), and a new folder must be placed here before it is used.
set(kern
    "model|"
    "sprache|model"
    "datenbank|model"
    "tasten|model"
    "editors|model,tasten"
    "link|model,tasten"
    "remote|model,tasten,link"
    "check|model,tasten,link"
    "uebertragung|model,datenbank,tasten,link,remote"
    "report|model,tasten,link,check"
    "register|model,datenbank,check,report"
)

# Every quoted include below a folder of src, as "src/FILE: LINE".
function(includes_von ordner ergebnis)
    set(alle "")
    file(GLOB_RECURSE dateien "${QUELLEN}/${ordner}/*.h" "${QUELLEN}/${ordner}/*.cpp")
    foreach(datei IN LISTS dateien)
        file(RELATIVE_PATH rel "${QUELLEN}" "${datei}")
        file(STRINGS "${datei}" zeilen REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
        foreach(zeile IN LISTS zeilen)
            list(APPEND alle "src/${rel}: ${zeile}")
        endforeach()
    endforeach()
    set(${ergebnis} "${alle}" PARENT_SCOPE)
endfunction()

set(fehler "")
set(bekannt "")
foreach(eintrag IN LISTS kern)
    string(REGEX REPLACE "[|,]" ";" teile "${eintrag}")
    list(GET teile 0 ordner)
    list(REMOVE_AT teile 0)
    foreach(erlaubt IN LISTS teile)
        if(NOT erlaubt IN_LIST bekannt)
            string(APPEND fehler "core/${ordner} may include core/${erlaubt}, which is not listed before it\n")
        endif()
    endforeach()
    list(APPEND bekannt "${ordner}")
    includes_von("core/${ordner}" zeilen)
    foreach(zeile IN LISTS zeilen)
        if(zeile MATCHES "#[ \t]*include[ \t]*\"core/([^/\"]*)/")
            set(ziel "${CMAKE_MATCH_1}")
            if(NOT ziel STREQUAL ordner AND NOT ziel IN_LIST teile)
                string(APPEND fehler "${zeile}\n")
            endif()
        endif()
    endforeach()
endforeach()
file(GLOB kernordner LIST_DIRECTORIES true RELATIVE "${QUELLEN}/core" "${QUELLEN}/core/*")
foreach(ordner IN LISTS kernordner)
    if(IS_DIRECTORY "${QUELLEN}/core/${ordner}" AND NOT ordner IN_LIST bekannt)
        string(APPEND fehler "src/core/${ordner}: a core folder without a place in the core's order\n")
    endif()
endforeach()

foreach(regel IN LISTS regeln)
    string(REGEX REPLACE "[|,]" ";" teile "${regel}")
    list(GET teile 0 ordner)
    list(REMOVE_AT teile 0)
    includes_von("${ordner}" zeilen)
    foreach(zeile IN LISTS zeilen)
        foreach(verboten IN LISTS teile)
            if(zeile MATCHES "#[ \t]*include[ \t]*\"${verboten}")
                string(APPEND fehler "${zeile}\n")
            endif()
        endforeach()
    endforeach()
endforeach()
if(fehler)
    message(FATAL_ERROR "Includes against the layering:\n${fehler}")
endif()
message(STATUS "layering holds")
