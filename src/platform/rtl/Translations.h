#pragma once

#include <QLocale>
#include <QString>

// The catalogues of the program's texts and Qt's own, for the language the user reads:
// LANGUAGE, LC_ALL, LC_MESSAGES and LANG as QLocale reads them. Where no catalogue names that
// language (the C locale among them) the source texts stay.

// Installs the program's catalogue and Qt's for the same language into the application object,
// which must exist. Returns the catalogue's language ("en", "es"), empty when none was found.
// The user's locale unless told another.
QString installTranslations(const QLocale &locale = QLocale());

// share/jotrix/translations beside the program's folder: in the build tree as once installed.
QString translationsFolder();
