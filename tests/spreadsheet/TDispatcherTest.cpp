/*
 * Runs the read and write passes of TDispatcher, mostly over in-memory buffers. Reading hands each
 * body to the record registered for its opcode, compares the bytes used with the length word and
 * collects a message for each fault; a pass that ends with messages in the list raises EReadError.
 * Writing frames the registered records in order and appends an end record. TProbe supplies
 * records of known size, and readMessages runs one pass and checks that exception and list agree.
 * The last test feeds in a real written sheet.
 */
#include "spreadsheet/TDispatcher.h"
#include "spreadsheet/EReadError.h"
#include "spreadsheet/TBOF.h"
#include "spreadsheet/TDimension.h"
#include "spreadsheet/TMyReader.h"
#include "spreadsheet/TMyWriter.h"
#include "spreadsheet/TXLSfile.h"

#include <QBuffer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The exception text is the same for each kind of fault; the details are only in errorList.
const QString kReadError = QStringLiteral(
    "File format error or file corrupt . Choose File -> Save as to save this file with new format");

// A record that reads a fixed number of bytes and keeps the last word it read.
class TProbe : public TData {
public:
    // The word count fixes both how much write emits and how much read consumes.
    TProbe(quint16 opcode, int words)
        : TData(opcode)
        , m_words(words) {}
    void write(TMyWriter &writer) const override {
        for (int i = 0; i < m_words; ++i)
            writer.WriteWord(quint16(i + 1));
    }
    // Takes its fixed number of words whatever the record's length says, which is how the cases
    // below provoke underruns and overruns.
    void read(TMyReader &reader) override {
        for (int i = 0; i < m_words; ++i)
            last = reader.readWord();
    }
    // Stays 0 until a body is read, which shows which of two records received it.
    quint16 last = 0;

private:
    int m_words;
};

// Runs the read pass over the bytes and returns its messages; whether it raised must agree
// with them.
QStringList readMessages(TDispatcher &dispatcher, const QByteArray &bytes) {
    // QBuffer needs a modifiable array that outlives it, so the constant argument is copied.
    QByteArray data = bytes;
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    dispatcher.SetStream(&buffer);
    bool raised = false;
    try {
        dispatcher.Read();
    } catch (const EReadError &e) {
        raised = true;
        EXPECT_EQ(e.Message(), kReadError);
    }
    // The list may hold messages from an earlier pass, and then even a faultless stream has to
    // raise.
    EXPECT_EQ(raised, !dispatcher.errorList().isEmpty());
    // The buffer is local and the dispatcher outlives it, so the pointer must not stay behind.
    dispatcher.SetStream(nullptr);
    return dispatcher.errorList();
}

struct ReadCase {
    const char *name;
    const char *hex;
    QStringList messages;
};

void PrintTo(const ReadCase &c, std::ostream *os) {
    *os << c.name;
}

class ReadPass : public testing::TestWithParam<ReadCase> {};

// Registered: opcode 7 reads two words, opcode 8 one word; the end opcode is 10.
TEST_P(ReadPass, NotesEveryFramingFault) {
    TDispatcher dispatcher;
    dispatcher.setEndOpcode(10);
    dispatcher.RegisterObj(std::make_unique<TProbe>(7, 2));
    dispatcher.RegisterObj(std::make_unique<TProbe>(8, 1));
    EXPECT_EQ(readMessages(dispatcher, QByteArray::fromHex(GetParam().hex)), GetParam().messages);
}

// Underrun: the length is 7, the probe takes 4, so 3 are left. Overrun: the length is 2 and the
// probe takes 4, which swallows the end opcode; since no missing end is reported, reading must
// resume where the length says. A truncated body (8 declared, 2 present) gives its own message and
// no second one about the missing end.
INSTANTIATE_TEST_SUITE_P(
    TDispatcher, ReadPass,
    testing::Values(
        ReadCase{"Clean", "0700 0400 0100 0200 0800 0200 0100 0a00 0000", {}},
        // the length of the end record is not looked at; what follows it is not read
        ReadCase{"StopsAtTheEndOpcode", "0a00 ffff 0900 0000", {}},
        ReadCase{"Underrun", "0700 0700 0100 0200 aabbcc 0a00 0000", {"Opcode 7 underrun 3 bytes"}},
        ReadCase{"Overrun", "0700 0200 0100 0a00 0000", {"Opcode 7 overrun 2 bytes"}},
        ReadCase{"UnknownOpcodeIsSkipped",
                 "0900 0300 aabbcc 0800 0200 0100 0a00 0000",
                 {"Unknown Opcode 9 "}},
        ReadCase{"EndsWithoutTheEndRecord", "0800 0200 0100", {"End opcode 10 missing"}},
        ReadCase{"EndsInsideAHeader", "0800 02", {"End opcode 10 missing"}},
        ReadCase{"Empty", "", {"End opcode 10 missing"}},
        ReadCase{"BodyRunsPastTheEnd", "0900 0800 aabb", {"Opcode 9 truncated 6 bytes"}}),
    [](const testing::TestParamInfo<ReadCase> &info) { return info.param.name; });

