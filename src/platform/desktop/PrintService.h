#pragma once

#include <QString>

// Whether the CUPS server answers. Qt's print support asks it with no time limit, so a server
// that takes connections and never answers holds the window for minutes. Checked before the
// process's printer is made and before a printer dialog opens: while the server does not
// answer, Qt's requests are pointed at nowhere and fail at once (no queue is offered, PDF
// output still works), and every check asks the real server again.
class PrintService {
public:
    enum Answer {
        Answers,
        Absent, // nothing there: no printer, and Qt's requests fail at once anyway
        Silent, // there, but no answer in time
    };

    // Asks the server within CupsConnection's time limit, keeping the window painted while it
    // waits; the reason in error when it does not answer. Called on the GUI thread, where
    // Qt's print support asks.
    static Answer check(QString *error = nullptr);
};
