#include "platform/rtl/IniFileAppend.h"

#include "platform/rtl/Exception.h"
#include "platform/rtl/FileKind.h"
#include "platform/rtl/IniBlockReader.h"
#include "platform/rtl/IniLineSyntax.h"
#include "platform/rtl/SafeWrite.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QByteArrayView kByteOrderMark("\xEF\xBB\xBF");

// When the file was last changed, by any writer: a writer that took no lock changes it.
std::optional<std::pair<qint64, qint64>> sizeAndChange(int fd) {
    struct stat facts {};
    if (::fstat(fd, &facts) != 0)
        return std::nullopt;
    return std::pair{qint64(facts.st_size),
                     qint64(facts.st_ctim.tv_sec) * 1000000000 + facts.st_ctim.tv_nsec};
}

// Bytes [offset, offset + length) of the file open on fd; null when it holds fewer.
QByteArray readAt(int fd, qint64 offset, qint64 length) {
    QByteArray bytes(length, Qt::Uninitialized);
    for (qint64 done = 0; done < length;) {
        const ssize_t got =
            ::pread(fd, bytes.data() + done, std::size_t(length - done), offset + done);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return QByteArray();
        done += got;
    }
    return bytes;
}

// Whether the path names the file open on fd.
bool sameFile(int fd, const QString &fileName) {
    struct stat open {};
    struct stat named {};
    return ::fstat(fd, &open) == 0 &&
           ::stat(QFile::encodeName(fileName).constData(), &named) == 0 &&
           open.st_dev == named.st_dev && open.st_ino == named.st_ino;
}

// Where the second section's header line begins; the end when there is none.
qsizetype secondSection(QByteArrayView bytes) {
    IniLineSyntax::LineScanner lines(bytes, 0, bytes.size());
    bool first = true;
    for (IniLineSyntax::Line line; lines.next(line);) {
        const QByteArrayView text = bytes.sliced(line.begin, line.textEnd - line.begin);
        if (IniLineSyntax::parse(text).kind != IniLineSyntax::Syntax::Header)
            continue;
        if (!first)
            return line.begin;
        first = false;
    }
    return bytes.size();
}

// The line end that closes bytes written by IniDocument, the way its added lines end.
QByteArrayView lineEndOf(QByteArrayView lines) {
    if (lines.endsWith("\r\n"))
        return "\r\n";
    return lines.endsWith("\r") ? "\r" : "\n";
}

} // namespace

IniFileAppend::IniFileAppend(const QString &fileName)
    : m_fileName(fileName)
    , m_file(fileName) {}

bool IniFileAppend::open(const QString &firstSection,
                         const std::function<void(QByteArrayView name)> &eachSection) {
    QString cause;
    if (!FileKind::openRegular(m_file, &cause)) {
        if (QFileInfo::exists(m_fileName) || QFileInfo(m_fileName).isSymLink())
            failed(QCoreApplication::translate("IniFileAppend", "read"), cause);
        return false;
    }
    const auto facts = sizeAndChange(m_file.handle());
    if (!facts || facts->first == 0)
        return false;
    m_size = facts->first;
    m_modified = facts->second;
    const QByteArray start = readAt(m_file.handle(), 0, std::min(m_size, IniDocument::kHeadBytes));
    const QByteArray last = readAt(m_file.handle(), m_size - 1, 1);
    // The shape of UTF-16 shows from the first bytes alone; such a file is read whole.
    if (start.isNull() || last.isNull() ||
        IniDocument::isUtf16(IniDocument::encodingOf(start, [] { return Utf8Text::Count(); })))
        return false;
    m_lastByte = last.front();

    // The reader opens the file by its name again, and reads it with pread, so a file cut short
    // meanwhile reads short rather than failing the process.
    IniBlockReader sections(m_fileName);
    if (!sameFile(m_file.handle(), m_fileName) ||
        sections.encoding() != IniDocument::Encoding::Utf8)
        return false;
    QByteArray head;
    sections.read(
        {},
        [&](IniBlockReader::Block &block) {
            // Blocks are cut where a section's header opens a line: the first block holds the
            // whole first section.
            if (block.index() == 0)
                head = block.bytes().first(secondSection(block.bytes())).toByteArray();
            for (IniBlockReader::Section section; block.next(section);)
                eachSection(section.name);
        },
        [](qsizetype) {});
    const qsizetype mark = start.startsWith(kByteOrderMark) ? kByteOrderMark.size() : 0;
    head.prepend(start.first(mark));
    m_headEnd = head.size();
    IniDocument document = IniDocument::fromBytes(std::move(head));
    // The head read alone reads as it does within the file.
    if (document.encoding() != IniDocument::Encoding::Utf8 || document.sections().size() != 1 ||
        !document.sectionExists(firstSection))
        return false;
    m_head.emplace(m_fileName, std::move(document));
    m_head->BeginUpdate();
    return true;
}

bool IniFileAppend::commit(const std::function<void(TIniFile &tail)> &addSections) {
    const QByteArray changed = m_head->Document().toBytes();
    TIniFile tail(*m_head);
    addSections(tail);
    const QByteArray withTail = tail.Document().toBytes();
    // Added at the end of the head, the sections are the last of its bytes.
    if (!withTail.startsWith(changed))
        return false;
    const QByteArrayView added = QByteArrayView(withTail).sliced(changed.size());
    const qint64 rest = m_size - m_headEnd;
    // After the whole file, as after the head, a last line without its end gets one.
    const bool openLine = rest > 0 && !added.isEmpty() && m_lastByte != '\n' && m_lastByte != '\r';

    SafeWrite out(m_fileName);
    if (!out.open() || !out.write(changed) || !out.copyFrom(m_file.handle(), m_headEnd, rest) ||
        (openLine && !out.write(lineEndOf(added))) || !out.write(added))
        failed(QCoreApplication::translate("IniFileAppend", "write"), out.errorString());
    const auto facts = sizeAndChange(m_file.handle());
    if (!facts || facts->first != m_size || facts->second != m_modified)
        return false;
    if (!out.commit())
        failed(QCoreApplication::translate("IniFileAppend", "write"), out.errorString());
    return true;
}

void IniFileAppend::failed(const QString &verb, const QString &cause) const {
    throw EInOutError(QCoreApplication::translate("IniFileAppend", "Cannot %1 %2: %3")
                          .arg(verb, QDir::toNativeSeparators(m_fileName), cause));
}
