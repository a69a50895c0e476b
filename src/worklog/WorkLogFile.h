#pragma once

#include "worklog/WorkLogEntry.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

// A project's work log: an INI file beside the project file. Section DEFAULTS holds LOGCOUNT,
// the highest entry number given out; each entry is a section "LOGENTRY<n>" with the keys USER,
// UNIT, DATE, TIME, MOMENT (entries written before it have none), LINE (only entries written
// from an editor have one) and ENTRY. Numbers are never
// given out twice.
//
// Every operation opens the file afresh and lets it go. Each change is one atomic rewrite made
// under the file's advisory lock, so a crash, a full disk or a second IDE writing at the same
// time loses no entry. Failures throw EInOutError naming the file and the cause; the file is
// then as it was.
class WorkLogFile {
public:
    explicit WorkLogFile(QString fileName);

    // The log of a project file: its name with the last three characters replaced by "log"
    // (c:\work\demo\project1.dpr gives c:\work\demo\project1.log).
    static QString fileNameFor(const QString &projectFileName);
    // "LOGENTRY" and the number in decimal.
    static QString sectionName(int number);
    // The number of an entry section, 0 for any other section: only decimal digits without
    // leading zeros count, the prefix in any case.
    static int entryNumberOf(QStringView section);
    // The same of a name as the file's bytes: bytes that are not ASCII are part of no such name
    // in any encoding.
    static int entryNumberOf(QByteArrayView section);

    const QString &fileName() const { return m_fileName; }

    // Writes LOGCOUNT 0 into a new file when there is none; an existing file is not touched.
    // True when the file was created.
    bool createIfMissing() const;

    // Adds an entry with the next number (its own number is not used) and returns that number.
    // The number is above LOGCOUNT and above every entry section in the file, so a damaged or
    // missing LOGCOUNT never makes an entry overwrite another; LOGCOUNT becomes the number.
    int append(const WorkLogEntry &entry) const;
    // Replaces the values of the entry with that number, its MOMENT and LINE only when the entry
    // has them;
    // LOGCOUNT stays.
    void rewrite(const WorkLogEntry &entry) const;
    // Replaces the text (encoded) of the entry with that number and nothing else; false when
    // the log has no such entry, and then nothing is written.
    bool rewriteText(int number, const QString &entry) const;
    // Removes the entry's section; nothing is renumbered. False when there was none.
    bool erase(int number) const;

    // Whether a change may go on, asked with the entry as the file holds it at that moment
    // (none when it has no section of that number).
    using StillSo = std::function<bool(const std::optional<WorkLogEntry> &now)>;
    // The entry with that number as the file holds it now; none when there is no section.
    std::optional<WorkLogEntry> entry(int number) const;
    // As rewrite() and erase(), made only when `stillSo` agrees, under the one lock of the
    // write, so that no other writer can change the entry between; false, and nothing
    // written, else.
    bool rewriteIf(const WorkLogEntry &entry, const StillSo &stillSo) const;
    bool eraseIf(int number, const StillSo &stillSo) const;

    // Creates the file if missing, then lists every entry, in rising number order. Every entry
    // section counts, whatever LOGCOUNT says and also when its text is empty or missing, so no
    // entry is ever hidden.
    // *damaged, when asked for, tells whether the file held lines that are not INI syntax,
    // which reading passes over.
    QList<WorkLogEntry> readAll(bool *damaged = nullptr) const;
    // The entries readAll() lists, handed over one at a time as the file holds them, for a
    // reader that keeps them its own way; the entry may be taken apart. True when they came in
    // rising number order, as the log writes them.
    bool forEachEntry(const std::function<void(WorkLogEntry &entry)> &visit,
                      bool *damaged = nullptr) const;

private:
    // The entries forEachEntry() hands over, a block of the file at a time, in file order.
    bool forEachBlock(const std::function<void(std::vector<WorkLogEntry> &entries)> &take,
                      bool *damaged) const;

    QString m_fileName;
};
