#include "platform/rtl/IniDocument.h"

#include "platform/rtl/CodePage.h"

#include <QSet>
#include <QStringDecoder>
#include <QVarLengthArray>

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <memory>

namespace {

const QByteArray kByteOrderMark("\xEF\xBB\xBF");

// Stretches of unchanged bytes this long go to the writer as they are, without a copy.
constexpr qsizetype kDirectWrite = 64 * 1024;

// The syntax characters are ASCII, and neither UTF-8 nor Windows-1252 uses an ASCII byte inside
// another character, so lines are parsed the same on the file's bytes and on decoded text.
template <typename Char> bool isBlank(Char c) {
    return c == ' ' || c == '\t';
}

template <typename Char> qsizetype firstNonBlank(const Char *text, qsizetype from, qsizetype end) {
    while (from < end && isBlank(text[from]))
        ++from;
    return from;
}

// End of the text once trailing blanks are dropped, never before `begin`.
template <typename Char> qsizetype trimmedEnd(const Char *text, qsizetype begin, qsizetype end) {
    while (end > begin && isBlank(text[end - 1]))
        --end;
    return end;
}

struct LineSyntax {
    enum Kind { Blank, Comment, Header, Entry, Other } kind = Other;
    qsizetype nameBegin = 0; // of a header's name or an entry's key
    qsizetype nameLength = 0;
    qsizetype valueBegin = 0;
};

// An entry is only an entry inside a section; the caller knows where the line stands.
template <typename Char> LineSyntax parseLine(const Char *text, qsizetype size) {
    const qsizetype first = firstNonBlank(text, 0, size);
    if (first == size)
        return {LineSyntax::Blank};
    if (text[first] == '[') {
        for (qsizetype close = first + 1; close < size; ++close) {
            if (text[close] == ']') {
                const qsizetype begin = firstNonBlank(text, first + 1, close);
                return {LineSyntax::Header, begin, trimmedEnd(text, begin, close) - begin};
            }
        }
        return {LineSyntax::Other};
    }
    if (text[first] == ';')
        return {LineSyntax::Comment};
    if (text[first] == '=')
        return {LineSyntax::Other};
    for (qsizetype equals = first + 1; equals < size; ++equals) {
        if (text[equals] == '=')
            return {LineSyntax::Entry, first, trimmedEnd(text, first, equals) - first, equals + 1};
    }
    return {LineSyntax::Other};
}

LineSyntax parseLine(QByteArrayView line) {
    return parseLine(reinterpret_cast<const uchar *>(line.data()), line.size());
}

LineSyntax parseLine(QStringView line) {
    return parseLine(line.utf16(), line.size());
}

// Calls `visit(text, ending)` for each line of bytes[begin, end): the text without its line end,
// and whether it ended in LF, CR LF or not at all.
enum class Ending { None, Lf, CrLf };
template <typename Visit>
void forEachLine(QByteArrayView bytes, qsizetype begin, qsizetype end, Visit visit) {
    const char *data = bytes.data();
    while (begin < end) {
        const void *found = std::memchr(data + begin, '\n', std::size_t(end - begin));
        if (!found) {
            visit(bytes.sliced(begin, end - begin), Ending::None);
            return;
        }
        const qsizetype newline = static_cast<const char *>(found) - data;
        const bool crlf = newline > begin && data[newline - 1] == '\r';
        visit(bytes.sliced(begin, newline - begin - (crlf ? 1 : 0)),
              crlf ? Ending::CrLf : Ending::Lf);
        begin = newline + 1;
    }
}

// Strict: no overlong forms, surrogates or code points above U+10FFFF, and no sequence cut
// short at the end (which a streaming decoder would hold back as if more were to come).
bool isUtf8(QByteArrayView bytes) {
    const auto *p = reinterpret_cast<const uchar *>(bytes.data());
    const qsizetype size = bytes.size();
    qsizetype i = 0;
    while (i < size) {
        if (i + 8 <= size) {
            quint64 word;
            std::memcpy(&word, p + i, 8);
            if ((word & 0x8080808080808080ULL) == 0) {
                i += 8;
                continue;
            }
        }
        const uchar lead = p[i];
        if (lead < 0x80) {
            ++i;
            continue;
        }
        qsizetype following = 0;
        uchar low = 0x80;
        uchar high = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF) {
            following = 1;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            following = 2;
            if (lead == 0xE0)
                low = 0xA0;
            else if (lead == 0xED)
                high = 0x9F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            following = 3;
            if (lead == 0xF0)
                low = 0x90;
            else if (lead == 0xF4)
                high = 0x8F;
        } else {
            return false;
        }
        if (size - i <= following || p[i + 1] < low || p[i + 1] > high)
            return false;
        for (qsizetype k = 2; k <= following; ++k) {
            if ((p[i + k] & 0xC0) != 0x80)
                return false;
        }
        i += following + 1;
    }
    return true;
}

