/*
 * Shows the program's title, version, service contact and notices in white on a gradient, in a
 * window of fixed size. It also holds a hidden switch for the expert mode: while Shift and Ctrl
 * are held together, a double click on Image2 toggles gExperte. The keys reach cmdCancel and the
 * click reaches Image2, so both send their events through eventFilter, and m_scharf carries the
 * state from one to the other. After a switch, the function given to the constructor lets the
 * caller rebuild what depends on the mode.
 */
#include "frmueber.h"
#include "gui/common/bildablage.h"
#include "gui/common/dialoge.h"
#include "gui/common/fensterposition.h"
#include "gui/common/hauptfenster.h"
#include "gui/common/verlauf.h"
#include "core/model/programmzustand.h"
#include "core/model/servicekontakt.h"
#include "core/model/stringtabelle.h"
#include "core/model/texte.h"
#include "version.h"

#include <QEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace tad::ui {

namespace {
constexpr int kHilfeThema = 9321;
} // namespace

// For example 2, 0 and 5 give "V2.0.5".
QString versionText(int major, int minor, int revision)
{
    return QStringLiteral("V%1.%2.%3").arg(major).arg(minor).arg(revision);
}

namespace {

// Wrapping is needed because the window has a fixed width and the texts differ in length.
QLabel *weiss(QWidget *eltern, const QString &name)
{
    auto *l = new QLabel(eltern);
    l->setObjectName(name);
    weisseSchrift(l);
    l->setWordWrap(true);
    return l;
}

QPixmap bild(const QString &pfad, int groesse, qreal dpr)
{
    return QPixmap::fromImage(svgBild(pfad, QSize(groesse, groesse), dpr));
}

} // namespace

// neuAufbauen may be empty; it is tested before the call.
frmueber::frmueber(QWidget *hauptfenster, std::function<void()> neuAufbauen)
    : QDialog(hauptfenster), m_neuAufbauen(std::move(neuAufbauen))
{
    setObjectName(QStringLiteral("frmueber"));
    setWindowTitle(LadeText(text::InfoTitel));
    setModal(true);
    cmdCancel = new QPushButton(LadeText(text::Fertig), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setDefault(true);
    // Key events go to the widget with the focus, so the filter sits on the button and not on the
    // dialog.
    cmdCancel->installEventFilter(this);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::accept);
    hilfeAnbinden(this, kHilfeThema);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(bild(QStringLiteral(":/pictures/tad-remote.svg"), 72, devicePixelRatioF()));
    Image2 = new QLabel(this);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setPixmap(bild(QStringLiteral(":/pictures/toolbar/Image3.svg"), 20, devicePixelRatioF()));
    Image2->installEventFilter(this);
    Image1->setAccessibleName(LadeText(text::UeberZeichen));
    Image2->setAccessibleName(LadeText(text::UeberBaustein));

    Text2 = weiss(this, QStringLiteral("Text2"));
    QFont gross = Text2->font();
    gross.setPointSizeF(gross.pointSizeF() * 1.3);
    gross.setBold(true);
    Text2->setFont(gross);
    Text2->setText(programmTitel() + QLatin1Char('\n') + versionText(version::major, version::minor, version::revision)
                   + QLatin1Char('\n') + LadeText(text::InfoZweck));
    Text1 = weiss(this, QStringLiteral("Text1"));
    Text1->setText(serviceText(LadeText(text::ServiceTelefonZeile), LadeText(text::ServiceInternetZeile)));
    // Without a contact the label is hidden and the layout keeps no room for it.
    Text1->setVisible(!Text1->text().isEmpty());
    Text1->setTextInteractionFlags(Qt::TextSelectableByMouse);
    for (int i = 0; i < 3; ++i)
        Label1[i] = weiss(this, QStringLiteral("Label1_%1").arg(i));
    Label1[0]->setText(LadeText(text::InfoBeschreibung));
    Label1[1]->setText(LadeText(text::InfoRechte));
    Label1[2]->setText(LadeText(text::InfoHerausgeber));

    auto *lay = new QGridLayout(this);
    lay->setContentsMargins(24, 24, 24, 18);
    lay->setVerticalSpacing(10);
    lay->addWidget(Image1, 0, 0, 2, 1, Qt::AlignTop);
    lay->addWidget(Text2, 0, 1);
    lay->addWidget(Label1[0], 1, 1);
    // Row 2 is empty and takes the spare height, which pushes the contact, the notices and the
    // button to the bottom.
    lay->setRowStretch(2, 1);
    lay->addWidget(Text1, 3, 1);
    lay->addWidget(Label1[1], 4, 1);
    lay->addWidget(Label1[2], 5, 1);
    lay->addWidget(Image2, 6, 0, Qt::AlignLeft | Qt::AlignBottom);
    lay->addWidget(cmdCancel, 6, 1, Qt::AlignRight);
    lay->setColumnStretch(1, 1);

    // A twip is 1/1440 inch, so at 96 dots per inch this is 453 by 392 pixels. The size is set
    // before the window is placed.
    setFixedSize(twipsZuPixel(this, 6795), twipsZuPixel(this, 5880));
    ueberHauptfensterMitte(*this);
    // The hidden switch depends on this too: without the focus the button would see no keys.
    cmdCancel->setFocus();
}

void frmueber::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    blauerVerlauf(p, size());
}

bool frmueber::eventFilter(QObject *o, QEvent *e)
{
    if (o == cmdCancel) {
        if (e->type() == QEvent::KeyPress) {
            const auto *k = static_cast<QKeyEvent *>(e);
            const Qt::KeyboardModifiers m = k->modifiers();
            // The key just pressed may itself be Shift or Ctrl.
            const bool shift = m & Qt::ShiftModifier || k->key() == Qt::Key_Shift;
            const bool ctrl = m & Qt::ControlModifier || k->key() == Qt::Key_Control;
            // Either order works: with Shift held, pressing Ctrl finds the first in the modifiers
            // and the second in key().
            if (shift && ctrl)
                m_scharf = true;
        } else if (e->type() == QEvent::KeyRelease && !static_cast<QKeyEvent *>(e)->isAutoRepeat()) {
            // The release of one key is enough to disarm, whichever it is. Releases from
            // auto-repeat do not count, as the key is still down then.
            m_scharf = false;
        }
    } else if (o == Image2 && e->type() == QEvent::MouseButtonDblClick && m_scharf) {
        // Disarmed at once, so the next switch needs another key press with both keys down.
        m_scharf = false;
        // The mode changes before the callback runs, so that the rebuild finds the new one.
        zustand().experteSetzen(!gExperte);
        if (m_neuAufbauen)
            m_neuAufbauen();
        piep();
        return true;
    }
    // Key events are only watched and still reach the button, which keeps working as usual; just
    // the double click that switches is consumed.
    return QDialog::eventFilter(o, e);
}

} // namespace tad::ui
