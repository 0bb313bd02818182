#pragma once
// What each active element of the overview does: its quick-info text, its
// left-button action and its help topic; and the mouse handling that runs
// them (the keyboard runs the same, uebersichtstastatur.cpp).

#include "gui/editors/editoren.h"

#include <QList>
#include <QObject>
#include <QPoint>
#include <QString>

class QWidget;

namespace tad::ui {

enum class Linksklick { EditorOeffnen, ScharfUmschalten, DatenMenue };

struct ElementAktion {
    QString name;       // objectName of the element
    int quickInfo;      // its text (text::Tipp...)
    int hilfeThema;
    Linksklick links;
    Editor editor = {}; // with EditorOeffnen
};

const QList<ElementAktion> &elementAktionen();

// How a left click opens an editor: EditorZeigen unless a test installs a
// recorder (nullptr restores EditorZeigen).
using EditorOeffner = void (*)(Editor);
void editorOeffnerSetzen(EditorOeffner f);

// The action of element w, if it is an active one.
const ElementAktion *aktionVon(const QWidget *w);
// What the left button runs on w: a menu it opens appears at ort (global).
void linksAusfuehren(QWidget *w, const QPoint &ort);
// What the right button runs on w: its help topic.
void hilfeAusfuehren(const QWidget *w);

// Event filter on the active elements (mouse buttons) and on the
// background (movement hides the quick-info).
class ElementMaus : public QObject {
    Q_OBJECT
public:
    explicit ElementMaus(QObject *eltern);
    // w runs action number index of elementAktionen(); the background
    // only hides the quick-info.
    void aktivieren(QWidget *w, int index);
    void hintergrund(QWidget *w);

protected:
    bool eventFilter(QObject *o, QEvent *e) override;
};

} // namespace tad::ui
