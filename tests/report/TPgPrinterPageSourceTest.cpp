/*
 * Checks a printer whose pages come from a page source instead of being written one by one. The
 * source states its page count and lays out a page when the printer asks for it; the printer keeps
 * recently used pages and drops older ones. A source takes precedence over written pages until
 * Commence or Finalizar lets go of it.
 */
#include "report/PgPageSource.h"
#include "report/PgPageWriter.h"
#include "report/TPgPrinter.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Each page carries its number at row 1 and a box down to row 5; it counts its layouts.
class NumberedPages : public PgPageSource {
public:
    explicit NumberedPages(int count)
        : m_count(count) {}

    int pageCount() const override { return m_count; }
    void layOutPage(int Pagina, PgPageWriter &page) const override {
        laidOut.push_back(Pagina);
        page.setLineStd(3, 1, QString::number(Pagina));
        page.Cuadro(1, 2, 9, 5, Doble);
    }

    // Records page numbers in the order of the layout calls. It is mutable because layOutPage is
    // const.
    mutable std::vector<int> laidOut;

private:
    int m_count;
};

TEST(TPgPrinterPageSource, LaysOutAPageWhenItIsFirstAskedForAndKeepsTheLatest) {
    TPgPrinter printer;
    const auto source = std::make_shared<NumberedPages>(1000);
    printer.setPageSource(source);
    EXPECT_EQ(printer.Paginas(), 1000);
    EXPECT_TRUE(source->laidOut.empty());

    // The reference is read only before other pages are asked for, as kept pages give way to newer
    // ones.
    const TPage &last = printer.Page(1000);
    EXPECT_EQ(last.Texts.front().Chars, QStringLiteral("1000"));
    EXPECT_EQ(last.Verticals.size(), 2u);
    EXPECT_EQ(last.LastRow, 5);
    printer.Page(1);
    printer.Page(1000);
    // The second request for page 1000 adds no entry, so it was served from the kept pages.
    EXPECT_EQ(source->laidOut, (std::vector<int>{1000, 1}));

    // A page long out of use is laid out again, the same.
    for (int page = 2; page <= 10; ++page)
        printer.Page(page);
    EXPECT_EQ(printer.Page(1).Texts.front().Chars, QStringLiteral("1"));
    EXPECT_EQ(source->laidOut.back(), 1);
    // Twelve layouts: 1000 and 1, then the nine pages 2 to 10, then page 1 again.
    EXPECT_EQ(source->laidOut.size(), 12u);
}

// The font is taken at setPageSource. Page 2 is laid out only after the fast font was cleared, yet
// comes out in italics.
TEST(TPgPrinterPageSource, WritesInTheFastFontOfWhenItWasHandedOver) {
    TPgPrinter printer;
    printer.setFastFont({fntItalics});
    printer.setPageSource(std::make_shared<NumberedPages>(2));
    printer.setFastFont({});
    EXPECT_EQ(printer.Page(2).Texts.front().Font, TFuente({fntItalics}));
}

TEST(TPgPrinterPageSource, HoldsThePagesUntilTheNextReportStarts) {
    TPgPrinter printer;
    printer.Commence();
    printer.setLineStd(1, 1, QStringLiteral("written"));
    const auto source = std::make_shared<NumberedPages>(3);
    printer.setPageSource(source);
    EXPECT_EQ(printer.Page(1).Texts.front().Chars, QStringLiteral("1"));

    // Pages written meanwhile are no part of the report.
    printer.NewPage();
    printer.setLineStd(1, 2, QStringLiteral("ignored"));
    EXPECT_EQ(printer.Paginas(), 3);
    EXPECT_EQ(printer.Page(1).Texts.size(), 1u);

    printer.Commence();
    EXPECT_EQ(printer.Paginas(), 1);
    EXPECT_TRUE(printer.Page(1).Texts.empty());
    printer.setPageSource(source);
    printer.Finalizar();
    EXPECT_EQ(printer.Paginas(), 0);
    // The one owner left is the test's own pointer.
    EXPECT_EQ(source.use_count(), 1); // released
}

} // namespace
