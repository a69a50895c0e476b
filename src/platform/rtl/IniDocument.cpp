#include "platform/rtl/IniDocument.h"

#include "platform/rtl/CheckedList.h"
#include "platform/rtl/CodePage.h"
#include "platform/rtl/IniBlockReader.h"
#include "platform/rtl/IniLineSyntax.h"
#include "platform/rtl/IniValueCache.h"
#include "platform/rtl/RunAtOnce.h"
#include "platform/rtl/Utf8Text.h"

#include <QCoreApplication>
#include <QSet>
#include <QVarLengthArray>

#include <algorithm>
#include <bit>
#include <memory>

using IniLineSyntax::Line;
using IniLineSyntax::LineScanner;
using IniLineSyntax::Syntax;

namespace {

const QByteArray kByteOrderMark("\xEF\xBB\xBF");

// Well-formed characters a file must hold for each stray byte to be read as UTF-8.
constexpr qsizetype kCharactersPerStrayByte = 4;

template <typename Char> Char foldAscii(Char c) {
    return (c >= 'A' && c <= 'Z') ? Char(c + ('a' - 'A')) : c;
}

// Names compare on ASCII letters only, so a name means the same whatever the locale.
bool sameName(QStringView a, QStringView b) {
    // Folding keeps the length, so names of different lengths can be told apart without looking at
    // a character.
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
    // The name must be ASCII, as isAscii tells: only then is one byte one character, so that the
    // sizes and positions of both sides correspond.
    if (bytes.size() != name.size())
        return false;
    for (qsizetype i = 0; i < name.size(); ++i) {
        if (foldAscii(char16_t(uchar(bytes[i]))) != foldAscii(name[i].unicode()))
            return false;
    }
    return true;
}

bool isAscii(QStringView text) {
    // The bits of all characters are gathered and tested once at the end; an empty text counts as
    // ASCII.
    char16_t bits = 0;
    for (const QChar c : text)
        bits |= c.unicode();
    return bits < 0x80;
}

// Over the folded ASCII characters alone, so a name hashes the same as bytes of either encoding
// and as decoded text.
template <typename Char> std::size_t foldHash(const Char *text, qsizetype size) {
    // This is 64-bit FNV-1a. Its high bits choose a shard and its low bits a slot in that shard's
    // table, so the two choices do not depend on each other.
    std::size_t hash = 14695981039346656037ULL;
    for (qsizetype i = 0; i < size; ++i) {
        // A plain char may be signed, and a byte such as 0xE9 would then be negative and pass the
        // test below as ASCII.
        const auto c = std::make_unsigned_t<Char>(text[i]);
        // Names that differ only in characters beyond ASCII get the same hash, so a match of
        // hashes must be followed by a comparison of the names.
        if (c < 0x80) {
            hash ^= foldAscii(c);
            hash *= 1099511628211ULL;
        }
    }
    return hash;
}

// Sections per shard of the index: its table then fill a quarter of a core's cache.
constexpr qsizetype kSectionsPerShard = 16384;
constexpr std::size_t kMaxShards = 256;

bool isBlankLine(QByteArrayView text) {
    return IniLineSyntax::parse(text).kind == Syntax::Blank;
}

} // namespace

QString IniDocument::encodingName(Encoding encoding) {
    switch (encoding) {
    case Encoding::Utf8:
        return QStringLiteral("UTF-8");
    case Encoding::Utf8WithStrayBytes:
        return QCoreApplication::translate("IniDocument", "UTF-8 with stray bytes");
    case Encoding::Windows1252:
        return QStringLiteral("Windows-1252");
    case Encoding::Utf16LE:
        return QStringLiteral("UTF-16LE");
    case Encoding::Utf16BE:
        return QStringLiteral("UTF-16BE");
    }
    Q_UNREACHABLE();
}