template <typename Char> Char foldAscii(Char c) {
    return (c >= 'A' && c <= 'Z') ? Char(c + ('a' - 'A')) : c;
}

// Names compare on ASCII letters only, so a name means the same whatever the locale.
bool sameName(QStringView a, QStringView b) {
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (foldAscii(a[i].unicode()) != foldAscii(b[i].unicode()))
            return false;
    }
    return true;
}

// Bytes of one file against bytes of the same file: both encodings map bytes to characters one
// to one, and only ASCII letters fold.
bool sameName(QByteArrayView a, QByteArrayView b) {
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (foldAscii(uchar(a[i])) != foldAscii(uchar(b[i])))
            return false;
    }
    return true;
}

// Bytes against an ASCII name: a byte above 0x7F is part of a character that is not ASCII.
bool sameAsciiName(QByteArrayView bytes, QStringView name) {
    if (bytes.size() != name.size())
        return false;
    for (qsizetype i = 0; i < name.size(); ++i) {
        if (foldAscii(char16_t(uchar(bytes[i]))) != foldAscii(name[i].unicode()))
            return false;
    }
    return true;
}

bool isAscii(QStringView text) {
    char16_t bits = 0;
    for (const QChar c : text)
        bits |= c.unicode();
    return bits < 0x80;
}

// Over the folded ASCII characters alone, so a name hashes the same as bytes of either encoding
// and as decoded text.
template <typename Char> std::size_t foldHash(const Char *text, qsizetype size) {
    std::size_t hash = 14695981039346656037ULL;
    for (qsizetype i = 0; i < size; ++i) {
        const auto c = std::make_unsigned_t<Char>(text[i]);
        if (c < 0x80) {
            hash ^= foldAscii(c);
            hash *= 1099511628211ULL;
        }
    }
    return hash;
}

bool isBlankLine(QStringView text) {
    return firstNonBlank(text.utf16(), 0, text.size()) == text.size();
}

} // namespace

// Values repeat from entry to entry (a user, a unit, a date, a time): within one pass over the
// document each text is decoded once and shared by every equal value of its key. The bytes seen
// stay in the document for the whole pass, so they serve as the keys. A key whose values hardly
// repeat (the text of a note) soon stops being looked up at all.
struct IniDocument::ValueCache {
    static constexpr std::size_t kColumns = 8;
    // Distinct values a key may show before its share of repeats is judged: a log's first
    // entries may each have their own time, and only later ones repeat them.
    static constexpr qsizetype kTrial = 1024;
    struct Slot {
        std::size_t hash = 0;
        QByteArrayView bytes; // empty: a free slot (empty values are not kept)
        QString text;
    };
    // Open addressing, at most half full. Most lookups find their value, so each should cost
    // no more than a hash of a few words and one comparison.
    struct Column {
        std::vector<Slot> table;
        qsizetype used = 0;
        qsizetype lookups = 0;
        bool off = false;

        const QString *find(QByteArrayView bytes, std::size_t hash) const;
        void insert(QByteArrayView bytes, std::size_t hash, const QString &text);
    };
    std::array<Column, kColumns> columns;
};

