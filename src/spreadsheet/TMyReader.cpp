/*
 * Reads little-endian values by fetching their bytes through take and converting them to the byte
 * order of the host. A short read yields a value filled up with zero bytes, not an error.
 */
#include "spreadsheet/TMyReader.h"

#include <QIODevice>
#include <QtEndian>

#include <bit>
#include <cstring>

quint8 TMyReader::readByte() {
    char byte = 0;
    take(&byte, 1);
    return quint8(byte);
}

quint16 TMyReader::readWord() {
    quint16 le = 0;
    take(reinterpret_cast<char *>(&le), sizeof le);
    return qFromLittleEndian(le);
}

qint32 TMyReader::readInt() {
    qint32 le = 0;
    take(reinterpret_cast<char *>(&le), sizeof le);
    return qFromLittleEndian(le);
}

double TMyReader::readDouble() {
    quint64 le = 0;
    take(reinterpret_cast<char *>(&le), sizeof le);
    return std::bit_cast<double>(qFromLittleEndian(le));
}

QByteArray TMyReader::readStr() {
    const quint16 length = readWord();
    Q_ASSERT(m_stream);
    return m_stream->read(length);
}

void TMyReader::take(char *data, qint64 size) {
    Q_ASSERT(m_stream);
    // A failed read returns -1; counting it as 0 keeps the fill below from starting before data.
    const qint64 got = qMax<qint64>(m_stream->read(data, size), 0);
    if (got < size)
        std::memset(data + got, 0, size_t(size - got));
}