IniDocument::Encoding IniDocument::encodingOf(QByteArrayView head,
                                              const std::function<Utf8Text::Count()> &count) {
    // A log is mostly ASCII, which UTF-16 holds with a NUL beside each character. A byte lost
    // among the opening ones flips the side of the NULs, so both sides count.
    const qsizetype pairs = std::min(head.size(), kHeadBytes) / 2;
    qsizetype little = 0;
    qsizetype big = 0;
    for (qsizetype i = 0; i < pairs; ++i) {
        const char low = head[2 * i];
        const char high = head[2 * i + 1];
        little += low != 0 && high == 0;
        big += low == 0 && high != 0;
    }
    // Of a mark without that shape after it (Windows-1252 text opening with "\xFF\xFE") only
    // a mark alone is UTF-16: a file emptied by a program that writes one.
    const bool shaped = little + big >= std::max<qsizetype>(2, pairs / 2);
    const bool markAlone = head.size() == 2;
    if (head.startsWith("\xFF\xFE") && (shaped || markAlone))
        return Encoding::Utf16LE;
    if (head.startsWith("\xFE\xFF") && (shaped || markAlone))
        return Encoding::Utf16BE;
    if (shaped)
        return little >= big ? Encoding::Utf16LE : Encoding::Utf16BE;
    const Utf8Text::Count counted = count();
    if (counted.strayBytes == 0)
        return Encoding::Utf8;
    if (counted.characters >= kCharactersPerStrayByte * counted.strayBytes)
        return Encoding::Utf8WithStrayBytes;
    return Encoding::Windows1252;
}

QByteArray IniDocument::utf16AsUtf8(Encoding encoding, QByteArrayView bytes, QString *damage) {
    Q_ASSERT(isUtf16(encoding));
    const bool big = encoding == Encoding::Utf16BE;
    const qsizetype begin = bytes.startsWith(big ? "\xFE\xFF" : "\xFF\xFE") ? 2 : 0;
    const qsizetype units = (bytes.size() - begin) / 2;
    const auto unit = [&](qsizetype i) {
        const uchar first = uchar(bytes[begin + 2 * i]);
        const uchar second = uchar(bytes[begin + 2 * i + 1]);
        return big ? char16_t(first << 8 | second) : char16_t(second << 8 | first);
    };
    QString text(units + 1, Qt::Uninitialized);
    char16_t *out = reinterpret_cast<char16_t *>(text.data());
    qsizetype length = 0;
    qsizetype broken = -1; // the byte where the first unit that makes no character starts
    for (qsizetype i = 0; i < units; ++i) {
        const char16_t c = unit(i);
        if (QChar::isHighSurrogate(c) && i + 1 < units && QChar::isLowSurrogate(unit(i + 1))) {
            out[length++] = c;
            out[length++] = unit(++i);
        } else if (QChar::isSurrogate(c)) {
            out[length++] = QChar::ReplacementCharacter;
            if (broken < 0)
                broken = begin + 2 * i;
        } else {
            out[length++] = c;
        }
    }
    const bool odd = (bytes.size() - begin) % 2 != 0;
    if (odd)
        out[length++] = QChar::ReplacementCharacter;
    text.truncate(length);
    if (odd)
        *damage = QCoreApplication::translate(
                      "IniDocument", "it is %1 with an odd number of bytes (a byte too many "
                                     "or too few)")
                      .arg(encodingName(encoding));
    else if (broken >= 0)
        *damage = QCoreApplication::translate("IniDocument",
                                              "it is %1 with a broken character at byte %2")
                      .arg(encodingName(encoding))
                      .arg(broken + 1);
    return text.toUtf8();
}

// UTF-16LE counts as well, because fromBytes has turned such a file into UTF-8 before anything is
// parsed.
bool IniDocument::readsAsUtf8(Encoding encoding) {
    return encoding != Encoding::Windows1252;
}

IniDocument IniDocument::fromBytes(QByteArray bytes) {
    // A zero leaves the block size to the block reader and the shard size to rebuildIndex.
    return fromBytes(std::move(bytes), 0, 0);
}

