/*
 * Adds 32 to each unit from A to Z, in a copy.
 */
#include "platform/rtl/LowerCase.h"

QString LowerCase(const QString &text) {
    QString result = text;
    for (QChar &c : result) {
        if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() + (u'a' - u'A'));
    }
    return result;
}
