/*
 * Checks that ExceptionText() walks a chain of nested exceptions from the outermost inwards and
 * puts each message on its own line, with no line break at the end.
 */
#include "platform/rtl/ExceptionText.h"
#include "platform/rtl/Exception.h"

#include <gtest/gtest.h>

#include <stdexcept>

TEST(ExceptionText, GivesTheMessageAndEveryNestedCauseOneALine) {
    try {
        try {
            try {
                throw std::runtime_error("disk full");
            } catch (...) {
                // throw_with_nested() attaches the exception being handled at that moment, so it
                // has to be called inside the catch block.
                std::throw_with_nested(EInOutError(QStringLiteral("Cannot write «log»")));
            }
        } catch (...) {
            std::throw_with_nested(
                Exception(QStringLiteral("No se ha podido generar la impresión.")));
        }
    } catch (const std::exception &error) {
        EXPECT_EQ(ExceptionText(error),
                  "No se ha podido generar la impresión.\nCannot write «log»\ndisk full");
    }
}

TEST(ExceptionText, AFailureWithoutCauseIsItsMessage) {
    EXPECT_EQ(ExceptionText(EConvertError(QStringLiteral("'x' is not a date"))),
              "'x' is not a date");
}
