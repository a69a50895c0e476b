#include "platform/gui/ElidedLabel.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHelpEvent>
#include <QToolTip>

#include <gtest/gtest.h>

namespace {

// The tooltip the label shows when the pointer rests on it; empty when it shows none.
QString toolTipOf(ElidedLabel &label) {
    // A tooltip fades out over a while: the last one must be gone first.
    QToolTip::hideText();
    QElapsedTimer waited;
    waited.start();
    while (QToolTip::isVisible() && waited.elapsed() < 3000)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    const QPoint at = label.rect().center();
    QHelpEvent help(QEvent::ToolTip, at, label.mapToGlobal(at));
    QApplication::sendEvent(&label, &help);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

TEST(ElidedLabel, ALongTextIsCutInTheMiddleAndShownWholeAsATooltip) {
    ElidedLabel label;
    const QString path = QStringLiteral("/home/anna/projects/customers/northwind/invoicing/"
                                        "reports/quarterly/summary.dpr");
    label.setText(path);
    label.resize(label.fontMetrics().horizontalAdvance(path) / 2, 16);
    label.show();
    const QString shown = label.shownText();
    EXPECT_TRUE(shown.startsWith(QStringLiteral("/home/"))) << shown.toStdString();
    EXPECT_TRUE(shown.endsWith(QStringLiteral("summary.dpr"))) << shown.toStdString();
    EXPECT_TRUE(shown.contains(QChar(0x2026))) << shown.toStdString();
    EXPECT_EQ(toolTipOf(label), path);

    // Wide enough, the text shows whole and needs no tooltip.
    label.resize(label.fontMetrics().horizontalAdvance(path) + 10, 16);
    EXPECT_EQ(label.shownText(), path);
    EXPECT_EQ(toolTipOf(label), QString());
    // Its length never widens the window it sits in.
    EXPECT_EQ(label.minimumSizeHint().width(), 0);
}

} // namespace
