/*
 * Translates between a byte offset in the text, a character position (index from 0) and an edit
 * position (column from 1), and reads or moves the caret and the scroll position. Whatever needs
 * the editor goes through editorWindow(), which throws once the window is gone; ConvertPos and
 * SameView do without it.
 */
#include "HostEditView.h"

#include "EditorControl.h"
#include "EditorWindow.h"

#include <QScrollBar>
#include <QTextBlock>

HostEditView::HostEditView(EditorWindow *window)
    : m_window(window) {}

EditorWindow &HostEditView::editorWindow() const {
    if (!m_window)
        throw Exception(QStringLiteral("The editor this view showed is closed"));
    return *m_window;
}

TOTAEditPos HostEditView::GetCursorPos() {
    const EditorControl *editor = editorWindow().editor();
    return {qint16(editor->caretX()), editor->caretY()};
}

void HostEditView::SetCursorPos(const TOTAEditPos &value) {
    editorWindow().editor()->moveCaret(value.Col, value.Line);
}

TOTAEditPos HostEditView::GetTopPos() {
    const EditorControl *editor = editorWindow().editor();
    // The scroll bar value is taken as pixels, so it is divided by the width of an "x", at least 1
    // to keep the division valid. At 8 pixels a character, a value of 80 gives column 11, and
    // SetTopPos turns 11 back into 80.
    const int charWidth = qMax(1, editor->fontMetrics().horizontalAdvance(QLatin1Char('x')));
    return {qint16(editor->horizontalScrollBar()->value() / charWidth + 1), editor->topLine()};
}

void HostEditView::SetTopPos(const TOTAEditPos &value) {
    EditorControl *editor = editorWindow().editor();
    const int charWidth = qMax(1, editor->fontMetrics().horizontalAdvance(QLatin1Char('x')));
    editor->horizontalScrollBar()->setValue((value.Col - 1) * charWidth);
    editor->setTopLine(value.Line);
}

QSize HostEditView::GetViewSize() {
    const EditorControl *editor = editorWindow().editor();
    const int charWidth = qMax(1, editor->fontMetrics().horizontalAdvance(QLatin1Char('x')));
    return {editor->viewport()->width() / charWidth, editor->linesInWindow()};
}

// The byte offset first becomes a character offset in the document, then an index within its
// block. Block numbers start at 0 and lines at 1.
TOTACharPos HostEditView::PosToCharPos(int pos) {
    const EditorWindow &w = editorWindow();
    const int character = w.characterAt(pos);
    const QTextBlock block = w.editor()->document()->findBlock(character);
    return {qint16(character - block.position()), block.blockNumber() + 1};
}

int HostEditView::CharPosToPos(const TOTACharPos &charPos) {
    const EditorWindow &w = editorWindow();
    const QTextDocument *document = w.editor()->document();
    // Line and index are clamped to the document. A block's length includes its separator, so for
    // "abc" it is 4, and a CharIndex of 9 becomes 3, just after the "c".
    const QTextBlock block =
        document->findBlockByNumber(qBound(0, charPos.Line - 1, document->blockCount() - 1));
    return w.byteOffsetOf(block.position() + qBound(0, int(charPos.CharIndex), block.length() - 1));
}

void HostEditView::ConvertPos(bool edPosToCharPos, TOTAEditPos &editPos, TOTACharPos &charPos) {
    if (edPosToCharPos)
        charPos = {qint16(editPos.Col - 1), editPos.Line};
    else
        editPos = {qint16(charPos.CharIndex + 1), charPos.Line};
}

void HostEditView::GetAttributeAtPos(const TOTAEditPos &, bool, int &element, int &lineFlag) {
    // Called for its check alone: a closed editor throws here too.
    editorWindow();
    element = 0;
    lineFlag = 0;
}

bool HostEditView::SameView(const InterfacePtr<IOTAEditView> &editView) {
    auto *other = dynamic_cast<HostEditView *>(editView.get());
    return other && other->m_window == m_window;
}
