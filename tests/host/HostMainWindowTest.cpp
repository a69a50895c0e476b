/*
 * Opens small project files from a temporary folder in the host's real main window and checks what
 * that does to its title, module list and editors. SetUp writes the files before each test, and
 * googletest builds a new fixture for each, so no test sees a project another one opened. The
 * tests act through openFile and closeAll and read the outcome back through services() and
 * editors().
 */
#include "HostMainWindow.h"
#include "EditorControl.h"
#include "EditorWindow.h"
#include "support/ScriptedUserInterface.h"

#include "platform/ota/Expert.h"

#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// ASSERT_TRUE returns from the function it stands in, so this helper has to be void. The bytes
// reach the disk when the QFile goes out of scope, before a test opens the file.
void write(const QString &fileName, const QByteArray &bytes) {
    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QStringList moduleFiles(HostServices &services) {
    QStringList files;
    for (int i = 0; i < services.GetModuleCount(); ++i)
        files.append(services.GetModule(i)->GetFileName());
    return files;
}

class HostMainWindowTest : public testing::Test {
protected:
    void SetUp() override {
        write(path("p.dpr"), "program p; uses a in 'a.pas', b in 'b.pas'; begin end.");
        write(path("a.pas"), "unit a;");
        write(path("b.pas"), "unit b;");
        // q.dpr is named here but not written: a group opens without the files of all its projects
        // being there.
        write(path("g.bpg"), "p.exe: p.dpr\nq.exe: q.dpr\n");
    }
    QString path(const char *name) const { return folder.filePath(QLatin1String(name)); }

    // Declared before the window, so it is destroyed after it and the files outlive the window
    // that has them open.
    QTemporaryDir folder;
    HostMainWindow window;
};

TEST_F(HostMainWindowTest, OffersTheServicesAndTheMenusTheAddInReliesOn) {
    EXPECT_EQ(BorlandIDEServices, static_cast<IBorlandIDEServices *>(&window.services()));
    EXPECT_EQ(Application->MainForm, &window);
    EXPECT_EQ(Application->Handle->windowTitle(), QStringLiteral("Delphi 5"));
    QStringList names;
    for (const QAction *entry : window.menuBar()->actions())
        names.append(entry->objectName());
    EXPECT_EQ(names, (QStringList{"FileMenu", "EditMenu", "SearchMenu", "ViewMenu", "ProjectMenu",
                                  "RunMenu", "ComponentMenu", "ToolsMenu", "HelpMenu"}));
    EXPECT_EQ(window.menuBar()->findChild<QMenu *>("ToolsMenu")->actions().size(), 5);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Delphi 5"));
}

TEST_F(HostMainWindowTest, AProjectOpensWithAnEditorPerUnit) {
    QString error;
    ASSERT_TRUE(window.openFile(path("p.dpr"), &error)) << error.toStdString();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Delphi 5 - p"));
    // The project itself is module 0 and its units follow in the order of the uses clause. Only
    // the units have editors, so editor 0 belongs to module 1.
    EXPECT_EQ(moduleFiles(window.services()),
              (QStringList{path("p.dpr"), path("a.pas"), path("b.pas")}));
    ASSERT_EQ(window.editors().size(), 2);
    EXPECT_EQ(window.editors()[0]->windowTitle(), path("a.pas"));
    EXPECT_TRUE(window.editors()[0]->isVisible());
    EXPECT_EQ(window.editors()[1]->editor()->toPlainText(), QStringLiteral("unit b;"));

    window.closeAll();
    EXPECT_TRUE(window.editors().isEmpty());
    EXPECT_EQ(window.services().GetModuleCount(), 0);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Delphi 5"));
}

TEST_F(HostMainWindowTest, AGroupReplacesTheProjectAndMakesItsFirstProjectActive) {
    QString error;
    ASSERT_TRUE(window.openFile(path("p.dpr"), &error));
    ASSERT_TRUE(window.openFile(path("g.bpg"), &error)) << error.toStdString();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Delphi 5 - g"));
    // No editor of p.dpr is left, so opening the group has closed the project that was open.
    EXPECT_TRUE(window.editors().isEmpty());
    const auto group = Supports<IOTAProjectGroup>(window.services().GetModule(0).get());
    ASSERT_TRUE(group);
    EXPECT_EQ(group->GetProjectCount(), 2);
    EXPECT_EQ(group->GetActiveProject()->GetFileName(), path("p.dpr"));
}

TEST_F(HostMainWindowTest, AFileThatCannotBeOpenedIsNamedInTheError) {
    struct Row {
        const char *name;
        const char *cause;
    };
    // Neither file exists, yet notes.txt is expected to fail as "not a project": the kind of file
    // has to be judged before its absence is noticed.
    for (const Row &row : {Row{"missing.dpr", "No such file"}, Row{"notes.txt", "not a project"}}) {
        QString error;
        EXPECT_FALSE(window.openFile(path(row.name), &error));
        EXPECT_TRUE(error.contains(path(row.name))) << error.toStdString();
        EXPECT_TRUE(error.contains(QLatin1String(row.cause))) << error.toStdString();
    }
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Delphi 5"));
}

} // namespace