TEST(TDispatcher, FirstRecordOfAnOpcodeReceivesTheBody) {
    TDispatcher dispatcher;
    dispatcher.setEndOpcode(10);
    // The dispatcher takes ownership; the returned pointer only looks at the record and is usable
    // while the dispatcher holds it.
    auto *first = static_cast<TProbe *>(dispatcher.RegisterObj(std::make_unique<TProbe>(8, 1)));
    auto *second = static_cast<TProbe *>(dispatcher.RegisterObj(std::make_unique<TProbe>(8, 1)));
    EXPECT_EQ(readMessages(dispatcher, QByteArray::fromHex("0800 0200 2a00 0a00 0000")),
              QStringList());
    // The body 2a00 is 42. A later record with the same opcode neither replaces the first nor gets
    // a copy.
    EXPECT_EQ(first->last, 42);
    EXPECT_EQ(second->last, 0);
}

TEST(TDispatcher, MessagesPileUpUntilClear) {
    TDispatcher dispatcher;
    dispatcher.setEndOpcode(10);
    const QByteArray unknown = QByteArray::fromHex("0900 0000 0a00 0000");
    // Run only to leave one message in the dispatcher, so the result is dropped.
    readMessages(dispatcher, unknown);
    EXPECT_EQ(readMessages(dispatcher, QByteArray::fromHex("0a00 0000")),
              QStringList{"Unknown Opcode 9 "});
    EXPECT_EQ(readMessages(dispatcher, unknown),
              QStringList({"Unknown Opcode 9 ", "Unknown Opcode 9 "}));
    dispatcher.Clear();
    // An empty list here also shows that Clear keeps the end opcode at 10; otherwise its absence
    // would be reported.
    EXPECT_EQ(readMessages(dispatcher, QByteArray::fromHex("0a00 0000")), QStringList());
}

TEST(TDispatcher, WriteFramesEveryRecordAndEndsWithTheEndOpcode) {
    TDispatcher dispatcher; // end opcode 999 until told otherwise
    dispatcher.RegisterObj(std::make_unique<TProbe>(7, 2));
    // A record without a body still gets its header, 0800 0000.
    dispatcher.RegisterObj(std::make_unique<TProbe>(8, 0));
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    dispatcher.SetStream(&buffer);
    dispatcher.Write();
    EXPECT_EQ(data.toHex(' '),
              QByteArray::fromHex("0700 0400 0100 0200 0800 0000 e703 0000").toHex(' '));
}

// A written sheet read back with the records that clear leaves: neither BOF nor DIMENSIONS
// reads its body, and cells are not registered for reading.
TEST(TDispatcher, ReadOfAWrittenSheetReportsEveryUnreadBody) {
    QTemporaryDir dir;
    TXLSfile sheet;
    sheet.setFileName(dir.filePath("sheet.xls"));
    sheet.AddStrCell(1, 1, {}, "a");
    sheet.AddStrCell(2, 1, {}, "b");
    sheet.write();
    QFile file(sheet.FileName());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));

    TDispatcher dispatcher;
    dispatcher.setEndOpcode(10);
    dispatcher.RegisterObj(std::make_unique<TBOF>());
    dispatcher.RegisterObj(std::make_unique<TDimension>());
    // 2057 is 0x0809, the BOF opcode. Its 6 bytes and the 8 of DIMENSIONS are skipped, so the pass
    // still reaches both labels (opcode 4) and the end record.
    EXPECT_EQ(readMessages(dispatcher, file.readAll()),
              QStringList({"Opcode 2057 underrun 6 bytes", "Opcode 0 underrun 8 bytes",
                           "Unknown Opcode 4 ", "Unknown Opcode 4 "}));
}

} // namespace
