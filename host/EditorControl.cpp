/*
 * Translates between Qt's text cursor and scroll bar, which count from 0, and the lines and
 * columns from 1 that the properties publish. Getters work out their answer at each call, so no
 * state can go stale. Both caret setters go through moveCaret, which limits the target to the
 * text.
 */
#include "EditorControl.h"

#include <QScrollBar>
#include <QTextBlock>

EditorControl::EditorControl(QWidget *parent)
    : QPlainTextEdit(parent) {
    setObjectName(QStringLiteral("Editor"));
}

int EditorControl::caretX() const {
    return textCursor().positionInBlock() + 1;
}

void EditorControl::setCaretX(int column) {
    moveCaret(column, caretY());
}

int EditorControl::caretY() const {
    return textCursor().blockNumber() + 1;
}

void EditorControl::setCaretY(int line) {
    moveCaret(caretX(), line);
}

int EditorControl::charXIndex() const {
    return textCursor().positionInBlock();
}

QString EditorControl::lineText() const {
    return textCursor().block().text();
}

int EditorControl::lineCount() const {
    return document()->blockCount();
}

int EditorControl::linesInWindow() const {
    // At least 1, as it is the divisor below.
    const int lineHeight = qMax(1, fontMetrics().lineSpacing());
    return qMax(1, viewport()->height() / lineHeight);
}

int EditorControl::searchAfter() const {
    return textCursor().selectionEnd();
}

int EditorControl::searchBegin() const {
    return textCursor().selectionStart();
}

int EditorControl::topLine() const {
    return verticalScrollBar()->value() + 1; // the scroll bar counts lines
}

void EditorControl::setTopLine(int line) {
    verticalScrollBar()->setValue(line - 1);
}

void EditorControl::moveCaret(int column, int line) {
    const QTextBlock block =
        document()->findBlockByNumber(qBound(0, line - 1, document()->blockCount() - 1));
    QTextCursor cursor(block);
    // A block's length includes its separator, so the last valid offset is length - 1: in "abc",
    // column 9 lands at offset 3, which caretX reports as 4.
    cursor.setPosition(block.position() + qBound(0, column - 1, block.length() - 1));
    setTextCursor(cursor);
}
