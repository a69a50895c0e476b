#pragma once

#include <QtGlobal>

// The engine's enumerations; each value's number is its position from 0.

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

// Where a printer's pages go: the text-mode printer or the platform printer.
enum TPrinterMode : quint8 { pmFast, pmWindows };

// Kind of a line or box.
enum TLinea : quint8 { Simple, Doble };

// The preview window's first magnification.
enum TInitialZoom : quint8 { zReal, zWidth, zHeight };

// State of a text-mode printer.
enum TStatus : quint8 { Lista, OffLine, SinPapel, Apagada, Desconocido };

// A report driver's choice for one run; the …Default values leave the printer's own setting.
enum TPgPrinterMode : quint8 { rmFast, rmWindows, rmDefault };
enum TPgPreviewType : quint8 { pYes, pNo, pDefault };
