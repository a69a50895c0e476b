#pragma once

#include <QByteArray>
#include <QWidget>

class EditorControl;

// A code editor window: a top-level window captioned with the unit file's full path, as the
// add-in's unit discovery expects, and a component "EditWindow_<n>" of the application that
// owns the editor control "Editor". The text is the user's to read; add-ins change it through
// the source editor's writers, and the editor's undo takes their changes back.
class EditorWindow : public QWidget {
    Q_OBJECT

public:
    // Throws std::runtime_error naming the file and the cause when it cannot be read.
    explicit EditorWindow(const QString &fileName);
    ~EditorWindow() override;

    QString fileName() const { return m_fileName; }
    void setFileName(const QString &fileName);
    EditorControl *editor() const { return m_editor; }
    // The text as UTF-8, kept until the text changes, so that reading it in chunks stays
    // linear.
    const QByteArray &utf8() const;
    // A writer changed the text: the document tells of changes inside an edit block only at
    // its end, too late for the next read.
    void textChangedBy() { m_utf8Valid = false; }
    // Byte offsets into utf8() and character positions in the text, each kept inside it; an
    // offset inside a character's bytes counts that character as begun.
    int characterAt(int byteOffset) const;
    int byteOffsetOf(int character) const;
    // Reads the file again; false with error naming the file and the cause.
    bool reload(QString *error);
    // Writes the text to the file; false with error naming the file and the cause.
    bool save(QString *error);

signals:
    // An add-in asked for this editor to come in front of the others.
    void frontRequested();

private:
    static QString readText(const QString &fileName, QString *error);

    QString m_fileName;
    EditorControl *m_editor = nullptr;
    mutable QByteArray m_utf8;
    mutable bool m_utf8Valid = false;
};
