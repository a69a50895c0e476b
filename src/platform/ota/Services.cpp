/*
 * Holds the services pointer, null until the host sets it.
 */
#include "platform/ota/Services.h"

IBorlandIDEServices *BorlandIDEServices = nullptr;
