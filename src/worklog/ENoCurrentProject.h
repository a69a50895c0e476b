#pragma once

#include "platform/rtl/Exception.h"

// The host has no single current project, so there is no work log to open: no project is
// open, or several are open outside a project group, or the group has no active project.
class ENoCurrentProject : public Exception {
public:
    ENoCurrentProject()
        : Exception(QStringLiteral("There is no current project. Open one project, or a project "
                                   "group with an active project, and try again.")) {}
};
