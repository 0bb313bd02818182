/*
 * Holds the rows behind the register's table in three layers. m_alle keeps each Anlage with the
 * sort keys zeileAus() made for it, m_reihenfolge lists the numbers of those rows in sort order,
 * and m_sichtbar lists the ones that pass the filters. The view sees m_sichtbar alone, so a filter
 * change rebuilds that list without sorting again. Row numbers stay valid because m_alle only
 * grows until ersetzen() clears it and starts the numbering anew.
 */
#include "anlagenmodell.h"
#include "core/model/stringtabelle.h"
#include "core/model/texte.h"
#include "core/register/suche.h"
#include "gui/common/befundsymbol.h"

#include <QFont>
#include <QGuiApplication>

#include <algorithm>

namespace tad::ui {

namespace {

// In the order of enum Spalte. A missing entry would compile and become 0, so a new column needs
// its caption here and its flag below.
constexpr int kKopf[Anlagenmodell::kSpalten] = {
    text::KdBezeichnung, text::AnlagenFirmaName,          text::KdOrt,           text::KdTelefon,   text::KdTAD,
    text::Stufe,         text::AnlagenLetzteUebertragung, text::AnlagenPruefung, text::AnlagenDatei};
// Tells vor() which key counts: true compares zahl, false compares schluessel.
constexpr bool kZahlenspalte[Anlagenmodell::kSpalten] = {false, false, false, false, false, true, true, true, false};

// Rows that are no installation go after the others in the order of their names.
const QString kOhneAnlage(1, QChar(0xffff));

QString pruefungText(const Anlage &a)
{
    if (a.art == Dateiart::Einstellungen)
        return befundText(a);
    if (a.art == Dateiart::FalschBenannt)
        return befundText(a) + QStringLiteral("; ") + anlagenGrund(a);
    return anlagenGrund(a);
}

} // namespace

Anlagenmodell::Anlagenmodell(QObject *eltern) : QAbstractTableModel(eltern)
{
    // Without an application object the icons are drawn at scale 1. The severity's number is the
    // index into m_symbole, so it must stay within 0 to 2.
    const qreal dpr = qApp ? qApp->devicePixelRatio() : 1;
    for (Schwere s : {Schwere::Fehler, Schwere::Warnung, Schwere::Hinweis})
        m_symbole[int(s)] = befundSymbol(s, 16, dpr);
}

// Works out the sort keys once per row, so that a sort only compares finished values.
Anlagenmodell::Zeile Anlagenmodell::zeileAus(const Anlage &a)
{
    Zeile z;
    z.a = a;
    const auto form = [&a](Kunde k) { return a.suchformen[size_t(k)]; };
    const QString name = a.dateiname().toCaseFolded();
    if (a.hatDaten()) {
        z.schluessel[Bezeichnung] = form(Kunde::Bezeichnung);
        // The line feed sorts below a blank and every letter, so "abc" with its person comes
        // before "abc gmbh" whatever the person's name is.
        z.schluessel[FirmaName] = form(Kunde::Firma) + QLatin1Char('\n') + form(Kunde::Vorname) + QLatin1Char(' ')
                                  + form(Kunde::Name);
        z.schluessel[Ort] = form(Kunde::Ort);
        z.schluessel[Telefon] = form(Kunde::Telefon);
        z.schluessel[TAD] = form(Kunde::TAD);
    } else {
        // The leading U+FFFF puts these rows last in ascending order; in descending order they
        // come first.
        for (int s : {Bezeichnung, FirmaName, Ort, Telefon, TAD})
            z.schluessel[size_t(s)] = kOhneAnlage + name;
    }
    z.schluessel[Datei] = name;
    // -1 sorts a file without data below level 0.
    z.zahl[Stufe] = a.hatDaten() ? a.stufe : -1;
    z.zahl[Letzte] = a.letzte ? a.letzte->zeit.toMSecsSinceEpoch() : 0;
    // One number ranks errors before warnings before hints: 2 errors, 3 warnings and 5 hints give
    // 200030005. The ranks stay apart while warnings and hints are below 10000 each. A file
    // without data gets 2^50, which lies above 11 million errors.
    z.zahl[Pruefung] = a.hatDaten() ? qint64(a.fehler) * 100000000 + qint64(a.warnungen) * 10000 + a.hinweise
                                    : qint64(1) << 50;
    return z;
}

int Anlagenmodell::rowCount(const QModelIndex &eltern) const { return eltern.isValid() ? 0 : int(m_sichtbar.size()); }

int Anlagenmodell::columnCount(const QModelIndex &eltern) const { return eltern.isValid() ? 0 : kSpalten; }

QVariant Anlagenmodell::data(const QModelIndex &index, int rolle) const
{
    if (!index.isValid() || index.row() >= m_sichtbar.size())
        return {};
    // Two steps: the view's row gives a number in m_sichtbar, and that number the row in m_alle.
    const Anlage &a = m_alle.at(m_sichtbar.at(index.row())).a;
    const int spalte = index.column();
    switch (rolle) {
    case Qt::DisplayRole:
        switch (spalte) {
        // A file that is no installation is named by its file.
        case Bezeichnung: return a.hatDaten() ? a.feld(Kunde::Bezeichnung) : a.dateiname();
        case FirmaName: return firmaUndName(a);
        case Ort: return a.feld(Kunde::Ort);
        case Telefon: return a.feld(Kunde::Telefon);
        case TAD: return a.feld(Kunde::TAD);
        case Stufe: return a.hatDaten() ? QString::number(a.stufe) : QString();
        case Letzte: return letzteUebertragung(a);
        case Pruefung: return pruefungText(a);
        case Datei: return a.art == Dateiart::OrdnerFehlt ? a.pfad : a.dateiname();
        }
        return {};
    case Qt::ToolTipRole:
        // What a narrow column may cut off, and who did the last transfer where.
        if (spalte == Datei)
            return a.ausKopie ? a.pfad + QLatin1Char('\n') + LadeText(text::ZeileAusKopie) : a.pfad;
        if (spalte == Pruefung)
            return pruefungText(a);
        // The three-argument arg() fills all places in one pass, so a percent sign in a
        // technician's name is not taken for a place.
        if (spalte == Letzte && a.letzte)
            return LadeText(text::AnlagenWerWo).arg(letzteUebertragung(a, true), a.letzte->techniker, a.letzte->rechner)
                   + (a.letzte->u.meldung.isEmpty() ? QString() : QLatin1Char('\n') + a.letzte->u.meldung);
        if (spalte == FirmaName)
            return firmaUndName(a);
        return {};
    case Qt::DecorationRole:
        if (spalte != Pruefung)
            return {};
        // The worst finding decides the symbol; a file without data counts as an error.
        if (!a.hatDaten() || a.fehler > 0)
            return m_symbole[int(Schwere::Fehler)];
        if (a.warnungen > 0)
            return m_symbole[int(Schwere::Warnung)];
        if (a.hinweise > 0)
            return m_symbole[int(Schwere::Hinweis)];
        return {};
    case Qt::FontRole:
        // What is no installation, and what the register's copy holds of a folder not reached.
        if (!a.hatDaten() || a.ausKopie) {
            QFont f;
            f.setItalic(true);
            return f;
        }
        return {};
    case Qt::TextAlignmentRole:
        return spalte == Stufe ? QVariant(int(Qt::AlignCenter)) : QVariant();
    }
    return {};
}

QVariant Anlagenmodell::headerData(int abschnitt, Qt::Orientation o, int rolle) const
{
    if (o != Qt::Horizontal || rolle != Qt::DisplayRole || abschnitt < 0 || abschnitt >= kSpalten)
        return {};
    return LadeText(kKopf[abschnitt]);
}

// The strict "comes before" that std::stable_sort needs: it must be false for a row against
// itself.
bool Anlagenmodell::vor(int a, int b) const
{
    const Zeile &x = m_alle.at(a), &y = m_alle.at(b);
    const auto col = size_t(m_spalte);
    const int vergleich = kZahlenspalte[m_spalte] ? (x.zahl[col] < y.zahl[col] ? -1 : x.zahl[col] > y.zahl[col] ? 1 : 0)
                                                  : x.schluessel[col].compare(y.schluessel[col]);
    if (vergleich != 0)
        return m_folge == Qt::AscendingOrder ? vergleich < 0 : vergleich > 0;
    // Equal in the column: by the file, always ascending, so the order is one.
    return x.a.pfad < y.a.pfad;
}

// A column out of range leaves the order as it was and keeps m_spalte a valid index for vor().
void Anlagenmodell::sort(int spalte, Qt::SortOrder folge)
{
    if (spalte < 0 || spalte >= kSpalten)
        return;
    m_spalte = spalte;
    m_folge = folge;
    sortieren();
}

void Anlagenmodell::sortieren()
{
    // This signal must come before the persistent indexes are fetched, because the selection model
    // adds its own while handling it.
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const QModelIndexList alt = persistentIndexList();
    // The numbers in m_alle are noted before m_sichtbar is rebuilt. If the cursor's row 2 stood
    // for number 7, and 7 is first after the sort, its index moves to row 0.
    QList<int> zeilen;
    for (const QModelIndex &i : alt)
        zeilen << m_sichtbar.at(i.row());
    std::stable_sort(m_reihenfolge.begin(), m_reihenfolge.end(), [this](int a, int b) { return vor(a, b); });
    m_sichtbar.clear();
    for (int z : std::as_const(m_reihenfolge))
        if (passt(m_alle.at(z)))
            m_sichtbar << z;
    QModelIndexList neu;
    for (qsizetype k = 0; k < alt.size(); ++k)
        neu << index(int(m_sichtbar.indexOf(zeilen.at(k))), alt.at(k).column());
    changePersistentIndexList(alt, neu);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void Anlagenmodell::anhaengen(const QList<Anlage> &neu)
{
    QList<int> passend;
    for (const Anlage &a : neu) {
        // The size before the append is the number the new row will have.
        m_reihenfolge << int(m_alle.size());
        m_alle << zeileAus(a);
        if (passt(m_alle.last()))
            passend << int(m_alle.size()) - 1;
    }
    // An insertion of no rows must not be announced: its last row would lie before its first.
    if (passend.isEmpty())
        return;
    // With 10 rows shown and 3 new ones that pass, rows 10 to 12 are announced. m_alle may grow
    // earlier, since rowCount() counts m_sichtbar.
    beginInsertRows({}, int(m_sichtbar.size()), int(m_sichtbar.size() + passend.size()) - 1);
    m_sichtbar << passend;
    endInsertRows();
}

void Anlagenmodell::ersetzen(const QList<Anlage> &alle)
{
    // A reset makes the view lose its cursor and selection, so the caller has to note the path
    // first and look it up afterwards.
    beginResetModel();
    m_alle.clear();
    m_reihenfolge.clear();
    for (const Anlage &a : alle) {
        m_reihenfolge << int(m_alle.size());
        m_alle << zeileAus(a);
    }
    std::stable_sort(m_reihenfolge.begin(), m_reihenfolge.end(), [this](int a, int b) { return vor(a, b); });
    m_sichtbar.clear();
    for (int z : std::as_const(m_reihenfolge))
        if (passt(m_alle.at(z)))
            m_sichtbar << z;
    endResetModel();
}

// The two filters treat a file without data differently: a chosen level hides it, "only with
// Fehler" keeps it.
bool Anlagenmodell::passt(const Zeile &z) const
{
    if (m_stufe >= 0 && (!z.a.hatDaten() || z.a.stufe != m_stufe))
        return false;
    if (m_nurFehler && z.a.hatDaten() && z.a.fehler == 0)
        return false;
    return tad::passt(z.a.suchtext, m_woerter);
}

void Anlagenmodell::neuFiltern()
{
    beginResetModel();
    m_sichtbar.clear();
    for (int z : std::as_const(m_reihenfolge))
        if (passt(m_alle.at(z)))
            m_sichtbar << z;
    endResetModel();
}

void Anlagenmodell::sucheSetzen(const QString &text)
{
    const QStringList woerter = suchwoerter(text);
    // The same words again cause no reset, so the cursor stays untouched.
    if (woerter == m_woerter)
        return;
    m_woerter = woerter;
    neuFiltern();
}

void Anlagenmodell::stufeSetzen(int stufe)
{
    m_stufe = stufe;
    neuFiltern();
}

void Anlagenmodell::nurFehlerSetzen(bool an)
{
    m_nurFehler = an;
    neuFiltern();
}

// The pointer leads into m_alle and holds only until rows are added or replaced. Row -1, as an
// invalid index gives it, yields nullptr.
const Anlage *Anlagenmodell::anlage(int zeile) const
{
    return zeile >= 0 && zeile < m_sichtbar.size() ? &m_alle.at(m_sichtbar.at(zeile)).a : nullptr;
}

int Anlagenmodell::zeileVon(const QString &pfad) const
{
    for (int k = 0; k < m_sichtbar.size(); ++k)
        if (m_alle.at(m_sichtbar.at(k)).a.pfad == pfad)
            return k;
    return -1;
}

} // namespace tad::ui
