#include "platform/rtl/IniBlockReader.h"

#include "platform/rtl/EOutOfMemory.h"
#include "platform/rtl/FileKind.h"

#include "platform/rtl/CoreThreads.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/OrderedPipeline.h"
#include "platform/rtl/Utf8Text.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QThread>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

#include <unistd.h>

using IniLineSyntax::Line;
using IniLineSyntax::Syntax;

namespace {

// Enough blocks for every thread to stay busy while blocks differ in cost, each large enough
// that cutting it costs nothing beside parsing it.
constexpr qsizetype kBlocksPerThread = 8;
constexpr qsizetype kSmallestBlock = 256 * 1024;
constexpr qsizetype kLargestBlock = 4 * 1024 * 1024;
// Blocks parsed ahead of the one taken, per thread.
constexpr qsizetype kBlocksAhead = 4;
// A thread costs its start, its stack and its own caches: below this much of the file each,
// more threads only spread the same work thinner.
constexpr qsizetype kBytesPerThread = 4 * 1024 * 1024;
// What a search for the next cut reads at first.
constexpr qsizetype kCutWindow = 4096;

bool sameAsciiName(QByteArrayView bytes, QLatin1StringView name) {
    if (bytes.size() != name.size())
        return false;
    const auto fold = [](uchar c) { return c >= 'A' && c <= 'Z' ? uchar(c + ('a' - 'A')) : c; };
    for (qsizetype i = 0; i < name.size(); ++i) {
        if (fold(uchar(bytes[i])) != fold(uchar(name[i].toLatin1())))
            return false;
    }
    return true;
}

} // namespace

IniBlockReader::Block::Block(qsizetype index, QByteArrayView bytes,
                             std::span<const QLatin1StringView> keys)
    : m_index(index)
    , m_bytes(bytes)
    , m_keys(keys)
    , m_lines(bytes, 0, bytes.size()) {
    Q_ASSERT(keys.size() <= kMaxKeys);
}

bool IniBlockReader::Block::next(Section &section) {
    Line line;
    const auto nextLine = [this, &line]() {
        if (!m_lines.next(line))
            return false;
        ++m_lineCount;
        return true;
    };
    const auto syntaxOf = [this](const Line &read, QByteArrayView &text) {
        text = m_bytes.sliced(read.begin, read.textEnd - read.begin);
        return IniLineSyntax::parse(text);
    };
    const auto unparsed = [this](QByteArrayView text) {
        m_unparsedLines.push_back({m_lineCount - 1, text.sliced(IniLineSyntax::markLength(text))});
    };
    QByteArrayView text;
    // Entries before the first section belong nowhere and are kept as text.
    while (!m_headerRead) {
        if (!nextLine())
            return false;
        const Syntax syntax = syntaxOf(line, text);
        if (syntax.kind == Syntax::Header) {
            m_headerRead = true;
            m_headerName = text.sliced(syntax.nameBegin, syntax.nameLength);
        } else if (syntax.kind == Syntax::Other || syntax.kind == Syntax::Entry) {
            unparsed(text);
        }
    }
    m_headerRead = false;
    section.name = m_headerName;
    std::fill(section.values.begin(), section.values.end(), QByteArrayView());
    std::size_t missing = m_keys.size();
    // Keys found are skipped; a section mostly holds them in the order asked for.
    std::size_t firstMissing = 0;
    while (nextLine()) {
        const Syntax syntax = syntaxOf(line, text);
        if (syntax.kind == Syntax::Header) {
            m_headerRead = true;
            m_headerName = text.sliced(syntax.nameBegin, syntax.nameLength);
            return true;
        }
        if (syntax.kind == Syntax::Other)
            unparsed(text);
        if (syntax.kind != Syntax::Entry || missing == 0)
            continue;
        const QByteArrayView key = text.sliced(syntax.nameBegin, syntax.nameLength);
        for (std::size_t k = firstMissing; k < m_keys.size(); ++k) {
            if (!section.values[k].isNull() || !sameAsciiName(key, m_keys[k]))
                continue;
            // Never null, even when empty: it points into the line.
            section.values[k] = text.sliced(syntax.valueBegin);
            --missing;
            while (firstMissing < m_keys.size() && !section.values[firstMissing].isNull())
                ++firstMissing;
            break;
        }
    }
    return true;
}

IniBlockReader::IniBlockReader(const QString &fileName, qsizetype blockSize)
    : m_fileName(fileName)
    , m_file(fileName) {
    EOutOfMemory::naming(fileName, EOutOfMemory::Doing::Reading, [&] { open(blockSize); });
}

