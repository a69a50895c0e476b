#pragma once

#include <QString>
#include <QStringView>

// Text for a terminal: a control character of the log (C0, DEL, C1) or a character that turns
// the writing direction (embeddings, overrides, isolates) would act on the terminal or hide
// what follows, so each shows as its code instead: "\x1b", "\u202e". Data written into a pipe
// or a file keeps its characters and does not come here.
namespace VisibleText {

enum Form {
    // A cell of data: every such character shows as its code, and a backslash that could be
    // read as the start of one doubles ("\\x1b" is the typed text, "\x1b" the character).
    Cell,
    // A message on one line: every such character, line feeds too, shows as its code.
    Message,
    // Text already laid out in lines (a table of cells, a report): line feeds and tabs stay.
    Layout,
    // Data laid out in lines (csv, a text report): as a cell, but its line ends (LF, CR LF)
    // and tabs stay.
    DataLines,
};

// Appends text to out, made visible.
void append(QString &out, QStringView text, Form form = Cell);
QString of(QStringView text, Form form = Cell);

} // namespace VisibleText
