/*
 * Runs the static members of TOTA against a RecordingHost, whose switches and counts decide what
 * the IDE offers and whose list of calls shows what was asked of it, in order. A test builds the
 * host first, changes it, calls TOTA, then compares results, messages or recorded calls. The tests
 * of the caret, the edit windows and the component search build no host: they put real Qt objects
 * into the global Application and must leave nothing behind there.
 */
#include "support/ExceptionMessage.h"
#include "support/RecordingHost.h"

#include "EditorControl.h"

#include "expert/TOTA.h"
#include "platform/ota/Expert.h"

#include <QBuffer>

#include <gtest/gtest.h>

#include <functional>

namespace {

// What a locating member finds missing, and what every member that goes through it raises.
TEST(TOTA, MissingObjectsRaiseTheirMessages) {
    struct Case {
        const char *what;
        std::function<void(RecordingHost &)> arrange;
        std::function<void()> call;
        const char *message;
    };
    // Each row takes away one thing and names the message expected when a member needs it. The
    // same gap can read differently by member: with a file count of 0, GetSourceEditor reports no
    // file module while GetFormEditor reports no FormEditor. The edit window row arranges nothing,
    // because no window has been added to Application at that point.
    const Case cases[] = {
        {"no module: source editor", [](RecordingHost &h) { h.hasModule = false; },
         [] { TOTA::GetSourceEditor(); }, "Sorry, no Module available"},
        {"no module: form editor", [](RecordingHost &h) { h.hasModule = false; },
         [] { TOTA::GetFormEditor(); }, "Sorry, no Module available"},
        {"no module: a view's caret", [](RecordingHost &h) { h.hasModule = false; },
         [] { TOTA::GetCursorPos(); }, "Sorry, no Module available"},
        {"no files: source editor", [](RecordingHost &h) { h.fileCount = 0; },
         [] { TOTA::GetSourceEditor(); }, "Sorry, no file module available"},
        {"no files: form editor", [](RecordingHost &h) { h.fileCount = 0; },
         [] { TOTA::GetFormEditor(); }, "Sorry, no FormEditor available"},
        {"no files: file editor", [](RecordingHost &h) { h.fileCount = 0; },
         [] { TOTA::GetModuleFileEditor(0); }, "Sorry, no file module available"},
        {"file editor missing", [](RecordingHost &h) { h.fileEditorsMissing = true; },
         [] { TOTA::GetSourceModified(); }, "Sorry, no ModuleFileEditor available"},
        {"only a form", [](RecordingHost &h) { h.fileCount = 0; }, [] { TOTA::CreateReader(); },
         "Sorry, no file module available"},
        {"no views", [](RecordingHost &h) { h.viewCount = 0; }, [] { TOTA::GetEditView(0); },
         "Sorry, no EditView available"},
        {"no views: top line", [](RecordingHost &h) { h.viewCount = 0; }, [] { TOTA::GetTopPos(); },
         "Sorry, no EditView available"},
        {"no builder", [](RecordingHost &h) { h.hasBuilder = false; },
         [] { TOTA::GetShouldBuild(); }, "Sorry, no ProjectBuilder available"},
        {"no process", [](RecordingHost &h) { h.hasProcess = false; },
         [] { TOTA::GetThreadCount(); }, "Sorry, no process available"},
        {"no file system name", [](RecordingHost &h) { h.fileSystem.clear(); },
         [] { TOTA::FileExists(QStringLiteral("a.pas")); },
         "Sorry, no alternative FileSystem is associated"},
        {"no such file system", [](RecordingHost &h) { h.hasFileSystem = false; },
         [] { TOTA::IsFileBased(); }, "Sorry, the desired file system does not exist"},
        {"no edit window", [](RecordingHost &) {}, [] { TOTA::GetCaretX(); },
         "Sorry, no EditWindow available"},
        {"no project group", [](RecordingHost &h) { h.hasProjectGroup = false; },
         [] { TOTA::GetProjectCount(); }, "Sorry, no ProjectGroup available"},
        {"no active project", [](RecordingHost &h) { h.hasProject = false; },
         [] { TOTA::GetProjectOptions(); }, "Sorry, no Project available"},
        {"files but no source", [](RecordingHost &h) { h.hasSourceEditor = false; },
         [] { TOTA::GetLinesInBuffer(); }, "Sorry, no SourceEditor available"},
        {"no form designer", [](RecordingHost &h) { h.hasDesigner = false; },
         [] { TOTA::GetPrivateDirectory(); }, "Sorry, no FormDesigner available"},
        {"no reader", [](RecordingHost &h) { h.makesReadersAndWriters = false; },
         [] { TOTA::GetTextLen(); }, "Sorry, creation of reader failed"},
        {"no writer", [](RecordingHost &h) { h.makesReadersAndWriters = false; },
         [] { TOTA::Insert("x"); }, "Sorry, creation of writer failed"},
        {"no undoable writer", [](RecordingHost &h) { h.makesReadersAndWriters = false; },
         [] { TOTA::CreateUndoableWriter(); }, "Sorry, creation of undoable writer failed"},
        {"no thread", [](RecordingHost &h) { h.hasThread = false; }, [] { TOTA::GetCurrentLine(); },
         "Sorry, no thread available"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        RecordingHost host;
        c.arrange(host);
        // Counted after arrange and before the call, so the second count shows whether a member
        // that raised halfway still gave back the interfaces it had already obtained.
        const int held = host.references();
        EXPECT_EQ(messageOf(c.call), QLatin1String(c.message));
        EXPECT_EQ(host.references(), held);
    }
}

TEST(TOTA, AServiceTheHostLacksFailsTheCast) {
    RecordingHost host;
    // Only the message service is refused. GetModuleCount must still work, which shows that the
    // cast fails for the one service asked for and not for the host as a whole.
    host.refusedServices.append(IOTAMessageServices::IID);
    EXPECT_THROW(TOTA::AddTitleMessage(QStringLiteral("Build")), EIntfCastError);
    EXPECT_NO_THROW(TOTA::GetModuleCount());
}

struct TextCase {
    const char *what;
    qsizetype length;
    QStringList reads; // positions of the reads
};

// A chunk holds 16383 bytes, and a read that returns fewer ends the loop. A text of exactly 16383
// bytes therefore needs a second read at 16383, which returns nothing. With 32767 bytes the third
// read, at 32766, returns the single last byte.
TEST(TOTA, TheWholeTextIsReadInChunksUntilAShortOne) {
    const TextCase cases[] = {
        {"empty", 0, {"0"}},
        {"one short chunk", 5, {"0"}},
        {"exactly one chunk", 16383, {"0", "16383"}},
        {"two chunks and a bit", 2 * 16383 + 1, {"0", "16383", "32766"}},
    };
    for (const TextCase &c : cases) {
        SCOPED_TRACE(c.what);
        RecordingHost host;
        // The alphabet repeats every 26 bytes, which does not divide 16383, so the second chunk
        // starts with 'd' and not 'a'. A chunk read twice or put in the wrong place would change
        // the text.
        for (qsizetype i = 0; i < c.length; ++i)
            host.text.append(char('a' + i % 26));
        QBuffer stream;
        // Old content that must be gone afterwards: GetText replaces what the device holds and
        // does not append to it.
        stream.setData("old");
        TOTA::GetText(stream);
        EXPECT_EQ(stream.data(), host.text);
        QStringList reads;
        for (const QString &call : host.calls) {
            if (call.startsWith(QLatin1String("IOTAEditReader.GetText(")))
                reads.append(call.section(QLatin1Char('('), 1).section(QLatin1Char(','), 0, 0));
        }
        EXPECT_EQ(reads, c.reads);
        // Asked only after the reads were collected, since GetTextLen uses a reader too and its
        // calls would otherwise join the list.
        EXPECT_EQ(TOTA::GetTextLen(), c.length);
    }
}

// A line break ends a line and does not start another, so "c\n" closes the third line without
// adding an empty fourth, and a lone "\n" is one empty line. An empty text has no lines at all,
// and the carriage return before a line feed is dropped.
TEST(TOTA, TheTextAsLines) {
    const struct {
        QByteArray text;
        QStringList lines;
    } cases[] = {
        {"", {}},     {"one", {"one"}},           {"a\r\nb\nc\n", {"a", "b", "c"}},
        {"\n", {""}}, {"x\n\ny", {"x", "", "y"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        RecordingHost host;
        host.text = c.text;
        QStringList list{"old"};
        TOTA::GetText(list);
        EXPECT_EQ(list, c.lines);
    }
}

// The writers made and what was asked of them, in order, a line each.
std::string writesOf(const RecordingHost &host) {
    QStringList writes;
    for (const QString &call : host.calls) {
        if (call.startsWith(QLatin1String("IOTAEditWriter.")) ||
            call.startsWith(QLatin1String("IOTASourceEditor.CreateWriter")) ||
            call.startsWith(QLatin1String("IOTASourceEditor.CreateUndoableWriter")))
            writes.append(call);
    }
    return writes.join(QLatin1Char('\n')).toStdString();
}

std::string lines(const QStringList &list) {
    return list.join(QLatin1Char('\n')).toStdString();
}

// Three steps, each with a new writer: go to 0, delete up to the byte count of the old text,
// insert. For "begin end." the count is 10; for an empty text DeleteTo(0) is still called. The
// count has to come from the old text, so it must be taken before the insertion.
TEST(TOTA, ReplaceTextDeletesEveryCountedByteThenInserts) {
    for (const QByteArray &text : {QByteArray(), QByteArray("begin end.")}) {
        SCOPED_TRACE(text.toStdString());
        RecordingHost host;
        host.text = text;
        TOTA::ReplaceText("unit a;");
        EXPECT_EQ(writesOf(host),
                  lines({"IOTASourceEditor.CreateWriter()", "IOTAEditWriter.CopyTo(0)",
                         "IOTASourceEditor.CreateWriter()",
                         QStringLiteral("IOTAEditWriter.DeleteTo(%1)").arg(text.size()),
                         "IOTASourceEditor.CreateWriter()", "IOTAEditWriter.Insert(\"unit a;\")"}));
    }
}

TEST(TOTA, EveryWriterMemberTakesAPlainWriterOfItsOwn) {
    RecordingHost host;
    TOTA::CopyTo(3);
    TOTA::DeleteTo(4);
    TOTA::Insert("x");
    EXPECT_EQ(TOTA::Position(), 42);
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(TOTA::GetCurrentPos(), (TOTACharPos{7, 8}));
    QStringList expected;
    for (const char *write :
         {"CopyTo(3)", "DeleteTo(4)", "Insert(\"x\")", "Position()", "GetCurrentPos()"})
        expected << "IOTASourceEditor.CreateWriter()" << QLatin1String("IOTAEditWriter.") + write;
    EXPECT_EQ(writesOf(host), lines(expected));
}

// Stand-ins for the IDE's edit windows, owned by the application object.
class EditWindows {
public:
    QWidget *add(const QString &name, bool withEditor) {
        auto *window = new QWidget;
        window->setObjectName(name);
        if (withEditor)
            (new EditorControl(window))->setPlainText(QStringLiteral("a:=foo_bar1+2\nnext"));
        Application->InsertComponent(window);
        // The unique_ptr deletes the window when this object goes out of scope, and the window
        // deletes its child editor, so pointers got from add must not be used after that.
        m_windows.emplace_back(window);
        return window;
    }

private:
    std::vector<std::unique_ptr<QWidget>> m_windows;
};

// The search goes by name and stops at the first edit window. MainWindow is passed over although
// it has an editor; EditWindow_0 matches but has none, so the call fails even though EditWindow_1
// could have answered.
TEST(TOTA, OnlyTheFirstEditWindowIsAskedForItsEditor) {
    EditWindows windows;
    windows.add(QStringLiteral("MainWindow"), true); // not an edit window
    windows.add(QStringLiteral("EditWindow_0"), false);
    windows.add(QStringLiteral("EditWindow_1"), true);
    EXPECT_EQ(messageOf([] { TOTA::GetEditor(); }), "Sorry, no EditWindow available");
}

// Columns count from 1 in "a:=foo_bar1+2": a is 1, = is 3, foo_bar1 spans 4 to 11, + is 12 and the
// last digit 13. Letters, digits and the underscore make up a word, and a caret on any of its
// characters gives the whole word. On an operator, or at 14 behind the text, the result is empty.
TEST(TOTA, WordAtCaret) {
    EditWindows windows;
    auto *editor = windows.add(QStringLiteral("EditWindow_0"), true)->findChild<EditorControl *>();
    ASSERT_EQ(TOTA::GetEditor(), editor);
    const struct {
        const char *what;
        int caretX;
        const char *word;
    } cases[] = {
        {"on b", 8, "foo_bar1"},         {"on f", 4, "foo_bar1"}, {"on the digit", 11, "foo_bar1"},
        {"on the first letter", 1, "a"}, {"on +", 12, ""},        {"on the last digit", 13, "2"},
        {"past the end", 14, ""},        {"on =", 3, ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        editor->moveCaret(c.caretX, 1);
        EXPECT_EQ(TOTA::GetCaretX(), c.caretX);
        EXPECT_EQ(TOTA::GetWordAtCaret(), QLatin1String(c.word));
    }
    EXPECT_EQ(TOTA::GetLineText(), QStringLiteral("a:=foo_bar1+2"));
    EXPECT_EQ(TOTA::GetLineCount(), 2);
}

// Both names match "TARGET" without regard to case, but one sits directly under root and the other
// two levels below First. The direct child wins although First was created earlier; only once it
// is deleted does the search reach the deep one.
TEST(TOTA, ScanLooksAtAllOwnComponentsBeforeDescending) {
    QObject root;
    auto make = [](QObject *owner, const char *name) {
        auto *object = new QObject(owner);
        object->setObjectName(QLatin1String(name));
        return object;
    };
    QObject *first = make(&root, "First");
    QObject *deep = make(make(first, "Inner"), "Target");
    QObject *second = make(&root, "target");
    QObject *found = nullptr;
    TOTA::ScanForComponents(&root, QStringLiteral("TARGET"), found);
    EXPECT_EQ(found, second);
    delete second;
    EXPECT_EQ(TOTA::GetObjectByName(&root, QStringLiteral("target")), deep);
    EXPECT_EQ(TOTA::GetObjectByName(&root, QStringLiteral("Nothing")), nullptr);
    EXPECT_EQ(TOTA::GetObjectByName(nullptr, QStringLiteral("target")), nullptr);

    Application->InsertComponent(&root);
    EXPECT_EQ(TOTA::GetIdeObjectByName(QStringLiteral("inner")), deep->parent());
    // The root lives on the stack, so it has to leave Application before the test returns and
    // destroys it.
    Application->RemoveComponent(&root);
}

} // namespace
