#pragma once

#include "report/TPage.h"

#include <QStringList>

// A page of the page model as lines of text: each run put at its cells, trailing blanks
// dropped, row r on line r - 1.
inline QStringList pageLines(const TPage &page) {
    QStringList lines;
    for (const TEscritura &run : page.Texts) {
        while (lines.size() < run.Row)
            lines.append(QString());
        QString &line = lines[run.Row - 1];
        const int from = run.Col - 1;
        if (line.size() < from + run.Chars.size())
            line = line.leftJustified(from + int(run.Chars.size()));
        line.replace(from, run.Chars.size(), run.Chars);
    }
    for (QString &line : lines)
        while (line.endsWith(QLatin1Char(' ')))
            line.chop(1);
    return lines;
}
