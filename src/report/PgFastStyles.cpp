/*
 * Converts a printer model's escape texts to bytes once, in the constructor, and joins them into a
 * complete switch string for each of the sixteen fonts, so a font change while printing is a plain
 * array lookup.
 */
#include "report/PgFastStyles.h"

#include "report/PgPrinterModel.h"

#include <QString>

QByteArray PgFastStyles::SendSequence(QStringView sequence) {
    QByteArray bytes;
    for (const QStringView part : sequence.split(u' ', Qt::SkipEmptyParts)) {
        bool isNumber = false;
        // Read as decimal, leading zeros included: "27 45 01" gives the bytes 27, 45 and 1. The
        // double modulo below also brings negatives into range, so -1 becomes 255.
        const int value = part.toInt(&isNumber);
        if (isNumber)
            bytes.append(char(((value % 256) + 256) % 256));
    }
    return bytes;
}

PgFastStyles::PgFastStyles(const PgPrinterModel &model) {
    const auto bytesOf = [](const char *sequence) {
        return SendSequence(QString::fromLatin1(sequence));
    };
    m_pageStart = bytesOf(model.EscPageStart) + bytesOf(model.EscPageStart2);
    const QByteArray plain = bytesOf(model.EscPlain);
    const QByteArray bold = bytesOf(model.EscBold);
    const QByteArray italic = bytesOf(model.EscItalic);
    const QByteArray compressedOn = bytesOf(model.EscCompressedOn);
    const QByteArray compressedOff = bytesOf(model.EscCompressedOff);
    const QByteArray underlineOn = bytesOf(model.EscUnderlineOn);
    const QByteArray underlineOff = bytesOf(model.EscUnderlineOff);
    for (int bits = 0; bits < 16; ++bits) {
        const TFuente font = TFuente::fromByte(quint8(bits));
        QByteArray &style = m_styles[bits];
        // Plain comes first because the model has no sequence that ends bold or italic alone;
        // compressed and underline have off switches of their own.
        style = plain;
        if (font.contains(fntBold))
            style += bold;
        if (font.contains(fntItalics))
            style += italic;
        style += font.contains(Comprimido) ? compressedOn : compressedOff;
        style += font.contains(fntUnderline) ? underlineOn : underlineOff;
    }
}
