#pragma once

#include "HostServices.h"

#include <QMainWindow>
#include <QPointer>

class EditorWindow;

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

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void setupMenus();
    void chooseAndOpen();
    bool openProject(const QString &fileName, QString *error);
    bool openGroup(const QString &fileName, QString *error);
    bool openUnit(const QString &fileName, QString *error);
    void showEditors();
    void updateCaption();

    InterfacePtr<HostServices> m_services;
    QWidget *m_applicationWindow = nullptr;
    QList<QPointer<EditorWindow>> m_editors;
    QString m_title; // the open project or group, shown in the caption
};
