#include "platform/rtl/IniDocument.h"

#include "platform/rtl/CodePage.h"
#include "platform/rtl/IniLineSyntax.h"

#include <QCoreApplication>

#include <algorithm>
#include <utility>

// Writing a document: its layout, line by line, and the writers and the reader of that layout.

using IniLineSyntax::Line;
using IniLineSyntax::LineScanner;

namespace {

const QByteArray kByteOrderMark("\xEF\xBB\xBF");

// Stretches of unchanged bytes this long go to the writer as they are, without a copy.
constexpr qsizetype kDirectWrite = 64 * 1024;

QByteArray toUtf16(QStringView text, bool bigEndian) {
    QByteArray out(text.size() * 2, Qt::Uninitialized);
    const int first = bigEndian ? 8 : 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        out[2 * i] = char(c >> first);
        out[2 * i + 1] = char(c >> (8 - first));
    }
    return out;
}

} // namespace

// Lays out what a rewrite writes, line by line, for the writers and readers of that layout:
// bytes read (whole lines, or a line's start or end) and text that is new. Keeps every line
// apart from the next: a last line without its end gets one when more follows, and a lone CR
// that would meet an LF at the start of the next line becomes CR LF.
class IniDocument::Emitter {
public:
    explicit Emitter(QByteArrayView lineEnd)
        : m_lineEnd(lineEnd) {}
    virtual ~Emitter() = default;

    // Whole lines of the bytes read; the last may lack its end.
    void lines(QByteArrayView bytes) {
        if (bytes.isEmpty())
            return;
        startLine(bytes.front());
        raw(bytes);
        ended(bytes.back());
    }
    // One line: bytes read, new text, and the line end given.
    void line(QByteArrayView start, QStringView text, QByteArrayView end) {
        startLine(' ');
        if (!start.isEmpty())
            raw(start);
        this->text(text);
        if (end.isEmpty()) {
            m_open = true;
            m_lastCr = false;
            return;
        }
        raw(end);
        ended(end.back());
    }

protected:
    virtual void raw(QByteArrayView bytes) = 0;
    virtual void text(QStringView text) = 0;

private:
    void startLine(char first) {
        if (m_open)
            raw(m_lineEnd);
        else if (m_lastCr && first == '\n')
            raw("\n");
    }
    void ended(char last) {
        m_open = last != '\n' && last != '\r';
        m_lastCr = last == '\r';
    }

    QByteArrayView m_lineEnd;
    bool m_open = false;
    bool m_lastCr = false;
};

namespace {

// Calls visit(marks, text, end) for each line of bytes: the byte-order marks that open it, the
// rest of its text and its line end.
template <class Visit> void forEachLineOf(QByteArrayView bytes, Visit visit) {
    LineScanner scanner(bytes, 0, bytes.size());
    for (Line line; scanner.next(line);) {
        const QByteArrayView text = bytes.sliced(line.begin, line.textEnd - line.begin);
        const qsizetype marks = IniLineSyntax::markLength(text);
        visit(text.first(marks), text.sliced(marks),
              bytes.sliced(line.textEnd, line.end - line.textEnd));
    }
}

} // namespace

QByteArray IniDocument::encode(QStringView text, bool utf8) const {
    return utf8 ? text.toUtf8() : CodePage::toWindows1252(text);
}

bool IniDocument::editsFitWindows1252() const {
    for (const Section &section : m_sections) {
        if (section.edited < 0)
            continue;
        const EditedSection &edited = m_edited[section.edited];
        if (!CodePage::fitsWindows1252(edited.name))
            return false;
        for (const EditedLine &line : edited.lines) {
            if (!CodePage::fitsWindows1252(line.key) ||
                (line.value && !CodePage::fitsWindows1252(*line.value)))
                return false;
        }
    }
    return true;
}

