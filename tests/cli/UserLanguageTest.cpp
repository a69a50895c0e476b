/*
 * Runs the jotrix-log program in child processes under a chosen language environment and checks
 * which language its text is in. The parameterised tests share one set of generated locales, made
 * before the first of them and deleted after the last, while each test gets its own log and
 * folder. Their run() puts the locale into the child's environment and collects its output; the
 * text is then searched for phrases of the other language, which must be absent, and for a phrase
 * of its own language, which must be present. A separate test leaves the generated locales out and
 * sets the language variables directly, row by row.
 */
#include "support/UserLanguage.h"
#include "CliFixture.h"
#include "support/PdfText.h"

#include <QDate>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

// Each test runs jotrix-log once under en_US and once under es_ES; what the user reads holds
// no text of the other language.
class UserLanguageTest : public testing::TestWithParam<UserLanguage> {
protected:
    static void SetUpTestSuite() { locales = new GeneratedLocales; }
    static void TearDownTestSuite() { delete locales; }
    // A fatal failure here keeps the test body from running, so no test goes on with locales that
    // could not be generated.
    void SetUp() override { ASSERT_TRUE(locales->isValid()) << locales->error().toStdString(); }

    // The list is taken by value because an argument that is exactly "LOG" is replaced in place by
    // the path of this test's log; other arguments pass unchanged. The exit code is taken over
    // only from a process that ended normally within 60 seconds. After a crash or a timeout it
    // keeps the value a new LogRun has, while the output so far is still collected.
    LogRun run(QStringList arguments) const {
        for (QString &argument : arguments) {
            if (argument == u"LOG")
                argument = fixture.logPath();
        }
        QProcess process;
        process.setProcessEnvironment(locales->environment(QLatin1StringView(GetParam().locale)));
        process.setWorkingDirectory(fixture.path("."));
        process.start(LogRun::program(), arguments);
        LogRun result;
        if (process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit)
            result.exitCode = process.exitCode();
        result.out = process.readAllStandardOutput();
        result.err = process.readAllStandardError();
        return result;
    }
    QString language() const { return QLatin1StringView(GetParam().language); }
    // The text for this language of the two given.
    const char *inLanguage(const char *english, const char *spanish) const {
        return language() == u"en" ? english : spanish;
    }

    // Not static, unlike the locales: a print or export in one test leaves nothing behind for the
    // next.
    CliFixture fixture;
    static inline GeneratedLocales *locales = nullptr;
};

TEST_P(UserLanguageTest, TheSummaryInAPdfReadsInOneLanguage) {
    if (!pdfToolsPresent())
        GTEST_SKIP() << "no pdftotext";
    const LogRun summary = run({"summary", "LOG", "--to", fixture.path("summary.pdf")});
    ASSERT_EQ(summary.exitCode, 0) << summary.err.constData();
    const QString text = pdfPageTexts(fixture.path("summary.pdf")).join(u'\n');
    EXPECT_EQ(foreignTextsIn(text, language()), QStringList()) << text.toStdString();
    // The search for foreign texts finds nothing in an empty page either, so a phrase that must be
    // there proves that text was extracted at all.
    EXPECT_TRUE(text.contains(QLatin1StringView(inLanguage("Page 001", "Pag. 001"))))
        << text.toStdString();
    // The header's date in the locale's short date, month first under en_US like the
    // entries' dates beside it.
    const QString today = QDate::currentDate().toString(
        QLatin1StringView(inLanguage("MM/dd/yyyy - ", "dd/MM/yy - ")));
    // For 5 March 2026 this looks for "03/05/2026 - " under en_US and "05/03/26 - " under es_ES.
    EXPECT_TRUE(text.contains(today)) << today.toStdString() << "\n" << text.toStdString();
}

TEST_P(UserLanguageTest, TheLogReportInAPdfReadsInOneLanguage) {
    if (!pdfToolsPresent())
        GTEST_SKIP() << "no pdftotext";
    const LogRun report = run({"export", "LOG", "--to", fixture.path("report.pdf")});
    ASSERT_EQ(report.exitCode, 0) << report.err.constData();
    const QString text = pdfPageTexts(fixture.path("report.pdf")).join(u'\n');
    EXPECT_EQ(foreignTextsIn(text, language()), QStringList()) << text.toStdString();
    EXPECT_TRUE(text.contains(
        QString::fromUtf8(inLanguage("Jotrix Report Log", "Informe del registro de Jotrix"))))
        << text.toStdString();
}

// The log report as a text-mode printer gets it, in code page 437.
TEST_P(UserLanguageTest, TheTextModePrintoutReadsInOneLanguage) {
    // The printer's port is a plain file in the fixture's folder, so the bytes sent to it can be
    // read back.
    const QString port = fixture.path("out.prn");
    const LogRun print = run({"print", "LOG", "--text-printer", port});
    ASSERT_EQ(print.exitCode, 0) << print.err.constData();
    // Its letters are ASCII but for the accents, which code page 437 keeps where Latin-1 has
    // them for the Spanish ones used here.
    QString printed = QString::fromLatin1(CliFixture::read(port));
    // Reading as Latin-1 made each byte one character of the same value, so byte A2 is now U+00A2
    // and becomes ó: "Informaci\xa2n" turns into "Información". No replacement yields a character
    // that a later pair looks for, so the order of the pairs does not matter. An accented letter
    // that the printout newly uses needs its own pair here.
    for (const auto &[cp437, letter] : {std::pair{'\xa2', u'ó'}, std::pair{'\xa1', u'í'},
                                        std::pair{'\xa0', u'á'}, std::pair{'\x82', u'é'}})
        printed.replace(QLatin1Char(cp437), letter);
    EXPECT_EQ(foreignTextsIn(printed, language()), QStringList()) << printed.toStdString();
    EXPECT_TRUE(printed.contains(
        QString::fromUtf8(inLanguage("Jotrix Report Log", "Informe del registro de Jotrix"))));
}

