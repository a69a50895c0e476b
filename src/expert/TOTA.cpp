#include "expert/TOTA.h"

#include "platform/gui/MenuItems.h"

#include <QAction>
#include <QMenuBar>

InterfacePtr<INTAServices> TOTA::GetNTAServices() {
    return InterfaceCast<INTAServices>(BorlandIDEServices);
}

QMenuBar *TOTA::GetMainMenu() {
    return GetNTAServices()->GetMainMenu();
}

QWidget *TOTA::GetMenuItems() {
    return GetMainMenu();
}

QAction *TOTA::FindMenuItem(const QString &name) {
    const QList<QAction *> entries = GetMenuItems()->actions();
    for (QAction *entry : entries) {
        if (entry->objectName().compare(name, Qt::CaseInsensitive) == 0)
            return entry;
    }
    return nullptr;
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
