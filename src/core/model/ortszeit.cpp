#include "ortszeit.h"

#include <QFileInfo>
#include <QtGlobal>

#include <ctime>

namespace tad {

void ortszeitEinmalLesen()
{
#ifdef Q_OS_UNIX
    // A zone the user chose (also an empty TZ, which is UTC) stays.
    constexpr char kDatei[] = "/etc/localtime";
    if (qEnvironmentVariableIsSet("TZ") || !QFileInfo::exists(QLatin1String(kDatei)))
        return;
    qputenv("TZ", QByteArray(":") + kDatei);
    ::tzset();
#endif
}

} // namespace tad
