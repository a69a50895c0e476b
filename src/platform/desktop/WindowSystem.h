#pragma once

// Facts of the windowing system the application runs on.
namespace WindowSystem {

// Whether a program may place its windows and read back where they are. A Wayland compositor
// allows neither: what Qt reports there as a place is not one.
bool canPlaceWindows();

} // namespace WindowSystem
