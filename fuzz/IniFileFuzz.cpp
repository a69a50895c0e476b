#include "platform/rtl/IniDocument.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace {

void check(bool condition) {
    if (!condition)
        __builtin_trap();
}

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

} // namespace

// A file of any bytes reads without crashing, and rewriting it is stable and loses nothing.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const IniDocument read = IniDocument::fromBytes(
        QByteArrayView(reinterpret_cast<const char *>(data), qsizetype(size)));
    const QByteArray written = read.toBytes();
    const IniDocument reread = IniDocument::fromBytes(written);
    check(reread.toBytes() == written);
    check(reread.sections() == read.sections());
    checkSameValues(read, reread);
    checkPassReadsValues(read);

    IniDocument edited = read;
    edited.setValue(u"LOGENTRY1", u"ENTRY", u"fuzz");
    const IniDocument editedReread = IniDocument::fromBytes(edited.toBytes());
    check(editedReread.value(u"LOGENTRY1", u"ENTRY") == QStringLiteral("fuzz"));
    checkSameValues(read, editedReread, u"LOGENTRY1", u"ENTRY");

    IniDocument erased = read;
    erased.eraseSection(u"DEFAULTS");
    const IniDocument erasedReread = IniDocument::fromBytes(erased.toBytes());
    check(!erasedReread.sectionExists(u"DEFAULTS"));
    return 0;
}