void IniBlockReader::open(qsizetype blockSize) {
    QString cause;
    if (!FileKind::openRegular(m_file, &cause)) {
        if (QFileInfo::exists(m_fileName) || QFileInfo(m_fileName).isSymLink())
            failed(cause);
        m_readWhole = true;
        chooseBlocks(blockSize);
        return;
    }
    QByteArray head;
    m_size = m_file.size();
    readAt(0, IniDocument::kHeadBytes, head);
    const bool mark = head.startsWith("\xEF\xBB\xBF");
    m_begin = mark ? 3 : 0;
    chooseBlocks(blockSize);
    m_encoding = IniDocument::encodingOf(head, [this] { return count(); });
    if (IniDocument::isUtf16(m_encoding)) {
        // UTF-16 is read whole, as UTF-8.
        const QByteArray utf16 = m_file.readAll();
        if (m_file.error() != QFileDevice::NoError)
            failed(m_file.errorString());
        m_file.close();
        m_whole = IniDocument::utf16AsUtf8(m_encoding, utf16, &m_damage);
        m_readWhole = true;
        m_size = m_whole.size();
        m_begin = 0;
        chooseBlocks(blockSize);
        return;
    }
    // A Windows-1252 file's first bytes are text, even those of a mark.
    m_begin = mark && m_encoding != IniDocument::Encoding::Windows1252 ? 3 : 0;
    m_blocks = blocksFrom(m_begin);
}

IniBlockReader::IniBlockReader(QByteArrayView bytes, qsizetype first, qsizetype blockSize)
    : m_whole(QByteArray::fromRawData(bytes.data(), bytes.size()))
    , m_readWhole(true)
    , m_size(bytes.size())
    , m_begin(first) {
    chooseBlocks(blockSize);
}

void IniBlockReader::chooseBlocks(qsizetype blockSize) {
    const qsizetype threads = std::max(1, QThread::idealThreadCount());
    m_blockSize = blockSize > 0 ? blockSize
                                : std::clamp(m_size / (kBlocksPerThread * threads), kSmallestBlock,
                                             kLargestBlock);
    m_blocks = blocksFrom(m_begin);
    // Blocks cut to a size asked for go to every core; those chosen here to a thread for each
    // kBytesPerThread of the file.
    m_threads = blockSize > 0
                    ? CoreThreads::ideal()
                    : int(std::clamp<qsizetype>(m_size / kBytesPerThread, 1, CoreThreads::ideal()));
}

Utf8Text::Count IniBlockReader::count() const {
    std::vector<Utf8Text::Count> counts(static_cast<std::size_t>(m_blocks));
    Utf8Text::Count count;
    forEachBlock(
        m_begin, Cut::Character,
        [&counts](qsizetype block, qsizetype, QByteArrayView bytes) {
            counts[std::size_t(block)] = Utf8Text::count(bytes);
        },
        [&](qsizetype block) { count += counts[std::size_t(block)]; });
    return count;
}

void IniBlockReader::forEachBlock(
    const std::function<void(qsizetype block, qsizetype begin, qsizetype end)> &work) const {
    forEachBlock(
        m_begin, Cut::Header,
        [&work](qsizetype block, qsizetype begin, QByteArrayView bytes) {
            work(block, begin, begin + bytes.size());
        },
        [](qsizetype) {});
}

void IniBlockReader::read(std::span<const QLatin1StringView> keys,
                          const std::function<void(Block &)> &parse,
                          const std::function<void(qsizetype block)> &take) {
    if (!m_fileName.isEmpty()) {
        EOutOfMemory::naming(m_fileName, EOutOfMemory::Doing::Reading,
                             [&] { readBlocks(keys, parse, take); });
        return;
    }
    readBlocks(keys, parse, take);
}

void IniBlockReader::readBlocks(std::span<const QLatin1StringView> keys,
                                const std::function<void(Block &)> &parse,
                                const std::function<void(qsizetype block)> &take) {
    std::vector<qsizetype> unparsed(static_cast<std::size_t>(m_blocks));
    m_unparsedLines = 0;
    forEachBlock(
        m_begin, Cut::Header,
        [&](qsizetype index, qsizetype, QByteArrayView bytes) {
            Block block(index, bytes, keys);
            parse(block);
            // Lines a parse left unread still count.
            for (Section section; block.next(section);) {
            }
            unparsed[std::size_t(index)] = qsizetype(block.m_unparsedLines.size());
        },
        [&](qsizetype index) {
            m_unparsedLines += unparsed[std::size_t(index)];
            take(index);
        });
}