IniDocument IniDocument::fromBytes(QByteArray bytes, qsizetype blockSize,
                                   qsizetype sectionsPerShard) {
    IniDocument doc;
    doc.m_sectionsPerShard = sectionsPerShard;
    qsizetype pos = 0;
    doc.m_encoding =
        encodingOf(QByteArrayView(bytes).first(std::min(bytes.size(), kHeadBytes)), [&] {
            const qsizetype rest = bytes.startsWith(kByteOrderMark) ? kByteOrderMark.size() : 0;
            const IniBlockReader blocks(bytes, rest, blockSize);
            return blocks.blockCount() == 1 ? Utf8Text::count(QByteArrayView(bytes).sliced(rest))
                                            : blocks.count();
        });
    if (isUtf16(doc.m_encoding)) {
        bytes = utf16AsUtf8(doc.m_encoding, bytes, &doc.m_damage);
    } else if (readsAsUtf8(doc.m_encoding) && bytes.startsWith(kByteOrderMark)) {
        // In a file read as UTF-8 the mark is not text; otherwise it is a mark opening a line.
        doc.m_byteOrderMark = true;
        pos = kByteOrderMark.size();
    }
    doc.m_bytes = std::move(bytes);
    doc.m_sections[0].begin = doc.m_sections[0].bodyBegin = pos;

    const QByteArrayView all(doc.m_bytes);
    QByteArrayView lineEnd;
    const IniBlockReader blocks(all, pos, blockSize);
    if (blocks.blockCount() == 1) {
        parseLines(all, pos, all.size(), doc.m_sections, doc.m_unparsedLines, lineEnd);
    } else {
        // Each block but the first opens with a header, so its sections are whole; joined in
        // order they are the sections of a parse from start to end.
        struct Parsed {
            QList<Section> sections;
            qsizetype unparsedLines = 0;
            QByteArrayView lineEnd;
        };
        std::vector<Parsed> parsed(static_cast<std::size_t>(blocks.blockCount()));
        parsed[0].sections = std::move(doc.m_sections);
        blocks.forEachBlock([&](qsizetype block, qsizetype begin, qsizetype end) {
            Parsed &part = parsed[std::size_t(block)];
            parseLines(all, begin, end, part.sections, part.unparsedLines, part.lineEnd);
        });
        qsizetype total = 0;
        for (const Parsed &part : parsed)
            total += part.sections.size();
        doc.m_sections = std::move(parsed[0].sections);
        reserveOrThrow(doc.m_sections, total);
        for (Parsed &part : parsed) {
            if (&part != &parsed[0])
                doc.m_sections.append(part.sections);
            part.sections = {};
            doc.m_unparsedLines += part.unparsedLines;
            if (lineEnd.isNull())
                lineEnd = part.lineEnd;
        }
    }
    if (!lineEnd.isNull())
        doc.m_lineEnd = lineEnd.toByteArray();
    doc.rebuildIndex();
    return doc;
}

