#pragma once
// tadtool report: the text report of settings files as plain text or as
// the printed page in a PDF, one file or many in one call.

#include <QCoreApplication>
#include <QString>
#include <QTextStream>

#include <memory>
#include <optional>

namespace tadtool {

// The application object for a command line: writing a PDF needs fonts and
// so a QGuiApplication (on the offscreen platform unless one is chosen);
// everything else runs on a QCoreApplication.
std::unique_ptr<QCoreApplication> anwendung(int &argc, char **argv);

class Berichte {
public:
    // pdf: one PDF file; pdfOrdner: one PDF per file in that folder, named
    // after it; both empty: the reports as text, several separated by a
    // form feed line.
    // mitPruefung: the section "Prüfung der Einstellungen" closes each report.
    Berichte(QString pdf, QString pdfOrdner, bool mitPruefung)
        : m_pdf(std::move(pdf)), m_ordner(std::move(pdfOrdner)), m_mitPruefung(mitPruefung)
    {
    }

    // The report of the record just loaded from pfad; the message when its
    // PDF cannot be written.
    std::optional<QString> ausgeben(const QString &pfad, QTextStream &out);
    // The PDF the report of pfad goes to; empty for a text report.
    QString ziel(const QString &pfad) const;

private:
    QString m_pdf, m_ordner;
    bool m_mitPruefung;
    int m_anzahl = 0;
};

} // namespace tadtool
