#pragma once

#include "expert/TlogHotKey.h"

// The expert's hot keys: one opens the log entry dialog, the other the review window.
class THotKeyLog : public TlogHotKey {
    Q_OBJECT

public:
    using TlogHotKey::TlogHotKey;

    void logHotKey1HotKey(QObject *Sender);
    void logHotKey2HotKey(QObject *Sender);
};