// Lines of all[begin, end) into sections: after the last of `sections`, if any, else before the
// first section. `lineEnd` is the end of the first line that has one, once one is seen.
void IniDocument::parseLines(QByteArrayView all, qsizetype begin, qsizetype end,
                             QList<Section> &sections, qsizetype &unparsedLines,
                             QByteArrayView &lineEnd) {
    // Entries before the first section belong nowhere and are kept as text. Only the lines
    // before it have no header line; a block after the first starts in a section.
    bool inSection = sections.isEmpty() || sections.last().begin != sections.last().bodyBegin;
    LineScanner scanner(all, begin, end);
    for (Line line; scanner.next(line);) {
        // A last line without a line end has end equal to textEnd and is passed over; if no line
        // has one, m_lineEnd keeps its initial value.
        if (lineEnd.isNull() && line.end > line.textEnd)
            lineEnd = all.sliced(line.textEnd, line.end - line.textEnd);
        const Syntax syntax =
            IniLineSyntax::parse(all.sliced(line.begin, line.textEnd - line.begin));
        if (syntax.kind == Syntax::Header) {
            // A section reaches up to the next header. The first header of a file closes entry 0
            // this way; at the head of a later block there is nothing to close, as the block
            // before ends its last section itself.
            if (!sections.isEmpty())
                sections.last().end = line.begin;
            Section &section = sections.emplace_back();
            section.begin = line.begin;
            section.bodyBegin = line.end;
            // The parser counts from the start of the line, while a section stores its name's
            // place in the whole buffer.
            section.nameBegin = line.begin + syntax.nameBegin;
            section.nameLength = syntax.nameLength;
            inSection = true;
        } else if (syntax.kind == Syntax::Other || (syntax.kind == Syntax::Entry && !inSection)) {
            ++unparsedLines;
        }
    }
    // No header follows the last section of a range, so it ends with the range.
    if (!sections.isEmpty())
        sections.last().end = end;
}

QString IniDocument::decode(Encoding encoding, QByteArrayView bytes) {
    switch (encoding) {
    case Encoding::Windows1252:
        return CodePage::fromWindows1252(bytes);
    case Encoding::Utf8WithStrayBytes:
        return Utf8Text::decodeLeniently(bytes);
    case Encoding::Utf8:
    case Encoding::Utf16LE:
    case Encoding::Utf16BE:
        break;
    }
    return Utf8Text::decode(bytes);
}

bool IniDocument::sectionNamed(qsizetype index, QStringView name, bool asciiName) const {
    const Section &section = m_sections[index];
    // A negative begin marks a section made by setValue: it has no bytes in the buffer, and its
    // name is kept as text in m_edited.
    if (section.begin < 0)
        return sameName(m_edited[section.edited].name, name);
    const QByteArrayView own = bytes(section.nameBegin, section.nameLength);
    // asciiName must be what isAscii says of the name; it saves decoding the section's name for
    // the usual lookup.
    return asciiName ? sameAsciiName(own, name) : sameName(decode(own), name);
}

bool IniDocument::sameSectionName(qsizetype a, qsizetype b) const {
    const Section &first = m_sections[a];
    const Section &second = m_sections[b];
    if (first.begin >= 0 && second.begin >= 0)
        return sameName(bytes(first.nameBegin, first.nameLength),
                        bytes(second.nameBegin, second.nameLength));
    // After the swap b is a section without bytes, whose name is there as text. The other may be
    // of either kind, which sectionNamed sorts out.
    if (first.begin < 0)
        std::swap(a, b);
    const QStringView name = m_edited[m_sections[b].edited].name;
    return sectionNamed(a, name, isAscii(name));
}

std::size_t IniDocument::sectionHash(qsizetype index) const {
    const Section &section = m_sections[index];
    if (section.begin < 0) {
        const QStringView name = m_edited[section.edited].name;
        return foldHash(name.utf16(), name.size());
    }
    return foldHash(m_bytes.constData() + section.nameBegin, section.nameLength);
}

IniDocument::IndexShard &IniDocument::shardOf(std::size_t hash) {
    // The top bits choose the shard: with 8 shards m_shardBits is 3, and hash >> 61 gives 0 to 7.
    // A single shard needs its own case, because shifting a 64-bit value by 64 is undefined.
    return m_shards[m_shardBits == 0 ? 0 : hash >> (64 - m_shardBits)];
}

const IniDocument::IndexShard &IniDocument::shardOf(std::size_t hash) const {
    return m_shards[m_shardBits == 0 ? 0 : hash >> (64 - m_shardBits)];
}

