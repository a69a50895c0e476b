/*
 * Carries out file commands by passing them to the main window or to the editor window that shows
 * the file. Commands on an open file first look it up with editorOf, which fills the error when
 * there is none. Whichever step fails, the message goes to services().tell and the method returns
 * false.
 */
#include "HostActionServices.h"

#include "EditorWindow.h"
#include "HostMainWindow.h"

#include <QCoreApplication>
#include <QFileInfo>

HostActionServices::HostActionServices(HostMainWindow &window)
    : m_window(window) {}

namespace {

EditorWindow *editorOf(HostMainWindow &window, const QString &fileName, QString *error) {
    if (EditorWindow *editor = window.editorOf(fileName))
        return editor;
    *error = QCoreApplication::translate("HostActionServices", "Cannot find %1: it is not open")
                 .arg(fileName);
    return nullptr;
}

} // namespace

bool HostActionServices::CloseFile(const QString &fileName) {
    QString error;
    EditorWindow *editor = editorOf(m_window, fileName, &error);
    if (!editor) {
        m_window.services().tell(error);
        return false;
    }
    // closeEditor deletes the window, so editor must not be used after this.
    m_window.closeEditor(editor);
    return true;
}

bool HostActionServices::OpenFile(const QString &fileName) {
    QString error;
    if (m_window.openFile(fileName, &error))
        return true;
    m_window.services().tell(error);
    return false;
}

bool HostActionServices::OpenProject(const QString &projName, bool) {
    // The suffix is compared in lower case, so Project1.DPR passes, while Unit1.pas is refused
    // here although OpenFile takes units.
    const QString suffix = QFileInfo(projName).suffix().toLower();
    if (suffix != QLatin1String("dpr") && suffix != QLatin1String("dpk") &&
        suffix != QLatin1String("bpg")) {
        m_window.services().tell(
            QCoreApplication::translate(
                "HostActionServices", "Cannot open %1 as a project: not a project or project group")
                .arg(projName));
        return false;
    }
    return OpenFile(projName);
}

bool HostActionServices::ReloadFile(const QString &fileName) {
    QString error;
    EditorWindow *editor = editorOf(m_window, fileName, &error);
    // The && skips reload when no editor was found, so error holds the message of the step that
    // failed.
    if (editor && editor->reload(&error))
        return true;
    m_window.services().tell(error);
    return false;
}

bool HostActionServices::SaveFile(const QString &fileName) {
    QString error;
    EditorWindow *editor = editorOf(m_window, fileName, &error);
    if (editor && editor->save(&error))
        return true;
    m_window.services().tell(error);
    return false;
}
