#include "platform/gui/AccessibleName.h"

#include <QAbstractButton>

namespace AccessibleName {

void fromCaption(QAbstractButton &button) {
    const QString caption = button.text();
    QString shown;
    shown.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption.at(i) == u'&' && i + 1 < caption.size())
            ++i;
        shown.append(caption.at(i));
    }
    button.setAccessibleName(shown.trimmed());
}

} // namespace AccessibleName