namespace {

quint64 load64(const char *p) {
    quint64 word;
    std::memcpy(&word, p, sizeof word);
    return word;
}

quint32 load32(const char *p) {
    quint32 word;
    std::memcpy(&word, p, sizeof word);
    return word;
}

// Values are hashed and compared a word at a time; the last word of a value overlaps the one
// before it, so no read goes past the value.
std::size_t valueHash(QByteArrayView bytes) {
    const char *p = bytes.data();
    const qsizetype size = bytes.size();
    quint64 hash = quint64(size) * 0x9E3779B97F4A7C15ULL;
    const auto mix = [&hash](quint64 word) {
        hash = (hash ^ word) * 0xFF51AFD7ED558CCDULL;
        hash ^= hash >> 32;
    };
    if (size >= 8) {
        for (qsizetype i = 0; i + 8 < size; i += 8)
            mix(load64(p + i));
        mix(load64(p + size - 8));
    } else if (size >= 4) {
        mix(quint64(load32(p)) << 32 | load32(p + size - 4));
    } else {
        quint64 word = 0;
        for (qsizetype i = 0; i < size; ++i)
            word = word << 8 | uchar(p[i]);
        mix(word);
    }
    // Every bit of every word reaches the low bits that pick a slot.
    hash ^= hash >> 33;
    hash *= 0xC4CEB9FE1A85EC53ULL;
    hash ^= hash >> 33;
    return std::size_t(hash);
}

bool sameBytes(QByteArrayView a, QByteArrayView b) {
    const qsizetype size = a.size();
    if (size != b.size())
        return false;
    const char *p = a.data();
    const char *q = b.data();
    if (size >= 8) {
        for (qsizetype i = 0; i + 8 < size; i += 8) {
            if (load64(p + i) != load64(q + i))
                return false;
        }
        return load64(p + size - 8) == load64(q + size - 8);
    }
    if (size >= 4)
        return load32(p) == load32(q) && load32(p + size - 4) == load32(q + size - 4);
    return std::equal(p, p + size, q);
}

} // namespace

const QString *IniDocument::ValueCache::Column::find(QByteArrayView bytes, std::size_t hash) const {
    if (table.empty())
        return nullptr;
    const std::size_t mask = table.size() - 1;
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
        const Slot &slot = table[i];
        if (slot.bytes.isEmpty())
            return nullptr;
        if (slot.hash == hash && sameBytes(slot.bytes, bytes))
            return &slot.text;
    }
}

void IniDocument::ValueCache::Column::insert(QByteArrayView bytes, std::size_t hash,
                                             const QString &text) {
    if (2 * (used + 1) > qsizetype(table.size())) {
        std::vector<Slot> old(std::max<std::size_t>(64, 2 * table.size()));
        old.swap(table);
        used = 0;
        for (const Slot &slot : old) {
            if (!slot.bytes.isEmpty())
                insert(slot.bytes, slot.hash, slot.text);
        }
    }
    const std::size_t mask = table.size() - 1;
    std::size_t i = hash & mask;
    while (!table[i].bytes.isEmpty())
        i = (i + 1) & mask;
    table[i] = {hash, bytes, text};
    ++used;
}

QString IniDocument::decodeValue(QByteArrayView bytes, ValueCache *cache, std::size_t key) const {
    if (!cache || bytes.isEmpty() || key >= ValueCache::kColumns || cache->columns[key].off)
        return decode(bytes);
    ValueCache::Column &column = cache->columns[key];
    ++column.lookups;
    const std::size_t hash = valueHash(bytes);
    if (const QString *found = column.find(bytes, hash))
        return *found;
    QString text = decode(bytes);
    if (column.used >= ValueCache::kTrial && 2 * column.used > column.lookups)
        column.off = true;
    else
        column.insert(bytes, hash, text);
    return text;
}

