#pragma once
// One setting of the program settings file, declared once: where it lives
// (section and key), what it is when the file names none or a malformed
// value, and how its text is read and written. Reading and writing both go
// through the declaration.

#include "profildatei.h"

#include <optional>

namespace tad {

template <typename T>
struct Einstellung {
    QString abschnitt;
    QString schluessel;
    T vorgabe;
    // The value a text of the file stands for; nothing when it is malformed.
    std::optional<T> (*ausText)(const QString &text);
    QString (*alsText)(const T &wert);

    // The value in a file's lines (profilDateiZeilen).
    T aus(const QStringList &zeilen) const
    {
        const std::optional<QString> text = profilWert(zeilen, abschnitt, schluessel);
        return text ? ausText(*text).value_or(vorgabe) : vorgabe;
    }
    T lesen(const QString &pfad) const { return aus(profilDateiZeilen(pfad)); }
    ProfilEintrag eintrag(const T &wert) const { return {abschnitt, schluessel, alsText(wert)}; }
    bool schreiben(const QString &pfad, const T &wert) const { return profilSchreiben(pfad, {eintrag(wert)}); }
};

} // namespace tad
