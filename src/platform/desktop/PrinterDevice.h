#pragma once

#include "platform/rtl/PrinterFacts.h"

#include <QPageSize>
#include <QString>

class QPrinter;

// The one printer of the process, as the class library's global printer object: the printer
// set-up dialog changes it and every report prints on it. Needs the GUI application object.
class PrinterDevice {
public:
    // Created at first use on the default CUPS queue with its default paper; with no queue,
    // PDF output on the paper of the user's locale (the output file is chosen in the set-up
    // dialog). Always at 96 dots per inch: recorded pictures play back correctly only there,
    // and both outputs are vector, so nothing is lost.
    static QPrinter &current();
    // What a report engine asks a printer about its sheet.
    static PrinterFacts factsOf(const QPrinter &printer);
    // The facts of current().
    static PrinterFacts currentFacts();

    // Gives the printer its queue's default paper with the smallest margins the queue prints:
    // QPrinter keeps the paper it had when it moves to another queue.
    static void takeQueuePaper(QPrinter &printer);

    // Taken before a printer dialog and settled after it: a queue chosen in the dialog whose
    // paper was left alone takes the queue's own paper.
    class Choice {
    public:
        explicit Choice(const QPrinter &printer);
        void settle(QPrinter &printer) const;

    private:
        QString m_queue;
        bool m_toFile;
        QPageSize m_paper;
    };
};
