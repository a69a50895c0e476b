#pragma once

#include "platform/ota/Services.h"

#include <QString>

class QAction;
class QMenuBar;
class QWidget;

// Static wrappers over the host's services. Nothing is cached: every call asks the host again,
// and a host without the service fails with the interface-cast error.
class TOTA {
public:
    TOTA() = delete;

    static InterfacePtr<INTAServices> GetNTAServices();
    static QMenuBar *GetMainMenu();
    // The menu bar's list of entries.
    static QWidget *GetMenuItems();
    // The menu-bar entry whose component name matches, ignoring case; none when no entry does.
    // Submenus are not searched.
    static QAction *FindMenuItem(const QString &name);
    static void MenuAdd(QAction *item);
    static void MenuInsert(int position, QAction *item);
    static void MenuDelete(int position);
    static int MenuIndexOf(QAction *item);
    static void MenuRemove(QAction *item);
};
