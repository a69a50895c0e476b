#include "platform/gui/HeadingBand.h"

#include <QPalette>
#include <QWidget>

void paintAsHeadingBand(QWidget &band) {
    QPalette palette = band.palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Window, palette.color(group, QPalette::Base));
        palette.setColor(group, QPalette::WindowText, palette.color(group, QPalette::Text));
    }
    palette.setColor(QPalette::Disabled, QPalette::Window,
                     palette.color(QPalette::Disabled, QPalette::Base));
    band.setPalette(palette);
    band.setAutoFillBackground(true);
}
