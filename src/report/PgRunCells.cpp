#include "report/PgRunCells.h"

#include "platform/rtl/CheckedList.h"

#include <QTextBoundaryFinder>
#include <QTextLayout>

#include <algorithm>
#include <limits>
#include <optional>

namespace {

constexpr char16_t replacementCharacter = 0xFFFD;

struct Laid {
    QString text;
    QList<QGlyphRun> glyphs;
    double left = 0;
    double width = 0;
    double place = 0;     // where it stands on the line
    bool missing = false; // some glyph is the face's "no such glyph"
};

// The glyphs of text[start, start + length) as the layout placed them.
Laid lay(const QTextLayout &layout, qsizetype start, qsizetype length) {
    Laid laid;
    laid.text = layout.text().mid(start, length);
    laid.glyphs = layout.glyphRuns(int(start), int(length));
    double left = std::numeric_limits<double>::max();
    double right = std::numeric_limits<double>::lowest();
    for (const QGlyphRun &run : laid.glyphs) {
        const QList<quint32> indexes = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        const QList<QPointF> advances = run.rawFont().advancesForGlyphIndexes(indexes);
        for (qsizetype i = 0; i < indexes.size(); ++i) {
            laid.missing = laid.missing || indexes[i] == 0;
            left = std::min(left, positions[i].x());
            right = std::max(right, positions[i].x() + advances[i].x());
        }
    }
    if (right > left) {
        laid.left = left;
        laid.width = right - left;
    }
    return laid;
}

// Lays the text out on one line.
void laidOut(QTextLayout &layout) {
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(1e9);
    layout.endLayout();
}

// The baseline of the layout's one line.
double baselineOf(const QTextLayout &layout) {
    const QTextLine line = layout.lineAt(0);
    return line.y() + line.ascent();
}

PgRunCells::Cell cellOf(Laid laid, double baseline) {
    // Every glyph moved so that the character's left edge is at 0 and the baseline at 0.
    for (QGlyphRun &run : laid.glyphs) {
        QList<QPointF> positions = run.positions();
        for (QPointF &p : positions)
            p -= QPointF(laid.left, baseline);
        run.setPositions(positions);
    }
    return {laid.text, laid.glyphs, laid.width};
}

// The one mark of a character no installed face has: the replacement character, or a
// question mark where not even that can be drawn.
PgRunCells::Cell replacementCell(const QFont &font) {
    for (const QString &text : {QString(QChar(replacementCharacter)), QStringLiteral("?")}) {
        QTextLayout layout(text, font);
        laidOut(layout);
        Laid laid = lay(layout, 0, text.size());
        if (!laid.missing && !laid.glyphs.isEmpty())
            return cellOf(std::move(laid), baselineOf(layout));
    }
    return {QStringLiteral("?"), {}, 0};
}

bool isBlank(const QString &text) {
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.isSpace(); });
}

} // namespace

bool PgRunCells::isSimple(const QString &chars, const QRawFont &face) {
    for (const QChar c : chars) {
        if (c.unicode() < 0x80)
            continue;
        // Combining marks start at U+0300; surrogates, joiners and the rest lie above.
        if (c.unicode() >= 0x0300 || !face.supportsCharacter(c))
            return false;
    }
    return true;
}

PgRunCells::PgRunCells(const QString &chars, const QFont &font) {
    QTextLayout layout(chars, font);
    laidOut(layout);

    const double baseline = baselineOf(layout);
    QList<Laid> laid;
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, chars);
    for (qsizetype start = 0; start < chars.size();) {
        qsizetype end = graphemes.toNextBoundary();
        if (end <= start)
            end = chars.size();
        Laid l = lay(layout, start, end - start);
        // A character without glyphs (a blank may have none) stands where the cursor does.
        l.place = l.glyphs.isEmpty() ? layout.lineAt(0).cursorToX(int(start)) : l.left;
        laid.append(std::move(l));
        start = end;
    }
    // Cells in the order the characters stand on the line, so right-to-left text reads right.
    std::stable_sort(laid.begin(), laid.end(),
                     [](const Laid &a, const Laid &b) { return a.place < b.place; });

    std::optional<Cell> replacement;
    reserveOrThrow(m_cells, laid.size());
    for (Laid &l : laid) {
        if (l.missing || (l.glyphs.isEmpty() && !isBlank(l.text))) {
            if (!replacement)
                replacement = replacementCell(font);
            m_cells.append(*replacement);
            continue;
        }
        m_cells.append(cellOf(std::move(l), baseline));
    }
}
