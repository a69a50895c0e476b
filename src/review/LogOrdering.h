#pragma once

#include "review/LogRows.h"

// The order keys, as the order list offers them.
enum TLogOrderKey { okDateTime = 0, okLogEntry = 1, okLoggingUser = 2, okUnit = 3 };

// The texts of the order and direction lists, which report headings repeat.
QString orderKeyText(TLogOrderKey key);
QString directionText(bool ascending);
// The order as report headings name it: "Date and time descending".
QString orderText(TLogOrderKey key, bool ascending);

// The display order is a list of positions in rows; the rows themselves stay in file order.
// Every position, in file order (rising entry number after a reload).
QList<qsizetype> fileOrder(const LogRows &rows);
// order sorted on the key. Positions equal on the key keep their relative order, so after a
// reload equal rows stand in entry-number order and after a re-sort in the order the previous
// key gave them. Texts compare by character codes, upper case before lower case; "Unit"
// compares the unit names (truncatedUnit). A date or time that does not convert sorts before
// every one that does (after, descending).
QList<qsizetype> orderLogRows(const LogRows &rows, const QList<qsizetype> &order, TLogOrderKey key,
                              bool ascending);
