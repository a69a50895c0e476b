#include "platform/rtl/IniDocument.h"
#include "WorkLogReadings.h"

#include <QByteArray>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <vector>

namespace {

// Names the check that failed, so that a finding in CI reads without a debugger.
void fail(int line) {
    std::fprintf(stderr, "IniFileFuzz.cpp:%d: check failed\n", line);
    __builtin_trap();
}
#define check(condition) ((condition) ? void() : fail(__LINE__))

// Every value the reader sees in `a` reads the same in `b`, except the one that was written.
void checkSameValues(const IniDocument &a, const IniDocument &b, QStringView skipSection = {},
                     QStringView skipKey = {}) {
    for (const QString &section : a.sections()) {
        for (const QString &key : a.keys(section)) {
            if (section.compare(skipSection, Qt::CaseInsensitive) == 0 &&
                key.compare(skipKey, Qt::CaseInsensitive) == 0)
                continue;
            check(a.value(section, key) == b.value(section, key));
        }
    }
}

// One pass over every section reads what value() reads, key by key.
void checkPassReadsValues(const IniDocument &document) {
    document.forEachSection([&](QStringView name, const IniDocument::SectionValues &values) {
        const QStringList keys = document.keys(name);
        const QList<QStringView> views(keys.begin(), keys.end());
        std::vector<std::optional<QString>> found(std::size_t(keys.size()));
        values.read(views, found);
        for (qsizetype i = 0; i < keys.size(); ++i)
            check(found[std::size_t(i)] == document.value(name, keys[i]));
    });
}

// ---- the invariant, checked against a reading of its own ----

// A line as text and its end; LF, CR LF and a lone CR end lines.
template <typename Text> struct Split {
    Text text;
    Text end;
};

template <typename Text> QList<Split<Text>> splitLines(const Text &all) {
    QList<Split<Text>> lines;
    qsizetype begin = 0;
    while (begin < all.size()) {
        qsizetype end = begin;
        while (end < all.size() && all[end] != '\r' && all[end] != '\n')
            ++end;
        qsizetype next = end;
        if (next < all.size())
            next += (all[next] == '\r' && next + 1 < all.size() && all[next + 1] == '\n') ? 2 : 1;
        lines.append({all.mid(begin, end - begin), all.mid(end, next - end)});
        begin = next;
    }
    return lines;
}

// A UTF-8 file's mark belongs to no line: it stays at the start whatever line is first.
QStringList textLines(const IniDocument &document, bool fileMark) {
    QStringList lines;
    for (const Split<QString> &line : splitLines(document.text().sliced(fileMark ? 1 : 0)))
        lines.append(line.text);
    return lines;
}

// Without blanks and tabs at either end, as names are read (other white space stays).
QString trimBlanks(QString text) {
    while (!text.isEmpty() && (text.front() == u' ' || text.front() == u'\t'))
        text.remove(0, 1);
    while (!text.isEmpty() && (text.back() == u' ' || text.back() == u'\t'))
        text.chop(1);
    return text;
}

// The name of a header line (after marks and blanks, "[" up to the first "]"), if it is one.
std::optional<QString> headerName(QString line) {
    while (line.startsWith(QChar(0xFEFF)))
        line.remove(0, 1);
    line = trimBlanks(line);
    const qsizetype close = line.indexOf(u']');
    if (!line.startsWith(u'[') || close < 0)
        return std::nullopt;
    return trimBlanks(line.mid(1, close - 1));
}

// The key of an entry line (text before the first "=", trimmed), if it is one.
std::optional<QString> entryKey(QString line) {
    while (line.startsWith(QChar(0xFEFF)))
        line.remove(0, 1);
    const QString trimmed = trimBlanks(line);
    const qsizetype equals = line.indexOf(u'=');
    if (trimmed.isEmpty() || trimmed.startsWith(u'[') || trimmed.startsWith(u';') ||
        trimmed.startsWith(u'=') || equals < 0)
        return std::nullopt;
    return trimBlanks(line.left(equals));
}

bool sameName(const QString &a, QStringView b) {
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        const auto fold = [](char16_t c) { return c >= 'A' && c <= 'Z' ? char16_t(c + 32) : c; };
        if (fold(a[i].unicode()) != fold(b[i].unicode()))
            return false;
    }
    return true;
}

// The lines of the first section of that name: its header up to the next header.
std::pair<qsizetype, qsizetype> sectionLines(const QStringList &lines, const QString &section) {
    qsizetype header = 0;
    while (header < lines.size() &&
           !(headerName(lines[header]) && sameName(*headerName(lines[header]), section)))
        ++header;
    check(header < lines.size());
    qsizetype end = header + 1;
    while (end < lines.size() && !headerName(lines[end]))
        ++end;
    return {header, end};
}

