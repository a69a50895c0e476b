/*
 * Checks that the language of the installed programs' --version text follows the locale. The test
 * looks for the catalogue files in the prefix, then runs each program through outputUnder in a
 * Spanish and in a neutral locale.
 */
#include <QProcess>
#include <QProcessEnvironment>

#include "InstalledTree.h"

namespace {

// What an installed program prints for these arguments under a locale.
QByteArray outputUnder(const QString &program, const QStringList &arguments,
                       const QString &locale) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // These outrank LANG, so one inherited from the tester's session would decide the language
    // instead of the locale given here.
    for (const char *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        environment.remove(QLatin1StringView(name));
    environment.insert(QStringLiteral("LANG"), locale);
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    process.waitForFinished(20000);
    return process.readAllStandardOutput();
}

// The installed programs find their catalogues in the installed tree, not in the build's.
TEST_F(Installed, TheProgramsSpeakTheLanguageOfTheLocaleFromTheInstalledCatalogues) {
    for (const char *catalogue : {"jotrix_en.qm", "jotrix_es.qm"})
        EXPECT_TRUE(QFileInfo(file(QStringLiteral("share/jotrix/translations/") +
                                   QLatin1StringView(catalogue)))
                        .isFile())
            << catalogue;
    for (const char *program : {"bin/jotrix-log", "bin/jotrix-ide"}) {
        SCOPED_TRACE(program);
        const QString path = file(QLatin1StringView(program));
        EXPECT_TRUE(outputUnder(path, {QStringLiteral("--version")}, QStringLiteral("es_ES.UTF-8"))
                        .contains("publicado bajo la licencia MIT"));
        // C.UTF-8 names no language, so English is expected; this second run fails a program that
        // speaks Spanish whatever the locale.
        EXPECT_TRUE(outputUnder(path, {QStringLiteral("--version")}, QStringLiteral("C.UTF-8"))
                        .contains("released under the MIT License"));
    }
}

} // namespace
