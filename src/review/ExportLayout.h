#pragma once

#include "review/ExportCells.h"
#include "review/ExportDetails.h"

#include <QString>
#include <QStringList>

// The lines of the text report and of the comma-separated file, worked out without files or
// widgets. Each function appends whole lines, every one ended by CR LF. Widths count
// characters (code points), so a character outside the Basic Multilingual Plane takes one
// place and is never cut in two.
namespace ExportLayout {

// Widths of the report's fixed columns: logged by, unit, date, time. The entry follows at
// character 63, in pieces of at most pieceWidth characters.
inline constexpr int columnWidths[] = {22, 16, 13, 11};
inline constexpr int pieceWidth = 62;

// The report's title, project, date, order, the filter while one is in force, and the
// column titles with their rule.
void appendTextHeading(QString &out, const ExportDetails &details);
// The fixed columns, each padded to its width (a longer value is kept whole and pushes the
// rest along), then the entry's pieces: the first on the same line, each further one on a
// line of its own under the entry's column.
void appendTextRow(QString &out, const ExportCells &row);
void appendTextFooter(QString &out);
// The entry cut into the report's pieces. A piece of the full width ends at its last blank,
// the blank included, when it holds one; a line break ends a piece and is written as a blank.
// An empty entry gives one empty piece.
QStringList entryPieces(const QString &entry);

void appendCsvHeading(QString &out);
// Logged by, project, unit, date, time and entry as six fields.
void appendCsvRow(QString &out, const ExportCells &row, QStringView projectName);
// A value as one field: quoted when it holds a comma, a quote, a CR or an LF, with its quotes
// doubled. A value that a spreadsheet would take for a formula (starting with =, +, -, @, a
// tab or a CR) gets a leading apostrophe, so opening the file never runs what a log holds.
void appendCsvField(QString &out, QStringView value);

} // namespace ExportLayout