// Lines of `before` that the change may touch: [first, first + removed) replaced by `added`
// lines of `after`. Everything else is the same, line for line.
struct Change {
    qsizetype first = 0;
    qsizetype removed = 0;
    qsizetype added = 0;
};

Change difference(const QStringList &before, const QStringList &after) {
    qsizetype head = 0;
    while (head < before.size() && head < after.size() && before[head] == after[head])
        ++head;
    qsizetype tail = 0;
    while (tail < before.size() - head && tail < after.size() - head &&
           before[before.size() - 1 - tail] == after[after.size() - 1 - tail])
        ++tail;
    return Change{head, before.size() - head - tail, after.size() - head - tail};
}

// The bytes of every line outside the change are the same; only the last line of the file may
// gain a line end, and a lone CR become CR LF where an LF line now follows it.
void checkBytesKept(const QByteArray &before, const QByteArray &after, const Change &change,
                    qsizetype textLines, bool fileMark, IniDocument::Encoding encoding) {
    if (IniDocument::isUtf16(encoding))
        return; // as UTF-16 every byte of a line is not a byte of the file
    const qsizetype mark = fileMark ? 3 : 0;
    const QList<Split<QByteArray>> a = splitLines(before.sliced(mark));
    const QList<Split<QByteArray>> b = splitLines(after.sliced(mark));
    // A file of a byte-order mark alone has a line of bytes but no line of text.
    if (a.size() != textLines || b.size() != textLines - change.removed + change.added)
        return;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (i >= change.first && i < change.first + change.removed)
            continue;
        const qsizetype j = i < change.first ? i : i - change.removed + change.added;
        check(a[i].text == b[j].text);
        const bool last = i == a.size() - 1;
        check(a[i].end == b[j].end || (last && a[i].end.isEmpty()) ||
              (a[i].end == "\r" && b[j].end == "\r\n"));
    }
}

enum class Op { SetExisting, SetNew, AddSection, Erase, DeleteKey };

// Applies one change to a copy of `read` and checks that it changes nothing but what it names,
// that what is written reads back as the document in memory, and that untouched lines keep
// their bytes while the file keeps its encoding.
void checkChange(const QByteArray &input, const IniDocument &read, Op op, const QString &section,
                 const QString &key, const QString &value) {
    IniDocument edited = read;
    const bool fileMark = read.encoding() != IniDocument::Encoding::Windows1252 &&
                          !IniDocument::isUtf16(read.encoding()) &&
                          input.startsWith("\xEF\xBB\xBF");
    const QStringList before = textLines(read, fileMark);
    switch (op) {
    case Op::SetExisting:
    case Op::SetNew:
    case Op::AddSection:
        edited.setValue(section, key, value);
        break;
    case Op::Erase:
        edited.eraseSection(section);
        break;
    case Op::DeleteKey:
        edited.deleteKey(section, key);
        break;
    }
    const QStringList after = textLines(edited, fileMark);
    Change change = difference(before, after);
    switch (op) {
    case Op::SetExisting:
    case Op::DeleteKey: {
        // The first entry of the key in the first section of that name.
        const auto [header, end] = sectionLines(before, section);
        qsizetype line = header + 1;
        while (line < end && !(entryKey(before[line]) && sameName(*entryKey(before[line]), key)))
            ++line;
        check(line < end);
        QStringList expected = before;
        if (op == Op::DeleteKey) {
            expected.removeAt(line);
            change = {line, 1, 0};
        } else if (after != before) {
            check(after[line].endsWith(u'=' + value));
            expected[line] = after[line];
            change = {line, 1, 1};
        }
        check(after == expected);
        break;
    }
    case Op::SetNew:
        check(change.removed == 0 && change.added == 1);
        check(after[change.first] == key + u'=' + value);
        break;
    case Op::AddSection:
        check(change.removed == 0 && change.added == 2);
        check(after.mid(change.first, 2) ==
              QStringList({u'[' + section + u']', key + u'=' + value}));
        break;
    case Op::Erase: {
        // The lines of that section and nothing else.
        const auto [header, end] = sectionLines(before, section);
        check(after == before.mid(0, header) + before.mid(end));
        change = {header, end - header, 0};
        break;
    }
    }
    // TIniFile writes no such rewrite.
    if (!edited.rewriteProblem().isEmpty())
        return;
    const QByteArray written = edited.toBytes();
    const IniDocument reread = IniDocument::fromBytes(written);
    check(reread.text() == edited.text());
    check(reread.toBytes() == written);
    if (edited.keepsEncoding())
        checkBytesKept(input, written, change, before.size(), fileMark, read.encoding());
}

