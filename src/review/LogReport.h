#pragma once

class TfrmReviewLog;

// Prints the rows the review grid shows, or shows them in the print preview, as the log
// report; the heading names the order and filter chosen in the window.
void printLogReport(TfrmReviewLog &window, bool preview);
