#pragma once
// The port choice: which COM option the unit hangs on, or Offline, and for
// each COM option the serial device it stands for: one of the ports the
// system reports (under its stable name when it has one) or a typed path,
// with what the adapter says of itself and whether this user may open it.

#include "core/link/portliste.h"

#include <QDialog>
#include <QList>

class QComboBox;
class QLabel;
class QRadioButton;

namespace tad::ui {

class frmPortWahl : public QDialog {
    Q_OBJECT
public:
    // ports: the serial ports offered besides the mapped one; tests may
    // give their own list.
    explicit frmPortWahl(QWidget *eltern = nullptr, QList<SeriellerPort> ports = stabileNamen(systemPorts()));

    QRadioButton *optPort(int i) const { return m_opt.at(i); }
    QComboBox *cboGeraet(int i) const { return m_geraet.at(i); }
    // Present or not, and whether this user may open it.
    QLabel *lblGeraet(int i) const { return m_status.at(i); }
    // Description, manufacturer and serial number of the adapter.
    QLabel *lblAngaben(int i) const { return m_angaben.at(i); }

private:
    void cmdOk_Click();
    void statusZeigen(int i);

    QList<SeriellerPort> m_ports;
    QList<QRadioButton *> m_opt;
    QList<QComboBox *> m_geraet;
    QList<QLabel *> m_status;
    QList<QLabel *> m_angaben;
};

} // namespace tad::ui
