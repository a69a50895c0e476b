#include "platform/gui/OneLineValidator.h"

#include "platform/rtl/OneLine.h"

QValidator::State OneLineValidator::validate(QString &input, int &pos) const {
    // The caret stays after what was before it; a CR LF pair before it is one character less.
    pos = int(OneLine(input.left(pos)).size());
    input = OneLine(input);
    return Acceptable;
}
