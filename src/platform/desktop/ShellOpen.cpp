/*
 * Hands a link to the desktop only when it is valid and its scheme, in any letter case, is on a
 * short fixed list.
 */
#include "platform/desktop/ShellOpen.h"

#include <QDesktopServices>
#include <QStringList>

namespace Desktop {

bool ShellOpen(const QUrl &url) {
    static const QStringList linkSchemes{QStringLiteral("http"), QStringLiteral("https"),
                                         QStringLiteral("mailto")};
    if (!url.isValid() || !linkSchemes.contains(url.scheme(), Qt::CaseInsensitive))
        return false;
    return QDesktopServices::openUrl(url);
}

} // namespace Desktop
