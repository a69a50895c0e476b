/*
 * Turns a stock QPrintDialog into a set-up dialog with makePrinterSetupDialog() and checks the
 * title, the OK button and the page range option, without ever opening it.
 */
#include "platform/gui/PrinterSetupDialog.h"

#include <QDialogButtonBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

#include <gtest/gtest.h>

// The set-up only sets up: a button reading "Print" that prints nothing misleads.
TEST(PrinterSetupDialogTest, PromisesNoPrint) {
    QPrinter printer;
    QPrintDialog dialog(&printer);
    makePrinterSetupDialog(dialog);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Printer Setup"));
    auto *buttons = dialog.findChild<QDialogButtonBox *>();
    // Asserted rather than expected, because the following lines call through the pointer.
    ASSERT_NE(buttons, nullptr);
    ASSERT_NE(buttons->button(QDialogButtonBox::Ok), nullptr);
    EXPECT_EQ(buttons->button(QDialogButtonBox::Ok)->text(), QStringLiteral("OK"));
    EXPECT_FALSE(dialog.testOption(QAbstractPrintDialog::PrintPageRange));
}
