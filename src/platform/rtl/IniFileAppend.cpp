#include "platform/rtl/IniFileAppend.h"

#include "platform/rtl/Exception.h"
#include "platform/rtl/FileKind.h"
#include "platform/rtl/IniLineSyntax.h"
#include "platform/rtl/SafeWrite.h"

#include <QDir>
#include <QFileInfo>

#include <sys/stat.h>

#include <vector>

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
            failed(QStringLiteral("read"), cause);
        return false;
    }
    const auto facts = sizeAndChange(m_file.handle());
    if (!facts || facts->first == 0)
        return false;
    m_modified = facts->second;
    const uchar *mapped = m_file.map(0, facts->first);
    if (!mapped)
        return false;
    m_bytes = QByteArrayView(mapped, facts->first);

    m_headEnd = secondSection(m_bytes);
    IniDocument head = IniDocument::fromBytes(m_bytes.first(m_headEnd));
    // The head read alone reads as it does within the file.
    if (head.encoding() != IniDocument::Encoding::Utf8 || head.sections().size() != 1 ||
        !head.sectionExists(firstSection))
        return false;

    // Blocks are cut where lines open, which no character spans, so their counts add up.
    const qsizetype first = m_bytes.startsWith(kByteOrderMark) ? kByteOrderMark.size() : 0;
    IniBlockReader sections(m_bytes, first);
    std::vector<Utf8Text::Count> counts(std::size_t(sections.blockCount()));
    Utf8Text::Count count;
    sections.read(
        {},
        [&](IniBlockReader::Block &block) {
            counts[std::size_t(block.index())] = Utf8Text::count(block.bytes());
            for (IniBlockReader::Section section; block.next(section);)
                eachSection(section.name);
        },
        [&](qsizetype block) { count += counts[std::size_t(block)]; });
    if (IniDocument::encodingOf(m_bytes.first(std::min(m_bytes.size(), IniDocument::kHeadBytes)),
                                [&count] { return count; }) != IniDocument::Encoding::Utf8)
        return false;
    m_head.emplace(m_fileName, std::move(head));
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
    const QByteArrayView rest = m_bytes.sliced(m_headEnd);
    // After the whole file, as after the head, a last line without its end gets one.
    const bool openLine =
        !rest.isEmpty() && !added.isEmpty() && rest.back() != '\n' && rest.back() != '\r';

    SafeWrite out(m_fileName);
    if (!out.open() || !out.write(changed) ||
        !out.copyFrom(m_file.handle(), m_headEnd, rest.size()) ||
        (openLine && !out.write(lineEndOf(added))) || !out.write(added))
        failed(QStringLiteral("write"), out.errorString());
    const auto facts = sizeAndChange(m_file.handle());
    if (!facts || facts->first != m_bytes.size() || facts->second != m_modified)
        return false;
    if (!out.commit())
        failed(QStringLiteral("write"), out.errorString());
    return true;
}

void IniFileAppend::failed(const QString &verb, const QString &cause) const {
    throw EInOutError(
        QStringLiteral("Cannot %1 %2: %3").arg(verb, QDir::toNativeSeparators(m_fileName), cause));
}
