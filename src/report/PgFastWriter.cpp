#include "report/PgFastWriter.h"

#include "platform/rtl/CodePage.h"
#include "report/PgFastStyles.h"
#include "report/TPage.h"

#include <algorithm>

PgFastWriter::PgFastWriter(const TPage &page, const PgFastStyles &styles, TFuente base)
    : m_page(page)
    , m_styles(styles)
    , m_base(base)
    , m_current(base) {}

QByteArray PgFastWriter::printable(QStringView text) {
    // A rule of macrons (as under a report heading) has no place in code page 437; the page's
    // own horizontal line draws it.
    constexpr QChar macron(0x00AF);
    QByteArray bytes = text.contains(macron)
                           ? CodePage::toCp437(text.toString().replace(macron, QChar(0x2500)))
                           : CodePage::toCp437(text);
    for (char &c : bytes) {
        if (quint8(c) < 0x20 || c == 0x7F)
            c = '?';
    }
    return bytes;
}

void PgFastWriter::switchTo(TFuente font, QByteArray &out) {
    m_current = font;
    out += m_styles.style(font);
}

void PgFastWriter::start(QByteArray &out) {
    out += m_styles.pageStart();
    switchTo(m_base, out);
}

void PgFastWriter::writeRow(int row, QByteArray &out) {
    const auto &texts = m_page.Texts;
    while (m_nextRun < texts.size() && texts[m_nextRun].Row < row)
        ++m_nextRun;
    m_line.build(m_page, row);
    const bool compressedOnPlainPage = !m_base.contains(Comprimido);
    int p = 1;
    for (; m_nextRun < texts.size() && texts[m_nextRun].Row == row; ++m_nextRun) {
        const TEscritura &run = texts[m_nextRun];
        const int col = run.Col;
        // A run left of p, behind an earlier one that reached past its column, prints at p.
        const int room = PgFastLine::LastColumn + 1 - std::max(p, col);
        if (room <= 0)
            continue;
        QByteArray text = printable(run.Chars);
        text.truncate(room);
        const int length = int(text.size());
        m_line.padTo(col + length);
        for (; p < col; ++p) {
            const char c = m_line.at(p);
            // Box characters are always printed in the base style.
            if (c != PgFastLine::Blank && m_current != m_base)
                switchTo(m_base, out);
            out += c;
        }
        if (m_current != run.Font)
            switchTo(run.Font, out);
        out += text;
        if (compressedOnPlainPage && m_current.contains(Comprimido)) {
            // Back over the narrow run, then forward in normal pitch by its printed width.
            out.append(length, '\b');
            switchTo(m_current - Comprimido, out);
            const int p0 = p;
            for (; p <= p0 + (length * 6) / 10; ++p)
                out += PgFastLine::Blank;
        } else {
            p += length;
        }
    }
    if (m_current != m_base)
        switchTo(m_base, out);
    for (; p <= m_line.length(); ++p)
        out += m_line.at(p);
    out += "\r\n";
}
