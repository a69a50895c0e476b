#pragma once

#include <QString>

// The texts of the preview's status bar.
class PreviewTexts {
public:
    // "Page 3 of 12"; a zero is written as nothing.
    static QString pageText(int page, int count);
    // "Magnified 125%".
    static QString zoomText(double zoom);
    // The paper's name from its size in inches, either way round: "Letter (8½ x 11in)", or
    // "Custom (8.00in x 12.00in)" for a size without a name.
    static QString paperSizeText(double widthInches, double heightInches);
};
