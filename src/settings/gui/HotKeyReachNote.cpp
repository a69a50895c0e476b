#include "settings/gui/HotKeyReachNote.h"

#include <QCoreApplication>
#include <QStringList>

namespace HotKeyReachNote {
namespace {

QString tr(const char *text) {
    return QCoreApplication::translate("HotKeyReachNote", text);
}

QString commands(const QList<const Bound *> &shortcuts) {
    QStringList named;
    for (const Bound *shortcut : shortcuts)
        named.append(QStringLiteral("\"jotrix-ide %1\"").arg(shortcut->option));
    return named.join(tr(" and "));
}

} // namespace

QString text(Desktop::HotKeyReach reach, const QList<Bound> &bound) {
    QList<const Bound *> all;
    for (const Bound &shortcut : bound)
        all.append(&shortcut);
    switch (reach) {
    case Desktop::HotKeyReach::Desktop:
        return {};
    case Desktop::HotKeyReach::Application:
        return tr("This desktop gives programs no global keys: these work in the IDE's windows. "
                  "Elsewhere, bind keys to %1 in the desktop's keyboard settings.")
            .arg(commands(all));
    case Desktop::HotKeyReach::DesktopPortal:
        break;
    }
    QStringList triggers;
    QList<const Bound *> unbound;
    for (const Bound &shortcut : bound) {
        if (shortcut.trigger.isEmpty())
            unbound.append(&shortcut);
        else
            triggers.append(QStringLiteral("%1: %2").arg(shortcut.description, shortcut.trigger));
    }
    if (triggers.isEmpty())
        return tr("The desktop has bound none of these keys: they work in the IDE's windows. "
                  "Elsewhere, bind keys to %1 in the desktop's keyboard settings.")
            .arg(commands(unbound));
    const QString boundPart = tr("The desktop bound %1.").arg(triggers.join(QStringLiteral("; ")));
    if (unbound.isEmpty())
        return boundPart + u' ' + tr("Its keyboard settings change them.");
    QStringList left;
    for (const Bound *shortcut : std::as_const(unbound))
        left.append(shortcut->description);
    return boundPart + u' ' +
           tr("%1 works in the IDE's windows only: elsewhere, bind a key to %2 in the "
              "desktop's keyboard settings.")
               .arg(left.join(tr(" and ")), commands(unbound));
}

} // namespace HotKeyReachNote
