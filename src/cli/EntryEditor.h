#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// An entry's text written in the user's editor, as git commit takes a message: $VISUAL, else
// $EDITOR, else vi, on a temporary file, with the terminal the command runs on.
namespace EntryEditor {

// True when standard input is a terminal the editor can be used on.
bool available();

// The program and arguments an editor setting stands for, started without a shell. A setting of
// words, blanks and quotes is split as a shell would split it ("code --wait"); one that holds
// anything else a shell would act on (variables, operators, globs, escapes) is taken whole, as
// the name of one program, for only a shell could tell what it means.
QStringList command(const QString &setting);

// Opens the editor on a temporary file holding text and waits for it; the text the file holds
// then, without the line breaks that end it. Nothing when the editor cannot be started, fails
// or the file cannot be read back, with the reason in *error.
std::optional<QString> edit(const QString &text, QString *error);

} // namespace EntryEditor
