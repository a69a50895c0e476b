/*
 * Answers add-ins for the IDE as a whole: it lists the open modules and file systems and passes
 * queries on to the other service objects. Opening and closing are left to the main window, while
 * this object finds modules by file name and drops a unit's module when its window is destroyed.
 * Failures to open a file are told in the message view, and the caller gets a null module. Indexes
 * of file systems stay valid after a removal, so their list can contain nulls that a search must
 * skip.
 */
#include "HostServices.h"

#include "EditorWindow.h"
#include "HostActionServices.h"
#include "HostDebuggerServices.h"
#include "HostIdeServices.h"
#include "HostMainWindow.h"
#include "HostMessageServices.h"
#include "HostModules.h"
#include "HostPackageServices.h"
#include "HostWizardServices.h"
#include "MessageView.h"

#include "platform/gui/TImageList.h"

#include <QFileInfo>
#include <QMenuBar>
#include <QToolBar>

namespace {

template <class I> InterfacePtr<IInterface> serviceOf(I *service) {
    return InterfacePtr<IInterface>(static_cast<IInterface *>(service));
}

} // namespace

HostServices::HostServices(HostMainWindow &window)
    : m_window(window) {
    // The message view is handed over at this point, so the main window must have created it
    // before it constructs this object. HostDebuggerServices receives this object while m_services
    // is still empty, so queries for the other services cannot succeed yet.
    m_services = {
        serviceOf<IOTAServices>(new HostIdeServices(&window)),
        serviceOf<IOTAActionServices>(new HostActionServices(window)),
        serviceOf<IOTADebuggerServices>(new HostDebuggerServices(*this)),
        serviceOf<IOTAMessageServices>(new HostMessageServices(window.messageView())),
        serviceOf<IOTAPackageServices>(new HostPackageServices),
        serviceOf<IOTAWizardServices>(new HostWizardServices),
    };
}

HostServices::~HostServices() = default;

bool HostServices::QueryInterface(const TGUID &iid, void **object) {
    // This object's own interfaces come first, then the services in list order. The first to
    // answer wins, so the order matters if two of them know the same interface.
    if (TInterfacedObject::QueryInterface(iid, object))
        return true;
    for (const InterfacePtr<IInterface> &service : m_services) {
        if (service->QueryInterface(iid, object))
            return true;
    }
    return false;
}

// The index returned is what RemoveFileSystem expects later. Since removal leaves a null entry,
// numbers are not given out twice.
int HostServices::AddFileSystem(const InterfacePtr<IOTAFileSystem> &fileSystem) {
    m_fileSystems.append(fileSystem);
    return int(m_fileSystems.size()) - 1;
}

bool HostServices::CloseAll() {
    m_window.closeAll();
    return true;
}

InterfacePtr<IOTAModule> HostServices::CreateModule(const InterfacePtr<IOTACreator> &) {
    return {};
}

InterfacePtr<IOTAModule> HostServices::CurrentModule() {
    // Projects and groups fail the cast and are passed over, so only a unit can match the front
    // window. With no match the first module serves, or null when nothing is open.
    if (EditorWindow *front = m_window.frontEditor()) {
        for (const InterfacePtr<IOTAModule> &module : m_modules) {
            auto *unit = dynamic_cast<HostModule *>(module.get());
            if (unit && unit->window() == front)
                return module;
        }
    }
    return m_modules.value(0);
}

InterfacePtr<IOTAFileSystem> HostServices::FindFileSystem(const QString &name) {
    for (const InterfacePtr<IOTAFileSystem> &fileSystem : m_fileSystems) {
        // The null test skips the entries that RemoveFileSystem has emptied.
        if (fileSystem && fileSystem->GetIDString() == name)
            return fileSystem;
    }
    return {};
}

InterfacePtr<IOTAModule> HostServices::FindFormModule(const QString &) {
    return {}; // the stand-in designs no forms
}

InterfacePtr<IOTAModule> HostServices::FindModule(const QString &fileName) {
    // A relative name is resolved against the working directory. The comparison is by exact text:
    // a name in different case, or one that reaches the file through a symbolic link, does not
    // match.
    const QString wanted = QFileInfo(fileName).absoluteFilePath();
    for (const InterfacePtr<IOTAModule> &module : m_modules) {
        if (module->GetFileName() == wanted)
            return module;
    }
    return {};
}

