/*
 * Runs the control panel: a tree on the left chooses one of three pages, and OK applies and stores
 * what they hold. The constructor builds the widgets and then loads the stored values into them.
 * Closing goes through done, which on OK first gives the hot keys their new combinations and then
 * writes the settings; Cancel does neither. The hot keys and the savewindowPos flag are shared
 * with the running expert, so accepted changes take effect without a restart.
 */
#include "settings/gui/TfrmConfigLog.h"

#include "expert/ExpertState.h"
#include "expert/THotKeyLog.h"
#include "platform/desktop/HotKeyActions.h"
#include "platform/gui/AccessibleName.h"
#include "platform/gui/HeadingBand.h"
#include "platform/gui/OneLineValidator.h"
#include "platform/gui/UserInterface.h"
#include "platform/gui/WindowPlacement.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/ShortCut.h"
#include "settings/gui/HotKeyReachNote.h"
#include "settings/gui/TfrmAboutBox.h"
#include "settings/gui/WindowPositions.h"
#include "settings/SettingsStore.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QStackedWidget>
#include <QTreeWidget>

#include <algorithm>
#include <memory>
#include <vector>

TfrmConfigLog *frmConfigLog = nullptr;

namespace {

constexpr int TextLimit = 255; // the most of a stored text the dialog holds

// The texts both shortcut lists offer, in their order.
QStringList shortcutTexts() {
    // The list has 108 texts: 2 x 26 letters, 4 x 12 function keys and 8 editing keys. FormCreate
    // looks the stored texts up by exact spelling, so respelling an entry here leaves a setting
    // stored under the old spelling unchosen.
    QStringList texts;
    for (const char *prefix : {"Ctrl+", "Ctrl+Alt+"}) {
        for (char letter = 'A'; letter <= 'Z'; ++letter)
            texts << QLatin1StringView(prefix) + QLatin1Char(letter);
    }
    for (const char *prefix : {"", "Ctrl+", "Shift+", "Shift+Ctrl+"}) {
        for (int number = 1; number <= 12; ++number)
            texts << QLatin1StringView(prefix) + QStringLiteral("F%1").arg(number);
    }
    texts << QStringLiteral("Ins") << QStringLiteral("Shift+Ins") << QStringLiteral("Ctrl+Ins")
          << QStringLiteral("Del") << QStringLiteral("Shift+Del") << QStringLiteral("Ctrl+Del")
          << QStringLiteral("Alt+BkSp") << QStringLiteral("Shift+Alt+BkSp");
    return texts;
}

QFont boldFont(const QWidget *widget) {
    QFont font = widget->font();
    font.setBold(true);
    return font;
}

QLabel *addLabel(QWidget *parent, const QString &text, int x, int y) {
    auto *label = new QLabel(text, parent);
    label->move(x, y);
    label->adjustSize();
    return label;
}

void addLine(QWidget *parent, int y, int width) {
    auto *line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setGeometry(0, y, width, 2);
}

// The white band at the top of the dialog and of each page: a bold title, one line of text
// and a line under it.
void addBand(QWidget *parent, const QString &name, const QString &title, const QString &text,
             int width) {
    auto *band = new QWidget(parent);
    band->setObjectName(name);
    band->setGeometry(0, 0, width, 45);
    paintAsHeadingBand(*band);
    QLabel *heading = addLabel(band, title, 8, 4);
    heading->setFont(boldFont(band));
    // addLabel measured the title in the plain font; without a second measurement the wider bold
    // text could be cut off.
    heading->adjustSize();
    addLabel(band, text, 8, 20);
    // The line is a child of parent, not of band: at y 45 it lies just below the band's 45 pixels,
    // where band would clip it.
    addLine(parent, 45, width);
}

void place(QWidget *widget, int x, int y) {
    widget->move(x, y);
    widget->adjustSize();
}

// The shortcut a list asks for; a list with nothing chosen leaves the hot key as it is.
TShortCut chosenKey(const QComboBox *list, const THotKeyLog *hotKey) {
    return list->currentIndex() >= 0 ? TextToShortCut(list->currentText()) : hotKey->Key();
}

} // namespace