QByteArrayView IniBlockReader::readAt(qsizetype offset, qsizetype length, QByteArray &into) const {
    length = std::max<qsizetype>(0, std::min(length, m_size - offset));
    if (m_readWhole)
        return QByteArrayView(m_whole).sliced(offset, length);
    into.resize(length);
    qsizetype done = 0;
    while (done < length) {
        const ssize_t got =
            ::pread(m_file.handle(), into.data() + done, std::size_t(length - done), offset + done);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            failed(qt_error_string(errno));
        if (got == 0)
            break; // the file was cut short meanwhile
        done += got;
    }
    into.resize(done);
    return into;
}

qsizetype IniBlockReader::blocksFrom(qsizetype first) const {
    return std::max<qsizetype>(1, (m_size - first + m_blockSize - 1) / m_blockSize);
}

// A character cut is a byte that no well-formed character spans, so counts of the parts add
// up. A header cut is where a line opens that is a section's header: whether a place opens a
// line shows from the byte before it and its own, as LF, CR LF and a lone CR end lines.
qsizetype IniBlockReader::nextCut(qsizetype from, Cut cut) const {
    Q_ASSERT(from > 0);
    QByteArray buffer;
    qsizetype length = kCutWindow;
    qsizetype at = from;
    for (;;) {
        // The window holds [at - 1, end).
        const QByteArrayView window = readAt(at - 1, length, buffer);
        const qsizetype end = at - 1 + window.size();
        const bool last = window.size() < length;
        const char *bytes = window.data() - (at - 1);
        // Where the next CR and LF lie is kept from line to line, as LineScanner does.
        qsizetype nextLf = -1;
        qsizetype nextCr = -1;
        const auto lineEnd = [&](qsizetype p) {
            const auto find = [&](char c) {
                const void *found = std::memchr(bytes + p, c, std::size_t(end - p));
                return found ? static_cast<const char *>(found) - bytes : end;
            };
            if (nextLf < p)
                nextLf = find('\n');
            if (nextCr < p)
                nextCr = find('\r');
            return std::min(nextLf, nextCr);
        };
        qsizetype p = at;
        bool grow = false;
        while (p < end) {
            if (cut == Cut::Character) {
                if (!Utf8Text::isContinuationByte(bytes[p]))
                    return p;
                ++p;
                continue;
            }
            const bool opensLine =
                bytes[p - 1] == '\n' || (bytes[p - 1] == '\r' && bytes[p] != '\n');
            const qsizetype textEnd = lineEnd(p);
            if (opensLine) {
                if (textEnd == end && !last) {
                    grow = true; // the whole line is needed to tell a header
                    break;
                }
                // A header opens with "[", blanks or a byte-order mark; most lines do not.
                const char opening = bytes[p];
                if ((opening == '[' || opening == ' ' || opening == '\t' || opening == '\xEF') &&
                    IniLineSyntax::parse(QByteArrayView(bytes + p, textEnd - p)).kind ==
                        Syntax::Header)
                    return p;
            }
            p = textEnd + 1;
        }
        if (last)
            return std::min(p, end);
        at = std::min(p, end);
        length = grow ? 2 * length : std::min(2 * length, kLargestBlock);
    }
}

void IniBlockReader::forEachBlock(
    qsizetype first, Cut cut, const std::function<void(qsizetype, qsizetype, QByteArrayView)> &work,
    const std::function<void(qsizetype)> &take) const {
    const qsizetype blocks = blocksFrom(first);
    const auto readBlock = [&](qsizetype block, QByteArray &buffer) {
        const qsizetype begin = block == 0 ? first : nextCut(first + block * m_blockSize, cut);
        const qsizetype end =
            block + 1 == blocks ? m_size : nextCut(first + (block + 1) * m_blockSize, cut);
        work(block, begin, readAt(begin, end - begin, buffer));
    };
    // Each thread reads into a buffer of its own.
    const auto readerForThread = [&]() -> OrderedPipeline::Maker {
        return [&readBlock, buffer = QByteArray()](qsizetype block) mutable {
            readBlock(block, buffer);
        };
    };
    OrderedPipeline::run(
        blocks, readerForThread,
        [&take](qsizetype block) {
            take(block);
            return true;
        },
        m_threads, kBlocksAhead);
}

void IniBlockReader::failed(const QString &cause) const {
    throw EInOutError(QCoreApplication::translate("IniBlockReader", "Cannot read %1: %2")
                          .arg(QDir::toNativeSeparators(m_fileName), cause));
}
