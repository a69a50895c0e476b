#include "platform/desktop/PrintService.h"

#include "platform/desktop/CupsConnection.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>

#include <cups/cups.h>

namespace {

// Asks the server for its default queue: any answer, an error status included, is an answer.
PrintService::Answer askServer(QString &error) {
    const CupsConnection connection;
    if (!connection.http()) {
        error = connection.errorString();
        return connection.serverAbsent() ? PrintService::Absent : PrintService::Silent;
    }
    ipp_t *answer = cupsDoRequest(connection.http(), ippNewRequest(IPP_OP_CUPS_GET_DEFAULT), "/");
    if (!answer) {
        error = CupsConnection::noAnswerError();
        return PrintService::Silent;
    }
    ippDelete(answer);
    return PrintService::Answers;
}

} // namespace

PrintService::Answer PrintService::check(QString *error) {
    QString failure;
    Answer answer = Answers;
    // Asked from a thread of its own, so the window keeps painting while the server is slow;
    // on this one when no thread can be had.
    const auto ask = [&] { answer = askServer(failure); };
    QThread *asking = QThread::create(ask);
    QEventLoop loop;
    QObject::connect(asking, &QThread::finished, &loop, &QEventLoop::quit);
    asking->start();
    if (asking->isRunning())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    else if (!asking->isFinished())
        ask();
    asking->wait();
    delete asking;
    CupsConnection::divertLibrary(answer == Silent);
    if (error)
        *error = failure;
    return answer;
}
