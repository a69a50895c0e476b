#pragma once

#include <QByteArrayView>
#include <QString>

#include <optional>

// Text typed on the command line or piped in, in the locale's encoding (UTF-8 unless the locale
// names another). Bytes that encoding does not read would turn into U+FFFD and be stored so
// without a word: they are refused instead, and *error says where they stand ("it is not valid
// UTF-8 (byte offset 4)").
std::optional<QString> localText(QByteArrayView bytes, QString *error);
