#include "platform/gui/MessageBoxTitle.h"

#include <QFontMetrics>
#include <QMessageBox>

#include <gtest/gtest.h>

// A short question under a long caption: the box grows to the caption, the title bar's
// icon and buttons beside it.
TEST(MessageBoxTitleTest, TheBoxIsWideEnoughForItsWholeTitle) {
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Jotrix: Export log details"),
                    QStringLiteral("Replace?"), QMessageBox::Yes | QMessageBox::No);
    QFont bold = box.font();
    bold.setBold(true);
    const int title = QFontMetrics(bold).horizontalAdvance(box.windowTitle());
    widenForTitle(box);
    EXPECT_GE(box.sizeHint().width(), title + 100);
}
