#pragma once

#include <QPalette>
#include <QStringList>

class QWidget;

// What a user sees of a window, read in the test's own process.
namespace WindowReading {

// The controls a screen reader finds under window (buttons, edits, boxes, tables, trees) that
// it has no name for, and the names that start or end with a blank: "role objectName 'name'".
QStringList badlyNamedControls(QWidget &window);

// The shown labels of window whose text contrasts less than 4.5:1 (WCAG) with what is drawn
// behind it, as the window renders: "objectName 'text' ratio".
QStringList faintLabels(QWidget &window);

// The shown text fields of window whose text contrasts less than 4.5:1 with their ground, as
// their palettes paint them: "objectName ratio".
QStringList faintFields(QWidget &window);

// The shown labels of window (status bar panels included) too narrow or too low for their
// text, which is then cut: "objectName 'text' needs WxH has WxH". Labels that cut their
// text on purpose and show it whole in a tooltip are left out.
QStringList cutLabels(QWidget &window);

// A dark palette of the kind desktops offer (Fusion's colours over a dark scheme).
QPalette darkPalette();

} // namespace WindowReading
