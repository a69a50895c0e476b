#include "review/report/LogReportPages.h"
#include "report/TPgPrinter.h"
#include "review/report/LogReportLayout.h"
#include "review/report/LogReportRowList.h"
#include "support/TEscrituraPrint.h"

#include <QList>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

namespace {

const LogReportHeading heading{
    QStringLiteral("/home/demo/project1.dpr"), QStringLiteral("Date and time descending"),
    QStringLiteral("Logging user = bob"), QStringLiteral("25/12/2026, 05:37 PM")};

// Words of five letters, so a long entry breaks at blanks.
QString words(int length) {
    QString text;
    while (text.size() < length)
        text += QStringLiteral("abcde ");
    return text.left(length);
}

// count rows; every seventh entry takes several pieces, one in eleven has a carriage return,
// one in thirteen is empty.
QList<ExportRow> rows(int count, int longEntry = 200) {
    QList<ExportRow> out;
    for (int n = 1; n <= count; ++n) {
        QString entry = QStringLiteral("entry %1").arg(n);
        if (n % 7 == 0)
            entry = words(longEntry);
        else if (n % 11 == 0)
            entry += QStringLiteral("\r\nsecond line");
        else if (n % 13 == 0)
            entry.clear();
        out.append({n % 2 ? QStringLiteral("bob") : QStringLiteral("anna"),
                    QStringLiteral("unit%1").arg(n % 5), QStringLiteral("24/12/2026"),
                    QStringLiteral("09:%1 AM").arg(n % 60, 2, 10, QLatin1Char('0')), entry});
    }
    return out;
}

struct PagesCase {
    const char *name;
    int lines;
    QList<ExportRow> rows;
};

void PrintTo(const PagesCase &c, std::ostream *os) {
    *os << c.name;
}

class LogReportPagesOnDemand : public testing::TestWithParam<PagesCase> {};

// Every page laid out alone, last first, is the page the whole report lays out.
TEST_P(LogReportPagesOnDemand, EqualTheEagerPages) {
    const PagesCase &c = GetParam();
    TPgPrinter eager;
    eager.setLinesPerPage(c.lines);
    LogReportLayout layout(eager, heading);
    for (const ExportRow &row : c.rows)
        layout.addRow(row.loggedBy, row.unit, row.date, row.time, row.entry);

    const LogReportRowList list(c.rows);
    TPgPrinter onDemand;
    onDemand.setLinesPerPage(c.lines);
    onDemand.setPageSource(std::make_shared<LogReportPages>(heading, list, c.lines));
    ASSERT_EQ(onDemand.Paginas(), eager.Paginas());
    for (int page = eager.Paginas(); page >= 1; --page) {
        SCOPED_TRACE(page);
        EXPECT_EQ(onDemand.Page(page).Texts, eager.Page(page).Texts);
        EXPECT_EQ(onDemand.Page(page).LastRow, eager.Page(page).LastRow);
    }
}

// 50 one-line rows and one of two pieces fill the first Letter page's last body row: one more
// page follows with only its heading and foot.
QList<ExportRow> fillingThePage() {
    QList<ExportRow> out = rows(51);
    for (ExportRow &row : out)
        row.entry = QStringLiteral("short");
    out.last().entry = words(100);
    return out;
}

INSTANTIATE_TEST_SUITE_P(
    LogReport, LogReportPagesOnDemand,
    testing::Values(PagesCase{"Letter", 64, rows(400)}, PagesCase{"A4", 68, rows(150)},
                    // An entry of many pages breaks across them.
                    PagesCase{"EntryOverPages", 64, rows(30, 75 * 150)},
                    PagesCase{"LastRowFilled", 64, fillingThePage()},
                    // Enough rows for the page breaks to be counted on several threads.
                    PagesCase{"ManyRows", 64, rows(100000)}, PagesCase{"OneRow", 64, rows(1)},
                    PagesCase{"NoRows", 64, {}},
                    // Sheets too short for the first page's heading: one line a page.
                    PagesCase{"ShortSheet", 10, rows(40)}, PagesCase{"NoLines", 0, rows(12)}),
    [](const testing::TestParamInfo<PagesCase> &info) { return std::string(info.param.name); });

} // namespace
