#pragma once

#include <QValidator>

// For one-line fields: line breaks typed or pasted into the field become blanks as they arrive,
// so what the field holds can be stored on one line.
class OneLineValidator : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString &input, int &pos) const override;
};
