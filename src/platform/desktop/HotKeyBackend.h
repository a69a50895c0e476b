#pragma once

#include <QtGlobal>

namespace Desktop {

// Where the process's hot keys are held beyond its own windows: the X server's root grabs or
// the desktop portal's global shortcuts. Without a backend the keys work inside the
// application only.
class HotKeyBackend {
public:
    virtual ~HotKeyBackend() = default;

    // False when the desktop refuses the combination (another program holds it).
    virtual bool grab(quint32 modifiers, quint16 virtualKey) = 0;
    virtual void ungrab(quint32 modifiers, quint16 virtualKey) = 0;
};

} // namespace Desktop
