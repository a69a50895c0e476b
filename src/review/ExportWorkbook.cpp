#include "review/ExportWorkbook.h"

#include "review/TLogObject.h"

#include <QDate>
#include <QFile>

#include <xlsxwriter.h>

#include <cerrno>
#include <cstring>

namespace {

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
    if (at + 7 > text.size() || text[at] != u'_' || text[at + 1] != u'x' || text[at + 6] != u'_')
        return false;
    for (qsizetype i = at + 2; i < at + 6; ++i) {
        if (!isxdigit(text[i].unicode() < 0x80 ? text[i].toLatin1() : 0))
            return false;
    }
    return true;
}

} // namespace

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
    worksheet_autofilter(sheet, 0, colLoggedBy, lxw_row_t(qMin(rows, maxRows - 1)), colMoment);
}

ExportWorkbook::~ExportWorkbook() {
    if (m_book->workbook) {
        // Frees it; the file it would write is a temporary one the caller throws away.
        workbook_close(m_book->workbook);
    }
}

QByteArray ExportWorkbook::cellText(QStringView text, bool *cut) {
    const bool tooLong = text.size() > maxCellLength;
    if (cut)
        *cut = tooLong;
    if (tooLong) {
        qsizetype length = maxCellLength;
        if (text[length - 1].isHighSurrogate())
            --length;
        text = text.left(length);
    }
    if (!text.contains(u"_x"))
        return text.toUtf8();
    QString escaped;
    escaped.reserve(text.size() + 16);
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (opensEscape(text, i))
            escaped += QLatin1StringView("_x005F");
        escaped += text[i];
    }
    return escaped.toUtf8();
}

bool ExportWorkbook::failed(int error) {
    if (m_error.isEmpty()) {
        m_error = QString::fromUtf8(lxw_strerror(lxw_error(error)));
        if (errno != 0)
            m_error +=
                QLatin1StringView(" (") + QString::fromLocal8Bit(std::strerror(errno)) + u')';
    }
    return false;
}

bool ExportWorkbook::addText(int column, QStringView text, bool &cut) {
    bool cellCut = false;
    const QByteArray bytes = cellText(text, &cellCut);
    cut = cut || cellCut;
    const lxw_error error =
        worksheet_write_string(m_book->sheet, m_row, lxw_col_t(column), bytes.constData(), nullptr);
    return error == LXW_NO_ERROR || failed(error);
}

bool ExportWorkbook::addRow(const ExportCells &row) {
    if (!m_error.isEmpty())
        return false;
    if (m_row + 1 >= maxRows)
        return failed(LXW_ERROR_WORKSHEET_INDEX_OUT_OF_RANGE);
    ++m_row;
    bool cut = false;
    if (!addText(colLoggedBy, row.loggedBy, cut) ||
        worksheet_write_string(m_book->sheet, m_row, colProject, m_projectName.constData(),
                               nullptr) != LXW_NO_ERROR ||
        !addText(colUnit, row.unit, cut) || !addText(colDate, row.date, cut) ||
        !addText(colTime, row.time, cut) || !addText(colLogEntry, row.entry, cut))
        return failed(LXW_ERROR_PARAMETER_VALIDATION);
    if (cut)
        ++m_cutEntries;
    if (row.day != TLogObject::unreadable && row.msecs != TLogObject::unreadable) {
        const QDate date = QDate::fromJulianDay(row.day);
        // The years a spreadsheet's dates reach; another stays without a date cell.
        if (date.year() >= 1900 && date.year() <= 9999) {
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
    errno = 0;
    const lxw_error error = workbook_close(m_book->workbook);
    m_book->workbook = nullptr;
    if (!m_error.isEmpty())
        return false;
    return error == LXW_NO_ERROR || failed(error);
}
