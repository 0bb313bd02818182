#pragma once
// Two records side by side: a table of field, left and right value, the
// differing rows highlighted, identical ones foldable, copied as text. The
// compare window and the check after programming show it.

#include "core/model/vergleich.h"

#include <QWidget>

class QCheckBox;
class QPushButton;
class QTableWidget;

namespace tad::ui {

class LeerHinweis;

class Vergleichstabelle : public QWidget {
    Q_OBJECT
public:
    explicit Vergleichstabelle(QWidget *eltern = nullptr);

    void zeigen(const QList<VergleichsZeile> &zeilen, const QString &kopfLinks, const QString &kopfRechts);
    const QList<VergleichsZeile> &zeilen() const { return m_zeilen; }
    // The table as the clipboard gets it (only the differing rows while the
    // identical ones are folded away).
    QString alsText() const;

    QSize sizeHint() const override;

    QTableWidget *tabelle = nullptr;
    QCheckBox *chkGleicheAus = nullptr;
    QPushButton *cmdKopieren = nullptr;
    LeerHinweis *lblLeer = nullptr;   // "no differences" once a comparison found none

private:
    void falten();

    QList<VergleichsZeile> m_zeilen;
    QString m_links, m_rechts;
    bool m_verglichen = false;   // zeigen() has run
};

} // namespace tad::ui
