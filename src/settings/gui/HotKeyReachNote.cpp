#include "settings/gui/HotKeyReachNote.h"

#include <QStringList>

namespace HotKeyReachNote {

QString text(Desktop::HotKeyReach reach, const QList<Bound> &bound) {
    switch (reach) {
    case Desktop::HotKeyReach::Desktop:
        return {};
    case Desktop::HotKeyReach::Application:
        return QStringLiteral(
            "This desktop gives programs no global keys: these work in the IDE's windows. "
            "Elsewhere, bind keys to \"jotrix-ide --new-entry\" and \"jotrix-ide --review\" in "
            "the desktop's keyboard settings.");
    case Desktop::HotKeyReach::DesktopPortal:
        break;
    }
    QStringList triggers;
    for (const Bound &shortcut : bound) {
        if (!shortcut.trigger.isEmpty())
            triggers.append(QStringLiteral("%1: %2").arg(shortcut.description, shortcut.trigger));
    }
    if (triggers.isEmpty())
        return QStringLiteral("The desktop binds these keys and may choose others; its keyboard "
                              "settings change them.");
    return QStringLiteral("The desktop bound %1. Its keyboard settings change them.")
        .arg(triggers.join(QStringLiteral("; ")));
}

} // namespace HotKeyReachNote
