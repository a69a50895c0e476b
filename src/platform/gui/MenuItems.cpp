#include "platform/gui/MenuItems.h"

#include <QAction>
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

} // namespace MenuItems
