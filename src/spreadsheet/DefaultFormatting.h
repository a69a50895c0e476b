#pragma once

class TXLSfile;

// Appends the records that spreadsheet readers need before they open a sheet of labels: the
// code page of the labels (Windows-1252), a font (10-point Arial) and the cell format every
// cell refers to. Call it straight after TXLSfile::clear, before the first cell; clear
// removes the records again.
void AddDefaultFormatting(TXLSfile &sheet);
