#pragma once
// Records what the windows ask of the user and answers from a script,
// without a modal loop.

#include "gui/common/dialoge.h"

#include <QList>
#include <QPrinter>
#include <QStringList>

struct FakeDialoge : tad::ui::Dialoge {
    QList<tad::ui::Meldung> meldungen;
    QStringList ablauf;                 // "piep", "meldung", "oeffnen", ... in order
    QList<tad::ui::DateiDialog> dateiDialoge;
    QList<int> hilfe;                   // topics; -1 contents, -2 search, -3 close
    std::optional<QString> dateiAntwort;
    std::optional<QString> schriftAntwort;
    std::optional<QString> druckerPdf;  // printer dialog confirmed: print into this PDF file
    QString vorschauPdf;                // the preview's pages go into this PDF file
    tad::ui::Antwort antwort = tad::ui::Antwort::Ok;

    tad::ui::Antwort meldung(QWidget *, const tad::ui::Meldung &m) override
    {
        meldungen << m;
        ablauf << QStringLiteral("meldung");
        return antwort;
    }
    void piep() override { ablauf << QStringLiteral("piep"); }
    std::optional<QString> dateiOeffnen(QWidget *, const tad::ui::DateiDialog &d) override
    {
        dateiDialoge << d;
        ablauf << QStringLiteral("oeffnen");
        return dateiAntwort;
    }
    std::optional<QString> dateiSpeichern(QWidget *, const tad::ui::DateiDialog &d) override
    {
        dateiDialoge << d;
        ablauf << QStringLiteral("speichern");
        return dateiAntwort;
    }
    bool druckerWahl(QWidget *, QPrinter *drucker) override
    {
        ablauf << QStringLiteral("drucker");
        if (!druckerPdf)
            return false;
        drucker->setOutputFormat(QPrinter::PdfFormat);
        drucker->setOutputFileName(*druckerPdf);
        return true;
    }
    void druckvorschau(QWidget *, QPrinter *drucker, const std::function<void(QPrinter *)> &zeichnen) override
    {
        ablauf << QStringLiteral("vorschau");
        drucker->setOutputFormat(QPrinter::PdfFormat);
        drucker->setOutputFileName(vorschauPdf);
        zeichnen(drucker);
    }
    std::optional<QString> schriftWahl(QWidget *, const QString &) override
    {
        ablauf << QStringLiteral("schrift");
        return schriftAntwort;
    }
    void hilfeThema(int thema) override { hilfe << thema; }
    void hilfeInhalt() override { hilfe << -1; }
    void hilfeSuche() override { hilfe << -2; }
    void hilfeSchliessen() override { hilfe << -3; }
};
