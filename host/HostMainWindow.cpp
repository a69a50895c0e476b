/*
 * Runs the IDE's main window: it builds the menus, opens projects, groups and units, and keeps
 * track of the editor windows. openFile picks the opener by suffix; a project or group first
 * closes what is open, while a unit is added to it. Each editor window gets a module in
 * m_services, which is removed when the window is destroyed. m_editors holds guarded pointers, so
 * editors closed by the user drop out of editors(). m_front follows activation and requests, and
 * frontEditor() answers from it.
 */
#include "HostMainWindow.h"

#include "EditorControl.h"
#include "EditorWindow.h"
#include "HostModules.h"
#include "HotKeyHint.h"
#include "MessageView.h"
#include "ProjectFiles.h"

#include "platform/desktop/HotKeyActions.h"
#include "platform/gui/TImageList.h"
#include "platform/gui/UserInterface.h"
#include "platform/ota/Expert.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDockWidget>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>

namespace {

// On failure bytes is left alone, and on success error is, so callers go by the result.
bool readFile(const QString &fileName, QByteArray *bytes, QString *error) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QCoreApplication::translate("HostMainWindow", "Cannot open %1: %2")
                     .arg(fileName, file.errorString());
        return false;
    }
    *bytes = file.readAll();
    return true;
}

QMenu *addMenu(QMenuBar *bar, const char *name, const QString &title,
               const QStringList &placeholders = {}) {
    QMenu *menu = bar->addMenu(title);
    menu->setObjectName(QLatin1String(name));
    menu->menuAction()->setObjectName(QLatin1String(name));
    // Commands of the real IDE that the stand-in does not offer: listed so that the menus look
    // and count as the add-in expects, but greyed out.
    for (const QString &text : placeholders)
        menu->addAction(text)->setEnabled(false);
    return menu;
}

} // namespace

HostMainWindow::HostMainWindow()
    : m_messageView(new MessageView) {
    setObjectName(QStringLiteral("AppBuilder"));
    new TImageList(menuBar()); // the IDE's images, shown by its menus
    m_messageDock = new QDockWidget(tr("Messages"), this);
    m_messageDock->setObjectName(QStringLiteral("MessageViewDock"));
    m_messageDock->setWidget(m_messageView);
    addDockWidget(Qt::BottomDockWidgetArea, m_messageDock);
    m_messageDock->hide();
    // isHidden() turns false at show() even while the main window itself is not on screen, so a
    // run of messages before that makes the bar grow once.
    connect(m_messageView, &MessageView::messageAdded, this, [this] {
        if (!m_messageDock->isHidden())
            return;
        // The bar across the screen grows downwards to make room for the messages.
        m_messageDock->show();
        resize(width(), height() + 8 * fontMetrics().lineSpacing());
    });
    // The openers add their modules to this object, so it has to exist before any file is opened.
    m_services = InterfacePtr<HostServices>(new HostServices(*this));
    BorlandIDEServices = m_services.get();

    // The application's own window: shown, as the add-in finds the IDE's windows by it, but
    // kept off the screen, so no task bar, switcher or tiling layout ever shows it.
    m_applicationWindow = new QWidget;
    m_applicationWindow->setAttribute(Qt::WA_DontShowOnScreen);
    m_applicationWindow->setWindowTitle(QStringLiteral("Delphi 5"));
    m_applicationWindow->resize(1, 1);
    Application->Handle = m_applicationWindow;
    Application->MainForm = this;

    setupMenus();
    auto *hint = new QLabel(hotKeyHintText());
    hint->setObjectName(QStringLiteral("HotKeyHint"));
    hint->setContentsMargins(8, 4, 8, 4);
    setCentralWidget(hint);
    // With hint as the context object the connection ends with the label, so the lambda cannot
    // touch a deleted one.
    connect(&Desktop::HotKeyActions::instance(), &Desktop::HotKeyActions::changed, hint,
            [hint] { hint->setText(hotKeyHintText()); });
    updateCaption();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // A bar across the top of the screen, frame included, as the IDE's main window is.
    resize(qMin(screen.width(), 1024), 60);
    move(screen.topLeft());
}

HostMainWindow::~HostMainWindow() {
    // Closing comes first because destroyed editors take their modules out through m_services. The
    // globals are cleared before what they point to goes. m_applicationWindow has no parent, so it
    // is deleted by hand.
    closeAll();
    BorlandIDEServices = nullptr;
    m_services = nullptr;
    Application->MainForm = nullptr;
    Application->Handle = nullptr;
    delete m_applicationWindow;
}

void HostMainWindow::showEvent(QShowEvent *event) {
    QMainWindow::showEvent(event);
    m_applicationWindow->show();
}

// Closing the main window ends the IDE, editor windows and all.
void HostMainWindow::closeEvent(QCloseEvent *event) {
    QMainWindow::closeEvent(event);
    // Editor windows have no parent and would stay open by themselves. A close that was refused
    // must not end the program.
    if (event->isAccepted())
        QCoreApplication::quit();
}

