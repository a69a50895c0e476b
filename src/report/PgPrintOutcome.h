#pragma once

#include <QString>

// How the last print of a report ended, for the window that started it to tell the user.
struct PgPrintOutcome {
    enum Kind {
        poNone,      // nothing was started: no pages, or no file was chosen
        poPrinted,   // the job went through
        poCancelled, // the user stopped it; a file keeps what it held before
        poFailed,    // the engine told the user why
    };
    Kind kind = poNone;
    QString target; // the PDF file, or the printer's name
    bool toFile = false;
    // The printer's queue took the job but is paused: the job waits there until it is resumed.
    bool waitsInQueue = false;
};
