#pragma once
// The graphic overview: the whole record at a glance, inside the main
// window's MDI area. Element names and the drawing: see elemente.h.

#include "core/model/taddaten.h"

#include <QMdiSubWindow>
#include <QPointer>
#include <QWidget>

#include <optional>

class QPlainTextEdit;

namespace tad::ui {

class AnhoerenKnopf;
class ElementMaus;
class Zeichnung;

class frmAusgabe : public QWidget {
    Q_OBJECT
public:
    // With a QMdiArea as parent the window puts itself into the area as a
    // frameless sub-window that always fills it.
    explicit frmAusgabe(QWidget *parent = nullptr);
    ~frmAusgabe() override;

    // Sets the quick-info texts in the current language.
    void Language_Update();
    // Sets every element from Daten.
    void OverViewUpDate();
    // The complete refresh: runs on every change of the program state, and
    // when the window is shown or active again.
    void Update();

    // Left button on txtScharf, Image4 or Image20: toggles Daten.Scharf.
    void scharfUmschalten();

    // picOverView, for the graphic print.
    QWidget *zeichnung() const;
    // cmdAnhoeren at the speaker: what a called person hears on each loop's alarm.
    AnhoerenKnopf *anhoeren() const { return m_anhoeren; }

public slots:
    // The window is active again (a dialog over it closed): refresh, unless
    // it shows the record, level and language of now already.
    void wiederAktiv();

protected:
    bool event(QEvent *e) override;
    void showEvent(QShowEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;
    bool focusNextPrevChild(bool next) override;

private:
    void modusAnwenden();
    void wertBeschreibungenSetzen();
    void unterfensterAnbinden();
    QWidget *element(const QString &name) const;
    // The keyboard (uebersichtstastatur.cpp): the focus steps from von to
    // the next (or previous) visible place of the reading order, the window
    // itself first; nullptr past the end. rundum: among the elements only,
    // round the end.
    QWidget *fokusNachbar(QWidget *von, bool vor, bool rundum) const;
    QWidget *fokusEnde(bool erstes) const;
    bool elementTaste(QWidget *w, QEvent *e);

    Zeichnung *m_zeichnung;
    QPlainTextEdit *m_txtStatus1 = nullptr;   // the expert mode's key display, only in that mode
    ElementMaus *m_maus;
    AnhoerenKnopf *m_anhoeren;
    QPointer<QMdiSubWindow> m_unterfenster;
    // What the last refresh showed: the record, its level and the language.
    struct Gezeigt {
        TADDaten daten;
        int firmware;
        int sprache;
        bool operator==(const Gezeigt &) const = default;
    };
    std::optional<Gezeigt> m_gezeigt;
};

} // namespace tad::ui
