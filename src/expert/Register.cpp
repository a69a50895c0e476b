#include "platform/ota/Expert.h"

// The package's entry: the host calls it once while loading the package.
extern "C" Q_DECL_EXPORT void Register()
{
}
