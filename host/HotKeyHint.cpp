/*
 * Builds a one-line hint that names the hot key of each registered action and tells where the keys
 * work. One pass over the actions collects the text parts, the command-line options and, apart
 * from these, what the desktop bound and what it did not. These lists and the given reach then
 * decide which remark on the reach follows. The parts are joined at the end in the order they were
 * added.
 */
#include "HotKeyHint.h"

#include "platform/desktop/HotKeyActions.h"
#include "platform/desktop/HotKeys.h"
#include "platform/rtl/ShortCut.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

const QString gap = QStringLiteral("    ");

// Turns the hot key's modifier bits into the shift state that ShortCut expects: MOD_CONTROL with
// MOD_ALT becomes ssCtrl with ssAlt.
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

// The description follows a key and a colon, so "New entry" is to read "new entry" there. Empty
// text has no first character to change and is returned as it is.
QString lowerFirst(QString text) {
    if (!text.isEmpty())
        text[0] = text[0].toLower();
    return text;
}

// What serves elsewhere: "jotrix-ide --new-entry or --review".
QString elsewhere(const QStringList &options) {
    return QStringLiteral("jotrix-ide ") +
           options.join(QCoreApplication::translate("HotKeyHint", " or "));
}

QString reachText(Desktop::HotKeyReach reach, const QStringList &options) {
    switch (reach) {
    case Desktop::HotKeyReach::Desktop:
        return QCoreApplication::translate("HotKeyHint", "(anywhere on the desktop)");
    case Desktop::HotKeyReach::DesktopPortal:
        return QCoreApplication::translate(
            "HotKeyHint", "(anywhere on the desktop, as its keyboard settings bind them)");
    // Leaves the switch for the text below, the one that needs the options because the keys work
    // just in the IDE's own windows.
    case Desktop::HotKeyReach::Application:
        break;
    }
    return QCoreApplication::translate("HotKeyHint", "(in the IDE's windows; elsewhere %1)")
        .arg(elsewhere(options));
}

// Where the desktop's portal bound only some of the held keys, or none.
QString partlyBoundText(const QStringList &bound, const QStringList &unboundOptions) {
    // With nothing bound there is no action to name as working, so the text says so and offers the
    // options alone.
    if (bound.isEmpty())
        return QCoreApplication::translate(
                   "HotKeyHint",
                   "(in the IDE's windows: the desktop bound none of them; elsewhere %1)")
            .arg(elsewhere(unboundOptions));
    // Both texts are filled in by one arg call, so a percent sign with a digit in an action's text
    // is not taken for a placeholder.
    return QCoreApplication::translate(
               "HotKeyHint",
               "(the desktop bound only %1; the others work in the IDE's windows, elsewhere %2)")
        .arg(bound.join(QCoreApplication::translate("HotKeyHint", " and ")),
             elsewhere(unboundOptions));
}

} // namespace

// Asks for the reach anew on each call; the other overload lets the caller give it.
QString hotKeyHintText() {
    return hotKeyHintText(Desktop::hotKeyReach());
}

QString hotKeyHintText(Desktop::HotKeyReach reach) {
    const QList<Desktop::HotKeyActions::Action> actions =
        Desktop::HotKeyActions::instance().actions();
    // Without actions the whole hint is empty, and the pointer to the settings is left out too.
    if (actions.isEmpty())
        return {};
    QStringList parts;
    QStringList options;
    QStringList bound;          // what the desktop's portal bound
    QStringList unboundOptions; // ... and the options of what it did not
    bool anyHeld = false;
    // For example, through the portal with one action bound, a second held but unbound and a third
    // without a key, bound and unboundOptions get one entry each and options gets three. The
    // remark then names the bound one and offers the option of the second.
    for (const Desktop::HotKeyActions::Action &action : actions) {
        quint32 modifiers = 0;
        quint16 virtualKey = 0;
        const QString what = lowerFirst(action.description);
        const QString option = QStringLiteral("--") + action.name;
        // An action without a key goes into neither the bound nor the unbound list, but its option
        // is still listed below, since the command can stand in for the key. Its description keeps
        // its capital because it opens the part.
        if (!Desktop::registeredHotKey(action.target, action.id, &modifiers, &virtualKey)) {
            parts.append(QCoreApplication::translate("HotKeyHint", "%1: no hot key")
                             .arg(action.description));
        } else {
            anyHeld = true;
            // Where the desktop chose the trigger itself, that is the key to press.
            const QString trigger = Desktop::boundHotKeyTrigger(action.target, action.id);
            parts.append(QStringLiteral("%1: %2").arg(
                trigger.isEmpty() ? keyText(modifiers, virtualKey) : trigger, what));
            // An empty trigger also occurs where no portal is in use. That does no harm, because
            // unboundOptions is read only when the reach is DesktopPortal.
            if (trigger.isEmpty())
                unboundOptions.append(option);
            else
                bound.append(what);
        }
        options.append(option);
    }
    // While no key is held (another program may hold them all) none reaches anywhere; a portal
    // reaches only as far as it bound.
    if (anyHeld && reach == Desktop::HotKeyReach::DesktopPortal && !unboundOptions.isEmpty())
        parts.append(partlyBoundText(bound, unboundOptions));
    else if (anyHeld)
        parts.append(reachText(reach, options));
    // Added after everything else and without a condition, so the way to the settings is shown
    // even when no key is held.
    parts.append(
        QCoreApplication::translate("HotKeyHint", "Tools > Jotrix Control Panel...: settings"));
    return parts.join(gap);
}
