#include "spreadsheet/TDispatcher.h"

#include "spreadsheet/EOverUnderError.h"
#include "spreadsheet/EReadError.h"
#include "spreadsheet/TMyPersistent.h"

#include "platform/rtl/Exception.h"

#include <QCoreApplication>
#include <QIODevice>

namespace {
constexpr qint64 kHeaderBytes = 4;
constexpr qint64 kMaxBodyBytes = 0xFFFF;
} // namespace

TDispatcher::TDispatcher() = default;

TDispatcher::~TDispatcher() = default;

void TDispatcher::Clear() {
    // The index holds bare pointers into the records, so it is emptied before they are freed.
    m_firstByOpcode.clear();
    m_records.clear();
    m_errors.clear();
}

void TDispatcher::SetStream(QIODevice *stream) {
    m_stream = stream;
    m_reader.setStream(stream);
    m_writer.setStream(stream);
}

TMyPersistent *TDispatcher::RegisterObj(std::unique_ptr<TMyPersistent> record) {
    // Taken before the move below, which leaves the parameter empty.
    TMyPersistent *registered = record.get();
    // The read pass hands a body to the first record of its opcode only.
    if (!m_firstByOpcode.contains(registered->opcode()))
        m_firstByOpcode.insert(registered->opcode(), registered);
    m_records.push_back(std::move(record));
    return registered;
}

void TDispatcher::Write() {
    Q_ASSERT(m_stream);
    for (const auto &record : m_records) {
        m_writer.WriteWord(record->opcode());
        m_writer.WriteWord(0); // the length, patched below
        const qint64 p0 = m_stream->pos();
        record->write(m_writer);
        const qint64 p1 = m_stream->pos();
        const qint64 length = p1 - p0;
        // A longer body would wrap the length word and leave every later record misframed.
        if (length > kMaxBodyBytes)
            throw EOverUnderError(
                QStringLiteral("Record with opcode %1 is %2 bytes long; at most %3 "
                               "fit its length word")
                    .arg(record->opcode())
                    .arg(length)
                    .arg(kMaxBodyBytes));
        // p0 is the first byte of the body, so the length word starts two bytes before it. For a
        // frame at offset 10 the body starts at 14 and the length goes to 12. The seek to p1 then
        // puts the next frame after the body, not over it.
        seekTo(p0 - 2);
        m_writer.WriteWord(quint16(length));
        seekTo(p1);
    }
    m_writer.WriteWord(m_endOpcode);
    m_writer.WriteWord(0);
}

void TDispatcher::Read() {
    Q_ASSERT(m_stream);
    const qint64 size = m_stream->size();
    for (;;) {
        // A stream that ends without the end record still ends the pass.
        if (size - m_stream->pos() < kHeaderBytes) {
            m_errors << QStringLiteral("End opcode %1 missing").arg(m_endOpcode);
            break;
        }
        const quint16 opcode = m_reader.readWord();
        const quint16 length = m_reader.readWord();
        if (opcode == m_endOpcode)
            break;

        const qint64 p0 = m_stream->pos();
        const qint64 e = p0 + length;
        if (e > size) {
            m_errors << QStringLiteral("Opcode %1 truncated %2 bytes").arg(opcode).arg(e - size);
            m_stream->seek(size);
            break;
        }

        // Records registered later under the same opcode never receive data.
        TMyPersistent *record = m_firstByOpcode.value(opcode);
        if (record)
            record->read(m_reader);
        else
            m_errors << QStringLiteral("Unknown Opcode %1 ").arg(opcode);

        const qint64 position = record ? m_stream->pos() : e;
        if (position < e)
            m_errors << QStringLiteral("Opcode %1 underrun %2 bytes").arg(opcode).arg(e - position);
        else if (position > e)
            m_errors << QStringLiteral("Opcode %1 overrun %2 bytes").arg(opcode).arg(position - e);
        m_stream->seek(e);
    }
    if (!m_errors.isEmpty())
        throw EReadError(QCoreApplication::translate(
            "TDispatcher", "File format error or file corrupt . Choose File -> Save "
                           "as to save this file with new format"));
}

void TDispatcher::seekTo(qint64 position) {
    if (!m_stream->seek(position))
        throw EInOutError(m_stream->errorString());
}
