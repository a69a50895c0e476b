#include "expert/TOTA.h"

#include <QBuffer>

#include <algorithm>
#include <array>

namespace {

constexpr int chunk = 16383; // a read of fewer characters is the last

// Reads the whole text chunk by chunk, each chunk through a reader of its own, and hands each
// chunk on; the total length.
template <class Sink> int readAll(Sink &&sink) {
    std::array<char, chunk + 1> buffer{};
    int position = 0;
    for (;;) {
        // A host that claims more than it was asked for is not believed past the buffer.
        const int count = std::clamp(TOTA::GetText(position, buffer.data(), chunk), 0, chunk);
        sink(buffer.data(), count);
        position += count;
        if (count < chunk)
            return position;
    }
}

} // namespace

int TOTA::GetText(int position, char *buffer, int count) {
    return CreateReader()->GetText(position, buffer, count);
}

void TOTA::GetText(QBuffer &stream) {
    stream.close();
    stream.setData(QByteArray());
    stream.open(QIODevice::ReadWrite);
    readAll([&stream](const char *data, int count) { stream.write(data, count); });
}

void TOTA::GetText(QStringList &list) {
    QBuffer stream;
    GetText(stream);
    // Lines end at CR LF, LF or CR; a line break at the very end opens no further line.
    QString text = QString::fromUtf8(stream.data());
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"))
        .replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    list =
        text.isEmpty() && stream.data().isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
}

int TOTA::GetTextLen() {
    return readAll([](const char *, int) {});
}

// Deletes through the last counted byte, so that no character of the old text stays behind.
void TOTA::ReplaceText(const char *text) {
    const int length = GetTextLen();
    CopyTo(0);
    DeleteTo(length);
    Insert(text);
}

void TOTA::CopyTo(int position) {
    CreateWriter()->CopyTo(position);
}

void TOTA::DeleteTo(int position) {
    CreateWriter()->DeleteTo(position);
}

void TOTA::Insert(const char *text) {
    CreateWriter()->Insert(text);
}

int TOTA::Position() {
    return CreateWriter()->Position();
}

TOTACharPos TOTA::GetCurrentPos() {
    return CreateWriter()->GetCurrentPos();
}
