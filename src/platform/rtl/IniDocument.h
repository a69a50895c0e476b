#pragma once

#include "platform/rtl/Utf8Text.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <span>
#include <vector>

class IniValueCache;

// The text of a private-profile file held in memory, every line in file order, so that a rewrite
// gives back each line it did not change, including lines it could not make sense of.
//
// Lines read:
//   "[name]"     opens a section; the name is trimmed of blanks and tabs, text after "]" ignored.
//   "key=value"  an entry: the key is the text before the first "=", trimmed of blanks and tabs;
//                the value is everything after that "=", exactly (no trimming, no quotes).
//   ";..."       a comment.
// LF, CR LF and a lone CR each end a line. Byte-order marks that open a line are no part of its
// syntax (nor of its text). Blank lines, comments and lines that are none of these are kept
// verbatim where they stand; lines before the first section belong to no section. Section and
// key names compare case-insensitively on the ASCII letters; of several sections or keys with
// one name the first is the one read, written and erased, and the next one shows once it is
// erased.
//
// Encoding, decided once from the whole file:
//   UTF-16           the shape of ASCII text in UTF-16: a NUL in every other byte of the file's
//                    opening bytes, also when its length is odd; a byte-order mark (FF FE
//                    little-endian, FE FF big-endian) before them tells the byte order. Units that
//                    do not make whole characters (a byte gained or lost, a lone surrogate) read as
//                    U+FFFD, and the file is damaged: a rewrite would lose what it held, so none is
//                    made. A rewrite writes the mark, so that every reader tells the file's
//                    encoding;
//   UTF-8            bytes that are all well-formed UTF-8 (a byte-order mark is kept);
//   UTF-8 with stray bytes
//                    at least four well-formed characters of two bytes or more for every byte
//                    that is not UTF-8 (a cut character, a byte pasted from elsewhere): those
//                    bytes read as their Windows-1252 characters;
//   Windows-1252     the rest, every byte a character.
//
// The invariant of every change (set, erase, delete): each line the change does not touch reads
// exactly as before, and keeps its bytes and its line end, unless the whole file must change its
// encoding; then every character still reads as before. A rewrite stays in the file's encoding
// while what it writes is still read in that encoding; text that encoding cannot hold, or a
// change after which the file would be read otherwise (a Windows-1252 file that would turn into
// valid UTF-8, a damaged UTF-8 file that would read as Windows-1252), turns the whole file into
// UTF-8.
//
// The file's bytes are kept as read and parsed where they lie: a section is decoded only when it
// is read or changed, and a rewrite copies the bytes of every section and line it did not change.
class IniDocument {
public:
    enum class Encoding { Utf8, Utf8WithStrayBytes, Windows1252, Utf16LE, Utf16BE };
    // "UTF-8", "UTF-8 with stray bytes", "Windows-1252", "UTF-16LE", "UTF-16BE".
    static QString encodingName(Encoding encoding);
    static bool isUtf16(Encoding encoding) {
        return encoding == Encoding::Utf16LE || encoding == Encoding::Utf16BE;
    }
    // How many opening bytes of a file tell whether it has the shape of UTF-16.
    static constexpr qsizetype kHeadBytes = 512;
    // How a file's bytes read: the one decision of every reader, and of a rewrite's check on
    // the bytes it would write. `head` is the file's first kHeadBytes bytes (all of a shorter
    // one); `count` gives the count of the bytes after a UTF-8 byte-order mark that opens them,
    // and is asked for only when the file is not UTF-16.
    static Encoding encodingOf(QByteArrayView head, const std::function<Utf8Text::Count()> &count);
    // The text of a UTF-16 file's bytes as UTF-8, without the byte-order mark that may open
    // them. Units that make no whole character read as U+FFFD, and *damage then says what is
    // wrong; it is left as it is when nothing is.
    static QByteArray utf16AsUtf8(Encoding encoding, QByteArrayView bytes, QString *damage);
    // The text of a file's bytes in that encoding (UTF-16 held as UTF-8).
    static QString decode(Encoding encoding, QByteArrayView bytes);

    // The values of one section, as handed out by forEachSection(); valid while the document is
    // not changed.
    class SectionValues {
    public:
        // The first entry of that key, as value() reads it.
        std::optional<QString> value(QStringView key) const;
        // The first entry of each key, found[i] for keys[i], in one pass over the section.
        void read(std::span<const QStringView> keys, std::span<std::optional<QString>> found) const;

