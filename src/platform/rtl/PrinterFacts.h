#pragma once

#include <QString>

// What a report engine asks a printer about its sheet, the way a Windows program asks the
// device context: sizes and offsets in device units of 1/600 inch. Output goes to CUPS or to
// a PDF file, both vector formats, so there is no raster pitch to report; 600 units per inch
// keep common paper sizes exact to a hundredth of an inch.
struct PrinterFacts {
    static constexpr int kUnitsPerInch = 600;

    int logPixelsX = kUnitsPerInch; // LOGPIXELSX
    int logPixelsY = kUnitsPerInch; // LOGPIXELSY
    int physicalWidth = 0;          // PHYSICALWIDTH: the whole sheet
    int physicalHeight = 0;         // PHYSICALHEIGHT
    int physicalOffsetX = 0;        // PHYSICALOFFSETX: sheet edge to printable area
    int physicalOffsetY = 0;        // PHYSICALOFFSETY
    int printingWidth = 0;          // HORZRES: the printable area
    int printingHeight = 0;         // VERTRES
    QString deviceName;             // the queue, or the PDF stand-in when there is none
    QString portName;               // the queue's location, or "FILE:" for PDF output
    bool landscape = false;         // the sheet turned, wider than tall
    bool printsToFile = false;      // PDF output into the printer's output file

    double pageWidthInches() const { return double(physicalWidth) / logPixelsX; }
    double pageHeightInches() const { return double(physicalHeight) / logPixelsY; }
};
