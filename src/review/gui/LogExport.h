#pragma once

class TfrmReviewLog;

// Writes the rows the review grid shows to a file the user names: a text report, a
// comma-separated file or a spreadsheet, chosen by the name's extension.
void exportLog(TfrmReviewLog &window);
