#pragma once

#include "spreadsheet/TMyFiler.h"

#include <QByteArrayView>
#include <QtGlobal>

// Little-endian primitives written straight to the stream. A short write raises EInOutError
// with the stream's own reason, so a full disk never passes as a saved file.
class TMyWriter : public TMyFiler {
public:
    void WriteByte(quint8 value);
    void WriteWord(quint16 value);
    void WriteInt(qint32 value);
    void WriteDouble(double value);
    // A 16-bit length, then the bytes. Longer texts are cut to 65535 bytes so that the length
    // always counts the bytes that follow.
    void WriteStr(QByteArrayView text);
    // The bytes alone: no length, no terminator.
    void WriteSingleStr(QByteArrayView text);

private:
    void put(const char *data, qint64 size);
};
