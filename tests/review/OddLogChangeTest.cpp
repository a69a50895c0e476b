#include "platform/rtl/Exception.h"
#include "platform/rtl/IniDocument.h"
#include "review/TLogObject.h"
#include "support/ScopedFormatSettings.h"
#include "worklog/WorkLogFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

// Damaged and odd logs, read as the review reads them, then changed as the review changes them:
// every entry the change does not touch reads as before, and every section it does not touch
// keeps its bytes unless the whole file has to change its encoding.

namespace {

enum class Change { Append, Edit, Delete };

const char *changeName(Change change) {
    static const char *const names[] = {"Append", "Edit", "Delete"};
    return names[int(change)];
}

void PrintTo(Change change, std::ostream *os) {
    *os << changeName(change);
}

struct OddLog {
    const char *name;
    const char *file; // in tests/data/worklog
    int probe;        // an entry whose text shows how the file was decoded
    const char *probeText;
    int target; // the entry edited and deleted
    // After the delete: the text of a second copy of the target's section, which then shows.
    const char *revealed = nullptr;
    bool deleteTranscodes = false; // the delete turns the file into UTF-8
    // Why no change may be written: the file is read, but a rewrite would lose what it holds.
    const char *refusal = nullptr;
};

void PrintTo(const OddLog &log, std::ostream *os) {
    *os << log.name;
}

QByteArray readBytes(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool isUtf16(const QByteArray &bytes) {
    return IniDocument::isUtf16(IniDocument::encodingOf(bytes, [] { return Utf8Text::Count(); }));
}

// A file's bytes as sections: the lines before the first header, then each header with the
// lines up to the next one. UTF-16 is compared as UTF-8.
QList<QByteArray> sectionsOf(QByteArray bytes) {
    if (isUtf16(bytes)) {
        QString damage;
        bytes = IniDocument::utf16AsUtf8(
            IniDocument::encodingOf(bytes, [] { return Utf8Text::Count(); }), bytes, &damage);
    }
    QList<QByteArray> sections{QByteArray()};
    qsizetype begin = 0;
    while (begin < bytes.size()) {
        qsizetype end = begin;
        while (end < bytes.size() && bytes[end] != '\r' && bytes[end] != '\n')
            ++end;
        if (end < bytes.size())
            end += bytes.mid(end, 2) == "\r\n" ? 2 : 1;
        QByteArray line = bytes.mid(begin, end - begin);
        QByteArray syntax = line;
        while (syntax.startsWith("\xEF\xBB\xBF"))
            syntax.remove(0, 3);
        if (syntax.trimmed().startsWith('['))
            sections.append(QByteArray());
        sections.last() += line;
        begin = end;
    }
    return sections;
}

class OddLogChangeTest : public testing::TestWithParam<std::tuple<OddLog, Change>> {
protected:
    const ScopedFormatSettings locale{"dd/MM/yyyy", '/'};
};

TEST_P(OddLogChangeTest, LeavesWhatTheUserDidNotTouch) {
    const auto [odd, change] = GetParam();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("project1.log"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(JOTRIX_TEST_DATA "/worklog/") + odd.file, path));
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    const WorkLogFile log(path);

    const QList<TLogObject> before = TLogObject::readAll(path);
    const QByteArray beforeBytes = readBytes(path);
    const auto row = [](const QList<TLogObject> &rows, int number) -> std::optional<TLogObject> {
        for (const TLogObject &r : rows) {
            if (r.number == number)
                return r;
        }
        return std::nullopt;
    };
    ASSERT_TRUE(row(before, odd.probe));
    EXPECT_EQ(row(before, odd.probe)->entry, QString::fromUtf8(odd.probeText));
    ASSERT_TRUE(row(before, odd.target));

    int touched = odd.target; // the entry whose section changes
    if (odd.refusal) {
        const auto make = [&] {
            switch (change) {
            case Change::Append:
                log.append({0, QStringLiteral("eve"), QStringLiteral("u9"),
                            QStringLiteral("28/12/2001"), QStringLiteral("11:00 AM"),
                            QStringLiteral("added")});
                break;
            case Change::Edit:
                log.rewriteText(odd.target, QStringLiteral("edited"));
                break;
            case Change::Delete:
                log.erase(odd.target);
                break;
            }
        };
        try {
            make();
            ADD_FAILURE() << "written";
        } catch (const EInOutError &e) {
            EXPECT_EQ(e.Message(),
                      QStringLiteral("Cannot write %1: %2")
                          .arg(QDir::toNativeSeparators(path), QString::fromUtf8(odd.refusal)));
        }
        EXPECT_EQ(readBytes(path), beforeBytes);
        return;
    }
    switch (change) {
    case Change::Append:
        touched = log.append({0, QStringLiteral("eve"), QStringLiteral("u9"),
                              QStringLiteral("28/12/2001"), QStringLiteral("11:00 AM"),
                              QStringLiteral("added")});
        break;
    case Change::Edit: {
        // As the entry dialog writes it back: all five keys, only the text changed.
        const TLogObject t = *row(before, odd.target);
        log.rewrite({t.number, t.user, t.unit, t.date, t.time, QStringLiteral("edited")});
        break;
    }
    case Change::Delete:
        log.erase(odd.target);
        break;
    }

    const QList<TLogObject> after = TLogObject::readAll(path);
    for (const TLogObject &was : before) {
        if (was.number == touched)
            continue;
        const std::optional<TLogObject> now = row(after, was.number);
        ASSERT_TRUE(now) << "entry " << was.number << " is gone";
        EXPECT_EQ(std::tie(now->user, now->unit, now->date, now->time, now->entry),
                  std::tie(was.user, was.unit, was.date, was.time, was.entry))
            << "entry " << was.number;
    }
    const std::optional<TLogObject> changed = row(after, touched);
    switch (change) {
    case Change::Append:
        ASSERT_TRUE(changed);
        EXPECT_EQ(changed->entry, QStringLiteral("added"));
        EXPECT_EQ(after.size(), before.size() + 1);
        break;
    case Change::Edit:
        ASSERT_TRUE(changed);
        EXPECT_EQ(changed->entry, QStringLiteral("edited"));
        EXPECT_EQ(after.size(), before.size());
        break;
    case Change::Delete:
        if (odd.revealed) {
            ASSERT_TRUE(changed) << "the second copy does not show";
            EXPECT_EQ(changed->entry, QString::fromUtf8(odd.revealed));
        } else {
            EXPECT_FALSE(changed);
        }
        EXPECT_EQ(after.size(), before.size() - (odd.revealed ? 0 : 1));
        break;
    }

    const QByteArray afterBytes = readBytes(path);
    EXPECT_EQ(isUtf16(afterBytes), isUtf16(beforeBytes));
    if (change == Change::Delete && odd.deleteTranscodes) {
        // A mark may open the new file; the conversion passes over it.
        const QByteArray text =
            afterBytes.startsWith("\xEF\xBB\xBF") ? afterBytes.sliced(3) : afterBytes;
        EXPECT_EQ(QString::fromUtf8(text).toUtf8(), text) << "not UTF-8";
        return; // every character reads as before, checked above; the bytes are new
    }
    // Untouched sections keep their bytes, in their order.
    const QString touchedHeader = u'[' + WorkLogFile::sectionName(touched) + u']';
    QList<QByteArray> kept = sectionsOf(afterBytes);
    bool touchedSkipped = false;
    for (const QByteArray &section : sectionsOf(beforeBytes)) {
        const bool isTouched = (!touchedSkipped && section.contains(touchedHeader.toUtf8())) ||
                               (change == Change::Append && section.contains("[DEFAULTS]"));
        if (isTouched) {
            touchedSkipped = touchedSkipped || section.contains(touchedHeader.toUtf8());
            continue;
        }
        while (!kept.isEmpty() && !kept.front().startsWith(section))
            kept.removeFirst();
        ASSERT_FALSE(kept.isEmpty()) << "changed or moved: " << section.toStdString();
        // Only the file's last line may have gained a line end.
        EXPECT_TRUE(kept.front() == section ||
                    kept.front().sliced(section.size()).trimmed().isEmpty())
            << section.toStdString();
        kept.removeFirst();
    }
}

const OddLog oddLogs[] = {
    {"ByteOrderMarkOpeningASection", "bom-inside.log", 2, "pasted from another log", 1},
    {"ByteOrderMarkedSectionItself", "bom-inside.log", 3, "third", 2},
    {"DuplicateSection", "duplicate-section.log", 2, "ours", 2, "theirs"},
    {"Windows1252WithTextThatIsAlsoUtf8", "cp1252-mojibake.log", 1,
     "R\xC3\x83\xC2\xA9sum\xC3\x83\xC2\xA9", 2, nullptr, true},
    {"Windows1252EditOfAPlainEntry", "cp1252-mojibake.log", 2, "Caf\xC3\xA9", 3},
    {"Utf8WithACutCharacter", "utf8-stray-byte.log", 1,
     "Gr\xC3\xB6\xC3\x9F"
     "e ge\xC3\xA4ndert",
     2},
    {"CarriageReturnsOnly", "cr-only.log", 2, "second", 1},
    {"MixedLineEnds", "mixed-line-ends.log", 3, "crlf", 2},
    {"Utf16LittleEndian", "utf16le.log", 2, "\xCE\xA9\xCE\xBC\xCE\xAD\xCE\xB3\xCE\xB1", 1},
    {"Utf16LittleEndianWithoutItsMark", "utf16le-no-mark.log", 2,
     "\xCE\xA9\xCE\xBC\xCE\xAD\xCE\xB3\xCE\xB1", 1},
    {"Utf16BigEndian", "utf16be.log", 2, "\xCE\xA9\xCE\xBC\xCE\xAD\xCE\xB3\xCE\xB1", 1},
    {"Utf16BigEndianWithoutItsMark", "utf16be-no-mark.log", 2,
     "\xCE\xA9\xCE\xBC\xCE\xAD\xCE\xB3\xCE\xB1", 1},
    // Entries of three time zones, one without a moment.
    {"TwoTimeZones", "two-zones.log", 2, "eight hours later in Seattle", 1},
    // A line end appended by a tool that writes bytes, after a program saved the log as UTF-16.
    {"Utf16WithAByteAdded", "utf16le-byte-added.log", 2, "\xCE\xA9\xCE\xBC\xCE\xAD\xCE\xB3\xCE\xB1",
     1, nullptr, false, "it is UTF-16LE with an odd number of bytes (a byte too many or too few)"},
    // A copy that lost the file's last byte.
    {"Utf16CutShort", "utf16le-cut-short.log", 2, "\xCE\xA9\xCE\xBC\xCE\xAD\xCE\xB3\xCE\xB1", 1,
     nullptr, false, "it is UTF-16LE with an odd number of bytes (a byte too many or too few)"},
    {"Windows1252", "cp1252.log", 1, "Caf\xC3\xA9 \xE2\x82\xAC 5\\rna\xC3\xAFve", 2},
    {"DamagedCountAndOrder", "damaged.log", 5, "fifth\\rline two", 2},
    // The delete brings a mark that opened a line to the start of the file, where readers pass
    // over it; without its count the stray byte outweighs the file's characters.
    {"MarkBroughtToTheStart", "mark-after-first-section.log", 1, "caf\xC3\xA9 cr\xC3\xA8me", 9,
     nullptr, true},
    // The file's own mark is no character: the pairs that look like UTF-8 stay too few.
    {"Windows1252WithAMarkAndPairsLikeUtf8", "cp1252-with-mark.log", 1,
     "R\xC3\x83\xC2\xA9sum\xC3\x83\xC2\xA9 \xC3\x83\xC2\xA0 lire", 3},
};

std::string caseName(const testing::TestParamInfo<std::tuple<OddLog, Change>> &info) {
    return std::string(std::get<0>(info.param).name) + "_" + changeName(std::get<1>(info.param));
}

INSTANTIATE_TEST_SUITE_P(Logs, OddLogChangeTest,
                         testing::Combine(testing::ValuesIn(oddLogs),
                                          testing::Values(Change::Append, Change::Edit,
                                                          Change::Delete)),
                         caseName);

} // namespace
