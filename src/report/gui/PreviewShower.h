#pragma once

#include <QImage>
#include <QRect>
#include <QWidget>

class QPicture;

// The paint box that shows the page: it takes the size the zoom gives it and draws the page
// picture at that zoom. The picture is played once per page or zoom into an image at the
// picture's own 96 dots per inch, so scrolling and repainting are cheap and the text lands
// where the printer would put it whatever the screen's resolution.
class PreviewShower : public QWidget {
    Q_OBJECT

public:
    explicit PreviewShower(QWidget *parent = nullptr);

    void showPage(const QPicture &picture, double zoom);
    // Where on the paint box the page is drawn.
    QRect pageRect() const { return m_target; }

signals:
    void mouseDown(Qt::MouseButton button, QPoint position);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    QRect m_target;
    QImage m_page;
};
