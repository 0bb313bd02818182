#pragma once
// A line of text in the middle of a list or table while it has nothing to
// show, so an empty result says so instead of showing a blank grid.

#include <QLabel>

class QAbstractItemView;

namespace tad::ui {

class LeerHinweis : public QLabel {
    Q_OBJECT
public:
    // Text string textNr over the view's empty area; hidden until setzen(true).
    LeerHinweis(QAbstractItemView *ansicht, int textNr);

    // Shown or not; while shown, assistive tools read it as the view's description.
    void setzen(bool leer);

private:
    QAbstractItemView *m_ansicht;
};

} // namespace tad::ui