qsizetype IniDocument::findSection(QStringView name) const {
    if (m_shards.empty())
        return -1;
    const bool ascii = isAscii(name);
    const std::size_t hash = foldHash(name.utf16(), name.size());
    const std::vector<IndexSlot> &table = shardOf(hash).table;
    // Table sizes are powers of two, so the mask keeps a slot in range and wraps the probe round
    // to the start.
    const std::size_t mask = table.size() - 1;
    for (std::size_t slot = hash & mask;; slot = (slot + 1) & mask) {
        const IndexSlot &entry = table[slot];
        // An empty slot holds a negative section, which is returned as the answer for a name not
        // found. The loop is sure to meet one, as tables are kept at most half full.
        if (entry.section < 0 ||
            (entry.hash == quint32(hash) && sectionNamed(entry.section, name, ascii)))
            return entry.section;
    }
}

void IniDocument::rebuildIndex() {
    const qsizetype sections = m_sections.size() - 1;
    const qsizetype perShard = m_sectionsPerShard > 0 ? m_sectionsPerShard : kSectionsPerShard;
    // The count is rounded down to a power of two, as shardOf needs. For 100000 sections, 100000 /
    // 16384 is 6, which gives 4 shards and 2 shard bits.
    const std::size_t shards = std::min(
        kMaxShards, std::bit_floor(std::size_t(std::max<qsizetype>(1, sections / perShard))));
    m_shardBits = std::countr_zero(shards);
    m_shards.assign(shards, IndexShard());
    m_indexed = 0;
    if (shards == 1) {
        m_shards[0].table.assign(
            std::bit_ceil(std::size_t(qMax<qsizetype>(16, 2 * m_sections.size()))), IndexSlot());
        // The table has at least two slots for each section, so index() cannot find it too full
        // and call back into this method.
        for (qsizetype i = 1; i < m_sections.size(); ++i)
            index(i);
        return;
    }
    // The names are hashed once, in runs at once; then each shard takes the sections of its
    // hashes in file order, so the first of a name is the one it indexes.
    std::vector<std::size_t> hashes(std::size_t(m_sections.size()));
    constexpr qsizetype kRun = 16384;
    // Rounded up to cover a last, shorter run: 40000 entries make 3 runs. The first run starts at
    // 1 to leave out entry 0.
    runAtOnce((m_sections.size() + kRun - 1) / kRun, [&](qsizetype run) {
        for (qsizetype i = std::max<qsizetype>(1, run * kRun);
             i < std::min(m_sections.size(), (run + 1) * kRun); ++i)
            hashes[std::size_t(i)] = sectionHash(i);
    });
    // Taken once before the threads start: a non-const access to a QList may detach it, which must
    // not happen while other threads use it.
    Section *all = m_sections.data();
    runAtOnce(qsizetype(shards), [&](qsizetype shard) {
        const auto mine = [&](std::size_t hash) {
            return qsizetype(hash >> (64 - m_shardBits)) == shard;
        };
        // Counting first sizes the table for good, since insert() does not grow it. Repeated names
        // are counted too, so the size is an upper bound.
        qsizetype count = 0;
        for (qsizetype i = 1; i < m_sections.size(); ++i)
            count += mine(hashes[std::size_t(i)]);
        IndexShard &own = m_shards[std::size_t(shard)];
        own.table.assign(std::bit_ceil(std::size_t(qMax<qsizetype>(16, 2 * (count + 1)))),
                         IndexSlot());
        for (qsizetype i = 1; i < m_sections.size(); ++i) {
            // Each hash belongs to one shard, so one thread alone writes a section's `first`.
            // Sections of one name share a hash and therefore meet in the same shard.
            if (mine(hashes[std::size_t(i)]))
                all[i].first = insert(own, i, hashes[std::size_t(i)]);
        }
    });
    for (const IndexShard &shard : m_shards)
        m_indexed += shard.indexed;
}

