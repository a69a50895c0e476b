#include "report/PreviewZoom.h"

#include "report/PgRound.h"

#include <algorithm>
#include <cmath>

namespace {
int atLeastOne(double zoom) {
    return std::max(1, pgRound(zoom));
}

int scaled(int extent, double zoom) {
    return pgRound(extent * zoom / 100);
}
} // namespace

std::optional<int> PreviewZoom::magnified(double zoom) {
    if (zoom + kStep <= kMaximum)
        return pgRound(zoom) + kStep;
    if (zoom < kMaximum)
        return kMaximum;
    return std::nullopt;
}

std::optional<int> PreviewZoom::reduced(double zoom) {
    if (zoom - kStep >= kMinimum)
        return pgRound(zoom) - kStep;
    if (zoom > kMinimum)
        return kMinimum;
    return std::nullopt;
}

int PreviewZoom::pageWidth(QSize room, int scrollBarExtent, QSize picture) {
    // A page taller than the room brings the vertical bar, which narrows the room.
    const auto fits = [&](int zoom) {
        const QSize box = showerSize(picture, zoom);
        return box.width() <= room.width() - (box.height() > room.height() ? scrollBarExtent : 0);
    };
    int zoom = std::max(1, int(std::ceil((room.width() - 10) * 100.0 / picture.width())));
    while (zoom > 1 && !fits(zoom))
        --zoom;
    while (fits(zoom + 1))
        ++zoom;
    return zoom;
}

int PreviewZoom::fullPage(QSize scrollerClient, QSize picture) {
    const double zx = (scrollerClient.width() - 15) * 100.0 / picture.width();
    const double zy = (scrollerClient.height() - 15) * 100.0 / picture.height();
    return atLeastOne(std::min(zx, zy));
}

QSize PreviewZoom::showerSize(QSize picture, double zoom) {
    if (zoom == 100)
        return picture + QSize(20, 20);
    return QSize(scaled(picture.width(), zoom) + 10, scaled(picture.height(), zoom) + 10);
}

QRect PreviewZoom::pageRect(QSize picture, double zoom) {
    if (zoom == 100)
        return QRect(QPoint(10, 10), picture);
    // The far corner is the scaled size itself, not 10 beyond it: the page keeps a 10 pixel
    // margin on the near sides and 20 on the far ones.
    return QRect(QPoint(10, 10),
                 QPoint(scaled(picture.width(), zoom) - 1, scaled(picture.height(), zoom) - 1));
}

int PreviewZoom::centred(int click, int view) {
    return click < view / 2.0 ? 0 : click - view / 2;
}
