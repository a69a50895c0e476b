#include "worklog/WorkLogFile.h"

#include "platform/rtl/Exception.h"
#include "platform/rtl/IniFile.h"
#include "platform/rtl/IniFileLock.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <climits>

namespace {

const QString defaultsSection = QStringLiteral("DEFAULTS");
const QString logCountKey = QStringLiteral("LOGCOUNT");
const QLatin1StringView entryPrefix("LOGENTRY");

// The number of an entry section; 0 for any other section. Only the form the log writes
// counts: decimal digits without leading zeros, the prefix in any case.
int entryNumber(QStringView section) {
    if (!section.startsWith(entryPrefix, Qt::CaseInsensitive))
        return 0;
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
    for (const QString &section : ini.ReadSections())
        highest = qMax(highest, entryNumber(section));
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

void WorkLogFile::erase(int number) const {
    const IniFileLock lock(m_fileName);
    TIniFile ini(m_fileName);
    ini.EraseSection(sectionName(number));
}

QList<WorkLogEntry> WorkLogFile::readAll() const {
    createIfMissing();
    const TIniFile ini(m_fileName);
    QList<std::pair<int, QString>> sections;
    for (const QString &section : ini.ReadSections()) {
        if (const int number = entryNumber(section))
            sections.append({number, section});
    }
    std::sort(sections.begin(), sections.end(),
              [](const auto &a, const auto &b) { return a.first < b.first; });

    QList<WorkLogEntry> entries;
    entries.reserve(sections.size());
    const QString none;
    for (const auto &[number, section] : sections) {
        QString text = ini.ReadString(section, QStringLiteral("ENTRY"), none);
        if (isBlank(text))
            continue;
        entries.append({number, ini.ReadString(section, QStringLiteral("USER"), none),
                        ini.ReadString(section, QStringLiteral("UNIT"), none),
                        ini.ReadString(section, QStringLiteral("DATE"), none),
                        ini.ReadString(section, QStringLiteral("TIME"), none), std::move(text)});
    }
    return entries;
}
