#pragma once
// frmAnlagen: the register. One row per file in the installer's folders
// (customer, town, telephone, unit, level, the newest transfer, the
// check's findings, the file), or a file that is no installation with its
// reason. Search as you type, a level filter, "only with Fehler", sort by
// any column. Enter opens the installation, "Neu" makes one in the chosen
// folder. The folders are read off the UI thread: the list fills while it
// is shown and may be used meanwhile; a folder that changes is read again.

#include "anlagenleser.h"

#include <QDialog>
#include <QFileSystemWatcher>
#include <QTimer>

#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace tad::ui {

class Anlagenmodell;
class LeerHinweis;

// What the register asks of the main window; true when it was done (the
// register then closes).
struct Anlagenbefehle {
    // Load, with its question about unsaved changes.
    std::function<bool(const QString &pfad)> oeffnen;
    // A new installation: a fresh record saved into this folder.
    std::function<bool(const QString &ordner)> neu;
    // A past state of an installation (a backup), loaded as backups load.
    std::function<bool(const QString &sicherung)> standOeffnen;
};

class frmAnlagen : public QDialog {
    Q_OBJECT
public:
    // ersatzOrdner: the folder of the last file loaded, listed while the
    // program settings name no folders.
    frmAnlagen(QWidget *eltern, Anlagenbefehle befehle, const QString &ersatzOrdner);
    ~frmAnlagen() override;

    QLineEdit *txtSuche = nullptr;
    QComboBox *cboStufe = nullptr, *cboOrdner = nullptr;
    QCheckBox *chkFehler = nullptr;
    QTableView *grdAnlagen = nullptr;
    QLabel *lblFortschritt = nullptr;
    QPushButton *cmdAbbrechen = nullptr, *cmdHinzufuegen = nullptr, *cmdEntfernen = nullptr, *cmdLaden = nullptr,
                *cmdNeu = nullptr, *cmdVerlauf = nullptr, *cmdOrdnerZeigen = nullptr, *cmdSchliessen = nullptr,
                *cmdHelp = nullptr;
    Anlagenmodell *modell() const { return m_modell; }
    bool liest() const { return m_leser.laeuft(); }
    // The row of the cursor's installation; nullptr when there is none.
    const Anlage *aktuelle() const;

signals:
    // A reading of the folders ended (complete, cancelled or replaced).
    void gelesen();

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void lesen(bool ersetzen);
    void zeilenDa(const QList<Anlage> &neu, int gesehen);
    void fertig(const QString &meldung, bool abgebrochen);
    void abbrechen();
    void ordnerZeigenInListe();
    void ordnerHinzufuegen();
    void ordnerEntfernen();
    void ordnerSpeichern(const QStringList &ordner);
    void laden();
    void neu();
    void verlaufZeigen();
    void ordnerOeffnen();
    void knoepfeSetzen();
    // Keeps the cursor on its file across a change of the rows.
    void nachAenderung(const QString &pfad);
    void leerZeigen();
    void spaltenBreiten();

    Anlagenbefehle m_befehle;
    QString m_ersatz;
    QStringList m_ordner;
    Anlagenmodell *m_modell;
    LeerHinweis *m_leer = nullptr;
    Anlagenleser m_leser;
    bool m_ersetzen = false;      // the reading replaces the rows when it ends
    QList<Anlage> m_neueZeilen;   // what such a reading has brought so far
    int m_gesehen = 0;
    bool m_cursorVonSelbst = false;   // set by the reading, not by the user
    QFileSystemWatcher m_waechter;
    QTimer m_neuLesen;
};

} // namespace tad::ui