TfrmConfigLog::TfrmConfigLog(QWidget *parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("TfrmConfigLog"));
    setWindowTitle(QStringLiteral("Jotrix Expert"));
    // The Arial-metric face keeps the texts inside the places laid out for them.
    setFont(QFont(QStringLiteral("Liberation Sans"), 8));
    setFixedSize(418, 260);

    // The order matters. TreeView1Click uses the notebook that setupPages creates, so setupHeader
    // must not select a node; setupTabOrder needs the widgets of all three steps before it; and
    // FormCreate relies on the toggled connections made in setupPages. The font is set ahead of
    // them because labels, buttons and lists take their sizes from it.
    setupHeader();
    setupPages();
    setupButtons();
    setupTabOrder();
    FormCreate();
}

void TfrmConfigLog::setupHeader() {
    addBand(this, QStringLiteral("Panel1"), tr("Jotrix Control Panel"),
            tr("Configure preferences for the Jotrix Expert within the Delphi IDE."), width());

    TreeView1 = new QTreeWidget(this);
    TreeView1->setObjectName(QStringLiteral("TreeView1"));
    TreeView1->setGeometry(0, 48, 129, 177);
    TreeView1->setHeaderHidden(true);
    TreeView1->setAccessibleName(tr("Preference pages"));
    // This parent node carries no page name, so choosing it matches no page and TreeView1Click
    // hides the notebook.
    auto *preferences = new QTreeWidgetItem(TreeView1, {tr("Preferences")});
    // Each node shows its page's title and knows the page by its name.
    for (const char *page :
         {QT_TR_NOOP("Logging user"), QT_TR_NOOP("Shortcuts"), QT_TR_NOOP("Miscellaneous")}) {
        auto *node = new QTreeWidgetItem(preferences, {tr(page)});
        // The untranslated literal is stored because addPage gives the same literal to the page as
        // its object name. The two spellings must stay equal, or the node finds no page.
        node->setData(0, Qt::UserRole, QString::fromLatin1(page));
    }
    TreeView1->expandAll();
    // The chosen node stays marked while the focus is on the page.
    QPalette palette = TreeView1->palette();
    for (QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText})
        palette.setColor(QPalette::Inactive, role, palette.color(QPalette::Active, role));
    TreeView1->setPalette(palette);
    // Keyboard moves through the tree choose pages as clicks do.
    connect(TreeView1, &QTreeWidget::itemSelectionChanged, this, &TfrmConfigLog::TreeView1Click);
}

