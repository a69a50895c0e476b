#include "platform/desktop/HotKeyActions.h"

#include "platform/desktop/HotKeyEvent.h"

#include <QCoreApplication>

namespace Desktop {

HotKeyActions &HotKeyActions::instance() {
    static HotKeyActions actions;
    return actions;
}

void HotKeyActions::define(QObject *target, int id, const QString &name,
                           const QString &description) {
    const bool watched = std::any_of(m_actions.cbegin(), m_actions.cend(),
                                     [target](const Action &a) { return a.target == target; });
    m_actions.removeIf(
        [&](const Action &a) { return (a.target == target && a.id == id) || a.name == name; });
    m_actions.append({name, description, target, id});
    if (!watched)
        connect(target, &QObject::destroyed, this, [this, target] { forget(target); });
    emit changed();
}

QList<HotKeyActions::Action> HotKeyActions::actions() const {
    return m_actions;
}

bool HotKeyActions::trigger(const QString &name) const {
    for (const Action &action : m_actions) {
        if (action.name == name) {
            QCoreApplication::postEvent(action.target, new HotKeyEvent(action.id));
            return true;
        }
    }
    return false;
}

void HotKeyActions::answer(QObject *target, int id, const QString &refusal) {
    for (const Action &action : std::as_const(m_actions)) {
        if (action.target == target && action.id == id) {
            emit answered(action.name, refusal);
            return;
        }
    }
}

void HotKeyActions::forget(QObject *target) {
    if (m_actions.removeIf([target](const Action &a) { return a.target == target; }) > 0)
        emit changed();
}

} // namespace Desktop
