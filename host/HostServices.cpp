#include "HostServices.h"

HostServices::HostServices(QMenuBar *mainMenu)
    : m_mainMenu(mainMenu) {}
