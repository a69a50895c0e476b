/*
 * Builds an .xlsx file row by row and keeps count of the entries whose texts it had to change. The
 * constructor opens the library's workbook and writes the heading, addRow() sends a row's texts
 * through addText() and cellText() and adds a date cell when the moment is known, and close()
 * writes the file and frees the workbook. Failures meet in failed(), which keeps the first one in
 * m_error; from then on addRow() refuses rows and close() returns false. m_row only moves forward,
 * because the constant-memory mode cannot return to a row it has flushed.
 */
#include "review/ExportWorkbook.h"

#include "review/TLogObject.h"

#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QStringList>

#include <xlsxwriter.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

// The values are the sheet's column numbers from 0 and the places in headings[], so the two must
// keep the same order; colMoment ends the constructor's loop and must stay last.
enum Column { colLoggedBy, colProject, colUnit, colDate, colTime, colLogEntry, colMoment };

struct Heading {
    const char *title;
    double width; // in characters of the default font
};
constexpr Heading headings[] = {{"Logged by", 14},    {"Project", 16}, {"Unit", 16},
                                {"Date", 11},         {"Time", 10},    {"Log Entry", 80},
                                {"Date and time", 19}};

// An escape as readers decode it: "_x", four hexadecimal digits, "_".
bool opensEscape(QStringView text, qsizetype at) {
    // The length is tested first, so that the places read below exist: "_x0041_" is seven units,
    // with its digits at 2 to 5 and the closing "_" at 6.
    if (at + 7 > text.size() || text[at] != u'_' || text[at + 1] != u'x' || text[at + 6] != u'_')
        return false;
    for (qsizetype i = at + 2; i < at + 6; ++i) {
        // isxdigit() is defined for unsigned char values and EOF, so a character beyond ASCII is
        // passed as 0, which is no digit.
        if (!isxdigit(text[i].unicode() < 0x80 ? text[i].toLatin1() : 0))
            return false;
    }
    return true;
}

// Whether XML can hold the UTF-16 unit at: not U+0000, U+FFFE, U+FFFF nor half a pair.
bool storable(QStringView text, qsizetype at) {
    const QChar c = text[at];
    if (c.isHighSurrogate())
        return at + 1 < text.size() && text[at + 1].isLowSurrogate();
    if (c.isLowSurrogate())
        return at > 0 && text[at - 1].isHighSurrogate();
    return c.unicode() != 0 && c.unicode() != 0xFFFE && c.unicode() != 0xFFFF;
}

// The library tells its failures on stderr as well as in its result; while it writes the
// file, stderr goes nowhere, and the failure is told once, by the caller, in our words.
class QuietStandardError {
public:
    // Descriptor 2 belongs to the process, so the stderr of other threads is silent too while this
    // object lives. The flush lets text written before go to the real stderr.
    QuietStandardError() {
        std::fflush(stderr);
        m_saved = ::dup(STDERR_FILENO);
        const int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        // Without a saved copy stderr could not be brought back, so it is then left as it is.
        if (m_saved >= 0 && nowhere >= 0)
            ::dup2(nowhere, STDERR_FILENO);
        if (nowhere >= 0)
            ::close(nowhere);
    }
    ~QuietStandardError() {
        // Flushed while stderr still leads nowhere, or buffered text of the library would come out
        // after the switch back.
        std::fflush(stderr);
        if (m_saved < 0)
            return;
        ::dup2(m_saved, STDERR_FILENO);
        ::close(m_saved);
    }
    QuietStandardError(const QuietStandardError &) = delete;
    QuietStandardError &operator=(const QuietStandardError &) = delete;

private:
    int m_saved = -1;
};

} // namespace

// Keeps the library's types out of the header. The library owns the sheet and the formats:
// workbook_close() frees them with the workbook, after which these pointers must not be used.
struct ExportWorkbook::Book {
    QByteArray tempFolder;
    lxw_workbook *workbook = nullptr;
    lxw_worksheet *sheet = nullptr;
    lxw_format *heading = nullptr;
    lxw_format *moment = nullptr;
};