// Of several sections with one name, the first is the one read, written and erased.
void IniDocument::index(qsizetype section) {
    if (m_shards.empty()) {
        rebuildIndex(); // a new document's first section
        return;
    }
    const std::size_t hash = sectionHash(section);
    IndexShard &shard = shardOf(hash);
    // Keeps the table at most half full, on which the probing loops rely to end. A table of 16
    // slots takes 8 names; for a ninth, 2 * 9 is more than 16 and the index is rebuilt.
    if (2 * (shard.indexed + 1) > qsizetype(shard.table.size())) {
        rebuildIndex(); // sized for every section, this one included
        return;
    }
    // The shard's count grows by one for a new name and stays for a repeated one; m_indexed
    // follows it.
    const qsizetype before = shard.indexed;
    m_sections[section].first = insert(shard, section, hash);
    m_indexed += shard.indexed - before;
}

// True when the section is the first of its name in the shard, and so now in it.
bool IniDocument::insert(IndexShard &shard, qsizetype section, std::size_t hash) const {
    const std::size_t mask = shard.table.size() - 1;
    for (std::size_t slot = hash & mask;; slot = (slot + 1) & mask) {
        IndexSlot &entry = shard.table[slot];
        if (entry.section < 0) {
            entry = {qint32(section), quint32(hash)};
            ++shard.indexed;
            return true;
        }
        // The hash is compared first to spare most name comparisons. Sections must be inserted in
        // rising order, or a later one would pass for the first of its name.
        if (entry.hash == quint32(hash) && sameSectionName(entry.section, section))
            return false;
    }
}

// The view points into the line or into `buffer`, so it holds only until the buffer is used for
// the next line.
QStringView IniDocument::lineKey(const EditedLine &line, QString &buffer) const {
    if (line.begin < 0)
        return line.key;
    buffer = decode(bytes(line.begin + line.keyBegin, line.keyLength));
    return buffer;
}

