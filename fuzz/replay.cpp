// Runs a fuzz target's function over every file of the folders (or the
// files) given: the seed corpus and the inputs that once failed, as a test
// of the normal build. Any failed invariant aborts.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <cstdint>
#include <cstdio>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size);

int main(int argc, char **argv)
{
    int dateien = 0;
    for (int i = 1; i < argc; ++i) {
        const QFileInfo pfad(QString::fromLocal8Bit(argv[i]));
        if (!pfad.exists())
            continue; // a target without regressions has no folder for them
        const QFileInfoList liste =
            pfad.isDir() ? QDir(pfad.filePath()).entryInfoList(QDir::Files, QDir::Name) : QFileInfoList{pfad};
        for (const QFileInfo &f : liste) {
            QFile datei(f.filePath());
            if (!datei.open(QIODevice::ReadOnly)) {
                std::fprintf(stderr, "cannot read %s\n", qPrintable(f.filePath()));
                return 1;
            }
            const QByteArray b = datei.readAll();
            LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t *>(b.constData()), size_t(b.size()));
            ++dateien;
        }
    }
    std::printf("%d inputs replayed\n", dateien);
    return dateien > 0 ? 0 : 1;
}
