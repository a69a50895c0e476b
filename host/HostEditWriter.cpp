/*
 * Edits an editor's text in one forward pass. m_position moves through the old text only, and
 * m_shift turns it into the matching byte offset in the present text, which the window then
 * converts to a character offset for the cursor. After each change the window is told through
 * textChangedBy.
 */
#include "HostEditWriter.h"

#include "EditorControl.h"
#include "EditorWindow.h"

#include <QTextBlock>
#include <QTextDocument>

HostEditWriter::HostEditWriter(EditorWindow *window, bool undoable)
    : m_window(window)
    , m_undoable(undoable)
    , m_length(int(window->utf8().size())) {}

// Ends the edit block that cursor() began, so the changes form one undo step when the writer is
// released. If the window is gone, the cursor is left alone.
HostEditWriter::~HostEditWriter() {
    if (m_editing && m_undoable && m_window)
        m_cursor.endEditBlock();
}

EditorWindow &HostEditWriter::window() {
    if (!m_window)
        throw Exception(QStringLiteral("The editor this writer was made for is closed"));
    return *m_window;
}

// The cursor is made at the first change, so a writer that only copies begins no edit block.
QTextCursor &HostEditWriter::cursor() {
    if (!m_editing) {
        m_cursor = QTextCursor(window().editor()->document());
        if (m_undoable)
            m_cursor.beginEditBlock();
        m_editing = true;
    }
    return m_cursor;
}

int HostEditWriter::ahead(int position) const {
    return qBound(m_position, position, m_length);
}

void HostEditWriter::CopyTo(int position) {
    m_position = ahead(position);
}

void HostEditWriter::DeleteTo(int position) {
    const int end = ahead(position);
    if (end == m_position)
        return;
    EditorWindow &w = window();
    // Both ends are converted before anything is removed, while the offsets still match the text.
    const int from = w.characterAt(m_position + m_shift);
    const int to = w.characterAt(end + m_shift);
    QTextCursor &c = cursor();
    c.setPosition(from);
    c.setPosition(to, QTextCursor::KeepAnchor);
    c.removeSelectedText();
    w.textChangedBy();
    // From position 2, DeleteTo(5) makes the shift -3 and the position 5; their sum is 2, where
    // the following text now begins.
    m_shift -= end - m_position;
    m_position = end;
}

void HostEditWriter::Insert(const char *text) {
    if (!text || !*text)
        return;
    const QString inserted = QString::fromUtf8(text);
    EditorWindow &w = window();
    QTextCursor &c = cursor();
    c.setPosition(w.characterAt(m_position + m_shift));
    c.insertText(inserted);
    w.textChangedBy();
    // Counts the converted text, as replacement characters can make it longer than the input.
    // m_position stays, so a second Insert lands after the first.
    m_shift += int(inserted.toUtf8().size());
}

TOTACharPos HostEditWriter::GetCurrentPos() {
    EditorWindow &w = window();
    const QTextBlock block = w.editor()->document()->findBlock(w.characterAt(m_position + m_shift));
    return {qint16(w.characterAt(m_position + m_shift) - block.position()),
            block.blockNumber() + 1};
}
