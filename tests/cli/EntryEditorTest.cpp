/*
 * Tests how a text is taken from the user's editor, first the splitting of the editor setting and
 * then whole runs of add and edit. The runs use a small shell script as editor, which records its
 * arguments and the text it was given, then appends a text chosen by the test. Settings reach it
 * through environment variables and its records come back as files in the fixture's folder. The
 * tests compare these records and the log's bytes with what a user at a terminal, or without one,
 * should get.
 */
#include "CliFixture.h"

#include "cli/EntryEditor.h"

#include <QFile>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

namespace {

// An editor setting is split as a shell would split it only while no shell could read it
// otherwise.
TEST(EntryEditorCommand, SplitsPlainWordsAndTakesShellSyntaxWhole) {
    // Blanks outside quotes separate words however many there are, and quoted pieces that touch
    // join into one: "a"'b' gives ab. An unclosed quote, or a character such as $, ;, >, a
    // backquote or a backslash outside quotes, makes the entire setting a single element.
    const struct {
        const char *setting;
        QStringList command;
    } cases[] = {
        {"vi", {"vi"}},
        {"code --wait", {"code", "--wait"}},
        {"  emacsclient   -t ", {"emacsclient", "-t"}},
        {"\"/opt/My Editor/edit\" -n", {"/opt/My Editor/edit", "-n"}},
        {"vim -c 'set tw=72'", {"vim", "-c", "set tw=72"}},
        {"ed \"a\"'b' c", {"ed", "ab", "c"}},
        {"vim -c 'unclosed", {"vim -c 'unclosed"}},
        // a shell would expand, run or redirect these: one program name, which then fails
        {"$HOME/bin/ed", {"$HOME/bin/ed"}},
        {"vi; rm -rf ~", {"vi; rm -rf ~"}},
        {"ed `which x`", {"ed `which x`"}},
        {"ed > /dev/null", {"ed > /dev/null"}},
        {"C:\\\\edit", {"C:\\\\edit"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.setting);
        EXPECT_EQ(EntryEditor::command(QString::fromUtf8(c.setting)), c.command);
    }
}

// add and edit without a text, at a terminal, take it from the user's editor, as git commit.
class EntryEditorRun : public testing::Test {
protected:
    EntryEditorRun() {
        const QString script = fixture.path("fake-editor");
        // The empty loop leaves the last argument in file, which is the file to edit whatever
        // options come before it. What the file held is copied before the text is appended, and
        // printf '%s' adds no line end of its own.
        CliFixture::write(script, "#!/bin/sh\n"
                                  "for file; do :; done\n"
                                  "printf '%s\\n' \"$*\" > \"$FAKE_EDITOR_ARGS\"\n"
                                  "cat \"$file\" > \"$FAKE_EDITOR_SAW\"\n"
                                  "printf '%s' \"$FAKE_EDITOR_TEXT\" >> \"$file\"\n");
        // The script was written as a plain file and cannot be started without the execute
        // permission.
        QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // Both variables start out empty, so a test depends on the editor it sets itself and not
        // on one configured on the machine.
        env.insert(QStringLiteral("VISUAL"), QString());
        env.insert(QStringLiteral("EDITOR"), QString());
        env.insert(QStringLiteral("FAKE_EDITOR_ARGS"), fixture.path("args"));
        env.insert(QStringLiteral("FAKE_EDITOR_SAW"), fixture.path("saw"));
    }
    // Replaces "LOG" as CliFixture::run does, but passes the environment on and runs at a
    // terminal, without which no editor is opened.
    LogRun runAtTerminal(QStringList arguments) {
        for (QString &argument : arguments) {
            if (argument == u"LOG")
                argument = fixture.logPath();
        }
        return LogRun::runAtTerminal(arguments, env);
    }
    QString editor() const { return fixture.path("fake-editor"); }

    CliFixture fixture;
    QProcessEnvironment env;
};

TEST_F(EntryEditorRun, AddTakesTheTextWrittenInVisualBeforeEditor) {
    env.insert(QStringLiteral("VISUAL"), editor() + QStringLiteral(" --wait"));
    // false always fails, so the run can succeed only if VISUAL is preferred.
    env.insert(QStringLiteral("EDITOR"), QStringLiteral("false"));
    env.insert(QStringLiteral("FAKE_EDITOR_TEXT"),
               QStringLiteral("Typed in the editor\nline two\n\n"));
    const LogRun run = runAtTerminal({"add", "LOG", "--unit", "main"});
    EXPECT_EQ(run.exitCode, 0) << run.err.constData() << run.out.constData();
    EXPECT_TRUE(run.out.contains("6")) << run.out.constData();
    // The line break inside the text is stored as a backslash and an r, which keeps the entry on
    // one INI line; the line ends after the text are dropped.
    EXPECT_TRUE(fixture.logBytes().contains("ENTRY=Typed in the editor\\rline two\r\n"));
    // Split at the blank: the option, then the file.
    EXPECT_TRUE(CliFixture::read(fixture.path("args")).startsWith("--wait /"));
    // A new entry starts from an empty file. read also gives nothing for a missing file, but the
    // recorded arguments above show that the script ran.
    EXPECT_EQ(CliFixture::read(fixture.path("saw")), "");
}

TEST_F(EntryEditorRun, AnEntryLeftEmptyAddsNothing) {
    env.insert(QStringLiteral("EDITOR"), editor());
    // Blanks and line ends alone count as no text, so the run ends with 1 and the log stays as it
    // was.
    env.insert(QStringLiteral("FAKE_EDITOR_TEXT"), QStringLiteral(" \n\n"));
    const QByteArray before = fixture.logBytes();
    const LogRun run = runAtTerminal({"add", "LOG", "--unit", "main"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains("the entry text is empty")) << run.err.constData();
    EXPECT_EQ(fixture.logBytes(), before);
}

TEST_F(EntryEditorRun, EditOpensTheEntrysTextInTheEditor) {
    env.insert(QStringLiteral("EDITOR"), editor());
    env.insert(QStringLiteral("FAKE_EDITOR_TEXT"), QStringLiteral(", again"));
    const LogRun run = runAtTerminal({"edit", "LOG", "1"});
    EXPECT_EQ(run.exitCode, 0) << run.err.constData();
    EXPECT_EQ(CliFixture::read(fixture.path("saw")), "Wrote the parser\nand its tests");
    // The stored text is handed over without a line end after it, so the appended words continue
    // its second line.
    EXPECT_TRUE(fixture.logBytes().contains("ENTRY=Wrote the parser\\rand its tests, again\r\n"));
}

TEST_F(EntryEditorRun, AnEditorThatFailsOrCannotStartChangesNothing) {
    const QByteArray before = fixture.logBytes();
    // Three ways to fail: a program that ends with an error, an existing script whose setting
    // holds a semicolon and so is taken as one unknown program name, and a program that does not
    // exist.
    for (const QString &setting : {QStringLiteral("false"), editor() + QStringLiteral("; echo"),
                                   QStringLiteral("no-such-editor")}) {
        SCOPED_TRACE(setting.toStdString());
        env.insert(QStringLiteral("EDITOR"), setting);
        const LogRun run = runAtTerminal({"add", "LOG", "--unit", "main"});
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_TRUE(run.err.contains("editor")) << run.err.constData();
        EXPECT_EQ(fixture.logBytes(), before);
    }
}

// Without a terminal there is no one to write in an editor: the text must be given.
TEST_F(EntryEditorRun, WithoutATerminalTheTextIsRequired) {
    for (const QStringList &arguments :
         {QStringList{"add", "LOG", "--unit", "main"}, QStringList{"edit", "LOG", "1"}}) {
        // fixture.run goes without a terminal, so both commands must refuse with the status of a
        // usage error instead of waiting for an editor.
        const LogRun run = fixture.run(arguments);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_TRUE(run.err.contains("no terminal on stdin")) << run.err.constData();
    }
}

} // namespace
