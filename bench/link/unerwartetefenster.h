#pragma once
// A benchmark runs unattended: a window that asks something nobody answers
// (a modal dialog other than the one the benchmark drives) is named on
// standard error and closed, so the run ends with a failure instead of
// waiting for ever.

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <cstdio>

namespace tad::bench {

class UnerwarteteFenster : public QObject {
public:
    // erwartet: the class of the window the benchmark drives itself.
    explicit UnerwarteteFenster(const char *erwartet) : m_erwartet(erwartet) { qApp->installEventFilter(this); }
    ~UnerwarteteFenster() override { qApp->removeEventFilter(this); }

    // The windows that were closed, by object name and title.
    const QStringList &geschlossen() const { return m_geschlossen; }

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() != QEvent::Show || !o->isWidgetType())
            return false;
        auto *w = static_cast<QWidget *>(o);
        if (!w->isWindow() || !w->isModal() || w->inherits(m_erwartet))
            return false;
        const QString name = w->objectName() + QStringLiteral(" \"") + w->windowTitle() + QLatin1Char('"');
        m_geschlossen << name;
        std::fprintf(stderr, "unexpected window closed: %s\n", qPrintable(name));
        QTimer::singleShot(0, w, [w] {
            if (auto *d = qobject_cast<QDialog *>(w))
                d->reject();
            else
                w->close();
        });
        return false;
    }

private:
    const char *m_erwartet;
    QStringList m_geschlossen;
};

} // namespace tad::bench
