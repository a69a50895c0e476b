#include "worklog/WorkLogFile.h"

#include "platform/rtl/Exception.h"
#include "platform/rtl/IniFile.h"
#include "platform/rtl/IniFileLock.h"

#include <QDir>
#include <QFileInfo>
#include <QThread>

#include <algorithm>
#include <climits>
#include <exception>
#include <thread>
#include <vector>

namespace {

const QString defaultsSection = QStringLiteral("DEFAULTS");
const QString logCountKey = QStringLiteral("LOGCOUNT");
const QLatin1StringView entryPrefix("LOGENTRY");

// The number of an entry section; 0 for any other section. Only the form the log writes
// counts: decimal digits without leading zeros, the prefix in any case.
int entryNumber(QStringView section) {
    // Compared by hand: the library's case-insensitive compare costs more than the rest of
    // reading an entry's name.
    if (section.size() < entryPrefix.size())
        return 0;
    for (qsizetype i = 0; i < entryPrefix.size(); ++i) {
        const char16_t c = section[i].unicode();
        if ((c >= u'a' && c <= u'z' ? c - (u'a' - u'A') : c) != entryPrefix[i].unicode())
            return 0;
    }
    const QStringView digits = section.sliced(entryPrefix.size());
    if (digits.isEmpty() || digits.size() > 10 || digits[0] == u'0')
        return 0;
    qint64 number = 0;
    for (const QChar c : digits) {
        if (c < u'0' || c > u'9')
            return 0;
        number = number * 10 + (c.unicode() - u'0');
    }
    return number <= INT_MAX ? int(number) : 0;
}

// Blank as the class library's Trim sees it: nothing but blanks and control characters.
bool isBlank(const QString &text) {
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() <= u' '; });
}

// Below this many sections a thread of its own costs more than it saves.
constexpr qsizetype sectionsPerRun = 8192;

// Fills entry from an entry section whose text is not blank; false for any other section.
bool readEntry(QStringView section, const IniDocument::SectionValues &values, WorkLogEntry &entry) {
    static constexpr QStringView keys[] = {u"USER", u"UNIT", u"DATE", u"TIME", u"ENTRY"};
    const int number = entryNumber(section);
    if (number == 0)
        return false;
    std::optional<QString> found[std::size(keys)];
    values.read(keys, found);
    if (isBlank(found[4].value_or(QString())))
        return false;
    entry.number = number;
    QString *fields[] = {&entry.user, &entry.unit, &entry.date, &entry.time, &entry.entry};
    for (std::size_t k = 0; k < std::size(keys); ++k)
        *fields[k] = found[k] ? std::move(*found[k]) : QString();
    return true;
}

void writeValues(TIniFile &ini, int number, const WorkLogEntry &entry) {
    const QString section = WorkLogFile::sectionName(number);
    ini.WriteString(section, QStringLiteral("USER"), entry.user);
    ini.WriteString(section, QStringLiteral("UNIT"), entry.unit);
    ini.WriteString(section, QStringLiteral("DATE"), entry.date);
    ini.WriteString(section, QStringLiteral("TIME"), entry.time);
    ini.WriteString(section, QStringLiteral("ENTRY"), entry.entry);
}

} // namespace

WorkLogFile::WorkLogFile(QString fileName)
    : m_fileName(std::move(fileName)) {}

QString WorkLogFile::fileNameFor(const QString &projectFileName) {
    return projectFileName.chopped(qMin<qsizetype>(3, projectFileName.size())) +
           QStringLiteral("log");
}

QString WorkLogFile::sectionName(int number) {
    return entryPrefix + QString::number(number);
}

int WorkLogFile::entryNumberOf(QStringView section) {
    return entryNumber(section);
}

bool WorkLogFile::createIfMissing() const {
    if (QFileInfo::exists(m_fileName))
        return false;
    // Another IDE may be creating the log and adding to it right now.
    const IniFileLock lock(m_fileName);
    if (QFileInfo::exists(m_fileName))
        return false;
    TIniFile ini(m_fileName);
    ini.WriteInteger(defaultsSection, logCountKey, 0);
    return true;
}

