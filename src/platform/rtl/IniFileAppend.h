#pragma once

#include "platform/rtl/IniFile.h"

#include <QFile>
#include <QString>

#include <functional>
#include <optional>

// A change to a long private-profile file that touches only its first section and adds
// sections at its end, written as TIniFile writes it, byte for byte, without holding the rest
// of the file or parsing more of it than its section headers: the new file is the first
// section as changed, the bytes after it copied by the system, and the sections added. It is
// replaced atomically (SafeWrite) and synced once. Take an IniFileLock first, as for TIniFile.
//
// Only a well-formed UTF-8 file whose first section has the name asked for is changed this way:
// its encoding holds any text, so nothing after the first section can change. For any other
// file open() says no, and the caller rewrites it through TIniFile.
class IniFileAppend {
public:
    explicit IniFileAppend(const QString &fileName);

    // Reads the file's encoding, then in one pass its first section and the name of every
    // section, which it hands to `eachSection` on several threads at once; false when the file
    // cannot be changed this way (missing, empty, not UTF-8, or its first section named
    // otherwise). Throws EInOutError naming the file when it cannot be read.
    bool open(const QString &firstSection,
              const std::function<void(QByteArrayView name)> &eachSection);

    // The lines before the first section and the first section itself, to read and change
    // with TIniFile's calls, which check names and values as they always do. Its batch is
    // never ended: it writes nothing itself.
    TIniFile &head() { return *m_head; }

    // Writes head() as changed, the rest of the file as it is, then the sections that
    // `addSections` adds through the TIniFile it is given (a copy of head()). Throws
    // EInOutError naming the file and the cause when the file cannot be written; false, with
    // nothing written, when the file changed under the reader (a writer that took no lock).
    bool commit(const std::function<void(TIniFile &tail)> &addSections);

private:
    [[noreturn]] void failed(const QString &verb, const QString &cause) const;

    QString m_fileName;
    QFile m_file;
    qint64 m_size = 0;
    char m_lastByte = 0;
    qsizetype m_headEnd = 0;
    qint64 m_modified = 0; // the file's change time when it was mapped, in nanoseconds
    std::optional<TIniFile> m_head;
};
