#pragma once

class QIODevice;

// Holds the stream a reader or writer works on; the stream belongs to the caller.
class TMyFiler {
public:
    QIODevice *stream() const { return m_stream; }
    void setStream(QIODevice *stream) { m_stream = stream; }

protected:
    TMyFiler() = default;
    ~TMyFiler() = default;

    QIODevice *m_stream = nullptr;
};
