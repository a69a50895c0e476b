/*
 * Drives the TOTA services against a real host window with its demo project open, and compares the
 * answers with the files on disk, the editor widgets and the message view. Each test starts from a
 * new HostFixture, so what one test opens, closes or registers in the window is not there for the
 * next. The tests that read or change source first bring a unit in front, because the text calls
 * work on the unit in front. The caret test makes no such call: it shows that GetEditor() answers
 * with the first editor window even while another is in front.
 */
#include "EditorControl.h"
#include "EditorWindow.h"
#include "HostFixture.h"
#include "HostMainWindow.h"
#include "MessageView.h"
#include "support/ExceptionMessage.h"

#include "expert/TmProp.h"
#include "expert/TOTA.h"

#include <QBuffer>
#include <QDockWidget>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <functional>

namespace {

// The bytes come from the buffer's own array, so it does not matter where GetText() leaves the
// stream's position.
QByteArray wholeText() {
    QBuffer stream;
    TOTA::GetText(stream);
    return stream.data();
}

// Opened without QIODevice::Text, so line breaks stay as stored and the bytes can be compared with
// wholeText(). A file that cannot be opened gives the same empty array as an empty one.
QByteArray fileBytes(const QString &fileName) {
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The services facade on the real stand-in IDE, with the demo project open: main.pas in the
// first editor window, invoices.pas in the second, the last opened in front.
class IdeServicesTest : public testing::Test {
protected:
    // Windows are looked up by full path, with the unit taken to lie in the project file's folder.
    // The result is null when no window has the unit open, which the closing test relies on.
    EditorWindow *editorOf(const char *unit) {
        return host.window().editorOf(QFileInfo(host.projectFile()).absolutePath() + '/' +
                                      QLatin1String(unit));
    }
    // The unit must be open: the result of editorOf() is handed on without a null check.
    void inFront(const char *unit) { host.window().bringToFront(editorOf(unit)); }

    HostFixture host;
};

TEST_F(IdeServicesTest, TheWordUnderTheCaretOfTheFirstEditor) {
    ASSERT_EQ(TOTA::GetEditor(), editorOf("main.pas")->editor());
    EXPECT_EQ(TOTA::GetIdeObjectByName(QStringLiteral("EditWindow_1")), editorOf("invoices.pas"));
    // Line 9 is "  TMainForm = class(TForm)"; the caret goes on the "F" of "Form".
    TmProp::SetPropByName(TOTA::GetEditor(), QStringLiteral("CaretY"), 9);
    // The column property counts from 1 and GetCharXIndex() from 0: with two blanks and "TMain"
    // before it, the "F" is column 8 and index 7.
    TmProp::SetPropByName(TOTA::GetEditor(), QStringLiteral("CaretX"), 8);
    EXPECT_EQ(TOTA::GetCaretY(), 9);
    EXPECT_EQ(TOTA::GetCharXIndex(), 7);
    EXPECT_EQ(TOTA::GetLineText(), QStringLiteral("  TMainForm = class(TForm)"));
    // The word is taken to both sides of the caret, not only from the caret on.
    EXPECT_EQ(TOTA::GetWordAtCaret(), QStringLiteral("TMainForm"));
    EXPECT_EQ(TOTA::GetLineCount(), 28); // 27 lines and the empty one after the last break
    EXPECT_EQ(TOTA::GetTopLine(), 1);
    // How many lines fit depends on the window's size and font, so only a lower bound can be
    // checked.
    EXPECT_GE(TOTA::GetLinesInWindow(), 1);
}

TEST_F(IdeServicesTest, TheCurrentModuleIsTheUnitInFront) {
    inFront("main.pas");
    EXPECT_EQ(QFileInfo(TOTA::GetSourceFileName()).fileName(), QStringLiteral("main.pas"));
    // The one owner of the unit is the open project, found under its full file name.
    EXPECT_EQ(TOTA::GetOwnerCount(), 1);
    EXPECT_EQ(TOTA::GetOwner(0)->GetFileName(), host.projectFile());
    inFront("invoices.pas");
    EXPECT_EQ(QFileInfo(TOTA::GetFileName()).fileName(), QStringLiteral("invoices.pas"));
    // The unit has not been edited yet, so the text must match the file byte for byte; the length
    // below is counted in bytes too.
    EXPECT_EQ(wholeText(), fileBytes(TOTA::GetFileName()));
    EXPECT_EQ(TOTA::GetTextLen(), fileBytes(TOTA::GetFileName()).size());
}

TEST_F(IdeServicesTest, ReplaceTextAndUndoBringsTheTextBack) {
    inFront("invoices.pas");
    const QByteArray before = wholeText();
    TOTA::ReplaceText("unit invoices;\nend.\n");
    EXPECT_EQ(wholeText(), QByteArray("unit invoices;\nend.\n"));
    EXPECT_TRUE(TOTA::GetSourceModified());
    QPlainTextEdit *editor = editorOf("invoices.pas")->editor();
    // Undoes until nothing is left, so the test does not depend on how many steps ReplaceText()
    // leaves. This ends at the opened text because nothing else was edited before.
    while (editor->document()->isUndoAvailable())
        editor->undo();
    EXPECT_EQ(wholeText(), before);
}

TEST_F(IdeServicesTest, WritersStreamOverTheOldText) {
    inFront("invoices.pas");
    const QByteArray before = wholeText();
    {
        // The inner braces release the writer before the text is read back.
        const InterfacePtr<IOTAEditWriter> writer = TOTA::CreateUndoableWriter();
        // Positions count bytes of the old text: 0 to 4 are kept, then 5 to 12 are dropped.
        writer->CopyTo(5);    // "unit "
        writer->DeleteTo(13); // "invoices"
        writer->Insert("bills");
        // Still 13 after "bills" went in: inserted text does not move the position in the old
        // text.
        EXPECT_EQ(writer->Position(), 13);
        writer->Insert("\xff\xfe"); // not UTF-8: comes in as replacement characters
        writer->DeleteTo(1 << 30);  // past the end: up to the end
        writer->Insert(";");
    }
    // Each of the two bad bytes becomes its own three-byte replacement character, and the old text
    // from 13 on is gone.
    EXPECT_EQ(wholeText(), QByteArray("unit bills\xEF\xBF\xBD\xEF\xBF\xBD;"));
    editorOf("invoices.pas")->editor()->undo(); // an undoable writer's changes go as one
    EXPECT_EQ(wholeText(), before);

    char buffer[8] = {};
    // A start at the end of the text, or beyond it, reads 0 bytes.
    EXPECT_EQ(TOTA::GetText(int(before.size()), buffer, 8), 0);
    EXPECT_EQ(TOTA::GetText(int(before.size()) + 100, buffer, 8), 0);
    EXPECT_EQ(TOTA::GetText(0, buffer, 4), 4);
    EXPECT_EQ(QByteArray(buffer, 4), before.left(4));
}

// Each member takes a fresh writer, which starts at the beginning of the text.
TEST_F(IdeServicesTest, TheFacadesWriterMembersWorkFromTheStart) {
    inFront("invoices.pas");
    const QByteArray before = wholeText();
    ASSERT_TRUE(before.startsWith("unit "));
    TOTA::DeleteTo(5);
    EXPECT_EQ(wholeText(), before.mid(5));
    // The first call removed "unit ", and this goes in before what is left, so "unit invoices" has
    // become "program invoices".
    TOTA::Insert("program ");
    TOTA::CopyTo(3); // copying alone changes nothing
    EXPECT_EQ(wholeText(), "program " + before.mid(5));
    EXPECT_EQ(TOTA::Position(), 0);
    // A TOTACharPos counts characters from 0 but lines from 1, so this is the start of the text.
    EXPECT_EQ(TOTA::GetCurrentPos(), (TOTACharPos{0, 1}));
}

TEST_F(IdeServicesTest, TheViewMovesTheCaret) {
    inFront("main.pas");
    TOTA::SetCursorPos(TOTAEditPos{3, 6});
    EXPECT_EQ(TOTA::GetCursorPos(), (TOTAEditPos{3, 6}));
    EXPECT_EQ(TOTA::GetCaretX(), 3);
    EXPECT_EQ(TOTA::GetCaretY(), 6);
    // The same place as the edit position {3, 6} above: an edit position counts columns from 1, a
    // character position from 0.
    const int pos = TOTA::CharPosToPos(TOTACharPos{2, 6});
    EXPECT_EQ(TOTA::PosToCharPos(pos), (TOTACharPos{2, 6}));
    EXPECT_EQ(wholeText().mid(pos, 7), QByteArray("Windows"));
    EXPECT_EQ(TOTA::GetLinesInBuffer(), 28);
}

TEST_F(IdeServicesTest, MessagesAppearInTheMessageView) {
    MessageView *view = host.window().messageView();
    TOTA::AddTitleMessage(QStringLiteral("Jotrix"));
    // The 3 is the line and shows up in the text; the 0 does not.
    TOTA::AddToolMessage(QStringLiteral("main.pas"), QStringLiteral("checked"),
                         QStringLiteral("Log"), 3, 0);
    EXPECT_EQ(view->texts(), (QStringList{"Jotrix", "[Log] main.pas(3): checked"}));
    // isHidden() asks about the dock itself, whereas isVisible() would also need its parent
    // windows to be shown.
    EXPECT_FALSE(host.window().findChild<QDockWidget *>("MessageViewDock")->isHidden());
    TOTA::ClearToolMessages();
    EXPECT_TRUE(view->texts().isEmpty());
}

TEST_F(IdeServicesTest, FilesSavedReloadedAndClosed) {
    inFront("invoices.pas");
    const QString fileName = TOTA::GetFileName();
    const QByteArray before = fileBytes(fileName);
    TOTA::ReplaceText("unit invoices;\nend.\n");
    EXPECT_TRUE(TOTA::SaveFile(fileName));
    EXPECT_EQ(fileBytes(fileName), QByteArray("unit invoices;\nend.\n"));
    QFile file(fileName);
    // Writes the old bytes past the editor, so the file differs from the text in the window and
    // ReloadFile() has something to bring in. Closing the file flushes it before the reload.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(before);
    file.close();
    EXPECT_TRUE(TOTA::ReloadFile(fileName));
    EXPECT_EQ(wholeText(), before);

    const int modules = TOTA::GetModuleCount();
    EXPECT_TRUE(TOTA::CloseFile(fileName));
    EXPECT_EQ(TOTA::GetModuleCount(), modules - 1);
    EXPECT_EQ(editorOf("invoices.pas"), nullptr);
    EXPECT_FALSE(TOTA::SaveFile(fileName)); // no longer open: told in the message view
    EXPECT_TRUE(host.window().messageView()->texts().last().contains(fileName));
    EXPECT_TRUE(TOTA::OpenFile(fileName));
    EXPECT_NE(editorOf("invoices.pas"), nullptr);
}

TEST_F(IdeServicesTest, WhatTheStandInDoesNotHaveEndsWithTheMessages) {
    const struct {
        const char *what;
        std::function<void()> call;
        const char *message;
    } cases[] = {
        {"debuggee", [] { TOTA::GetCurrentProcess(); }, "Sorry, no process available"},
        {"thread", [] { TOTA::GetCurrentThread(); }, "Sorry, no process available"},
        {"form designer", [] { TOTA::GetFormDesigner(); }, "Sorry, no FormEditor available"},
        {"project group", [] { TOTA::GetActiveProject(); }, "Sorry, no ProjectGroup available"},
        {"file system", [] { TOTA::GetFileSystem(); },
         "Sorry, no alternative FileSystem is associated"},
    };
    // messageOf() runs the call and gives the message it ended with, which must match in full.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(messageOf(c.call), QLatin1String(c.message));
    }
    // The counts, unlike the calls above, answer 0 when there is no debuggee.
    EXPECT_EQ(TOTA::GetProcessCount(), 0);
    EXPECT_EQ(TOTA::GetSourceBkptCount(), 0);
}

TEST_F(IdeServicesTest, PackagesListTheirExperts) {
    host.loadPackage();
    ASSERT_EQ(TOTA::GetPackageCount(), 1);
    EXPECT_EQ(TOTA::GetPackageName(0), QStringLiteral("libjotrix.so"));
    ASSERT_EQ(TOTA::GetComponentCount(0), 1);
    EXPECT_EQ(TOTA::GetComponentName(0, 0), QStringLiteral("Jotrix"));
    EXPECT_EQ(TOTA::GetBaseRegistryKey(), QStringLiteral("Software\\Borland\\Delphi\\5.0"));
    EXPECT_EQ(TOTA::GetParentHandle(), &host.window());
}

// A wizard that does nothing but count the Destroyed() calls it gets.
class Wizard : public TInterfacedObject<IOTAWizard> {
public:
    explicit Wizard(int &destroyed)
        : m_destroyed(destroyed) {}
    QString GetIDString() override { return QStringLiteral("Test.Wizard"); }
    QString GetName() override { return QStringLiteral("Wizard"); }
    TWizardState GetState() override { return wsEnabled; }
    void Execute() override {}
    void AfterSave() override {}
    void BeforeSave() override {}
    void Destroyed() override { ++m_destroyed; }
    void Modified() override {}

private:
    // Belongs to the test, so it can be read after the wizard is gone. The host outlives the test
    // body, so a wizard has to be removed before the counter goes out of scope.
    int &m_destroyed;
};

TEST_F(IdeServicesTest, WizardsAreTakenAndToldWhenRemoved) {
    int destroyed = 0;
    const int first = TOTA::AddWizard(InterfacePtr<IOTAWizard>(new Wizard(destroyed)));
    const int second = TOTA::AddWizard(InterfacePtr<IOTAWizard>(new Wizard(destroyed)));
    EXPECT_NE(first, second);
    TOTA::RemoveWizard(first);
    EXPECT_EQ(destroyed, 1);
    TOTA::RemoveWizard(first); // already gone
    EXPECT_EQ(destroyed, 1);
    // Removing the first wizard leaves the second one's number valid.
    TOTA::RemoveWizard(second);
    EXPECT_EQ(destroyed, 2);
}

} // namespace