ExportWorkbook::ExportWorkbook(const QString &fileName, const QString &tempFolder,
                               QStringView projectName, qsizetype rows)
    : m_book(std::make_unique<Book>()) {
    // Kept in the Book, so that the pointer handed over in options.tmpdir stays valid as long as
    // the workbook.
    m_book->tempFolder = QFile::encodeName(tempFolder);
    lxw_workbook_options options = {};
    options.constant_memory = LXW_TRUE;
    options.tmpdir = m_book->tempFolder.data();
    m_book->workbook = workbook_new_opt(QFile::encodeName(fileName).constData(), &options);
    if (!m_book->workbook) {
        failed(LXW_ERROR_MEMORY_MALLOC_FAILED);
        return;
    }
    m_book->sheet = workbook_add_worksheet(m_book->workbook, nullptr);
    m_book->heading = workbook_add_format(m_book->workbook);
    format_set_bold(m_book->heading);
    format_set_bottom(m_book->heading, LXW_BORDER_THIN);
    m_book->moment = workbook_add_format(m_book->workbook);
    format_set_num_format(m_book->moment, "yyyy-mm-dd hh:mm:ss");
    if (!m_book->sheet || !m_book->heading || !m_book->moment) {
        failed(LXW_ERROR_MEMORY_MALLOC_FAILED);
        return;
    }
    m_projectName = cellText(projectName, nullptr);

    lxw_worksheet *sheet = m_book->sheet;
    for (int column = colLoggedBy; column <= colMoment; ++column) {
        const Heading &h = headings[column];
        worksheet_set_column(sheet, column, column, h.width,
                             column == colMoment ? m_book->moment : nullptr);
        worksheet_write_string(sheet, 0, column, h.title, m_book->heading);
    }
    // The heading stays in sight and offers the spreadsheet's sort and filter.
    worksheet_freeze_panes(sheet, 1, 0);
    // Entries fill the rows from 1 on, under the heading's row 0: 3 entries give a filter over
    // rows 0 to 3. The cap is the sheet's last row, 1048575.
    worksheet_autofilter(sheet, 0, colLoggedBy, lxw_row_t(qMin(rows, maxRows - 1)), colMoment);
}

ExportWorkbook::~ExportWorkbook() {
    if (m_book->workbook) {
        // Frees it; the file it would write is a temporary one the caller throws away.
        const QuietStandardError quiet;
        workbook_close(m_book->workbook);
    }
}

QByteArray ExportWorkbook::cellText(QStringView text, CellChanges *changes) {
    CellChanges found;
    // Most texts hold nothing to change and are converted as they are, up to a cell's length.
    qsizetype first = 0;
    const qsizetype plain = qMin(text.size(), maxCellLength);
    while (first < plain && storable(text, first) && !opensEscape(text, first))
        ++first;
    if (first == maxCellLength && first < text.size() && text[first - 1].isHighSurrogate())
        --first; // a pair stays whole
    QByteArray bytes;
    if (first == text.size()) {
        bytes = text.toUtf8();
    } else {
        // The cell's limit holds for the text as stored, its escapes grown: what does not fit
        // whole is cut, an escape with what it escapes, a pair with its other half.
        QString held = text.left(first).toString();
        held.reserve(qMin(text.size() + 16, maxCellLength));
        for (qsizetype i = first; i < text.size(); ++i) {
            QString piece;
            bool replaced = false;
            if (!storable(text, i)) {
                piece = QChar::ReplacementCharacter;
                replaced = true;
            } else if (opensEscape(text, i)) {
                // Escapes the underscore alone; the rest follows as plain units, so "_x0041_" is
                // stored as "_x005F_x0041_", 13 units for 7.
                piece = QStringLiteral("_x005F_");
            } else if (text[i].isHighSurrogate()) {
                piece = text.sliced(i, 2).toString();
            } else {
                piece = text[i];
            }
            // A piece goes in whole or not at all: with 32760 units held, a seven-unit escape just
            // fits; with 32761 it is left out and the text ends there.
            if (held.size() + piece.size() > maxCellLength) {
                found.cut = true;
                break;
            }
            held += piece;
            found.replaced = found.replaced || replaced;
            // A whole pair was added as one piece, so its low half is passed over; a lone high
            // half was replaced, and the unit after it is still to be looked at.
            i += text[i].isHighSurrogate() && !replaced ? 1 : 0;
        }
        bytes = held.toUtf8();
    }
    if (changes)
        *changes = found;
    return bytes;
}

