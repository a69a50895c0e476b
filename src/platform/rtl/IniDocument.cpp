#include "platform/rtl/IniDocument.h"

#include "platform/rtl/CodePage.h"

#include <QSet>
#include <QStringDecoder>

namespace {

bool isBlank(QChar c) {
    return c == u' ' || c == u'\t';
}

qsizetype firstNonBlank(QStringView text, qsizetype from = 0) {
    while (from < text.size() && isBlank(text[from]))
        ++from;
    return from;
}

// End of the text once trailing blanks are dropped, never before `begin`.
qsizetype trimmedEnd(QStringView text, qsizetype begin, qsizetype end) {
    while (end > begin && isBlank(text[end - 1]))
        --end;
    return end;
}

char16_t foldAscii(char16_t c) {
    return (c >= u'A' && c <= u'Z') ? char16_t(c + (u'a' - u'A')) : c;
}

// Names compare on ASCII letters only, so a name means the same whatever the locale.
QString fold(QStringView name) {
    QString folded(name.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < name.size(); ++i)
        folded[i] = QChar(foldAscii(name[i].unicode()));
    return folded;
}

bool sameName(QStringView a, QStringView b) {
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (foldAscii(a[i].unicode()) != foldAscii(b[i].unicode()))
            return false;
    }
    return true;
}

bool isBlankLine(const QString &text) {
    return firstNonBlank(text) == text.size();
}

const QByteArray kByteOrderMark("\xEF\xBB\xBF");

} // namespace

qsizetype IniDocument::Section::find(QStringView key) const {
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines[i].keyLength > 0 && sameName(lines[i].key(), key))
            return i;
    }
    return -1;
}

IniDocument IniDocument::fromBytes(QByteArrayView bytes) {
    IniDocument doc;
    QByteArrayView body = bytes;
    if (body.startsWith(kByteOrderMark)) {
        doc.m_byteOrderMark = true;
        body = body.sliced(kByteOrderMark.size());
    }
    // The mark was taken off above; a second one is text and stays.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    QString text = utf8(body);
    if (utf8.hasError()) {
        doc.m_encoding = Encoding::Windows1252;
        doc.m_byteOrderMark = false;
        text = CodePage::fromWindows1252(bytes);
    }

    bool endingSeen = false;
    qsizetype pos = 0;
    while (pos < text.size()) {
        const qsizetype newline = text.indexOf(u'\n', pos);
        qsizetype end = newline < 0 ? text.size() : newline;
        if (newline >= 0) {
            const bool crlf = end > pos && text[end - 1] == u'\r';
            if (!endingSeen)
                doc.m_lf = !crlf;
            endingSeen = true;
            if (crlf)
                --end;
        }
        doc.addLine(text.mid(pos, end - pos));
        if (newline < 0)
            break;
        pos = newline + 1;
    }
    return doc;
}

void IniDocument::addLine(QString text) {
    const qsizetype first = firstNonBlank(text);
    if (first < text.size()) {
        const QChar lead = text[first];
        if (lead == u'[') {
            const qsizetype close = text.indexOf(u']', first + 1);
            if (close >= 0) {
                Section section;
                section.nameBegin = firstNonBlank(text, first + 1);
                section.nameLength = trimmedEnd(text, section.nameBegin, close) - section.nameBegin;
                section.header = std::move(text);
                indexFirst(section.name(), m_sections.size());
                m_sections.append(std::move(section));
                return;
            }
        } else if (lead != u';') {
            const qsizetype equals = text.indexOf(u'=', first);
            // Entries before the first section belong nowhere and are kept as text.
            if (equals > first && m_sections.size() > 1) {
                Line line;
                line.keyBegin = first;
                line.keyLength = trimmedEnd(text, first, equals) - first;
                line.valueBegin = equals + 1;
                line.text = std::move(text);
                m_sections.last().lines.append(std::move(line));
                return;
            }
        } else {
            m_sections.last().lines.append(Line{std::move(text)});
            return;
        }
        ++m_unparsedLines;
    }
    m_sections.last().lines.append(Line{std::move(text)});
}

