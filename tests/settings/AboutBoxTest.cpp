#include "support/ScriptedUserInterface.h"

#include "settings/gui/TfrmAboutBox.h"
#include "settings/gui/WindowPositions.h"
#include "settings/SettingsStore.h"

#include <QApplication>
#include <QDesktopServices>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

// Takes the links the desktop is asked to open, so no browser or mail program starts.
class LinkRecorder : public QObject {
    Q_OBJECT

public:
    // Qt calls the handler by its slot name, so "open" must stay a slot that takes a single QUrl.
    LinkRecorder() {
        for (const QString &scheme : schemes())
            QDesktopServices::setUrlHandler(scheme, this, "open");
    }
    // The handlers are registered for the whole process. Removing them keeps Qt from calling a
    // destroyed recorder and lets the next test install its own.
    ~LinkRecorder() override {
        for (const QString &scheme : schemes())
            QDesktopServices::unsetUrlHandler(scheme);
    }

    QList<QUrl> opened;

public slots:
    void open(const QUrl &url) { opened.append(url); }

private:
    // Shared by the constructor and the destructor, so a scheme added here is both taken over and
    // given back. "file" is in the list although no test expects such a link: one that got through
    // would be recorded and fail the test.
    static QStringList schemes() {
        return {QStringLiteral("https"), QStringLiteral("http"), QStringLiteral("mailto"),
                QStringLiteral("file")};
    }
};

