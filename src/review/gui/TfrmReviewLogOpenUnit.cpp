#include "review/gui/TfrmReviewLog.h"

#include "expert/TOTA.h"
#include "platform/gui/UserInterface.h"
#include "review/UnitFile.h"
#include "worklog/gui/TfrmEntryLog.h"

#include <QDir>
#include <QLabel>

void TfrmReviewLog::OpenUnitClick() {
    const TLogObject *selected = selectedRow();
    if (!selected)
        return;
    const TLogObject record = *selected;
    const QString file = UnitFile::of(record.unit, TfrmEntryLog::getfullpathINI());
    if (file.isEmpty()) {
        UserInterface::current().messageBox(
            this, QMessageBox::Information, QStringLiteral("Jotrix Expert"),
            tr("The unit of entry %1, %2, is gone: no file of that name was found beside it or "
               "beside the log.")
                .arg(record.number)
                .arg(QDir::toNativeSeparators(record.unit)));
        return;
    }
    // The IDE says itself, in its messages, why a file did not open.
    if (!TOTA::OpenFile(file))
        return;
    const InterfacePtr<IOTAModule> module = TOTA::FindModule(file);
    for (int i = 0; module && i < module->GetModuleFileCount(); ++i) {
        const InterfacePtr<IOTAEditor> editor = module->GetModuleFileEditor(i);
        const auto source = Supports<IOTASourceEditor>(editor.get());
        if (!source)
            continue;
        if (record.line > 0 && source->GetEditViewCount() > 0)
            source->GetEditView(0)->SetCursorPos({1, record.line});
        // The modal review would stand between the user and the editor: it closes first, as
        // an editor asked to the front while a modal window shows is not let take the focus.
        accept();
        source->Show();
        return;
    }
}

void TfrmReviewLog::showSelectedLine() {
    const TLogObject *selected = selectedRow();
    lineLabel->setText(selected && selected->line > 0 ? tr("Line %1").arg(selected->line)
                                                      : QString());
}
