#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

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
class IniDocument {
public:
    enum class Encoding { Utf8, Windows1252 };

    // An empty document, as for a new file: UTF-8 with CR LF line ends.
    IniDocument() = default;

    // UTF-8 when the bytes are valid UTF-8 (a byte-order mark is kept), else Windows-1252.
    // Lines end in LF or CR LF; the ending of the first line is the one written back.
    static IniDocument fromBytes(QByteArrayView bytes);

    // The whole text: in the encoding it was read in while every character fits it, else UTF-8.
    QByteArray toBytes() const;

    Encoding encoding() const { return m_encoding; }
    // Lines that are neither blank, a comment, a section header nor an entry.
    bool hasUnparsedLines() const { return m_unparsedLines > 0; }

    std::optional<QString> value(QStringView section, QStringView key) const;
    bool sectionExists(QStringView section) const;
    // Key names of a section as spelled in the file, in file order, each once.
    QStringList keys(QStringView section) const;
    // Section names as spelled in the file, in file order, each once.
    QStringList sections() const;

    // Replaces the value of an existing key in place, or adds the key after the last line of its
    // section that is not blank, or adds the section at the end. Names must read back as given:
    // see TIniFile for the rules.
    void setValue(QStringView section, QStringView key, QStringView value);
    // Removes every section of that name with all its lines. True when anything was removed.
    bool eraseSection(QStringView section);
    // Removes every entry of that key from the section. True when anything was removed.
    bool deleteKey(QStringView section, QStringView key);

private:
    struct Line {
        QString text;
        qsizetype keyBegin = 0;
        qsizetype keyLength = 0; // 0: not an entry
        qsizetype valueBegin = 0;

        QStringView key() const { return QStringView(text).mid(keyBegin, keyLength); }
    };
    struct Section {
        QString header; // null for the lines before the first section
        qsizetype nameBegin = 0;
        qsizetype nameLength = 0;
        QList<Line> lines;

        QStringView name() const { return QStringView(header).mid(nameBegin, nameLength); }
        qsizetype find(QStringView key) const;
    };

    void addLine(QString text);
    const Section *findSection(QStringView name) const;
    void rebuildIndex();
    void indexFirst(QStringView name, qsizetype index);

    QList<Section> m_sections{Section()};
    QHash<QString, qsizetype> m_index; // folded name -> first section of that name
    Encoding m_encoding = Encoding::Utf8;
    bool m_byteOrderMark = false;
    bool m_lf = false; // lines end in LF alone rather than CR LF
    qsizetype m_unparsedLines = 0;
};
