#include "review/ExportLayout.h"

#include "review/ReviewText.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

const QLatin1StringView lineEnd("\r\n");
constexpr QChar macron(0x00AF);
// The heading's labels are padded so that every value starts at character 16.
constexpr int labelWidth = 15;
constexpr int ruleWidth = 122;

bool startsSurrogatePair(QStringView text, qsizetype i) {
    return text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
}

qsizetype characterCount(QStringView text) {
    qsizetype count = text.size();
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (startsSurrogatePair(text, i)) {
            --count;
            ++i;
        }
    }
    return count;
}

void appendPadded(QString &out, QStringView value, int width) {
    out += value;
    const qsizetype blanks = width - characterCount(value);
    if (blanks > 0)
        out.resize(out.size() + blanks, u' ');
}

void appendLine(QString &out, const QString &label, const QString &value) {
    appendPadded(out, label, labelWidth);
    out += value;
    out += lineEnd;
}

// What a spreadsheet would take for the start of a formula.
bool startsFormula(QChar c) {
    switch (c.unicode()) {
    case u'=':
    case u'+':
    case u'-':
    case u'@':
    case u'\t':
    case u'\r':
        return true;
    default:
        return false;
    }
}

// A comma, a quote, a CR or an LF: one test of a bit, for each character of every field.
bool needsQuotes(QChar c) {
    constexpr quint64 quoted = 1ull << ',' | 1ull << '"' | 1ull << '\r' | 1ull << '\n';
    return c.unicode() < 64 && (quoted >> c.unicode() & 1) != 0;
}

bool isLineBreak(QChar c) {
    return c == u'\r' || c == u'\n';
}

// Calls piece(begin, end, breaks) for each piece of entryPieces(), as places in text; breaks
// says that the piece holds line breaks, which it writes as blanks.
template <typename Piece> void forEachPiece(QStringView text, Piece piece) {
    const qsizetype size = text.size();
    qsizetype start = 0;
    do {
        qsizetype end = start;
        int count = 0;
        qsizetype afterBlank = -1;
        bool breaks = false;
        bool lineBreak = false;
        while (end < size && count < ExportLayout::pieceWidth) {
            const QChar c = text.at(end);
            // The break ends the piece as its last blank; the LF of a CR LF becomes the first
            // blank of the next piece. A lone CR or LF counts as a break too.
            const bool secondOfPair = c == u'\n' && end > 0 && text.at(end - 1) == u'\r';
            if (isLineBreak(c) && !secondOfPair) {
                ++end;
                breaks = lineBreak = true;
                break;
            }
            end += startsSurrogatePair(text, end) ? 2 : 1;
            ++count;
            breaks = breaks || secondOfPair;
            if (c == u' ' || secondOfPair)
                afterBlank = end;
        }
        if (!lineBreak && count == ExportLayout::pieceWidth && afterBlank > 0)
            end = afterBlank;
        piece(start, end, breaks);
        start = end;
    } while (start < size);
}

void appendPiece(QString &out, QStringView piece, bool breaks) {
    const qsizetype from = out.size();
    out += piece;
    if (!breaks)
        return;
    QChar *c = out.data();
    for (qsizetype i = from; i < out.size(); ++i) {
        if (isLineBreak(c[i]))
            c[i] = u' ';
    }
}

} // namespace

void ExportLayout::appendTextHeading(QString &out, const ExportDetails &details) {
    out += QLatin1StringView("Jotrix Report Log");
    out += lineEnd;
    out += makestr(macron, 27);
    out += lineEnd;
    out += lineEnd;
    appendLine(out, QCoreApplication::translate("ExportLayout", "Project"),
               details.projectFileName);
    appendLine(out, QCoreApplication::translate("ExportLayout", "Report Date"),
               details.reportStamp);
    appendLine(out, QCoreApplication::translate("ExportLayout", "Order"), details.order);
    if (!details.filter.isEmpty())
        appendLine(out, QCoreApplication::translate("ExportLayout", "Filter"), details.filter);
    out += lineEnd;
    appendPadded(out, QCoreApplication::translate("ExportLayout", "Logged by"), columnWidths[0]);
    appendPadded(out, QCoreApplication::translate("ExportLayout", "Unit"), columnWidths[1]);
    appendPadded(out, QCoreApplication::translate("ExportLayout", "Date"), columnWidths[2]);
    appendPadded(out, QCoreApplication::translate("ExportLayout", "Time"), columnWidths[3]);
    out += QLatin1StringView("Log Entry");
    out += lineEnd;
    out += makestr(macron, ruleWidth);
    out += lineEnd;
}

void ExportLayout::appendTextRow(QString &out, const ExportCells &row) {
    appendPadded(out, row.loggedBy, columnWidths[0]);
    appendPadded(out, row.unit, columnWidths[1]);
    appendPadded(out, row.date, columnWidths[2]);
    appendPadded(out, row.time, columnWidths[3]);
    bool first = true;
    forEachPiece(row.entry, [&](qsizetype begin, qsizetype end, bool breaks) {
        if (!first)
            out.resize(out.size() + pieceWidth, u' ');
        first = false;
        appendPiece(out, row.entry.sliced(begin, end - begin), breaks);
        out += lineEnd;
    });
}

void ExportLayout::appendTextFooter(QString &out) {
    out += makestr(u'_', ruleWidth);
    out += lineEnd;
}

QStringList ExportLayout::entryPieces(const QString &entry) {
    QStringList pieces;
    forEachPiece(entry, [&](qsizetype begin, qsizetype end, bool breaks) {
        QString piece;
        appendPiece(piece, QStringView(entry).sliced(begin, end - begin), breaks);
        pieces << piece;
    });
    return pieces;
}

void ExportLayout::appendCsvHeading(QString &out) {
    out += QLatin1StringView("Logged by,Project,Unit,Date,Time,Log Entry");
    out += lineEnd;
}

void ExportLayout::appendCsvRow(QString &out, const ExportCells &row, QStringView projectName) {
    appendCsvField(out, row.loggedBy);
    for (const QStringView value : {projectName, row.unit, row.date, row.time, row.entry}) {
        out += u',';
        appendCsvField(out, value);
    }
    out += lineEnd;
}

void ExportLayout::appendCsvField(QString &out, QStringView value) {
    const bool formula = !value.isEmpty() && startsFormula(value.front());
    // One pass: the fields are short, and there are many.
    const bool quoted = std::any_of(value.begin(), value.end(), needsQuotes);
    const QLatin1StringView guard(formula ? "'" : "");
    if (!quoted) {
        out += guard;
        out += value;
        return;
    }
    out += u'"';
    out += guard;
    // Quotes doubled as the field is appended: no copy of the field, no matcher.
    qsizetype from = 0;
    for (qsizetype quote; (quote = value.indexOf(u'"', from)) >= 0; from = quote + 1) {
        out += value.sliced(from, quote + 1 - from);
        out += u'"';
    }
    out += value.sliced(from);
    out += u'"';
}
