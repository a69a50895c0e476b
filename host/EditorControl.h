#pragma once

#include <QPlainTextEdit>

// The code editor control of an editor window: published as "Editor", with the caret, line
// and view facts that add-ins read by property name. Lines and columns count from 1.
class EditorControl : public QPlainTextEdit {
    Q_OBJECT
    Q_PROPERTY(int CaretX READ caretX WRITE setCaretX)
    Q_PROPERTY(int CaretY READ caretY WRITE setCaretY)
    Q_PROPERTY(int CharXIndex READ charXIndex)
    Q_PROPERTY(QString LineText READ lineText)
    Q_PROPERTY(QString HotlinkText READ hotlinkText)
    Q_PROPERTY(int LineCount READ lineCount)
    Q_PROPERTY(int LinesInWindow READ linesInWindow)
    Q_PROPERTY(int SearchAfter READ searchAfter)
    Q_PROPERTY(int SearchBegin READ searchBegin)
    Q_PROPERTY(int TopLine READ topLine WRITE setTopLine)

public:
    explicit EditorControl(QWidget *parent = nullptr);

    int caretX() const;
    void setCaretX(int column);
    int caretY() const;
    void setCaretY(int line);
    // The caret's character index in its line, from 0.
    int charXIndex() const;
    QString lineText() const;
    // The stand-in's editor has no hotlinks.
    QString hotlinkText() const { return {}; }
    int lineCount() const;
    int linesInWindow() const;
    // The found text of the last search is the selection: where it ends and where it begins,
    // as character positions from the start of the text.
    int searchAfter() const;
    int searchBegin() const;
    int topLine() const;
    void setTopLine(int line);

    // Moves the caret to the column and line, each kept inside the text.
    void moveCaret(int column, int line);
};
