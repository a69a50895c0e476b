/*
 * Turns page numbers, a zoom and a paper size into translated texts. Page numbers of zero are
 * blanked, and a paper size is turned upright, compared with the named sizes and, failing those,
 * written out as a custom one.
 */
#include "report/PreviewTexts.h"

#include "report/PgRound.h"

#include <QCoreApplication>

#include <utility>

namespace {
QString number(int value) {
    return value == 0 ? QString() : QString::number(value);
}

// Two decimals, and no zero before the point: ".75".
QString inches(double value) {
    QString text = QString::number(value, 'f', 2);
    // 0.75 is first formatted as "0.75" and loses its zero; "10.25" does not start with "0." and
    // stays whole.
    if (text.startsWith(QLatin1String("0.")))
        text.remove(0, 1);
    return text;
}
} // namespace

QString PreviewTexts::pageText(int page, int count) {
    return QCoreApplication::translate("PreviewTexts", "Page %1 of %2")
        .arg(number(page), number(count));
}

QString PreviewTexts::zoomText(double zoom) {
    return QCoreApplication::translate("PreviewTexts", "Magnified %1%").arg(pgRound(zoom));
}

QString PreviewTexts::paperSizeText(double widthInches, double heightInches) {
    double w = widthInches;
    double h = heightInches;
    // Landscape paper is compared as portrait: 11 x 8.5 becomes 8.5 x 11 and is named Letter.
    if (w > h)
        std::swap(w, h);
    // The named sizes in inches are exact in the printer's units, so they compare exactly.
    if (w == 8.5 && h == 14)
        return QCoreApplication::translate("PreviewTexts", "Legal (8½ x 14in)");
    if (w == 8.5 && h == 11)
        return QCoreApplication::translate("PreviewTexts", "Letter (8½ x 11in)");
    if (w == 7.25 && h == 10.5)
        return QCoreApplication::translate("PreviewTexts", "Executive (7¼ x 10½in)");
    // In hundredths of an inch, 210 x 297 mm (8.268 x 11.693 in) gives 827 x 1169; a height one or
    // two hundredths shorter still counts as A4.
    const int h100 = pgRound(h * 100);
    if (pgRound(w * 100) == 827 && h100 >= 1167 && h100 <= 1169)
        return QCoreApplication::translate("PreviewTexts", "A4 (210 x 297mm)");
    return QCoreApplication::translate("PreviewTexts", "Custom (%1in x %2in)")
        .arg(inches(w), inches(h));
}
