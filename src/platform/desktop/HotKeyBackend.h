#pragma once

#include "platform/desktop/HotKeys.h"

#include <QString>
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
    virtual HotKeyReach reach() const { return HotKeyReach::Desktop; }
    // The trigger the desktop bound for a held combination, in its own words; empty where the
    // combination itself is the trigger, or while the desktop has not said.
    virtual QString boundTrigger(quint32, quint16) const { return {}; }
};

} // namespace Desktop
