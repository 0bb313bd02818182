#pragma once
// The print preview: the pages of a print job on the screen, every command
// on a tool bar whose buttons are Tab stops, each named and with its key
// where a person expects one: Ctrl+P prints, Ctrl++ and Ctrl+- zoom, Page
// Down and Page Up turn the page, Ctrl+Home and Ctrl+End go to the first
// and last page, Esc and Ctrl+W close, F1 opens its help topic. Printing
// from it goes through the printer set-up of the dialog seam, as every
// print does.

#include <QDialog>

#include <functional>

class QAction;
class QComboBox;
class QGraphicsView;
class QLabel;
class QPrintPreviewWidget;
class QPrinter;
class QSpinBox;
class QToolBar;

namespace tad::ui {

class Druckvorschau : public QDialog {
    Q_OBJECT
public:
    // zeichnen draws the job onto the printer it is given.
    Druckvorschau(QPrinter *drucker, std::function<void(QPrinter *)> zeichnen, QWidget *eltern = nullptr);

    QToolBar *leiste = nullptr;
    QPrintPreviewWidget *vorschau = nullptr;
    QGraphicsView *seiten = nullptr;   // the view of the pages inside vorschau
    QComboBox *cboZoom = nullptr;
    QSpinBox *txtSeite = nullptr;
    QLabel *lblSeiten = nullptr;
    QAction *cmdSeitenbreite = nullptr, *cmdGanzeSeite = nullptr, *cmdVerkleinern = nullptr,
            *cmdVergroessern = nullptr, *cmdHochformat = nullptr, *cmdQuerformat = nullptr,
            *cmdErsteSeite = nullptr, *cmdVorigeSeite = nullptr, *cmdNaechsteSeite = nullptr,
            *cmdLetzteSeite = nullptr, *cmdSeiteEinrichten = nullptr, *cmdDrucken = nullptr,
            *cmdSchliessen = nullptr;

private:
    void anzeigen();
    void drucken();

    QPrinter *m_drucker;
};

} // namespace tad::ui
