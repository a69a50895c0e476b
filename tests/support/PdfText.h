#pragma once

#include <QString>
#include <QStringList>

// What poppler reads back from a PDF: the text of each page (pdftotext -layout) and the
// document's information fields (pdfinfo). Empty when the tool is missing or fails.
bool pdfToolsPresent();
QStringList pdfPageTexts(const QString &pdfPath);
QString pdfInfoField(const QString &pdfPath, const QString &field);

// A word as poppler places it (pdftotext -bbox): its text and the top left of its box, in
// points, in reading order.
struct PdfWord {
    QString text;
    double x = 0;
    double y = 0;
};
QList<PdfWord> pdfWords(const QString &pdfPath);
