#include "HostFixture.h"
#include "HostMainWindow.h"
#include "support/ScopedConfigHome.h"
#include "support/WindowReading.h"

#include "expert/ExpertState.h"
#include "platform/desktop/PrinterDevice.h"
#include "report/gui/TPrintPreview.h"
#include "report/TPgPrinter.h"
#include "review/gui/LogFindBar.h"
#include "review/gui/TfrmReviewLog.h"
#include "settings/gui/TfrmAboutBox.h"
#include "settings/gui/TfrmConfigLog.h"
#include "worklog/gui/TfrmEntryLog.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPrinter>
#include <QScopedValueRollback>
#include <QScopeGuard>
#include <QStyle>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace WindowReading;

namespace {

struct Window {
    const char *name;
    // Makes the window and shows it in the state to read; the states it has are each read.
    std::function<std::unique_ptr<QWidget>(int state)> make;
    int states = 1;
};

// Every window of the add-in and of the host, read as a user with a screen reader and as one
// with a dark desktop palette sees it: every control is named, every label readable.
class WindowsEveryUserReads : public testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        if (GetParam())
            QApplication::setPalette(darkPalette());
        host.showUnitInFront(QStringLiteral("Main.pas"));
        host.loadPackage();
    }
    void TearDown() override { QApplication::setPalette(QApplication::style()->standardPalette()); }

    void readEach(const std::function<void(const char *, int, QWidget &)> &read) {
        // A paper whose name is longer than the panel designed for it.
        QPrinter &device = PrinterDevice::current();
        const QPageLayout saved = device.pageLayout();
        device.setPageSize(QPageSize(QSizeF(11.5, 17.25), QPageSize::Inch));
        const auto restore = qScopeGuard([&] { device.setPageLayout(saved); });
        TPgPrinter printer;
        printer.Commence();
        printer.setLineStd(1, 1, QStringLiteral("Hoja 1"));
        const Window windows[] = {
            {"entry dialog", [](int) { return std::make_unique<TfrmEntryLog>(); }},
            {"control panel",
             [](int page) {
                 auto panel = std::make_unique<TfrmConfigLog>();
                 auto *tree = panel->findChild<QTreeWidget *>(QStringLiteral("TreeView1"));
                 QTreeWidgetItem *top = tree->topLevelItem(0);
                 tree->setCurrentItem(page == 0 ? top : top->child(page - 1));
                 return std::unique_ptr<QWidget>(std::move(panel));
             },
             4},
            {"about box", [](int) { return std::make_unique<TfrmAboutBox>(); }},
            {"review",
             [](int state) {
                 auto review = std::make_unique<TfrmReviewLog>();
                 review->show();
                 // With the find bar open and the days to filter by shown.
                 // Both marked: a text found nowhere and a day that is no date.
                 if (state == 1) {
                     review->findBar->open();
                     review->findBar->findEdit->setText(QStringLiteral("nowhere"));
                     review->findBar->setMatches(0, 0);
                     review->ComboBox3->setCurrentIndex(fkDates);
                     review->DateEdit1->setText(QStringLiteral("no date"));
                 }
                 return std::unique_ptr<QWidget>(std::move(review));
             },
             2},
            {"print preview", [&printer](int) { return std::make_unique<TPrintPreview>(printer); }},
            {"IDE", [this](int) -> std::unique_ptr<QWidget> { return nullptr; }},
        };
        for (const Window &window : windows) {
            for (int state = 0; state < window.states; ++state) {
                std::unique_ptr<QWidget> shown = window.make(state);
                QWidget &widget = shown ? *shown : static_cast<QWidget &>(host.window());
                widget.show();
                QApplication::processEvents();
                read(window.name, state, widget);
                if (shown)
                    shown->hide();
            }
        }
    }

    const ScopedConfigHome configHome;
    HostFixture host;
    QScopedValueRollback<bool> savePositions{savewindowPos, false};
};

TEST_P(WindowsEveryUserReads, EveryLabelContrastsWithWhatIsBehindIt) {
    readEach([](const char *name, int state, QWidget &window) {
        SCOPED_TRACE(testing::Message() << name << " state " << state);
        EXPECT_EQ(faintLabels(window).join(u'\n').toStdString(), "");
        EXPECT_EQ(faintFields(window).join(u'\n').toStdString(), "");
    });
}

TEST_P(WindowsEveryUserReads, EveryControlHasANameWithoutBlanksAround) {
    readEach([](const char *name, int state, QWidget &window) {
        SCOPED_TRACE(testing::Message() << name << " state " << state);
        EXPECT_EQ(badlyNamedControls(window).join(u'\n').toStdString(), "");
    });
}

// Also run at twice the scale (QT_SCALE_FACTOR=2), where the type no longer grows exactly as
// the places laid out for it.
TEST_P(WindowsEveryUserReads, EveryLabelShowsItsWholeText) {
    readEach([](const char *name, int state, QWidget &window) {
        SCOPED_TRACE(testing::Message() << name << " state " << state);
        EXPECT_EQ(cutLabels(window).join(u'\n').toStdString(), "");
    });
}

INSTANTIATE_TEST_SUITE_P(Palettes, WindowsEveryUserReads, testing::Bool(),
                         [](const testing::TestParamInfo<bool> &info) {
                             return info.param ? "Dark" : "Light";
                         });

} // namespace
