#pragma once

#include <QUrl>

namespace Desktop {

// Opens a web address (http, https) or a mail address (mailto) with the desktop's handler for
// it, without a shell. Other schemes are refused, so a link can never start a program or open a
// local file. False when refused or when no handler took it.
bool ShellOpen(const QUrl &url);

} // namespace Desktop
