#pragma once

#include "report/EPrinterError.h"

#include <QString>

// The message of the EPrinterError a print raised to its caller; empty when it raised none.
template <typename Print> QString printerErrorOf(Print &&print) {
    try {
        print();
    } catch (const EPrinterError &error) {
        return error.Message();
    }
    return {};
}
