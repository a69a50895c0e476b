/*
 * Replaces the real ports from construction to destruction, answering state questions from the
 * queue that play() fills and noting each port number asked.
 */
#include "platform/desktop/InProcessParallelPorts.h"

InProcessParallelPorts::InProcessParallelPorts(QString deviceFile)
    : m_deviceFile(std::move(deviceFile)) {
    install(this);
}

// Brings the real ports back.
InProcessParallelPorts::~InProcessParallelPorts() {
    install(nullptr);
}

QString InProcessParallelPorts::deviceName(int) const {
    return m_deviceFile;
}

PrinterPortState InProcessParallelPorts::state(int number, int) {
    m_questions.append(number);
    return m_states.isEmpty() ? PrinterPortState::Ready : m_states.takeFirst();
}

PrinterPortState InProcessParallelPorts::deviceState(const QString &, int heldHandle) {
    return state(0, heldHandle);
}