    private:
        friend class IniDocument;
        SectionValues(const IniDocument &document, qsizetype section,
                      IniValueCache *cache = nullptr)
            : m_document(document)
            , m_section(section)
            , m_cache(cache) {}

        const IniDocument &m_document;
        qsizetype m_section;
        IniValueCache *m_cache;
    };

    // An empty document, as for a new file: UTF-8 with CR LF line ends.
    IniDocument() = default;

    // New lines end as the first line of the file ends. A long file is parsed in blocks over the
    // machine's cores, a short one on this thread alone: the document is the same.
    static IniDocument fromBytes(QByteArray bytes);
    // The same, cut into blocks of about blockSize bytes and its index into shards of about
    // sectionsPerShard sections (0: as fromBytes() cuts), so that tests can cut small files.
    static IniDocument fromBytes(QByteArray bytes, qsizetype blockSize, qsizetype sectionsPerShard);
    static IniDocument fromBytes(QByteArrayView bytes) { return fromBytes(bytes.toByteArray()); }

    // The whole file as a rewrite writes it.
    QByteArray toBytes() const;
    // The same bytes as toBytes(), handed to `write` piece by piece in order, large unchanged
    // stretches straight from the bytes read. Stops and gives false as soon as `write` does.
    bool write(const std::function<bool(QByteArrayView)> &write) const;
    // False when the next rewrite must turn the whole file into UTF-8.
    bool keepsEncoding() const;
    // Every line as a reader sees it, with its line end, in file order; byte-order marks that
    // open the file (as UTF-8) or a line show as such (U+FEFF) in any encoding.
    QString text() const;

    Encoding encoding() const { return m_encoding; }
    // What makes the file as read unfit for a rewrite (UTF-16 with a byte too many or too few,
    // say); empty when nothing does.
    const QString &damage() const { return m_damage; }
    // What makes the next rewrite unfit to be written: the damage, or changes after which the
    // file would read as UTF-16 when it is not (NULs brought to its start) or not when it is
    // (too little ASCII text left at its start); empty when nothing does.
    QString rewriteProblem() const;
    // Lines that are neither blank, a comment, a section header nor an entry.
    bool hasUnparsedLines() const { return m_unparsedLines > 0; }
    struct UnparsedLine {
        qsizetype number; // from 1, in the file as read
        QString text;
    };
    // Those lines of the file as read, in file order.
    QList<UnparsedLine> unparsedLines() const;
    // The names of sections that stand in the document more than once (each further copy shows
    // only once the copies before it are erased), each once, in file order.
    QStringList repeatedSections() const;

    std::optional<QString> value(QStringView section, QStringView key) const;
    bool sectionExists(QStringView section) const;
    // Key names of a section as spelled in the file, in file order, each once.
    QStringList keys(QStringView section) const;
    // Section names as spelled in the file, in file order, each once.
    QStringList sections() const;
    // How many names sections() lists.
    qsizetype sectionCount() const { return m_indexed; }
    // Calls `visit` for each section sections() lists, in that order, with its name (valid for
    // the call only) and its values: one pass over the document for a reader of every section.
    void forEachSection(
        const std::function<void(QStringView name, const SectionValues &values)> &visit) const;
    // The same pass split for readers that share it out over threads: the sections are at the
    // places 1 to sectionPlaces() - 1, and this visits those of places first to last - 1, in
    // order. Passes over different places may run at the same time on an unchanged document.
    qsizetype sectionPlaces() const { return m_sections.size(); }
    void forEachSection(
        qsizetype first, qsizetype last,
        const std::function<void(QStringView name, const SectionValues &values)> &visit) const;

    // Replaces the value of the key's first entry in place, or adds the key after the last line
    // of its section that is not blank, or adds the section at the end. Names must read back as
    // given: see TIniFile for the rules.
    void setValue(QStringView section, QStringView key, QStringView value);
    // Removes the first section of that name with all its lines. True when there was one.
    bool eraseSection(QStringView section);
    // Removes the first entry of that key from the section. True when there was one.
    bool deleteKey(QStringView section, QStringView key);

