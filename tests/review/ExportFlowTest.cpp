/*
 * Drives the review's export button from the save dialog's answer to the file on disk and the
 * message shown. The fixture opens a project in a temporary folder, logs two entries and fixes the
 * clock and date format, so whole files can be compared. A test queues its answers in the scripted
 * user interface first, then exportAs opens the review, runs an optional step and clicks. The
 * interface keeps the save requests and messages of the whole test, so a test with several exports
 * sees them accumulate.
 */
#include "expert/ExpertState.h"
#include "platform/rtl/LowerCase.h"
#include "PlayReview.h"
#include "review/ExportWorkbook.h"
#include "review/gui/LogExport.h"
#include "review/gui/TfrmReviewLog.h"
#include "review/TLogFilter.h"
#include "support/FakeHostServices.h"
#include "support/FileSizeLimit.h"
#include "support/ScopedClock.h"
#include "support/ScopedFormatSettings.h"
#include "support/ScriptedUserInterface.h"
#include "support/SpreadsheetReaders.h"
#include "worklog/WorkLogFile.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QScopedValueRollback>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>

namespace {

using namespace SpreadsheetReaders;

// Also notes whether the hourglass was up when a message showed.
class RecordingUserInterface : public ScriptedUserInterface {
public:
    // Holds one value per message, in the order shown, so {false} also proves that a single
    // message appeared.
    QList<bool> busyAtMessage;

