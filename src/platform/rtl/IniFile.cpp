/*
 * Loads an INI file into an in-memory document on construction, answers reads from that document
 * and rewrites the file after changes. Typed calls go through the text ones: ReadBool() uses
 * ReadInteger(), which parses with iniInteger(), while WriteInteger() and WriteBool() end in
 * WriteString(). Changes to the document are followed by changed(), which marks it unsaved and
 * calls save() unless a batch is open; the outermost EndUpdate() then saves instead. Failures to
 * read or write surface as EInOutError with text built by failure().
 */
#include "platform/rtl/IniFile.h"

#include "platform/rtl/EOutOfMemory.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/FileKind.h"
#include "platform/rtl/RunAtOnce.h"
#include "platform/rtl/SafeWrite.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <unistd.h>

namespace {

// A file of two parts or more is read by several threads, each part at least this long.
constexpr qsizetype partBytes = 8 * 1024 * 1024;

// A long file read by several threads at once, which spreads the copying and the faults of the
// new buffer over the cores. Null when the file is not the length it had when opened (it is
// being written): the caller then reads it as it is now.
QByteArray readInParts(QFile &file) {
    const qsizetype size = file.size();
    // Rounds down, so parts never fall below partBytes: 20 MiB gives 2 parts of 10 MiB, not 3. The
    // thread count caps it.
    const int parts = int(std::clamp<qsizetype>(size / partBytes, 1, QThread::idealThreadCount()));
    // Left unfilled because the parts together overwrite every byte, or the buffer is discarded.
    QByteArray bytes(size, Qt::Uninitialized);
    // Shared by all parts: once one fails, the others stop before their next read.
    std::atomic<bool> whole = true;
    const auto readPart = [&](qsizetype begin, qsizetype end) {
        while (begin < end && whole) {
            // pread() takes its own offset, so threads can share the descriptor, and the file
            // position stays at the start for the caller's readAll(). A short read just loops; 0
            // before the end means the file has shrunk.
            const ssize_t got = ::pread(file.handle(), bytes.data() + begin, end - begin, begin);
            if (got <= 0)
                whole = false;
            begin += got > 0 ? got : 0;
        }
    };
    // Neighbouring parts compute their common boundary from the same expression, so rounding
    // leaves no gap or overlap: 20971521 bytes in 2 parts split at 10485760, and the last part
    // ends exactly at size.
    runAtOnce(parts,
              [&](qsizetype part) { readPart(size * part / parts, size * (part + 1) / parts); });
    char more;
    // Reading at the old end must yield 0 bytes; 1 means the file has grown, -1 that the read
    // failed.
    if (!whole || ::pread(file.handle(), &more, 1, size) != 0)
        return QByteArray();
    return bytes;
}

// The verb comes already translated. One arg() call fills all three places, so a "%1" inside a
// path or cause is left as it is.
QString failure(const QString &verb, const QString &fileName, const QString &cause) {
    return QCoreApplication::translate("IniFile", "Cannot %1 %2: %3")
        .arg(verb, QDir::toNativeSeparators(fileName), cause);
}

bool isBlank(QChar c) {
    return c == u' ' || c == u'\t';
}

// An empty name counts too, and is tested first because front() and back() need a character.
bool endsInBlank(const QString &name) {
    return name.isEmpty() || isBlank(name.front()) || isBlank(name.back());
}

bool holdsLineBreak(const QString &text) {
    return text.contains(u'\n') || text.contains(u'\r');
}

} // namespace

// For example, " -12 " gives -12, while "+", "1 2" and "2147483648" give none.
std::optional<int> iniInteger(QStringView text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isBlank(text[begin]))
        ++begin;
    while (end > begin && isBlank(text[end - 1]))
        --end;
    const QStringView number = text.sliced(begin, end - begin);
    // Index of the first digit, after an optional sign; if it equals the length, the text was
    // empty or a lone sign.
    qsizetype digits = (!number.isEmpty() && (number[0] == u'-' || number[0] == u'+')) ? 1 : 0;
    if (digits == number.size())
        return std::nullopt;
    for (qsizetype i = digits; i < number.size(); ++i) {
        if (number[i] < u'0' || number[i] > u'9')
            return std::nullopt;
    }
    // With only ASCII digits left after the sign, ok turns false just for a number outside int.
    bool ok = false;
    const int value = number.toInt(&ok, 10);
    return ok ? std::optional<int>(value) : std::nullopt;
}

TIniFile::TIniFile(const QString &fileName)
    : m_fileName(fileName) {
    QFile file(fileName);
    QString cause;
    if (!FileKind::openRegular(file, &cause)) {
        // A missing file leaves the document empty. A dangling symbolic link also fails exists(),
        // so it is tested separately and reported as an error.
        if (!QFileInfo::exists(fileName) && !QFileInfo(fileName).isSymLink())
            return;
        throw EInOutError(failure(QCoreApplication::translate("IniFile", "read"), fileName, cause));
    }
    EOutOfMemory::naming(fileName, EOutOfMemory::Doing::Reading, [&] {
        // A null array means either a file under 16 MiB or a parallel read that gave up; both fall
        // back to readAll().
        QByteArray bytes = file.size() >= 2 * partBytes ? readInParts(file) : QByteArray();
        if (bytes.isNull())
            bytes = file.readAll();
        // readAll() returns no status of its own, so a failed read shows only here.
        if (file.error() != QFileDevice::NoError)
            throw EInOutError(failure(QCoreApplication::translate("IniFile", "read"), fileName,
                                      file.errorString()));
        m_document = IniDocument::fromBytes(std::move(bytes));
    });
}

