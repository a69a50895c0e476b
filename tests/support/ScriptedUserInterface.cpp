/*
 * Answers the dialogs a program puts to its user from queues filled beforehand, and records
 * messages, save requests and progress for later inspection. Calls take the front entry of their
 * queue, so entries must be queued in the order the calls come. A modal window or printer dialog
 * with nothing queued fails the test; the other calls fall back to a default.
 */
#include "ScriptedUserInterface.h"

#include <gtest/gtest.h>

// Runs no event loop: the step works on the shown dialog synchronously and must close it before it
// returns.
int ScriptedUserInterface::showModal(QDialog &dialog) {
    ++m_modalCount;
    dialog.setResult(QDialog::Rejected);
    dialog.show();
    if (m_modalSteps.isEmpty()) {
        ADD_FAILURE() << "unexpected modal window " << dialog.objectName().toStdString();
        dialog.reject();
        return dialog.result();
    }
    // Taken off the queue before it runs, so a step that opens a second modal window gets the next
    // entry.
    const ModalStep step = m_modalSteps.takeFirst();
    step(dialog);
    if (dialog.isVisible()) {
        ADD_FAILURE() << "the script left " << dialog.objectName().toStdString() << " open";
        dialog.reject();
    }
    return dialog.result();
}

QMessageBox::StandardButton
ScriptedUserInterface::messageBox(QWidget *, QMessageBox::Icon icon, const QString &caption,
                                  const QString &text, QMessageBox::StandardButtons buttons,
                                  QMessageBox::StandardButton, const QString &informativeText) {
    m_messages.append({icon, caption, text, buttons, informativeText});
    if (!m_answers.isEmpty()) {
        const Answer answer = m_answers.takeFirst();
        if (answer.meanwhile)
            answer.meanwhile();
        return answer.button;
    }
    // Unscripted: the first button offered, as pressing Enter on a plain box would.
    for (int b = QMessageBox::FirstButton; b <= QMessageBox::LastButton; b <<= 1) {
        // Tests from the lowest bit up, ignoring the caller's default button: for Yes | No, Yes
        // (0x4000) is met before No (0x10000).
        if (buttons.testFlag(static_cast<QMessageBox::StandardButton>(b)))
            return static_cast<QMessageBox::StandardButton>(b);
    }
    return QMessageBox::NoButton;
}

UserInterface::SaveChoice ScriptedUserInterface::saveFileName(QWidget *,
                                                              const SaveRequest &request) {
    m_saveRequests.append(request);
    return m_saveAnswers.isEmpty() ? SaveChoice() : m_saveAnswers.takeFirst();
}

bool ScriptedUserInterface::printerSetup(QWidget *, QPrinter &printer) {
    if (m_printerSteps.isEmpty()) {
        ADD_FAILURE() << "unexpected printer set-up dialog";
        return false;
    }
    return m_printerSteps.takeFirst()(printer);
}

bool ScriptedUserInterface::printDialog(QWidget *, QPrinter &printer) {
    if (m_printDialogSteps.isEmpty()) {
        ADD_FAILURE() << "unexpected print dialog";
        return false;
    }
    return m_printDialogSteps.takeFirst()(printer);
}

namespace {

class ScriptedProgress : public UserInterface::Progress {
public:
    ScriptedProgress(QList<ScriptedUserInterface::ProgressShown> &shown, qsizetype index,
                     int cancelAt)
        : m_shown(shown)
        , m_index(index)
        , m_cancelAt(cancelAt) {}

    bool advance(int done) override {
        ScriptedUserInterface::ProgressShown &entry = m_shown[m_index];
        entry.lastStep = done;
        // With 3 as the limit, advance(2) returns true and advance(3) false. The flag is never
        // cleared here, so later calls stay false; a negative limit never cancels.
        if (m_cancelAt >= 0 && done >= m_cancelAt)
            entry.cancelled = true;
        return !entry.cancelled;
    }

private:
    // The list must outlive this object. An index stays right when a further progress is appended,
    // where a pointer to the entry could dangle.
    QList<ScriptedUserInterface::ProgressShown> &m_shown;
    qsizetype m_index;
    int m_cancelAt;
};

} // namespace

std::unique_ptr<UserInterface::Progress> ScriptedUserInterface::progress(QWidget *,
                                                                         const QString &caption,
                                                                         const QString &label,
                                                                         int total) {
    m_progresses.append({caption, label, total});
    const int cancelAt = m_cancelAt.isEmpty() ? -1 : m_cancelAt.takeFirst();
    return std::make_unique<ScriptedProgress>(m_progresses, m_progresses.size() - 1, cancelAt);
}
