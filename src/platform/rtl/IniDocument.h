#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <span>
#include <vector>

// The text of a private-profile file held in memory, every line in file order, so that a rewrite
// gives back each line it did not change, including lines it could not make sense of.
//
// Lines read:
//   "[name]"     opens a section; the name is trimmed of blanks and tabs, text after "]" ignored.
//   "key=value"  an entry: the key is the text before the first "=", trimmed of blanks and tabs;
//                the value is everything after that "=", exactly (no trimming, no quotes).
//   ";..."       a comment.
// Blank lines, comments and lines that are none of these are kept verbatim where they stand;
// lines before the first section belong to no section. Section and key names compare
// case-insensitively on the ASCII letters; of several sections or keys with one name the first
// is the one read and written.
//
// The file's bytes are kept as read and parsed where they lie: a section is decoded only when it
// is read or changed, and a rewrite copies the bytes of every section it did not change.
class IniDocument {
    // The values decoded so far in one pass, whose text equal values share.
    struct ValueCache;

public:
    enum class Encoding { Utf8, Windows1252 };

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
        SectionValues(const IniDocument &document, qsizetype section, ValueCache *cache = nullptr)
            : m_document(document)
            , m_section(section)
            , m_cache(cache) {}

        const IniDocument &m_document;
        qsizetype m_section;
        ValueCache *m_cache;
    };

    // An empty document, as for a new file: UTF-8 with CR LF line ends.
    IniDocument() = default;

    // UTF-8 when the bytes are valid UTF-8 (a byte-order mark is kept), else Windows-1252.
    // Lines end in LF or CR LF; the ending of the first line is the one written back.
    static IniDocument fromBytes(QByteArray bytes);
    static IniDocument fromBytes(QByteArrayView bytes) { return fromBytes(bytes.toByteArray()); }

    // The whole text: in the encoding it was read in while every character fits it, else UTF-8.
    QByteArray toBytes() const;
    // The same bytes as toBytes(), handed to `write` piece by piece in order, large unchanged
    // stretches straight from the bytes read. Stops and gives false as soon as `write` does.
    bool write(const std::function<bool(QByteArrayView)> &write) const;

    Encoding encoding() const { return m_encoding; }
    // Lines that are neither blank, a comment, a section header nor an entry.
    bool hasUnparsedLines() const { return m_unparsedLines > 0; }
    struct UnparsedLine {
        qsizetype number; // from 1, in the file as read
        QString text;
    };
    // Those lines of the file as read, in file order.
    QList<UnparsedLine> unparsedLines() const;
    // The names of sections that stand in the document more than once (each further copy is
    // neither read nor written), each once, in file order.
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

    // Replaces the value of an existing key in place, or adds the key after the last line of its
    // section that is not blank, or adds the section at the end. Names must read back as given:
    // see TIniFile for the rules.
    void setValue(QStringView section, QStringView key, QStringView value);
    // Removes every section of that name with all its lines. True when anything was removed.
    bool eraseSection(QStringView section);
    // Removes every entry of that key from the section. True when anything was removed.
    bool deleteKey(QStringView section, QStringView key);

private:
    // A line of a section that was changed, decoded.
    struct Line {
        QString text;
        qsizetype keyBegin = 0;
        qsizetype keyLength = 0; // 0: not an entry
        qsizetype valueBegin = 0;

        QStringView key() const { return QStringView(text).mid(keyBegin, keyLength); }
    };
    struct EditedSection {
        QString header;
        qsizetype nameBegin = 0;
        qsizetype nameLength = 0;
        QList<Line> lines;

        QStringView name() const { return QStringView(header).mid(nameBegin, nameLength); }
    };
    // A section in file order. Until it is changed its lines are the bytes [begin, end) of the
    // file; the lines before the first section are the first, nameless one.
    struct Section {
        qsizetype begin = 0; // the header line
        qsizetype bodyBegin = 0;
        qsizetype end = 0;
        qsizetype nameBegin = 0;
        qsizetype nameLength = 0;
        qsizetype edited = -1; // index in m_edited once changed
        bool exact = true;     // the bytes are what a rewrite would write
        bool first = false;    // the first section of its name: the one read and written
    };

    QByteArrayView bytes(qsizetype begin, qsizetype length) const {
        return QByteArrayView(m_bytes).sliced(begin, length);
    }
    QString decode(QByteArrayView bytes) const;
    QString decodeValue(QByteArrayView bytes, ValueCache *cache, std::size_t key) const;
    bool sectionNamed(qsizetype index, QStringView name, bool asciiName) const;
    bool sameSectionName(qsizetype a, qsizetype b) const;
    std::size_t sectionHash(qsizetype index) const;
    qsizetype findSection(QStringView name) const;
    void sectionValues(qsizetype section, std::span<const QStringView> keys,
                       std::span<std::optional<QString>> found, ValueCache *cache) const;
    EditedSection &edit(qsizetype index);
    void rebuildIndex();
    void index(qsizetype section);
    bool editsFitWindows1252() const;
    void appendSection(const Section &section, bool utf8, QByteArray &out) const;

    QByteArray m_bytes; // the file as read
    QList<Section> m_sections{Section()};
    QList<EditedSection> m_edited;
    // Open-addressing hash of the first sections by folded name. Each slot keeps half the hash,
    // so a probe compares names only when the hashes agree, and takes eight bytes, so the index
    // of a long log stays in the processor's caches; a document never holds 2^31 sections
    // (their table alone would outgrow any memory).
    struct IndexSlot {
        qint32 section = -1;
        quint32 hash = 0; // the low half
    };
    std::vector<IndexSlot> m_slots;
    qsizetype m_indexed = 0;
    Encoding m_encoding = Encoding::Utf8;
    bool m_byteOrderMark = false;
    bool m_lf = false; // lines end in LF alone rather than CR LF
    qsizetype m_unparsedLines = 0;
};
