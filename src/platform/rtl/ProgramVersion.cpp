/*
 * Fills the version text in a single multi-argument arg call, so a "%1" inside a value is not
 * taken for a place marker.
 */
#include "platform/rtl/ProgramVersion.h"

#include <QCoreApplication>

QString programVersionText(const char *program, const char *version) {
    return QStringLiteral("%1 %2\n%3\n")
        .arg(QLatin1StringView(program), QLatin1StringView(version),
             QCoreApplication::translate("ProgramVersion",
                                         "Copyright the Jotrix authors; released under the MIT "
                                         "License."));
}
