#include "ReviewFixture.h"

#include "platform/gui/StringGrid.h"
#include "review/gui/LogFindBar.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>

namespace {

// The controls of window that do not lie wholly inside it, by object name.
QStringList outside(const QWidget &window) {
    QStringList found;
    for (const QWidget *child : window.findChildren<QWidget *>()) {
        if (!child->isVisibleTo(&window) || child->isWindow() || child->objectName().isEmpty())
            continue;
        const QRect place(child->mapTo(&window, QPoint(0, 0)), child->size());
        if (!window.rect().contains(place))
            found.append(child->objectName());
    }
    return found;
}

// The client areas of the tiles a 1280x1024 screen gives when split in two and in four, less
// a tiling compositor's title bar and borders.
const QSize tiles[] = {{636, 994}, {1276, 482}, {636, 482}};

class ReviewFitsItsTile : public ReviewTest {};

// Every state of the bottom row (no filter, a value list, the two dates) and the find bar fit
// each tile: the window takes the tile's size and no control lies outside it.
TEST_F(ReviewFitsItsTile, AtEveryTileSizeEveryControlLiesInsideTheWindow) {
    add("anna", "c:\\a\\main", "24/12/2001", "09:00 AM", "One");
    review([](TfrmReviewLog &w) {
        w.findBar->open();
        for (const int kind : {-1, int(fkLoggingUser), int(fkDates)}) {
            w.ComboBox3->setCurrentIndex(kind);
            for (const QSize &tile : tiles) {
                SCOPED_TRACE(testing::Message() << "kind " << kind << " tile " << tile.width()
                                                << "x" << tile.height());
                w.resize(tile);
                QApplication::processEvents();
                EXPECT_EQ(w.width(), tile.width());
                EXPECT_EQ(w.height(), tile.height());
                EXPECT_EQ(outside(w).join(u' ').toStdString(), "");
            }
        }
    });
}

// Choosing a filter kind lays the row out again within the window's width: the window grows
// only when the user makes it grow, and so stores no width it was not given.
TEST_F(ReviewFitsItsTile, ChoosingTheDatesKeepsTheWindowsWidth) {
    review([](TfrmReviewLog &w) {
        // As narrow as it goes with no filter chosen.
        w.resize(1, w.height());
        QApplication::processEvents();
        const QSize opened = w.size();
        w.ComboBox3->setCurrentIndex(fkDates);
        QApplication::processEvents();
        EXPECT_EQ(w.width(), opened.width());
        EXPECT_EQ(w.height(), opened.height());
        EXPECT_TRUE(w.DateEdit1->isVisible());
        EXPECT_EQ(outside(w).join(u' ').toStdString(), "");
    });
}

} // namespace
