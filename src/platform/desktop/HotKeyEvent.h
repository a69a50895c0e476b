#pragma once

#include <QEvent>

namespace Desktop {

// Posted to the object that registered a hot key when the user presses it. Being a posted event,
// it is dispatched by whichever event loop runs, a modal dialog's nested loop included.
class HotKeyEvent : public QEvent {
public:
    static QEvent::Type eventType();

    explicit HotKeyEvent(int id);
    int id() const { return m_id; }

private:
    int m_id;
};

} // namespace Desktop
