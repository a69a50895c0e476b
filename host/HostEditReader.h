#pragma once

#include "platform/ota/Services.h"

#include <QPointer>

class EditorWindow;

// Reads an editor's text as it is at each call.
class HostEditReader : public TInterfacedObject<IOTAEditReader> {
public:
    explicit HostEditReader(EditorWindow *window);
    // Past the end, or for a closed editor, nothing is copied.
    int GetText(int position, char *buffer, int count) override;

private:
    QPointer<EditorWindow> m_window;
};
