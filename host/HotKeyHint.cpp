#include "HotKeyHint.h"

#include "platform/desktop/HotKeyActions.h"
#include "platform/desktop/HotKeys.h"
#include "platform/rtl/ShortCut.h"

#include <QStringList>

namespace {

const QString gap = QStringLiteral("    ");

QString keyText(quint32 modifiers, quint16 virtualKey) {
    TShiftState shift;
    if (modifiers & Desktop::MOD_SHIFT)
        shift |= ssShift;
    if (modifiers & Desktop::MOD_CONTROL)
        shift |= ssCtrl;
    if (modifiers & Desktop::MOD_ALT)
        shift |= ssAlt;
    return ShortCutToText(ShortCut(virtualKey, shift));
}

QString lowerFirst(QString text) {
    if (!text.isEmpty())
        text[0] = text[0].toLower();
    return text;
}

QString reachText(Desktop::HotKeyReach reach, const QStringList &options) {
    switch (reach) {
    case Desktop::HotKeyReach::Desktop:
        return QStringLiteral("(anywhere on the desktop)");
    case Desktop::HotKeyReach::DesktopPortal:
        return QStringLiteral("(anywhere on the desktop, as its keyboard settings bind them)");
    case Desktop::HotKeyReach::Application:
        break;
    }
    return QStringLiteral("(in the IDE's windows; elsewhere jotrix-ide %1)")
        .arg(options.join(QStringLiteral(" or ")));
}

} // namespace

QString hotKeyHintText() {
    return hotKeyHintText(Desktop::hotKeyReach());
}

QString hotKeyHintText(Desktop::HotKeyReach reach) {
    const QList<Desktop::HotKeyActions::Action> actions =
        Desktop::HotKeyActions::instance().actions();
    if (actions.isEmpty())
        return {};
    QStringList parts;
    QStringList options;
    bool anyHeld = false;
    for (const Desktop::HotKeyActions::Action &action : actions) {
        quint32 modifiers = 0;
        quint16 virtualKey = 0;
        const QString what = lowerFirst(action.description);
        if (!Desktop::registeredHotKey(action.target, action.id, &modifiers, &virtualKey)) {
            parts.append(QStringLiteral("%1: no hot key").arg(action.description));
        } else {
            anyHeld = true;
            // Where the desktop chose the trigger itself, that is the key to press.
            const QString bound = Desktop::boundHotKeyTrigger(action.target, action.id);
            parts.append(QStringLiteral("%1: %2").arg(
                bound.isEmpty() ? keyText(modifiers, virtualKey) : bound, what));
        }
        options.append(QStringLiteral("--") + action.name);
    }
    // While no key is held (another program may hold them all) none reaches anywhere.
    if (anyHeld)
        parts.append(reachText(reach, options));
    parts.append(QStringLiteral("Tools > Jotrix Control Panel...: settings"));
    return parts.join(gap);
}
