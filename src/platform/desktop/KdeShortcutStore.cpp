/*
 * Reads and sets shortcuts in KDE's global shortcut service with blocking calls on the session
 * bus. A combination is first turned into Qt's key code with modifier bits, the form in which the
 * service lists and takes keys. A caller can therefore compare keysOf() with keyCodeOf() before it
 * overwrites anything with bind().
 */
#include "platform/desktop/KdeShortcutStore.h"

#include "platform/desktop/HotKeys.h"
#include "platform/rtl/VirtualKey.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QStringList>

namespace Desktop::KdeShortcutStore {
namespace {

const QString storeService = QStringLiteral("org.kde.kglobalaccel");
const QString storeInterface = QStringLiteral("org.kde.KGlobalAccel");
constexpr int callTimeoutMs = 3000;

// Gives 0 for a key without a counterpart here; keyCodeOf() and bind() pass that on as failure.
int qtKeyOf(quint16 virtualKey) {
    using namespace VirtualKey;
    if ((virtualKey >= VK_A && virtualKey <= VK_A + 25) ||
        (virtualKey >= VK_0 && virtualKey <= VK_0 + 9))
        return virtualKey; // Qt's codes of letters and digits are their own too
    // Both ranges run without gaps, so the offset carries over: VK_F5 is 4 past VK_F1 and gives
    // Key_F1 + 4, Key_F5.
    if (virtualKey >= VK_F1 && virtualKey <= VK_F24)
        return Qt::Key_F1 + (virtualKey - VK_F1);
    switch (virtualKey) {
    case VK_BACK:
        return Qt::Key_Backspace;
    case VK_TAB:
        return Qt::Key_Tab;
    case VK_RETURN:
        return Qt::Key_Return;
    case VK_ESCAPE:
        return Qt::Key_Escape;
    case VK_SPACE:
        return Qt::Key_Space;
    case VK_PRIOR:
        return Qt::Key_PageUp;
    case VK_NEXT:
        return Qt::Key_PageDown;
    case VK_END:
        return Qt::Key_End;
    case VK_HOME:
        return Qt::Key_Home;
    case VK_LEFT:
        return Qt::Key_Left;
    case VK_UP:
        return Qt::Key_Up;
    case VK_RIGHT:
        return Qt::Key_Right;
    case VK_DOWN:
        return Qt::Key_Down;
    case VK_INSERT:
        return Qt::Key_Insert;
    case VK_DELETE:
        return Qt::Key_Delete;
    default:
        return 0;
    }
}

// Blocks the calling thread for at most 3 seconds. A timeout or a refusal comes back as an error
// message, so callers test the reply's type.
QDBusMessage call(const QString &path, const QString &interface, const QString &method,
                  const QVariantList &arguments) {
    QDBusMessage message = QDBusMessage::createMethodCall(storeService, path, interface, method);
    message.setArguments(arguments);
    return QDBusConnection::sessionBus().call(message, QDBus::Block, callTimeoutMs);
}

} // namespace

// Ctrl+Alt+W, modifiers 3, gives 0x57 | 0x04000000 | 0x08000000 = 0x0C000057. Modifier bits other
// than the three tested are ignored.
int keyCodeOf(quint32 modifiers, quint16 virtualKey) {
    const int key = qtKeyOf(virtualKey);
    if (key == 0)
        return 0;
    int code = key;
    if (modifiers & MOD_SHIFT)
        code |= Qt::ShiftModifier;
    if (modifiers & MOD_CONTROL)
        code |= Qt::ControlModifier;
    if (modifiers & MOD_ALT)
        code |= Qt::AltModifier;
    return code;
}

QList<int> keysOf(const QString &component, const QString &shortcutId) {
    // Asked only where it runs: a call would start it on a desktop that merely has it installed.
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (component.isEmpty() || !bus.interface()->isServiceRegistered(storeService))
        return {};
    // The action is named by four strings; the two display names stay empty, as component and
    // action id do the naming.
    const QDBusMessage reply =
        call(QStringLiteral("/kglobalaccel"), storeInterface, QStringLiteral("shortcut"),
             {QStringList{component, shortcutId, QString(), QString()}});
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return {};
    return qdbus_cast<QList<int>>(reply.arguments().constFirst());
}

bool bind(const QString &component, const QString &shortcutId, const QString &description,
          quint32 modifiers, quint16 virtualKey) {
    // A key without a code ends here, before a call could store 0 as the shortcut.
    const int code = keyCodeOf(modifiers, virtualKey);
    if (code == 0)
        return false;
    // The action's id: component and action, each by name and as shown.
    const QStringList action{component, shortcutId, component, description};
    const QDBusMessage reply =
        call(QStringLiteral("/kglobalaccel"), storeInterface, QStringLiteral("setForeignShortcut"),
             {action, QVariant::fromValue(QList<int>{code})});
    // An answer that is not an error counts as success; the keys it may carry are not compared
    // with the code sent.
    return reply.type() == QDBusMessage::ReplyMessage;
}

} // namespace Desktop::KdeShortcutStore
