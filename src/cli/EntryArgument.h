#pragma once

#include <QString>

#include <optional>

// The text of an entry as a command takes it: the argument itself, or with "-" all of stdin
// (in the locale's encoding, as localText() reads it) without the line breaks that end it, which
// the shell's echo and editors add. Nothing when stdin cannot be read or does not read as text;
// the reason is then in *error.
std::optional<QString> entryArgument(const QString &argument, QString *error);

// An entry number as typed: a decimal number from 1 up. Nothing for anything else.
std::optional<int> entryNumberArgument(const QString &argument);
