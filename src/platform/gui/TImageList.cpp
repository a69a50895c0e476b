/*
 * Keeps icons in the order added, so an index stays valid; AddMasked cuts the colour out of a copy
 * and leaves the caller's pixmap unchanged.
 */
#include "platform/gui/TImageList.h"

#include <QBitmap>
#include <QColor>
#include <QPixmap>

TImageList::TImageList(QObject *parent)
    : QObject(parent) {}

int TImageList::Add(const QIcon &image) {
    m_images.append(image);
    return Count() - 1;
}

int TImageList::AddMasked(const QPixmap &image, const QColor &maskColor) {
    QPixmap masked = image;
    masked.setMask(image.createMaskFromColor(maskColor, Qt::MaskInColor));
    return Add(QIcon(masked));
}
