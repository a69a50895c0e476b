#pragma once

#include <cmath>

// Page geometry rounds every edge on its own to the nearest integer, halves to the even one.
inline int pgRound(double value) {
    return int(std::nearbyint(value));
}
