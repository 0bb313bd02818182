#pragma once
// The dialog seam for tests: records what the windows ask of the user and
// answers from a script, without a modal loop.

#include "gui/common/dialoge.h"

#include <QList>
#include <QPrinter>
#include <QStringList>

#include <functional>
#include <optional>

namespace tad::test {

struct FakeDialoge : ui::Dialoge {
    QList<ui::Meldung> meldungen;
    QStringList ablauf;                 // "piep", "meldung", "oeffnen", "speichern" in order
    QList<ui::DateiDialog> dateiDialoge;
    QList<int> hilfe;                   // topics; -1 contents, -2 search, -3 close
    int piepse = 0;
    std::optional<QString> dateiAntwort;
    std::optional<QString> schriftAntwort;
    QString schriftStart;               // the family the last font choice opened on
    std::optional<QString> ordnerAntwort;   // the folder dialog's choice
    QString ordnerStart;                    // where the last folder dialog started
    QStringList gezeigteOrdner;             // folders shown in the file manager
    QStringList passwortFragen;             // the texts of the password questions
    std::optional<QString> passwortAntwort; // the password typed; nothing: cancelled
    std::optional<QString> druckerPdf;  // printer dialog confirmed: print into this PDF file
    // The printer dialog is answered from druckerPdfs in order (nothing:
    // cancelled), then with druckerPdf.
    QList<std::optional<QString>> druckerPdfs;
    QString vorschauPdf;                // the preview's pages go into this PDF file
    // A box is answered from antworten in order, then with antwort when it
    // is set, otherwise Ja to a question and OK to everything else.
    QList<ui::Antwort> antworten;
    QString pdfVorschlag;   // what the last printer set-up suggested for a PDF
    std::optional<ui::Antwort> antwort;
    std::function<void()> beiMeldung;   // runs while the box would be open

    ui::Antwort meldung(QWidget *, const ui::Meldung &m) override
    {
        meldungen << m;
        ablauf << QStringLiteral("meldung");
        if (beiMeldung)
            beiMeldung();
        if (!antworten.isEmpty())
            return antworten.takeFirst();
        if (antwort)
            return *antwort;
        const bool frage = m.knoepfe == ui::Knoepfe::JaNein || m.knoepfe == ui::Knoepfe::JaNeinAbbrechen;
        return frage ? ui::Antwort::Ja : ui::Antwort::Ok;
    }
    void piep() override
    {
        ++piepse;
        ablauf << QStringLiteral("piep");
    }
    std::optional<QString> dateiOeffnen(QWidget *, const ui::DateiDialog &d) override
    {
        dateiDialoge << d;
        ablauf << QStringLiteral("oeffnen");
        return dateiAntwort;
    }
    std::optional<QString> dateiSpeichern(QWidget *, const ui::DateiDialog &d) override
    {
        dateiDialoge << d;
        ablauf << QStringLiteral("speichern");
        return dateiAntwort;
    }
    bool druckerWahl(QWidget *, QPrinter *drucker, const QString &pdfDatei) override
    {
        ablauf << QStringLiteral("drucker");
        pdfVorschlag = pdfDatei;
        const std::optional<QString> ziel = druckerPdfs.isEmpty() ? druckerPdf : druckerPdfs.takeFirst();
        if (!ziel)
            return false;
        drucker->setOutputFormat(QPrinter::PdfFormat);
        drucker->setOutputFileName(*ziel);
        return true;
    }
    void druckvorschau(QWidget *, QPrinter *drucker, const std::function<void(QPrinter *)> &zeichnen) override
    {
        ablauf << QStringLiteral("vorschau");
        drucker->setOutputFormat(QPrinter::PdfFormat);
        drucker->setOutputFileName(vorschauPdf);
        zeichnen(drucker);
    }
    std::optional<QString> schriftWahl(QWidget *, const QString &start) override
    {
        ablauf << QStringLiteral("schrift");
        schriftStart = start;
        return schriftAntwort;
    }
    std::optional<QString> ordnerWaehlen(QWidget *, const QString &, const QString &start) override
    {
        ablauf << QStringLiteral("ordner");
        ordnerStart = start;
        return ordnerAntwort;
    }
    void ordnerZeigen(const QString &ordner) override { gezeigteOrdner << ordner; }
    std::optional<QString> passwort(QWidget *, const QString &, const QString &text) override
    {
        ablauf << QStringLiteral("passwort");
        passwortFragen << text;
        return passwortAntwort;
    }
    void hilfeThema(int thema) override { hilfe << thema; }
    void hilfeInhalt() override { hilfe << -1; }
    void hilfeSuche() override { hilfe << -2; }
    void hilfeSchliessen() override { hilfe << -3; }

    QStringList titel() const
    {
        QStringList t;
        for (const ui::Meldung &m : meldungen)
            t << m.titel;
        return t;
    }
};

} // namespace tad::test