IniDocument IniDocument::fromBytes(QByteArray bytes) {
    IniDocument doc;
    qsizetype pos = 0;
    const bool mark = bytes.startsWith(kByteOrderMark);
    // The mark is not text; a second one is, and stays.
    if (isUtf8(QByteArrayView(bytes).sliced(mark ? kByteOrderMark.size() : 0))) {
        doc.m_byteOrderMark = mark;
        pos = mark ? kByteOrderMark.size() : 0;
    } else {
        doc.m_encoding = Encoding::Windows1252;
    }
    doc.m_bytes = std::move(bytes);
    doc.m_sections[0].begin = doc.m_sections[0].bodyBegin = pos;

    const QByteArrayView all(doc.m_bytes);
    bool endingSeen = false;
    qsizetype lineBegin = pos;
    forEachLine(all, pos, all.size(), [&](QByteArrayView text, Ending ending) {
        const qsizetype begin = lineBegin;
        lineBegin += text.size() + (ending == Ending::CrLf ? 2 : ending == Ending::Lf ? 1 : 0);
        if (ending != Ending::None && !endingSeen) {
            doc.m_lf = ending == Ending::Lf;
            endingSeen = true;
        }
        const LineSyntax syntax = parseLine(text);
        if (syntax.kind == LineSyntax::Header) {
            doc.m_sections.last().end = begin;
            Section &section = doc.m_sections.emplace_back();
            section.begin = begin;
            section.bodyBegin = lineBegin;
            section.nameBegin = begin + syntax.nameBegin;
            section.nameLength = syntax.nameLength;
        } else if (syntax.kind == LineSyntax::Other ||
                   (syntax.kind == LineSyntax::Entry && doc.m_sections.size() == 1)) {
            // Entries before the first section belong nowhere and are kept as text.
            ++doc.m_unparsedLines;
        }
        // A rewrite ends every line as the first one ends; a line ending in CR keeps it.
        const bool exact = ending == (doc.m_lf ? Ending::Lf : Ending::CrLf) ||
                           (doc.m_lf && ending == Ending::CrLf && text.endsWith('\r'));
        doc.m_sections.last().exact &= exact;
    });
    doc.m_sections.last().end = all.size();
    doc.rebuildIndex();
    return doc;
}

QString IniDocument::decode(QByteArrayView bytes) const {
    if (m_encoding == Encoding::Windows1252)
        return CodePage::fromWindows1252(bytes);
    // fromUtf8 would drop a byte-order mark that opens the text; inside the file it is text.
    if (bytes.startsWith(kByteOrderMark)) {
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
        return utf8(bytes);
    }
    return QString::fromUtf8(bytes);
}

bool IniDocument::editsFitWindows1252() const {
    for (const Section &section : m_sections) {
        if (section.edited < 0)
            continue;
        const EditedSection &edited = m_edited[section.edited];
        if (!CodePage::fitsWindows1252(edited.header))
            return false;
        for (const Line &line : edited.lines) {
            if (!CodePage::fitsWindows1252(line.text))
                return false;
        }
    }
    return true;
}

void IniDocument::appendSection(const Section &section, bool utf8, QByteArray &out) const {
    const QByteArrayView ending = m_lf ? QByteArrayView("\n") : QByteArrayView("\r\n");
    // A line that ends in CR keeps it only when CR LF follows: LF alone would read back as the
    // end of the line.
    const auto appendLine = [&](QByteArrayView text) {
        out.append(text);
        if (m_lf && text.endsWith('\r'))
            out.append('\r');
        out.append(ending);
    };
    const auto appendText = [&](const QString &text) {
        appendLine(utf8 ? text.toUtf8() : CodePage::toWindows1252(text));
    };
    if (section.edited >= 0) {
        const EditedSection &edited = m_edited[section.edited];
        if (!edited.header.isNull())
            appendText(edited.header);
        for (const Line &line : edited.lines)
            appendText(line.text);
        return;
    }
    const bool convert = utf8 && m_encoding == Encoding::Windows1252;
    forEachLine(m_bytes, section.begin, section.end, [&](QByteArrayView text, Ending) {
        if (convert)
            appendLine(CodePage::fromWindows1252(text).toUtf8());
        else
            appendLine(text);
    });
}

bool IniDocument::write(const std::function<bool(QByteArrayView)> &write) const {
    const bool utf8 = m_encoding == Encoding::Utf8 || !editsFitWindows1252();
    const bool copyBytes = !(utf8 && m_encoding == Encoding::Windows1252);
    QByteArray pending;
    if (utf8 && m_byteOrderMark)
        pending.append(kByteOrderMark);
    const auto flush = [&] {
        if (pending.isEmpty())
            return true;
        const bool written = write(pending);
        pending.clear();
        return written;
    };
    for (qsizetype i = 0; i < m_sections.size();) {
        const Section &section = m_sections[i];
        if (!copyBytes || section.edited >= 0 || !section.exact) {
            appendSection(section, utf8, pending);
            ++i;
        } else {
            // Unchanged sections that lie next to each other in the file go in one piece.
            const qsizetype begin = section.begin;
            qsizetype end = section.end;
            for (++i; i < m_sections.size(); ++i) {
                const Section &next = m_sections[i];
                if (next.edited >= 0 || !next.exact || next.begin != end)
                    break;
                end = next.end;
            }
            const QByteArrayView run = bytes(begin, end - begin);
            if (run.size() >= kDirectWrite) {
                if (!flush() || !write(run))
                    return false;
                continue;
            }
            pending.append(run);
        }
        if (pending.size() >= kDirectWrite && !flush())
            return false;
    }
    return flush();
}

