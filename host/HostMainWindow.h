#pragma once

#include "HostServices.h"

#include <QMainWindow>
#include <QPointer>

class EditorWindow;
class MessageView;
class QDockWidget;

// The stand-in IDE's main window: the main menu, the open project or project group, and the
// editor windows of their units. It also owns the application's own window, captioned
// "Delphi 5", and provides the services object while it lives.
class HostMainWindow : public QMainWindow {
    Q_OBJECT

public:
    HostMainWindow();
    ~HostMainWindow() override;

    // Opens a project (.dpr), package (.dpk) or project group (.bpg), replacing what is open, or a
    // unit
    // (.pas) beside it. On failure returns false and sets error to a text naming the file.
    bool openFile(const QString &fileName, QString *error);
    void closeAll();

    HostServices &services() { return *m_services.get(); }
    QWidget *applicationWindow() const { return m_applicationWindow; }
    QList<EditorWindow *> editors() const;
    // The editor window of the file, if it is open.
    EditorWindow *editorOf(const QString &fileName) const;
    // The editor window the user worked in last: the one activated last, else the last opened.
    EditorWindow *frontEditor() const;
    void bringToFront(EditorWindow *editor);
    // Closes the unit's editor window; its module goes with it.
    void closeEditor(EditorWindow *editor);
    MessageView *messageView() const { return m_messageView; }

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setupMenus();
    void chooseAndOpen();
    bool openProject(const QString &fileName, QString *error);
    bool openGroup(const QString &fileName, QString *error);
    bool openUnit(const QString &fileName, QString *error);
    void showEditors();
    void updateCaption();

    MessageView *m_messageView = nullptr;
    QDockWidget *m_messageDock = nullptr;
    InterfacePtr<HostServices> m_services;
    QWidget *m_applicationWindow = nullptr;
    QList<QPointer<EditorWindow>> m_editors;
    QPointer<EditorWindow> m_front;
    QString m_title; // the open project or group, shown in the caption
};
