#include "support/ScriptSamples.h"

#include "support/PdfText.h"

#include <QTextBoundaryFinder>

#include <gtest/gtest.h>

#include <algorithm>

const QList<ScriptSample> &scriptSamples() {
    static const QList<ScriptSample> samples{
        {"Latin with accents", QStringLiteral("Latin café naïve Ångström"), {}},
        {"Greek", QStringLiteral("Greek Ελληνικά"), {}},
        {"Cyrillic", QStringLiteral("Cyrillic Русский"), {}},
        {"CJK", QStringLiteral("CJK 日本語 한국어"), {}},
        {"Emoji", QStringLiteral("Emoji 🙂🙂 x"), QStringLiteral("Emoji x")},
        {"Skin tone sequence", QStringLiteral("Skin 👍🏽 x"), QStringLiteral("Skin x")},
        {"Combining marks", QStringLiteral("Marks e\u0301 n\u0303"), {}},
        {"Hebrew", QStringLiteral("Hebrew שלום"), {}},
        {"Unknown to every face", QStringLiteral("None \U00013000 x"),
         QStringLiteral("None \uFFFD x")},
    };
    return samples;
}

namespace {

qsizetype graphemes(const QString &text) {
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype count = 0;
    while (finder.toNextBoundary() >= 0)
        ++count;
    return count;
}

bool isHebrew(QChar c) {
    return c.unicode() >= 0x0590 && c.unicode() <= 0x05FF;
}

// Compared as composed characters, without the marks poppler may put round right-to-left
// words, and with each such word in reading order (poppler gives it in the order drawn).
QString comparable(const QString &text, bool drawnOrder) {
    QString kept;
    for (const QChar c : text) {
        if (c.unicode() < 0x202A || c.unicode() > 0x202E)
            kept += c;
    }
    if (drawnOrder) {
        for (qsizetype i = 0; i < kept.size();) {
            qsizetype end = i;
            while (end < kept.size() && isHebrew(kept.at(end)))
                ++end;
            std::reverse(kept.begin() + i, kept.begin() + end);
            i = end > i ? end : i + 1;
        }
    }
    return kept.normalized(QString::NormalizationForm_C).simplified();
}

} // namespace

void expectEveryScriptAtItsCells(const QString &pdfPath) {
    // Poppler gives the words line by line, each line from the left: a word left of the one
    // before starts a line. (Their tops differ within a line where faces differ.)
    QList<QList<PdfWord>> lines;
    for (const PdfWord &word : pdfWords(pdfPath)) {
        if (lines.isEmpty() || word.x <= lines.last().last().x)
            lines.append(QList<PdfWord>());
        lines.last().append(word);
    }
    ASSERT_FALSE(lines.isEmpty()) << "no text in " << pdfPath.toStdString();

    // The plain entry gives the columns and the cell: "plain", "u", "<date>", "<time>",
    // "plain", "end".
    const QList<PdfWord> *plain = nullptr;
    for (const QList<PdfWord> &line : lines) {
        if (line.size() >= 2 && line.first().text == u"plain" && line.last().text == u"end")
            plain = &line;
    }
    ASSERT_NE(plain, nullptr);
    const double unitX = plain->at(1).x;
    const double entryX = plain->at(plain->size() - 2).x;
    const double cell = (plain->last().x - entryX) / 6;
    ASSERT_GT(cell, 1);

    for (const ScriptSample &sample : scriptSamples()) {
        SCOPED_TRACE(sample.name);
        const QString expected =
            comparable(sample.readsAs.isEmpty() ? sample.text : sample.readsAs, false);
        int found = 0;
        for (const QList<PdfWord> &line : lines) {
            QStringList user;
            QStringList entry;
            const PdfWord *unit = nullptr;
            for (const PdfWord &word : line) {
                if (word.x < unitX - cell / 2)
                    user.append(word.text);
                else if (!unit)
                    unit = &word;
                else if (word.x >= entryX - cell / 2 && &word != &line.last())
                    entry.append(word.text);
            }
            if (comparable(user.join(u' '), true) != expected || line.last().text != u"end")
                continue;
            ++found;
            EXPECT_EQ(comparable(entry.join(u' '), true), expected);
            ASSERT_NE(unit, nullptr);
            EXPECT_NEAR(unit->x, unitX, 0.01) << "the unit column moved";
            // "end" stands after one cell for each character and one for the blank.
            EXPECT_NEAR(line.last().x, entryX + double(graphemes(sample.text) + 1) * cell, 0.05)
                << "a character took other than one cell";
        }
        EXPECT_EQ(found, 1);
    }
}
