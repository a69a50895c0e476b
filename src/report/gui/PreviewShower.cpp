/*
 * Plays a recorded page into an image in showPage, so that paintEvent has only to copy it.
 * m_target and m_page are set together there and must match.
 */
#include "report/gui/PreviewShower.h"

#include "platform/gui/UserInterface.h"
#include "report/PreviewZoom.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPicture>

namespace {
// Recorded pictures play back true only on a device of 96 dots per inch.
constexpr int kPictureDotsPerMetre = 3780;
} // namespace

PreviewShower::PreviewShower(QWidget *parent)
    : QWidget(parent) {
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Button);
}

void PreviewShower::showPage(const QPicture &picture, double zoom) {
    const QSize page = picture.boundingRect().size();
    resize(PreviewZoom::showerSize(page, zoom));
    m_target = PreviewZoom::pageRect(page, zoom);
    // Dropped first, so that an empty page leaves a null image and paintEvent draws nothing.
    m_page = QImage();
    if (!m_target.isEmpty() && !page.isEmpty()) {
        const BusyCursor busy;
        const qreal ratio = devicePixelRatioF();
        // At a ratio of 2, a 400 by 500 target gets 800 by 1000 pixels, while the painter still
        // counts in widget units.
        m_page = QImage(m_target.size() * ratio, QImage::Format_RGB32);
        m_page.setDevicePixelRatio(ratio);
        // 96 dots per inch are 96 / 0.0254 = 3779.5 per metre, rounded up.
        m_page.setDotsPerMeterX(kPictureDotsPerMetre);
        m_page.setDotsPerMeterY(kPictureDotsPerMetre);
        m_page.fill(Qt::white);
        QPainter painter(&m_page);
        painter.scale(double(m_target.width()) / page.width(),
                      double(m_target.height()) / page.height());
        painter.drawPicture(0, 0, picture);
    }
    update();
}

void PreviewShower::paintEvent(QPaintEvent *) {
    if (m_page.isNull())
        return;
    QPainter painter(this);
    painter.drawImage(m_target.topLeft(), m_page);
}

void PreviewShower::mousePressEvent(QMouseEvent *event) {
    emit mouseDown(event->button(), event->position().toPoint());
}
