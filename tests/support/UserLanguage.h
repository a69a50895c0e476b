#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <ostream>

// The two languages a user may read the system in, as the tests of what a user sees check
// them: the locale and the catalogue that speaks it.
struct UserLanguage {
    const char *locale;   // "en_US.UTF-8"
    const char *language; // "en", the catalogue jotrix_en
};
inline constexpr UserLanguage userLanguages[] = {{"en_US.UTF-8", "en"}, {"es_ES.UTF-8", "es"}};

inline void PrintTo(const UserLanguage &language, std::ostream *os) {
    *os << language.locale;
}

// Failures show the texts found as texts.
inline void PrintTo(const QStringList &texts, std::ostream *os) {
    *os << '"' << texts.join(QStringLiteral("\", \"")).toStdString() << '"';
}

// The texts of the other language, which a user reading this one must never meet: under "en"
// the source texts that jotrix_en translates (the Spanish ones), under "es" those jotrix_es
// translates. Each cut at its place holders and line ends into the pieces a reader would see.
QStringList foreignTexts(const QString &language);

// The foreign texts that a text shown to the user holds, each as found.
QStringList foreignTextsIn(const QString &shown, const QString &language);

// The test's own copy of the locales of both languages (localedef), since a machine may have
// none generated; LOCPATH names it to the C library.
class GeneratedLocales {
public:
    GeneratedLocales();
    bool isValid() const { return m_error.isEmpty(); }
    QString error() const { return m_error; }
    QString path() const { return m_folder.path(); }
    // The environment of a program run under this locale alone ("en_US.UTF-8").
    QProcessEnvironment environment(const QString &locale) const;

private:
    QTemporaryDir m_folder;
    QString m_error;
};
