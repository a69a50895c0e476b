#pragma once

#include "spreadsheet/TXLSfile.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// BOF and DIMENSIONS, which open every sheet, and EOF, which closes it.
inline const QByteArray kSheetStart = QByteArray::fromHex("0908 0600 0000 1000 0000"
                                                          "0000 0800 0000 e803 0000 6400");
inline const QByteArray kSheetEnd = QByteArray::fromHex("0a00 0000");

inline QByteArray readFile(const QString &path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

// Writes the sheet into a folder of its own and returns the bytes of the file.
inline QByteArray writtenBytes(TXLSfile &sheet) {
    QTemporaryDir dir;
    sheet.setFileName(dir.filePath(QStringLiteral("sheet.xls")));
    sheet.write();
    return readFile(sheet.FileName());
}

// The records between DIMENSIONS and EOF.
inline QByteArray addedRecords(TXLSfile &sheet) {
    const QByteArray bytes = writtenBytes(sheet);
    EXPECT_TRUE(bytes.startsWith(kSheetStart));
    EXPECT_TRUE(bytes.endsWith(kSheetEnd));
    return bytes.mid(kSheetStart.size(), bytes.size() - kSheetStart.size() - kSheetEnd.size());
}
