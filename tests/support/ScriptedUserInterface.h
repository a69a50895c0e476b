#pragma once

#include "platform/gui/UserInterface.h"

#include <QDialog>
#include <QList>

#include <functional>

// Plays the user: each modal window is shown (so its show handlers run), handed to the next
// scripted step, which must close it; message boxes are recorded and answered from a queue.
class ScriptedUserInterface : public UserInterface {
public:
    using ModalStep = std::function<void(QDialog &)>;
    struct Message {
        QMessageBox::Icon icon;
        QString caption;
        QString text;
        QMessageBox::StandardButtons buttons;
        QString informativeText;
    };

    ScriptedUserInterface() { install(this); }
    ~ScriptedUserInterface() override { install(nullptr); }

    void onNextModal(ModalStep step) { m_modalSteps.append(std::move(step)); }
    void answerNextMessage(QMessageBox::StandardButton answer) {
        m_answers.append(Answer{answer, {}});
    }
    // The same, once `meanwhile` ran while the box showed.
    void answerNextMessage(QMessageBox::StandardButton answer, std::function<void()> meanwhile) {
        m_answers.append(Answer{answer, std::move(meanwhile)});
    }
    // The user confirms fileName with the filter at filterIndex chosen (the first by default).
    void answerNextSave(const QString &fileName, int filterIndex = 0) {
        m_saveAnswers.append({fileName, filterIndex});
    }
    void answerNextPrinterSetup(std::function<bool(QPrinter &)> step) {
        m_printerSteps.append(std::move(step));
    }
    void answerNextPrintDialog(std::function<bool(QPrinter &)> step) {
        m_printDialogSteps.append(std::move(step));
    }
    // The next progress window is cancelled once step `done` (from 0) is under way.
    void cancelNextProgressAt(int done) { m_cancelAt.append(done); }

    // A progress window as it was shown: the last step reported and whether it was cancelled.
    struct ProgressShown {
        QString caption;
        QString label;
        int total = 0;
        int lastStep = -1;
        bool cancelled = false;
    };
    const QList<ProgressShown> &progresses() const { return m_progresses; }

    const QList<Message> &messages() const { return m_messages; }
    const QList<SaveRequest> &saveRequests() const { return m_saveRequests; }
    int modalCount() const { return m_modalCount; }
    bool allStepsUsed() const {
        return m_modalSteps.isEmpty() && m_answers.isEmpty() && m_saveAnswers.isEmpty() &&
               m_printerSteps.isEmpty() && m_printDialogSteps.isEmpty() && m_cancelAt.isEmpty();
    }

    int showModal(QDialog &dialog) override;
    QMessageBox::StandardButton messageBox(QWidget *parent, QMessageBox::Icon icon,
                                           const QString &caption, const QString &text,
                                           QMessageBox::StandardButtons buttons,
                                           QMessageBox::StandardButton defaultButton,
                                           const QString &informativeText) override;
    SaveChoice saveFileName(QWidget *parent, const SaveRequest &request) override;
    bool printerSetup(QWidget *parent, QPrinter &printer) override;
    bool printDialog(QWidget *parent, QPrinter &printer) override;
    std::unique_ptr<Progress> progress(QWidget *parent, const QString &caption,
                                       const QString &label, int total) override;

private:
    QList<ModalStep> m_modalSteps;
    struct Answer {
        QMessageBox::StandardButton button;
        std::function<void()> meanwhile;
    };
    QList<Answer> m_answers;
    QList<SaveChoice> m_saveAnswers;
    QList<std::function<bool(QPrinter &)>> m_printerSteps;
    QList<std::function<bool(QPrinter &)>> m_printDialogSteps;
    QList<int> m_cancelAt;
    QList<ProgressShown> m_progresses;
    QList<Message> m_messages;
    QList<SaveRequest> m_saveRequests;
    int m_modalCount = 0;
};
