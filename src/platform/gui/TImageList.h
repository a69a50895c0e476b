#pragma once

#include <QIcon>
#include <QList>
#include <QObject>

class QColor;
class QPixmap;

// A list of images that menus and tool bars refer to by index.
class TImageList : public QObject {
    Q_OBJECT

public:
    explicit TImageList(QObject *parent = nullptr);

    int Count() const { return int(m_images.size()); }
    QIcon Image(int index) const { return m_images.value(index); }
    int Add(const QIcon &image);
    // Adds the image with every pixel of maskColor transparent; its index.
    int AddMasked(const QPixmap &image, const QColor &maskColor);

private:
    QList<QIcon> m_images;
};
