#pragma once

#include <QAction>
#include <QPointer>

// A menu item that puts itself into the IDE's main menu when created and takes itself out
// when destroyed. The owner wires it up through the ordinary action properties.
class TIDEMenuItem : public QAction {
    Q_OBJECT

public:
    // menuName: the component name of a menu-bar entry, or empty for the menu bar itself;
    // position: 0-based place among that menu's items.
    TIDEMenuItem(const QString &menuName, int position);
    ~TIDEMenuItem() override;

private:
    QPointer<QAction> m_parentMenu; // belongs to the host
    bool m_inMenuBar = false;
};
