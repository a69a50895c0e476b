#pragma once

#include "report/TFuente.h"

#include <QFont>

// The engine's one typeface: "Courier New" at 9 points, fixed pitch, with the run's bold,
// italic and underline. On this platform the family maps to Liberation Mono, which has the
// same metrics.
QFont pgCourierFont(TFuente style = {});
