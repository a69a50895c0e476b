#pragma once

#include "platform/desktop/ParallelPorts.h"

#include <QList>

// Parallel ports without a kernel driver: every port writes into one file, and the printer
// reports the states it was given, one per question, then Ready. Installs itself while it
// lives.
class InProcessParallelPorts : public ParallelPorts {
public:
    explicit InProcessParallelPorts(QString deviceFile);
    ~InProcessParallelPorts() override;
    InProcessParallelPorts(const InProcessParallelPorts &) = delete;
    InProcessParallelPorts &operator=(const InProcessParallelPorts &) = delete;

    // The states the next questions get, in order.
    void play(const QList<PrinterPortState> &states) { m_states += states; }
    // How many times the state was asked, and the ports asked about.
    const QList<int> &questions() const { return m_questions; }

    QString deviceName(int number) const override;
    PrinterPortState state(int number, int heldHandle) override;
    // A device named by its path is played the same way; its questions count as port 0.
    PrinterPortState deviceState(const QString &device, int heldHandle) override;

private:
    QString m_deviceFile;
    QList<PrinterPortState> m_states;
    QList<int> m_questions;
};