int WorkLogFile::append(const WorkLogEntry &entry) const {
    const IniFileLock lock(m_fileName);
    TIniFile ini(m_fileName);
    int highest = qMax(0, ini.ReadInteger(defaultsSection, logCountKey, 0));
    ini.ForEachSection([&highest](QStringView section, const IniDocument::SectionValues &) {
        highest = qMax(highest, entryNumber(section));
    });
    if (highest == INT_MAX)
        throw EInOutError(QStringLiteral("Cannot write %1: the log has given out every entry "
                                         "number")
                              .arg(QDir::toNativeSeparators(m_fileName)));
    const int number = highest + 1;
    ini.BeginUpdate();
    ini.WriteInteger(defaultsSection, logCountKey, number);
    writeValues(ini, number, entry);
    ini.EndUpdate();
    return number;
}

void WorkLogFile::rewrite(const WorkLogEntry &entry) const {
    Q_ASSERT(entry.number > 0);
    const IniFileLock lock(m_fileName);
    TIniFile ini(m_fileName);
    ini.BeginUpdate();
    writeValues(ini, entry.number, entry);
    ini.EndUpdate();
}

bool WorkLogFile::rewriteText(int number, const QString &entry) const {
    const IniFileLock lock(m_fileName);
    TIniFile ini(m_fileName);
    if (!ini.SectionExists(sectionName(number)))
        return false;
    ini.WriteString(sectionName(number), QStringLiteral("ENTRY"), entry);
    return true;
}

bool WorkLogFile::erase(int number) const {
    const IniFileLock lock(m_fileName);
    TIniFile ini(m_fileName);
    if (!ini.SectionExists(sectionName(number)))
        return false;
    ini.EraseSection(sectionName(number));
    return true;
}

QList<WorkLogEntry> WorkLogFile::readAll(bool *damaged) const {
    QList<WorkLogEntry> entries;
    const bool ordered = forEachEntry(
        [&entries](WorkLogEntry &entry) { entries.append(std::move(entry)); }, damaged);
    if (!ordered)
        std::sort(entries.begin(), entries.end(),
                  [](const WorkLogEntry &a, const WorkLogEntry &b) { return a.number < b.number; });
    return entries;
}

bool WorkLogFile::forEachEntry(const std::function<void(WorkLogEntry &entry)> &visit,
                               bool *damaged) const {
    createIfMissing();
    const TIniFile ini(m_fileName);
    if (damaged)
        *damaged = ini.HasUnparsedLines();
    bool ordered = true;
    int last = 0;
    const auto take = [&](WorkLogEntry &entry) {
        ordered = ordered && last < entry.number;
        last = entry.number;
        visit(entry);
    };
    const qsizetype places = ini.SectionPlaces();
    const int threads = int(std::clamp<qsizetype>(places / sectionsPerRun, 1,
                                                  std::max(1, QThread::idealThreadCount())));
    if (threads == 1) {
        WorkLogEntry entry;
        ini.ForEachSection([&](QStringView section, const IniDocument::SectionValues &values) {
            if (readEntry(section, values, entry))
                take(entry);
        });
        return ordered;
    }
    // A long log is decoded a batch at a time, each thread a run of sections of its own, and
    // handed over in file order; a batch bounds what is held at once.
    std::vector<std::vector<WorkLogEntry>> runs(threads);
    std::vector<std::exception_ptr> failures(threads);
    for (qsizetype begin = 1; begin < places; begin += threads * sectionsPerRun) {
        std::vector<std::thread> workers;
        for (int t = 0; t < threads; ++t) {
            const qsizetype first = begin + t * sectionsPerRun;
            workers.emplace_back([&, t, first] {
                try {
                    WorkLogEntry entry;
                    ini.ForEachSection(
                        first, first + sectionsPerRun,
                        [&](QStringView section, const IniDocument::SectionValues &values) {
                            if (readEntry(section, values, entry))
                                runs[t].push_back(std::move(entry));
                        });
                } catch (...) {
                    failures[t] = std::current_exception();
                }
            });
        }
        for (std::thread &worker : workers)
            worker.join();
        for (const std::exception_ptr &failure : failures) {
            if (failure)
                std::rethrow_exception(failure);
        }
        for (std::vector<WorkLogEntry> &run : runs) {
            for (WorkLogEntry &entry : run)
                take(entry);
            run.clear();
        }
    }
    return ordered;
}
