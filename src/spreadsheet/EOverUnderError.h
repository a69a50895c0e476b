#pragma once

#include "platform/rtl/Exception.h"

// A record body that does not fit the size its frame gives it: raised when a body outgrows
// the 16-bit length word, which would misframe every record after it.
class EOverUnderError : public Exception {
public:
    using Exception::Exception;
};
