#include "ReviewFixture.h"

#include "platform/rtl/Translations.h"
#include "settings/gui/TfrmConfigLog.h"
#include "support/UserLanguage.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QToolButton>
#include <QTranslator>
#include <QTreeWidget>

namespace {

// Every text a window shows or says: its title, labels, buttons, hints, boxes' choices and
// place holders, menu items, and the cells of its grid's heading.
QString shownTexts(const QWidget &window) {
    QStringList texts{window.windowTitle()};
    const QList<const QWidget *> widgets = window.findChildren<const QWidget *>();
    for (const QWidget *widget : widgets) {
        texts << widget->toolTip() << widget->accessibleName();
        if (const auto *label = qobject_cast<const QLabel *>(widget))
            texts << label->text();
        if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
            texts << button->text();
        if (const auto *edit = qobject_cast<const QLineEdit *>(widget))
            texts << edit->placeholderText();
        if (const auto *box = qobject_cast<const QComboBox *>(widget)) {
            for (int i = 0; i < box->count(); ++i)
                texts << box->itemText(i);
        }
        if (const auto *tree = qobject_cast<const QTreeWidget *>(widget)) {
            for (QTreeWidgetItemIterator it(const_cast<QTreeWidget *>(tree)); *it; ++it)
                texts << (*it)->text(0);
        }
        for (const QAction *action : widget->actions())
            texts << action->text();
    }
    for (const QAction *action : window.findChildren<const QAction *>())
        texts << action->text() << action->toolTip();
    return texts.join(u'\n');
}

// The windows under en_US and es_ES: the catalogue of the language installed as the programs
// install it, and none of the other language's texts in sight.
class UserLanguageWindows : public ReviewTest, public testing::WithParamInterface<UserLanguage> {
protected:
    UserLanguageWindows() {
        add("anna", "c:\\a\\main", "24/12/2026", "09:00 AM", "one");
        language = installTranslations(QLocale(QLatin1StringView(GetParam().locale)));
    }
    ~UserLanguageWindows() override {
        // A translator leaves the application as it goes.
        qDeleteAll(
            QCoreApplication::instance()->findChildren<QTranslator *>(Qt::FindDirectChildrenOnly));
    }
    const char *inLanguage(const char *english, const char *spanish) const {
        return language == u"en" ? english : spanish;
    }
    QString language;
};

TEST_P(UserLanguageWindows, TheReviewAndItsPreviewReadInOneLanguage) {
    ASSERT_EQ(language, QLatin1StringView(GetParam().language));
    QString window;
    QString preview;
    review([&](TfrmReviewLog &w) {
        window = shownTexts(w);
        for (int col = 0; col < 5; ++col)
            window += u'\n' + w.logGrid->Cells(col, 0);
        ui.onNextModal([&](QDialog &dialog) {
            preview = shownTexts(dialog);
            dialog.reject();
        });
        w.ToolButton8->click();
    });
    EXPECT_EQ(foreignTextsIn(window, language), QStringList()) << window.toStdString();
    EXPECT_EQ(foreignTextsIn(preview, language), QStringList()) << preview.toStdString();
    EXPECT_TRUE(window.contains(QString::fromUtf8(inLanguage("Logged By", "Registrado por"))));
    EXPECT_TRUE(preview.contains(QString::fromUtf8(inLanguage("Next Page", "Página siguiente"))))
        << preview.toStdString();
}

TEST_P(UserLanguageWindows, TheControlPanelReadsInOneLanguage) {
    const TfrmConfigLog panel;
    const QString shown = shownTexts(panel);
    EXPECT_EQ(foreignTextsIn(shown, language), QStringList()) << shown.toStdString();
    EXPECT_TRUE(shown.contains(QString::fromUtf8(inLanguage("Shortcuts", "Atajos"))));
}

TEST_P(UserLanguageWindows, TheEntryDialogReadsInOneLanguage) {
    const TfrmEntryLog dialog;
    const QString shown = shownTexts(dialog);
    EXPECT_EQ(foreignTextsIn(shown, language), QStringList()) << shown.toStdString();
    EXPECT_TRUE(shown.contains(QString::fromUtf8(inLanguage("Log entry", "Entrada del registro"))))
        << shown.toStdString();
}

// Qt's own buttons come from Qt's catalogue of the same language.
TEST_P(UserLanguageWindows, QtsOwnButtonsSpeakTheSameLanguage) {
    QMessageBox box(QMessageBox::Question, QString(), QString(),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    EXPECT_EQ(box.button(QMessageBox::Cancel)->text(),
              QString::fromUtf8(inLanguage("Cancel", "Cancelar")));
    EXPECT_EQ(box.button(QMessageBox::No)->text().remove(u'&'),
              QString::fromUtf8(inLanguage("No", "No")));
    EXPECT_EQ(box.button(QMessageBox::Yes)->text().remove(u'&'),
              QString::fromUtf8(inLanguage("Yes", "Sí")));
}

INSTANTIATE_TEST_SUITE_P(Locales, UserLanguageWindows, testing::ValuesIn(userLanguages),
                         [](const auto &info) { return std::string(info.param.language); });

} // namespace