QByteArray IniDocument::toBytes() const {
    QByteArray out;
    write([&out](QByteArrayView piece) {
        out.append(piece);
        return true;
    });
    return out;
}

bool IniDocument::sectionNamed(qsizetype index, QStringView name, bool asciiName) const {
    const Section &section = m_sections[index];
    if (section.edited >= 0)
        return sameName(m_edited[section.edited].name(), name);
    const QByteArrayView own = bytes(section.nameBegin, section.nameLength);
    return asciiName ? sameAsciiName(own, name) : sameName(decode(own), name);
}

bool IniDocument::sameSectionName(qsizetype a, qsizetype b) const {
    const Section &first = m_sections[a];
    const Section &second = m_sections[b];
    if (first.edited < 0 && second.edited < 0)
        return sameName(bytes(first.nameBegin, first.nameLength),
                        bytes(second.nameBegin, second.nameLength));
    if (first.edited >= 0)
        std::swap(a, b);
    const QStringView name = m_edited[m_sections[b].edited].name();
    return sectionNamed(a, name, isAscii(name));
}

std::size_t IniDocument::sectionHash(qsizetype index) const {
    const Section &section = m_sections[index];
    if (section.edited >= 0) {
        const QStringView name = m_edited[section.edited].name();
        return foldHash(name.utf16(), name.size());
    }
    return foldHash(m_bytes.constData() + section.nameBegin, section.nameLength);
}

qsizetype IniDocument::findSection(QStringView name) const {
    if (m_slots.empty())
        return -1;
    const bool ascii = isAscii(name);
    const std::size_t hash = foldHash(name.utf16(), name.size());
    const std::size_t mask = m_slots.size() - 1;
    for (std::size_t slot = hash & mask;; slot = (slot + 1) & mask) {
        const IndexSlot &entry = m_slots[slot];
        if (entry.section < 0 ||
            (entry.hash == quint32(hash) && sectionNamed(entry.section, name, ascii)))
            return entry.section;
    }
}

void IniDocument::rebuildIndex() {
    const std::size_t size = std::bit_ceil(std::size_t(qMax<qsizetype>(16, 2 * m_sections.size())));
    m_slots.assign(size, IndexSlot());
    m_indexed = 0;
    for (qsizetype i = 1; i < m_sections.size(); ++i)
        index(i);
}

// Of several sections with one name, the first is the one read and written.
void IniDocument::index(qsizetype section) {
    if (2 * (m_indexed + 1) > qsizetype(m_slots.size())) {
        rebuildIndex(); // sized for every section, this one included
        return;
    }
    const std::size_t hash = sectionHash(section);
    const std::size_t mask = m_slots.size() - 1;
    for (std::size_t slot = hash & mask;; slot = (slot + 1) & mask) {
        IndexSlot &entry = m_slots[slot];
        if (entry.section < 0) {
            entry = {qint32(section), quint32(hash)};
            ++m_indexed;
            m_sections[section].first = true;
            return;
        }
        if (entry.hash == quint32(hash) && sameSectionName(entry.section, section)) {
            m_sections[section].first = false;
            return;
        }
    }
}

