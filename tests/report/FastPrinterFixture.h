#pragma once

#include "support/ScriptedUserInterface.h"

#include "report/TPgPrinter.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <initializer_list>

// Byte values as the printer gets them.
inline QByteArray bytes(std::initializer_list<int> values) {
    QByteArray out;
    for (int value : values)
        out.append(char(value));
    return out;
}

// The Epson model's page start and its style switches.
inline const QByteArray kEpsonStart = bytes({27, 64});
inline const QByteArray kEpsonPlain = bytes({27, 70, 27, 53, 18, 27, 45, 0});
inline const QByteArray kEpsonBold = bytes({27, 70, 27, 53, 27, 69, 18, 27, 45, 0});
inline const QByteArray kEpsonCompressed = bytes({27, 70, 27, 53, 15, 27, 45, 0});

// An Epson page with an empty base style: the start, each line with its end, the form feed.
inline QByteArray epsonPage(const QList<QByteArray> &lines) {
    QByteArray page = kEpsonStart + kEpsonPlain;
    for (const QByteArray &line : lines)
        page += line + "\r\n";
    return page + '\f';
}

// Three pages, each a line of its own number.
inline void fillThree(TPgPrinter &printer) {
    printer.Commence();
    for (int page = 1; page <= 3; ++page) {
        if (page > 1)
            printer.NewPage();
        printer.setLineStd(1, 1, QStringLiteral("P%1").arg(page));
    }
}

// The Epson page fillThree() sends as its page number page.
inline QByteArray pageOf(int page) {
    return epsonPage({"P" + QByteArray::number(page) + " "});
}

// A printer in text mode on an Epson, writing to a file port in a temporary folder, with the
// user played by a script.
class FastPrinterFixture : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        m_printer.setMode(pmFast);
        m_printer.SetFastPuerto(portFile());
        m_printer.setLinesPerPage(64);
    }

    QString portFile() const { return m_dir.filePath(QStringLiteral("printer.prn")); }
    QString folder() const { return m_dir.path(); }
    static QByteArray contents(const QString &path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    QByteArray sent() const { return contents(portFile()); }

    ScriptedUserInterface m_ui;
    TPgPrinter m_printer;

private:
    QTemporaryDir m_dir;
};
