#include "quickinfo.h"

#include <QWidget>

namespace tad::ui {

// Placeholder until the quick-info window exists: the text is kept on the
// control so that the window can pick it up.
void quickInfoSetzen(QWidget *control, const QString &text) { control->setProperty("quickinfo", text); }
void TipAus() {}

} // namespace tad::ui
