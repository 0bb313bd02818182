// The synthetic voice: the words become the synthesizer's text (pauses as
// pauses), its samples and the words' beginnings in order; the recording
// as WAV; playing it on a device or telling that there is none; the voice
// on its worker, stopped at once; and every way it cannot speak, told.

#include "audioumgebung.h"
#include "core/model/stringtabelle.h"
#include "core/sprache/sprachbibliothek.h"
#include "core/sprache/sprecher.h"
#include "core/sprache/synthese.h"
#include "core/sprache/wavdatei.h"
#include "core/sprache/wiedergabe.h"
#include "wavlesen.h"

#include <QSignalSpy>
#include <QtTest>

using namespace tad;
using namespace tad::test;

class TestSprachausgabe : public QObject {
    Q_OBJECT
    std::unique_ptr<Audioumgebung> m_audio;

private slots:
    void initTestCase() { m_audio = std::make_unique<Audioumgebung>(); }
    void cleanupTestCase() { m_audio.reset(); }

    void sprechtext_data()
    {
        QTest::addColumn<QStringList>("worte");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<int>>("anfang");
        QTest::newRow("Wörter") << QStringList{"Gerät", "meldet"} << "<speak> Gerät meldet </speak>"
                                << QList<int>{9, 15};
        QTest::newRow("Pause als Pause") << QStringList{"1", "Pause", "2"}
                                         << "<speak> 1<break time=\"1000ms\"/> 2 </speak>" << QList<int>{9, -1, 33};
        QTest::newRow("Trenner sagt nichts")
            << QStringList{"-", "Feuer"} << "<speak> Feuer </speak>" << QList<int>{-1, 9};
        QTest::newRow("Zeichen des Markups")
            << QStringList{"a<b&c"} << "<speak> a&lt;b&amp;c </speak>" << QList<int>{9};
    }
    void sprechtext()
    {
        QFETCH(QStringList, worte);
        QFETCH(QString, text);
        QFETCH(QList<int>, anfang);
        QList<int> a;
        QCOMPARE(tad::sprechtext(worte, &a), text);
        QCOMPARE(a, anfang);
    }

    // Samples at the voice's rate, not silent, lasting as a spoken text
    // does; each word begins once, in order, inside the recording ("bitte
    // bestätigen", read as two words, begins once too).
    void synthese()
    {
        const QStringList worte{"Gerät", "meldet", "Pause", "bitte bestätigen", "4", "0"};
        Aufnahme aus;
        const SprachErgebnis e = synthetisieren(worte, aus);
        QVERIFY2(e.ok(), qPrintable(sprachMeldung(e)));
        QVERIFY(aus.rate >= 8000);
        QVERIFY2(aus.sekunden() > 1.5 && aus.sekunden() < 15, qPrintable(QString::number(aus.sekunden())));
        QList<int> folge;
        qint64 vorher = -1;
        for (const Wortmarke &m : aus.woerter) {
            folge << m.wort;
            QVERIFY(m.probe > vorher && m.probe < aus.proben.size());
            vorher = m.probe;
        }
        QCOMPARE(folge, (QList<int>{0, 1, 3, 4, 5}));
        const Wav w = wavLesen(wavBytes(aus));
        QVERIFY(w.effektiv() > 300);
        QVERIFY(!sprachdatenOrt().isEmpty());
    }

    void nichtsZuSprechen_data()
    {
        QTest::addColumn<QStringList>("worte");
        QTest::newRow("keine Wörter") << QStringList{};
        QTest::newRow("nur Pausen und Trenner") << QStringList{"Pause", "-", " "};
    }
    void nichtsZuSprechen()
    {
        QFETCH(QStringList, worte);
        Aufnahme aus;
        QCOMPARE(synthetisieren(worte, aus).status, SprachStatus::Leer);
        QVERIFY(aus.proben.isEmpty());
    }

    void abbrechen()
    {
        const std::atomic<bool> schon{true};
        Aufnahme aus;
        QCOMPARE(synthetisieren({"Gerät", "meldet", "Einbruch"}, aus, &schon).status, SprachStatus::Abgebrochen);
    }

    // The layout of a 16-bit mono WAV, byte by byte.
    void wav()
    {
        Aufnahme aus;
        aus.rate = 8000;
        aus.proben = {0, 1, -1, 32767};
        const QByteArray b = wavBytes(aus);
        QCOMPARE(b.size(), 44 + 8);
        QCOMPARE(b.left(4), QByteArray("RIFF"));
        QCOMPARE(qFromLittleEndian<quint32>(b.constData() + 4), quint32(44 + 8 - 8));
        QCOMPARE(b.mid(8, 8), QByteArray("WAVEfmt "));
        QCOMPARE(qFromLittleEndian<quint16>(b.constData() + 20), quint16(1)); // PCM
        QCOMPARE(qFromLittleEndian<quint16>(b.constData() + 22), quint16(1)); // mono
        QCOMPARE(qFromLittleEndian<quint32>(b.constData() + 24), quint32(8000));
        QCOMPARE(qFromLittleEndian<quint32>(b.constData() + 28), quint32(16000));
        QCOMPARE(qFromLittleEndian<quint16>(b.constData() + 32), quint16(2));
        QCOMPARE(qFromLittleEndian<quint16>(b.constData() + 34), quint16(16));
        QCOMPARE(b.mid(36, 4), QByteArray("data"));
        QCOMPARE(qFromLittleEndian<quint32>(b.constData() + 40), quint32(8));
        QCOMPARE(b.mid(44), QByteArray("\x00\x00\x01\x00\xff\xff\xff\x7f", 8));
        const Wav w = wavLesen(b);
        QVERIFY(w.gueltig);
        QCOMPARE(w.proben, aus.proben);
    }

