#pragma once
// The program's help window: pages by topic number, the contents and a
// keyword search, from the pages compiled into the program.

#include <QMap>
#include <QWidget>

class QLineEdit;
class QListWidget;
class QTabWidget;
class QTextBrowser;

namespace tad::ui {

struct Hilfeseite {
    int thema = 0;
    QString titel;
    QStringList stichworte;
};

// The index of the compiled-in pages, by topic number.
const QMap<int, Hilfeseite> &hilfeIndex();

class HilfeFenster : public QWidget {
    Q_OBJECT
public:
    explicit HilfeFenster(QWidget *parent = nullptr);

    // Shows topic n; a number without a page shows the contents with a note.
    void themaZeigen(int n);
    void inhaltZeigen();
    void sucheZeigen();
    int aktuellesThema() const { return m_thema; }

    QTabWidget *reiter = nullptr;
    QListWidget *lstInhalt = nullptr;
    QLineEdit *txtStichwort = nullptr;
    QListWidget *lstTreffer = nullptr;
    QTextBrowser *txtSeite = nullptr;

protected:
    void keyPressEvent(QKeyEvent *e) override;

private:
    void suchen(const QString &wort);
    void nachVorne();
    void aufDenBildschirm();

    int m_thema = 0;
    bool m_platziert = false;
};

} // namespace tad::ui
