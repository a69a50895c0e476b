#pragma once

#include "platform/rtl/Exception.h"

#include <functional>

// The message of the exception the call raises, or "no error".
inline QString messageOf(const std::function<void()> &call) {
    try {
        call();
    } catch (const Exception &error) {
        return error.Message();
    }
    return QStringLiteral("no error");
}
