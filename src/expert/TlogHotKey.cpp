/*
 * Keeps one system-wide hot key registered for a component and turns its events into calls of
 * OnHotKey. A private QObject is the registration's target, and an event filter on it brings the
 * events back here. Changes of the key or the enabled state go through RegisterKey and
 * UnRegisterKey, which use m_registered to keep the two calls paired. The desktop action is kept
 * under the same target and id, so both must stay the same for its lookups to match.
 */
#include "expert/TlogHotKey.h"

#include "platform/desktop/HotKeyActions.h"
#include "platform/desktop/HotKeys.h"

#include <QEvent>

namespace {
constexpr int HotKeyId = 0; // one registration per component, on its own window
}

TlogHotKey::TlogHotKey(QObject *Owner)
    : QObject(Owner)
    , m_window(new QObject) {
    m_window->installEventFilter(this);
}

TlogHotKey::~TlogHotKey() {
    // The registration names the window as its target, so it has to end before the window is
    // deleted.
    UnRegisterKey();
    m_window->removeEventFilter(this);
    delete m_window;
}

void TlogHotKey::Loaded() {
    if (m_enabled)
        RegisterKey();
}

void TlogHotKey::SetEnabled(bool Value) {
    m_enabled = Value;
    if (Value)
        RegisterKey();
    else
        UnRegisterKey();
}

void TlogHotKey::SetHotKey(TShortCut Value) {
    // Setting the same key again does nothing, not even a new attempt at a registration that was
    // refused.
    if (Value == m_key)
        return;
    m_key = Value;
    // The old registration must go first: RegisterKey returns at once while m_registered is set,
    // and the new key would never reach the system.
    UnRegisterKey();
    if (m_enabled)
        RegisterKey();
}

void TlogHotKey::SetDesktopAction(const QString &name, const QString &description) {
    Desktop::HotKeyActions::instance().define(m_window, HotKeyId, name, description);
}

namespace {

// The action defined for the hidden window's hot key; one without a name where none is.
Desktop::HotKeyActions::Action actionOf(const QObject *window) {
    for (const Desktop::HotKeyActions::Action &action :
         Desktop::HotKeyActions::instance().actions()) {
        if (action.target == window && action.id == HotKeyId)
            return action;
    }
    return {};
}

} // namespace

QString TlogHotKey::DesktopDescription() const {
    return actionOf(m_window).description;
}

QString TlogHotKey::DesktopName() const {
    return actionOf(m_window).name;
}

QString TlogHotKey::DesktopTrigger() const {
    return Desktop::boundHotKeyTrigger(m_window, HotKeyId);
}

void TlogHotKey::AnswerPress(const QString &refusal) const {
    Desktop::HotKeyActions::instance().answer(m_window, HotKeyId, refusal);
}

bool TlogHotKey::eventFilter(QObject *watched, QEvent *event) {
    if (watched == m_window)
        return NewWindowProc(event);
    return QObject::eventFilter(watched, event);
}

bool TlogHotKey::NewWindowProc(QEvent *Message) {
    // OnHotKey may be unset, and calling an empty std::function throws, hence the second test.
    if (Message->type() == Desktop::HotKeyEvent::eventType() && OnHotKey)
        OnHotKey(this);
    return false;
}

void TlogHotKey::RegisterKey() {
    if (m_registered)
        return;
    quint16 key = 0;
    TShiftState shift;
    // Splits the shortcut into a key code and shift flags, which are then translated one by one:
    // Ctrl+Shift+J becomes the code of J with MOD_CONTROL and MOD_SHIFT.
    ShortCutToKey(m_key, key, shift);
    quint32 modifiers = 0;
    if (shift & ssShift)
        modifiers |= Desktop::MOD_SHIFT;
    if (shift & ssCtrl)
        modifiers |= Desktop::MOD_CONTROL;
    if (shift & ssAlt)
        modifiers |= Desktop::MOD_ALT;
    // A refusal leaves m_registered false, so a later call tries again and UnRegisterKey has
    // nothing to release.
    m_registered = Desktop::RegisterHotKey(m_window, HotKeyId, modifiers, key);
}

void TlogHotKey::UnRegisterKey() {
    if (!m_registered)
        return;
    Desktop::UnregisterHotKey(m_window, HotKeyId);
    m_registered = false;
}
