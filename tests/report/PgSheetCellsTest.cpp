#include "platform/rtl/PrinterFacts.h"
#include "report/PgSheet.h"
#include "report/TPage.h"

#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QPicture>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// A sheet of 150 columns of 8 units and 64 rows of 16 on a printer's printable area.
PrinterFacts sheetFacts() {
    PrinterFacts facts;
    facts.printingWidth = 150 * 8 * 4;
    facts.printingHeight = 64 * 16 * 4;
    return facts;
}
constexpr int cellWidth = 8;
constexpr int cellHeight = 16;

// The run drawn on row 1 from column 1 as the preview draws it: recorded as text in a picture
// that is then played onto the image. (Glyphs go to the printer and the PDF, whose cells the
// PDF tests check.)
QImage drawn(const QString &chars) {
    QPicture metafile;
    const PgSheet sheet(sheetFacts(), 64, {}, true, metafile);
    TPage page;
    page.Texts.push_back({1, 1, {}, chars});
    QPainter recorder(&metafile);
    sheet.draw(recorder, &page, PgSheet::Output::Text);
    recorder.end();
    QImage image(sheet.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.drawPicture(0, 0, metafile);
    return image;
}

// Whether a cell of row 1 holds ink, its edges left out (a glyph may touch them).
bool inked(const QImage &image, int cell) {
    for (int y = 1; y < cellHeight - 1; ++y) {
        for (int x = cell * cellWidth + 1; x < (cell + 1) * cellWidth - 1; ++x) {
            if (qGray(image.pixel(x, y)) < 128)
                return true;
        }
    }
    return false;
}

struct CellsCase {
    const char *name;
    QString chars;
    const char *ink; // per cell: '#' ink, '.' none
};

// Each character takes exactly its cell, however many UTF-16 units it has and however wide its
// glyph: the blank cells between stay empty and nothing reaches past the last character.
TEST(PgSheetCells, InThePreviewEveryCharacterInksItsOwnCellOnly) {
    const CellsCase cases[] = {
        {"Latin", QStringLiteral("a b c"), "#.#.#....."},
        {"Wide CJK", QStringLiteral("日 日 日 x"), "#.#.#.#..."},
        {"Beyond the BMP", QStringLiteral("\U0001F642 \U0001F642 x"), "#.#.#....."},
        {"Combining marks", QStringLiteral("e\u0301 e\u0301 x"), "#.#.#....."},
        {"No face has it", QStringLiteral("\U00013000 x"), "#.#......."},
    };
    for (const CellsCase &c : cases) {
        SCOPED_TRACE(c.name);
        const QImage image = drawn(c.chars);
        QByteArray ink;
        for (int cell = 0; cell < int(qstrlen(c.ink)); ++cell)
            ink += inked(image, cell) ? '#' : '.';
        EXPECT_EQ(ink, QByteArray(c.ink));
    }
}

// A device that keeps the texts played onto it, in order, and draws nothing.
class TextRecorder : public QPaintDevice {
public:
    QStringList texts;

    QPaintEngine *paintEngine() const override { return &m_engine; }

protected:
    int metric(PaintDeviceMetric metric) const override {
        switch (metric) {
        case PdmWidth:
        case PdmHeight:
            return 2000;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        default:
            return 1000;
        }
    }

private:
    class Engine : public QPaintEngine {
    public:
        explicit Engine(QStringList &texts)
            : m_texts(texts) {}
        bool begin(QPaintDevice *) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState &) override {}
        void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
        void drawTextItem(const QPointF &, const QTextItem &item) override {
            m_texts.append(item.text());
        }
        Type type() const override { return User; }

    private:
        QStringList &m_texts;
    };
    mutable Engine m_engine{texts};
};

// Right-to-left text reads in its direction in the preview as on the printer and in the PDF,
// whose glyphs are mirrored where the text runs right to left: the preview records a bracket
// as the one those glyphs show, in the order the eye reads the cells.
TEST(PgSheetCells, InThePreviewABracketOfRightToLeftTextIsMirroredAsInPrint) {
    QPicture metafile;
    const PgSheet sheet(sheetFacts(), 64, {}, true, metafile);
    TPage page;
    page.Texts.push_back(
        {1, 1, {}, QStringLiteral("\u05E9\u05DC\u05D5\u05DD (\u05E2\u05D5\u05DC\u05DD)")});
    QPainter painter(&metafile);
    sheet.draw(painter, &page, PgSheet::Output::Text);
    painter.end();
    TextRecorder recorder;
    QPainter player(&recorder);
    player.drawPicture(0, 0, metafile);
    player.end();
    EXPECT_EQ(recorder.texts.join(QString()).toStdString(),
              QStringLiteral("(\u05DD\u05DC\u05D5\u05E2) \u05DD\u05D5\u05DC\u05E9").toStdString());
}

} // namespace
