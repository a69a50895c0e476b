#pragma once

#include <QByteArrayView>

#include <cstring>

// The syntax of one line of a private-profile file, on its bytes. The syntax characters are
// ASCII, and no encoding the file may be in (UTF-8, Windows-1252, UTF-16 held as UTF-8) uses an
// ASCII byte inside another character, so a line parses the same whatever its encoding.
namespace IniLineSyntax {

inline bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

// Byte-order marks that open a line (logs joined end to end, a section pasted from another
// file) are no part of its syntax: the bytes they take up.
inline qsizetype markLength(QByteArrayView line) {
    qsizetype length = 0;
    while (line.size() - length >= 3 && std::memcmp(line.data() + length, "\xEF\xBB\xBF", 3) == 0)
        length += 3;
    return length;
}

struct Syntax {
    enum Kind { Blank, Comment, Header, Entry, Other } kind = Other;
    qsizetype nameBegin = 0; // of a header's name or an entry's key, from the line's start
    qsizetype nameLength = 0;
    qsizetype valueBegin = 0;
};

// An entry is only an entry inside a section; the caller knows where the line stands.
inline Syntax parse(QByteArrayView line) {
    const char *text = line.data();
    const qsizetype size = line.size();
    const auto firstNonBlank = [&](qsizetype from, qsizetype end) {
        while (from < end && isBlank(text[from]))
            ++from;
        return from;
    };
    const auto trimmedEnd = [&](qsizetype begin, qsizetype end) {
        while (end > begin && isBlank(text[end - 1]))
            --end;
        return end;
    };
    const qsizetype first = firstNonBlank(markLength(line), size);
    if (first == size)
        return {Syntax::Blank};
    if (text[first] == '[') {
        for (qsizetype close = first + 1; close < size; ++close) {
            if (text[close] == ']') {
                const qsizetype begin = firstNonBlank(first + 1, close);
                return {Syntax::Header, begin, trimmedEnd(begin, close) - begin};
            }
        }
        return {Syntax::Other};
    }
    if (text[first] == ';')
        return {Syntax::Comment};
    if (text[first] == '=')
        return {Syntax::Other};
    for (qsizetype equals = first + 1; equals < size; ++equals) {
        if (text[equals] == '=')
            return {Syntax::Entry, first, trimmedEnd(first, equals) - first, equals + 1};
    }
    return {Syntax::Other};
}

// A line of bytes: its text is [begin, textEnd), its line end [textEnd, end).
struct Line {
    qsizetype begin = 0;
    qsizetype textEnd = 0;
    qsizetype end = 0;
};

// The lines of bytes[begin, end) in order. LF, CR LF and a lone CR each end a line. Where the
// next CR and the next LF lie is kept from line to line, so a file whose lines end otherwise
// than the search looks for is still read in one pass.
class LineScanner {
public:
    LineScanner(QByteArrayView bytes, qsizetype begin, qsizetype end)
        : m_data(bytes.data())
        , m_at(begin)
        , m_end(end) {}

    bool next(Line &line) {
        if (m_at >= m_end)
            return false;
        if (m_nextLf < m_at)
            m_nextLf = find('\n');
        if (m_nextCr < m_at)
            m_nextCr = find('\r');
        line.begin = m_at;
        if (m_nextLf < m_nextCr) {
            line.textEnd = m_nextLf;
            line.end = m_nextLf + 1;
        } else if (m_nextCr < m_end) {
            line.textEnd = m_nextCr;
            line.end = m_nextCr + (m_nextCr + 1 == m_nextLf && m_nextLf < m_end ? 2 : 1);
        } else {
            line.textEnd = line.end = m_end;
        }
        m_at = line.end;
        return true;
    }

private:
    qsizetype find(char c) const {
        const void *found = std::memchr(m_data + m_at, c, std::size_t(m_end - m_at));
        return found ? static_cast<const char *>(found) - m_data : m_end;
    }

    const char *m_data;
    qsizetype m_at;
    qsizetype m_end;
    qsizetype m_nextLf = -1;
    qsizetype m_nextCr = -1;
};

} // namespace IniLineSyntax
