#pragma once

#include "platform/rtl/IniDocument.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// A private-profile (INI) file. The file is read once, when the object is made; reads are served
// from memory and every write replaces the whole file atomically, so a crash or a full disk
// leaves either the old file or the new one, never half of one. Syntax, name matching and
// encodings are those of IniDocument; lines the parser does not understand survive every rewrite.
//
// Writes that fail throw EInOutError naming the file and the cause; the file is then unchanged
// and the change stays in memory. A name that would not read back as written (an empty name, a
// line break, "]" in a section name, "=" in a key, blanks at either end, a key starting with "["
// or ";") and a value holding a line break are refused the same way before anything changes.
// A file that reads as damaged, or that a change would make read otherwise
// (IniDocument::rewriteProblem()), is not written: the write throws.
//
// Batches: between BeginUpdate() and the matching EndUpdate() writes change only the memory;
// EndUpdate() replaces the file once. Calls nest; an object destroyed inside a batch writes
// nothing, so an operation that fails half-way leaves the file as it was.
//
// Several processes: take an IniFileLock on the file before making the TIniFile whose values a
// read-modify-write depends on, so the file is read after the other writer has finished.
// A value as ReadInteger reads it: decimal, optionally signed, blanks around allowed; none for
// any other text or a number out of range.
std::optional<int> iniInteger(QStringView value);

class TIniFile {
public:
    // A missing file reads as empty and is created by the first write. Throws EInOutError when
    // the file exists but cannot be read.
    explicit TIniFile(const QString &fileName);
    // The file's text as already read, or a part of it; nothing is read. Writes go to fileName.
    TIniFile(const QString &fileName, IniDocument document);

    const QString &FileName() const { return m_fileName; }

    QString ReadString(const QString &section, const QString &ident, const QString &def) const;
    // As iniInteger(); missing, non-numeric or out of range reads as the default.
    int ReadInteger(const QString &section, const QString &ident, int def) const;
    // An integer other than 0 is true.
    bool ReadBool(const QString &section, const QString &ident, bool def) const;

    void WriteString(const QString &section, const QString &ident, const QString &value);
    void WriteInteger(const QString &section, const QString &ident, int value);
    // Written as 1 or 0.
    void WriteBool(const QString &section, const QString &ident, bool value);

    bool SectionExists(const QString &section) const;
    QStringList ReadSection(const QString &section) const;
    QStringList ReadSections() const;
    // How many names ReadSections() lists.
    qsizetype SectionCount() const { return m_document.sectionCount(); }
    // Each section ReadSections() lists, in that order, with its values: one pass for a reader
    // of the whole file. The name is valid for the call only.
    void ForEachSection(
        const std::function<void(QStringView name, const IniDocument::SectionValues &values)>
            &visit) const;
    // That pass in parts, as IniDocument::forEachSection(first, last, visit) splits it.
    qsizetype SectionPlaces() const { return m_document.sectionPlaces(); }
    void ForEachSection(
        qsizetype first, qsizetype last,
        const std::function<void(QStringView name, const IniDocument::SectionValues &values)>
            &visit) const;
    // The section of that name that is read, with all its keys; a further copy shows then.
    void EraseSection(const QString &section);
    // The entry of that key that is read.
    void DeleteKey(const QString &section, const QString &ident);

    void BeginUpdate();
    void EndUpdate();

    // True when the file held lines that are neither blank, a comment, a section nor an entry.
    bool HasUnparsedLines() const { return m_document.hasUnparsedLines(); }
    QList<IniDocument::UnparsedLine> UnparsedLines() const { return m_document.unparsedLines(); }
    QStringList RepeatedSections() const { return m_document.repeatedSections(); }
    IniDocument::Encoding Encoding() const { return m_document.encoding(); }
    // The text as changed so far.
    const IniDocument &Document() const { return m_document; }

private:
    void checkNames(const QString &section, const QString &ident, const QString &value) const;
    void changed();
    void save();

    QString m_fileName;
    IniDocument m_document;
    int m_updateDepth = 0;
    bool m_unsaved = false;
};
