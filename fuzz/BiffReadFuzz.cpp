// The read pass over arbitrary bytes: it must end, stay inside the stream and report every
// fault as EReadError, whatever the framing claims.
#include "spreadsheet/EReadError.h"
#include "spreadsheet/TBOF.h"
#include "spreadsheet/TDimension.h"
#include "spreadsheet/TDispatcher.h"
#include "spreadsheet/TMyReader.h"

#include <QBuffer>

#include <cstdint>
#include <cstdlib>

namespace {

// Reads with every primitive, so bodies of any length under- and overrun.
class TProbe : public TData {
public:
    explicit TProbe(quint16 opcode)
        : TData(opcode) {}
    void write(TMyWriter &) const override {}
    void read(TMyReader &reader) override {
        reader.readByte();
        reader.readWord();
        reader.readInt();
        reader.readDouble();
        reader.readStr();
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);

    TDispatcher dispatcher;
    dispatcher.setEndOpcode(0x000A);
    dispatcher.RegisterObj(std::make_unique<TBOF>());
    dispatcher.RegisterObj(std::make_unique<TDimension>());
    dispatcher.RegisterObj(std::make_unique<TProbe>(0x0004));
    dispatcher.SetStream(&buffer);
    try {
        dispatcher.Read();
    } catch (const EReadError &) {
        if (dispatcher.errorList().isEmpty())
            std::abort();
    }
    if (buffer.pos() > buffer.size())
        std::abort();
    return 0;
}