    QMessageBox::StandardButton messageBox(QWidget *parent, QMessageBox::Icon icon,
                                           const QString &caption, const QString &text,
                                           QMessageBox::StandardButtons buttons,
                                           QMessageBox::StandardButton defaultButton,
                                           const QString &informativeText) override {
        // Noted before the base class answers, so it is the cursor as the caller left it.
        // overrideCursor is null when no override cursor is set.
        busyAtMessage.append(QApplication::overrideCursor() != nullptr);
        return ScriptedUserInterface::messageBox(parent, icon, caption, text, buttons,
                                                 defaultButton, informativeText);
    }
};

// What the user is told once a file is written: which file, in which format.
QString success(const QString &fileName, const char *format) {
    // Both values go into one arg call, which fills the places in a single pass: a "%2" inside the
    // file name would stay as it is.
    return QStringLiteral("Selected log details successfully exported.\n\n%1 written as a %2.")
        .arg(QDir::toNativeSeparators(fileName), QLatin1StringView(format));
}

QString blanks(int count) {
    return QString(count, u' ');
}

// A file that cannot be opened gives "(unreadable)" rather than nothing, so a missing export is
// not mistaken for an empty one.
QByteArray contents(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

class ExportFlowTest : public testing::Test {
protected:
    ExportFlowTest() {
        m_host.openProject(projectFile());
        const WorkLogFile log(WorkLogFile::fileNameFor(projectFile()));
        // Logged oldest first, while the expected rows stand newest first. The folder of the unit
        // and the escaped \r are there to be changed on the way out: the exports hold "unit1" and
        // "First line second line".
        log.append({0, "jdoe", "c:\\work\\demo\\unit1", "24/12/2001", "09:00 AM",
                    "First line\\rsecond line"});
        log.append({0, "ana", "main", "25/12/2001", "03:00 PM", "Fixed a, b"});
    }

    QString projectFile() const { return m_dir.filePath(QStringLiteral("Project1.dpr")); }
    QString path(const char *name) const { return m_dir.filePath(QLatin1StringView(name)); }

    void review(const std::function<void(TfrmReviewLog &)> &step) { playReview(m_ui, step); }
    // The answer must be queued before the click, because the click opens the dialog. The step in
    // before runs with the review open but nothing exported yet, which is where a test sets a
    // filter or limits the disk. filterIndex counts the dialog's types from 0, the text report.
    void exportAs(const QString &fileName, const std::function<void(TfrmReviewLog &)> &before = {},
                  int filterIndex = 0) {
        m_ui.answerNextSave(fileName, filterIndex);
        review([&](TfrmReviewLog &window) {
            if (before)
                before(window);
            ASSERT_TRUE(window.ToolButton6->isEnabled());
            window.ToolButton6->click();
        });
    }
    QStringList messageTexts() const {
        QStringList texts;
        for (const auto &message : m_ui.messages())
            texts << message.text;
        return texts;
    }
    // Hidden files are listed too, so a temporary file left behind by an export would show up. The
    // order is by character code: "Project1.log" comes before "export.txt" because capitals sort
    // first.
    QStringList filesInFolder() const {
        return QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }

    // Declared first and so destroyed last: the folder is removed after the members below are
    // gone.
    QTemporaryDir m_dir;
    FakeHostServices m_host;
    RecordingUserInterface m_ui;
    // The expected texts rest on this format, both in the date column and in the report's "Report
    // Date" line.
    const ScopedFormatSettings m_locale{"dd/MM/yyyy", '/'};
    // Appears in the report as "25/12/2001, 03:45 PM": twelve-hour time, without the 30 seconds.
    ScopedClock m_clock{QDateTime(QDate(2001, 12, 25), QTime(15, 45, 30))};
    QScopedValueRollback<bool> m_savePositions{savewindowPos, false};
    // Each test's first export opens where a first export of the session does.
    QScopedValueRollback<QString> m_exportFolder{lastExportFolder, QString()};
};

// What the grid shows, newest first: the unit without its folder, the entry on one line.
QString reportRows() {
    // The columns are padded to 22, 16, 13 and 11 characters, for example "ana" with 19 blanks and
    // "jdoe" with 18. The entry therefore starts after 62 characters, which leaves it 60 of the
    // 122 that the report's rules span.
    return "ana" + blanks(19) + "main" + blanks(12) + "25/12/2001" + blanks(3) + "03:00 PM" +
           blanks(3) + "Fixed a, b\r\n" + "jdoe" + blanks(18) + "unit1" + blanks(11) +
           "24/12/2001" + blanks(3) + "09:00 AM" + blanks(3) + "First line second line\r\n";
}

// filterLine brings its own line end. An empty one leaves just the blank line before the column
// titles, a filter adds its line above that blank one. The labels are padded to 15 characters, and
// the project's whole path is expected in lower case.
QString reportHeading(const QString &projectFile, const QString &filterLine) {
    const QString macron(QChar(0x00AF));
    return "Jotrix Report Log\r\n" + macron.repeated(27) + "\r\n\r\n" + "Project" + blanks(8) +
           LowerCase(projectFile) + "\r\n" + "Report Date    25/12/2001, 03:45 PM\r\n" +
           "Order          Date and time descending\r\n" + filterLine + "\r\n" + "Logged by" +
           blanks(13) + "Unit" + blanks(12) + "Date" + blanks(9) + "Time" + blanks(7) +
           "Log Entry\r\n" + macron.repeated(122) + "\r\n";
}

// Written, but not whole: the success message adds how many entries the spreadsheet changed.
TEST_F(ExportFlowTest, ASpreadsheetThatCouldNotKeepAnEntryWholeSaysSo) {
    // Dated after the fixture's two entries and 300 characters long, so it passes the 255 a cell
    // holds. The other two fit, hence a count of 1.
    const WorkLogFile log(WorkLogFile::fileNameFor(projectFile()));
    log.append({0, "ana", "main", "26/12/2001", "03:00 PM", QString(300, u'x')});
    exportAs(path("export.xls"));
    ASSERT_EQ(m_ui.messages().size(), 1);
    EXPECT_EQ(m_ui.messages()[0].icon, QMessageBox::Information);
    EXPECT_EQ(m_ui.messages()[0].text,
              success(path("export.xls"), "spreadsheet file") +
                  "\n\n1 entry could not be kept whole: the .xls format cuts a cell at 255 "
                  "characters and has no place for characters outside Windows-1252, which "
                  "became \"?\". An .xlsx or .csv export keeps them whole.");
}

TEST_F(ExportFlowTest, WritesTheRowsShownAsATextReport) {
    exportAs(path("export.txt"));

    ASSERT_EQ(m_ui.saveRequests().size(), 1);
    const UserInterface::SaveRequest &request = m_ui.saveRequests().constFirst();
    EXPECT_EQ(request.caption, "Jotrix: Export log details");
    // The project's name with the type's extension, in the project's folder.
    EXPECT_EQ(request.fileName, "project1.txt");
    EXPECT_EQ(request.folder, QFileInfo(projectFile()).absolutePath());
    // Runs parallel to the filters below: the same index gives a type's extension and its label.
    // "All files" comes last, with an empty extension.
    EXPECT_EQ(request.extensions, QStringList({"txt", "csv", "xls", "xlsx", ""}));
    EXPECT_EQ(request.filters,
              QStringList({"Text files (*.txt)", "Comma Separated Value files (*.csv)",
                           "Excel Spreadsheet files (*.xls)", "Excel Workbook files (*.xlsx)",
                           "All files (*)"}));
    EXPECT_EQ(request.filterIndex, 0);

    // Compared as text rather than bytes, since each macron of the heading takes two bytes in
    // UTF-8. The report closes with a rule of 122 underscores, as wide as the one under the
    // titles.
    EXPECT_EQ(QString::fromUtf8(contents(path("export.txt"))),
              reportHeading(projectFile(), {}) + reportRows() + QString(122, u'_') + "\r\n");
    ASSERT_EQ(m_ui.messages().size(), 1);
    EXPECT_EQ(m_ui.messages()[0].icon, QMessageBox::Information);
    EXPECT_EQ(m_ui.messages()[0].caption, "Jotrix Expert");
    EXPECT_EQ(m_ui.messages()[0].text, success(path("export.txt"), "text report"));
    // The hourglass must be down before the message appears, or the user would face a message box
    // with a busy cursor.
    EXPECT_EQ(m_ui.busyAtMessage, QList<bool>{false});
}

TEST_F(ExportFlowTest, TheReportNamesTheFilterAndHoldsOnlyTheRowsItLetsThrough) {
    // The kind of filter is chosen first, then the value is looked up among those in ComboBox4. It
    // is found by the short name "unit1", not by the path in the log. ana's entry belongs to main
    // and drops out of the report.
    exportAs(path("export.txt"), [](TfrmReviewLog &window) {
        window.ComboBox3->setCurrentIndex(fkUnit);
        window.ComboBox4->setCurrentIndex(window.ComboBox4->findText(QStringLiteral("unit1")));
    });
    EXPECT_EQ(QString::fromUtf8(contents(path("export.txt"))),
              reportHeading(projectFile(), QStringLiteral("Filter         Unit = unit1\r\n")) +
                  "jdoe" + blanks(18) + "unit1" + blanks(11) + "24/12/2001" + blanks(3) +
                  "09:00 AM" + blanks(3) + "First line second line\r\n" + QString(122, u'_') +
                  "\r\n");
}

// The extension picks the format, in any case; anything but csv and xls is a text report.
TEST_F(ExportFlowTest, TheExtensionChoosesTheFormat) {
    exportAs(path("Export.CSV"));
    // Only the entry with a comma is quoted. The project stands as a lower-case file name without
    // its folder.
    EXPECT_EQ(contents(path("Export.CSV")),
              "Logged by,Project,Unit,Date,Time,Log Entry\r\n"
              "ana,project1.dpr,main,25/12/2001,03:00 PM,\"Fixed a, b\"\r\n"
              "jdoe,project1.dpr,unit1,24/12/2001,09:00 AM,First line second line\r\n");

    exportAs(path("Export.Xls"));
    const QByteArray sheet = contents(path("Export.Xls"));
    // fromHex skips the blanks, so ten bytes are compared, zero bytes included.
    EXPECT_TRUE(sheet.startsWith(QByteArray::fromHex("0908 0600 0000 1000 0000")));
    EXPECT_TRUE(sheet.contains("project1.dpr"));
    EXPECT_TRUE(sheet.contains("First line second line"));

    exportAs(path("export.log"));
    EXPECT_TRUE(contents(path("export.log")).startsWith("Jotrix Report Log\r\n"));
    EXPECT_EQ(messageTexts(), QStringList({success(path("Export.CSV"), "comma-separated file"),
                                           success(path("Export.Xls"), "spreadsheet file"),
                                           success(path("export.log"), "text report")}));
}

// The workbook holds the grid's cells and each row's moment as a date, and the message says
// which entries it had to cut.
TEST_F(ExportFlowTest, TheWorkbookHoldsTheCellsAndTheMomentsAndSaysWhatItCut) {
    const QString python = pythonWithOpenpyxl();
    if (python.isEmpty())
        GTEST_SKIP() << "python3 with openpyxl is not installed";
    const WorkLogFile log(WorkLogFile::fileNameFor(projectFile()));
    // Two characters over the limit, and different from the rest: if the cut fell elsewhere, the
    // comparison with left(maxCellLength) below would fail.
    const QString longText = QString(ExportWorkbook::maxCellLength, u'a') + "bc";
    log.append({0, "bo", "main", "23/12/2001", "08:15 AM", longText});
    exportAs(path("Export.XLSX"));

    const OpenpyxlSheet sheet = readWithOpenpyxl(python, path("Export.XLSX"));
    // Asserted first, because the rows mean nothing if the script failed; its error output then
    // explains why.
    ASSERT_EQ(sheet.run.exitCode, 0) << sheet.run.err.toStdString();
    const QStringList heading = {"Logged by", "Project",   "Unit",         "Date",
                                 "Time",      "Log Entry", "Date and time"};
    // The seventh column joins date and time into one real moment: 25/12/2001 with 03:00 PM reads
    // back as 2001-12-25T15:00:00. The entry of 23 December is the oldest and so comes last, cut
    // to the limit.
    EXPECT_EQ(sheet.rows,
              Rows({heading,
                    {"ana", "project1.dpr", "main", "25/12/2001", "03:00 PM", "Fixed a, b",
                     "2001-12-25T15:00:00"},
                    {"jdoe", "project1.dpr", "unit1", "24/12/2001", "09:00 AM",
                     "First line second line", "2001-12-24T09:00:00"},
                    {"bo", "project1.dpr", "main", "23/12/2001", "08:15 AM",
                     longText.left(ExportWorkbook::maxCellLength), "2001-12-23T08:15:00"}}));
    EXPECT_EQ(messageTexts(),
              QStringList{success(path("Export.XLSX"), "workbook") +
                          "\n\n1 entry had a text longer than the 32767 characters a cell holds, "
                          "cut there."});
    EXPECT_EQ(m_ui.messages()[0].icon, QMessageBox::Information);
}

struct TypedNameCase {
    const char *name;
    int filterIndex;
    const char *written;
    // A QByteArray and not a C string, because the spreadsheet's first bytes include zeros, where
    // a C string would end.
    QByteArray start;
};

// googletest finds this by the argument's type, so it must stay in the namespace of TypedNameCase.
// Without it, a failure would print the struct as raw bytes.
void PrintTo(const TypedNameCase &c, std::ostream *os) {
    *os << c.name;
}

// Joins the fixture's helpers with GetParam, so the parameterized test can call exportAs and path
// like the plain tests.
class ExportTypedName : public ExportFlowTest, public testing::WithParamInterface<TypedNameCase> {};

// A name typed without an extension is written in the type chosen in the dialog.
TEST_P(ExportTypedName, TakesTheChosenTypesExtensionAndFormat) {
    exportAs(path("mylog"), {}, GetParam().filterIndex);
    const QString written = path(GetParam().written);
    EXPECT_TRUE(contents(written).startsWith(GetParam().start))
        << contents(written).left(40).toStdString();
    EXPECT_FALSE(QFileInfo::exists(path("mylog")));
    // The listing must match exactly: the log and one export, with no second file under another
    // extension.
    EXPECT_EQ(filesInFolder(), QStringList({"Project1.log", QFileInfo(written).fileName()}));
}

// The numbers are positions in the dialog's list of types, 0 for text up to 4 for "All files". The
// lambda turns name into the last part of the test's name, so names must be unique and hold
// letters and digits only.
INSTANTIATE_TEST_SUITE_P(
    Types, ExportTypedName,
    testing::Values(TypedNameCase{"Text", 0, "mylog.txt", "Jotrix Report Log\r\n"},
                    TypedNameCase{"Csv", 1, "mylog.csv", "Logged by,Project,Unit"},
                    TypedNameCase{"Spreadsheet", 2, "mylog.xls",
                                  QByteArray::fromHex("0908 0600 0000 1000 0000")},
                    TypedNameCase{"Workbook", 3, "mylog.xlsx", "PK\x03\x04"},
                    // "All files" names no type: the text report, as the default extension.
                    TypedNameCase{"AllFiles", 4, "mylog.txt", "Jotrix Report Log\r\n"}),
    [](const auto &info) { return std::string(info.param.name); });

// The project file and its log are never replaced: the dialog comes back for another name.
TEST_F(ExportFlowTest, TheProjectsOwnFilesAreRefusedAndTheDialogAsksAgain) {
    // The fixture writes no Project1.dpr to disk, so this is "(unreadable)" before and after. The
    // comparison below thus shows that no export was written under that name. The log does exist
    // and is compared by its bytes.
    const QByteArray project = contents(projectFile());
    const QByteArray log = contents(path("Project1.log"));
    // Answers are used in the order queued: both refused names first, then the entries.csv that
    // exportAs adds. One click therefore leads to three save requests.
    m_ui.answerNextSave(projectFile(), 4);
    m_ui.answerNextSave(path("Project1.log"), 4);
    exportAs(path("entries.csv"), {}, 1);

    EXPECT_EQ(contents(projectFile()), project);
    EXPECT_EQ(contents(path("Project1.log")), log);
    EXPECT_TRUE(contents(path("entries.csv")).startsWith("Logged by,Project"));
    ASSERT_EQ(m_ui.saveRequests().size(), 3);
    EXPECT_EQ(messageTexts(),
              QStringList({QDir::toNativeSeparators(projectFile()) +
                               " is the project file: the export would replace it.\nChoose "
                               "another name.",
                           QDir::toNativeSeparators(path("Project1.log")) +
                               " is the project's work log: the export would replace it.\n"
                               "Choose another name.",
                           success(path("entries.csv"), "comma-separated file")}));
    EXPECT_EQ(m_ui.messages()[0].icon, QMessageBox::Warning);
}

// The first export opens in the project's folder, the next ones where the last one went.
TEST_F(ExportFlowTest, TheDialogOpensInTheFolderLastUsed) {
    ASSERT_TRUE(QDir(m_dir.path()).mkdir(QStringLiteral("out")));
    exportAs(path("out/first.csv"), {}, 1);
    // The name answered lies in the project's folder, yet the dialog must have opened in "out",
    // where the first export went. The suggested name starts afresh as project1.txt and does not
    // repeat first.csv.
    exportAs(path("second.txt"));
    ASSERT_EQ(m_ui.saveRequests().size(), 2);
    EXPECT_EQ(m_ui.saveRequests()[0].folder, QFileInfo(projectFile()).absolutePath());
    EXPECT_EQ(m_ui.saveRequests()[1].folder, path("out"));
    EXPECT_EQ(m_ui.saveRequests()[1].fileName, "project1.txt");
}

TEST_F(ExportFlowTest, CancellingWritesAndSaysNothing) {
    // No save answer is queued, so the dialog counts as cancelled. The click still leaves one
    // request behind, which proves that the dialog was opened.
    review([](TfrmReviewLog &window) { window.ToolButton6->click(); });
    EXPECT_EQ(m_ui.saveRequests().size(), 1);
    EXPECT_TRUE(m_ui.messages().isEmpty());
    EXPECT_EQ(filesInFolder(), QStringList{"Project1.log"});
}

// As the save dialog's default extension: "txt" is added, and that name is asked about too.
TEST_F(ExportFlowTest, ANameWithoutExtensionGetsTxt) {
    exportAs(path("export"));
    EXPECT_TRUE(contents(path("export.txt")).startsWith("Jotrix Report Log\r\n"));
    EXPECT_FALSE(QFileInfo::exists(path("export")));
    EXPECT_EQ(messageTexts(), QStringList{success(path("export.txt"), "text report")});

    // The first export is removed and a file with known contents put in its place, so the next
    // steps can tell a kept file from a replaced one.
    QFile(path("export.txt")).remove();
    QFile old(path("export.txt"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old export");
    old.close();
    // Answering No must leave the old file and add no success message: the first export's message
    // and this question make two.
    m_ui.answerNextMessage(QMessageBox::No);
    exportAs(path("export"));
    EXPECT_EQ(contents(path("export.txt")), "old export");
    ASSERT_EQ(m_ui.messages().size(), 2);
    EXPECT_EQ(m_ui.messages()[1].icon, QMessageBox::Warning);
    EXPECT_EQ(m_ui.messages()[1].text, QDir::toNativeSeparators(path("export.txt")) +
                                           " already exists.\nDo you want to replace it?");

    m_ui.answerNextMessage(QMessageBox::Yes);
    exportAs(path("export"));
    EXPECT_TRUE(contents(path("export.txt")).startsWith("Jotrix Report Log\r\n"));
    // Skips the first export's success and the question answered with No. What remains is the same
    // question again, then the success that follows Yes.
    EXPECT_EQ(messageTexts().mid(2),
              QStringList({messageTexts()[1], success(path("export.txt"), "text report")}));
}

TEST_F(ExportFlowTest, AFailureIsShownWithTheFileAndNotReportedAsDone) {
    // The folder "gone" is not created, so the file cannot be opened for writing.
    const QString missing = m_dir.filePath(QStringLiteral("gone/export.csv"));
    exportAs(missing);
    ASSERT_EQ(m_ui.messages().size(), 1);
    const auto &message = m_ui.messages()[0];
    EXPECT_EQ(message.icon, QMessageBox::Critical);
    EXPECT_EQ(message.caption, "Jotrix Expert");
    // Just the start is compared, because the system's own reason follows the colon.
    EXPECT_TRUE(message.text.startsWith("Cannot write the comma-separated file \"" +
                                        QDir::toNativeSeparators(missing) + "\": "))
        << message.text.toStdString();
    EXPECT_EQ(m_ui.busyAtMessage, QList<bool>{false});
    // The cursor must be restored on the failing path as well, or the hourglass would outlast the
    // export.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_FALSE(QFileInfo::exists(missing));
}

// The disk fills while the report is written: the file the user chose to replace stays whole.
TEST_F(ExportFlowTest, AFailedExportLeavesTheOldFile) {
    QFile old(path("export.txt"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old export");
    old.close();
    // Declared outside the step so that the limit outlives it and still holds while the click
    // writes the report.
    std::optional<FileSizeLimit> full;
    // The report is longer than 512 bytes: its two macron rules and the closing underscores alone
    // take 54 + 244 + 122 = 420, before the titles and both rows.
    exportAs(path("export.txt"), [&](TfrmReviewLog &) { full.emplace(512); });
    full.reset();
    EXPECT_EQ(contents(path("export.txt")), "old export");
    // The old export is still there and no partly written file remains beside it.
    EXPECT_EQ(filesInFolder(), QStringList({"Project1.log", "export.txt"}));
    // No question about replacing comes first: the name was given with its extension, unlike the
    // bare "export" above, so the failure is the one message.
    ASSERT_EQ(m_ui.messages().size(), 1);
    EXPECT_EQ(m_ui.messages()[0].icon, QMessageBox::Critical);
    EXPECT_EQ(m_ui.messages()[0].text, "Cannot write the text report \"" +
                                           QDir::toNativeSeparators(path("export.txt")) +
                                           "\": File too large");
}

} // namespace
