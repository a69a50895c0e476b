#pragma once

#include <QString>

// text with each line break (CR LF, a lone CR or a lone LF) as one blank: a value that is
// stored on one line, as a name in an INI value, can then never hold one.
QString OneLine(const QString &text);