void TfrmConfigLog::setupPages() {
    auto *panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("Panel2"));
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setGeometry(132, 48, 285, 177);
    Notebook1 = new QStackedWidget(panel);
    Notebook1->setObjectName(QStringLiteral("Notebook1"));
    auto *panelLayout = new QHBoxLayout(panel);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    panelLayout->addWidget(Notebook1);
    // Hidden explicitly, so the panel stays empty until TreeView1Click finds a page for the chosen
    // node.
    Notebook1->hide();

    // The bands are laid out by hand and the pages have no final size yet, so the width comes from
    // the panel: 285 less its frame on both sides.
    const int pageWidth = panel->contentsRect().width();
    auto addPage = [&](const char *name, const QString &text) {
        auto *page = new QWidget;
        page->setObjectName(QLatin1String(name));
        addBand(page, page->objectName() + QStringLiteral("Band"), tr(name), text, pageWidth);
        Notebook1->addWidget(page);
        return page;
    };

    QWidget *user = addPage(QT_TR_NOOP("Logging user"),
                            tr("Details of the username logged against log entries."));
    RadioButton1 = new QRadioButton(tr(" Use &logged-in Windows username"), user);
    RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
    place(RadioButton1, 8, 60);
    // Checked before the toggled connections below exist, so this does not run RadioButton1Click;
    // the hide call further down puts Edit1 in the matching state.
    RadioButton1->setChecked(true);
    RadioButton2 = new QRadioButton(tr(" Use alte&rnative username"), user);
    RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
    place(RadioButton2, 8, 82);
    Edit1 = new QLineEdit(user);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setAccessibleName(tr("Alternative username"));
    Edit1->setMaxLength(TextLimit);
    // The name goes into every entry's one-line USER value.
    Edit1->setValidator(new OneLineValidator(Edit1));
    // At its place unless the option's text reaches it in the face used: then just after the
    // text, as wide as the page still allows.
    const int editLeft = std::max(154, RadioButton2->geometry().right() + 6);
    // With a frame 1 wide this gives 285 - 2 - 6 = 277, so at its usual place the field gets 277 -
    // 154 = 123, the full width. If the option's text ends at 170, the field starts at 176 and is
    // 101 wide.
    const int pageRight = 285 - 2 * panel->frameWidth() - 6;
    Edit1->setGeometry(editLeft, 80, std::min(123, pageRight - editLeft),
                       Edit1->sizeHint().height());
    Edit1->hide();
    // Chosen with Alt+R or a click, the option is followed by typing the name.
    connect(RadioButton2, &QRadioButton::clicked, this, [this] {
        // This hangs on clicked, which setChecked does not emit, so loading the stored choice in
        // FormCreate does not move the focus.
        if (RadioButton2->isChecked())
            Edit1->setFocus(Qt::ShortcutFocusReason);
    });
    for (QRadioButton *button : {RadioButton1, RadioButton2}) {
        // A change of option emits toggled from both buttons; only the one that becomes checked is
        // passed on, so the handler runs once with the new choice.
        connect(button, &QRadioButton::toggled, this, [this, button](bool checked) {
            if (checked)
                RadioButton1Click(button);
        });
    }

    QWidget *shortcuts =
        addPage(QT_TR_NOOP("Shortcuts"), tr("User-defined shortcuts within the Delphi IDE."));
    const QStringList texts = shortcutTexts();
    auto addList = [&](const QString &name, const QString &caption, int labelY, int listY) {
        auto *list = new QComboBox(shortcuts);
        list->setObjectName(name);
        list->addItems(texts);
        // A popup of twenty rows with a scroll bar: styles that open the list over the
        // current item otherwise make it as high as the screen.
        list->setStyleSheet(QStringLiteral("QComboBox { combobox-popup: 0; }"));
        list->setMaxVisibleItems(20);
        list->setGeometry(126, listY, 93, list->sizeHint().height());
        // As the caption's buddy, the list gets the focus when the caption's Alt letter is
        // pressed.
        addLabel(shortcuts, caption, 8, labelY)->setBuddy(list);
        return list;
    };
    ComboBox1 = addList(QStringLiteral("ComboBox1"), tr("&New log entry shortcut"), 60, 56);
    ComboBox2 = addList(QStringLiteral("ComboBox2"), tr("Log re&view shortcut"), 88, 84);
    auto *reachNote = new QLabel(shortcuts);
    reachNote->setObjectName(QStringLiteral("HotKeyReachNote"));
    reachNote->setWordWrap(true);
    reachNote->setGeometry(8, 114, 270, 60);
    reachNote->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Rebuilds the whole note from the present state of the hot keys. A hot key that does not
    // exist is left out, so the panel can be built without them.
    const auto showReach = [reachNote] {
        QList<HotKeyReachNote::Bound> bound;
        for (const TlogHotKey *hotKey : {logHotKey1, logHotKey2}) {
            if (hotKey)
                bound.append({hotKey->DesktopDescription(),
                              QStringLiteral("--") + hotKey->DesktopName(),
                              hotKey->DesktopTrigger()});
        }
        reachNote->setText(HotKeyReachNote::text(Desktop::hotKeyReach(), bound));
    };
    // Run once for the state at opening, then at each change. The label is the context object of
    // the connection, so the connection ends with it and the captured pointer is not used
    // afterwards.
    showReach();
    // The desktop may answer while the panel is open.
    connect(&Desktop::HotKeyActions::instance(), &Desktop::HotKeyActions::changed, reachNote,
            showReach);

    QWidget *misc =
        addPage(QT_TR_NOOP("Miscellaneous"), tr("Miscellaneous settings for Jotrix Expert."));
    CheckBox1 = new QCheckBox(tr(" Default to &filter log entries for current unit only"), misc);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    place(CheckBox1, 8, 60);
    addLabel(misc, tr("when opening log review window."), 29, 75);
    CheckBox2 = new QCheckBox(tr(" &Save log window positions when closing."), misc);
    CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
    place(CheckBox2, 8, 96);
    // The captions start with a blank, as designed; what a screen reader says does not.
    for (QAbstractButton *button :
         std::initializer_list<QAbstractButton *>{RadioButton1, RadioButton2, CheckBox1, CheckBox2})
        AccessibleName::fromCaption(*button);
}