void IniDocument::sectionValues(qsizetype index, std::span<const QStringView> keys,
                                std::span<std::optional<QString>> found,
                                IniValueCache *cache) const {
    // `found` runs parallel to `keys`; a key that no line has is left empty.
    Q_ASSERT(keys.size() == found.size());
    qsizetype missing = qsizetype(keys.size());
    const Section &section = m_sections[index];
    if (section.edited >= 0) {
        QString buffer;
        for (const EditedLine &line : m_edited[section.edited].lines) {
            if (line.keyLength == 0)
                continue;
            const QStringView key = lineKey(line, buffer);
            for (std::size_t k = 0; missing > 0 && k < keys.size(); ++k) {
                if (!found[k] && sameName(key, keys[k])) {
                    // A value that was set replaces the one in the buffer; otherwise the value
                    // runs from valueBegin to the end of the line's text.
                    found[k] = line.value
                                   ? *line.value
                                   : decode(bytes(line.begin + line.valueBegin,
                                                  line.textEnd - line.begin - line.valueBegin));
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
    const QByteArrayView all(m_bytes);
    // Keys found are skipped; as a section usually holds them in the order asked for, the first
    // key tried is then mostly the one on the line.
    std::size_t firstMissing = 0;
    LineScanner scanner(all, section.bodyBegin, section.end);
    for (Line line; missing > 0 && scanner.next(line);) {
        const QByteArrayView text = all.sliced(line.begin, line.textEnd - line.begin);
        const Syntax syntax = IniLineSyntax::parse(text);
        if (syntax.kind != Syntax::Entry)
            continue;
        const QByteArrayView name = text.sliced(syntax.nameBegin, syntax.nameLength);
        for (std::size_t k = firstMissing; k < keys.size(); ++k) {
            // A key already found is skipped, so the first entry of a repeated key is the one that
            // counts.
            if (found[k] ||
                !(ascii[k] ? sameAsciiName(name, keys[k]) : sameName(decode(name), keys[k])))
                continue;
            const QByteArrayView value = text.sliced(syntax.valueBegin);
            found[k] = cache ? cache->text(value, k, [this](QByteArrayView v) { return decode(v); })
                             : decode(value);
            --missing;
            // With keys A, B and C, finding B first leaves this at 0, as A is still missing; once
            // A is found it moves on to 2, and only C is tried from then on.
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
    // A missing section and a missing key give the same empty result; sectionExists tells them
    // apart.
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
        QString buffer;
        for (const EditedLine &line : m_edited[found.edited].lines) {
            if (line.keyLength > 0)
                all.append(lineKey(line, buffer).toString());
        }
    } else {
        LineScanner scanner(m_bytes, found.bodyBegin, found.end);
        for (Line line; scanner.next(line);) {
            const QByteArrayView text = bytes(line.begin, line.textEnd - line.begin);
            const Syntax syntax = IniLineSyntax::parse(text);
            if (syntax.kind == Syntax::Entry)
                all.append(decode(text.sliced(syntax.nameBegin, syntax.nameLength)));
        }
    }
    // Each key is listed once, in the spelling of its first entry: Path followed by PATH gives
    // Path. Only ASCII letters are folded, to agree with the lookup.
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
    // Starts at 1 to leave out entry 0, which has no name.
    forEachSection(1, m_sections.size(), visit);
}

void IniDocument::forEachSection(
    qsizetype first, qsizetype last,
    const std::function<void(QStringView name, const SectionValues &values)> &visit) const {
    QString buffer;
    const auto cache = std::make_unique<IniValueCache>();
    // The range is clamped to the real sections, so `first` may be 0 and `last` may lie past the
    // end.
    for (qsizetype i = std::max<qsizetype>(first, 1); i < std::min(last, m_sections.size()); ++i) {
        const Section &section = m_sections[i];
        if (!section.first)
            continue;
        QStringView name;
        if (section.begin < 0) {
            name = m_edited[section.edited].name;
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
            // This buffer is written again for the next section, so a visitor that keeps the name
            // must copy it, as sections() does.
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
    // A section is split into lines once; later changes build on the same list. The reference
    // returned holds only until m_edited grows.
    if (section.edited >= 0)
        return m_edited[section.edited];
    EditedSection edited;
    LineScanner scanner(m_bytes, section.bodyBegin, section.end);
    for (Line read; scanner.next(read);) {
        EditedLine &line = edited.lines.emplace_back();
        line.begin = read.begin;
        line.textEnd = read.textEnd;
        line.end = read.end;
        const Syntax syntax = IniLineSyntax::parse(bytes(read.begin, read.textEnd - read.begin));
        if (syntax.kind == Syntax::Entry) {
            // These offsets count from the start of the line, so readers add line.begin to them.
            line.keyBegin = syntax.nameBegin;
            line.keyLength = syntax.nameLength;
            line.valueBegin = syntax.valueBegin;
        }
    }
    // Must be set before the append, while the size is still the position the new element will
    // have.
    section.edited = m_edited.size();
    m_edited.append(std::move(edited));
    return m_edited.last();
}

// Finds the first line with the key, which is also the one sectionValues reads, so that a change
// shows in the next read.
qsizetype IniDocument::findLine(const EditedSection &section, QStringView key) const {
    const bool ascii = isAscii(key);
    for (qsizetype i = 0; i < section.lines.size(); ++i) {
        const EditedLine &line = section.lines[i];
        if (line.keyLength == 0)
            continue;
        if (line.begin < 0 ? sameName(line.key, key)
            : ascii        ? sameAsciiName(bytes(line.begin + line.keyBegin, line.keyLength), key)
                    : sameName(decode(bytes(line.begin + line.keyBegin, line.keyLength)), key))
            return i;
    }
    return -1;
}

void IniDocument::setValue(QStringView section, QStringView key, QStringView value) {
    EditedLine added;
    added.key = key.toString();
    added.keyLength = key.size();
    added.value = value.toString();

    const qsizetype index = findSection(section);
    if (index < 0) {
        EditedSection &created = m_edited.emplace_back();
        created.name = section.toString();
        created.lines.append(std::move(added));
        Section &entry = m_sections.emplace_back();
        entry.begin = -1;
        entry.edited = m_edited.size() - 1;
        // The local variable `index` hides the method of that name, hence `this->`. The section
        // must already be in the list with its name in m_edited, as both are needed for hashing
        // it.
        this->index(m_sections.size() - 1);
        return;
    }
    // A value written again unchanged keeps its bytes.
    if (SectionValues(*this, index).value(key) == value)
        return;
    EditedSection &target = edit(index);
    if (const qsizetype at = findLine(target, key); at >= 0) {
        // Only the value is replaced; the line keeps its place and its key as the file spells it.
        target.lines[at].value = value.toString();
        return;
    }
    // Blank lines at the end of a section keep separating it from the next one.
    qsizetype at = target.lines.size();
    // For the lines a=1, blank, blank this goes from 3 back to 1, so the new entry lands right
    // after a=1. The test of begin comes first because an added line has no bytes to look at.
    while (at > 0 && target.lines[at - 1].begin >= 0 && !target.lines[at - 1].value &&
           isBlankLine(bytes(target.lines[at - 1].begin,
                             target.lines[at - 1].textEnd - target.lines[at - 1].begin)))
        --at;
    target.lines.insert(at, std::move(added));
}

bool IniDocument::eraseSection(QStringView section) {
    const qsizetype index = findSection(section);
    if (index < 0)
        return false;
    m_sections.removeAt(index);
    // Later sections have moved down by one, so the positions in the index no longer hold. If the
    // erased name was repeated, its next section now becomes the first and is found from here on.
    // The section's element in m_edited stays, as other sections refer to that list by position.
    rebuildIndex();
    return true;
}

bool IniDocument::deleteKey(QStringView section, QStringView key) {
    const qsizetype index = findSection(section);
    // The key is looked up before edit(), so asking to delete a missing one does not split the
    // section into lines.
    if (index < 0 || !SectionValues(*this, index).value(key))
        return false;
    EditedSection &target = edit(index);
    const qsizetype at = findLine(target, key);
    if (at < 0)
        return false;
    target.lines.removeAt(at);
    return true;
}

QList<IniDocument::UnparsedLine> IniDocument::unparsedLines() const {
    QList<UnparsedLine> lines;
    if (m_unparsedLines == 0)
        return lines;
    qsizetype number = 0;
    bool inSection = false;
    // The lines are scanned again because parsing only counted them. The scan reads the buffer, so
    // the result describes the file as loaded, whatever has been set or erased since.
    LineScanner scanner(m_bytes, m_sections[0].begin, m_bytes.size());
    for (Line line; scanner.next(line);) {
        // Every line counts, parsed or not, so numbers start at 1 and match the lines of the file.
        ++number;
        const QByteArrayView text = bytes(line.begin, line.textEnd - line.begin);
        const Syntax syntax = IniLineSyntax::parse(text);
        inSection = inSection || syntax.kind == Syntax::Header;
        // This must stay the same test as in parseLines, whose count decides whether this scan is
        // made at all.
        if (syntax.kind == Syntax::Other || (syntax.kind == Syntax::Entry && !inSection))
            lines.append({number, decode(text.sliced(IniLineSyntax::markLength(text)))});
    }
    return lines;
}

QStringList IniDocument::repeatedSections() const {
    QStringList names;
    // Each name once, told by the index's own folding: a log joined to itself repeats every
    // one of its sections.
    QSet<QString> named;
    for (qsizetype i = 1; i < m_sections.size(); ++i) {
        const Section &section = m_sections[i];
        if (section.first)
            continue;
        const QString name = section.begin < 0
                                 ? m_edited[section.edited].name
                                 : decode(bytes(section.nameBegin, section.nameLength));
        QString folded = name;
        for (QChar &c : folded)
            c = QChar(foldAscii(c.unicode()));
        if (!named.contains(folded)) {
            named.insert(std::move(folded));
            names.append(name);
        }
    }
    return names;
}
