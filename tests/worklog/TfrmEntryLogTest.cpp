/*
 * Drives the entry dialog as its user would, then reads what it left in the project's log and in
 * the settings. The fixture provides the project, the unit window, the user, the clock and the
 * date format before any dialog exists, because creating one already reads them and creates the
 * log. Most tests go through run, which shows the dialog modally and lets a step type, press keys
 * and close it. Two globals steer the dialog: logentrypos is 0 for a new entry and otherwise the
 * number of the entry that OK rewrites, and savewindowPos says whether place and size are kept.
 */
#include "worklog/gui/TfrmEntryLog.h"

#include "expert/ExpertState.h"
#include "platform/desktop/WindowList.h"
#include "platform/rtl/IniFile.h"
#include "settings/gui/WindowPositions.h"
#include "settings/SettingsStore.h"
#include "support/FakeHostServices.h"
#include "support/FileSizeLimit.h"
#include "support/ScopedClock.h"
#include "support/ScopedFormatSettings.h"
#include "support/ScriptedUserInterface.h"
#include "worklog/ENoCurrentProject.h"
#include "worklog/EntryMoment.h"

#include <QApplication>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Any value would do, as long as the application window and the unit window share it.
constexpr quint32 hostThread = 42;

class TfrmEntryLogTest : public testing::Test {
protected:
    TfrmEntryLogTest() {
        // The log is named after the project and lies beside it, so with the project in the
        // temporary folder the log goes there too.
        m_host.openProject(m_dir.filePath(QStringLiteral("Project1.dpr")));
        const QString unitCaption = m_dir.filePath(QStringLiteral("Unit1.pas"));
        // Captured by value: the source is called long after this constructor and its local
        // caption are gone.
        Desktop::setTopLevelWindowSource([unitCaption] {
            return QList<Desktop::TopLevelWindow>{{QStringLiteral("Delphi 5"), hostThread, true},
                                                  {unitCaption, hostThread, true}};
        });
        loggedinusername = QStringLiteral("anna");
        // With this set the entry's user is loggedinusername; without it, the name stored in the
        // settings.
        SettingsStore::writeBool(QStringLiteral("loggingdefaultUser"), true);
    }
    // The source outlives the fixture unless it is taken away here.
    ~TfrmEntryLogTest() override { Desktop::setTopLevelWindowSource({}); }

    QString logPath() const { return m_dir.filePath(QStringLiteral("Project1.log")); }
    // An absent key gives "(missing)", so a test can tell it from a key with an empty value. The
    // file is opened anew on each call, after whatever the dialog has written.
    QString value(const QString &section, const char *key) const {
        return TIniFile(logPath()).ReadString(section, QLatin1StringView(key),
                                              QStringLiteral("(missing)"));
    }
    // Gives -1 when there is no count, as distinct from the 0 of a log without entries.
    int logCount() const {
        return TIniFile(logPath()).ReadInteger(QStringLiteral("DEFAULTS"),
                                               QStringLiteral("LOGCOUNT"), -1);
    }
    // Opens the dialog as its openers do and lets the step play the user.
    int run(const std::function<void(TfrmEntryLog &)> &step,
            const std::function<void(TfrmEntryLog &)> &preset = {}) {
        TfrmEntryLog dialog;
        // The preset has to run after construction, which sets logentrypos to 0 and fills the
        // labels, and before the dialog is shown, which joins the date and time labels.
        if (preset)
            preset(dialog);
        // Registered first, because showModal returns only when the dialog has closed. The dialog
        // handed back is the one created above, which makes the cast valid.
        m_ui.onNextModal([&](QDialog &d) { step(static_cast<TfrmEntryLog &>(d)); });
        return m_ui.showModal(dialog);
    }

    QTemporaryDir m_dir;
    FakeHostServices m_host;
    ScriptedUserInterface m_ui;
    const ScopedFormatSettings m_locale{"dd/MM/yyyy", '/'};
    // The seconds do not appear in the entry's TIME, but they do in its MOMENT.
    ScopedClock m_clock{QDateTime(QDate(2001, 12, 25), QTime(15, 45, 30))};
    // Off for each test and put back afterwards, so a test may set savewindowPos without restoring
    // it.
    QScopedValueRollback<bool> m_savePositions{savewindowPos, false};
};

