/*
 * Routes each question, message and help call through one exchangeable Dialoge object. The free
 * functions fetch it through dialoge() on every call, so a change of the installed pointer takes
 * effect at the next call. At the program's end that pointer is switched to an object that cancels
 * without showing anything.
 */
#include "dialoge.h"
#include "echtedialoge.h"
#include "core/model/ausgabeziel.h"
#include "core/model/stringtabelle.h"

#include <QAbstractButton>
#include <QPrinter>
#include <QShortcut>

#include <memory>

namespace tad::ui {

namespace {
Dialoge *installiert = nullptr;
}

Dialoge &dialoge()
{
    static EchteDialoge echte;
    return installiert ? *installiert : echte;
}

// Only the pointer is kept, so d must outlive its time as the installed seam.
void dialogeSetzen(Dialoge *d) { installiert = d; }

namespace {

// Print preview, folder choice and password are not overridden: the base class already does
// nothing or returns nothing for them.
class Abbrechende : public Dialoge {
public:
    explicit Abbrechende(Dialoge &vorher) : m_vorher(vorher) {}
    Antwort meldung(QWidget *, const Meldung &m) override
    {
        switch (m.knoepfe) {
        case Knoepfe::Ok: return Antwort::Ok;
        case Knoepfe::JaNein: return Antwort::Nein;
        case Knoepfe::OkAbbrechen:
        case Knoepfe::JaNeinAbbrechen: break;
        }
        return Antwort::Abbrechen;
    }
    void piep() override {}
    std::optional<QString> dateiOeffnen(QWidget *, const DateiDialog &) override { return std::nullopt; }
    std::optional<QString> dateiSpeichern(QWidget *, const DateiDialog &) override { return std::nullopt; }
    bool druckerWahl(QWidget *, QPrinter *, const QString &) override { return false; }
    std::optional<QString> schriftWahl(QWidget *, const QString &) override { return std::nullopt; }
    void hilfeThema(int) override {}
    void hilfeInhalt() override {}
    void hilfeSuche() override {}
    // The help window that is open goes with the program.
    void hilfeSchliessen() override { m_vorher.hilfeSchliessen(); }

private:
    Dialoge &m_vorher;
};

} // namespace

void nurNochAbbrechen()
{
    static std::unique_ptr<Abbrechende> abbrechende;
    // A repeated call must stop here: a new object would wrap the old one, which the assignment
    // below then destroys, leaving m_vorher dangling. If another seam was installed in between, a
    // new object wraps that one.
    if (abbrechende && installiert == abbrechende.get())
        return;
    abbrechende = std::make_unique<Abbrechende>(dialoge());
    installiert = abbrechende.get();
}

QString programmTitel()
{
    return LadeText(text::ProgrammTitel);
}

Antwort meldung(QWidget *eltern, const Meldung &m) { return dialoge().meldung(eltern, m); }
void piep() { dialoge().piep(); }
void HilfeThema(int thema) { dialoge().hilfeThema(thema); }

bool druckerWahlGeprueft(QWidget *eltern, QPrinter *drucker, const QString &pdfDatei)
{
    // Leaves the loop only on cancel or with a target that is free. The same printer object goes
    // into each round, which is how the earlier choice survives.
    for (;;) {
        if (!dialoge().druckerWahl(eltern, drucker, pdfDatei))
            return false;
        const QString datei = drucker->outputFileName();
        // An empty name means the output does not go to a file, so there is nothing to check.
        const Ausgabeziel z = datei.isEmpty() ? Ausgabeziel::Frei : fremdeAusgabePruefen(datei);
        if (z == Ausgabeziel::Frei)
            return true;
        Meldung m;
        m.symbol = Symbol::Ausrufezeichen;
        m.titel = programmTitel();
        m.text = meldungAusgabeziel(z, datei);
        meldung(eltern, m);
    }
}

void hilfeAnbinden(QWidget *fenster, int thema, QAbstractButton *knopf)
{
    // Bound to the window and its children, so it also holds in a settings
    // dialog inside the main window (whose own F1 is off while it is locked).
    auto *f1 = new QShortcut(QKeySequence(Qt::Key_F1), fenster);
    f1->setContext(Qt::WidgetWithChildrenShortcut);
    // With fenster as the context object the connection ends when the window is destroyed; the
    // shortcut, as its child, goes with it too.
    QObject::connect(f1, &QShortcut::activated, fenster, [thema] { HilfeThema(thema); });
    if (knopf)
        QObject::connect(knopf, &QAbstractButton::clicked, fenster, [thema] { HilfeThema(thema); });
}

} // namespace tad::ui
