#pragma once

#include <QObjectList>
#include <QString>

// Components and their owners, as the class library sees them: a component owns its Qt
// children, and the application object also owns the top-level components given to it.
namespace Components {

QObjectList Owned(QObject *owner);
// The component owned directly by owner whose name matches ignoring case; none otherwise.
QObject *Find(QObject *owner, const QString &name);

} // namespace Components