// Replaces whatever the memo held. When the log can be written the click also closes the dialog.
void typeAndPressOk(TfrmEntryLog &dialog, const QString &text) {
    dialog.Memo1->setPlainText(text);
    dialog.Button1->click();
}

// Delivers the press straight to the widget and returns when it has been handled, whether or not
// the widget has the focus.
void sendKey(QWidget *widget, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(widget, &press);
}

} // namespace

TEST_F(TfrmEntryLogTest, CreationStampsTheEntryAndCreatesTheLog) {
    // Stands for a number left by an earlier edit. Were it not reset, OK would rewrite entry 7
    // instead of appending.
    logentrypos = 7;
    TfrmEntryLog dialog;
    EXPECT_EQ(logentrypos, 0);
    EXPECT_EQ(dialog.projectLabel->text(), QStringLiteral("project1.dpr"));
    // The label shows the whole path in lower case, and the temporary folder's name may hold
    // capitals, so the expected text is lowered too.
    EXPECT_EQ(dialog.unitLabel->text(), (m_dir.path() + QStringLiteral("/Unit1")).toLower());
    EXPECT_EQ(dialog.userLabel->text(), QStringLiteral("anna"));
    EXPECT_EQ(dialog.datestampLabel->text(), QStringLiteral("25/12/2001"));
    EXPECT_EQ(dialog.timestampLabel->text(), QStringLiteral("03:45 PM"));
    EXPECT_TRUE(dialog.Memo1->toPlainText().isEmpty());
    // Opening the dialog is enough to create the log, with its count but no entry.
    EXPECT_EQ(TIniFile(logPath()).ReadSections(), QStringList{QStringLiteral("DEFAULTS")});
    EXPECT_EQ(logCount(), 0);
}

TEST_F(TfrmEntryLogTest, TheTimeIsReadBeforeTheDate) {
    // The clock gives its moments in the order they are asked for, so the labels show which was
    // read first: 11:59 PM comes from the first moment, 25/12/2001 from the second.
    const ScopedClock midnight({QDateTime(QDate(2001, 12, 24), QTime(23, 59, 59)),
                                QDateTime(QDate(2001, 12, 25), QTime(0, 0, 0))});
    TfrmEntryLog dialog;
    EXPECT_EQ(dialog.timestampLabel->text(), QStringLiteral("11:59 PM"));
    EXPECT_EQ(dialog.datestampLabel->text(), QStringLiteral("25/12/2001"));
}

TEST_F(TfrmEntryLogTest, TheDateFollowsTheLocale) {
    // Takes the place of the fixture's format until the test ends. The last argument is the time
    // separator, hence 03.45 instead of 03:45.
    const ScopedFormatSettings german("dd.MM.yyyy", '.', '.');
    TfrmEntryLog dialog;
    EXPECT_EQ(dialog.datestampLabel->text(), QStringLiteral("25.12.2001"));
    EXPECT_EQ(dialog.timestampLabel->text(), QStringLiteral("03.45 PM"));
}

TEST_F(TfrmEntryLogTest, TheUserCanComeFromTheSettings) {
    // Both settings must be written before the dialog is created, since its constructor fills the
    // user label.
    SettingsStore::writeBool(QStringLiteral("loggingdefaultUser"), false);
    SettingsStore::writeString(QStringLiteral("loggingUsername"), QStringLiteral("Build Team"));
    EXPECT_EQ(TfrmEntryLog().userLabel->text(), QStringLiteral("Build Team"));
}

// Stored by hand or by an older version: the entry is still logged, on one line.
TEST_F(TfrmEntryLogTest, AStoredUserNameWithLineBreaksIsLoggedWithBlanks) {
    SettingsStore::writeBool(QStringLiteral("loggingdefaultUser"), false);
    // Holds all three kinds of line break. CR LF counts as one and gives a single blank, not two.
    SettingsStore::writeString(QStringLiteral("loggingUsername"),
                               QStringLiteral("Build\r\nTeam\nNight\rShift"));
    EXPECT_EQ(run([](TfrmEntryLog &d) { typeAndPressOk(d, QStringLiteral("nightly build")); }),
              QDialog::Accepted);
    EXPECT_TRUE(m_ui.messages().isEmpty());
    EXPECT_EQ(value(QStringLiteral("LOGENTRY1"), "USER"), QStringLiteral("Build Team Night Shift"));
}

