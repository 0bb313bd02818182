#include "anlagenleser.h"

#include <QThread>

namespace tad::ui {

namespace {

// The worker's messenger: it lives in the UI thread, as long as the worker
// that posts to it, and deletes itself after the last message. The reader
// it serves may be gone by then.
class Bote : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
signals:
    void zeilen(const QList<tad::Anlage> &neu, int gesehen);
    void fertig(const QString &meldung, bool abgebrochen, const QString &kopie);
};

} // namespace

Anlagenleser::Anlagenleser(QObject *eltern) : QObject(eltern) {}

Anlagenleser::~Anlagenleser() { abbrechen(); }

void Anlagenleser::abbrechen()
{
    if (m_lauf)
        m_lauf->abbrechen();
    m_lauf.reset();
    ++m_nummer;
}

void Anlagenleser::starten(const Registerauftrag &auftrag)
{
    abbrechen();
    auto lauf = std::make_shared<Registerlauf>(auftrag);
    m_lauf = lauf;
    const int nummer = m_nummer;
    auto *bote = new Bote;
    // Only the answers of this reading, and only while it is the current one.
    connect(bote, &Bote::zeilen, this, [this, nummer](const QList<Anlage> &z, int n) {
        if (nummer == m_nummer)
            emit zeilen(z, n);
    });
    connect(bote, &Bote::fertig, this, [this, nummer](const QString &m, bool a, const QString &k) {
        if (nummer != m_nummer)
            return;
        m_lauf.reset();
        m_kopie = k;
        emit fertig(m, a);
    });
    QThread *faden = QThread::create([lauf, bote] {
        const QString meldung = lauf->laufen([&](const QList<Anlage> &z, int n) {
            QMetaObject::invokeMethod(bote, [bote, z, n] { emit bote->zeilen(z, n); }, Qt::QueuedConnection);
        });
        const bool abgebrochen = lauf->abgebrochen();
        const QString kopie = lauf->ausKopie() ? kopieText(lauf->kopieVon()) : QString();
        QMetaObject::invokeMethod(bote, [bote, meldung, abgebrochen, kopie] {
            emit bote->fertig(meldung, abgebrochen, kopie);
            bote->deleteLater();
        }, Qt::QueuedConnection);
    });
    connect(faden, &QThread::finished, faden, &QObject::deleteLater);
    faden->start();
}

} // namespace tad::ui

#include "anlagenleser.moc"
