#include "platform/gui/UserInterface.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTextDocument>

#include <gtest/gtest.h>

namespace {

// The real message box, answered by a step queued before it opens: it runs once the box's own
// event loop does.
TEST(UserInterface, MessageBoxesShowTheirTextsAsPlainTextWithTheInformativeLine) {
    UserInterface real;
    Qt::TextFormat textFormat = Qt::RichText;
    QString informative;
    QMetaObject::invokeMethod(
        qApp,
        [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            textFormat = box->textFormat();
            // What the informative line shows, as text.
            QTextDocument shown;
            shown.setHtml(box->informativeText());
            informative = shown.toPlainText();
            box->button(QMessageBox::No)->click();
        },
        Qt::QueuedConnection);
    const QMessageBox::StandardButton answer =
        real.messageBox(nullptr, QMessageBox::Question, QStringLiteral("Jotrix Expert"),
                        QStringLiteral("Delete <b>this</b>?"), QMessageBox::Yes | QMessageBox::No,
                        QMessageBox::NoButton, QStringLiteral("bob: <img src=x>\ntag"));
    EXPECT_EQ(answer, QMessageBox::No);
    EXPECT_EQ(textFormat, Qt::PlainText);
    EXPECT_EQ(informative, QStringLiteral("bob: <img src=x>\ntag"));
}

} // namespace
