#pragma once

#include <QString>
#include <QStringList>

// What poppler reads back from a PDF: the text of each page (pdftotext -layout) and the
// document's information fields (pdfinfo). Empty when the tool is missing or fails.
bool pdfToolsPresent();
QStringList pdfPageTexts(const QString &pdfPath);
QString pdfInfoField(const QString &pdfPath, const QString &field);