// Uses EXPECT_NE because a fatal gtest assertion returns without a value, which a function
// returning a pointer cannot do.
QLabel *label(QDialog &box, const char *name) {
    auto *found = box.findChild<QLabel *>(QLatin1StringView(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

// Sends press and release straight to the widget, so the effect is complete when this returns. The
// release passes NoButton as the held buttons, since Qt no longer counts the released button as
// down.
void click(QWidget &widget) {
    const QPointF inside(2, 2);
    QMouseEvent press(QEvent::MouseButtonPress, inside, widget.mapToGlobal(inside), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&widget, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, inside, widget.mapToGlobal(inside),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&widget, &release);
}

// The step is queued before showModal because the step is what ends the modal run. The returned
// value is the dialog's result code.
int showAboutBox(ScriptedUserInterface &ui, std::function<void(QDialog &)> step) {
    TfrmAboutBox box;
    ui.onNextModal(std::move(step));
    return UserInterface::current().showModal(box);
}

TEST(AboutBox, FrameSizeAndTexts) {
    ScriptedUserInterface ui;
    showAboutBox(ui, [](QDialog &box) {
        EXPECT_EQ(box.windowTitle(), QStringLiteral("About Jotrix Expert"));
        EXPECT_TRUE(box.windowFlags().testFlag(Qt::FramelessWindowHint));
        EXPECT_EQ(box.size(), QSize(380, 221));
        EXPECT_EQ(box.pos(), SettingsStore::centredPosition(box.frameSize()));
        EXPECT_EQ(label(box, "Label1")->text(), QStringLiteral("Jotrix Expert"));
        EXPECT_EQ(label(box, "Label2")->text(), QStringLiteral("Version 1.0"));
        EXPECT_EQ(label(box, "Label5")->text(), QStringLiteral("Comments and suggestions to"));
        EXPECT_EQ(label(box, "Image1")->size(), QSize(300, 180));

        // Each link label shows its address and keeps the link target in its hint.
        QLabel *web = label(box, "Label4");
        EXPECT_EQ(web->toolTip(), web->text());
        EXPECT_EQ(QUrl(web->toolTip()).scheme(), QStringLiteral("https"));
        QLabel *mail = label(box, "Label6");
        const QUrl mailLink(mail->toolTip());
        EXPECT_EQ(mailLink.scheme(), QStringLiteral("mailto"));
        // For a mailto link, path() is the part after the scheme, which is the bare address the
        // label shows.
        EXPECT_EQ(mailLink.path(), mail->text());
        box.accept();
    });
}

// Every text stands on the picture's plain ground, clear of its drawing, and inside the
// frame, in the face the box uses.
TEST(AboutBox, NoTextCoversThePictureOrTheFrame) {
    ScriptedUserInterface ui;
    showAboutBox(ui, [](QDialog &box) {
        // Where the drawing in the picture begins: the first column darker than its ground.
        const QImage picture = label(box, "Image1")->pixmap().toImage();
        // Starting at the picture's width means "nothing found yet", and the outer loop runs only
        // while that holds. A picture without a dark pixel would leave the limit at its right
        // edge.
        int drawing = picture.width();
        for (int x = 0; x < picture.width() && drawing == picture.width(); ++x) {
            for (int y = 0; y < picture.height(); ++y) {
                if (qGray(picture.pixel(x, y)) < 204) {
                    drawing = x;
                    break;
                }
            }
        }
        // Turns the picture's column into a box coordinate: with the label at x 10, column 200
        // would become 210.
        const int drawingLeft = label(box, "Image1")->x() + drawing;
        // Leaves a border of two pixels on each side: in a box of 380 by 221, columns 2 to 377 and
        // rows 2 to 218 remain.
        const QRect inside = box.rect().adjusted(2, 2, -2, -2);
        for (const char *name : {"Label1", "Label2", "Label3", "Label4", "Label5", "Label6"}) {
            QLabel *text = label(box, name);
            // Measures the space the text needs, not the label's own size, which may be larger or
            // smaller. QRect::right() is the last column covered, so it has to be strictly left of
            // the drawing.
            const QRect ink(text->pos(), text->sizeHint());
            EXPECT_LT(ink.right(), drawingLeft) << name;
            EXPECT_TRUE(inside.contains(ink)) << name;
        }
        box.accept();
    });
}

TEST(AboutBox, EnterAndEscapeBothCloseWithOk) {
    for (int key : {Qt::Key_Return, Qt::Key_Escape}) {
        ScriptedUserInterface ui;
        // The step does not close the box itself; the key has to. A plain QDialog turns Escape
        // into a rejection, so Accepted shows that the box treats that key differently.
        const int result = showAboutBox(ui, [key](QDialog &box) {
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
            QApplication::sendEvent(&box, &press);
        });
        EXPECT_EQ(result, QDialog::Accepted) << key;
    }
}

TEST(AboutBox, ClickingALinkOpensItsTarget) {
    ScriptedUserInterface ui;
    LinkRecorder recorder;
    showAboutBox(ui, [&recorder](QDialog &box) {
        click(*label(box, "Label4"));
        click(*label(box, "Label6"));
        EXPECT_TRUE(box.isVisible());
        box.accept();
    });
    // Stops here on a wrong count, before the list is indexed. The entries follow the order of the
    // clicks.
    ASSERT_EQ(recorder.opened.size(), 2);
    EXPECT_EQ(recorder.opened[0].scheme(), QStringLiteral("https"));
    EXPECT_EQ(recorder.opened[1].scheme(), QStringLiteral("mailto"));
    EXPECT_TRUE(ui.messages().isEmpty());
}

TEST(AboutBox, SpaceOpensTheFocusedLink) {
    ScriptedUserInterface ui;
    LinkRecorder recorder;
    showAboutBox(ui, [](QDialog &box) {
        QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier);
        // The key goes directly to the label, so the test does not depend on which widget has the
        // focus.
        QApplication::sendEvent(label(box, "Label6"), &space);
        box.accept();
    });
    ASSERT_EQ(recorder.opened.size(), 1);
    EXPECT_EQ(recorder.opened[0].scheme(), QStringLiteral("mailto"));
}

// What a hint may hand on: a link of another kind never reaches the desktop, and a long one
// is cut to the 255 characters the box passes on.
TEST(AboutBox, TheHintDecidesWhatOpens) {
    // The part before the filler has 27 characters, so the link has 327 and its first 255 end in
    // 228 of the 300 letters.
    const QString longLink = QStringLiteral("https://jotrix.example.org/") + QString(300, u'a');
    struct Row {
        QString hint;
        QString expected; // empty: nothing opens
    };
    const Row rows[] = {
        {QStringLiteral("file:///etc/passwd"), QString()},
        {QStringLiteral("/usr/bin/xterm"), QString()},
        {longLink, longLink.left(255)},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.hint.toStdString());
        // A new interface and a new recorder for each row, so messages and links from one row
        // cannot count in the next.
        ScriptedUserInterface ui;
        LinkRecorder recorder;
        showAboutBox(ui, [&row](QDialog &box) {
            QLabel *web = label(box, "Label4");
            web->setToolTip(row.hint);
            click(*web);
            // Nothing is reported and the box stays open.
            EXPECT_TRUE(box.isVisible());
            box.accept();
        });
        EXPECT_TRUE(ui.messages().isEmpty());
        if (row.expected.isEmpty()) {
            EXPECT_TRUE(recorder.opened.isEmpty());
        } else {
            ASSERT_EQ(recorder.opened.size(), 1);
            EXPECT_EQ(recorder.opened[0].toString(), row.expected);
        }
    }
}

} // namespace

#include "AboutBoxTest.moc"
