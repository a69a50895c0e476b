#pragma once

#include <QByteArray>

#include <optional>

// Standard output as a terminal, for what is read there by a person: the table fitted to its
// width, a long listing through the user's pager, as git does. Nothing of this applies when
// standard output is a pipe or a file.
namespace Terminal {

struct Size {
    int columns;
    int rows;
};

// The terminal's size when standard output is one; nothing otherwise.
std::optional<Size> standardOutput();

// Writes text to standard output, through $PAGER (by default "less -FRX") when it has more
// lines than the terminal has rows. The pager is started without a shell; when it cannot be
// started the text is written directly. False when the text could not be written.
bool page(const QByteArray &text, const Size &size);

} // namespace Terminal