TEST_P(UserLanguageTest, ThePrintersFailureReadsInOneLanguage) {
    // The folder does not exist, so the port cannot be opened and the command has to report a
    // failure.
    const LogRun print = run({"print", "LOG", "--text-printer", "/nonexistent/port"});
    EXPECT_NE(print.exitCode, 0);
    const QString err = QString::fromUtf8(print.err);
    EXPECT_EQ(foreignTextsIn(err, language()), QStringList()) << print.err.constData();
    // Both phrases are plain ASCII, so the Latin-1 view reads them correctly; a phrase with
    // accents needs QString::fromUtf8, as in the other tests.
    EXPECT_TRUE(err.contains(QLatin1StringView(
        inLanguage("An unknown printer error", "Ha ocurrido un error desconocido"))))
        << print.err.constData();
}

// The help of the tool and of each command, Qt's own headings among it, and its usage errors.
TEST_P(UserLanguageTest, TheHelpAndTheMessagesReadInOneLanguage) {
    QString shown;
    const QList<QStringList> runs = {{"--help"},
                                     {"--version"},
                                     {"bogus"},
                                     {"list", "--help"},
                                     {"add", "--help"},
                                     {"edit", "--help"},
                                     {"delete", "--help"},
                                     {"export", "--help"},
                                     {"summary", "--help"},
                                     {"print", "--help"},
                                     {"check", "--help"},
                                     {"merge", "--help"},
                                     {"list"},
                                     {"export", "LOG"},
                                     {"list", "LOG", "--sort", "size"},
                                     {"add", "LOG", "--unit", "u", ""},
                                     {"delete", "LOG", "first"},
                                     {"list", "/nonexistent/project1.log"}};
    // Exit codes are not checked, since several of these runs are wrong usage on purpose. Output
    // and errors of all runs go into one text, so each phrase below has to turn up in at least one
    // run, whichever stream it went to.
    for (const QStringList &arguments : runs) {
        const LogRun result = run(arguments);
        shown += QString::fromUtf8(result.out + result.err);
    }
    EXPECT_EQ(foreignTextsIn(shown, language()), QStringList()) << shown.toStdString();
    for (const char *text :
         {inLanguage("Usage: jotrix-log list", "Uso: jotrix-log list"),
          inLanguage("Options:", "Opciones:"),
          inLanguage("Shows this help.", "Muestra esta ayuda."),
          inLanguage("\"first\" is no entry number", "\"first\" no es un número de entrada")})
        EXPECT_TRUE(shown.contains(QString::fromUtf8(text))) << text;
}

// The language is the one QLocale reads: LANGUAGE first, then LC_ALL, LC_MESSAGES and LANG;
// a language without a catalogue, and C, keep the source texts.
TEST(UserLanguageChoice, FollowsTheEnvironmentAsQLocaleReadsIt) {
    const struct {
        QList<std::pair<const char *, const char *>> environment;
        bool spanish;
    } rows[] = {
        {{{"LANG", "es_ES.UTF-8"}}, true},
        {{{"LANG", "es_MX.UTF-8"}}, true}, // every es_* locale
        {{{"LANG", "en_US.UTF-8"}, {"LANGUAGE", "es"}}, true},
        {{{"LANG", "en_US.UTF-8"}, {"LC_ALL", "es_ES.UTF-8"}}, true},
        {{{"LANG", "C.UTF-8"}, {"LC_MESSAGES", "es_ES.UTF-8"}}, true},
        {{{"LANG", "es_ES.UTF-8"}, {"LC_ALL", "C.UTF-8"}}, false},
        {{{"LANG", "fr_FR.UTF-8"}}, false},                       // no catalogue: the source texts
        {{{"LANGUAGE", "fr:es"}, {"LANG", "fr_FR.UTF-8"}}, true}, // the first one there is
        {{{"LANG", "C"}}, false},
    };
    for (const auto &row : rows) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        std::string what;
        // The four variables are cleared first, or the language settings of whoever runs the tests
        // would leak into rows that leave some of them out. With LANGUAGE=es inherited, the row
        // with only LANG=en_US.UTF-8 and the like would no longer test what it lists.
        for (const char *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
            environment.remove(QLatin1StringView(name));
        for (const auto &[name, value] : row.environment) {
            environment.insert(QLatin1StringView(name), QLatin1StringView(value));
            what += std::string(name) + "=" + value + " ";
        }
        // Names the row in a failure, for example "LANG=en_US.UTF-8 LANGUAGE=es ".
        SCOPED_TRACE(what);
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(LogRun::program(), {QStringLiteral("--version")});
        ASSERT_TRUE(process.waitForFinished(20000));
        const QByteArray out = process.readAllStandardOutput();
        // The two checks together demand exactly one of the notices: output with both, or with
        // neither, fails whatever the row expects.
        EXPECT_EQ(out.contains("publicado bajo la licencia MIT"), row.spanish) << out.constData();
        EXPECT_EQ(out.contains("released under the MIT License"), !row.spanish) << out.constData();
    }
}

// The language code becomes the end of each test's name, and GoogleTest requires these to be
// unique, so two locales of one language would need another naming.
INSTANTIATE_TEST_SUITE_P(Locales, UserLanguageTest, testing::ValuesIn(userLanguages),
                         [](const auto &info) { return std::string(info.param.language); });

} // namespace
