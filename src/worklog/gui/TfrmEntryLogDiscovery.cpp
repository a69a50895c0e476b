/*
 * Works out from the running IDE which project, unit and caret line belong to the moment of the
 * call. The project comes from the IDE's module services, while the unit is read from window
 * captions and then looked up as a module to get the line. Nothing is kept between calls, so two
 * calls in a row can give different answers when the user switches windows. Where no unit window
 * is found, the project's name stands in for the unit and the line is 0.
 */
#include "worklog/gui/TfrmEntryLog.h"

#include "platform/desktop/WindowList.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/LowerCase.h"
#include "worklog/ENoCurrentProject.h"
#include "worklog/WorkLogFile.h"

#include <optional>

namespace {

// The original read captions into a 255-character buffer.
constexpr qsizetype captionLimit = 254;

// Logs are written on Windows and on Linux alike, so either separator ends a folder.
QString withoutFolder(const QString &path) {
    // lastIndexOf gives -1 for a missing separator, so a bare name is cut from 0 and stays whole.
    // In "C:\src\a.dpr" the last separator is at 6 and "a.dpr" remains.
    const qsizetype separator =
        qMax(path.lastIndexOf(QLatin1Char('\\')), path.lastIndexOf(QLatin1Char('/')));
    return path.mid(separator + 1);
}

} // namespace

InterfacePtr<IOTAProject> TfrmEntryLog::GetCurrentProject() {
    InterfacePtr<IOTAProject> result;
    bool several = false;
    const auto moduleServices = InterfaceCast<IOTAModuleServices>(BorlandIDEServices);
    const int count = moduleServices->GetModuleCount();
    for (int i = 0; i < count; ++i) {
        const InterfacePtr<IOTAModule> module = moduleServices->GetModule(i);
        // A group knows its active project, so it decides at once, even after loose projects were
        // met. Without a group a single project is the answer, but two or more give null, since
        // nothing tells which is current.
        if (const auto group = Supports<IOTAProjectGroup>(module.get()))
            return group->GetActiveProject();
        if (auto project = Supports<IOTAProject>(module.get())) {
            if (!result)
                result = std::move(project);
            else
                several = true;
        }
    }
    return several ? InterfacePtr<IOTAProject>() : result;
}

QString TfrmEntryLog::getprojectname() {
    const InterfacePtr<IOTAProject> project = GetCurrentProject();
    return project ? LowerCase(withoutFolder(project->GetFileName())) : QString();
}

QString TfrmEntryLog::getfullpathINI() {
    const InterfacePtr<IOTAProject> project = GetCurrentProject();
    // getprojectname gives an empty name in this case; here there is no path to derive a log name
    // from, so callers must be ready for the exception.
    if (!project)
        throw ENoCurrentProject();
    return WorkLogFile::fileNameFor(project->GetFileName());
}

QString TfrmEntryLog::selectedUnitCaption() {
    // Both passes use this one list, so the thread found in the first still fits the windows of
    // the second.
    const QList<Desktop::TopLevelWindow> windows = Desktop::topLevelWindows();
    std::optional<quint32> hostThread;
    for (const Desktop::TopLevelWindow &window : windows) {
        // The whole caption must match, in either case; its window only serves to identify the
        // IDE's thread.
        if (window.visible &&
            LowerCase(window.caption.left(captionLimit)) == QLatin1StringView("delphi 5")) {
            hostThread = window.threadId;
            break;
        }
    }
    if (hostThread) {
        for (const Desktop::TopLevelWindow &window : windows) {
            const QString caption = window.caption.left(captionLimit);
            // The thread check keeps out other programs that show a .pas file. The first match in
            // list order wins and keeps its own case.
            if (window.visible && window.threadId == *hostThread &&
                LowerCase(caption).contains(QLatin1StringView(".pas")))
                return caption;
        }
    }
    return {};
}

QString TfrmEntryLog::getSelectedUnit() {
    const QString caption = selectedUnitCaption();
    // Takes off the extension: "Unit1.pas" becomes "Unit1". chopped must not be asked for more
    // than there is, hence qMin for an empty caption.
    const QString result = caption.chopped(qMin<qsizetype>(4, caption.size()));
    return result.isEmpty() ? getprojectname() : result;
}

int TfrmEntryLog::getSelectedUnitLine() {
    const QString caption = selectedUnitCaption();
    if (caption.isEmpty())
        return 0;
    try {
        const auto moduleServices = InterfaceCast<IOTAModuleServices>(BorlandIDEServices);
        const InterfacePtr<IOTAModule> module = moduleServices->FindModule(caption);
        if (!module)
            return 0;
        for (int i = 0; i < module->GetModuleFileCount(); ++i) {
            const InterfacePtr<IOTAEditor> editor = module->GetModuleFileEditor(i);
            const auto source = Supports<IOTASourceEditor>(editor.get());
            // A module can have editors that hold no source, and a source without an open view has
            // no caret; view 0 may be asked for only after this check.
            if (!source || source->GetEditViewCount() == 0)
                continue;
            const int line = source->GetEditView(0)->GetCursorPos().Line;
            return qMax(0, line);
        }
    } catch (const Exception &) {
        // A host that cannot say where the caret is gives an entry without a line.
    }
    return 0;
}
