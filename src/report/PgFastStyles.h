#pragma once

#include "report/TFuente.h"

#include <QByteArray>
#include <QStringView>

#include <array>

struct PgPrinterModel;

// A printer model's escape sequences as the bytes sent: the page start and the switch to
// each of the sixteen font styles.
class PgFastStyles {
public:
    explicit PgFastStyles(const PgPrinterModel &model);

    // EscPageStart, then EscPageStart2.
    const QByteArray &pageStart() const { return m_pageStart; }
    // EscPlain; EscBold and EscItalic when the style holds them; the compressed switch on or
    // off; the underline switch on or off.
    const QByteArray &style(TFuente font) const { return m_styles[font.toByte()]; }

    // The bytes of one stored sequence: each blank-separated decimal number as one byte (its
    // value modulo 256); a part that is no number is skipped.
    static QByteArray SendSequence(QStringView sequence);

private:
    QByteArray m_pageStart;
    std::array<QByteArray, 16> m_styles;
};
