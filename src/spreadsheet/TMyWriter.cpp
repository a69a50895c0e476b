/*
 * Converts values to little-endian and sends their bytes through put, the one place that touches
 * the stream and raises on a short write.
 */
#include "spreadsheet/TMyWriter.h"

#include "platform/rtl/Exception.h"

#include <QIODevice>
#include <QtEndian>

#include <bit>

void TMyWriter::WriteByte(quint8 value) {
    const char byte = char(value);
    put(&byte, 1);
}

void TMyWriter::WriteWord(quint16 value) {
    const quint16 le = qToLittleEndian(value);
    put(reinterpret_cast<const char *>(&le), sizeof le);
}

void TMyWriter::WriteInt(qint32 value) {
    const qint32 le = qToLittleEndian(value);
    put(reinterpret_cast<const char *>(&le), sizeof le);
}

void TMyWriter::WriteDouble(double value) {
    // The bits are reordered as an integer, because swapped bytes held in a double need not form a
    // value that survives copying.
    const quint64 le = qToLittleEndian(std::bit_cast<quint64>(value));
    put(reinterpret_cast<const char *>(&le), sizeof le);
}

void TMyWriter::WriteStr(QByteArrayView text) {
    const QByteArrayView kept = text.first(qMin<qsizetype>(text.size(), 0xFFFF));
    WriteWord(quint16(kept.size()));
    WriteSingleStr(kept);
}

void TMyWriter::WriteSingleStr(QByteArrayView text) {
    put(text.data(), text.size());
}

void TMyWriter::put(const char *data, qint64 size) {
    Q_ASSERT(m_stream);
    // Anything but the full size counts as a failure, including the -1 of a device error.
    if (m_stream->write(data, size) != size)
        throw EInOutError(m_stream->errorString());
}
