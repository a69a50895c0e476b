#pragma once

#include <QRect>
#include <QSize>

#include <optional>

// The preview's magnification arithmetic, in percent of the page picture's size. The picture
// is shown with a 10 pixel margin; the magnifier steps by 25 between 20 and 400.
class PreviewZoom {
public:
    static constexpr int kMinimum = 20;
    static constexpr int kMaximum = 400;
    static constexpr int kStep = 25;

    // A left click: one step up, or up to the maximum; nothing once there.
    static std::optional<int> magnified(double zoom);
    // A right click: one step down, or down to the minimum; nothing once there.
    static std::optional<int> reduced(double zoom);

    // The fits the window offers; never below 1, so a tiny window still shows a page.
    // Page width: the largest zoom whose paint box fits the width of room (the scroll box's
    // viewport without scroll bars), less the vertical bar's extent when the page is then
    // taller than room, so that no horizontal bar appears.
    static int pageWidth(QSize room, int scrollBarExtent, QSize picture);
    static int fullPage(QSize scrollerClient, QSize picture);

    // Size of the paint box, and where on it the picture is drawn.
    static QSize showerSize(QSize picture, double zoom);
    static QRect pageRect(QSize picture, double zoom);

    // Scroll position that brings the page point `click` to the middle of a view `view` wide
    // (the smaller of the viewport and the paint box).
    static int centred(int click, int view);
};
