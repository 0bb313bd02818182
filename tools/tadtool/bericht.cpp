#include "bericht.h"
#include "anzeige.h"
#include "standardkanaele.h"

#include "core/model/programmeinstellungen.h"
#include "core/model/programmzustand.h"
#include "core/model/stringtabelle.h"
#include "core/report/bericht.h"
#include "gui/berichtseiten/berichtseiten.h"
#include "gui/berichtseiten/druckschrift.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>

#include <cstdio>

namespace tadtool {

using namespace tad;

std::unique_ptr<QCoreApplication> anwendung(int &argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg(argv[i]);
        if (arg == "--pdf" || arg == "--pdf-dir") {
            if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
                qputenv("QT_QPA_PLATFORM", "offscreen");
            // Standard error carries tadtool's own messages; the platform's
            // notes about the session (no runtime folder, ...) stay out of it.
            qInstallMessageHandler([](QtMsgType typ, const QMessageLogContext &, const QString &text) {
                if (typ == QtCriticalMsg || typ == QtFatalMsg)
                    fprintf(stderr, "%s\n", qPrintable(text));
            });
            return std::make_unique<QGuiApplication>(argc, argv);
        }
    }
    return std::make_unique<QCoreApplication>(argc, argv);
}

QString Berichte::ziel(const QString &pfad) const
{
    if (!m_ordner.isEmpty())
        return QDir(m_ordner).filePath(QFileInfo(pfad).completeBaseName() + QStringLiteral(".pdf"));
    return m_pdf;
}

std::optional<QString> Berichte::ausgeben(const QString &pfad, QTextStream &out)
{
    // The status line shows the file as the program shows the one it loaded.
    BerichtKopf kopf{pfad, QDateTime::currentDateTime()};
    if (m_mitPruefung)
        kopf.pruefung = EinstellungenPruefen();
    QList<BerichtZeile> zeilen = textBericht(Daten, gFirmware, zustand().vokabular(), kopf);
    const QString ziel = this->ziel(pfad);
    if (ziel.isEmpty()) {
        if (m_anzahl++ > 0)
            out << "\f\n";
        // Customer fields and the file name reach a terminal here.
        for (BerichtZeile &z : zeilen) {
            for (BerichtStueck &s : z.stuecke)
                s.text = steuerzeichenMaskiert(s.text);
            z.rechts = steuerzeichenMaskiert(z.rechts);
        }
        out << berichtAlsText(zeilen);
        return std::nullopt;
    }
    // tadtool has no printer settings: the program's default font, or the
    // installed family that stands in for it.
    const QString familie = druckFamilie(einstellung::PFont.vorgabe);
    if (const std::optional<QString> fehler =
            berichtPdfSchreiben(schreibPfad(ziel), zeilen, familie.isEmpty() ? einstellung::PFont.vorgabe : familie, druckTitel(Daten)))
        return LadeText(text::PdfNichtGeschrieben) + steuerzeichenMaskiert(ziel) + QStringLiteral(": ") + *fehler;
    return std::nullopt;
}

} // namespace tadtool
