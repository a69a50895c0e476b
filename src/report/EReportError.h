#pragma once

#include "platform/rtl/Exception.h"

// Declared beside EPrinterError for report code; the engine itself raises none.
class EReportError : public Exception {
public:
    using Exception::Exception;
};
