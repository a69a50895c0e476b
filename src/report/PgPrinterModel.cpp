/*
 * Holds the fixed table of printer models and finds an entry by enum value or by display name.
 * Rows match TModelo by position alone, and a row's strings fill the struct's fields in
 * declaration order, so the last two are EscPageStart2 and then EscPageStart: in the Epson row "27
 * 64" is EscPageStart.
 */
#include "report/PgPrinterModel.h"

#include <array>

namespace {
// In the order of TModelo.
constexpr std::array<PgPrinterModel, PgPrinterModel::count> kModels{{
    {"CANNON F-60", "27 70 27 54 00", "27 69", "27 54 01", "27 45 01", "27 45 00", "15", "18", "",
     ""},
    {"CANNON LASER", "27 38", "27 79", "", "27 69", "27 82", "27 31 09", "27 31 13", "", ""},
    {"EPSON FX/LX/LQ", "27 70 27 53", "27 69", "27 52", "27 45 01", "27 45 00", "15", "18", "",
     "27 64"},
    {"HP DESKJET", "27 40 115 48 66 27 40 115 48 83", "27 40 115 51 66", "27 40 115 49 83",
     "27 38 100 48 68", "27 38 100 64", "27 40 115 49 54 46 54 72", "27 40 115 49 48 72", "", ""},
    {"HP LASERJET", "27 40 115 48 66 27 40 115 48 83", "27 40 115 53 66", "27 40 115 49 83",
     "27 38 100 68", "27 38 100 64", "27 40 115 49 54 46 54 72", "27 40 115 49 48 72", "", "12"},
    {"HP THINKJET", "27 70", "27 69", "", "27 45 49", "27 45 48", "15", "18", "", ""},
    {"IBM COLOR JET", "27 72", "27 71", "", "27 45 01", "27 45 00", "15", "18", "", ""},
    {"IBM PC GRAPHICS", "27 70 27 55", "27 69", "27 54", "27 45 01", "27 45 00", "15", "18", "",
     ""},
    {"IBM PROPRINTER", "27 70", "27 69", "", "27 45 01", "27 45 00", "15", "18", "", ""},
    {"NEC 3500", "27 72", "27 71", "", "27 45", "27 39", "15", "18", "", ""},
    {"NEC PINWRITER", "27 70 27 53", "27 69", "27 52", "27 45 01", "27 45 00", "15", "18", "", ""},
}};
} // namespace

// Plain indexing with no range check: model must be a position in the table. The reference is to
// static data and stays valid.
const PgPrinterModel &PgPrinterModel::of(TModelo model) {
    return kModels[model];
}

bool PgPrinterModel::byName(const QString &name, TModelo &model) {
    for (int i = 0; i < count; ++i) {
        if (name == QLatin1String(kModels[i].name)) {
            // The position is the enum value: "EPSON FX/LX/LQ" is found at 2 and gives TModelo(2).
            // Without a match, model keeps the caller's value.
            model = TModelo(i);
            return true;
        }
    }
    return false;
}
