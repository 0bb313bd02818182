/*
 * Builds the help text, the manual page and the bash completion from the tables of commands and
 * options and the help lines they refer to. Help lines are split into calls and descriptions by
 * their indentation, and option names are found in them by a pattern, so the layout of the texts
 * is part of the input here. manSeite sets the entries in troff, and vervollstaendigung turns
 * option names and value kinds into a shell function. hilfeLuecke compares texts and tables in
 * both directions and is meant to run before the other two results are used.
 */
#include "hilfe.h"
#include "befehle.h"

#include "core/check/verhalten.h"
#include "core/model/aufruf.h"
#include "core/model/programmzustand.h"
#include "core/model/stringtabelle.h"
#include "core/model/taddaten.h"

#include <QRegularExpression>

#include <algorithm>

namespace tadtool {

using namespace tad;

namespace {

// Lines of the help; none for an empty run (a row without lines of its own).
QString zeilen(Textlauf h)
{
    // A run that starts at 0 counts as empty, which is what a row has when it leaves weitere at
    // its default.
    return h.von ? TexteZeilenweise(h) : QString();
}

QStringList zeilenListe(const Befehl &b)
{
    return (zeilen(b.hilfe) + zeilen(b.weitere)).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// One call of the help: "report DATEI.dat --pdf AUS.pdf" and what it does.
struct Eintrag {
    QString aufruf;
    QString text;
};

QList<Eintrag> eintraege(const QStringList &zeilen)
{
    static const QRegularExpression trenner(QStringLiteral(" {2,}"));
    QList<Eintrag> out;
    for (const QString &z : zeilen) {
        // Exactly two leading spaces begin a new entry; deeper lines continue the description of
        // the last one. Lines before the first entry, and lines with less indentation, are not
        // taken as entries of their own.
        if (z.startsWith(QLatin1String("  ")) && z.size() > 2 && z.at(2) != QLatin1Char(' ')) {
            const QString rest = z.mid(2);
            QRegularExpressionMatch m;
            const qsizetype i = rest.indexOf(trenner, 0, &m);
            // Two or more spaces divide call and description: "report DATEI.dat  writes it" gives
            // "report DATEI.dat" and "writes it". Without such a gap i is -1, left(-1) returns the
            // whole line, and the description comes from the lines below.
            out.append({rest.left(i).trimmed(), i < 0 ? QString() : rest.mid(i).trimmed()});
        } else if (!out.isEmpty() && !z.trimmed().isEmpty()) {
            Eintrag &e = out.last();
            e.text += (e.text.isEmpty() ? QString() : QStringLiteral("\n")) + z.trimmed();
        }
    }
    return out;
}

// "--pdf", "-h": a word of its own, not part of one ("JSON-Zeile").
const QRegularExpression &optionsWort()
{
    // The lookahead also keeps a long name whole: in "--pdf-dir" the match cannot stop at "--pdf",
    // because a minus follows. Group 1 is the name itself, which the callers read.
    static const QRegularExpression wort(QStringLiteral("(?<![\\w-])(--[a-z][a-z-]*|-[a-z])(?![\\w-])"));
    return wort;
}

QStringList genannt(const QString &text)
{
    // Keeps the order of first mention and drops repeats, so an option named in several lines is
    // offered once.
    QStringList out;
    for (auto it = optionsWort().globalMatch(text); it.hasNext();) {
        const QString o = it.next().captured(1);
        if (!out.contains(o))
            out << o;
    }
    return out;
}

bool bekannt(const QString &name)
{
    const auto alle = optionen();
    return std::any_of(alle.begin(), alle.end(), [&](const Option &k) { return k.name == name; });
}

// The options of every command: those with lines of their own, and what
// these lines name.
QStringList allgemein()
{
    // Only rows with help lines add to this. An option without lines of its own has to be named in
    // the lines of a command, or hilfeLuecke reports it.
    QString text;
    for (const Option &o : optionen())
        text += zeilen(o.hilfe);
    return genannt(text);
}

QStringList optionenVon(const Befehl &b)
{
    QStringList out = allgemein();
    for (const QString &o : genannt(zeilenListe(b).join(QLatin1Char('\n'))))
        if (!out.contains(o))
            out << o;
    return out;
}

// Text as troff reads it: a backslash and a minus written out, no line
// taken for a request.
QString troff(const QString &text)
{
    QString t = text;
    // The backslash goes first: the second replacement inserts backslashes of its own, which would
    // otherwise be escaped again. "--pdf" becomes "\-\-pdf".
    t.replace(QLatin1Char('\\'), QLatin1String("\\e")).replace(QLatin1Char('-'), QLatin1String("\\-"));
    QStringList z = t.split(QLatin1Char('\n'));
    for (QString &zeile : z)
        if (zeile.startsWith(QLatin1Char('.')) || zeile.startsWith(QLatin1Char('\'')))
            zeile.prepend(QLatin1String("\\&"));
    // Joined with the same separator it was split at, so empty lines and a final newline survive.
    return z.join(QLatin1Char('\n'));
}

QString fett(const QString &text) { return QStringLiteral("\\fB") + troff(text) + QStringLiteral("\\fR"); }

// A call with its command and its options in bold.
QString aufrufTroff(const QString &aufruf, bool mitBefehl)
{
    QString out;
    qsizetype von = 0;
    if (mitBefehl) {
        von = aufruf.indexOf(QLatin1Char(' '));
        if (von < 0)
            von = aufruf.size();
        out = fett(aufruf.left(von));
    }
    // von marks the end of what is already written. In "report DATEI.dat --pdf AUS.pdf" it is 6
    // after the command; the match at 17 adds " DATEI.dat " plain and "--pdf" bold and moves it to
    // 22, and " AUS.pdf" follows after the loop.
    for (auto it = optionsWort().globalMatch(aufruf, von); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        out += troff(aufruf.mid(von, m.capturedStart(1) - von)) + fett(m.captured(1));
        von = m.capturedEnd(1);
    }
    return out + troff(aufruf.mid(von));
}

QString eintraegeTroff(const QStringList &z, bool mitBefehl)
{
    QString out;
    // Each .TP makes the next line the tag and what follows its indented text, so the call has to
    // stay on one line while the description may have several.
    for (const Eintrag &e : eintraege(z))
        out += QStringLiteral(".TP\n") + aufrufTroff(e.aufruf, mitBefehl) + QLatin1Char('\n') + troff(e.text)
               + QLatin1Char('\n');
    return out;
}

QStringList zeilenVon(Textlauf h)
{
    return zeilen(h).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QString zahlen(int von, int bis)
{
    QStringList z;
    // Both ends are included: 1 and 3 give "1 2 3".
    for (int i = von; i <= bis; ++i)
        z << QString::number(i);
    return z.join(QLatin1Char(' '));
}

// What bash offers for a value of this kind: an option's, or a command's arguments.
QString wertAngebot(Wert w)
{
    const auto dateien = [](const char *muster) {
        // With -X and a leading "!", compgen drops the names that do not match the pattern.
        // Folders would fall out too, so they are added by a second call and the user can still
        // walk into them.
        return QStringLiteral("COMPREPLY=($(compgen -f -X '!%1' -- \"$cur\") $(compgen -d -- \"$cur\"))")
            .arg(QLatin1String(muster));
    };
    const auto liste = [](const QString &woerter) {
        return QStringLiteral("COMPREPLY=($(compgen -W \"%1\" -- \"$cur\"))").arg(woerter);
    };
    switch (w) {
    case Wert::Keiner:
    case Wert::Text:
        return QStringLiteral("COMPREPLY=()");
    case Wert::Stufe:
        return liste(zahlen(0, kHoechsteFirmware));
    case Wert::Com:
        return liste(zahlen(1, kComAnzahl));
    case Wert::Ereignis: {
        QStringList namen;
        for (const Ereignis e : alleEreignisse())
            namen << ereignisName(e);
        return liste(namen.join(QLatin1Char(' ')));
    }
    case Wert::Schleife:
        return liste(zahlen(1, 3));
    case Wert::Geraet:
        // An empty word is completed as if /dev/tty had been typed, so serial devices show at
        // once; once something is typed, that is used.
        return QStringLiteral("COMPREPLY=($(compgen -f -- \"${cur:-/dev/tty}\"))");
    case Wert::Datei:
        return QStringLiteral("COMPREPLY=($(compgen -f -- \"$cur\"))");
    case Wert::Ini:
        return dateien("*.[iI][nN][iI]");
    case Wert::Dat:
        return dateien("*.[dD][aA][tT]");
    case Wert::Pdf:
        return dateien("*.[pP][dD][fF]");
    case Wert::Wav:
        return dateien("*.[wW][aA][vV]");
    case Wert::PdfOrdner:
    case Wert::Ordner:
        return QStringLiteral("COMPREPLY=($(compgen -d -- \"$cur\"))");
    }
    // Reached only for a value outside the cases above. A new kind of Wert needs its own case, or
    // its completion line stays empty.
    return {};
}

} // namespace

QString hilfeText()
{
    QString t = zeilen(text::HilfeKopf);
    for (const Befehl &b : befehle())
        t += zeilen(b.hilfe) + zeilen(b.weitere);
    t += zeilen(text::HilfeLeer);
    for (const Option &o : optionen())
        t += zeilen(o.hilfe);
    return t + zeilen(text::HilfeEndeOptionen) + zeilen(text::HilfeStrich) + zeilen(text::HilfeVieleKopf)
           + zeilen(text::HilfeViele) + zeilen(text::HilfeEnde);
}

QString hilfeLuecke()
{
    // Starts with the general options and gathers what each command names; repeats do no harm, as
    // the list is only searched. The first gap found is returned, an empty string means none.
    QStringList nennt = allgemein();
    for (const Befehl &b : befehle()) {
        const QList<Eintrag> e = eintraege(zeilenListe(b));
        // The space added to both sides makes the whole word count: a command "re" is not
        // satisfied by a line for "report", while a call without arguments still matches.
        if (e.isEmpty() || !(e.first().aufruf + QLatin1Char(' ')).startsWith(b.name + QLatin1Char(' ')))
            return LadeText(text::HilfeNenntNicht) + b.name;
        nennt += optionenVon(b);
    }
    for (const Option &o : optionen())
        if (!nennt.contains(o.name))
            return LadeText(text::HilfeNenntNicht) + o.name;
    // The opposite direction: an option that the help mentions must exist in the table, so a
    // misspelt or removed one shows up.
    for (const QString &o : nennt)
        if (!bekannt(o))
            return LadeText(text::HilfeUnbekannteOption) + o;
    return {};
}

QString manSeite(const QString &vorlage)
{
    QString befehlsTeil;
    for (const Befehl &b : befehle())
        befehlsTeil += eintraegeTroff(zeilenListe(b), true);
    QStringList optionsZeilen;
    for (const Option &o : optionen())
        optionsZeilen += zeilenVon(o.hilfe);
    optionsZeilen += zeilenVon(text::HilfeEndeOptionen) + zeilenVon(text::HilfeStrich);
    QString s = vorlage;
    // The two entry markers include their newline because the inserted entries end with one;
    // @VIELE@ keeps the newline of the template, as its joined lines have none at the end. The
    // replacements run one after another, so inserted text must not contain a marker that comes
    // later.
    s.replace(QLatin1String("@BEFEHLE@\n"), befehlsTeil)
        .replace(QLatin1String("@OPTIONEN@\n"), eintraegeTroff(optionsZeilen, false))
        .replace(QLatin1String("@VIELE@"), troff(zeilenVon(text::HilfeViele).join(QLatin1Char('\n'))))
        .replace(QLatin1String("@VERSION@"), versionsZeile(LadeText(text::ProgrammTitel)));
    return s;
}

QString vervollstaendigung()
{
    QStringList mitWert, befehlsNamen;
    QString werte, jeBefehl;
    for (const Option &o : optionen()) {
        // Options without a value stay out of both lists: otherwise the shell function would skip
        // the word after them and miss the command.
        if (o.wert == Wert::Keiner)
            continue;
        mitWert << o.name;
        werte += QStringLiteral("            %1)\n                %2\n                return ;;\n")
                     .arg(o.name, wertAngebot(o.wert));
    }
    for (const Befehl &b : befehle()) {
        befehlsNamen << b.name;
        // After "--" a word with a leading minus is a file, so the options are offered only while
        // ende is empty; everything else gets what suits the command's arguments.
        jeBefehl += QStringLiteral("        %1)\n"
                                   "            if [[ -z $ende && $cur == -* ]]; then\n"
                                   "                COMPREPLY=($(compgen -W \"%2\" -- \"$cur\"))\n"
                                   "            else\n"
                                   "                %3\n"
                                   "            fi ;;\n")
                        .arg(b.name, optionenVon(b).join(QLatin1Char(' ')), wertAngebot(b.argumente));
    }
    // The script keeps its own state: the loop runs over the words before the cursor and skips the
    // value of an option in %1, so in "--firmware 3 report" the 3 is not taken for the command. A
    // value is completed first and returns; then, without a command, names or general options are
    // offered, otherwise the branch of that command. All five parts go in with one call of arg,
    // which fills the markers in a single pass, so a percent sign in an inserted part is not read
    // as a marker.
    return QStringLiteral(
               "# bash completion for tadtool, made by the build from the tables of its\n"
               "# commands and options and the lines of its help.\n"
               "\n"
               "_tadtool()\n"
               "{\n"
               "    local cur prev w i befehl= ende=\n"
               "    COMPREPLY=()\n"
               "    cur=${COMP_WORDS[COMP_CWORD]}\n"
               "    prev=${COMP_WORDS[COMP_CWORD-1]}\n"
               "\n"
               "    # The first word that is neither an option nor its value is the\n"
               "    # command; after \"--\" every word is a file.\n"
               "    for ((i = 1; i < COMP_CWORD; i++)); do\n"
               "        w=${COMP_WORDS[i]}\n"
               "        [[ -n $ende ]] && continue\n"
               "        case $w in\n"
               "            --) ende=1 ;;\n"
               "            %1) ((i++)) ;;\n"
               "            -?*) ;;\n"
               "            *) [[ -z $befehl ]] && befehl=$w ;;\n"
               "        esac\n"
               "    done\n"
               "\n"
               "    if [[ -z $ende ]]; then\n"
               "        case $prev in\n"
               "%2"
               "        esac\n"
               "    fi\n"
               "\n"
               "    if [[ -z $befehl ]]; then\n"
               "        if [[ $cur == -* ]]; then\n"
               "            COMPREPLY=($(compgen -W \"%3\" -- \"$cur\"))\n"
               "        else\n"
               "            COMPREPLY=($(compgen -W \"%4\" -- \"$cur\"))\n"
               "        fi\n"
               "        return\n"
               "    fi\n"
               "\n"
               "    case $befehl in\n"
               "%5"
               "    esac\n"
               "}\n"
               "complete -o filenames -F _tadtool tadtool\n")
        .arg(mitWert.join(QLatin1Char('|')), werte, allgemein().join(QLatin1Char(' ')),
             befehlsNamen.join(QLatin1Char(' ')), jeBefehl);
}

} // namespace tadtool
