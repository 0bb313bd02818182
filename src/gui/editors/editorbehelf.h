/*
 * Gives an editor window its frame: a derived class fills the inhalt layout and implements
 * uebernehmen(). OK closes the window only when that returns true, while Cancel and Esc close it
 * without the call. Closing deletes the window, and its destructor ends the lock the constructor
 * took.
 */
#pragma once
// Stand-in for the editor frame until it is merged: caption, the three
// buttons, Enter/Esc, lock of the main window.

#include "core/model/stringtabelle.h"
#include "gui/common/dialoge.h"
#include "gui/common/hauptfenster.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

namespace tad::ui {

class EditorBehelf : public QWidget {
public:
    EditorBehelf(const char *name, int titel, int thema) : m_thema(thema)
    {
        setObjectName(QString::fromLatin1(name));
        // close() ends the object's life, so it must be created with new.
        setAttribute(Qt::WA_DeleteOnClose);
        setWindowTitle(LadeText(titel));
        cmdOk = knopf("cmdOk", 10);
        cmdCancel = knopf("cmdCancel", 20);
        cmdHelp = knopf("cmdHelp", 40);
        cmdOk->setDefault(true);
        connect(cmdOk, &QPushButton::clicked, this, [this] {
            if (uebernehmen())
                close();
        });
        connect(cmdCancel, &QPushButton::clicked, this, &QWidget::close);
        connect(cmdHelp, &QPushButton::clicked, this, [this] { HilfeThema(m_thema); });
        auto *lay = new QVBoxLayout(this);
        // Added before the button row, so what a derived class puts here stands above the buttons.
        inhalt = new QVBoxLayout;
        lay->addLayout(inhalt);
        auto *knoepfe = new QHBoxLayout;
        knoepfe->addStretch();
        for (QPushButton *k : {cmdOk, cmdCancel, cmdHelp})
            knoepfe->addWidget(k);
        lay->addLayout(knoepfe);
        DisableMain();
    }
    ~EditorBehelf() override { EnableMain(); }

    QPushButton *cmdOk, *cmdCancel, *cmdHelp;

protected:
    virtual bool uebernehmen() = 0;
    void keyPressEvent(QKeyEvent *e) override
    {
        // Reached only when the focused widget leaves the key unhandled; click() does nothing on a
        // disabled button.
        if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)
            cmdOk->click();
        else if (e->key() == Qt::Key_Escape)
            cmdCancel->click();
        else
            QWidget::keyPressEvent(e);
    }
    QVBoxLayout *inhalt;

private:
    QPushButton *knopf(const char *name, int text)
    {
        auto *k = new QPushButton(LadeText(text), this);
        k->setObjectName(QString::fromLatin1(name));
        // Lets Enter press the button that has the focus, so on Cancel it cancels instead of
        // reaching keyPressEvent() and OK.
        k->setAutoDefault(true);
        return k;
    }
    int m_thema;
};

} // namespace tad::ui
