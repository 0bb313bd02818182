#pragma once
// The port choice: which COM option the unit hangs on, or Offline, and for
// each COM option the serial device it stands for.

#include <QDialog>
#include <QList>

class QComboBox;
class QLabel;
class QRadioButton;

namespace tad::ui {

class frmPortWahl : public QDialog {
    Q_OBJECT
public:
    // Devices offered besides the mapped one: the serial ports the system
    // reports. Tests may give their own list.
    explicit frmPortWahl(QWidget *eltern = nullptr, QStringList vorhandene = geraeteListe());

    static QStringList geraeteListe();
    // Whether a device names a serial port the system reports, or an open
    // pseudo-terminal.
    static bool vorhanden(const QString &geraet);

    QRadioButton *optPort(int i) const { return m_opt.at(i); }
    QComboBox *cboGeraet(int i) const { return m_geraet.at(i); }
    QLabel *lblGeraet(int i) const { return m_status.at(i); }

private:
    void cmdOk_Click();
    void statusZeigen(int i);

    QList<QRadioButton *> m_opt;
    QList<QComboBox *> m_geraet;
    QList<QLabel *> m_status;
};

} // namespace tad::ui
