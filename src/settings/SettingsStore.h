#pragma once

#include <QString>

// The settings key: HKEY_CURRENT_USER "Software\Borland\Delphi\5.0\", section "JotrixExpert".
// There is no settings object: each read and each write opens a registry accessor on the key,
// uses it once and drops it, so a value written anywhere is what the next reader sees. Every read
// names its default, which is what an absent value, or one of another kind, gives; nothing is
// written back when a default is used. Writes throw EInOutError naming the store and the cause.
namespace SettingsStore {

struct ExpertSettings {
    QString configPath;
    QString newlogShortcut;
    QString logreviewShortcut;
    bool savewindowPos = true;
};

// The four values the expert takes at construction, read in this order:
// "ConfigPath" (default "c:\windows\temp\"; an empty value also gives the default, since it names
// no folder; a trailing separator is ensured: kept when the path ends in a backslash or slash,
// else a slash when the path holds only slashes and a backslash otherwise),
// "newlogShortcut" ("Ctrl+Q", cut to at most 255 characters), "logreviewShortcut" ("Ctrl+W"),
// "savewindowPos" (true).
ExpertSettings readExpertSettings();

// The user an entry is logged for: the login name while "loggingdefaultUser" (default true) is
// on, else "loggingUsername" (default empty) with any line break in it as a blank.
QString loggingUser(const QString &loginName);

QString readString(const QString &ident, const QString &def);
int readInteger(const QString &ident, int def);
bool readBool(const QString &ident, bool def);
void writeString(const QString &ident, const QString &value);
void writeInteger(const QString &ident, int value);
void writeBool(const QString &ident, bool value);

} // namespace SettingsStore
