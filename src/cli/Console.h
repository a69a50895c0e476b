#pragma once

#include <QString>

class QIODevice;

// Data goes to stdout, messages to stderr, both UTF-8.
namespace Console {

// The standard output, unbuffered: writers hand it large pieces.
QIODevice &out();
// Where data (csv, json, a text export) goes to stdout: out() into a pipe or a file, the data
// as stored; on a terminal a device that shows its control and direction characters by their
// codes, as the table does. Written through SafeWrite::writeAll or a writer over a device.
QIODevice &dataOut();
// Writes the text to stdout; false when it could not be written (a closed pipe, a full disk).
bool print(const QString &text);
// "jotrix-log: <message>" on a line of its own on stderr; a line feed in the message (a file
// name's) shows by its code, as every control character does.
void error(const QString &message);
// A further line of the message before, as it stands: a pointer to the help.
void errorHint(const QString &line);
// Writes what dataOut() still holds back; the run writes nothing to stdout after it.
void finish();

} // namespace Console