void HostServices::GetNewModuleAndClassName(const QString &prefix, QString &unitIdent,
                                            QString &className, QString &fileName) {
    // New names are placed beside the first open module, or in the working directory when none is
    // open.
    const InterfacePtr<IOTAModule> first = m_modules.value(0);
    const QString folder = first ? QFileInfo(first->GetFileName()).absolutePath()
                                 : QFileInfo(QStringLiteral(".")).absoluteFilePath();
    const QString base = prefix.isEmpty() ? QStringLiteral("Unit") : prefix;
    for (int n = 1;; ++n) {
        const QString candidate = QStringLiteral("%1/%2%3.pas").arg(folder, base).arg(n);
        // Both tests are needed, as an open unit need not exist on disk yet. With no prefix,
        // Unit1.pas open and Unit2.pas on disk, n stops at 3 and gives Unit3, TForm3 and Unit3.pas
        // in that folder.
        if (!FindModule(candidate) && !QFileInfo::exists(candidate)) {
            unitIdent = base + QString::number(n);
            className = QStringLiteral("TForm%1").arg(n);
            fileName = candidate;
            return;
        }
    }
}

void HostServices::NewModule() {
    throw Exception(QStringLiteral("This IDE cannot create units"));
}

void HostServices::RemoveFileSystem(int index) {
    if (index >= 0 && index < m_fileSystems.size())
        m_fileSystems[index] = nullptr; // the other file systems keep their indexes
}

bool HostServices::SaveAll() {
    bool saved = true;
    // The loop runs over a copy, so a save that changes the module list cannot disturb it. Save
    // stands before "&& saved" so that one failure does not keep the later modules from being
    // saved.
    for (const InterfacePtr<IOTAModule> &module : QList(m_modules))
        saved = module->Save(false, false) && saved;
    return saved;
}

int HostServices::AddMasked(const QPixmap &image, const QColor &maskColor) {
    return GetImageList()->AddMasked(image, maskColor);
}

QList<QAction *> HostServices::GetActionList() {
    QList<QAction *> actions;
    // The search goes through all levels of children. Separators and actions that open a submenu
    // are left out, which leaves the commands.
    for (QAction *action : m_window.findChildren<QAction *>()) {
        if (!action->isSeparator() && !action->menu())
            actions.append(action);
    }
    return actions;
}

// The image list is looked for directly under the menu bar, so whoever creates it must make the
// menu bar its parent.
TImageList *HostServices::GetImageList() {
    return m_window.menuBar()->findChild<TImageList *>(QString(), Qt::FindDirectChildrenOnly);
}

QMenuBar *HostServices::GetMainMenu() {
    return m_window.menuBar();
}

// The name is the tool bar's object name, not its title; null when there is no such tool bar.
QToolBar *HostServices::GetToolBar(const QString &toolBarName) {
    return m_window.findChild<QToolBar *>(toolBarName);
}

bool HostServices::closeModule(IOTAModule *module) {
    // A unit whose window is already gone counts as closed. The module is not touched after
    // closeEditor, because its last reference may go with the window.
    if (auto *unit = dynamic_cast<HostModule *>(module)) {
        if (unit->window())
            m_window.closeEditor(unit->window());
        return true;
    }
    m_window.closeAll();
    return true;
}

void HostServices::removeModuleOf(const QObject *window) {
    // The window is compared by address and not read. Projects and groups fail the cast and stay.
    // The module itself lives on while an add-in still holds it.
    m_modules.removeIf([window](const InterfacePtr<IOTAModule> &module) {
        auto *unit = dynamic_cast<HostModule *>(module.get());
        return unit && unit->isOf(window);
    });
}

QList<InterfacePtr<IOTAProject>> HostServices::ownersOf(const QString &fileName) const {
    QList<InterfacePtr<IOTAProject>> owners;
    for (const InterfacePtr<IOTAModule> &module : m_modules) {
        auto *project = dynamic_cast<HostProject *>(module.get());
        // The name must be spelled as in the project's unit list. A file listed by two open
        // projects has two owners, in the order the projects were added.
        if (project && project->units().contains(fileName))
            owners.append(InterfacePtr<IOTAProject>(project));
    }
    return owners;
}

InterfacePtr<IOTAModule> HostServices::openModule(const QString &fileName) {
    // Looking first keeps a file that is already open from being opened again, which for a project
    // would replace everything open.
    if (InterfacePtr<IOTAModule> module = FindModule(fileName))
        return module;
    QString error;
    if (!m_window.openFile(fileName, &error)) {
        tell(error);
        return {};
    }
    // openFile reports only success or failure, so the new module has to be looked up.
    return FindModule(fileName);
}

void HostServices::tell(const QString &message) {
    // Without a message view the message is dropped.
    if (MessageView *view = m_window.messageView())
        view->addMessage(MessageView::Tool, message);
}
