/*
 * Treats the action list of a menu widget as an indexed list of items, with no copy kept beside
 * it, so queries read the widget's present state. Changes pass index and membership checks, which
 * throw EMenuError before the menu is touched. FindItem walks the same lists recursively and asks
 * matches about one item at a time.
 */
#include "platform/gui/MenuItems.h"

#include "platform/rtl/ShortCut.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QWidget>

namespace MenuItems {

namespace {

void checkFree(QAction *item) {
    for (QObject *owner : item->associatedObjects()) {
        if (qobject_cast<QWidget *>(owner))
            throw EMenuError(QStringLiteral("Menu inserted twice"));
    }
}

void checkIndex(int index, int limit) {
    if (index < 0 || index > limit)
        throw EMenuError(QStringLiteral("Menu index out of range"));
}

} // namespace

int count(QWidget *menu) {
    return int(menu->actions().size());
}

QAction *item(QWidget *menu, int index) {
    // An empty menu gives the limit -1, so every index throws.
    checkIndex(index, count(menu) - 1);
    return menu->actions().at(index);
}

int indexOf(QWidget *menu, QAction *item) {
    return int(menu->actions().indexOf(item));
}

void add(QWidget *menu, QAction *item) {
    insert(menu, count(menu), item);
}

void insert(QWidget *menu, int index, QAction *item) {
    const QList<QAction *> items = menu->actions();
    checkIndex(index, int(items.size()));
    checkFree(item);
    // With three items, index 3 passes the check but has no item to stand before; insertAction
    // given null then appends.
    menu->insertAction(index < items.size() ? items.at(index) : nullptr, item);
}

void remove(QWidget *menu, int index) {
    menu->removeAction(item(menu, index));
}

void remove(QWidget *menu, QAction *item) {
    if (indexOf(menu, item) < 0)
        throw EMenuError(QStringLiteral("Sub-menu is not in menu"));
    menu->removeAction(item);
}

int Command(QAction *item) {
    // Numbers start at 1 and stay on the action as a property, so later calls return the same one.
    // A search by command also numbers the items it compares.
    static int lastCommand = 0;
    const char *const key = "jotrixCommand";
    QVariant command = item->property(key);
    if (!command.isValid()) {
        command = ++lastCommand;
        item->setProperty(key, command);
    }
    return command.toInt();
}

namespace {

TShortCut shortCutOf(const QAction *item) {
    return TextToShortCut(item->shortcut().toString(QKeySequence::PortableText));
}

bool matches(QAction *item, quintptr value, TFindItemKind kind) {
    switch (kind) {
    case fkCommand:
        return quintptr(Command(item)) == value;
    case fkHandle:
        // The null check keeps a search for 0 from matching an item without a submenu.
        return item->menu() && quintptr(item->menu()) == value;
    case fkShortCut:
        return value != scNone && quintptr(shortCutOf(item)) == value;
    }
    return false;
}

} // namespace

QAction *FindItem(QWidget *menu, quintptr value, TFindItemKind kind) {
    for (QAction *item : menu->actions()) {
        // An item is tested before its submenu is entered, and the first hit ends the search.
        if (matches(item, value, kind))
            return item;
        if (QMenu *submenu = item->menu()) {
            if (QAction *found = FindItem(submenu, value, kind))
                return found;
        }
    }
    return nullptr;
}

} // namespace MenuItems
