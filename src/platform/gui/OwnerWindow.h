#pragma once

class QWidget;

// A window made without a parent widget names no window it belongs to, and tiling window
// managers (sway, i3) then tile it as if it were a main window. Before it shows, it is given
// its owner as transient parent: the parent's window when there is one, else the window it is
// opened over (the modal window showing, else the active one), else the host's main window.
namespace OwnerWindow {

// The window a dialog opened now belongs to; nullptr when the application shows none.
QWidget *forNewDialog(const QWidget *dialog, QWidget *parent = nullptr);
// Names the owner of a top-level window that has no parent widget, where the window system
// lets the compositor place windows (Wayland); does nothing when it has a parent widget (Qt
// names that) or when there is no owner to name.
void name(QWidget &window, QWidget *parent = nullptr);

} // namespace OwnerWindow
