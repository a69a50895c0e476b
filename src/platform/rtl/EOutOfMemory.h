#pragma once

#include <QString>

#include <new>
#include <utility>

// Memory that ran short while a file was read or written: std::bad_alloc that names the file,
// so that the message the program ends with can say which. Made from a name already held, it
// needs no memory of its own.
class EOutOfMemory : public std::bad_alloc {
public:
    enum class Doing { Reading, Writing };

    EOutOfMemory(QString fileName, Doing doing)
        : m_fileName(std::move(fileName))
        , m_doing(doing) {}

    const QString &fileName() const { return m_fileName; }
    Doing doing() const { return m_doing; }
    // "out of memory while reading <file>" or "... while writing <file>".
    QString message() const;

    // Runs `work`; memory that runs short inside it, and is not told already for another file,
    // is told for this one.
    template <typename Work>
    static decltype(auto) naming(const QString &fileName, Doing doing, Work &&work) {
        try {
            return std::forward<Work>(work)();
        } catch (const EOutOfMemory &) {
            throw;
        } catch (const std::bad_alloc &) {
            throw EOutOfMemory(fileName, doing);
        }
    }

private:
    QString m_fileName;
    Doing m_doing;
};
