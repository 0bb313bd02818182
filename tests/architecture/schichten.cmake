cmake_minimum_required(VERSION 3.21)

# Fails when a file includes from a folder it must not depend on.
# Between the parts of src: the program's core and windows never include
# the simulated unit, the simulator never the windows, the core never the
# windows. Each rule: folder, then the include prefixes forbidden in it
# (comma separated: a semicolon would split the rule).
set(regeln
    "core|gui/,simulator/"
    "gui|simulator/"
    "simulator|gui/"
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

# The same for the folders of src/gui. berichtseiten (its own library, QtGui
# only, shared with tadtool) needs no other; common is the foundation of the
# windows; the windows of a subsystem stand on the folders whose windows or
# commands they open (the editors ask the unit's level through link, the
# send window prints the commissioning record, the overview and the check
# window open the editors); app ties them all together.
set(fenster
    "berichtseiten|"
    "common|"
    "print|berichtseiten,common"
    "link|berichtseiten,common,print"
    "editors|berichtseiten,common,print,link"
    "remote|berichtseiten,common,print,link"
    "register|berichtseiten,common,print,link"
    "overview|berichtseiten,common,print,link,editors"
    "check|berichtseiten,common,print,link,editors"
    "app|berichtseiten,common,print,link,editors,remote,register,overview,check"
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

# One order (wurzel: core or gui, liste: its folders from the bottom up).
function(ordnung_pruefen wurzel liste)
    set(bekannt "")
    foreach(eintrag IN LISTS liste)
        string(REGEX REPLACE "[|,]" ";" teile "${eintrag}")
        list(GET teile 0 ordner)
        list(REMOVE_AT teile 0)
        foreach(erlaubt IN LISTS teile)
            if(NOT erlaubt IN_LIST bekannt)
                string(APPEND fehler "${wurzel}/${ordner} may include ${wurzel}/${erlaubt}, which is not listed before it\n")
            endif()
        endforeach()
        list(APPEND bekannt "${ordner}")
        includes_von("${wurzel}/${ordner}" zeilen)
        foreach(zeile IN LISTS zeilen)
            if(zeile MATCHES "#[ \t]*include[ \t]*\"${wurzel}/([^/\"]*)/")
                set(ziel "${CMAKE_MATCH_1}")
                if(NOT ziel STREQUAL ordner AND NOT ziel IN_LIST teile)
                    string(APPEND fehler "${zeile}\n")
                endif()
            endif()
        endforeach()
    endforeach()
    file(GLOB ordner_da LIST_DIRECTORIES true RELATIVE "${QUELLEN}/${wurzel}" "${QUELLEN}/${wurzel}/*")
    foreach(ordner IN LISTS ordner_da)
        if(IS_DIRECTORY "${QUELLEN}/${wurzel}/${ordner}" AND NOT ordner IN_LIST bekannt)
            string(APPEND fehler "src/${wurzel}/${ordner}: a folder without a place in the order of ${wurzel}\n")
        endif()
    endforeach()
    set(fehler "${fehler}" PARENT_SCOPE)
endfunction()
ordnung_pruefen(core "${kern}")
ordnung_pruefen(gui "${fenster}")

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
