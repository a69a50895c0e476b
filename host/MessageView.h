#pragma once

#include <QListWidget>

// The IDE's message view: titles, tool messages and add-ins' own messages, one a line. It
// shows itself when the first message comes.
class MessageView : public QListWidget {
    Q_OBJECT

public:
    enum Kind { Title, Tool, Custom, Compiler, Search };

    explicit MessageView(QWidget *parent = nullptr);

    void addMessage(Kind kind, const QString &text);
    // Takes out every message of that kind.
    void clear(Kind kind);
    QStringList texts() const;

signals:
    void messageAdded();
};
