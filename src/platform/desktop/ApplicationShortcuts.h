#pragma once

#include <QObject>

#include <functional>

class QKeyEvent;

namespace Desktop {

// Catches the hot keys in every window of the application, before its widgets and its menus'
// shortcuts see them: on a desktop that gives no global keys (Wayland, offscreen) this is how
// they reach the application at all. A held combination always belongs to the hot key, as it
// does under a global grab.
class ApplicationShortcuts : public QObject {
public:
    using Holds = std::function<bool(quint32 modifiers, quint16 virtualKey)>;
    using Pressed = std::function<void(quint32 modifiers, quint16 virtualKey, quint64 timestamp)>;

    ApplicationShortcuts(Holds holds, Pressed pressed);
    ~ApplicationShortcuts() override;

    // The hot-key combination a key event stands for; false when it stands for none.
    static bool combinationOf(const QKeyEvent &event, quint32 *modifiers, quint16 *virtualKey);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Holds m_holds;
    Pressed m_pressed;
};

} // namespace Desktop
