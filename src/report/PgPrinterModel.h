#pragma once

#include "report/PgTypes.h"

#include <QString>

// A text-mode printer model: its display name and its nine escape sequences, each written as
// decimal byte values separated by blanks (empty: nothing is sent).
struct PgPrinterModel {
    const char *name;
    const char *EscPlain;
    const char *EscBold;
    const char *EscItalic;
    const char *EscUnderlineOn;
    const char *EscUnderlineOff;
    const char *EscCompressedOn;
    const char *EscCompressedOff;
    const char *EscPageStart2;
    const char *EscPageStart;

    static constexpr int count = NEC_Pinwriter + 1;
    static const PgPrinterModel &of(TModelo model);
    // The model whose display name is exactly name; false when there is none.
    static bool byName(const QString &name, TModelo &model);
};
