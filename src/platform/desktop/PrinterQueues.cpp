/*
 * Asks the CUPS server about its queues and jobs, opening a fresh connection for each question and
 * keeping no state between calls. list() turns the server's flat run of attributes into sorted
 * Queue values, and find() searches that list, so a lookup by name costs a full listing. From
 * list() and newestJob() a nullopt means the question failed, whereas an empty list or a job id of
 * 0 is a real answer.
 */
#include "platform/desktop/PrinterQueues.h"

#include "platform/desktop/CupsConnection.h"

#include <QCoreApplication>

#include <cups/cups.h>

#include <algorithm>

namespace {

const char *const kQueueAttributes[] = {
    "printer-name",  "printer-info",          "printer-location",          "printer-make-and-model",
    "printer-state", "printer-state-message", "printer-is-accepting-jobs", "printer-type",
};

QString text(ipp_attribute_t *attribute) {
    return attribute ? QString::fromUtf8(ippGetString(attribute, 0, nullptr)) : QString();
}

// The queues of one answer: each group of printer attributes is one queue.
QList<PrinterQueues::Queue> queuesOf(ipp_t *answer) {
    QList<PrinterQueues::Queue> queues;
    PrinterQueues::Queue queue;
    bool named = false;
    // Closes the group being read. A group without a printer name, such as the operation
    // attributes that open an answer, adds nothing, and the reset keeps one queue's values from
    // leaking into the next.
    auto keep = [&] {
        if (named)
            queues.append(queue);
        queue = {};
        named = false;
    };
    for (ipp_attribute_t *attribute = ippFirstAttribute(answer); attribute;
         attribute = ippNextAttribute(answer)) {
        if (!ippGetName(attribute)) {
            keep(); // a separator between groups
            continue;
        }
        if (ippGetGroupTag(attribute) != IPP_TAG_PRINTER)
            continue;
        const QByteArray name = ippGetName(attribute);
        if (name == "printer-name") {
            queue.name = text(attribute);
            named = true;
        } else if (name == "printer-state-message") {
            queue.stateMessage = text(attribute);
        } else if (name == "printer-state") {
            const int state = ippGetInteger(attribute, 0);
            // A state other than stopped or processing counts as idle, as does a queue whose
            // answer carries no state.
            queue.state = state == IPP_PSTATE_STOPPED      ? PrinterQueues::State::Paused
                          : state == IPP_PSTATE_PROCESSING ? PrinterQueues::State::Processing
                                                           : PrinterQueues::State::Idle;
        } else if (name == "printer-is-accepting-jobs") {
            queue.acceptingJobs = ippGetBoolean(attribute, 0);
        }
    }
    // No separator follows the last group. With queues A and B, the separator between them stores
    // A and this call stores B.
    keep();
    return queues;
}

} // namespace

std::optional<QList<PrinterQueues::Queue>> PrinterQueues::list(QString *error, bool *absent) {
    const CupsConnection connection;
    // Set before the first return, so the caller learns whether the server is absent even when the
    // result is nullopt.
    if (absent)
        *absent = connection.serverAbsent();
    if (!connection.http()) {
        if (error)
            *error = connection.errorString();
        return std::nullopt;
    }
    ipp_t *request = ippNewRequest(IPP_OP_CUPS_GET_PRINTERS);
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
                  int(std::size(kQueueAttributes)), nullptr, kQueueAttributes);
    // cupsDoRequest() frees the request itself; the answer belongs to this function and is deleted
    // on both ways out below.
    ipp_t *answer = cupsDoRequest(connection.http(), request, "/");
    if (!answer) {
        if (error)
            *error = CupsConnection::noAnswerError();
        return std::nullopt;
    }
    // A server without queues answers "not found".
    if (ippGetStatusCode(answer) > IPP_STATUS_OK_EVENTS_COMPLETE &&
        ippGetStatusCode(answer) != IPP_STATUS_ERROR_NOT_FOUND) {
        if (error)
            *error =
                QCoreApplication::translate(
                    "PrinterQueues", "The print service (CUPS at %1) did not list its printers: "
                                     "%2.")
                    .arg(CupsConnection::serverName(), CupsConnection::lastError());
        ippDelete(answer);
        return std::nullopt;
    }
    QList<Queue> queues = queuesOf(answer);
    ippDelete(answer);
    std::sort(queues.begin(), queues.end(), [](const Queue &a, const Queue &b) {
        return a.name.compare(b.name, Qt::CaseInsensitive) < 0;
    });
    return queues;
}

std::optional<PrinterQueues::Queue> PrinterQueues::find(const QString &name, QString *error) {
    const std::optional<QList<Queue>> queues = list(error);
    if (!queues)
        return std::nullopt;
    for (const Queue &queue : *queues) {
        if (queue.name.compare(name, Qt::CaseInsensitive) == 0)
            return queue;
    }
    if (error)
        *error =
            QCoreApplication::translate("PrinterQueues", "The print service has no printer \"%1\".")
                .arg(name);
    return std::nullopt;
}

std::optional<int> PrinterQueues::newestJob(const QString &name) {
    const CupsConnection connection;
    if (!connection.http())
        return std::nullopt;
    cups_job_t *jobs = nullptr;
    const QByteArray queue = name.toUtf8();
    // The 0 asks for the jobs of all users, not just the caller's, and finished jobs are counted
    // too.
    const int count =
        cupsGetJobs2(connection.http(), &jobs, queue.constData(), 0, CUPS_WHICHJOBS_ALL);
    if (count < 0)
        return std::nullopt;
    int newest = 0;
    // The largest id is taken rather than relying on the order of the jobs: 41, 43, 42 gives 43,
    // and no jobs gives 0.
    for (int i = 0; i < count; ++i)
        newest = std::max(newest, jobs[i].id);
    cupsFreeJobs(count, jobs);
    return newest;
}
