/*
 * Cuts the tool bar icons out of one embedded strip of 16-pixel squares and builds the magnifier
 * cursor.
 */
#include "report/PreviewImages.h"

#include "resources/preview_buttons.xpm"
#include "resources/preview_zoom_cursor.xpm"

#include <QPixmap>

namespace {
constexpr int kImageSize = 16;
} // namespace

QIcon PreviewImages::icon(Image image) {
    Q_ASSERT(image >= 0 && image < ImageCount);
    static const QPixmap strip(preview_buttons);
    // RealSize, number 4, is cut from x = 64, so the strip must follow the enum's order.
    return QIcon(strip.copy(image * kImageSize, 0, kImageSize, kImageSize));
}

QCursor PreviewImages::magnifier() {
    return QCursor(QPixmap(preview_zoom_cursor), 10, 10);
}
