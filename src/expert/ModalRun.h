#pragma once

#include "platform/gui/UserInterface.h"

#include <memory>

// Opens one of the system's windows for one use: the flag is set while it shows, the form
// variable names it, and both are cleared and the window freed on every path out. An error
// inside the window is shown to the user instead of leaving the flag set for good.
void showExpertError(const std::exception &error);

template <class Window> void runModal(bool &openFlag, Window *&formVariable) {
    openFlag = true;
    std::unique_ptr<Window> window;
    try {
        window = std::make_unique<Window>();
        formVariable = window.get();
        UserInterface::current().showModal(*window);
    } catch (const std::exception &error) {
        showExpertError(error);
    }
    formVariable = nullptr;
    window.reset();
    openFlag = false;
}
