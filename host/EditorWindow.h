#pragma once

#include <QPlainTextEdit>

// A code editor window: a top-level window captioned with the unit file's full path, as the
// add-in's unit discovery expects. The stand-in IDE shows the source read-only.
class EditorWindow : public QPlainTextEdit {
    Q_OBJECT

public:
    // Throws std::runtime_error naming the file and the cause when it cannot be read.
    explicit EditorWindow(const QString &fileName);

    QString fileName() const { return m_fileName; }

private:
    QString m_fileName;
};
