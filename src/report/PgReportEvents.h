#pragma once

#include <QString>
#include <QVariant>

#include <functional>

// The columnar report's events: its data source is the client's, asked row by row.

// Asked before each data row: set EndReport to end the data (the grand total follows).
using TPgEndQueryEvent = std::function<void(bool &EndReport)>;
// The cell text of the current row; it starts empty.
using TPgGetTextEvent = std::function<void(QString &Text)>;
// Asked before each data row: set EndGroup to close the group here, as a new key would.
using TPgEndGroupEvent = std::function<void(bool &EndGroup)>;
// Asked before each data row: the group's key for that row. A row whose key differs from the
// key of the row before closes the group (footer) and opens it again (header). Any value that
// compares for equality will do; it starts empty.
using TPgGroupKeyEvent = std::function<void(QVariant &Key)>;
