#pragma once

#include <QtGlobal>

class TMyReader;
class TMyWriter;

// One record of the stream: its opcode, and how its body is written and read back. The
// dispatcher frames the body with the opcode and the length, so no record computes its size.
class TMyPersistent {
public:
    virtual ~TMyPersistent() = default;
    TMyPersistent(const TMyPersistent &) = delete;
    TMyPersistent &operator=(const TMyPersistent &) = delete;

    quint16 opcode() const { return m_opcode; }

    virtual void write(TMyWriter &writer) const = 0;
    virtual void read(TMyReader &reader) = 0;

protected:
    explicit TMyPersistent(quint16 opcode)
        : m_opcode(opcode) {}

private:
    quint16 m_opcode;
};
