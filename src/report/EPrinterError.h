#pragma once

#include "platform/rtl/Exception.h"

// A text-mode printer failed, or a columnar report could not be generated.
class EPrinterError : public Exception {
public:
    using Exception::Exception;
};
