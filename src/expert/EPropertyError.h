#pragma once

#include "platform/rtl/Exception.h"

// A published property that cannot take the value it was given.
class EPropertyError : public Exception {
public:
    using Exception::Exception;
};