void IniDocument::layOut(Emitter &out) const {
    for (qsizetype i = 0; i < m_sections.size();) {
        const Section &section = m_sections[i];
        if (section.edited < 0) {
            // Unchanged sections that lie next to each other in the file go in one piece.
            const qsizetype begin = section.begin;
            qsizetype end = section.end;
            for (++i; i < m_sections.size(); ++i) {
                const Section &next = m_sections[i];
                if (next.edited >= 0 || next.begin != end)
                    break;
                end = next.end;
            }
            out.lines(bytes(begin, end - begin));
            continue;
        }
        const EditedSection &edited = m_edited[section.edited];
        if (section.begin >= 0)
            out.lines(bytes(section.begin, section.bodyBegin - section.begin));
        else
            out.line({}, u'[' + edited.name + u']', m_lineEnd);
        for (const EditedLine &line : edited.lines) {
            if (line.begin < 0)
                out.line({}, line.key + u'=' + *line.value, m_lineEnd);
            else if (!line.value)
                out.lines(bytes(line.begin, line.end - line.begin));
            else
                out.line(bytes(line.begin, line.valueBegin), *line.value,
                         bytes(line.textEnd, line.end - line.textEnd));
        }
        ++i;
    }
}

namespace {

// What a reader must know of a file to decide its encoding, gathered from its bytes as they are
// written, piece by piece: its opening bytes, and the count of those after a UTF-8 byte-order
// mark that opens them. Pieces are cut next to ASCII bytes, so no character spans two, except
// that the opening bytes are held until they are all there.
class EncodingFacts {
public:
    void add(QByteArrayView bytes) {
        if (m_opened) {
            m_count += Utf8Text::count(bytes);
            return;
        }
        m_head.append(bytes);
        if (m_head.size() >= IniDocument::kHeadBytes)
            open();
    }
    IniDocument::Encoding encoding() {
        if (!m_opened)
            open();
        return IniDocument::encodingOf(m_head, [this] { return m_count; });
    }
    bool ascii() const { return m_count.characters == 0 && m_count.strayBytes == 0; }

private:
    void open() {
        m_opened = true;
        m_count += Utf8Text::count(
            QByteArrayView(m_head).sliced(m_head.startsWith(kByteOrderMark) ? 3 : 0));
    }

    QByteArray m_head; // the opening bytes, the first kHeadBytes of them telling UTF-16
    bool m_opened = false;
    Utf8Text::Count m_count;
};

} // namespace

bool IniDocument::keepsEncoding() const {
    // Well-formed UTF-8 stays so whatever is added, and UTF-16 holds any text.
    if (m_encoding == Encoding::Utf8 || isUtf16(m_encoding))
        return true;
    if (m_encoding == Encoding::Windows1252 && !editsFitWindows1252())
        return false;
    // Whether the bytes the rewrite would write, its byte-order mark included, are read in the
    // same way again.
    class Probe : public Emitter {
    public:
        Probe(const IniDocument &doc)
            : Emitter(doc.m_lineEnd)
            , m_doc(doc) {}
        EncodingFacts facts;

    protected:
        void raw(QByteArrayView bytes) override { facts.add(bytes); }
        void text(QStringView text) override {
            facts.add(m_doc.encode(text, m_doc.m_encoding != Encoding::Windows1252));
        }

    private:
        const IniDocument &m_doc;
    } probe(*this);
    if (m_byteOrderMark)
        probe.facts.add(kByteOrderMark);
    layOut(probe);
    const Encoding read = probe.facts.encoding();
    if (isUtf16(read))
        return false;
    // ASCII alone reads the same in every encoding.
    return probe.facts.ascii() || readsAsUtf8(read) == readsAsUtf8(m_encoding);
}

