/*
 * Collects the messages of a nested exception chain, outermost first, by rethrowing each cause and
 * recursing.
 */
#include "platform/rtl/ExceptionText.h"

#include "platform/rtl/Exception.h"

namespace {
QString messageOf(const std::exception &error) {
    if (const auto *own = dynamic_cast<const Exception *>(&error))
        return own->Message();
    return QString::fromUtf8(error.what());
}
} // namespace

QString ExceptionText(const std::exception &error) {
    QString text = messageOf(error);
    try {
        // Does nothing without a nested exception; a cause outside std::exception adds no text.
        std::rethrow_if_nested(error);
    } catch (const std::exception &cause) {
        text += QLatin1Char('\n') + ExceptionText(cause);
    } catch (...) {
    }
    return text;
}
