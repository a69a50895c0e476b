/*
 * Searches an owner's direct components by lower-cased name; an application object supplies its
 * own component list, other objects their Qt children, and a null owner gives an empty list.
 */
#include "platform/gui/Components.h"

#include "platform/ota/Expert.h"
#include "platform/rtl/LowerCase.h"

namespace Components {

QObjectList Owned(QObject *owner) {
    if (!owner)
        return {};
    if (auto *application = qobject_cast<TApplication *>(owner))
        return application->Components();
    return owner->children();
}

QObject *Find(QObject *owner, const QString &name) {
    if (name.isEmpty())
        return nullptr; // unnamed components cannot be asked for by name
    const QString wanted = LowerCase(name);
    // Deeper descendants are not searched; of several equal names, the first wins.
    for (QObject *component : Owned(owner)) {
        if (LowerCase(component->objectName()) == wanted)
            return component;
    }
    return nullptr;
}

} // namespace Components
