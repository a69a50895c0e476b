#pragma once

#include <QList>
#include <QObject>
#include <QString>

namespace Desktop {

// What the process's hot keys do, in words and under stable names, for the desktop: it offers
// them as the application's actions (which a user can bind a key to in the desktop's own
// settings) and as the portal's global shortcuts, and the main window names them.
class HotKeyActions : public QObject {
    Q_OBJECT

public:
    struct Action {
        QString name;        // stable: "new-entry"
        QString description; // for a user: "New work log entry"
        QObject *target = nullptr;
        int id = 0;
    };

    static HotKeyActions &instance();

    // Names the hot key that target holds (or will hold) under id. The action ends with the
    // target.
    void define(QObject *target, int id, const QString &name, const QString &description);
    QList<Action> actions() const;
    // Acts as a press of the action's hot key would, whether or not a key is held; false when
    // no action has that name.
    bool trigger(const QString &name) const;

    // The hot key's handler says what a press led to: refusal is empty when its window opened,
    // else why nothing opened. Whoever triggered the action learns it through answered().
    void answer(QObject *target, int id, const QString &refusal);

    // Tells the listeners that an action, a key or how far keys reach changed.
    void notifyChanged() { emit changed(); }

signals:
    void changed();
    void answered(const QString &name, const QString &refusal);

private:
    HotKeyActions() = default;
    void forget(QObject *target);

    QList<Action> m_actions;
};

} // namespace Desktop
