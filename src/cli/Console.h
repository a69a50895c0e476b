#pragma once

#include <QString>

class QIODevice;

// Data goes to stdout, messages to stderr, both UTF-8.
namespace Console {

// The standard output, unbuffered: writers hand it large pieces.
QIODevice &out();
// Writes the text to stdout; false when it could not be written (a closed pipe, a full disk).
bool print(const QString &text);
// "jotrix-log: <message>" on a line of its own on stderr.
void error(const QString &message);

} // namespace Console
