#pragma once

#include "platform/desktop/HotKeys.h"

#include <QList>
#include <QObject>

// Records the ids of the hot-key events it receives.
class HotKeyReceiver : public QObject {
public:
    QList<int> ids;

    bool event(QEvent *event) override {
        if (event->type() == Desktop::HotKeyEvent::eventType()) {
            ids.append(static_cast<Desktop::HotKeyEvent *>(event)->id());
            return true;
        }
        return QObject::event(event);
    }
};