void IniDocument::sectionValues(qsizetype index, std::span<const QStringView> keys,
                                std::span<std::optional<QString>> found, ValueCache *cache) const {
    Q_ASSERT(keys.size() == found.size());
    qsizetype missing = qsizetype(keys.size());
    const Section &section = m_sections[index];
    if (section.edited >= 0) {
        for (const Line &line : m_edited[section.edited].lines) {
            for (std::size_t k = 0; missing > 0 && line.keyLength > 0 && k < keys.size(); ++k) {
                if (!found[k] && sameName(line.key(), keys[k])) {
                    found[k] = line.text.mid(line.valueBegin);
                    --missing;
                    break;
                }
            }
        }
        return;
    }
    QVarLengthArray<bool, 8> ascii;
    for (const QStringView key : keys)
        ascii.append(isAscii(key));
    const char *data = m_bytes.constData();
    // Keys found are skipped; as a section usually holds them in the order asked for, the first
    // key tried is then mostly the one on the line.
    std::size_t firstMissing = 0;
    qsizetype begin = section.bodyBegin;
    while (missing > 0 && begin < section.end) {
        const void *newline = std::memchr(data + begin, '\n', std::size_t(section.end - begin));
        const qsizetype next =
            newline ? static_cast<const char *>(newline) - data + 1 : section.end;
        // A CR left on the text changes nothing here: it can only end the value, and values are
        // cut below.
        const QByteArrayView text = bytes(begin, next - begin);
        begin = next;
        const LineSyntax syntax = parseLine(text);
        if (syntax.kind != LineSyntax::Entry)
            continue;
        const QByteArrayView name = text.sliced(syntax.nameBegin, syntax.nameLength);
        for (std::size_t k = firstMissing; k < keys.size(); ++k) {
            if (found[k] ||
                !(ascii[k] ? sameAsciiName(name, keys[k]) : sameName(decode(name), keys[k])))
                continue;
            QByteArrayView value = text.sliced(syntax.valueBegin);
            if (!value.isEmpty() && value.back() == '\n') {
                value.chop(1);
                if (!value.isEmpty() && value.back() == '\r')
                    value.chop(1);
            }
            found[k] = decodeValue(value, cache, k);
            --missing;
            while (firstMissing < keys.size() && found[firstMissing])
                ++firstMissing;
            break;
        }
    }
}

std::optional<QString> IniDocument::SectionValues::value(QStringView key) const {
    std::optional<QString> found;
    read({&key, 1}, {&found, 1});
    return found;
}

void IniDocument::SectionValues::read(std::span<const QStringView> keys,
                                      std::span<std::optional<QString>> found) const {
    m_document.sectionValues(m_section, keys, found, m_cache);
}

std::optional<QString> IniDocument::value(QStringView section, QStringView key) const {
    const qsizetype index = findSection(section);
    if (index < 0)
        return std::nullopt;
    return SectionValues(*this, index).value(key);
}

bool IniDocument::sectionExists(QStringView section) const {
    return findSection(section) >= 0;
}

QStringList IniDocument::keys(QStringView section) const {
    QStringList names;
    const qsizetype index = findSection(section);
    if (index < 0)
        return names;
    QStringList all;
    const Section &found = m_sections[index];
    if (found.edited >= 0) {
        for (const Line &line : m_edited[found.edited].lines) {
            if (line.keyLength > 0)
                all.append(line.key().toString());
        }
    } else {
        forEachLine(m_bytes, found.bodyBegin, found.end, [&](QByteArrayView text, Ending) {
            const LineSyntax syntax = parseLine(text);
            if (syntax.kind == LineSyntax::Entry)
                all.append(decode(text.sliced(syntax.nameBegin, syntax.nameLength)));
        });
    }
    QSet<QString> seen;
    for (const QString &name : all) {
        QString folded = name;
        for (QChar &c : folded)
            c = QChar(foldAscii(c.unicode()));
        if (seen.contains(folded))
            continue;
        seen.insert(folded);
        names.append(name);
    }
    return names;
}

void IniDocument::forEachSection(
    const std::function<void(QStringView name, const SectionValues &values)> &visit) const {
    QString buffer;
    const auto cache = std::make_unique<ValueCache>();
    for (qsizetype i = 1; i < m_sections.size(); ++i) {
        const Section &section = m_sections[i];
        if (!section.first)
            continue;
        QStringView name;
        if (section.edited >= 0) {
            name = m_edited[section.edited].name();
        } else {
            // ASCII names, the usual kind, are widened into one buffer kept from call to call.
            const QByteArrayView own = bytes(section.nameBegin, section.nameLength);
            if (std::all_of(own.begin(), own.end(), [](char c) { return uchar(c) < 0x80; })) {
                buffer.resize(own.size());
                QChar *out = buffer.data();
                for (qsizetype k = 0; k < own.size(); ++k)
                    out[k] = QChar(uchar(own[k]));
            } else {
                buffer = decode(own);
            }
            name = buffer;
        }
        visit(name, SectionValues(*this, i, cache.get()));
    }
}

