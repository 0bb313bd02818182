#pragma once
// Driving the code entry and the receive window of a read-back, for tests
// that run it once (a fault matrix watches each row with its own timers).

#include "dialogtreiber.h"
#include "gui/link/frmpin.h"
#include "gui/link/frmreceive.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <optional>

namespace tad::test {

// Types the code into frmPin when it opens; nothing = Cancel.
inline void codeEingeben(const std::optional<QString> &code)
{
    beiDialog<ui::frmPin>(QStringLiteral("frmPin"), [code](ui::frmPin *d) {
        if (!code) {
            QTest::mouseClick(d->cmdCancel, Qt::LeftButton);
            return;
        }
        d->txtPin->selectAll();
        QTest::keyClicks(d->txtPin, *code);
        QTest::keyClick(d->txtPin, Qt::Key_Return);
    });
}

// Lets frmReceive receive and presses "Fertig" (the window is handed to
// gesehen first).
inline void empfangenAbwarten(const std::function<void(ui::frmReceive *)> &gesehen = {})
{
    beiDialog<ui::frmReceive>(
        QStringLiteral("frmReceive"), [](ui::frmReceive *d) { return d->cmdOk->isEnabled(); },
        [gesehen](ui::frmReceive *d) {
            if (gesehen)
                gesehen(d);
            QTest::mouseClick(d->cmdOk, Qt::LeftButton);
        });
}

} // namespace tad::test
