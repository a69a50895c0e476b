#include "report/PgSheet.h"

#include "platform/rtl/CheckedList.h"
#include "platform/rtl/PrinterFacts.h"
#include "report/PgCourierFont.h"
#include "report/PgRound.h"
#include "report/PgRunCells.h"
#include "report/TEscritura.h"
#include "report/TPage.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPainter>
#include <QTransform>

#include <optional>

namespace {
constexpr int kCompressedColumns = 140;
constexpr int kColumns = 150;
constexpr double kPreviewUnitsPerInch = 80;
// The face is monospaced and needs no shaping: glyph i stands at i advances from origin.
// Blanks leave no ink, so they are left out, unless a line under the run must reach its end.
void drawGlyphs(QPainter &painter, const QRawFont &font, const TEscritura &run, double advance,
                double ascent, QPointF origin) {
    const bool underline = run.Font.contains(fntUnderline);
    const QList<quint32> all = font.glyphIndexesForString(run.Chars);
    QList<quint32> indexes;
    QList<QPointF> positions;
    reserveOrThrow(indexes, all.size());
    reserveOrThrow(positions, all.size());
    for (qsizetype i = 0; i < all.size() && i < run.Chars.size(); ++i) {
        if (!underline && run.Chars.at(i) == u' ')
            continue;
        indexes.append(all.at(i));
        positions.append(QPointF(i * advance, ascent));
    }
    if (indexes.isEmpty())
        return;
    QGlyphRun glyphs;
    glyphs.setRawFont(font);
    glyphs.setGlyphIndexes(indexes);
    glyphs.setPositions(positions);
    glyphs.setUnderline(underline);
    painter.drawGlyphRun(origin, glyphs);
}

// Visits the cells of a laid-out run that carry ink, cell i at i advances from origin, with the
// painter set so that a character wider than a cell is condensed into it.
template <typename DrawCell>
void forEachCell(QPainter &painter, const PgRunCells &laid, double advance, double ascent,
                 QPointF origin, DrawCell drawCell) {
    const QTransform base = painter.worldTransform();
    const QList<PgRunCells::Cell> &cells = laid.cells();
    for (qsizetype i = 0; i < cells.size(); ++i) {
        const PgRunCells::Cell &cell = cells[i];
        if (cell.glyphs.isEmpty())
            continue;
        const QPointF at = origin + QPointF(i * advance, ascent);
        const bool wide = cell.width > advance * 1.05;
        if (wide)
            painter.setWorldTransform(QTransform::fromTranslate(-at.x(), 0) *
                                      QTransform::fromScale(advance / cell.width, 1) *
                                      QTransform::fromTranslate(at.x(), 0) * base);
        drawCell(cell, at);
        if (wide)
            painter.setWorldTransform(base);
    }
}

// The glyphs of a laid-out run.
void drawCells(QPainter &painter, const PgRunCells &laid, bool underline, double advance,
               double ascent, QPointF origin) {
    forEachCell(painter, laid, advance, ascent, origin,
                [&](const PgRunCells::Cell &cell, QPointF at) {
                    for (QGlyphRun glyphs : cell.glyphs) {
                        glyphs.setUnderline(underline);
                        painter.drawGlyphRun(at, glyphs);
                    }
                });
}

// The character a cell shows. A bracket in right-to-left text is shown mirrored, which its
// glyph says and its text does not: drawn alone, the text would show it unmirrored.
QString shownText(const PgRunCells::Cell &cell) {
    if (cell.text.size() != 1 || cell.glyphs.size() != 1)
        return cell.text;
    const QChar mirror = cell.text.at(0).mirroredChar();
    if (mirror == cell.text.at(0))
        return cell.text;
    const QGlyphRun &run = cell.glyphs.constFirst();
    return run.glyphIndexes() == run.rawFont().glyphIndexesForString(QString(mirror))
               ? QString(mirror)
               : cell.text;
}

// The same as text, a character a cell, for a device that records text rather than glyphs.
void drawCellTexts(QPainter &painter, const PgRunCells &laid, double advance, double ascent) {
    forEachCell(
        painter, laid, advance, ascent, QPointF(),
        [&](const PgRunCells::Cell &cell, QPointF at) { painter.drawText(at, shownText(cell)); });
}

} // namespace

PgSheet::PgSheet(const PrinterFacts &facts, int linesPerPage, TFuente fastFont, bool forPrinter,
                 const QPaintDevice &metricsDevice)
    : m_forPrinter(forPrinter)
    , m_compressedPage(fastFont.contains(Comprimido))
    , m_columns(m_compressedPage ? kCompressedColumns : kColumns)
    , m_rows(linesPerPage) {
    if (forPrinter) {
        m_width = facts.printingWidth / 4;
        m_height = facts.printingHeight / 4;
    } else {
        const auto toPreview = [](int units, int perInch) {
            return pgRound(double(units) / perInch * kPreviewUnitsPerInch);
        };
        m_width = toPreview(facts.physicalWidth, facts.logPixelsX);
        m_height = toPreview(facts.physicalHeight, facts.logPixelsY);
        m_mx = toPreview(facts.physicalOffsetX, facts.logPixelsX);
        m_my = toPreview(facts.physicalOffsetY, facts.logPixelsY);
    }
    m_cw = double(m_width - 2 * m_mx) / m_columns;
    m_ch = m_rows > 0 ? double(m_height - 2 * m_my) / m_rows : 0;
    const QFontMetricsF metrics(pgCourierFont(), const_cast<QPaintDevice *>(&metricsDevice));
    m_wX = metrics.horizontalAdvance(QLatin1Char('X'));
    m_hX = metrics.height();
    m_ascent = metrics.ascent();
    m_pixelSize = pgCourierFont().pointSizeF() * metricsDevice.logicalDpiY() / 72.0;
}

