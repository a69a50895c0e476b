#pragma once

#include "platform/rtl/IniDocument.h"
#include "platform/rtl/IniLineSyntax.h"
#include "platform/rtl/Utf8Text.h"

#include <QByteArray>
#include <QFile>
#include <QLatin1StringView>
#include <QString>

#include <array>
#include <functional>
#include <span>
#include <vector>

// A private-profile file read in blocks, for a reader of every section of a long file: the file
// is never held whole, and its blocks, cut where a section's header opens a line, are parsed on
// several threads at once. Lines, sections, the encoding and the first entry of each key read
// exactly as IniDocument reads them; telling which of several sections of one name is the first
// is left to the reader, which knows its names.
class IniBlockReader {
public:
    static constexpr std::size_t kMaxKeys = 8;

    // A section as a block holds it: its name and the first entry of each key asked for, as the
    // file's bytes, valid while the block is parsed. A null view stands for a key it lacks.
    struct Section {
        QByteArrayView name;
        std::array<QByteArrayView, kMaxKeys> values;
    };

    // A line that is neither blank, a comment, a header nor an entry inside a section: its
    // place among the block's lines (from 0) and its text without the byte-order marks that
    // open it, as the file's bytes.
    struct UnparsedLine {
        qsizetype line;
        QByteArrayView text;
    };

    // The sections whose headers one block holds, in file order. The file's first block also
    // holds the lines before the first section.
    class Block {
    public:
        qsizetype index() const { return m_index; }
        // How many bytes of the file it holds, and those bytes.
        qsizetype size() const { return m_bytes.size(); }
        QByteArrayView bytes() const { return m_bytes; }
        // The next section; false after the last.
        bool next(Section &section);
        // The lines next() has read so far; all of the block's once it gave false.
        qsizetype lineCount() const { return m_lineCount; }
        const std::vector<UnparsedLine> &unparsedLines() const { return m_unparsedLines; }

    private:
        friend class IniBlockReader;
        Block(qsizetype index, QByteArrayView bytes, std::span<const QLatin1StringView> keys);

        qsizetype m_index;
        QByteArrayView m_bytes;
        std::span<const QLatin1StringView> m_keys;
        IniLineSyntax::LineScanner m_lines;
        // A header was read whose section next() has not handed out yet.
        bool m_headerRead = false;
        QByteArrayView m_headerName;
        qsizetype m_lineCount = 0;
        std::vector<UnparsedLine> m_unparsedLines;
    };

    // Opens the file and reads its encoding (a pass over it, shared out over threads). A
    // missing file reads as empty. blockSize 0 lets the reader choose. Throws EInOutError naming
    // the file when it cannot be read, EOutOfMemory naming it when memory runs short.
    explicit IniBlockReader(const QString &fileName, qsizetype blockSize = 0);
    // Bytes held in memory, from `first` on, cut as a file's blocks are, for a parse of the
    // whole over threads; no encoding is read. The bytes must outlive the reader.
    IniBlockReader(QByteArrayView bytes, qsizetype first, qsizetype blockSize = 0);

    // The count of the bytes, made block by block on the reader's threads.
    Utf8Text::Count count() const;
    // Calls `work` for every block [begin, end) of the bytes, the first at `first`, each other
    // where a section's header opens a line; blocks run at once on the reader's threads, some
    // perhaps empty. Throws what `work` throws once every thread has stopped.
    void forEachBlock(
        const std::function<void(qsizetype block, qsizetype begin, qsizetype end)> &work) const;

    IniDocument::Encoding encoding() const { return m_encoding; }
    // What makes the file unfit for a rewrite, as IniDocument::damage() says it (UTF-16 with a
    // byte too many or too few, say); empty when nothing does.
    const QString &damage() const { return m_damage; }
    QString decode(QByteArrayView bytes) const { return IniDocument::decode(m_encoding, bytes); }
    // How many blocks read() hands out, some perhaps without a section.
    qsizetype blockCount() const { return m_blocks; }

    // Parses every block with `parse` on threads of the reader's own, each section with the
    // first entries of `keys` (ASCII names, at most kMaxKeys), and hands each block parsed to
    // `take` on this thread, in file order. Only a few blocks are parsed ahead of the one taken.
    // Throws EInOutError naming the file when it cannot be read; what `parse` or `take` throw
    // comes through once every thread has stopped.
    void read(std::span<const QLatin1StringView> keys, const std::function<void(Block &)> &parse,
              const std::function<void(qsizetype block)> &take);
    // After read(): as IniDocument::hasUnparsedLines().
    bool hasUnparsedLines() const { return m_unparsedLines > 0; }

private:
    enum class Cut { Character, Header };

    void open(qsizetype blockSize);
    void readBlocks(std::span<const QLatin1StringView> keys,
                    const std::function<void(Block &)> &parse,
                    const std::function<void(qsizetype block)> &take);

    // Bytes [offset, offset + length) of the file, fewer at its end: of a file read whole where
    // they lie, else read into `buffer`.
    QByteArrayView readAt(qsizetype offset, qsizetype length, QByteArray &buffer) const;
    // The first place at or after `from` (after the first place) where a block may start.
    qsizetype nextCut(qsizetype from, Cut cut) const;
    qsizetype blocksFrom(qsizetype first) const;
    // Runs `work` on the blocks of [first, size) cut that way, and `take` in order.
    void forEachBlock(
        qsizetype first, Cut cut,
        const std::function<void(qsizetype block, qsizetype begin, QByteArrayView bytes)> &work,
        const std::function<void(qsizetype block)> &take) const;
    void chooseBlocks(qsizetype blockSize);
    [[noreturn]] void failed(const QString &cause) const;

    QString m_fileName;
    QFile m_file;
    // A file read whole: one that may be UTF-16 (then as UTF-8) or that cannot be read in place.
    QByteArray m_whole;
    QString m_damage;
    bool m_readWhole = false;
    qsizetype m_size = 0;
    qsizetype m_begin = 0; // of the first line: after a UTF-8 file's byte-order mark
    qsizetype m_blockSize = 0;
    qsizetype m_blocks = 1;
    int m_threads = 1; // that parse the blocks
    IniDocument::Encoding m_encoding = IniDocument::Encoding::Utf8;
    qsizetype m_unparsedLines = 0;
};
