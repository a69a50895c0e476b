#pragma once

#include "spreadsheet/TMyReader.h"
#include "spreadsheet/TMyWriter.h"

#include <QHash>
#include <QStringList>

#include <memory>
#include <vector>

class QIODevice;
class TMyPersistent;

// Keeps record objects in registration order, keyed by opcode, and frames each one with its
// opcode and length on the way out. The read pass checks that a stream frames the way the
// registered records expect.
class TDispatcher {
public:
    TDispatcher();
    ~TDispatcher();
    TDispatcher(const TDispatcher &) = delete;
    TDispatcher &operator=(const TDispatcher &) = delete;

    // Frees every registered record and forgets the messages of earlier reads.
    void Clear();
    // The stream stays the caller's; Write needs one that can seek.
    void SetStream(QIODevice *stream);
    // Appends the record; the dispatcher owns it from now on.
    TMyPersistent *RegisterObj(std::unique_ptr<TMyPersistent> record);

    // Every record in order, each length back-patched once its body is written, then the
    // end opcode with length 0. Raises EOverUnderError for a body longer than its length word
    // can count, EInOutError when the stream refuses a write or a seek.
    void Write();
    // Walks the stream up to the end opcode or the end of the stream, handing each body to
    // the first record registered under its opcode and noting every framing fault. Raises
    // EReadError when any message was noted, by this pass or an earlier one since Clear.
    void Read();

    quint16 endOpcode() const { return m_endOpcode; }
    void setEndOpcode(quint16 opcode) { m_endOpcode = opcode; }
    const QStringList &errorList() const { return m_errors; }
    const std::vector<std::unique_ptr<TMyPersistent>> &records() const { return m_records; }

private:
    void seekTo(qint64 position);

    std::vector<std::unique_ptr<TMyPersistent>> m_records;
    QHash<quint16, TMyPersistent *> m_firstByOpcode;
    TMyReader m_reader;
    TMyWriter m_writer;
    QIODevice *m_stream = nullptr;
    QStringList m_errors;
    quint16 m_endOpcode = 999;
};
