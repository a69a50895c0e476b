#pragma once

#include "spreadsheet/TMyFiler.h"

#include <QByteArray>
#include <QtGlobal>

// Little-endian primitives read from the stream. At the end of the stream the bytes that are
// not there read as zero and the position stays at the end: nothing is read from outside.
class TMyReader : public TMyFiler {
public:
    quint8 readByte();
    quint16 readWord();
    qint32 readInt();
    double readDouble();
    // A 16-bit length, then up to that many bytes: fewer when the stream ends first.
    QByteArray readStr();

private:
    void take(char *data, qint64 size);
};
