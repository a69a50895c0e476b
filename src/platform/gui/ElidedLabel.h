#pragma once

#include <QLabel>

// A one-line label whose text, when wider than the label, is cut in the middle with "…", so
// both the start and the end of a path stay readable; the whole text is then its tooltip.
// text() is always the whole text.
class ElidedLabel : public QLabel {
    Q_OBJECT

public:
    explicit ElidedLabel(QWidget *parent = nullptr);

    // What the label shows at its present width.
    QString shownText() const;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};