TIniFile::TIniFile(const QString &fileName, IniDocument document)
    : m_fileName(fileName)
    , m_document(std::move(document)) {}

QString TIniFile::ReadString(const QString &section, const QString &ident,
                             const QString &def) const {
    return m_document.value(section, ident).value_or(def);
}

int TIniFile::ReadInteger(const QString &section, const QString &ident, int def) const {
    const std::optional<QString> text = m_document.value(section, ident);
    return text ? iniInteger(*text).value_or(def) : def;
}

bool TIniFile::ReadBool(const QString &section, const QString &ident, bool def) const {
    // The default travels as 1 or 0, so text that is no integer, such as "yes", yields def, while
    // "2" reads as true.
    return ReadInteger(section, ident, def ? 1 : 0) != 0;
}

void TIniFile::WriteString(const QString &section, const QString &ident, const QString &value) {
    // Must come before setValue(): a refused write then leaves both the document and m_unsaved
    // untouched.
    checkNames(section, ident, value);
    m_document.setValue(section, ident, value);
    changed();
}

void TIniFile::WriteInteger(const QString &section, const QString &ident, int value) {
    WriteString(section, ident, QString::number(value));
}

void TIniFile::WriteBool(const QString &section, const QString &ident, bool value) {
    WriteString(section, ident, value ? QStringLiteral("1") : QStringLiteral("0"));
}

bool TIniFile::SectionExists(const QString &section) const {
    return m_document.sectionExists(section);
}

QStringList TIniFile::ReadSection(const QString &section) const {
    return m_document.keys(section);
}

QStringList TIniFile::ReadSections() const {
    return m_document.sections();
}

void TIniFile::ForEachSection(
    const std::function<void(QStringView, const IniDocument::SectionValues &)> &visit) const {
    m_document.forEachSection(visit);
}

void TIniFile::ForEachSection(
    qsizetype first, qsizetype last,
    const std::function<void(QStringView, const IniDocument::SectionValues &)> &visit) const {
    m_document.forEachSection(first, last, visit);
}

void TIniFile::EraseSection(const QString &section) {
    if (m_document.eraseSection(section))
        changed();
}

void TIniFile::DeleteKey(const QString &section, const QString &ident) {
    if (m_document.deleteKey(section, ident))
        changed();
}

void TIniFile::BeginUpdate() {
    ++m_updateDepth;
}

void TIniFile::EndUpdate() {
    Q_ASSERT(m_updateDepth > 0);
    // With two nested batches the depth goes 2, 1, 0 and only the last step saves, and only if
    // something changed. The depth drops before save(), so a throw still leaves the batch closed.
    if (--m_updateDepth == 0 && m_unsaved)
        save();
}

void TIniFile::checkNames(const QString &section, const QString &ident,
                          const QString &value) const {
    QString problem;
    // The first problem found is the one reported. endsInBlank() also rejects an empty ident,
    // which the later ident.front() relies on.
    if (endsInBlank(section) || holdsLineBreak(section) || section.contains(u']'))
        problem = QStringLiteral("\"%1\" cannot name a section").arg(section);
    else if (endsInBlank(ident) || holdsLineBreak(ident) || ident.contains(u'=') ||
             ident.front() == u'[' || ident.front() == u';')
        problem = QStringLiteral("\"%1\" cannot name a key").arg(ident);
    else if (holdsLineBreak(value))
        problem =
            QCoreApplication::translate("IniFile", "the value of %1 in [%2] holds a line break")
                .arg(ident, section);
    if (!problem.isEmpty())
        throw EInOutError(
            failure(QCoreApplication::translate("IniFile", "write"), m_fileName, problem));
}

void TIniFile::changed() {
    // Set before saving, so if save() throws, the change stays pending and goes out with the next
    // successful save.
    m_unsaved = true;
    if (m_updateDepth == 0)
        save();
}

void TIniFile::save() {
    // A rewrite of a damaged file would drop what could not be read.
    if (const QString problem = m_document.rewriteProblem(); !problem.isEmpty())
        throw EInOutError(
            failure(QCoreApplication::translate("IniFile", "write"), m_fileName, problem));
    EOutOfMemory::naming(m_fileName, EOutOfMemory::Doing::Writing, [this] {
        // Each step runs only if the one before succeeded, with commit() last; the cause is taken
        // from this object while it still exists.
        SafeWrite file(m_fileName);
        if (!file.open() ||
            !m_document.write([&file](QByteArrayView bytes) { return file.write(bytes); }) ||
            !file.commit())
            throw EInOutError(failure(QCoreApplication::translate("IniFile", "write"), m_fileName,
                                      file.errorString()));
    });
    // Reached only when nothing above threw.
    m_unsaved = false;
}