void TfrmConfigLog::setupButtons() {
    // At a height of 260 the bar starts at 228, with its line at 226. The buttons stand at 228 + 7
    // / 2 = 231 in integer division and end at 256.
    const int barTop = height() - 32;
    addLine(this, barTop - 2, width());
    auto addButton = [this, barTop](const QString &name, const QString &text, int x) {
        auto *button = new QPushButton(text, this);
        button->setObjectName(name);
        button->setGeometry(x, barTop + (32 - 25) / 2, 75, 25);
        // A focused button with autoDefault on would take Enter for itself; with it off, Enter
        // stays with OK, the default button.
        button->setAutoDefault(false);
        return button;
    };
    Button2 = addButton(QStringLiteral("Button2"), tr("&About..."), 8);
    // Takes the focus by mouse only, so Tab passes it by; setupTabOrder leaves it out as well.
    Button2->setFocusPolicy(Qt::ClickFocus);
    connect(Button2, &QPushButton::clicked, this, &TfrmConfigLog::Button2Click);
    // At a width of 418 OK covers 254 to 329 and Cancel starts at 335, which leaves 6 pixels
    // between them and 8 at the right edge.
    Button3 = addButton(QStringLiteral("Button3"), tr("OK"), width() - 2 * 75 - 14);
    Button3->setDefault(true);
    connect(Button3, &QPushButton::clicked, this, &QDialog::accept);
    // Escape rejects the dialog, as this Cancel button does.
    Button4 = addButton(QStringLiteral("Button4"), tr("Cancel"), width() - 75 - 8);
    connect(Button4, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmConfigLog::setupTabOrder() {
    QWidget *const order[] = {TreeView1, RadioButton1, RadioButton2, Edit1,   ComboBox1,
                              ComboBox2, CheckBox1,    CheckBox2,    Button3, Button4};
    // Links each widget to the one before it, so the array's order is the Tab order. Edit1 keeps
    // its place in the chain while hidden and is skipped then.
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void TfrmConfigLog::FormCreate() {
    using namespace SettingsStore;
    // Both shortcut texts are kept as read so that writeSettings can put back one the lists do not
    // offer. A stored "ctrl+q" matches no entry; pressing OK without choosing another stores
    // "ctrl+q" again and gives the hot key the combination it already has.
    m_storedNewlogShortcut =
        readString(QStringLiteral("newlogShortcut"), QStringLiteral("Ctrl+Q")).left(TextLimit);
    m_storedLogreviewShortcut =
        readString(QStringLiteral("logreviewShortcut"), QStringLiteral("Ctrl+W")).left(TextLimit);
    const bool loggingdefaultUser = readBool(QStringLiteral("loggingdefaultUser"), true);
    const QString loggingUsername =
        readString(QStringLiteral("loggingUsername"), QString()).left(TextLimit);
    CheckBox1->setChecked(readBool(QStringLiteral("defaultcurrentUnit"), false));
    CheckBox2->setChecked(readBool(QStringLiteral("savewindowPos"), true));

    // Exact, case-sensitive match; a text that is not one of the list's leaves it unchosen.
    ComboBox1->setCurrentIndex(ComboBox1->findText(m_storedNewlogShortcut));
    ComboBox2->setCurrentIndex(ComboBox2->findText(m_storedLogreviewShortcut));

    // RadioButton1 is already checked, so the first branch emits no toggled signal and Edit1 stays
    // hidden. The second branch does emit it, and RadioButton1Click unhides the field before the
    // next test looks at it.
    if (loggingdefaultUser)
        RadioButton1->setChecked(true);
    else
        RadioButton2->setChecked(true);
    // isHidden tells the field's own state. isVisible would be false for either option here, since
    // the dialog has not been shown yet.
    if (!Edit1->isHidden())
        Edit1->setText(loggingUsername);
}

void TfrmConfigLog::setVisible(bool visible) {
    // Placed before the window first shows: only then is the place taken as the frame's.
    if (visible && !isVisible())
        FormShow();
    QDialog::setVisible(visible);
}

void TfrmConfigLog::FormShow() {
    // The place is worked out for the window with its frame, whose size is only an estimate before
    // the first show; the size handed to place below is the one without the frame.
    const QSize outer = size().grownBy(WindowPlacement::expectedFrameMargins());
    WindowPlacement::place(*this,
                           savewindowPos
                               ? SettingsStore::readPosition(QStringLiteral("frmConfigLog"), outer)
                               : SettingsStore::centredPosition(outer),
                           size());
}

void TfrmConfigLog::TreeView1Click() {
    const QList<QTreeWidgetItem *> selected = TreeView1->selectedItems();
    // A cleared selection leaves the page in view as it is.
    if (selected.isEmpty())
        return;
    const QString name = selected.first()->data(0, Qt::UserRole).toString();
    for (int index = 0; index < Notebook1->count(); ++index) {
        if (Notebook1->widget(index)->objectName() == name) {
            Notebook1->setCurrentIndex(index);
            break;
        }
    }
    // The current page bears the chosen name only if the loop found it. Otherwise the previous
    // page is still current, and hiding the notebook keeps it from showing under the wrong node.
    Notebook1->setVisible(Notebook1->currentWidget()->objectName() == name);
}

void TfrmConfigLog::RadioButton1Click(QObject *Sender) {
    Edit1->setVisible(Sender == RadioButton2);
}

void TfrmConfigLog::Button2Click() {
    auto box = std::make_unique<TfrmAboutBox>();
    frmAboutBox = box.get();
    // Declared after box, the guard runs before box is destroyed, also when showModal throws, so
    // frmAboutBox does not point to a deleted window.
    const auto clear = qScopeGuard([] { frmAboutBox = nullptr; });
    UserInterface::current().showModal(*box);
}

void TfrmConfigLog::done(int result) {
    // OK arrives here as Accepted, Cancel and Escape as Rejected, which skips saving. When saving
    // fails the base class is not called, so the dialog stays open with its choices.
    if (result == QDialog::Accepted && !FormClose())
        return;
    QDialog::done(result);
}

bool TfrmConfigLog::FormClose() {
    // Accepting needs both hot keys, although building the panel does not: applyShortcuts uses
    // them without a test for null.
    Q_ASSERT(logHotKey1 && logHotKey2);
    // Done before the settings are written, so the new combinations stay in use when saving fails,
    // as the message says. A Cancel after that does not take them back.
    applyShortcuts();

    try {
        writeSettings();
    } catch (const Exception &error) {
        UserInterface::current().messageBox(
            this, QMessageBox::Critical, QStringLiteral("Jotrix Expert"),
            tr("The settings could not be saved.\n\n%1\n\nThe shortcuts chosen are in "
               "use until the IDE closes. Press OK to try again.")
                .arg(error.Message()));
        return false;
    }
    return true;
}

void TfrmConfigLog::writeSettings() {
    using namespace SettingsStore;
    // Index -1 means the list has no choice, and the text read at opening is written back instead
    // of an empty one.
    auto chosenText = [](const QComboBox *list, const QString &stored) {
        return list->currentIndex() >= 0 ? list->currentText() : stored;
    };
    // The writes run in turn and the first that throws ends the method. Values written before it
    // stay stored, and pressing OK again repeats them all.
    writeString(QStringLiteral("newlogShortcut"), chosenText(ComboBox1, m_storedNewlogShortcut));
    writeString(QStringLiteral("logreviewShortcut"),
                chosenText(ComboBox2, m_storedLogreviewShortcut));
    writeBool(QStringLiteral("loggingdefaultUser"), RadioButton1->isChecked());
    // isVisible would not do here either: the field is also out of sight while another page is in
    // front, and its name has to be stored then too. With the first option chosen, an empty name
    // is stored.
    writeString(QStringLiteral("loggingUsername"), Edit1->isHidden() ? QString() : Edit1->text());
    writeBool(QStringLiteral("defaultcurrentUnit"), CheckBox1->isChecked());
    writeBool(QStringLiteral("savewindowPos"), CheckBox2->isChecked());
    // The flag in use changes only once its value has been stored; if a write above throws, it
    // keeps its old state.
    savewindowPos = CheckBox2->isChecked();
    if (savewindowPos)
        writePosition(QStringLiteral("frmConfigLog"), pos());
}

void TfrmConfigLog::applyShortcuts() {
    // A combination the other hot key still holds would be refused, so both are released before
    // either registers its new key: a swap works at once, and when both are given one
    // combination the new-entry hot key, registering first, holds it.
    const std::pair<THotKeyLog *, QComboBox *> hotKeys[] = {{logHotKey1, ComboBox1},
                                                            {logHotKey2, ComboBox2}};
    // The earlier states are remembered so that a hot key that was disabled gets its new
    // combination but stays disabled.
    bool enabled[2];
    for (int i = 0; i < 2; ++i) {
        enabled[i] = hotKeys[i].first->Enabled();
        hotKeys[i].first->SetEnabled(false);
    }
    // This needs a loop of its own between the other two: setting and enabling one hot key before
    // the other is released would bring the refusal back.
    for (const auto &[hotKey, list] : hotKeys)
        hotKey->SetHotKey(chosenKey(list, hotKey));
    for (int i = 0; i < 2; ++i)
        hotKeys[i].first->SetEnabled(enabled[i]);
}