QStringList IniDocument::sections() const {
    QStringList names;
    forEachSection(
        [&names](QStringView name, const SectionValues &) { names.append(name.toString()); });
    return names;
}

IniDocument::EditedSection &IniDocument::edit(qsizetype index) {
    Section &section = m_sections[index];
    if (section.edited >= 0)
        return m_edited[section.edited];
    EditedSection edited;
    bool header = true;
    forEachLine(m_bytes, section.begin, section.end, [&](QByteArrayView bytes, Ending) {
        QString text = decode(bytes);
        const LineSyntax syntax = parseLine(text);
        if (header) {
            edited.nameBegin = syntax.nameBegin;
            edited.nameLength = syntax.nameLength;
            edited.header = std::move(text);
            header = false;
            return;
        }
        Line &line = edited.lines.emplace_back();
        if (syntax.kind == LineSyntax::Entry) {
            line.keyBegin = syntax.nameBegin;
            line.keyLength = syntax.nameLength;
            line.valueBegin = syntax.valueBegin;
        }
        line.text = std::move(text);
    });
    section.edited = m_edited.size();
    m_edited.append(std::move(edited));
    return m_edited.last();
}

void IniDocument::setValue(QStringView section, QStringView key, QStringView value) {
    Line line;
    line.text = key.toString() + u'=' + value.toString();
    line.keyLength = key.size();
    line.valueBegin = key.size() + 1;

    const qsizetype index = findSection(section);
    if (index < 0) {
        EditedSection &added = m_edited.emplace_back();
        added.header = u'[' + section.toString() + u']';
        added.nameBegin = 1;
        added.nameLength = section.size();
        added.lines.append(std::move(line));
        Section &entry = m_sections.emplace_back();
        entry.edited = m_edited.size() - 1;
        this->index(m_sections.size() - 1);
        return;
    }
    EditedSection &target = edit(index);
    for (Line &old : target.lines) {
        if (old.keyLength > 0 && sameName(old.key(), key)) {
            old.text.truncate(old.valueBegin);
            old.text.append(value);
            return;
        }
    }
    // Blank lines at the end of a section keep separating it from the next one.
    qsizetype at = target.lines.size();
    while (at > 0 && isBlankLine(target.lines[at - 1].text))
        --at;
    target.lines.insert(at, std::move(line));
}

bool IniDocument::eraseSection(QStringView section) {
    const bool ascii = isAscii(section);
    QList<Section> kept;
    kept.reserve(m_sections.size());
    kept.append(m_sections[0]);
    for (qsizetype i = 1; i < m_sections.size(); ++i) {
        if (!sectionNamed(i, section, ascii))
            kept.append(m_sections[i]);
    }
    if (kept.size() == m_sections.size())
        return false;
    m_sections = std::move(kept);
    rebuildIndex();
    return true;
}

bool IniDocument::deleteKey(QStringView section, QStringView key) {
    const qsizetype index = findSection(section);
    if (index < 0 || !SectionValues(*this, index).value(key))
        return false;
    return edit(index).lines.removeIf([key](const Line &line) {
        return line.keyLength > 0 && sameName(line.key(), key);
    }) > 0;
}

QList<IniDocument::UnparsedLine> IniDocument::unparsedLines() const {
    QList<UnparsedLine> lines;
    if (m_unparsedLines == 0)
        return lines;
    qsizetype number = 0;
    bool inSection = false;
    forEachLine(m_bytes, m_sections[0].begin, m_bytes.size(), [&](QByteArrayView text, Ending) {
        ++number;
        const LineSyntax syntax = parseLine(text);
        inSection = inSection || syntax.kind == LineSyntax::Header;
        if (syntax.kind == LineSyntax::Other || (syntax.kind == LineSyntax::Entry && !inSection))
            lines.append({number, decode(text)});
    });
    return lines;
}

QStringList IniDocument::repeatedSections() const {
    QStringList names;
    for (qsizetype i = 1; i < m_sections.size(); ++i) {
        const Section &section = m_sections[i];
        if (section.first)
            continue;
        const QString name = section.edited >= 0
                                 ? m_edited[section.edited].name().toString()
                                 : decode(bytes(section.nameBegin, section.nameLength));
        if (!names.contains(name, Qt::CaseInsensitive))
            names.append(name);
    }
    return names;
}