TEST_F(TfrmEntryLogTest, ShowingJoinsTheTimestampAndFocusesTheMemoAtItsEnd) {
    run(
        [](TfrmEntryLog &d) {
            EXPECT_EQ(d.datetimestampLabel->text(), QStringLiteral("24/12/2001, 09:00 AM"));
            // The end of "hello", which has five characters.
            EXPECT_EQ(d.Memo1->textCursor().position(), 5);
            // Asks the dialog for its focus widget, which does not depend on the window being
            // active.
            EXPECT_EQ(d.focusWidget(), d.Memo1);
            d.reject();
        },
        [](TfrmEntryLog &d) {
            d.datestampLabel->setText(QStringLiteral("24/12/2001"));
            d.timestampLabel->setText(QStringLiteral("09:00 AM"));
            d.Memo1->setPlainText(QStringLiteral("hello"));
        });
}

TEST_F(TfrmEntryLogTest, OkAppendsTheEntryWithItsLinesJoined) {
    const int result = run([](TfrmEntryLog &d) {
        typeAndPressOk(d, QStringLiteral("line one\nline two\nline three"));
    });
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_EQ(logCount(), 1);
    const QString section = QStringLiteral("LOGENTRY1");
    EXPECT_EQ(value(section, "USER"), QStringLiteral("anna"));
    EXPECT_EQ(value(section, "UNIT"), (m_dir.path() + QStringLiteral("/unit1")).toLower());
    EXPECT_EQ(value(section, "DATE"), QStringLiteral("25/12/2001"));
    EXPECT_EQ(value(section, "TIME"), QStringLiteral("03:45 PM"));
    // Each line break becomes the two characters backslash and r, so three lines fit in one value
    // of the log.
    EXPECT_EQ(value(section, "ENTRY"), QStringLiteral("line one\\rline two\\rline three"));
    // Beside them the moment that reads alike in every locale.
    const QDateTime opened(QDate(2001, 12, 25), QTime(15, 45, 30));
    // The clock stands at 15:45:30, and the moment keeps the 30 seconds that TIME leaves out.
    EXPECT_EQ(value(section, "MOMENT"), EntryMoment::text(opened));
    EXPECT_EQ(EntryMoment::dateTime(value(section, "MOMENT")), opened);
}

TEST_F(TfrmEntryLogTest, TheTimeWrittenIsTheTimeOfOpening) {
    // Opening uses up the first two moments, one for the time and one for the date. A TIME taken
    // again at OK would come from the third and read 05:30 PM.
    ScopedClock later({QDateTime(QDate(2001, 12, 25), QTime(9, 5)),
                       QDateTime(QDate(2001, 12, 25), QTime(9, 5)),
                       QDateTime(QDate(2001, 12, 25), QTime(17, 30))});
    run([](TfrmEntryLog &d) { typeAndPressOk(d, QStringLiteral("x")); });
    EXPECT_EQ(value(QStringLiteral("LOGENTRY1"), "TIME"), QStringLiteral("09:05 AM"));
}

TEST_F(TfrmEntryLogTest, AnEmptyMemoStillTakesANumber) {
    run([](TfrmEntryLog &d) { d.Button1->click(); });
    EXPECT_EQ(logCount(), 1);
    // Empty and not "(missing)": the key is there without a text.
    EXPECT_EQ(value(QStringLiteral("LOGENTRY1"), "ENTRY"), QString());
}