void HostMainWindow::setupMenus() {
    QMenuBar *bar = menuBar();
    QMenu *file = addMenu(bar, "FileMenu", tr("&File"));
    file->addAction(tr("&Open..."), QKeySequence::Open, this, &HostMainWindow::chooseAndOpen);
    file->addAction(tr("Close &All"), this, &HostMainWindow::closeAll);
    file->addSeparator();
    file->addAction(tr("E&xit"), this, &QWidget::close);

    QMenu *edit = addMenu(bar, "EditMenu", tr("&Edit"));
    // The commands of this menu go to the text that has the focus and do nothing when another kind
    // of widget has it.
    edit->addAction(tr("&Undo"), QKeySequence::Undo, [] {
        if (auto *editor = qobject_cast<QPlainTextEdit *>(QApplication::focusWidget()))
            editor->undo();
    });
    edit->addAction(tr("&Copy"), [] {
        if (auto *editor = qobject_cast<QPlainTextEdit *>(QApplication::focusWidget()))
            editor->copy();
    });
    edit->addAction(tr("Select &All"), [] {
        if (auto *editor = qobject_cast<QPlainTextEdit *>(QApplication::focusWidget()))
            editor->selectAll();
    });

    addMenu(bar, "SearchMenu", tr("&Search"), {tr("&Find..."), tr("R&eplace...")});
    addMenu(bar, "ViewMenu", tr("&View"), {tr("&Project Manager"), tr("&Object Inspector")});
    addMenu(bar, "ProjectMenu", tr("&Project"), {tr("&Compile"), tr("&Build")});
    addMenu(bar, "RunMenu", tr("&Run"), {tr("&Run"), tr("&Parameters...")});
    addMenu(bar, "ComponentMenu", tr("&Component"),
            {tr("&New Component..."), tr("Install &Packages...")});
    addMenu(bar, "ToolsMenu", tr("&Tools"),
            {tr("&Environment Options..."), tr("E&ditor Options..."), tr("De&bugger Options..."),
             tr("&Repository..."), tr("&Configure Tools...")});
    QMenu *help = addMenu(bar, "HelpMenu", tr("&Help"));
    help->addAction(tr("&About..."), this, [this] {
        UserInterface::current().messageBox(
            this, QMessageBox::Information, tr("About"),
            tr("A small stand-in for the Delphi 5 IDE that loads the Jotrix package."));
    });
}

void HostMainWindow::chooseAndOpen() {
    const QString fileName = QFileDialog::getOpenFileName(
        this, tr("Open"), QString(),
        tr("Delphi projects (*.dpr *.dpk *.bpg);;Delphi units (*.pas);;All files (*)"));
    if (fileName.isEmpty())
        return;
    QString error;
    if (!openFile(fileName, &error))
        UserInterface::current().messageBox(this, QMessageBox::Critical, tr("Error"), error);
}

bool HostMainWindow::openFile(const QString &fileName, QString *error) {
    // editorOf compares absolute paths, so the name is made absolute before any opener stores it.
    const QString path = QFileInfo(fileName).absoluteFilePath();
    const QString suffix = QFileInfo(path).suffix().toLower();
    bool opened = false;
    if (suffix == QLatin1String("dpr") || suffix == QLatin1String("dpk")) {
        opened = openProject(path, error);
    } else if (suffix == QLatin1String("bpg")) {
        opened = openGroup(path, error);
    } else if (suffix == QLatin1String("pas")) {
        opened = openUnit(path, error);
    } else {
        *error = tr("Cannot open %1: not a project, project group or unit").arg(path);
    }
    if (opened)
        showEditors();
    // This is needed after a failure too: a project that could not open one of its units has still
    // replaced the old one and set m_title.
    updateCaption();
    return opened;
}

bool HostMainWindow::openProject(const QString &fileName, QString *error) {
    QByteArray source;
    if (!readFile(fileName, &source, error))
        return false;
    // The new file has been read by now, so one that cannot be read leaves what is open in place.
    closeAll();
    const QStringList units = ProjectFiles::projectUnits(fileName, source);
    m_services->addModule(
        InterfacePtr<IOTAModule>(new HostProject(*m_services.get(), fileName, units)));
    m_title = QFileInfo(fileName).completeBaseName();
    bool allOpened = true;
    // openUnit stands left of the && so that it runs for each unit, even after one has failed. If
    // the second of three fails, the third is still tried, the result is false and error keeps the
    // last failure.
    for (const QString &unit : units)
        allOpened = openUnit(unit, error) && allOpened;
    return allOpened;
}