    // The same bytes read the same way, the index included.
    friend bool operator==(const IniDocument &, const IniDocument &) = default;

private:
    // A line of a section that was changed: a line read, whose value may be replaced, or a
    // line added.
    struct EditedLine {
        qsizetype begin = -1; // in the bytes read; -1 for a line added
        qsizetype textEnd = 0;
        qsizetype end = 0;
        qsizetype keyBegin = 0;  // from begin; a line added holds its key in `key`
        qsizetype keyLength = 0; // 0: not an entry
        qsizetype valueBegin = 0;
        QString key;
        std::optional<QString> value; // replaces the bytes from valueBegin to textEnd
        friend bool operator==(const EditedLine &, const EditedLine &) = default;
    };
    struct EditedSection {
        QString name; // of a section added
        QList<EditedLine> lines;
        friend bool operator==(const EditedSection &, const EditedSection &) = default;
    };
    // A section in file order: the header line [begin, bodyBegin) and its lines to end, in the
    // bytes read; begin is -1 for a section added. The lines before the first section are the
    // first, nameless one.
    struct Section {
        qsizetype begin = 0;
        qsizetype bodyBegin = 0;
        qsizetype end = 0;
        qsizetype nameBegin = 0;
        qsizetype nameLength = 0;
        qsizetype edited = -1; // index in m_edited once changed
        bool first = false;    // the first section of its name: the one read and written
        friend bool operator==(const Section &, const Section &) = default;
    };
    class Emitter;

    QByteArrayView bytes(qsizetype begin, qsizetype length) const {
        return QByteArrayView(m_bytes).sliced(begin, length);
    }
    QString decode(QByteArrayView bytes) const { return decode(m_encoding, bytes); }
    QByteArray encode(QStringView text, bool utf8) const;
    QStringView lineKey(const EditedLine &line, QString &buffer) const;
    bool sectionNamed(qsizetype index, QStringView name, bool asciiName) const;
    bool sameSectionName(qsizetype a, qsizetype b) const;
    std::size_t sectionHash(qsizetype index) const;
    qsizetype findSection(QStringView name) const;
    void sectionValues(qsizetype section, std::span<const QStringView> keys,
                       std::span<std::optional<QString>> found, IniValueCache *cache) const;
    EditedSection &edit(qsizetype index);
    qsizetype findLine(const EditedSection &section, QStringView key) const;
    static void parseLines(QByteArrayView all, qsizetype begin, qsizetype end,
                           QList<Section> &sections, qsizetype &unparsedLines,
                           QByteArrayView &lineEnd);
    void rebuildIndex();
    void index(qsizetype section);
    struct IndexShard;
    bool insert(IndexShard &shard, qsizetype section, std::size_t hash) const;
    bool editsFitWindows1252() const;
    static bool readsAsUtf8(Encoding encoding);
    void layOut(Emitter &emitter) const;

    QByteArray m_bytes; // the file as read (UTF-16 as UTF-8)
    QList<Section> m_sections{Section()};
    QList<EditedSection> m_edited;
    // Open-addressing hash of the first sections by folded name. Each slot keeps half the hash,
    // so a probe compares names only when the hashes agree, and takes eight bytes, so the index
    // of a long log stays in the processor's caches; a document never holds 2^31 sections
    // (their table alone would outgrow any memory).
    struct IndexSlot {
        qint32 section = -1;
        quint32 hash = 0; // the low half
        friend bool operator==(const IndexSlot &, const IndexSlot &) = default;
    };
    // A long document's index is cut by the hash's high bits into shards of their own, which
    // are built at once on several threads, each small enough for a core's cache. Their number
    // follows from the count of sections alone, so any parse gives the same index.
    struct IndexShard {
        std::vector<IndexSlot> table;
        qsizetype indexed = 0;
        friend bool operator==(const IndexShard &, const IndexShard &) = default;
    };
    IndexShard &shardOf(std::size_t hash);
    const IndexShard &shardOf(std::size_t hash) const;
    std::vector<IndexShard> m_shards;
    int m_shardBits = 0;
    qsizetype m_sectionsPerShard = 0; // 0: the usual
    qsizetype m_indexed = 0;
    Encoding m_encoding = Encoding::Utf8;
    bool m_byteOrderMark = false; // of a UTF-8 file
    QString m_damage;
    QByteArray m_lineEnd = "\r\n"; // of lines added: as the first line ends
    qsizetype m_unparsedLines = 0;
};
