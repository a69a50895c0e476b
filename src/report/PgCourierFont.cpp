#include "report/PgCourierFont.h"

QFont pgCourierFont(TFuente style) {
    static const bool mapped = [] {
        QFont::insertSubstitution(QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"));
        return true;
    }();
    Q_UNUSED(mapped);
    // No style hint: with one, fontconfig may pick a proportional "monospace" face.
    QFont font(QStringLiteral("Courier New"), 9);
    font.setFixedPitch(true);
    font.setBold(style.contains(fntBold));
    font.setItalic(style.contains(fntItalics));
    font.setUnderline(style.contains(fntUnderline));
    return font;
}
