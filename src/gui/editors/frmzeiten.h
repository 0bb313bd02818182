#pragma once
// frmZeiten: alarm duration, arming delay, mains-failure delay, the three
// loops' trigger delays and, from the level that has it, the relay-2 pulse
// length; seven value pairs.

#include "editorfenster.h"

class QGroupBox;
class QLabel;

namespace tad::ui {

class Wertepaar;

class frmZeiten : public EditorFenster {
    Q_OBJECT
public:
    static constexpr bool kFirmwareAbfrage = true;
    frmZeiten();

    QGroupBox *fraTime[5] = {};
    QLabel *lblTime[3] = {};
    Wertepaar *Alarmdauer = nullptr, *Scharfschaltverzoegerung = nullptr, *Netzmeldeverzoegerung = nullptr,
              *Impuls = nullptr;
    Wertepaar *Zeit[4] = {};   // 1..3

private:
    bool pruefen() override;
    QList<Wertepaar *> paare() const;
};

} // namespace tad::ui
