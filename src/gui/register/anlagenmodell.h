#pragma once
// The rows of the register as a table: every file read so far, the search,
// the level filter and "only with Fehler" over them, sorted by any column.
// Rows come in batches while the folders are read (appended, then sorted
// when the reading is done) or all at once after a refresh; a filter or a
// sort keeps the current file by its path, not by its place.

#include "core/register/anlage.h"

#include <QAbstractTableModel>
#include <QIcon>
#include <QList>
#include <QStringList>

#include <array>

namespace tad::ui {

class Anlagenmodell : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Spalte { Bezeichnung, FirmaName, Ort, Telefon, TAD, Stufe, Letzte, Pruefung, Datei, kSpalten };

    explicit Anlagenmodell(QObject *eltern = nullptr);

    int rowCount(const QModelIndex &eltern = QModelIndex()) const override;
    int columnCount(const QModelIndex &eltern = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int rolle) const override;
    QVariant headerData(int abschnitt, Qt::Orientation o, int rolle = Qt::DisplayRole) const override;
    void sort(int spalte, Qt::SortOrder folge = Qt::AscendingOrder) override;

    // A batch while the folders are read: at the end, unsorted until
    // sortieren() (or the next sort) puts it in order.
    void anhaengen(const QList<Anlage> &neu);
    // Every row anew (a refresh), in the current order.
    void ersetzen(const QList<Anlage> &alle);
    // The current order applied to every row (after the last batch).
    void sortieren();

    void sucheSetzen(const QString &text);
    void stufeSetzen(int stufe);          // -1: every level
    void nurFehlerSetzen(bool an);        // Fehler found, or no installation at all

    const Anlage *anlage(int zeile) const;
    int zeileVon(const QString &pfad) const;   // -1 when not shown
    int gesamt() const { return int(m_alle.size()); }
    int sichtbar() const { return int(m_sichtbar.size()); }

private:
    struct Zeile {
        Anlage a;
        std::array<QString, kSpalten> schluessel;   // text columns, in search form
        qint64 zahl[kSpalten] = {};                 // number columns
    };
    static Zeile zeileAus(const Anlage &a);
    bool passt(const Zeile &z) const;
    bool vor(int a, int b) const;
    void neuFiltern();

    QList<Zeile> m_alle;
    QList<int> m_reihenfolge;   // every row in the current order (a batch at its end until sortieren)
    QList<int> m_sichtbar;      // the rows that pass, in that order
    QStringList m_woerter;
    int m_stufe = -1;
    bool m_nurFehler = false;
    int m_spalte = Bezeichnung;
    Qt::SortOrder m_folge = Qt::AscendingOrder;
    QIcon m_symbole[3];
};

} // namespace tad::ui
