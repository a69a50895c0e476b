#include "platform/gui/MarkedPalette.h"

#include <QApplication>
#include <QColor>
#include <QWidget>

QPalette markedPalette(const QWidget &field) {
    QPalette palette = QApplication::palette(&field);
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        const QColor base = palette.color(group, QPalette::Base);
        const QColor red(Qt::red);
        palette.setColor(group, QPalette::Base,
                         QColor((base.red() * 3 + red.red()) / 4,
                                (base.green() * 3 + red.green()) / 4,
                                (base.blue() * 3 + red.blue()) / 4));
    }
    return palette;
}
