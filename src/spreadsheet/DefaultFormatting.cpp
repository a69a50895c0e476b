/*
 * Hands three new records to the sheet, which takes ownership: code page, then font, then cell
 * format.
 */
#include "spreadsheet/DefaultFormatting.h"

#include "spreadsheet/TCodePageRecord.h"
#include "spreadsheet/TFontRecord.h"
#include "spreadsheet/TXFRecord.h"
#include "spreadsheet/TXLSfile.h"

void AddDefaultFormatting(TXLSfile &sheet) {
    sheet.AddData(std::make_unique<TCodePageRecord>(TCodePageRecord::kWindows1252));
    // The height is in twentieths of a point: 200 / 20 = 10.
    sheet.AddData(std::make_unique<TFontRecord>(200, QByteArrayLiteral("Arial")));
    sheet.AddData(std::make_unique<TXFRecord>());
}
