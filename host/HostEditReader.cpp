/*
 * Copies a range of bytes from an editor window's UTF-8 text into the caller's buffer.
 */
#include "HostEditReader.h"

#include "EditorWindow.h"

#include <cstring>

HostEditReader::HostEditReader(EditorWindow *window)
    : m_window(window) {}

int HostEditReader::GetText(int position, char *buffer, int count) {
    if (!m_window || position < 0 || count <= 0)
        return 0;
    const QByteArray &text = m_window->utf8();
    if (position >= text.size())
        return 0;
    // With 10 bytes of text, position 8 and count 5 copy 2 bytes; no terminating zero is added.
    const int n = int(qMin<qsizetype>(count, text.size() - position));
    std::memcpy(buffer, text.constData() + position, size_t(n));
    return n;
}