bool IniDocument::write(const std::function<bool(QByteArrayView)> &write) const {
    const bool keep = keepsEncoding();
    class Writer : public Emitter {
    public:
        Writer(const IniDocument &doc, bool keep, const std::function<bool(QByteArrayView)> &write)
            : Emitter(doc.m_lineEnd)
            , m_doc(doc)
            , m_keep(keep)
            , m_utf16(isUtf16(doc.m_encoding))
            , m_bigEndian(doc.m_encoding == Encoding::Utf16BE)
            , m_write(write) {}
        bool failed = false;
        QByteArray pending;

        bool flush() {
            if (!failed && !pending.isEmpty())
                failed = !m_write(pending);
            pending.clear();
            return !failed;
        }

    protected:
        void raw(QByteArrayView bytes) override {
            if (m_utf16) {
                pending.append(toUtf16(Utf8Text::decode(bytes), m_bigEndian));
            } else if (!m_keep) {
                // Marks that open a line stay marks; the rest of each line is transcoded.
                forEachLineOf(
                    bytes, [this](QByteArrayView marks, QByteArrayView text, QByteArrayView end) {
                        pending.append(marks);
                        pending.append(m_doc.decode(text).toUtf8());
                        pending.append(end);
                    });
            } else if (bytes.size() >= kDirectWrite) {
                if (flush())
                    failed = !m_write(bytes);
            } else {
                pending.append(bytes);
            }
            if (pending.size() >= kDirectWrite)
                flush();
        }
        void text(QStringView text) override {
            if (m_utf16)
                pending.append(toUtf16(text, m_bigEndian));
            else
                pending.append(m_doc.encode(text, !m_keep || readsAsUtf8(m_doc.m_encoding)));
        }

    private:
        const IniDocument &m_doc;
        bool m_keep;
        bool m_utf16;
        bool m_bigEndian;
        const std::function<bool(QByteArrayView)> &m_write;
    } writer(*this, keep, write);
    if (isUtf16(m_encoding)) {
        writer.pending.append(m_encoding == Encoding::Utf16BE ? "\xFE\xFF" : "\xFF\xFE");
    } else if (m_byteOrderMark) {
        writer.pending.append(kByteOrderMark);
    }
    layOut(writer);
    return writer.flush();
}

QString IniDocument::rewriteProblem() const {
    if (!m_damage.isEmpty())
        return m_damage;
    // Only NULs make a file pass for UTF-16, and only ASCII text at the start tells it is.
    if (!isUtf16(m_encoding) && !m_bytes.contains('\0'))
        return {};
    QByteArray head;
    write([&head](QByteArrayView piece) {
        head.append(piece.first(std::min(piece.size(), kHeadBytes - head.size())));
        return head.size() < kHeadBytes;
    });
    const Encoding read = encodingOf(head, [] { return Utf8Text::Count(); });
    if (isUtf16(read) == isUtf16(m_encoding) && (!isUtf16(read) || read == m_encoding))
        return {};
    return QCoreApplication::translate("IniDocument",
                                       "the change would make it read as %1, not as %2")
        .arg(isUtf16(read) ? encodingName(read) : QStringLiteral("UTF-8"),
             encodingName(m_encoding));
}

QByteArray IniDocument::toBytes() const {
    QByteArray out;
    write([&out](QByteArrayView piece) {
        out.append(piece);
        return true;
    });
    return out;
}

QString IniDocument::text() const {
    class Reader : public Emitter {
    public:
        Reader(const IniDocument &doc)
            : Emitter(doc.m_lineEnd)
            , m_doc(doc) {}
        QString all;

    protected:
        void raw(QByteArrayView bytes) override {
            forEachLineOf(bytes,
                          [this](QByteArrayView marks, QByteArrayView text, QByteArrayView end) {
                              all += QString(marks.size() / 3, QChar(0xFEFF));
                              all += m_doc.decode(text);
                              all += QLatin1StringView(end);
                          });
        }
        void text(QStringView text) override { all += text; }

    private:
        const IniDocument &m_doc;
    } reader(*this);
    if (m_byteOrderMark)
        reader.all += QChar(0xFEFF);
    layOut(reader);
    return reader.all;
}