bool HostMainWindow::openGroup(const QString &fileName, QString *error) {
    QByteArray source;
    if (!readFile(fileName, &source, error))
        return false;
    closeAll();
    QList<InterfacePtr<IOTAProject>> projects;
    for (const QString &project : ProjectFiles::groupProjects(fileName, source)) {
        QByteArray projectSource;
        QString ignored; // a project file that is missing just lists no units
        readFile(project, &projectSource, &ignored);
        projects.append(InterfacePtr<IOTAProject>(new HostProject(
            *m_services.get(), project, ProjectFiles::projectUnits(project, projectSource))));
    }
    m_services->addModule(
        InterfacePtr<IOTAModule>(new HostProjectGroup(*m_services.get(), fileName, projects)));
    // The group holds the same project objects that are added here as modules of their own: a
    // group of two projects makes three modules. Their units get no editors.
    for (const auto &project : projects)
        m_services->addModule(InterfacePtr<IOTAModule>(project.get()));
    m_title = QFileInfo(fileName).completeBaseName();
    return true;
}

bool HostMainWindow::openUnit(const QString &fileName, QString *error) {
    if (editorOf(fileName))
        return true;
    try {
        // The constructor throws when the file cannot be read, before the window has been entered
        // in m_editors or given a module, so the handler has nothing to take back.
        auto *editor = new EditorWindow(fileName);
        editor->setAttribute(Qt::WA_DeleteOnClose);
        editor->installEventFilter(this);
        m_editors.append(editor);
        m_front = editor;
        m_services->addModule(InterfacePtr<IOTAModule>(new HostModule(*m_services.get(), editor)));
        connect(editor, &EditorWindow::frontRequested, this, [this, editor] { m_front = editor; });
        // This signal comes from the QObject destructor, when the EditorWindow part is already
        // gone, so the pointer may serve to identify the module but not to reach the editor. It
        // covers a close by the user as well as closeEditor and closeAll.
        connect(editor, &QObject::destroyed, this, [this](QObject *gone) {
            if (m_services)
                m_services->removeModuleOf(gone);
        });
        return true;
    } catch (const std::runtime_error &failure) {
        *error = QString::fromStdString(failure.what());
        return false;
    }
}

void HostMainWindow::showEditors() {
    // The offset grows for visible editors too, so a hidden one is placed by its position in the
    // list: with the main window's left at 0 and bottom at 99, the third goes to 60, 199. Visible
    // windows stay where the user put them.
    const QRect below = geometry();
    int offset = 0;
    for (EditorWindow *editor : editors()) {
        if (!editor->isVisible())
            editor->move(below.left() + offset, below.bottom() + 40 + offset);
        editor->show();
        offset += 30;
    }
}

QList<EditorWindow *> HostMainWindow::editors() const {
    QList<EditorWindow *> result;
    // A null entry is a window that was deleted on closing; it stays in m_editors until closeAll.
    for (const QPointer<EditorWindow> &editor : m_editors) {
        if (editor)
            result.append(editor);
    }
    return result;
}

EditorWindow *HostMainWindow::editorOf(const QString &fileName) const {
    // A relative name is resolved against the current directory; the match is then exact, letter
    // case included.
    const QString wanted = QFileInfo(fileName).absoluteFilePath();
    for (EditorWindow *editor : editors()) {
        if (editor->fileName() == wanted)
            return editor;
    }
    return nullptr;
}

EditorWindow *HostMainWindow::frontEditor() const {
    if (m_front)
        return m_front;
    const QList<EditorWindow *> open = editors();
    return open.isEmpty() ? nullptr : open.last();
}

void HostMainWindow::bringToFront(EditorWindow *editor) {
    editor->show();
    editor->raise();
    editor->activateWindow();
    // This does not wait for the WindowActivate event: activateWindow() is a request that the
    // window system may answer late or refuse.
    m_front = editor;
}

void HostMainWindow::closeEditor(EditorWindow *editor) {
    // This has to come before the delete: a guarded pointer turns null with its window and would
    // no longer match.
    m_editors.removeAll(editor);
    delete editor; // its module goes when it does
}

bool HostMainWindow::eventFilter(QObject *watched, QEvent *event) {
    // Activating the main window leaves m_front alone, so the last editor used is still the front
    // one while a menu is open.
    if (event->type() == QEvent::WindowActivate) {
        if (auto *editor = qobject_cast<EditorWindow *>(watched))
            m_front = editor;
    }
    return QMainWindow::eventFilter(watched, event);
}

void HostMainWindow::closeAll() {
    // Each deletion takes out that editor's module through the destroyed signal, so m_services
    // closes the rest, such as projects, when no editor window is left.
    qDeleteAll(editors());
    m_editors.clear();
    if (m_services)
        m_services->closeAll();
    m_title.clear();
    updateCaption();
}

// The title has lost its last suffix only: my.app.dpr is shown as "Delphi 5 - my.app".
void HostMainWindow::updateCaption() {
    setWindowTitle(m_title.isEmpty() ? QStringLiteral("Delphi 5")
                                     : QStringLiteral("Delphi 5 - %1").arg(m_title));
}
