#pragma once

#include "platform/rtl/Exception.h"

class QAction;
class QWidget;

// A menu's list of items, as the class library offers it on a menu item: a menu bar or a
// drop-down menu holds its items as actions, in order. Errors are the library's menu errors.
class EMenuError : public Exception {
public:
    using Exception::Exception;
};

// How a menu search reads its value: the item's command number, the handle (QMenu *) of the
// item's submenu, or the item's shortcut (TShortCut).
enum TFindItemKind { fkCommand, fkHandle, fkShortCut };

namespace MenuItems {

int count(QWidget *menu);
QAction *item(QWidget *menu, int index);
// The item's position from 0, or -1 when the menu does not list it.
int indexOf(QWidget *menu, QAction *item);
// Appends the item; it must not sit in a menu already.
void add(QWidget *menu, QAction *item);
// Puts the item at index (0 to count); later items move one place on.
void insert(QWidget *menu, int index, QAction *item);
// Takes the item at index out of the menu without freeing it.
void remove(QWidget *menu, int index);
// Takes the item out of the menu without freeing it; it must be listed.
void remove(QWidget *menu, QAction *item);

// The item's command number: unique while the process runs, given on first use.
int Command(QAction *item);
// The first item, depth first through every submenu, with that value of that kind.
QAction *FindItem(QWidget *menu, quintptr value, TFindItemKind kind);

} // namespace MenuItems