    // A library that cannot be loaded says which; the program goes on.
    void bibliothekFehlt_data()
    {
        QTest::addColumn<bool>("synthesizer");
        QTest::newRow("Synthesizer") << true;
        QTest::newRow("Audio") << false;
    }
    void bibliothekFehlt()
    {
        QFETCH(bool, synthesizer);
        Sprachbibliotheken namen;
        (synthesizer ? namen.synthesizer : namen.audio) = QStringLiteral("libgibtsnicht-tad.so.9");
        sprachbibliothekenSetzen(namen);
        Aufnahme aus;
        SprachErgebnis e = synthetisieren({"Gerät"}, aus);
        if (!synthesizer) {
            QVERIFY(e.ok());
            e = tad::abspielen(aus, nullptr);
        }
        sprachbibliothekenSetzen({});
        QCOMPARE(e.status, SprachStatus::BibliothekFehlt);
        QVERIFY2(e.detail.contains("libgibtsnicht-tad.so.9"), qPrintable(e.detail));
        QVERIFY(sprachMeldung(e).startsWith(LadeText(text::AnhoerenOhneBibliothek)));
        QVERIFY(synthetisieren({"Gerät"}, aus).ok());
    }

    void abspielen()
    {
        Aufnahme aus;
        QVERIFY(synthetisieren({"Gerät", "meldet", "Feuer"}, aus).ok());
        m_audio->keinGeraet();
        const SprachErgebnis kein = tad::abspielen(aus, nullptr);
        QCOMPARE(kein.status, SprachStatus::KeinAudiogeraet);
        QVERIFY(sprachMeldung(kein).startsWith(LadeText(text::AnhoerenOhneAudio)));

        m_audio->insLeere();
        QList<int> gehoert;
        QVERIFY(tad::abspielen(aus, nullptr, [&](int w) { gehoert << w; }).ok());
        QCOMPARE(gehoert, (QList<int>{0, 1, 2}));

        // Stopped as the first word sounds: the rest is never heard.
        std::atomic<bool> stopp{false};
        gehoert.clear();
        QCOMPARE(tad::abspielen(aus, &stopp,
                                [&](int w) {
                                    gehoert << w;
                                    stopp = true;
                                })
                     .status,
                 SprachStatus::Abgebrochen);
        QCOMPARE(gehoert, QList<int>{0});
    }

    // The voice on its worker: every word announced in order, then its end;
    // a stop ends it at once, told once, and the next text speaks again.
    void sprecher()
    {
        m_audio->insLeere();
        Sprecher s;
        QSignalSpy worte(&s, &Sprecher::wortBeginnt), ende(&s, &Sprecher::beendet);
        s.sprechen({"Gerät", "meldet"});
        QVERIFY(s.spricht());
        QVERIFY(ende.wait(30000));
        QCOMPARE(ende.first().first().value<SprachErgebnis>().status, SprachStatus::Ok);
        QCOMPARE(worte.size(), 2);
        QCOMPARE(worte.at(0).first().toInt(), 0);
        QCOMPARE(worte.at(1).first().toInt(), 1);
        QVERIFY(!s.spricht());

        ende.clear();
        worte.clear();
        s.sprechen({"Gerät", "meldet", "Einbruch", "Pause", "Gerät", "meldet", "Feuer"});
        QVERIFY(worte.wait(30000));
        s.stoppen();
        QCOMPARE(ende.size(), 1);
        QCOMPARE(ende.first().first().value<SprachErgebnis>().status, SprachStatus::Abgebrochen);
        QVERIFY(!s.spricht());
        s.sprechen({"Feuer"});
        QVERIFY(ende.wait(30000));
        QCOMPARE(ende.size(), 2);
        QCOMPARE(ende.last().first().value<SprachErgebnis>().status, SprachStatus::Ok);
    }

    // Other libraries named take effect at the next load: a text being
    // spoken keeps the functions it began with and ends cleanly when
    // stopped (the test's windows name missing libraries while the voice
    // of an earlier one still winds down).
    void bibliothekenWechselnBeimSprechen()
    {
        m_audio->insLeere();
        {
            Sprecher s;
            QSignalSpy worte(&s, &Sprecher::wortBeginnt);
            s.sprechen({"Gerät", "meldet", "Einbruch", "Pause", "Feuer"});
            QVERIFY(worte.wait(30000));
            Sprachbibliotheken namen;
            namen.synthesizer = namen.audio = QStringLiteral("libgibtsnicht-tad.so.9");
            sprachbibliothekenSetzen(namen);
            s.stoppen();
        } // waits for its worker
        sprachbibliothekenSetzen({});
    }

    void keinGeraetAmSprecher()
    {
        m_audio->keinGeraet();
        Sprecher s;
        QSignalSpy ende(&s, &Sprecher::beendet);
        s.sprechen({"Gerät"});
        QVERIFY(ende.wait(30000));
        QCOMPARE(ende.first().first().value<SprachErgebnis>().status, SprachStatus::KeinAudiogeraet);
    }
};

QTEST_GUILESS_MAIN(TestSprachausgabe)
#include "test_sprachausgabe.moc"