TEST_F(TfrmEntryLogTest, AnEditRewritesItsEntryAndLeavesTheCount) {
    // The entries are written before the dialog opens, so this also shows that opening keeps an
    // existing log.
    WorkLogFile log(logPath());
    for (int i = 0; i < 9; ++i)
        log.append(
            {0, "bob", "unit9", "01/01/2001", "10:00 AM", "old", "2001-01-01T10:00:00+02:00"});
    const int result = run(
        [](TfrmEntryLog &d) {
            // memoText joins lines with CR LF, whatever the memo uses inside.
            EXPECT_EQ(d.memoText(), QStringLiteral("old\r\ntext"));
            d.Memo1->moveCursor(QTextCursor::End);
            d.Memo1->insertPlainText(QStringLiteral("\nmore"));
            d.Button1->click();
        },
        [](TfrmEntryLog &d) {
            d.userLabel->setText(QStringLiteral("bob"));
            d.unitLabel->setText(QStringLiteral("unit9"));
            d.datestampLabel->setText(QStringLiteral("01/01/2001"));
            d.timestampLabel->setText(QStringLiteral("10:00 AM"));
            d.setMemoText(QStringLiteral("old\r\ntext"));
            // From here on OK rewrites entry 7. It is set last of all, after the constructor's
            // reset.
            logentrypos = 7;
        });
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_EQ(logCount(), 9);
    const QString section = QStringLiteral("LOGENTRY7");
    EXPECT_EQ(value(section, "USER"), QStringLiteral("bob"));
    EXPECT_EQ(value(section, "UNIT"), QStringLiteral("unit9"));
    EXPECT_EQ(value(section, "DATE"), QStringLiteral("01/01/2001"));
    EXPECT_EQ(value(section, "TIME"), QStringLiteral("10:00 AM"));
    EXPECT_EQ(value(section, "ENTRY"), QStringLiteral("old\\rtext\\rmore"));
    // The moment stays that of the first writing; the clock's 2001-12-25 must not replace it.
    EXPECT_EQ(value(section, "MOMENT"), QStringLiteral("2001-01-01T10:00:00+02:00"));
    // The neighbour shows that the number picks exactly one section.
    EXPECT_EQ(value(QStringLiteral("LOGENTRY6"), "ENTRY"), QStringLiteral("old"));
}

struct CloseCase {
    const char *name;
    std::function<void(TfrmEntryLog &)> close;
};

void PrintTo(const CloseCase &c, std::ostream *os) {
    *os << c.name;
}

// The parameter comes from WithParamInterface because the fixture is already a testing::Test;
// TestWithParam would bring in a second one.
class TfrmEntryLogCloseTest : public TfrmEntryLogTest,
                              public testing::WithParamInterface<CloseCase> {};

TEST_P(TfrmEntryLogCloseTest, WritesNoEntryButSavesThePosition) {
    savewindowPos = true;
    const int result = run([](TfrmEntryLog &d) {
        d.Memo1->setPlainText(QStringLiteral("never written"));
        d.move(31, 47);
        GetParam().close(d);
    });
    EXPECT_EQ(result, QDialog::Rejected);
    // Only what opening the dialog created; the typed text has left no section.
    EXPECT_EQ(TIniFile(logPath()).ReadSections(), QStringList{QStringLiteral("DEFAULTS")});
    EXPECT_EQ(logCount(), 0);
    EXPECT_EQ(SettingsStore::readPosition(QStringLiteral("frmEntryLog"), QSize(394, 310)),
              QPoint(31, 47));
}

