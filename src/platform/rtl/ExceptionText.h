#pragma once

#include <QString>

#include <exception>

// The message of a failure followed by those of the failures nested in it, one a line, so
// the user sees the cause as well ("No se ha podido generar la impresión." and why).
QString ExceptionText(const std::exception &error);
