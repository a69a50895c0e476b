#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

namespace Desktop {

// KDE Plasma's store of global shortcuts (kglobalaccel, which KWin runs under Wayland). Its
// shortcuts portal before Plasma 6.1 takes a session's shortcuts only when the session is
// created, keeps what it stored at every later creation and ignores a bind: a key changed while
// the program runs is set here, as Plasma's own keyboard settings set it.
namespace KdeShortcutStore {

// The keys the store binds to the shortcut of the component (the portal's session token, or the
// program's id where the portal knew it); empty where it holds no such shortcut or does not run.
QList<int> keysOf(const QString &component, const QString &shortcutId);
// Binds the shortcut of the component to the combination; false when the store refused or
// has no name for the key.
bool bind(const QString &component, const QString &shortcutId, const QString &description,
          quint32 modifiers, quint16 virtualKey);
// The combination as the store keeps it: Qt's key code with its modifier bits; 0 for a key it
// has no name for.
int keyCodeOf(quint32 modifiers, quint16 virtualKey);

} // namespace KdeShortcutStore

} // namespace Desktop
