#pragma once

class TfrmReviewLog;

// Prints the rows the review grid shows, or shows them in the print preview, as the log
// report; the heading names the order and filter chosen in the window. Printing asks for the
// printer first and does nothing when the user cancels; the engine tells the user when a
// job fails.
void printLogReport(TfrmReviewLog &window, bool preview);
