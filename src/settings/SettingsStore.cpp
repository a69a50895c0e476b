/*
 * Reads and writes the expert's values in one fixed registry section. The typed read and write
 * functions each build a temporary TRegIniFile that lives for a single call. The functions that
 * collect the start-up settings and pick the logging user are built on those reads. Nothing is
 * cached here, so a caller that needs a value to stay the same keeps its own copy.
 */
#include "settings/SettingsStore.h"

#include "platform/rtl/OneLine.h"
#include "platform/rtl/RegIniFile.h"

namespace SettingsStore {

namespace {

const QString kKeyPath = QStringLiteral("Software\\Borland\\Delphi\\5.0\\");
const QString kSection = QStringLiteral("JotrixExpert");
constexpr qsizetype kShortcutLength = 255;

QString withTrailingSeparator(QString path) {
    if (path.endsWith(u'\\') || path.endsWith(u'/'))
        return path;
    // The path's own style decides: "/home/bob" becomes "/home/bob/", "c:\logs" becomes
    // "c:\logs\", and a bare "logs" or a path mixing both kinds gets a backslash.
    const bool slashesOnly = path.contains(u'/') && !path.contains(u'\\');
    return path + (slashesOnly ? u'/' : u'\\');
}

} // namespace

ExpertSettings readExpertSettings() {
    const QString configDefault = QStringLiteral("c:\\windows\\temp\\");
    ExpertSettings settings;
    const QString configPath = readString(QStringLiteral("ConfigPath"), configDefault);
    // The test for an empty value has to come before the separator is added: an empty path would
    // otherwise turn into a lone "\".
    settings.configPath = withTrailingSeparator(configPath.isEmpty() ? configDefault : configPath);
    settings.newlogShortcut = readString(QStringLiteral("newlogShortcut"), QStringLiteral("Ctrl+Q"))
                                  .left(kShortcutLength);
    settings.logreviewShortcut =
        readString(QStringLiteral("logreviewShortcut"), QStringLiteral("Ctrl+W"));
    settings.savewindowPos = readBool(QStringLiteral("savewindowPos"), true);
    return settings;
}

QString loggingUser(const QString &loginName) {
    // A stored name written with a line break (by hand, or by an older control panel) is
    // logged on one line: an entry's USER value cannot hold one.
    return readBool(QStringLiteral("loggingdefaultUser"), true)
               ? loginName
               : OneLine(readString(QStringLiteral("loggingUsername"), QString()));
}

QString readString(const QString &ident, const QString &def) {
    return TRegIniFile(kKeyPath).ReadString(kSection, ident, def);
}

int readInteger(const QString &ident, int def) {
    return TRegIniFile(kKeyPath).ReadInteger(kSection, ident, def);
}

bool readBool(const QString &ident, bool def) {
    return TRegIniFile(kKeyPath).ReadBool(kSection, ident, def);
}

void writeString(const QString &ident, const QString &value) {
    TRegIniFile(kKeyPath).WriteString(kSection, ident, value);
}

void writeInteger(const QString &ident, int value) {
    TRegIniFile(kKeyPath).WriteInteger(kSection, ident, value);
}

void writeBool(const QString &ident, bool value) {
    TRegIniFile(kKeyPath).WriteBool(kSection, ident, value);
}

} // namespace SettingsStore
