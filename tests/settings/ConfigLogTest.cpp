#include "HostFixture.h"
#include "HostMainWindow.h"
#include "support/ScopedConfigHome.h"
#include "support/ScriptedUserInterface.h"

#include "expert/ExpertState.h"
#include "expert/THotKeyLog.h"
#include "platform/desktop/HotKeys.h"
#include "review/gui/TfrmReviewLog.h"
#include "settings/gui/TfrmAboutBox.h"
#include "settings/gui/TfrmConfigLog.h"
#include "settings/gui/WindowPositions.h"
#include "settings/SettingsStore.h"
#include "worklog/gui/TfrmEntryLog.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <climits>

using namespace Desktop;

namespace {

// Passed as the default when reading, so a value that was never written differs from one stored as
// an empty text. The alternative name really is stored empty in some tests.
const QString Absent = QStringLiteral("<absent>");

// Every value the control panel writes, as text, Absent where nothing is stored.
struct Stored {
    // The tests fill this by position, so the order here must match the braces in stored() and in
    // the expected values.
    QString newlogShortcut, logreviewShortcut, loggingdefaultUser, loggingUsername,
        defaultcurrentUnit, savewindowPos, left, top;
};

// Reads the value twice with opposite defaults. A stored value comes back the same both times,
// while a missing one returns each default, true and then false, and so gives itself away.
QString storedBool(const QString &name) {
    const bool whenTrue = SettingsStore::readBool(name, true);
    if (whenTrue != SettingsStore::readBool(name, false))
        return Absent;
    return whenTrue ? QStringLiteral("true") : QStringLiteral("false");
}

QString storedInteger(const QString &name) {
    // INT_MIN serves as the mark for "not stored", as no window coordinate comes near it.
    const int value = SettingsStore::readInteger(name, INT_MIN);
    return value == INT_MIN ? Absent : QString::number(value);
}

Stored stored() {
    using SettingsStore::readString;
    return {readString(QStringLiteral("newlogShortcut"), Absent),
            readString(QStringLiteral("logreviewShortcut"), Absent),
            storedBool(QStringLiteral("loggingdefaultUser")),
            readString(QStringLiteral("loggingUsername"), Absent),
            storedBool(QStringLiteral("defaultcurrentUnit")),
            storedBool(QStringLiteral("savewindowPos")),
            storedInteger(QStringLiteral("frmConfigLogLEFT")),
            storedInteger(QStringLiteral("frmConfigLogTOP"))};
}

// Compares field by field, so a failure names the setting that differs.
void expectStored(const Stored &actual, const Stored &expected) {
    EXPECT_EQ(actual.newlogShortcut, expected.newlogShortcut);
    EXPECT_EQ(actual.logreviewShortcut, expected.logreviewShortcut);
    EXPECT_EQ(actual.loggingdefaultUser, expected.loggingdefaultUser);
    EXPECT_EQ(actual.loggingUsername, expected.loggingUsername);
    EXPECT_EQ(actual.defaultcurrentUnit, expected.defaultcurrentUnit);
    EXPECT_EQ(actual.savewindowPos, expected.savewindowPos);
    EXPECT_EQ(actual.left, expected.left);
    EXPECT_EQ(actual.top, expected.top);
}

// findChild matches both the type and the object name, so a control of the right name but another
// class is reported as not found.
template <class Control> Control *control(QDialog &dialog, const char *name) {
    auto *found = dialog.findChild<Control *>(QLatin1StringView(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

// findText gives -1 for a text the list lacks. The ASSERT then leaves only this helper, not the
// calling test, but the test is still marked as failed.
void choose(QDialog &dialog, const char *list, const QString &text) {
    QComboBox *box = control<QComboBox>(dialog, list);
    const int index = box->findText(text);
    ASSERT_GE(index, 0) << text.toStdString();
    box->setCurrentIndex(index);
}

void chooseNode(QDialog &dialog, const QString &text) {
    QTreeWidget *tree = control<QTreeWidget>(dialog, "TreeView1");
    // Without the recursive flag only top-level nodes would be searched. Exactly one match is
    // required, because the tests identify a node by its text alone.
    const QList<QTreeWidgetItem *> items =
        tree->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
    ASSERT_EQ(items.size(), 1) << text.toStdString();
    tree->setCurrentItem(items.first());
}

// Sends the key straight to the widget, so no focus is needed and the effect is complete on
// return.
void pressKey(QWidget &widget, int key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(&widget, &press);
}

// Presses Ctrl plus a key as the user would; the hot key's holder gets it through the event
// loop.
bool pressHotKey(quint16 key) {
    // Tells whether some hot key holds the combination. A dialog opened by the press runs inside
    // the sendPostedEvents call below, so its step must be queued before this helper is called.
    const bool held = simulateHotKeyPress(MOD_CONTROL, key);
    QCoreApplication::sendPostedEvents();
    return held;
}

// The members are built in the order they are declared and destroyed in reverse, so the private
// store exists before the host and outlasts it. SetUp loads the package once all three exist, and
// TearDown unloads it while they still do.
class ConfigLogTest : public testing::Test {
protected:
    void SetUp() override { host.loadPackage(); }

    void TearDown() override { host.unloadPackage(); }

    // Opens the control panel from the Tools menu, as the user does, and plays step in it.
    void openControlPanel(std::function<void(QDialog &)> step) {
        // Set by the step, so a panel that does not open fails the test instead of silently
        // skipping the step's checks. Capturing it by reference works because trigger() returns
        // only after the panel has closed.
        bool shown = false;
        ui.onNextModal([step, &shown](QDialog &dialog) {
            shown = true;
            EXPECT_EQ(&dialog, frmConfigLog);
            step(dialog);
        });
        QMenu *tools = host.window().menuBar()->findChild<QMenu *>(QStringLiteral("ToolsMenu"));
        ASSERT_NE(tools, nullptr);
        // The panel is the fourth entry of the menu. A change to the menu's order must be followed
        // here.
        tools->actions().value(3)->trigger();
        EXPECT_TRUE(shown);
        // Closing must reset both globals, whichever way the step ended the panel. Some tests open
        // the panel again and rely on this.
        EXPECT_FALSE(configlogopen);
        EXPECT_EQ(frmConfigLog, nullptr);
    }

    // A registry store of its own for each test: every test starts with nothing stored.
    const ScopedConfigHome m_configHome;
    HostFixture host;
    ScriptedUserInterface ui;
};

TEST_F(ConfigLogTest, WithNothingStoredTheDefaultsShow) {
    openControlPanel([](QDialog &dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Jotrix Expert"));
        EXPECT_EQ(dialog.size(), QSize(418, 260));
        EXPECT_EQ(control<QComboBox>(dialog, "ComboBox1")->currentText(), QStringLiteral("Ctrl+Q"));
        EXPECT_EQ(control<QComboBox>(dialog, "ComboBox2")->currentText(), QStringLiteral("Ctrl+W"));
        EXPECT_TRUE(control<QRadioButton>(dialog, "RadioButton1")->isChecked());
        // isHidden() gives the edit's own state. isVisible() would be false here in either case,
        // because the notebook around it is hidden.
        EXPECT_TRUE(control<QLineEdit>(dialog, "Edit1")->isHidden());
        EXPECT_FALSE(control<QCheckBox>(dialog, "CheckBox1")->isChecked());
        EXPECT_TRUE(control<QCheckBox>(dialog, "CheckBox2")->isChecked());
        // No node chosen, so no page shows.
        EXPECT_TRUE(control<QTreeWidget>(dialog, "TreeView1")->selectedItems().isEmpty());
        EXPECT_TRUE(control<QStackedWidget>(dialog, "Notebook1")->isHidden());
        EXPECT_EQ(dialog.pos(), SettingsStore::centredPosition(dialog.frameSize()));
        dialog.reject();
    });
}

// Offscreen, as on Wayland without the shortcuts portal, no key is global: the Shortcuts page
// says so and names what serves outside the IDE.
TEST_F(ConfigLogTest, TheShortcutsPageSaysHowFarTheKeysReach) {
    openControlPanel([](QDialog &dialog) {
        const QLabel *note = control<QLabel>(dialog, "HotKeyReachNote");
        EXPECT_EQ(note->parentWidget()->objectName(), QStringLiteral("Shortcuts"));
        EXPECT_TRUE(
            note->text().startsWith(QStringLiteral("This desktop gives programs no global keys")));
        EXPECT_TRUE(note->text().contains(QStringLiteral("\"jotrix-ide --new-entry\"")));
        dialog.reject();
    });
}

TEST_F(ConfigLogTest, StoredValuesShow) {
    using namespace SettingsStore;
    // Each value differs from what the panel shows with an empty store, so a setting that was not
    // read cannot pass by matching its default.
    writeString(QStringLiteral("newlogShortcut"), QStringLiteral("Ctrl+Alt+J"));
    writeString(QStringLiteral("logreviewShortcut"), QStringLiteral("Shift+Ctrl+F5"));
    writeBool(QStringLiteral("loggingdefaultUser"), false);
    writeString(QStringLiteral("loggingUsername"), QStringLiteral("Ann Smith"));
    writeBool(QStringLiteral("defaultcurrentUnit"), true);
    writeBool(QStringLiteral("savewindowPos"), false);
    openControlPanel([](QDialog &dialog) {
        EXPECT_EQ(control<QComboBox>(dialog, "ComboBox1")->currentText(),
                  QStringLiteral("Ctrl+Alt+J"));
        EXPECT_EQ(control<QComboBox>(dialog, "ComboBox2")->currentText(),
                  QStringLiteral("Shift+Ctrl+F5"));
        EXPECT_TRUE(control<QRadioButton>(dialog, "RadioButton2")->isChecked());
        QLineEdit *edit = control<QLineEdit>(dialog, "Edit1");
        EXPECT_FALSE(edit->isHidden());
        EXPECT_EQ(edit->text(), QStringLiteral("Ann Smith"));
        EXPECT_TRUE(control<QCheckBox>(dialog, "CheckBox1")->isChecked());
        EXPECT_FALSE(control<QCheckBox>(dialog, "CheckBox2")->isChecked());
        dialog.reject();
    });
}

// The global decides where the panel opens; the stored switch only what the box shows.
// A name pasted from a text of several lines: the breaks become blanks at once, so the name
// stored can go into every entry.
TEST_F(ConfigLogTest, LineBreaksPastedOrStoredInTheAlternativeNameBecomeBlanks) {
    SettingsStore::writeBool(QStringLiteral("loggingdefaultUser"), false);
    SettingsStore::writeString(QStringLiteral("loggingUsername"), QStringLiteral("Ann\nSmith"));
    openControlPanel([](QDialog &dialog) {
        QLineEdit *edit = control<QLineEdit>(dialog, "Edit1");
        // The break was already in the store, so this checks the text as loaded, before any typing
        // or pasting.
        EXPECT_EQ(edit->text(), QStringLiteral("Ann Smith"));
        edit->clear();
        QApplication::clipboard()->setText(QStringLiteral("Build\r\nTeam\n"));
        edit->paste();
        // The pair of carriage return and line feed becomes one blank and the final line feed
        // another: 5 + 1 + 4 + 1 = 11 characters, with the cursor at the end.
        EXPECT_EQ(edit->text(), QStringLiteral("Build Team "));
        EXPECT_EQ(edit->cursorPosition(), 11);
        edit->setCursorPosition(5);
        edit->insert(QStringLiteral("\rX"));
        // Inserted at position 5, the carriage return becomes a blank before the X. The cursor
        // must stand behind the inserted text, at 7, and not jump to the end of the 13 characters.
        EXPECT_EQ(edit->text(), QStringLiteral("Build X Team "));
        EXPECT_EQ(edit->cursorPosition(), 7);
        dialog.accept();
    });
    // The trailing blank is stored too: breaks are replaced, not trimmed.
    EXPECT_EQ(SettingsStore::readString(QStringLiteral("loggingUsername"), Absent),
              QStringLiteral("Build X Team "));
}

// In the face the dialog uses, each option's text ends before the control beside it, and the
// alternative name's box lies inside its page.
TEST_F(ConfigLogTest, TheAlternativeNameBoxStandsClearOfItsOption) {
    // The name box is hidden while the default user is chosen, so the other choice is stored first
    // to have it laid out and shown.
    SettingsStore::writeBool(QStringLiteral("loggingdefaultUser"), false);
    openControlPanel([](QDialog &dialog) {
        auto *option = control<QRadioButton>(dialog, "RadioButton2");
        auto *edit = control<QLineEdit>(dialog, "Edit1");
        EXPECT_LT(QRect(option->pos(), option->sizeHint()).right(), edit->x());
        // geometry() is in the parent's coordinates, so it is compared with the parent's own
        // rectangle.
        EXPECT_TRUE(edit->parentWidget()->rect().contains(edit->geometry()));
        EXPECT_GE(edit->width(), 100);
        dialog.reject();
    });
}

TEST_F(ConfigLogTest, OpensAtTheStoredPlaceOnlyWhilePositionsAreSaved) {
    SettingsStore::writePosition(QStringLiteral("frmConfigLog"), QPoint(40, 30));
    for (bool saving : {true, false}) {
        SCOPED_TRACE(saving);
        // Only the global changes between the two rounds. The stored place stays the same, as
        // rejecting the panel writes nothing, so the second round shows that the place is ignored,
        // not missing.
        savewindowPos = saving;
        openControlPanel([saving](QDialog &dialog) {
            const QPoint centred = SettingsStore::centredPosition(dialog.frameSize());
            EXPECT_EQ(dialog.pos(), saving ? QPoint(40, 30) : centred);
            dialog.reject();
        });
    }
}

TEST_F(ConfigLogTest, OkWritesEveryValueAndAppliesTheShortcuts) {
    QPoint place;
    openControlPanel([&place](QDialog &dialog) {
        choose(dialog, "ComboBox1", QStringLiteral("Ctrl+Alt+K"));
        choose(dialog, "ComboBox2", QStringLiteral("Shift+F3"));
        control<QRadioButton>(dialog, "RadioButton2")->setChecked(true);
        control<QLineEdit>(dialog, "Edit1")->setText(QStringLiteral("builder"));
        control<QCheckBox>(dialog, "CheckBox1")->setChecked(true);
        dialog.move(25, 35);
        // Read back after the move instead of assuming 25 and 35, since the window system may
        // adjust the position.
        place = dialog.pos();
        control<QPushButton>(dialog, "Button3")->click();
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    });
    expectStored(stored(),
                 {QStringLiteral("Ctrl+Alt+K"), QStringLiteral("Shift+F3"), QStringLiteral("false"),
                  QStringLiteral("builder"), QStringLiteral("true"), QStringLiteral("true"),
                  QString::number(place.x()), QString::number(place.y())});
    EXPECT_TRUE(savewindowPos);
    EXPECT_EQ(logHotKey1->Key(), TextToShortCut(QStringLiteral("Ctrl+Alt+K")));
    EXPECT_EQ(logHotKey2->Key(), TextToShortCut(QStringLiteral("Shift+F3")));
    EXPECT_TRUE(logHotKey1->IsRegistered());
    EXPECT_TRUE(logHotKey2->IsRegistered());
    // The default combinations must have been given up: a press that no hot key holds returns
    // false.
    EXPECT_FALSE(simulateHotKeyPress(MOD_CONTROL, 'Q'));
    EXPECT_FALSE(simulateHotKeyPress(MOD_CONTROL, 'W'));
}

TEST_F(ConfigLogTest, EnterIsOkWithTheDefaults) {
    openControlPanel([](QDialog &dialog) {
        pressKey(dialog, Qt::Key_Return);
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    });
    const Stored written = stored();
    // The position depends on the screen, so left and top are compared with themselves here, and
    // the two checks below make sure they were written at all. The name is expected to be empty,
    // not absent, because OK writes it even for the default user.
    expectStored(written, {QStringLiteral("Ctrl+Q"), QStringLiteral("Ctrl+W"),
                           QStringLiteral("true"), QString(), QStringLiteral("false"),
                           QStringLiteral("true"), written.left, written.top});
    EXPECT_NE(written.left, Absent);
    EXPECT_NE(written.top, Absent);
}

TEST_F(ConfigLogTest, CancelAndEscapeWriteNothingAndKeepTheHotKeys) {
    const std::function<void(QDialog &)> closers[] = {
        [](QDialog &dialog) { control<QPushButton>(dialog, "Button4")->click(); },
        [](QDialog &dialog) { pressKey(dialog, Qt::Key_Escape); },
    };
    // Both ways of closing run against the same store, so the second round also relies on the
    // first having written nothing.
    for (const auto &close : closers) {
        openControlPanel([&close](QDialog &dialog) {
            choose(dialog, "ComboBox1", QStringLiteral("F7"));
            choose(dialog, "ComboBox2", QStringLiteral("F8"));
            control<QRadioButton>(dialog, "RadioButton2")->setChecked(true);
            control<QCheckBox>(dialog, "CheckBox1")->setChecked(true);
            control<QCheckBox>(dialog, "CheckBox2")->setChecked(false);
            close(dialog);
            EXPECT_EQ(dialog.result(), QDialog::Rejected);
        });
        // The position is absent as well, although position saving is on: it is written with OK,
        // not on cancelling.
        expectStored(stored(), {Absent, Absent, Absent, Absent, Absent, Absent, Absent, Absent});
        EXPECT_TRUE(savewindowPos);
        EXPECT_EQ(logHotKey1->Key(), TextToShortCut(QStringLiteral("Ctrl+Q")));
        EXPECT_EQ(logHotKey2->Key(), TextToShortCut(QStringLiteral("Ctrl+W")));
        EXPECT_TRUE(logHotKey1->IsRegistered() && logHotKey2->IsRegistered());
    }
}

TEST_F(ConfigLogTest, SwappingTheShortcutsSwapsWhatTheyOpen) {
    // Each new combination is at this moment held by the other hot key. Both must end up
    // registered, so neither may fail because the other has not let go yet.
    openControlPanel([](QDialog &dialog) {
        choose(dialog, "ComboBox1", QStringLiteral("Ctrl+W"));
        choose(dialog, "ComboBox2", QStringLiteral("Ctrl+Q"));
        control<QPushButton>(dialog, "Button3")->click();
    });
    EXPECT_TRUE(logHotKey1->IsRegistered());
    EXPECT_TRUE(logHotKey2->IsRegistered());

    // Queued before the press, because the dialog opens and closes within pressHotKey.
    ui.onNextModal([](QDialog &dialog) {
        EXPECT_EQ(&dialog, frmEntryLog);
        dialog.reject();
    });
    EXPECT_TRUE(pressHotKey('W'));
    ui.onNextModal([](QDialog &dialog) {
        EXPECT_EQ(&dialog, frmReviewLog);
        dialog.reject();
    });
    EXPECT_TRUE(pressHotKey('Q'));
    // The checks on which dialog opened sit inside the steps, so this makes sure that both steps
    // really ran.
    EXPECT_TRUE(ui.allStepsUsed());
    EXPECT_EQ(SettingsStore::readString(QStringLiteral("newlogShortcut"), Absent),
              QStringLiteral("Ctrl+W"));
    EXPECT_EQ(SettingsStore::readString(QStringLiteral("logreviewShortcut"), Absent),
              QStringLiteral("Ctrl+Q"));
}

// One combination reaches one hot key only: the new-entry hot key registers first and holds
// it, whichever of the two was changed; the review hot key stays silent.
TEST_F(ConfigLogTest, TheSameShortcutForBothGoesToTheNewEntryHotKey) {
    // From the defaults Ctrl+Q / Ctrl+W: the review's list changed, then the new entry's.
    for (const char *both : {"Ctrl+Q", "Ctrl+W"}) {
        SCOPED_TRACE(both);
        const QString text = QString::fromLatin1(both);
        openControlPanel([&text](QDialog &dialog) {
            choose(dialog, "ComboBox1", text);
            choose(dialog, "ComboBox2", text);
            control<QPushButton>(dialog, "Button3")->click();
        });
        // Both hot keys take over the chosen key, but only the first is registered. The second
        // therefore keeps its setting while it receives nothing.
        EXPECT_EQ(logHotKey1->Key(), TextToShortCut(text));
        EXPECT_EQ(logHotKey2->Key(), TextToShortCut(text));
        EXPECT_TRUE(logHotKey1->IsRegistered());
        EXPECT_FALSE(logHotKey2->IsRegistered());
        ui.onNextModal([](QDialog &dialog) {
            EXPECT_EQ(&dialog, frmEntryLog);
            dialog.reject();
        });
        // The last character of the text is the key itself: "Ctrl+Q" gives 'Q', and a letter's
        // virtual key code equals its capital character.
        EXPECT_TRUE(pressHotKey(quint16(text.back().unicode())));
        EXPECT_TRUE(ui.allStepsUsed());

        // Goes back to the defaults for the next round, and shows that the review hot key
        // registers again once it has a combination of its own.
        openControlPanel([](QDialog &dialog) {
            choose(dialog, "ComboBox1", QStringLiteral("Ctrl+Q"));
            choose(dialog, "ComboBox2", QStringLiteral("Ctrl+W"));
            control<QPushButton>(dialog, "Button3")->click();
        });
        EXPECT_TRUE(logHotKey1->IsRegistered() && logHotKey2->IsRegistered());
    }
}

TEST_F(ConfigLogTest, WithPositionSavingTurnedOffNoPositionIsWritten) {
    openControlPanel([](QDialog &dialog) {
        control<QCheckBox>(dialog, "CheckBox2")->setChecked(false);
        control<QPushButton>(dialog, "Button3")->click();
    });
    const Stored written = stored();
    // The switch itself is stored even when it is off. Only the two coordinates are left out, and
    // the global follows at once.
    EXPECT_EQ(written.savewindowPos, QStringLiteral("false"));
    EXPECT_EQ(written.left, Absent);
    EXPECT_EQ(written.top, Absent);
    EXPECT_FALSE(savewindowPos);
}

// A file where the store's folder belongs makes every write fail, as a full disk would.
TEST_F(ConfigLogTest, AFailedWriteIsReportedAndThePanelStaysOpenToRetry) {
    // The name must be that of the store's folder under the private configuration home, or the
    // writes would succeed and nothing would be tested.
    QFile blocker(m_configHome.filePath(QStringLiteral("jotrix")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    openControlPanel([this, &blocker](QDialog &dialog) {
        control<QPushButton>(dialog, "Button3")->click();
        EXPECT_TRUE(dialog.isVisible());
        ASSERT_EQ(ui.messages().size(), 1);
        EXPECT_EQ(ui.messages()[0].icon, QMessageBox::Critical);
        EXPECT_TRUE(ui.messages()[0].text.contains(QStringLiteral("could not be saved")));
        EXPECT_TRUE(ui.messages()[0].text.contains(QStringLiteral("HKEY_CURRENT_USER")));

        // Removing the file clears the way, and the second click on the same open panel must then
        // save and close it.
        ASSERT_TRUE(blocker.remove());
        control<QPushButton>(dialog, "Button3")->click();
        EXPECT_FALSE(dialog.isVisible());
    });
    EXPECT_EQ(SettingsStore::readString(QStringLiteral("newlogShortcut"), Absent),
              QStringLiteral("Ctrl+Q"));
}

TEST_F(ConfigLogTest, TheAlternativeNameIsWrittenOnlyWhenChosen) {
    openControlPanel([](QDialog &dialog) {
        auto *alternative = control<QRadioButton>(dialog, "RadioButton2");
        QLineEdit *edit = control<QLineEdit>(dialog, "Edit1");
        alternative->setChecked(true);
        EXPECT_FALSE(edit->isHidden());
        EXPECT_TRUE(edit->text().isEmpty());
        edit->setText(QStringLiteral("typed, then dropped"));
        control<QRadioButton>(dialog, "RadioButton1")->setChecked(true);
        EXPECT_TRUE(edit->isHidden());
        control<QPushButton>(dialog, "Button3")->click();
    });
    // With the default user chosen, OK stores an empty name, so the typed text is dropped and no
    // earlier name would remain. The default passed here would show if nothing had been written.
    EXPECT_EQ(SettingsStore::readString(QStringLiteral("loggingUsername"), Absent), QString());
    EXPECT_EQ(storedBool(QStringLiteral("loggingdefaultUser")), QStringLiteral("true"));
}

// A stored text that is none of the list's leaves the list unchosen; OK then keeps that hot
// key and its stored text as they were instead of clearing them.
TEST_F(ConfigLogTest, AStoredShortcutOutsideTheListIsKept) {
    // SetUp has already loaded the package with the defaults. The text is stored while the package
    // is unloaded, so that the hot key takes it up on loading.
    host.unloadPackage();
    SettingsStore::writeString(QStringLiteral("newlogShortcut"), QStringLiteral("Ctrl+Alt+F9"));
    host.loadPackage();
    const TShortCut before = logHotKey1->Key();
    ASSERT_EQ(before, TextToShortCut(QStringLiteral("Ctrl+Alt+F9")));

    openControlPanel([](QDialog &dialog) {
        // The list offers Ctrl+Alt with letters only, so this text has no entry and the index is
        // -1.
        EXPECT_EQ(control<QComboBox>(dialog, "ComboBox1")->currentIndex(), -1);
        // Changing the other list shows that OK still applies a valid choice beside one that is
        // left alone.
        choose(dialog, "ComboBox2", QStringLiteral("Ctrl+R"));
        control<QPushButton>(dialog, "Button3")->click();
    });
    EXPECT_EQ(logHotKey1->Key(), before);
    EXPECT_TRUE(logHotKey1->IsRegistered());
    EXPECT_EQ(SettingsStore::readString(QStringLiteral("newlogShortcut"), Absent),
              QStringLiteral("Ctrl+Alt+F9"));
    EXPECT_EQ(logHotKey2->Key(), TextToShortCut(QStringLiteral("Ctrl+R")));
}

TEST_F(ConfigLogTest, ChoosingANodeShowsItsPageAndPreferencesHidesThem) {
    openControlPanel([](QDialog &dialog) {
        QStackedWidget *pages = control<QStackedWidget>(dialog, "Notebook1");
        // The node texts are also the object names of the pages, so one string serves to choose
        // the node and to check its page.
        for (const char *page : {"Logging user", "Shortcuts", "Miscellaneous"}) {
            chooseNode(dialog, QString::fromLatin1(page));
            EXPECT_FALSE(pages->isHidden()) << page;
            EXPECT_EQ(pages->currentWidget()->objectName(), QString::fromLatin1(page));
        }
        chooseNode(dialog, QStringLiteral("Preferences"));
        EXPECT_TRUE(pages->isHidden());
        // The stack is hidden but keeps its current page, here the last one chosen in the loop
        // above.
        EXPECT_EQ(pages->currentWidget()->objectName(), QStringLiteral("Miscellaneous"));
        dialog.reject();
    });
}

TEST_F(ConfigLogTest, AboutOpensTheAboutBoxModally) {
    openControlPanel([this](QDialog &dialog) {
        // Queued from within the running step, because the click below opens the about box on top
        // of the panel and returns only when the box has closed.
        ui.onNextModal([](QDialog &box) {
            EXPECT_EQ(&box, frmAboutBox);
            EXPECT_EQ(box.objectName(), QStringLiteral("TfrmAboutBox"));
            box.accept();
        });
        control<QPushButton>(dialog, "Button2")->click();
        EXPECT_EQ(frmAboutBox, nullptr);
        EXPECT_TRUE(dialog.isVisible());
        dialog.reject();
    });
    // The panel and the about box, each shown once.
    EXPECT_EQ(ui.modalCount(), 2);
}

} // namespace