// Escape goes to the memo and to a button, not to the dialog itself, so the key also has to get
// past the widget that receives it.
INSTANTIATE_TEST_SUITE_P(
    Ways, TfrmEntryLogCloseTest,
    testing::Values(
        CloseCase{"Cancel", [](TfrmEntryLog &d) { d.Button2->click(); }},
        CloseCase{"EscapeInTheMemo", [](TfrmEntryLog &d) { sendKey(d.Memo1, Qt::Key_Escape); }},
        CloseCase{"EscapeOnAButton", [](TfrmEntryLog &d) { sendKey(d.Button1, Qt::Key_Escape); }},
        CloseCase{"CloseBox", [](TfrmEntryLog &d) { d.close(); }}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(TfrmEntryLogTest, APositionIsUsedOnlyWhilePositionsAreSaved) {
    SettingsStore::writePosition(QStringLiteral("frmEntryLog"), QPoint(120, 80));
    QPoint centred;
    run([&](TfrmEntryLog &d) {
        // Taken while the dialog is open, because the centre depends on the size of its frame.
        centred = SettingsStore::centredPosition(d.frameGeometry().size());
        EXPECT_EQ(d.pos(), centred);
        d.move(5, 6);
        d.reject();
    });
    // Nothing was written while saving was off.
    EXPECT_EQ(SettingsStore::readPosition(QStringLiteral("frmEntryLog"), QSize(394, 310)),
              QPoint(120, 80));

    savewindowPos = true;
    run([](TfrmEntryLog &d) {
        EXPECT_EQ(d.pos(), QPoint(120, 80));
        d.reject();
    });
}

TEST_F(TfrmEntryLogTest, AFailedWriteKeepsTheDialogOpenWithTheText) {
    const QString longText(3000, QLatin1Char('w'));
    // 1024 bytes leave room for the empty log made on opening, but not for an entry of 3000
    // characters.
    FileSizeLimit full(1024);
    const int result = run([&](TfrmEntryLog &d) {
        typeAndPressOk(d, longText);
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(d.Memo1->toPlainText(), longText);
        // Guards the index below; on failure it leaves only this step, not the whole test.
        ASSERT_EQ(m_ui.messages().size(), 1);
        const ScriptedUserInterface::Message &message = m_ui.messages()[0];
        EXPECT_EQ(message.caption, QStringLiteral("Jotrix Expert"));
        EXPECT_EQ(message.icon, QMessageBox::Critical);
        EXPECT_TRUE(message.text.contains(logPath())) << message.text.toStdString();
        // The system's own reason has to appear in the message, beside the path of the log.
        EXPECT_TRUE(message.text.contains(QStringLiteral("File too large")))
            << message.text.toStdString();
        // The failed entry has not used up a number, so the next try is LOGENTRY1.
        EXPECT_EQ(logCount(), 0);

        // With room on the disk again, OK saves the same text.
        full.lift();
        // The same dialog is still open, so the text is saved without being typed again.
        d.Button1->click();
    });
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_EQ(value(QStringLiteral("LOGENTRY1"), "ENTRY"), longText);
}

TEST_F(TfrmEntryLogTest, TabLeavesTheMemoForOk) {
    run([](TfrmEntryLog &d) {
        d.activateWindow();
        d.Memo1->setFocus();
        sendKey(d.Memo1, Qt::Key_Tab);
        // The Tab moves the focus and puts no tab character into the text.
        EXPECT_EQ(d.focusWidget(), d.Button1);
        EXPECT_TRUE(d.Memo1->toPlainText().isEmpty());
        d.reject();
    });
}

// Enter stays a new line of the text; Ctrl with either Enter key is OK.
TEST_F(TfrmEntryLogTest, CtrlEnterIsOkAndEnterANewLine) {
    // Qt marks the Enter key of the keypad with KeypadModifier and gives it a key code of its own.
    // Each round appends an entry, so both LOGENTRY1 and LOGENTRY2 are checked at the end.
    for (const Qt::KeyboardModifiers ok :
         {Qt::KeyboardModifiers(Qt::ControlModifier), Qt::ControlModifier | Qt::KeypadModifier}) {
        SCOPED_TRACE(ok.testFlag(Qt::KeypadModifier) ? "keypad Enter" : "Return");
        const int result = run([ok](TfrmEntryLog &d) {
            d.Memo1->setFocus();
            d.Memo1->insertPlainText(QStringLiteral("first"));
            sendKey(d.Memo1, Qt::Key_Return);
            d.Memo1->insertPlainText(QStringLiteral("second"));
            // OK is the default button, so this makes sure that a plain Return in the memo did not
            // press it.
            ASSERT_TRUE(d.isVisible());
            sendKey(d.Memo1, ok.testFlag(Qt::KeypadModifier) ? Qt::Key_Enter : Qt::Key_Return, ok);
        });
        EXPECT_EQ(result, QDialog::Accepted);
    }
    EXPECT_EQ(value(QStringLiteral("LOGENTRY1"), "ENTRY"), QStringLiteral("first\\rsecond"));
    EXPECT_EQ(value(QStringLiteral("LOGENTRY2"), "ENTRY"), QStringLiteral("first\\rsecond"));
}

TEST_F(TfrmEntryLogTest, TheClientAreaHasItsDesignSize) {
    const TfrmEntryLog dialog;
    EXPECT_EQ(dialog.size(), QSize(394, 310));
    EXPECT_EQ(dialog.Memo1->geometry(), QRect(8, 144, 377, 121));
    // The separate date label only holds the value; what the user sees is the joined label.
    // isVisibleTo answers this although the dialog itself is not shown.
    EXPECT_FALSE(dialog.datestampLabel->isVisibleTo(&dialog));
    EXPECT_TRUE(dialog.Button1->isDefault());
}

// Larger, the memo takes the growth and the buttons stay in the corner; smaller than the
// design it does not go.
TEST_F(TfrmEntryLogTest, TheMemoGrowsWithTheWindow) {
    TfrmEntryLog dialog;
    // Qt holds back resize events until a widget is shown, so the layout would not follow without
    // this.
    dialog.show();
    dialog.resize(600, 450);
    // The window grows by 206 by 140, from 394x310 to 600x450, and the memo takes all of it: 377 +
    // 206 = 583 and 121 + 140 = 261.
    EXPECT_EQ(dialog.Memo1->geometry(), QRect(8, 144, 583, 261));
    // QRect's bottom right is the last pixel inside, one less than left plus width.
    EXPECT_EQ(dialog.Button2->geometry().bottomRight(), QPoint(591, 446));
    EXPECT_EQ(dialog.unitLabel->width(), 600 - 148);
    dialog.resize(200, 100);
    EXPECT_EQ(dialog.size(), QSize(394, 310));
}

// A deep path keeps its start and its unit's name, cut in the middle.
TEST_F(TfrmEntryLogTest, ALongUnitIsCutInTheMiddle) {
    TfrmEntryLog dialog;
    dialog.show();
    const QString unit = QStringLiteral("c:\\projects\\customers\\northwind\\invoicing\\"
                                        "reports\\quarterly\\summaryreport");
    dialog.unitLabel->setText(unit);
    const QString shown = dialog.unitLabel->shownText();
    EXPECT_TRUE(shown.startsWith(QStringLiteral("c:\\projects"))) << shown.toStdString();
    EXPECT_TRUE(shown.endsWith(QStringLiteral("summaryreport"))) << shown.toStdString();
    // The ellipsis character that stands for the part cut out.
    EXPECT_TRUE(shown.contains(QChar(0x2026))) << shown.toStdString();
    // Wide enough for the whole path. The cut is made only for showing, so it goes away with the
    // room and never touches text().
    dialog.resize(1000, 310);
    EXPECT_EQ(dialog.unitLabel->shownText(), unit);
    EXPECT_EQ(dialog.unitLabel->text(), unit); // what OK writes
}

// The size is kept like the place, and a stored size smaller than the design is not taken.
TEST_F(TfrmEntryLogTest, TheSizeIsKeptWhilePositionsAreSaved) {
    savewindowPos = true;
    run([](TfrmEntryLog &d) {
        EXPECT_EQ(d.size(), QSize(394, 310));
        d.resize(500, 400);
        d.reject();
    });
    run([](TfrmEntryLog &d) {
        EXPECT_EQ(d.size(), QSize(500, 400));
        d.reject();
    });
    // Only the width is made too small. Each side is limited by itself: 50 becomes 394, while the
    // stored height of 400 is kept.
    SettingsStore::writeInteger(QStringLiteral("frmEntryLogWIDTH"), 50);
    run([](TfrmEntryLog &d) {
        EXPECT_EQ(d.size(), QSize(394, 400));
        d.reject();
    });
}

TEST_F(TfrmEntryLogTest, MemoLinesKeepEveryCharacter) {
    TfrmEntryLog dialog;
    // A no-break space, a blank line and a tab. Qt's toPlainText turns a no-break space into an
    // ordinary one, so memoText has to keep it by other means.
    dialog.setMemoText(QStringLiteral("a\u00a0b\r\n\r\nc\td"));
    EXPECT_EQ(dialog.memoText(), QStringLiteral("a\u00a0b\r\n\r\nc\td"));
}

TEST_F(TfrmEntryLogTest, WithoutACurrentProjectTheDialogDoesNotOpen) {
    // The fixture already has Project1 open; a second project without a group leaves no current
    // one.
    m_host.openProject(m_dir.filePath(QStringLiteral("Second.dpr")));
    EXPECT_THROW(TfrmEntryLog(), ENoCurrentProject);
    // The constructor has to throw before it creates a log, so no file may be left beside either
    // project's name that was tried first.
    EXPECT_FALSE(QFileInfo::exists(logPath()));
}
