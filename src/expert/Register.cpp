#include "expert/TWzdLog.h"

// The package's entry: the host calls it once while loading the package.
extern "C" Q_DECL_EXPORT void Register() {
    RegisterLibraryExpert(new TWzdLog);
}
