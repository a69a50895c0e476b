// Text-mode printing: pages as text lines with the model's escape sequences, straight to the
// printer's port.
#include "report/TPgPrinter.h"

#include "report/EPrinterError.h"
#include "report/PgFastWriter.h"
#include "report/PgPrintDevice.h"
#include "report/PgPrinterModel.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

// What the retry dialog says of a state that keeps the page back.
QString retryText(TStatus status) {
    switch (status) {
    case OffLine:
        return QCoreApplication::translate(
            "TPgPrinter",
            "La impresora se encuentra fuera de linea. Solucione el problema y reintente.");
    case SinPapel:
        return QCoreApplication::translate(
            "TPgPrinter",
            "La impresora se encuentra sin papel. Solucione el problema y reintente.");
    case Apagada:
        return QCoreApplication::translate(
            "TPgPrinter", "La impresora se encuentra apagada. Solucione el problema y reintente.");
    // PortStatus asks only while the state is not Lista, so this text serves whatever state is
    // neither Lista nor one of the three above.
    default:
        return QCoreApplication::translate(
            "TPgPrinter",
            "La impresora tiene un problema desconocido. Solucione el problema y reintente.");
    }
}

// What a failed page reports, by the last state found.
QString failureText(TStatus status) {
    switch (status) {
    case OffLine:
        return QCoreApplication::translate(
            "TPgPrinter",
            "La impresora esta fuera de linea. Pongala en estado en linea antes de volver a "
            "intentar");
    case SinPapel:
        return QCoreApplication::translate(
            "TPgPrinter",
            "La impresora se ha quedado sin papel. Agregue papel antes de volver a intentar");
    case Apagada:
        return QCoreApplication::translate(
            "TPgPrinter",
            "La impresora está apagada o desenchufada. Enciendala antes de volver a intentar");
    // Lista lands here too: a failed open, write, close or finish carries no printer state, so it
    // gets this general text and the port's own error string tells the rest.
    default:
        return QCoreApplication::translate(
            "TPgPrinter", "Ha ocurrido un error desconocido en la impresora. Solucionelo "
                          "antes de volver a intentar");
    }
}

} // namespace

// The styles are worked out from the model, so both change together; setting m_fastPrinter alone
// would leave pages printing with the previous model's sequences.
void TPgPrinter::SetModelo(TModelo Value) {
    m_fastPrinter = Value;
    m_fastStyles = PgFastStyles(PgPrinterModel::of(Value));
}

void TPgPrinter::SetModeloName(const QString &Name) {
    TModelo model;
    // An unknown name leaves the current model and its styles as they were.
    if (PgPrinterModel::byName(Name, model))
        SetModelo(model);
}

QString TPgPrinter::GetModeloRealName(TModelo Model) {
    return QString::fromLatin1(PgPrinterModel::of(Model).name);
}

void TPgPrinter::GetModelos(QStringList &List) {
    List.clear();
    // Names go in by model number, so a position in the list converts straight back to a TModelo.
    for (int model = 0; model < PgPrinterModel::count; ++model)
        List.append(GetModeloRealName(TModelo(model)));
}

// Asks again for as long as the printer is not ready and the user chooses to retry, then returns
// the last state found. A result other than Lista therefore means the user gave up. A port that
// cannot tell its state counts as ready.
TStatus TPgPrinter::PortStatus(const PgFastOutput &port, bool opened) {
    if (!port.tellsState())
        return Lista;
    for (;;) {
        const TStatus status = port.status(opened);
        if (status == Lista || !PgPrintDevice::current().askRetry(retryText(status)))
            return status;
    }
}

bool TPgPrinter::ImprimirPaginaFast(int Pagina) {
    const std::unique_ptr<PgFastOutput> port = PgPrintDevice::current().fastPort(m_fastPort);
    return printFastPage(Pagina, *port, false) && finishFast(*port);
}

// Sends one page and leaves the port for further pages; the caller ends the job with finishFast. A
// page out of range, or a retry refused before the port is opened, gives a plain false with no
// error reported. Once opening has been tried, every failure goes through fastFailure.
bool TPgPrinter::printFastPage(int Pagina, PgFastOutput &port, bool append) {
    if (Pagina < 1 || Pagina > Paginas())
        return false;
    if (PortStatus(port, false) != Lista)
        return false;

    TStatus last = Lista;
    const bool sent = [&] {
        if (!port.open(append, m_title))
            return false;
        const TPage &page = Page(Pagina);
        PgFastWriter writer(page, m_fastStyles, m_fastFont);
        QByteArray bytes;
        writer.start(bytes);
        if (!port.write(bytes))
            return false;
        // The state is asked again now that the port is open and the opening sequences are out;
        // last keeps the answer so that a refusal here can be told from a failed write.
        last = PortStatus(port, true);
        if (last != Lista)
            return false;
        // One write a line: the printer gets each line as soon as it is made.
        const int rows = std::min<int>(page.LastRow, m_linesPerPage);
        // Rows count from 1 and stop at the sheet's length: with 66 lines a page, a LastRow of 70
        // sends 66 rows and a LastRow of 40 sends 40.
        for (int row = 1; row <= rows; ++row) {
            bytes.clear();
            writer.writeRow(row, bytes);
            if (!port.write(bytes))
                return false;
        }
        bytes.clear();
        PgFastWriter::finish(bytes);
        return port.write(bytes) && port.close();
    }();
    if (sent)
        return true;
    // The cause is taken before the close() below, so it describes the step that failed and not
    // the clean-up.
    const QString cause =
        last != Lista
            ? QCoreApplication::translate("TPgPrinter", "%1: Se ha cancelado la impresión")
                  .arg(m_fastPort)
            : port.errorString();
    port.close();
    return fastFailure(last, cause);
}

bool TPgPrinter::finishFast(PgFastOutput &port) {
    return port.finish() || fastFailure(Lista, port.errorString());
}

// Stores the message first, so it is already set when the handler runs. With a handler the result
// is false; without one EPrinterError is thrown, so callers never see true.
bool TPgPrinter::fastFailure(TStatus last, const QString &cause) {
    m_fastError = failureText(last) + QStringLiteral("\n\n") + cause;
    if (m_onPrinterError) {
        m_onPrinterError(this);
        return false;
    }
    throw EPrinterError(m_fastError);
}

bool TPgPrinter::printFast(int first, int last) {
    // No copies is nothing to print, and no port is opened for it: a queue gets no empty job.
    if (m_copies <= 0)
        return true;
    // One port for the whole print: a queue gets all pages and copies as one job.
    const std::unique_ptr<PgFastOutput> port = PgPrintDevice::current().fastPort(m_fastPort);
    bool sent = true;
    // Only the first page of the first copy opens with append false. Pages 2 to 3 in two copies go
    // out as 2, 3, 2, 3, the last three appended. The first failure ends both loops and skips
    // finishFast.
    for (int copy = 0; sent && copy < m_copies; ++copy) {
        for (int page = first; sent && page <= last; ++page)
            sent = printFastPage(page, *port, copy > 0 || page > first);
    }
    return sent && finishFast(*port);
}
