#pragma once

#include <QString>
#include <QStringView>

// Text for a terminal: a control character of the log (C0, DEL, C1) or a character that turns
// the writing direction (embeddings, overrides, isolates) would act on the terminal or hide
// what follows, so each shows as its code instead: "\x1b", "\u202e". Machine-read outputs
// (csv, json, exports) keep the data and do not come here.
namespace VisibleText {

// A message or a report of several lines keeps its line feeds and tabs, which only lay it out;
// a cell of a table shows them too.
enum LineBreaks { EscapeAll, KeepLinesAndTabs };

// Appends text to out, made visible.
void append(QString &out, QStringView text, LineBreaks lineBreaks = EscapeAll);
QString of(QStringView text, LineBreaks lineBreaks = EscapeAll);
// The length of of(text), without making it.
qsizetype size(QStringView text);

} // namespace VisibleText
