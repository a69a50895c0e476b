#pragma once

#include <QByteArray>
#include <QString>

// The single-byte code pages the original platform wrote. Characters a page cannot hold become
// "?" on encoding.
namespace CodePage {

QString fromWindows1252(QByteArrayView bytes);
QByteArray toWindows1252(QStringView text);
// True when every character of the text has a place in Windows-1252.
bool fitsWindows1252(QStringView text);

QString fromCp437(QByteArrayView bytes);
QByteArray toCp437(QStringView text);

} // namespace CodePage