QFont PgSheet::layoutFont(TFuente style) const {
    QFont font = pgCourierFont(style);
    font.setPixelSize(qMax(1, pgRound(m_pixelSize)));
    return font;
}

const QRawFont &PgSheet::rawFont(TFuente style) const {
    std::optional<QRawFont> &font = m_rawFonts[style.toByte() & 0x0F];
    if (!font) {
        font = QRawFont::fromFont(pgCourierFont(style));
        // The size the text has on the device the sheet was measured on.
        font->setPixelSize(m_pixelSize);
    }
    return *font;
}

void PgSheet::draw(QPainter &painter, const TPage *page, Output output) const {
    const QTransform base = painter.worldTransform();
    painter.fillRect(QRect(0, 0, m_width, m_height), Qt::white);
    if (!m_forPrinter) {
        QPen dotted(QColor(192, 192, 192));
        dotted.setStyle(Qt::DotLine);
        painter.setPen(dotted);
        painter.setBrush(Qt::white);
        const int right = pgRound(m_columns * m_cw + m_mx);
        const int bottom = pgRound(m_rows * m_ch + m_my);
        const int gap = m_mx > 2 && m_my > 2 ? 2 : 0;
        painter.drawRect(QRect(QPoint(m_mx - gap, m_my - gap), QPoint(right + gap, bottom + gap)));
        painter.setBrush(Qt::NoBrush);
    }
    painter.setPen(Qt::black);
    // The printer layout writes text on an opaque background, the preview on a transparent
    // one. Glyphs drawn straight on a printer go onto the white sheet without one.
    painter.setBackgroundMode(m_forPrinter ? Qt::OpaqueMode : Qt::TransparentMode);
    painter.setBackground(Qt::white);
    if (!page || m_rows <= 0)
        return;

    // The preview places column c one cell further right than the printer does.
    const int colShift = m_forPrinter ? 1 : 0;
    const double scaleX = m_cw / m_wX;
    const double scaleY = m_ch / m_hX;
    const QTransform cellScale = QTransform::fromScale(scaleX, scaleY) * base;
    std::optional<TFuente> font; // set only when it changes: the output stays small
    for (const TEscritura &run : page->Texts) {
        if (run.Row > m_rows)
            continue;
        if (run.Chars.isEmpty())
            continue;
        // Text beyond what the face draws a unit a cell is laid out first; the run then takes
        // a cell per character.
        std::optional<PgRunCells> laid;
        if (!PgRunCells::isSimple(run.Chars, rawFont(run.Font)))
            laid.emplace(run.Chars, layoutFont(run.Font));
        const qsizetype length = laid ? laid->cells().size() : run.Chars.size();
        if (length == 0)
            continue;
        const bool underline = run.Font.contains(fntUnderline);
        const double start = (run.Col - colShift) * m_cw + m_mx;
        const int left = pgRound(start);
        const int top = pgRound((run.Row - 1) * m_ch + m_my);
        const int bottom = pgRound(run.Row * m_ch + m_my);
        const int right = run.Font.contains(Comprimido) && !m_compressedPage
                              ? pgRound(start + double(m_width) * length / kCompressedColumns)
                              : pgRound(start + length * m_cw);
        const bool widerCells = run.Font.contains(Comprimido) && !m_compressedPage;
        if (output == Output::Glyphs && !widerCells) {
            // On a printer every run of the page shares one scale, the cell's: each starts
            // exactly at its cell and ends within a unit of the sheet of its last one, and the
            // job carries no change of state between runs.
            if (painter.worldTransform() != cellScale)
                painter.setWorldTransform(cellScale);
            const QPointF origin(left / scaleX, top / scaleY);
            if (laid)
                drawCells(painter, *laid, underline, m_wX, m_ascent, origin);
            else
                drawGlyphs(painter, rawFont(run.Font), run, m_wX, m_ascent, origin);
            continue;
        }
        // Drawn at one size and stretched onto exactly its cells, so the grid holds whatever
        // the device's font metrics are.
        painter.setWorldTransform(
            QTransform((right - left) / (length * m_wX), 0, 0, (bottom - top) / m_hX, left, top) *
            base);
        if (output == Output::Glyphs) {
            if (laid)
                drawCells(painter, *laid, underline, m_wX, m_ascent, QPointF());
            else
                drawGlyphs(painter, rawFont(run.Font), run, m_wX, m_ascent, QPointF());
            continue;
        }
        if (!font || *font != run.Font) {
            font = run.Font;
            painter.setFont(pgCourierFont(run.Font));
        }
        if (laid)
            drawCellTexts(painter, *laid, m_wX, m_ascent);
        else
            painter.drawText(QPointF(0, m_ascent), run.Chars);
    }
    painter.setWorldTransform(base);
}
