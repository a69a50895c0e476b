#pragma once

#include <QDBusContext>
#include <QObject>
#include <QVariantList>
#include <QVariantMap>

class HostMainWindow;

// The running IDE on the session bus, as the desktop expects of an application: its actions
// (the add-in's hot keys, by name) can be called from the desktop's menus, from a key bound in
// the desktop's own keyboard settings through "jotrix-ide --new-entry", or from any program of
// the session.
class DesktopService : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Application")

public:
    // The bus name and the desktop entry's name; the object's path follows from it.
    static QString serviceName();
    static QString objectPath();

    explicit DesktopService(HostMainWindow &window);
    ~DesktopService() override;
    // Takes the name on the session bus; false (and error set) when there is no bus or another
    // IDE holds the name.
    bool publish(QString *error);

public slots:
    void Activate(const QVariantMap &platformData);
    void Open(const QStringList &uris, const QVariantMap &platformData);
    void ActivateAction(const QString &actionName, const QVariantList &parameter,
                        const QVariantMap &platformData);

private:
    HostMainWindow &m_window;
    bool m_published = false;
};
