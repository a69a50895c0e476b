#include "review/LogSearch.h"

#include "platform/rtl/CheckedList.h"
#include "worklog/EntryText.h"

#include <algorithm>
#include <cstring>
#include <string_view>
#include <vector>

namespace {

constexpr char lineEnd = '\n';
constexpr char beyondLatin1 = '\x01';

// A character as case-insensitive comparison sees it, in one byte when it folds into Latin-1.
char folded(char16_t c) {
    if (c < 0x80)
        return c >= u'A' && c <= u'Z' ? char(c + 32) : char(c);
    const char16_t f = QChar(c).toCaseFolded().unicode();
    return f < 0x100 ? char(f) : beyondLatin1;
}

// The text sought in the folded form; empty when it cannot be held so (a character beyond
// Latin-1, or one below a blank that the folded lines use for themselves).
QByteArray foldedSought(const QString &text) {
    QByteArray bytes;
    bytes.reserve(text.size());
    for (const QChar c : text) {
        const char f = folded(c.unicode());
        if (f == beyondLatin1 || (uchar(f) < 0x20))
            return {};
        bytes.append(f);
    }
    return bytes;
}

// The place of the byte of text least common in writing: letters by their frequency in English
// text, anything else rarer still.
qsizetype rarestByte(const QByteArray &text) {
    static constexpr std::string_view common = " etaoinsrhldcumfpgwybvkxjqz";
    const auto rank = [](char c) {
        const size_t at = common.find(c);
        return at == std::string_view::npos ? common.size() : at;
    };
    qsizetype rarest = 0;
    for (qsizetype i = 1; i < text.size(); ++i) {
        if (rank(text.at(i)) > rank(text.at(rarest)))
            rarest = i;
    }
    return rarest;
}

} // namespace

LogSearch::LogSearch(const LogRows &rows)
    : m_rows(rows) {
    // Written through a pointer into room for the longest outcome, then cut to size.
    m_folded.resize(rows.entryCharacters() + rows.size());
    char *out = m_folded.data();
    reserveOrThrow(m_begins, rows.size() + 1);
    for (qsizetype i = 0; i < rows.size(); ++i) {
        m_begins.append(out - m_folded.constData());
        // The line the grid shows: each stored line break, a backslash and "r", is a blank.
        const QStringView entry = rows.entry(i);
        const char16_t *in = entry.utf16();
        const qsizetype size = entry.size();
        for (qsizetype k = 0; k < size; ++k) {
            if (in[k] == u'\\' && k + 1 < size && in[k + 1] == u'r') {
                *out++ = ' ';
                ++k;
            } else {
                *out++ = folded(in[k]);
            }
        }
        *out++ = lineEnd;
    }
    m_folded.truncate(out - m_folded.constData());
    m_begins.append(m_folded.size());
}

void LogSearch::markEntries(const QString &text, std::vector<bool> &matching) const {
    const QByteArray sought = foldedSought(text);
    if (sought.isEmpty()) {
        // Rare: what is sought has a character beyond Latin-1; each line is made and compared.
        for (qsizetype i = 0; i < m_rows.size(); ++i) {
            const QString line = EntryText::flatten(m_rows.entry(i));
            matching[size_t(i)] = matching[size_t(i)] || line.contains(text, Qt::CaseInsensitive);
        }
        return;
    }
    const char *const begin = m_folded.constData();
    const char *const end = begin + m_folded.size();
    // The lines are scanned for the byte sought that is likely the rarest, with the library's
    // fast byte scan; only where it stands is the whole text compared.
    const qsizetype anchor = rarestByte(sought);
    const char anchorByte = sought.at(anchor);
    const size_t length = size_t(sought.size());
    const char *at = begin + anchor;
    while (at < end &&
           (at = static_cast<const char *>(std::memchr(at, anchorByte, size_t(end - at))))) {
        const char *start = at - anchor;
        if (size_t(end - start) < length || std::memcmp(start, sought.constData(), length) != 0) {
            ++at;
            continue;
        }
        // The row whose line holds the match (a match never spans a line end); the rest of
        // that line need not be looked at.
        const auto next = std::upper_bound(m_begins.cbegin(), m_begins.cend(), start - begin);
        matching[size_t(next - m_begins.cbegin() - 1)] = true;
        at = begin + *next + anchor;
    }
}

qsizetype LogSearch::find(const QList<qsizetype> &shown, const QString &text, qsizetype from,
                          bool forward) const {
    return findCounted(shown, text, from, forward).index;
}

LogSearch::Match LogSearch::findCounted(const QList<qsizetype> &shown, const QString &text,
                                        qsizetype from, bool forward) const {
    Match match;
    const qsizetype count = shown.size();
    if (text.isEmpty() || count == 0)
        return match;
    if (from < 0 || from >= count)
        from = forward ? 0 : count - 1;
    const std::vector<bool> matching = matchingRows(text);
    for (qsizetype step = 0; step < count && match.index < 0; ++step) {
        const qsizetype at = forward ? (from + step) % count : (from - step + count) % count;
        if (matching[size_t(shown.at(at))])
            match.index = at;
    }
    for (qsizetype at = 0; at < count; ++at) {
        if (matching[size_t(shown.at(at))]) {
            ++match.total;
            if (at <= match.index)
                ++match.ordinal;
        }
    }
    return match;
}

std::vector<bool> LogSearch::matchingRows(const QString &text) const {
    // Users and unit names are few: each distinct one is looked at once.
    const auto holding = [&](const QStringList &texts) {
        std::vector<bool> hit(size_t(texts.size()));
        for (qsizetype t = 0; t < texts.size(); ++t)
            hit[size_t(t)] = texts.at(t).contains(text, Qt::CaseInsensitive);
        return hit;
    };
    const std::vector<bool> userHit = holding(m_rows.texts());
    const std::vector<bool> unitHit = holding(m_rows.unitNames());
    std::vector<bool> matching(size_t(m_rows.size()));
    markEntries(text, matching);
    // In file order, as the rows lie in memory; the shown order then reads one bit a row.
    for (qsizetype i = 0; i < m_rows.size(); ++i) {
        if (userHit[size_t(m_rows.userIndex(i))] || unitHit[size_t(m_rows.unitNameIndex(i))])
            matching[size_t(i)] = true;
    }
    return matching;
}
