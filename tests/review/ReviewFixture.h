#pragma once

#include "HostFixture.h"
#include "PlayReview.h"

#include "expert/ExpertState.h"
#include "platform/gui/StringGrid.h"
#include "platform/rtl/IniFile.h"
#include "review/gui/TfrmReviewLog.h"
#include "review/LogGridModel.h"
#include "support/ScopedConfigHome.h"
#include "support/ScopedFormatSettings.h"
#include "support/ScriptedUserInterface.h"
#include "worklog/gui/TfrmEntryLog.h"
#include "worklog/WorkLogFile.h"

#include <QScopedValueRollback>

#include <gtest/gtest.h>

#include <functional>

// The review window over the demo project's log in the real host, offscreen: entries are
// added to the log first, then the window is played.
using Step = std::function<void(TfrmReviewLog &)>;

class ReviewTest : public testing::Test {
protected:
    ReviewTest() {
        // The IDE is editing main.pas of the project.
        host.showUnitInFront(QStringLiteral("Main.pas"));
        loggedinusername = QStringLiteral("anna");
    }

    QString logPath() const { return WorkLogFile::fileNameFor(host.projectFile()); }
    WorkLogFile log() const { return WorkLogFile(logPath()); }
    void add(const char *user, const char *unit, const char *date, const char *time,
             const char *entry) {
        log().append({0, QString::fromLatin1(user), QString::fromLatin1(unit),
                      QString::fromLatin1(date), QString::fromLatin1(time),
                      QString::fromLatin1(entry)});
    }
    QString value(int number, const char *key) const {
        return TIniFile(logPath()).ReadString(WorkLogFile::sectionName(number), QLatin1String(key),
                                              QStringLiteral("(missing)"));
    }
    int logCount() const {
        return TIniFile(logPath()).ReadInteger(QStringLiteral("DEFAULTS"),
                                               QStringLiteral("LOGCOUNT"), -1);
    }

    void review(const Step &step) { playReview(ui, step); }
    // The next entry dialog is played by the step.
    void onEntryDialog(const std::function<void(TfrmEntryLog &)> &step) {
        ui.onNextModal([step](QDialog &d) { step(static_cast<TfrmEntryLog &>(d)); });
    }

    const ScopedConfigHome configHome;
    HostFixture host;
    ScriptedUserInterface ui;
    const ScopedFormatSettings locale{"dd/MM/yyyy", '/'};
    QScopedValueRollback<bool> savePositions{savewindowPos, false};
};

// The entry numbers of the grid's rows, top to bottom; the empty row gives none.
inline QList<int> shownNumbers(const TfrmReviewLog &w) {
    QList<int> numbers;
    for (int row = 1; row < w.logGrid->RowCount(); ++row) {
        if (!w.logGrid->Cells(LogGridModel::colNumber, row).isEmpty())
            numbers.append(w.logGrid->Cells(LogGridModel::colNumber, row).toInt());
    }
    return numbers;
}
