/*
 * Keeps typed values as prefixed text in the sections of one INI store. Each object reads from the
 * copy it loaded when it was made, so another process's changes show only after a write of its
 * own, which loads the store afresh under the lock and keeps that copy. The public readers and
 * writers only convert: they all go through read and write, which add the key path and, for reads,
 * check the kind. Reading problems end as the caller's default, while a failed write throws.
 */
#include "platform/rtl/RegIniFile.h"

#include "platform/rtl/Exception.h"
#include "platform/rtl/IniFileLock.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

constexpr QStringView kText = u"text:";
constexpr QStringView kInteger = u"integer:";
constexpr QStringView kBoolean = u"boolean:";

// The backslash is doubled as well, so that a line feed (stored as \n) and a typed backslash
// followed by n (stored as \\n) stay different when read back.
QString escaped(const QString &text) {
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (c == u'\\')
            out += QStringLiteral("\\\\");
        else if (c == u'\r')
            out += QStringLiteral("\\r");
        else if (c == u'\n')
            out += QStringLiteral("\\n");
        else
            out += c;
    }
    return out;
}

// Inverse of escaped. A lone backslash at the end or an unknown letter after one gives nothing
// instead of a guess, and ReadString then returns its default.
std::optional<QString> unescaped(QStringView text) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'\\') {
            out += text[i];
            continue;
        }
        // Steps onto the escaped letter, so the loop's own increment moves past the whole pair.
        if (++i == text.size())
            return std::nullopt;
        if (text[i] == u'\\')
            out += u'\\';
        else if (text[i] == u'r')
            out += u'\r';
        else if (text[i] == u'n')
            out += u'\n';
        else
            return std::nullopt;
    }
    return out;
}

// Decimal only; a number outside the range of int fails in toInt, so it reads as the default and
// is not cut to fit.
std::optional<int> parseInteger(QStringView text) {
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    // toInt allows surrounding blanks; a stored integer has none.
    if (!ok || text.trimmed().size() != text.size())
        return std::nullopt;
    return value;
}

QString failure(const QString &fileName, const QString &cause) {
    return QCoreApplication::translate("RegIniFile", "Cannot write %1: %2")
        .arg(QDir::toNativeSeparators(fileName), cause);
}

// The store as it is on disk, or nothing when it is damaged.
std::optional<TIniFile> openStore(const QString &fileName) {
    try {
        TIniFile store(fileName);
        if (store.HasUnparsedLines() || store.Encoding() != IniDocument::Encoding::Utf8)
            return std::nullopt;
        return store;
    } catch (const EInOutError &) {
        return std::nullopt;
    }
}

// An earlier damaged store is never replaced: a second one within the same second gets "-2" after
// the stamp, the next "-3". The link test also catches a dangling link, for which exists is false.
void keepAside(const QString &fileName) {
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString aside = fileName + QStringLiteral(".damaged-") + stamp;
    for (int n = 2; QFileInfo::exists(aside) || QFileInfo(aside).isSymLink(); ++n)
        aside = fileName + QStringLiteral(".damaged-%1-%2").arg(stamp).arg(n);
    QFile file(fileName);
    // Throwing here ends the write before a new store is begun, so the damaged one stays where it
    // was.
    if (!file.rename(aside))
        throw EInOutError(failure(
            fileName,
            QCoreApplication::translate("RegIniFile", "the damaged store cannot be moved aside: %1")
                .arg(file.errorString())));
}

} // namespace

TRegIniFile::TRegIniFile(const QString &keyPath)
    : m_keyPath(keyPath)
    , m_store(openStore(StoreFileName())) {}

QString TRegIniFile::StoreFileName() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/jotrix/HKEY_CURRENT_USER.ini");
}

// "Software\Demo\" with section "Main" gives "Software\Demo\Main"; an empty section names the key
// path itself, without its closing backslash.
QString TRegIniFile::sectionName(const QString &section) const {
    QString name = m_keyPath;
    while (name.endsWith(u'\\'))
        name.chop(1);
    if (!section.isEmpty())
        name += u'\\' + section;
    return name;
}

std::optional<QString> TRegIniFile::read(const QString &section, const QString &ident,
                                         QStringView kind) const {
    if (!m_store)
        return std::nullopt;
    // A missing value comes back empty, which cannot start with a kind, so missing and wrong kind
    // end the same way.
    const QString stored = m_store->ReadString(sectionName(section), ident, QString());
    if (!stored.startsWith(kind))
        return std::nullopt;
    return stored.sliced(kind.size());
}

QString TRegIniFile::ReadString(const QString &section, const QString &ident,
                                const QString &def) const {
    const std::optional<QString> stored = read(section, ident, kText);
    return stored ? unescaped(*stored).value_or(def) : def;
}

int TRegIniFile::ReadInteger(const QString &section, const QString &ident, int def) const {
    const std::optional<QString> stored = read(section, ident, kInteger);
    return stored ? parseInteger(*stored).value_or(def) : def;
}

bool TRegIniFile::ReadBool(const QString &section, const QString &ident, bool def) const {
    // An empty optional equals neither word, so a missing value falls through to the default, as
    // does any other spelling, such as "True".
    const std::optional<QString> stored = read(section, ident, kBoolean);
    if (stored == u"true")
        return true;
    if (stored == u"false")
        return false;
    return def;
}

void TRegIniFile::WriteString(const QString &section, const QString &ident, const QString &value) {
    write(section, ident, kText.toString() + escaped(value));
}

void TRegIniFile::WriteInteger(const QString &section, const QString &ident, int value) {
    write(section, ident, kInteger.toString() + QString::number(value));
}

void TRegIniFile::WriteBool(const QString &section, const QString &ident, bool value) {
    write(section, ident,
          kBoolean.toString() + (value ? QStringLiteral("true") : QStringLiteral("false")));
}

void TRegIniFile::write(const QString &section, const QString &ident, const QString &stored) {
    const QString fileName = StoreFileName();
    // The folder has to exist before the lock is taken, because the lock file is made beside the
    // store.
    if (!QDir().mkpath(QFileInfo(fileName).absolutePath()))
        throw EInOutError(failure(
            fileName, QCoreApplication::translate("RegIniFile", "its folder cannot be created")));
    const IniFileLock lock(fileName);
    // Read again under the lock: another process may have written since this one read.
    std::optional<TIniFile> store = openStore(fileName);
    if (!store) {
        // No store yet is the normal first write, with nothing to move aside; a dangling link
        // still counts as something in the way.
        if (QFileInfo::exists(fileName) || QFileInfo(fileName).isSymLink())
            keepAside(fileName);
        store.emplace(fileName);
    }
    store->WriteString(sectionName(section), ident, stored);
    // Reached only when WriteString did not throw, so after a failed write this object goes on
    // reading its former copy.
    m_store = std::move(store);
}