QByteArray IniDocument::toBytes() const {
    const QLatin1StringView ending = m_lf ? QLatin1StringView("\n") : QLatin1StringView("\r\n");
    qsizetype size = 0;
    for (const Section &section : m_sections) {
        size += section.header.size() + ending.size() + 1;
        for (const Line &line : section.lines)
            size += line.text.size() + ending.size() + 1;
    }
    QString text;
    text.reserve(size);
    // A line that ends in CR keeps it only when CR LF follows: LF alone would read back as the
    // end of the line.
    const auto appendLine = [&](const QString &line) {
        text.append(line);
        if (m_lf && line.endsWith(u'\r'))
            text.append(u'\r');
        text.append(ending);
    };
    for (const Section &section : m_sections) {
        if (!section.header.isNull())
            appendLine(section.header);
        for (const Line &line : section.lines)
            appendLine(line.text);
    }
    if (m_encoding == Encoding::Windows1252 && CodePage::fitsWindows1252(text))
        return CodePage::toWindows1252(text);
    QByteArray bytes = m_byteOrderMark ? kByteOrderMark : QByteArray();
    bytes.append(text.toUtf8());
    return bytes;
}

const IniDocument::Section *IniDocument::findSection(QStringView name) const {
    const qsizetype index = m_index.value(fold(name), -1);
    return index < 0 ? nullptr : &m_sections[index];
}

std::optional<QString> IniDocument::value(QStringView section, QStringView key) const {
    const Section *found = findSection(section);
    if (!found)
        return std::nullopt;
    const qsizetype index = found->find(key);
    if (index < 0)
        return std::nullopt;
    const Line &line = found->lines[index];
    return line.text.mid(line.valueBegin);
}

bool IniDocument::sectionExists(QStringView section) const {
    return findSection(section) != nullptr;
}

QStringList IniDocument::keys(QStringView section) const {
    QStringList names;
    const Section *found = findSection(section);
    if (!found)
        return names;
    QSet<QString> seen;
    for (const Line &line : found->lines) {
        if (line.keyLength == 0)
            continue;
        const QString folded = fold(line.key());
        if (seen.contains(folded))
            continue;
        seen.insert(folded);
        names.append(line.key().toString());
    }
    return names;
}

QStringList IniDocument::sections() const {
    QStringList names;
    for (qsizetype i = 1; i < m_sections.size(); ++i) {
        if (m_index.value(fold(m_sections[i].name())) == i)
            names.append(m_sections[i].name().toString());
    }
    return names;
}

void IniDocument::setValue(QStringView section, QStringView key, QStringView value) {
    Line line;
    line.text = key.toString() + u'=' + value.toString();
    line.keyLength = key.size();
    line.valueBegin = key.size() + 1;

    const qsizetype index = m_index.value(fold(section), -1);
    if (index < 0) {
        Section added;
        added.header = u'[' + section.toString() + u']';
        added.nameBegin = 1;
        added.nameLength = section.size();
        added.lines.append(std::move(line));
        m_index.insert(fold(section), m_sections.size());
        m_sections.append(std::move(added));
        return;
    }
    Section &target = m_sections[index];
    const qsizetype existing = target.find(key);
    if (existing >= 0) {
        Line &old = target.lines[existing];
        old.text.truncate(old.valueBegin);
        old.text.append(value);
        return;
    }
    // Blank lines at the end of a section keep separating it from the next one.
    qsizetype at = target.lines.size();
    while (at > 0 && isBlankLine(target.lines[at - 1].text))
        --at;
    target.lines.insert(at, std::move(line));
}

bool IniDocument::eraseSection(QStringView section) {
    const auto removed = m_sections.removeIf(
        [section](const Section &s) { return !s.header.isNull() && sameName(s.name(), section); });
    if (removed == 0)
        return false;
    rebuildIndex();
    return true;
}

bool IniDocument::deleteKey(QStringView section, QStringView key) {
    const qsizetype index = m_index.value(fold(section), -1);
    if (index < 0)
        return false;
    return m_sections[index].lines.removeIf([key](const Line &line) {
        return line.keyLength > 0 && sameName(line.key(), key);
    }) > 0;
}

void IniDocument::rebuildIndex() {
    m_index.clear();
    for (qsizetype i = 1; i < m_sections.size(); ++i)
        indexFirst(m_sections[i].name(), i);
}

// Of several sections with one name, the first is the one read and written.
void IniDocument::indexFirst(QStringView name, qsizetype index) {
    QString folded = fold(name);
    if (!m_index.contains(folded))
        m_index.insert(std::move(folded), index);
}