// The work log's reader, which reads the file in blocks cut at headers, lists what one parse of
// the whole file lists; blocks of a few bytes put cuts everywhere.
void checkBlockReading(const QByteArray &input) {
    static const QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("fuzz.log"));
    QFile file(path);
    check(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    check(file.write(input) == input.size());
    file.close();
    const WorkLogReading whole = readWholeDocument(input);
    for (const qsizetype blockSize : {1 + qsizetype(input.size()) % 23})
        check(readInBlocks(path, blockSize) == whole);
}

// A parse cut into blocks of a few bytes, on several threads, gives the very document of one
// parse from start to end; an index cut into many shards finds what one table finds.
void checkParallelParse(const QByteArray &input, const IniDocument &read) {
    const qsizetype blockSize = 1 + qsizetype(input.size()) % 23;
    check(IniDocument::fromBytes(input, blockSize, 0) == read);
    IniDocument sharded = IniDocument::fromBytes(input, blockSize, 1);
    check(sharded.sections() == read.sections());
    check(sharded.repeatedSections() == read.repeatedSections());
    checkSameValues(read, sharded);
    checkSameValues(sharded, read);
    IniDocument plain = read;
    for (IniDocument *document : {&plain, &sharded}) {
        if (!read.sections().isEmpty())
            document->eraseSection(read.sections().first());
        document->setValue(u"FUZZSECTION", u"FUZZKEY", u"fuzz");
    }
    check(sharded.toBytes() == plain.toBytes());
}

} // namespace

// A file of any bytes reads without crashing, and rewriting it is stable and loses nothing.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));
    checkBlockReading(input);
    const IniDocument read = IniDocument::fromBytes(input);
    checkParallelParse(input, read);
    // A document the writer refuses (its rewrite would read otherwise) is never written back.
    if (read.rewriteProblem().isEmpty()) {
        const QByteArray written = read.toBytes();
        const IniDocument reread = IniDocument::fromBytes(written);
        check(reread.toBytes() == written);
        check(reread.sections() == read.sections());
        checkSameValues(read, reread);
    }
    checkPassReadsValues(read);

    IniDocument edited = read;
    edited.setValue(u"LOGENTRY1", u"ENTRY", u"fuzz");
    if (edited.rewriteProblem().isEmpty()) {
        const IniDocument editedReread = IniDocument::fromBytes(edited.toBytes());
        check(editedReread.value(u"LOGENTRY1", u"ENTRY") == QStringLiteral("fuzz"));
        checkSameValues(read, editedReread, u"LOGENTRY1", u"ENTRY");
    }

    IniDocument erased = read;
    erased.eraseSection(u"DEFAULTS");
    if (erased.rewriteProblem().isEmpty()) {
        const IniDocument erasedReread = IniDocument::fromBytes(erased.toBytes());
        // Only the copy read goes; a second copy shows then.
        check(erasedReread.sectionExists(u"DEFAULTS") == erased.sectionExists(u"DEFAULTS"));
    }

    // Every kind of change, on a few sections, with text of each reach: ASCII, Windows-1252
    // and beyond.
    const QString values[] = {QStringLiteral("fuzz"), QStringLiteral("Gr\u00fc\u00dfe \u20ac"),
                              QStringLiteral("\u03a9\u03bc\u03ad\u03b3\u03b1")};
    const QStringList sections = read.sections();
    for (qsizetype i = 0; i < qMin<qsizetype>(sections.size(), 3); ++i) {
        const QString &section = sections[i];
        const QString &value = values[i % 3];
        const QStringList keys = read.keys(section);
        if (!keys.isEmpty()) {
            checkChange(input, read, Op::SetExisting, section, keys.first(), value);
            checkChange(input, read, Op::DeleteKey, section, keys.first(), value);
        }
        if (!read.value(section, u"FUZZKEY"))
            checkChange(input, read, Op::SetNew, section, QStringLiteral("FUZZKEY"), value);
        checkChange(input, read, Op::Erase, section, QString(), QString());
    }
    if (!read.sectionExists(u"FUZZSECTION"))
        checkChange(input, read, Op::AddSection, QStringLiteral("FUZZSECTION"),
                    QStringLiteral("FUZZKEY"), values[1]);
    return 0;
}
