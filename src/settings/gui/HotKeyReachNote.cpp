/*
 * Composes the control panel's note from how far the hot keys reach and what the desktop bound.
 * Reach over the whole desktop gives an empty text, and reach inside the application one message
 * that names every command. Only the portal case goes on past the switch: there the shortcuts are
 * split by whether they have a trigger, and the wording depends on which group is empty.
 */
#include "settings/gui/HotKeyReachNote.h"

#include <QCoreApplication>
#include <QStringList>

namespace HotKeyReachNote {
namespace {

QString commands(const QList<const Bound *> &shortcuts) {
    QStringList named;
    for (const Bound *shortcut : shortcuts)
        named.append(QStringLiteral("\"jotrix-ide %1\"").arg(shortcut->option));
    return named.join(QCoreApplication::translate("HotKeyReachNote", " and "));
}

} // namespace

QString text(Desktop::HotKeyReach reach, const QList<Bound> &bound) {
    // Both lists hold pointers into bound, which outlives them; the shortcuts themselves are not
    // copied.
    QList<const Bound *> all;
    for (const Bound &shortcut : bound)
        all.append(&shortcut);
    switch (reach) {
    case Desktop::HotKeyReach::Desktop:
        return {};
    case Desktop::HotKeyReach::Application:
        return QCoreApplication::translate(
                   "HotKeyReachNote",
                   "This desktop gives programs no global keys: these work in the IDE's windows. "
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
        return QCoreApplication::translate(
                   "HotKeyReachNote",
                   "The desktop has bound none of these keys: they work in the IDE's windows. "
                   "Elsewhere, bind keys to %1 in the desktop's keyboard settings.")
            .arg(commands(unbound));
    const QString boundPart =
        QCoreApplication::translate("HotKeyReachNote", "The desktop bound %1.")
            .arg(triggers.join(QStringLiteral("; ")));
    if (unbound.isEmpty())
        return boundPart + u' ' +
               QCoreApplication::translate("HotKeyReachNote", "Its keyboard settings change them.");
    QStringList left;
    for (const Bound *shortcut : std::as_const(unbound))
        left.append(shortcut->description);
    // Reached only when both groups have a member. With "New work log entry" bound to Ctrl+Q and a
    // second shortcut without a trigger, the first sentence reports "New work log entry: Ctrl+Q"
    // and this one names the second shortcut and its command.
    return boundPart + u' ' +
           QCoreApplication::translate(
               "HotKeyReachNote",
               "%1 works in the IDE's windows only: elsewhere, bind a key to %2 in the "
               "desktop's keyboard settings.")
               .arg(left.join(QCoreApplication::translate("HotKeyReachNote", " and ")),
                    commands(unbound));
}

} // namespace HotKeyReachNote
