#pragma once
// The file commands of tadtool: each works on settings files, blocks or
// texts through the core, with no unit connected.

#include "kommandozeile.h"

#include <QIODevice>
#include <QStringList>
#include <QTextStream>

namespace tadtool {

// What a command works with: the call taken apart, the arguments after
// the command's name (the link commands read their own), the streams.
struct Lauf {
    const Aufruf &a;
    const QStringList &rest;
    QTextStream &out;
    QTextStream &err;
    QIODevice &raw;
};

int neu(const Lauf &l);
int zeigen(const Lauf &l);
int pruefen(const Lauf &l);
int tasten(const Lauf &l);
int bericht(const Lauf &l);
int block(const Lauf &l);
int dekodieren(const Lauf &l);
// Into a folder, each file under its own name; otherwise one file into another.
int umwandeln(const Lauf &l);
int vergleich(const Lauf &l);
// The "files" are the numbers of the texts.
int text(const Lauf &l);

} // namespace tadtool
