#pragma once

#include "platform/rtl/Exception.h"

// For clients that reject a record kind; the writer itself never raises it.
class EopCodeError : public Exception {
public:
    using Exception::Exception;
};
