#pragma once

#include <QObject>

// The engine's enumerations; each value's number is its position from 0. They live in a
// namespace only so that the meta-object system knows their names (a property of one of these
// types can be read and written by name); the using-declarations below keep them unqualified.
namespace PgTypes {
Q_NAMESPACE

// Text-mode printer models.
enum TModelo : quint8 {
    Cannon_F60,
    Cannon_Laser,
    Epson_FX,
    HP_Deskjet,
    HP_Laserjet,
    HP_Thinkjet,
    IBM_Color_Jet,
    IBM_PC_Graphics,
    IBM_Proprinter,
    NEC_3500,
    NEC_Pinwriter
};
Q_ENUM_NS(TModelo)

// Where a printer's pages go: the text-mode printer or the platform printer.
enum TPrinterMode : quint8 { pmFast, pmWindows };
Q_ENUM_NS(TPrinterMode)

// Kind of a line or box.
enum TLinea : quint8 { Simple, Doble };
Q_ENUM_NS(TLinea)

// One font attribute of a text run.
enum TTipoFuente : quint8 { fntBold, fntItalics, fntUnderline, Comprimido };
Q_ENUM_NS(TTipoFuente)

// The preview window's first magnification.
enum TInitialZoom : quint8 { zReal, zWidth, zHeight };
Q_ENUM_NS(TInitialZoom)

// State of a text-mode printer.
enum TStatus : quint8 { Lista, OffLine, SinPapel, Apagada, Desconocido };
Q_ENUM_NS(TStatus)

// A report driver's choice for one run; the …Default values leave the printer's own setting.
enum TPgPrinterMode : quint8 { rmFast, rmWindows, rmDefault };
Q_ENUM_NS(TPgPrinterMode)
enum TPgPreviewType : quint8 { pYes, pNo, pDefault };
Q_ENUM_NS(TPgPreviewType)

} // namespace PgTypes

using PgTypes::TModelo;
using enum PgTypes::TModelo;
using PgTypes::TPrinterMode;
using enum PgTypes::TPrinterMode;
using PgTypes::TLinea;
using enum PgTypes::TLinea;
using PgTypes::TTipoFuente;
using enum PgTypes::TTipoFuente;
using PgTypes::TInitialZoom;
using enum PgTypes::TInitialZoom;
using PgTypes::TStatus;
using enum PgTypes::TStatus;
using PgTypes::TPgPrinterMode;
using enum PgTypes::TPgPrinterMode;
using PgTypes::TPgPreviewType;
using enum PgTypes::TPgPreviewType;
