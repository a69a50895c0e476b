// Drawing one page: the part of TPgPrinter that paints.
#include "report/TPgPrinter.h"

#include "platform/desktop/PrinterFacts.h"
#include "report/PgCourierFont.h"
#include "report/PgRound.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPicture>
#include <QTransform>

#include <optional>

namespace {
constexpr int kCompressedColumns = 140;
constexpr int kColumns = 150;
constexpr double kPreviewUnitsPerInch = 80;
} // namespace

void TPgPrinter::HacerHoja(int Pagina, QPicture &Metafile, bool ForPrinter) const {
    const PrinterFacts facts = PrinterFacts::current();
    const bool compressedPage = m_fastFont.contains(Comprimido);
    const int columns = compressedPage ? kCompressedColumns : kColumns;
    const int rows = m_linesPerPage;

    int width = 0;
    int height = 0;
    int mx = 0;
    int my = 0;
    if (ForPrinter) {
        width = facts.printingWidth / 4;
        height = facts.printingHeight / 4;
    } else {
        const auto toPreview = [](int units, int perInch) {
            return pgRound(double(units) / perInch * kPreviewUnitsPerInch);
        };
        width = toPreview(facts.physicalWidth, facts.logPixelsX);
        height = toPreview(facts.physicalHeight, facts.logPixelsY);
        mx = toPreview(facts.physicalOffsetX, facts.logPixelsX);
        my = toPreview(facts.physicalOffsetY, facts.logPixelsY);
    }
    const double cw = double(width - 2 * mx) / columns;
    const double ch = rows > 0 ? double(height - 2 * my) / rows : 0;

    Metafile = QPicture();
    QPainter painter(&Metafile);
    const QFont baseFont = pgCourierFont();
    const QFontMetricsF baseMetrics(baseFont, &Metafile);
    const double wX = baseMetrics.horizontalAdvance(QLatin1Char('X'));
    const double hX = baseMetrics.height();

    painter.fillRect(QRect(0, 0, width, height), Qt::white);
    if (!ForPrinter) {
        QPen dotted(QColor(192, 192, 192));
        dotted.setStyle(Qt::DotLine);
        painter.setPen(dotted);
        painter.setBrush(Qt::white);
        const int right = pgRound(columns * cw + mx);
        const int bottom = pgRound(rows * ch + my);
        const int gap = mx > 2 && my > 2 ? 2 : 0;
        painter.drawRect(QRect(QPoint(mx - gap, my - gap), QPoint(right + gap, bottom + gap)));
        painter.setPen(Qt::black);
        painter.setBrush(Qt::NoBrush);
    }
    // The printer layout writes on an opaque background, the preview on a transparent one.
    painter.setBackgroundMode(ForPrinter ? Qt::OpaqueMode : Qt::TransparentMode);
    painter.setBackground(Qt::white);

    if (Pagina >= 1 && Pagina <= Paginas() && rows > 0) {
        // The preview places column c one cell further right than the printer does.
        const int colShift = ForPrinter ? 1 : 0;
        std::optional<TFuente> font; // set only when it changes: the picture stays small
        for (const TEscritura &run : m_pages[Pagina - 1].Texts) {
            if (run.Row > rows)
                continue;
            const qsizetype length = run.Chars.size();
            if (length == 0)
                continue;
            const double start = (run.Col - colShift) * cw + mx;
            const int left = pgRound(start);
            const int top = pgRound((run.Row - 1) * ch + my);
            const int bottom = pgRound(run.Row * ch + my);
            const int right = run.Font.contains(Comprimido) && !compressedPage
                                  ? pgRound(start + double(width) * length / kCompressedColumns)
                                  : pgRound(start + length * cw);
            // Drawn at one size and stretched onto exactly its cells, so the grid holds
            // whatever the device's font metrics are.
            painter.setWorldTransform(
                QTransform((right - left) / (length * wX), 0, 0, (bottom - top) / hX, left, top));
            if (!font || *font != run.Font) {
                font = run.Font;
                painter.setFont(pgCourierFont(run.Font));
            }
            painter.drawText(QPointF(0, baseMetrics.ascent()), run.Chars);
        }
    }
    painter.end();
    Metafile.setBoundingRect(QRect(0, 0, width, height));
}
