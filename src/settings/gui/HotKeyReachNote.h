#pragma once

#include "platform/desktop/HotKeys.h"

#include <QList>
#include <QString>

// The control panel's line under the shortcuts on how far they reach where that is not the
// whole desktop as chosen: where the desktop binds them (its shortcuts portal), what it bound
// and which keys it left to the IDE's windows; where it gives no global keys, that they work
// inside the IDE and what serves elsewhere. Empty where the chosen keys are global as they are
// (X11).
namespace HotKeyReachNote {

struct Bound {
    QString description; // "New work log entry"
    QString option;      // "--new-entry": the IDE's option that does the same from elsewhere
    QString trigger;     // as the desktop bound it; empty where it bound none
};

QString text(Desktop::HotKeyReach reach, const QList<Bound> &bound);

} // namespace HotKeyReachNote
