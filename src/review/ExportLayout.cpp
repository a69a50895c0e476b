#include "review/ExportLayout.h"

#include "review/ReviewText.h"

#include <algorithm>

namespace {

const QLatin1StringView lineEnd("\r\n");
constexpr QChar macron(0x00AF);
// The heading's labels are padded so that every value starts at character 16.
constexpr int labelWidth = 15;
constexpr int ruleWidth = 122;

bool startsSurrogatePair(const QString &text, qsizetype i) {
    return text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
}

qsizetype characterCount(const QString &text) {
    qsizetype count = text.size();
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (startsSurrogatePair(text, i)) {
            --count;
            ++i;
        }
    }
    return count;
}

void appendPadded(QString &out, const QString &value, int width) {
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

bool isLineBreak(QChar c) {
    return c == u'\r' || c == u'\n';
}

} // namespace

void ExportLayout::appendTextHeading(QString &out, const ExportDetails &details) {
    out += QLatin1StringView("Jotrix Report Log");
    out += lineEnd;
    out += makestr(macron, 27);
    out += lineEnd;
    out += lineEnd;
    appendLine(out, QStringLiteral("Project"), details.projectFileName);
    appendLine(out, QStringLiteral("Report Date"), details.reportStamp);
    appendLine(out, QStringLiteral("Order"), details.order);
    if (!details.filter.isEmpty())
        appendLine(out, QStringLiteral("Filter"), details.filter);
    out += lineEnd;
    appendPadded(out, QStringLiteral("Logged by"), columnWidths[0]);
    appendPadded(out, QStringLiteral("Unit"), columnWidths[1]);
    appendPadded(out, QStringLiteral("Date"), columnWidths[2]);
    appendPadded(out, QStringLiteral("Time"), columnWidths[3]);
    out += QLatin1StringView("Log Entry");
    out += lineEnd;
    out += makestr(macron, ruleWidth);
    out += lineEnd;
}

void ExportLayout::appendTextRow(QString &out, const ExportRow &row) {
    appendPadded(out, row.loggedBy, columnWidths[0]);
    appendPadded(out, row.unit, columnWidths[1]);
    appendPadded(out, row.date, columnWidths[2]);
    appendPadded(out, row.time, columnWidths[3]);
    const QStringList pieces = entryPieces(row.entry);
    out += pieces.constFirst();
    out += lineEnd;
    for (qsizetype i = 1; i < pieces.size(); ++i) {
        out += makestr(u' ', pieceWidth);
        out += pieces.at(i);
        out += lineEnd;
    }
}

void ExportLayout::appendTextFooter(QString &out) {
    out += makestr(u'_', ruleWidth);
    out += lineEnd;
}

QStringList ExportLayout::entryPieces(const QString &entry) {
    QString text = entry; // copied only where a line break is turned into a blank
    const qsizetype size = text.size();
    QStringList pieces;
    qsizetype start = 0;
    do {
        qsizetype end = start;
        int count = 0;
        qsizetype afterBlank = -1;
        bool lineBreak = false;
        while (end < size && count < pieceWidth) {
            const QChar c = text.at(end);
            if (isLineBreak(c)) {
                // The break ends the piece as its last blank; the LF of a CR LF becomes the
                // first blank of the next piece. A lone CR or LF counts as a break too.
                text[end] = u' ';
                if (c == u'\r' && end + 1 < size && text.at(end + 1) == u'\n')
                    text[end + 1] = u' ';
                ++end;
                lineBreak = true;
                break;
            }
            end += startsSurrogatePair(text, end) ? 2 : 1;
            ++count;
            if (c == u' ')
                afterBlank = end;
        }
        if (!lineBreak && count == pieceWidth && afterBlank > 0)
            end = afterBlank;
        pieces << text.sliced(start, end - start);
        start = end;
    } while (start < size);
    return pieces;
}

void ExportLayout::appendCsvHeading(QString &out) {
    out += QLatin1StringView("Logged by,Project,Unit,Date,Time,Log Entry");
    out += lineEnd;
}

void ExportLayout::appendCsvRow(QString &out, const ExportRow &row, const QString &projectName) {
    for (const QString *value :
         {&row.loggedBy, &projectName, &row.unit, &row.date, &row.time, &row.entry}) {
        if (value != &row.loggedBy)
            out += u',';
        appendCsvField(out, *value);
    }
    out += lineEnd;
}

void ExportLayout::appendCsvField(QString &out, const QString &value) {
    const bool formula = !value.isEmpty() && QStringView(u"=+-@\t\r").contains(value.front());
    // One pass: the fields are short, and there are many.
    const bool quoted = std::any_of(value.begin(), value.end(), [](QChar c) {
        return c == u',' || c == u'"' || c == u'\r' || c == u'\n';
    });
    const QLatin1StringView guard(formula ? "'" : "");
    if (!quoted) {
        out += guard;
        out += value;
        return;
    }
    out += u'"';
    out += guard;
    // Quotes doubled as the field is appended: no copy of the field, no matcher.
    const QStringView text(value);
    qsizetype from = 0;
    for (qsizetype quote; (quote = text.indexOf(u'"', from)) >= 0; from = quote + 1) {
        out += text.sliced(from, quote + 1 - from);
        out += u'"';
    }
    out += text.sliced(from);
    out += u'"';
}
