#pragma once

#include <QIODevice>
#include <QString>
#include <QStringDecoder>

// A device that passes UTF-8 data on to another with its control and direction characters
// shown by their codes, its line ends and tabs kept (VisibleText::DataLines): data written to a
// terminal, read there by a person, cannot act on the terminal. A character cut between two
// writes is made whole first; close() writes what was held back.
class VisibleOutput : public QIODevice {
public:
    explicit VisibleOutput(QIODevice &target);
    ~VisibleOutput() override;

    void close() override;

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 size) override;

private:
    bool pass(QStringView text);

    QIODevice &m_target;
    QStringDecoder m_decoder{QStringDecoder::Utf8};
    // The last character written when the next decides how it shows (a CR before an LF, a
    // backslash before a code).
    QString m_held;
};
