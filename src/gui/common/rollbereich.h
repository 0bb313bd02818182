#pragma once
// The part of a window that scrolls, but only when the window is smaller
// than its contents need (a small screen, a high desktop scale, a large
// font); otherwise nothing shows that it is there. The control that gets
// the focus, by Tab, an access key or a click, is scrolled into sight.

#include <QScrollArea>

namespace tad::ui {

class Rollbereich : public QScrollArea {
    Q_OBJECT
public:
    explicit Rollbereich(QWidget *eltern = nullptr);

    // The inside: the window's controls go into its layout.
    QWidget *innen() const { return widget(); }

    // The contents whole, as they would like to be shown.
    QSize sizeHint() const override;
    // What the contents need to show every control and text uncut.
    QSize bedarf() const;

signals:
    // The contents' layout changed: bedarf() may have too.
    void bedarfGeaendert();

protected:
    bool eventFilter(QObject *o, QEvent *e) override;
};

} // namespace tad::ui
