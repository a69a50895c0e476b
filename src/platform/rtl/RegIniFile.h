#pragma once

#include "platform/rtl/IniFile.h"

#include <QString>

#include <optional>

// The registry accessor: named values under a key path of the current user's registry, kept in
// one per-user store file, $XDG_CONFIG_HOME/jotrix/HKEY_CURRENT_USER.ini, whose sections are key
// paths ("Software\Borland\Delphi\5.0\JotrixExpert"). Key paths and value names compare
// case-insensitively, as the registry's do.
//
// Every value carries its kind, as a registry value does: "text:" followed by the text with
// backslash, CR and LF escaped as \\, \r and \n; "integer:" and a signed 32-bit decimal;
// "boolean:true" or "boolean:false". A value of another kind than the one asked for, or one that
// does not parse, reads as the default.
//
// A store that cannot be read, is not UTF-8 or holds lines that are no INI syntax reads as all
// defaults. The first write then moves it aside as "<store>.damaged-<yyyyMMdd-HHmmss>" and starts
// a new store, so nothing of it is overwritten unseen. Each write replaces the store atomically
// under its IniFileLock; a write that fails throws EInOutError naming the store and the cause.
class TRegIniFile {
public:
    // keyPath, e.g. "Software\Borland\Delphi\5.0\"; sections are subkeys of it.
    explicit TRegIniFile(const QString &keyPath);

    QString ReadString(const QString &section, const QString &ident, const QString &def) const;
    int ReadInteger(const QString &section, const QString &ident, int def) const;
    bool ReadBool(const QString &section, const QString &ident, bool def) const;

    void WriteString(const QString &section, const QString &ident, const QString &value);
    void WriteInteger(const QString &section, const QString &ident, int value);
    void WriteBool(const QString &section, const QString &ident, bool value);

    static QString StoreFileName();

private:
    std::optional<QString> read(const QString &section, const QString &ident,
                                QStringView kind) const;
    void write(const QString &section, const QString &ident, const QString &stored);
    QString sectionName(const QString &section) const;

    QString m_keyPath;
    std::optional<TIniFile> m_store; // empty while the store is damaged
};
