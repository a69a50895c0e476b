#include "expert/TIDEMenuItem.h"

#include "expert/TOTA.h"
#include "platform/gui/MenuItems.h"

#include <QCoreApplication>
#include <QMenu>

TIDEMenuItem::TIDEMenuItem(const QString &menuName, int position) {
    if (menuName.isEmpty()) {
        m_inMenuBar = true;
        TOTA::MenuInsert(position, this);
        return;
    }
    QAction *parentMenu = TOTA::FindMenuItem(menuName);
    if (!parentMenu || !parentMenu->menu())
        throw EMenuError(
            QCoreApplication::translate("TIDEMenuItem", "The IDE has no menu named \"%1\"")
                .arg(menuName));
    MenuItems::insert(parentMenu->menu(), position, this);
    m_parentMenu = parentMenu;
}

TIDEMenuItem::~TIDEMenuItem() {
    if (m_parentMenu) {
        // The host may have dropped its menu already; only a listed item is taken out.
        if (QMenu *items = m_parentMenu->menu()) {
            const int position = MenuItems::indexOf(items, this);
            if (position >= 0)
                MenuItems::remove(items, position);
        }
        m_parentMenu = nullptr;
    } else if (m_inMenuBar) {
        try {
            TOTA::MenuRemove(this);
        } catch (const Exception &) {
            // Already out of the menu bar, or the host is gone: nothing left to undo.
        }
    }
}
