#pragma once

#include <QCursor>
#include <QIcon>

// The preview's tool bar images and its magnifier cursor.
class PreviewImages {
public:
    enum Image {
        FirstPage,
        PreviousPage,
        NextPage,
        LastPage,
        RealSize,
        FullPage,
        PageWidth,
        PrintAll,
        PrintCurrent,
        PrinterSetup,
        ImageCount
    };

    static QIcon icon(Image image);
    // A magnifying glass with its hot spot at the lens centre.
    static QCursor magnifier();
};
