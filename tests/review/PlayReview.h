#pragma once

#include "review/gui/TfrmReviewLog.h"
#include "support/ScriptedUserInterface.h"

#include <QScopedValueRollback>

#include <gtest/gtest.h>

#include <functional>

// Opens the review as its hot key does; the step plays the user, then the window closes.
inline void playReview(ScriptedUserInterface &ui,
                       const std::function<void(TfrmReviewLog &)> &step) {
    TfrmReviewLog window;
    const QScopedValueRollback hold(frmReviewLog, &window);
    ui.onNextModal([&](QDialog &) {
        step(window);
        // The step may have closed the window itself.
        if (window.isVisible())
            window.reject();
    });
    ui.showModal(window);
    EXPECT_TRUE(ui.allStepsUsed());
}
