/*
 * Presents the text of an editor window as a source editor for add-ins. The text, its modified
 * flag and the selection stay in the window's document and cursor; this object adds the notifiers,
 * the highlighter and the block type. Access to the text goes through window(), which throws when
 * the window is closed, whereas the view count and the view lookup answer zero and null. Positions
 * are converted between document offsets and pairs of a line counted from 1 and a character
 * counted from 0.
 */
#include "HostSourceEditor.h"

#include "EditorControl.h"
#include "EditorWindow.h"
#include "HostEditReader.h"
#include "HostEditView.h"
#include "HostEditWriter.h"

#include <QTextBlock>

// The module is kept as a plain pointer because it owns this editor: a counted reference back
// would form a cycle, and neither would be freed.
HostSourceEditor::HostSourceEditor(EditorWindow *window, IOTAModule *module)
    : m_window(window)
    , m_module(module)
    , m_view(new HostEditView(window)) {}

HostSourceEditor::~HostSourceEditor() = default;

// The pointer turns null when the window is destroyed, so a late call from an add-in ends in an
// exception instead of reaching a dead window.
EditorWindow &HostSourceEditor::window() const {
    if (!m_window)
        throw Exception(QStringLiteral("The editor of this unit is closed"));
    return *m_window;
}

int HostSourceEditor::AddNotifier(const InterfacePtr<IOTANotifier> &notifier) {
    m_notifiers.append(notifier);
    return int(m_notifiers.size()) - 1;
}

void HostSourceEditor::RemoveNotifier(int index) {
    if (index >= 0 && index < m_notifiers.size())
        m_notifiers[index] = nullptr; // the other notifiers keep their indexes
}

QString HostSourceEditor::GetFileName() {
    return window().fileName();
}

// This flag decides whether an unforced HostModule::Save writes. Qt clears it again when undo
// returns the text to its saved state.
bool HostSourceEditor::GetModified() {
    return window().editor()->document()->isModified();
}

// After detach the pointer is null, so the editor does not hand out a module that is being
// destroyed.
InterfacePtr<IOTAModule> HostSourceEditor::GetModule() {
    return InterfacePtr<IOTAModule>(m_module);
}

// Sets the flag without touching the text, so that the next unforced save writes the file.
bool HostSourceEditor::MarkModified() {
    window().editor()->document()->setModified(true);
    return true;
}

void HostSourceEditor::Show() {
    EditorWindow &w = window();
    w.show();
    w.raise();
    w.activateWindow();
    // The front editor is the IDE's current module at once, also before the window manager
    // tells of the activation.
    emit w.frontRequested();
}

InterfacePtr<IOTAEditReader> HostSourceEditor::CreateReader() {
    return InterfacePtr<IOTAEditReader>(new HostEditReader(&window()));
}

// Differs from CreateUndoableWriter only in the flag handed to the writer.
InterfacePtr<IOTAEditWriter> HostSourceEditor::CreateWriter() {
    return InterfacePtr<IOTAEditWriter>(new HostEditWriter(&window(), false));
}

InterfacePtr<IOTAEditWriter> HostSourceEditor::CreateUndoableWriter() {
    return InterfacePtr<IOTAEditWriter>(new HostEditWriter(&window(), true));
}

int HostSourceEditor::GetEditViewCount() {
    return m_window ? 1 : 0;
}

InterfacePtr<IOTAEditView> HostSourceEditor::GetEditView(int index) {
    if (index != 0 || !m_window)
        return {};
    return InterfacePtr<IOTAEditView>(m_view.get());
}

// An empty document still has one block, so the count is at least 1.
int HostSourceEditor::GetLinesInBuffer() {
    return window().editor()->document()->blockCount();
}

TOTASyntaxHighlighter HostSourceEditor::SetSyntaxHighlighter(TOTASyntaxHighlighter value) {
    return std::exchange(m_highlighter, value);
}

TOTACharPos HostSourceEditor::charPos(int character) const {
    const QTextBlock block = window().editor()->document()->findBlock(character);
    return {qint16(character - block.position()), block.blockNumber() + 1};
}

int HostSourceEditor::character(const TOTACharPos &pos) const {
    const QTextDocument *document = window().editor()->document();
    const QTextBlock block =
        document->findBlockByNumber(qBound(0, pos.Line - 1, document->blockCount() - 1));
    return block.position() + qBound(0, int(pos.CharIndex), block.length() - 1);
}

// The later end of the selection, whichever way the user dragged. Without a selection this and
// GetBlockStart both give the caret.
TOTACharPos HostSourceEditor::GetBlockAfter() {
    return charPos(window().editor()->textCursor().selectionEnd());
}

TOTACharPos HostSourceEditor::GetBlockStart() {
    return charPos(window().editor()->textCursor().selectionStart());
}

bool HostSourceEditor::GetBlockVisible() {
    return window().editor()->textCursor().hasSelection();
}

void HostSourceEditor::SetBlockAfter(const TOTACharPos &value) {
    EditorControl *editor = window().editor();
    QTextCursor cursor = editor->textCursor();
    const int start = cursor.selectionStart();
    // The start becomes the anchor and the caret moves to the new end. A value before the start
    // turns the block round: with offsets 3 to 5 selected, setting 1 selects 1 to 3. The cursor is
    // a copy, so it must be set back on the editor to take effect.
    cursor.setPosition(start);
    cursor.setPosition(character(value), QTextCursor::KeepAnchor);
    editor->setTextCursor(cursor);
}

void HostSourceEditor::SetBlockStart(const TOTACharPos &value) {
    EditorControl *editor = window().editor();
    QTextCursor cursor = editor->textCursor();
    // The end must be read first, because setting the position without keeping the anchor drops
    // the selection.
    const int end = cursor.selectionEnd();
    cursor.setPosition(character(value));
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    editor->setTextCursor(cursor);
}

void HostSourceEditor::SetBlockVisible(bool value) {
    EditorControl *editor = window().editor();
    QTextCursor cursor = editor->textCursor();
    // A block is visible when there is a selection, so hiding it clears the selection and leaves
    // the caret in place. True changes nothing, as no earlier selection is kept to bring back.
    if (!value) {
        cursor.clearSelection();
        editor->setTextCursor(cursor);
    }
}
