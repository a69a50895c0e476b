#pragma once

#include "platform/rtl/Exception.h"

// A record stream that does not frame the way its registered records expect.
class EReadError : public Exception {
public:
    using Exception::Exception;
};
