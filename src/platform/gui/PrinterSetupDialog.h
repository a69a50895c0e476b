#pragma once

class QPrintDialog;

// Qt's print dialog made the printer set-up: it prints nothing, so neither its title nor its
// accept button may promise a print, and it offers no page range.
void makePrinterSetupDialog(QPrintDialog &dialog);
