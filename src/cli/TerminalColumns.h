#pragma once

#include <QStringView>

// How many columns a text takes on a terminal: a wide (East Asian or emoji) character takes
// two, a combining mark, a joiner, a variation selector or a skin-tone modifier none, so a
// table lines up and an entry cut at the edge fits it. The text is what is shown: control
// characters are already made visible (VisibleText).
namespace TerminalColumns {

qsizetype of(QStringView text);
// The length of the longest start of text that fits in columns, ending between two
// characters that are shown apart: never inside a surrogate pair or before a combining one.
qsizetype fitting(QStringView text, qsizetype columns);

} // namespace TerminalColumns
