/*
 * Gives access to the host's main menu: lookup by name, command or handle, editing of the
 * top-level entries, and running an entry from code. Each call asks the host's services for the
 * menu bar again, so no pointer to it is kept here. The menu bar serves both as the main menu and
 * as the container that MenuItems edits.
 */
#include "expert/TOTA.h"

#include "platform/gui/MenuItems.h"
#include "platform/gui/TImageList.h"
#include "platform/rtl/LowerCase.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

QMenuBar *TOTA::GetMainMenu() {
    return GetNTAServices()->GetMainMenu();
}

QWidget *TOTA::GetMenuItems() {
    return GetMainMenu();
}

// The main menu shows the IDE's images: the image list the menu bar holds.
TImageList *TOTA::GetMenuImages() {
    // Only direct children are searched, so an image list deeper in the menu bar isn't found and
    // the result is null.
    return GetMainMenu()->findChild<TImageList *>(QString(), Qt::FindDirectChildrenOnly);
}

// A menu name is an identifier: only A to Z fold, whatever else the name holds.
QAction *TOTA::FindMenuItem(const QString &name) {
    const QString wanted = LowerCase(name);
    // These are the menu bar's own actions; entries inside the drop-down menus are not searched by
    // name.
    const QList<QAction *> entries = GetMenuItems()->actions();
    for (QAction *entry : entries) {
        if (LowerCase(entry->objectName()) == wanted)
            return entry;
    }
    return nullptr;
}

QAction *TOTA::FindMenuItem(quintptr value, TFindItemKind kind) {
    return MenuItems::FindItem(GetMainMenu(), value, kind);
}

void TOTA::MenuAdd(QAction *item) {
    MenuItems::add(GetMenuItems(), item);
}

void TOTA::MenuInsert(int position, QAction *item) {
    MenuItems::insert(GetMenuItems(), position, item);
}

void TOTA::MenuDelete(int position) {
    MenuItems::remove(GetMenuItems(), position);
}

int TOTA::MenuIndexOf(QAction *item) {
    return MenuItems::indexOf(GetMenuItems(), item);
}

void TOTA::MenuRemove(QAction *item) {
    MenuItems::remove(GetMenuItems(), item);
}

bool TOTA::DispatchCommand(quint16 command) {
    QAction *item = MenuItems::FindItem(GetMainMenu(), command, fkCommand);
    if (!item)
        return false;
    // True tells that the command was found, not that a handler ran: a disabled action ignores
    // trigger().
    item->trigger();
    return true;
}

bool TOTA::DispatchPopup(QMenu *menuHandle) {
    QAction *item = MenuItems::FindItem(GetMainMenu(), quintptr(menuHandle), fkHandle);
    if (!item)
        return false;
    // Emitting the signal runs the handlers that prepare the menu, without opening it on the
    // screen.
    emit item->menu()->aboutToShow();
    return true;
}

// Throws whatever the arguments are, and leaves both output parameters as they were.
void TOTA::GetOle2AcceleratorTable(void *&, int &, const QList<int> &) {
    GetMainMenu();
    throw EMenuError(QStringLiteral(
        "GetOle2AcceleratorTable is not supported by this host: its menus have no accelerator "
        "tables to merge"));
}
