#pragma once

#include "platform/ota/Interface.h"

#include <QString>
#include <QStringList>

class IOTAModule;

// Plays the host's module services: a test opens projects, units and project groups, and the
// object stands in as BorlandIDEServices while it lives (the previous services come back
// after).
class FakeHostServices {
public:
    FakeHostServices();
    ~FakeHostServices();
    FakeHostServices(const FakeHostServices &) = delete;
    FakeHostServices &operator=(const FakeHostServices &) = delete;

    void openProject(const QString &fileName);
    // A plain source module, neither project nor group.
    void openUnit(const QString &fileName);
    // A group of new projects of those names; active is the index of the active one, -1 for
    // none.
    void openProjectGroup(const QString &fileName, const QStringList &projects, int active = 0);
    void closeAll();

private:
    class Services;
    Services *m_services; // holds a reference
};
