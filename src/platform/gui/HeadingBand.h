#pragma once

class QWidget;

// The band at the top of a dialog or page that holds its title: white in the light palette, as
// designed, and the text areas' colour in a dark one, with their text colour, so its texts
// always contrast with it.
void paintAsHeadingBand(QWidget &band);
