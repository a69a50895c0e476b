#include "report/TPgPrinter.h"

#include <QFileInfo>
#include <QPicture>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// Lays out body lines the way the log report does: four runs a line at its columns, a new
// page with its heading whenever the body reaches the foot.
void fillReport(TPgPrinter &printer, int lines) {
    const int last = printer.LinesPerPage() - 4;
    const QString user = QStringLiteral("developer");
    const QString unit = QStringLiteral("mainunit.pas");
    const QString when = QStringLiteral("12/22/2026, 05:37 PM");
    const QString entry = QStringLiteral("Reworked the page break so that long entries wrap "
                                         "at the last blank within 75");
    printer.Commence();
    int row = 4;
    for (int line = 0; line < lines; ++line) {
        if (row > last) {
            printer.NewPage();
            row = 4;
        }
        if (row == 4)
            printer.setLine(2, 2, QStringLiteral("Logged by  Unit  Date  Log Entry"), {fntBold});
        printer.setLineStd(2, quint8(row), user);
        printer.setLineStd(28, quint8(row), unit);
        printer.setLineStd(48, quint8(row), when);
        printer.setLineStd(72, quint8(row), entry);
        ++row;
    }
}

void BM_ReportLayout(benchmark::State &state) {
    TPgPrinter printer;
    for (auto _ : state) {
        fillReport(printer, int(state.range(0)));
        benchmark::DoNotOptimize(printer.Paginas());
    }
    state.counters["pages"] = printer.Paginas();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ReportLayout)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// One full page (64 body lines, four runs each) drawn in the printer layout (0) or the
// preview layout (1).
void BM_RenderPage(benchmark::State &state) {
    TPgPrinter printer;
    fillReport(printer, printer.LinesPerPage() - 7);
    const bool forPrinter = state.range(0) == 0;
    QPicture picture;
    for (auto _ : state) {
        printer.HacerHoja(1, picture, forPrinter);
        benchmark::DoNotOptimize(picture.size());
    }
    state.counters["bytes"] = picture.size();
}
BENCHMARK(BM_RenderPage)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// One full text-mode page of 66 rows: a double frame, a rule under the heading, three columns
// split by single lines, and on every body row a plain, a bold, an underlined and a compressed
// run. To a file port (0), whose every page replaces the file, or to a device (1), as a
// printer's port takes it.
void BM_FastPage(benchmark::State &state) {
    QTemporaryDir dir;
    TPgPrinter printer;
    printer.setMode(pmFast);
    printer.SetFastPuerto(state.range(0) == 0 ? dir.filePath(QStringLiteral("page.prn"))
                                              : QStringLiteral("/dev/null"));
    printer.setLinesPerPage(66);
    printer.Commence();
    printer.Cuadro(1, 1, 150, 66, Doble);
    printer.LineaHorizontal(1, 150, 3, Simple);
    printer.LineaVertical(26, 3, 66, Simple);
    printer.LineaVertical(70, 3, 66, Simple);
    printer.setLine(3, 2, QStringLiteral("Logged by  Unit  Date  Log Entry"), {fntBold});
    for (int row = 4; row <= 65; ++row) {
        printer.setLineStd(3, quint8(row), QStringLiteral("developer"));
        printer.setLine(28, quint8(row), QStringLiteral("mainunit.pas"), {fntBold});
        printer.setLine(48, quint8(row), QStringLiteral("12/22/2026"), {fntUnderline});
        printer.setLine(72, quint8(row),
                        QStringLiteral("Reworked the page break so that long entries wrap"),
                        {Comprimido});
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(printer.ImprimirPaginaFast(1));
    if (state.range(0) == 0)
        state.counters["bytes"] = double(QFileInfo(printer.FastPort()).size());
}
BENCHMARK(BM_FastPage)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
