cmake_minimum_required(VERSION 3.21)

# Fails when a field of the record is named by a string in src: code names a
# field by its member (feldVon(&TADDaten::Alarmdauer)), so the compiler
# checks it; its name as text exists once, in the field table's name column
# (TAD_FELD writes it from the member). Comments may name fields.

file(STRINGS "${QUELLEN}/core/model/feldtabelle.cpp" zeilen REGEX "TAD_FELD\\([A-Za-z0-9_]+\\)")
set(namen "")
foreach(zeile IN LISTS zeilen)
    string(REGEX MATCHALL "TAD_FELD\\([A-Za-z0-9_]+\\)" treffer "${zeile}")
    foreach(t IN LISTS treffer)
        string(REGEX REPLACE "TAD_FELD\\(([A-Za-z0-9_]+)\\)" "\\1" name "${t}")
        list(APPEND namen "${name}")
    endforeach()
endforeach()
list(LENGTH namen anzahl)
if(anzahl LESS 40)
    message(FATAL_ERROR "only ${anzahl} fields found in the field table")
endif()
list(JOIN namen "|" alle)
set(muster "\"(${alle})\"")

set(fehler "")
file(GLOB_RECURSE dateien "${QUELLEN}/*.h" "${QUELLEN}/*.cpp")
foreach(datei IN LISTS dateien)
    file(STRINGS "${datei}" zeilen REGEX "${muster}")
    foreach(zeile IN LISTS zeilen)
        # What a line comment says does not count.
        string(REGEX REPLACE "//.*$" "" code "${zeile}")
        string(REGEX REPLACE "^[ \t]*\\*.*$" "" code "${code}")
        if(code MATCHES "${muster}")
            file(RELATIVE_PATH rel "${QUELLEN}" "${datei}")
            string(APPEND fehler "src/${rel}: ${CMAKE_MATCH_1}: ${zeile}\n")
        endif()
    endforeach()
endforeach()
if(fehler)
    message(FATAL_ERROR "Fields named by a string (name them by member, feldVon(&TADDaten::X)):\n${fehler}")
endif()
message(STATUS "${anzahl} fields, none named by a string")
