#pragma once

#include "platform/ota/Services.h"

#include <QPointer>
#include <QTextCursor>

class EditorWindow;

// Streams over an editor's text from its start: what is copied stays, what is deleted goes,
// what is inserted comes in at the current place. Positions count bytes of the text as it was
// when the writer was made. Every change goes through the editor's undo; an undoable writer's
// changes are taken back as one.
class HostEditWriter : public TInterfacedObject<IOTAEditWriter> {
public:
    HostEditWriter(EditorWindow *window, bool undoable);
    ~HostEditWriter() override;

    void CopyTo(int position) override;
    void DeleteTo(int position) override;
    // The text is UTF-8; bytes that are not come in as replacement characters.
    void Insert(const char *text) override;
    int Position() override { return m_position; }
    TOTACharPos GetCurrentPos() override;

private:
    EditorWindow &window();
    QTextCursor &cursor();
    // A position of the old text, kept between the current one and its end.
    int ahead(int position) const;

    QPointer<EditorWindow> m_window;
    bool m_undoable;
    bool m_editing = false;
    QTextCursor m_cursor;
    int m_length;       // of the old text, in bytes
    int m_position = 0; // in the old text
    int m_shift = 0;    // bytes inserted less bytes deleted so far
};