QString ExportWorkbook::changesText() const {
    const auto entries = [](qsizetype count) {
        return count == 1 ? QCoreApplication::translate("ExportWorkbook", "1 entry")
                          : QCoreApplication::translate("ExportWorkbook", "%1 entries").arg(count);
    };
    QStringList parts;
    if (m_cutEntries > 0)
        parts << QCoreApplication::translate(
                     "ExportWorkbook",
                     "%1 had a text longer than the %2 characters a cell holds, cut "
                     "there.")
                     .arg(entries(m_cutEntries))
                     .arg(maxCellLength);
    if (m_replacedEntries > 0)
        parts << QCoreApplication::translate(
                     "ExportWorkbook",
                     "%1 held characters no workbook can store (U+0000, U+FFFE, "
                     "U+FFFF or half of a surrogate pair), each replaced by U+FFFD.")
                     .arg(entries(m_replacedEntries));
    return parts.join(u' ');
}

bool ExportWorkbook::failed(int error) {
    // The first failure is kept, so addRow() may report a general error after addText() has
    // already told the exact one.
    if (m_error.isEmpty()) {
        m_error = QString::fromUtf8(lxw_strerror(lxw_error(error)));
        if (errno != 0)
            m_error +=
                QLatin1StringView(" (") + QString::fromLocal8Bit(std::strerror(errno)) + u')';
    }
    return false;
}

bool ExportWorkbook::addText(int column, QStringView text, CellChanges &changes) {
    CellChanges cell;
    const QByteArray bytes = cellText(text, &cell);
    changes.cut = changes.cut || cell.cut;
    changes.replaced = changes.replaced || cell.replaced;
    const lxw_error error =
        worksheet_write_string(m_book->sheet, m_row, lxw_col_t(column), bytes.constData(), nullptr);
    return error == LXW_NO_ERROR || failed(error);
}

bool ExportWorkbook::addRow(const ExportCells &row) {
    if (!m_error.isEmpty())
        return false;
    // m_row is the row last written, with the heading at 0, so the last entry goes to row 1048575
    // and a sheet takes 1048575 entries.
    if (m_row + 1 >= maxRows)
        return failed(LXW_ERROR_WORKSHEET_INDEX_OUT_OF_RANGE);
    ++m_row;
    CellChanges changes;
    // A row of several logs listed together names its own project.
    const bool ownProject = !row.project.isNull();
    if (!addText(colLoggedBy, row.loggedBy, changes) ||
        (ownProject ? !addText(colProject, row.project, changes)
                    : worksheet_write_string(m_book->sheet, m_row, colProject,
                                             m_projectName.constData(), nullptr) != LXW_NO_ERROR) ||
        !addText(colUnit, row.unit, changes) || !addText(colDate, row.date, changes) ||
        !addText(colTime, row.time, changes) || !addText(colLogEntry, row.entry, changes))
        return failed(LXW_ERROR_PARAMETER_VALIDATION);
    m_cutEntries += changes.cut;
    m_replacedEntries += changes.replaced;
    m_changedEntries += changes.cut || changes.replaced;
    if (row.day != TLogObject::unreadable && row.msecs != TLogObject::unreadable) {
        const QDate date = QDate::fromJulianDay(row.day);
        // The years a spreadsheet's dates reach; another stays without a date cell.
        if (date.year() >= 1900 && date.year() <= 9999) {
            // For example, 45296789 ms gives hour 12, minute 754 % 60 = 34 and 56.789 seconds.
            lxw_datetime moment = {
                date.year(),         date.month(),           date.day(),
                row.msecs / 3600000, row.msecs / 60000 % 60, row.msecs % 60000 / 1000.0};
            const lxw_error error =
                worksheet_write_datetime(m_book->sheet, m_row, colMoment, &moment, m_book->moment);
            if (error != LXW_NO_ERROR)
                return failed(error);
        }
    }
    return true;
}

bool ExportWorkbook::close() {
    if (!m_book->workbook)
        return false;
    // Cleared so that an errno which failed() adds to its text stems from the closing and not from
    // an earlier call.
    errno = 0;
    lxw_error error;
    {
        const QuietStandardError quiet;
        error = workbook_close(m_book->workbook);
    }
    // workbook_close() frees the workbook even when it reports an error, so the destructor must
    // not close it again.
    m_book->workbook = nullptr;
    if (!m_error.isEmpty())
        return false;
    return error == LXW_NO_ERROR || failed(error);
}
