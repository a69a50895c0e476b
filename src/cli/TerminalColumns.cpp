#include "cli/TerminalColumns.h"

#include <QChar>

#include <algorithm>
#include <iterator>

namespace TerminalColumns {

namespace {

struct Range {
    char32_t first;
    char32_t last;
};

// The East Asian wide and full-width blocks, and the emoji shown in two columns.
constexpr Range wide[] = {
    {0x1100, 0x115F},   {0x231A, 0x231B},   {0x2329, 0x232A},   {0x23E9, 0x23EC},
    {0x23F0, 0x23F0},   {0x23F3, 0x23F3},   {0x25FD, 0x25FE},   {0x2614, 0x2615},
    {0x2648, 0x2653},   {0x267F, 0x267F},   {0x2693, 0x2693},   {0x26A1, 0x26A1},
    {0x26AA, 0x26AB},   {0x26BD, 0x26BE},   {0x26C4, 0x26C5},   {0x26CE, 0x26CE},
    {0x26D4, 0x26D4},   {0x26EA, 0x26EA},   {0x26F2, 0x26F3},   {0x26F5, 0x26F5},
    {0x26FA, 0x26FA},   {0x26FD, 0x26FD},   {0x2705, 0x2705},   {0x270A, 0x270B},
    {0x2728, 0x2728},   {0x274C, 0x274C},   {0x274E, 0x274E},   {0x2753, 0x2755},
    {0x2757, 0x2757},   {0x2795, 0x2797},   {0x27B0, 0x27B0},   {0x27BF, 0x27BF},
    {0x2B1B, 0x2B1C},   {0x2B50, 0x2B50},   {0x2B55, 0x2B55},   {0x2E80, 0x303E},
    {0x3041, 0x33FF},   {0x3400, 0x4DBF},   {0x4E00, 0x9FFF},   {0xA000, 0xA4CF},
    {0xA960, 0xA97F},   {0xAC00, 0xD7A3},   {0xF900, 0xFAFF},   {0xFE10, 0xFE19},
    {0xFE30, 0xFE6F},   {0xFF00, 0xFF60},   {0xFFE0, 0xFFE6},   {0x16FE0, 0x16FE4},
    {0x17000, 0x18CFF}, {0x1B000, 0x1B2FF}, {0x1F004, 0x1F004}, {0x1F0CF, 0x1F0CF},
    {0x1F18E, 0x1F18E}, {0x1F191, 0x1F19A}, {0x1F200, 0x1F251}, {0x1F300, 0x1F3FA},
    {0x1F400, 0x1F64F}, {0x1F680, 0x1F6FF}, {0x1F7E0, 0x1F7EB}, {0x1F90C, 0x1F9FF},
    {0x1FA70, 0x1FAFF}, {0x20000, 0x2FFFD}, {0x30000, 0x3FFFD},
};

bool isWide(char32_t c) {
    const Range *range = std::upper_bound(std::begin(wide), std::end(wide), c,
                                          [](char32_t c, const Range &r) { return c < r.first; });
    return range != std::begin(wide) && c <= std::prev(range)->last;
}

constexpr char32_t zeroWidthJoiner = 0x200D;

// The columns of the character at i, which takes length units; what follows a joiner is
// drawn into the character before it.
int columnsAt(QStringView text, qsizetype i, qsizetype *length) {
    const char16_t unit = text[i].unicode();
    if (unit < 0x300) {
        *length = 1;
        return 1;
    }
    char32_t c = unit;
    *length = 1;
    if (QChar::isHighSurrogate(unit) && i + 1 < text.size() &&
        QChar::isLowSurrogate(text[i + 1].unicode())) {
        c = QChar::surrogateToUcs4(unit, text[i + 1].unicode());
        *length = 2;
    }
    if (i > 0 && text[i - 1].unicode() == zeroWidthJoiner)
        return 0;
    switch (QChar::category(c)) {
    case QChar::Mark_NonSpacing:
    case QChar::Mark_Enclosing:
    case QChar::Other_Format:
    case QChar::Other_Surrogate: // half a pair, which the terminal cannot show anyway
        return 0;
    default:
        break;
    }
    if (c >= 0x1F3FB && c <= 0x1F3FF) // a skin tone joins the emoji before it
        return 0;
    return isWide(c) ? 2 : 1;
}

} // namespace

qsizetype of(QStringView text) {
    qsizetype columns = 0;
    qsizetype length = 1;
    for (qsizetype i = 0; i < text.size(); i += length)
        columns += columnsAt(text, i, &length);
    return columns;
}

qsizetype fitting(QStringView text, qsizetype columns) {
    qsizetype used = 0;
    qsizetype length = 1;
    for (qsizetype i = 0; i < text.size(); i += length) {
        const int width = columnsAt(text, i, &length);
        // A character of no width stays with the one it belongs to.
        if (width > 0 && used + width > columns)
            return i;
        used += width;
    }
    return text.size();
}

} // namespace TerminalColumns
