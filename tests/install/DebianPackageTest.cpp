/*
 * Makes one Debian package and examines it from outside with dpkg-deb, dpkg-parsechangelog and
 * lintian, without installing it. The suite's setup packs the build into a temporary folder
 * through makeDebianPackage, and the tests share the resulting path. The tools run through
 * runToEnd, which merges standard error into the output, so a failed check can print what the tool
 * said.
 */
#include <QDir>
#include <QRegularExpression>

#include "InstalledTree.h"

namespace {

// The package made once from this build, for all the tests of the suite.
class WellKeptPackage : public testing::Test {
protected:
    // The outcome is not checked here: when packing fails, deb holds an empty string and error
    // holds CPack's output, for SetUp to report.
    static void SetUpTestSuite() {
        out = new QTemporaryDir;
        deb = new QString(makeDebianPackage(*out, &error));
    }
    static void TearDownTestSuite() {
        // deb is only a path; deleting out removes the folder with the package in it.
        delete deb;
        delete out;
    }
    // A fatal failure here keeps the test's body from running, so the bodies can take *deb for a
    // real path.
    void SetUp() override { ASSERT_FALSE(deb->isEmpty()) << error.toStdString(); }

    static QByteArray field(const char *name) {
        const Finished read =
            runToEnd(QStringLiteral("dpkg-deb"),
                     {QStringLiteral("--field"), *deb, QLatin1String(name)}, 10000);
        return read.ok ? read.output.trimmed() : QByteArray();
    }

    static inline QTemporaryDir *out = nullptr;
    static inline QString *deb = nullptr;
    static inline QString error;
};

TEST_F(WellKeptPackage, CarriesTheManualPagesCompletionsFileTypesCopyrightAndChangelog) {
    const Finished contents =
        runToEnd(QStringLiteral("dpkg-deb"), {QStringLiteral("--contents"), *deb}, 10000);
    ASSERT_TRUE(contents.ok) << contents.output.toStdString();
    for (const char *path :
         {"./usr/bin/jotrix-log", "./usr/share/doc/jotrix/copyright",
          "./usr/share/doc/jotrix/changelog.gz", "./usr/share/man/man1/jotrix-log.1.gz",
          "./usr/share/man/man1/jotrix-log-list.1.gz", "./usr/share/man/man1/jotrix-log-merge.1.gz",
          "./usr/share/man/man1/jotrix-ide.1.gz",
          "./usr/share/bash-completion/completions/jotrix-log",
          "./usr/share/zsh/vendor-completions/_jotrix-log",
          "./usr/share/fish/vendor_completions.d/jotrix-log.fish",
          "./usr/share/mime/packages/jotrix.xml"}) {
        SCOPED_TRACE(path);
        // A listing line ends with the path, so the line break pins the whole name:
        // "./usr/bin/jotrix-log-x" would not pass for "./usr/bin/jotrix-log".
        EXPECT_TRUE(contents.output.contains(QByteArray(path) + '\n'))
            << contents.output.toStdString();
    }

    // The changelog's newest entry is the package's version.
    QTemporaryDir tree;
    ASSERT_TRUE(
        runToEnd(QStringLiteral("dpkg-deb"), {QStringLiteral("--extract"), *deb, tree.path()}).ok);
    // sh -c takes the argument after the script as $0, so the path needs no quoting of its own.
    // The pipeline's exit status is that of dpkg-parsechangelog.
    const Finished changelog = runToEnd(
        QStringLiteral("sh"),
        {QStringLiteral("-c"), QStringLiteral("zcat \"$0\" | dpkg-parsechangelog -l - -S Version"),
         QDir(tree.path()).filePath(QStringLiteral("usr/share/doc/jotrix/changelog.gz"))},
        10000);
    ASSERT_TRUE(changelog.ok) << changelog.output.toStdString();
    EXPECT_EQ(changelog.output.trimmed(), field("Version"));
}

// dpkg's triggers update the menu, the icons, the file types and the manual's index; the
// package needs no script of its own.
TEST_F(WellKeptPackage, HasNoMaintainerScripts) {
    QTemporaryDir control;
    const QString folder = QDir(control.path()).filePath(QStringLiteral("DEBIAN"));
    const Finished extracted =
        runToEnd(QStringLiteral("dpkg-deb"), {QStringLiteral("--control"), *deb, folder}, 10000);
    ASSERT_TRUE(extracted.ok) << extracted.output.toStdString();
    // The whole sorted list is compared, so a postinst, or any other extra control file, fails the
    // test.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files, QDir::Name),
              QStringList({QStringLiteral("control"), QStringLiteral("md5sums")}));
}

TEST_F(WellKeptPackage, LintianReportsNeitherErrorsNorWarnings) {
    const Finished lintian = runToEnd(QStringLiteral("lintian"),
                                      {QStringLiteral("--pedantic"), QStringLiteral("--fail-on"),
                                       QStringLiteral("error,warning"), *deb});
    // With the multiline option ^ and $ match at every line: "W: jotrix: some-tag" is caught,
    // while the "I:" and "P:" remarks are passed over.
    static const QRegularExpression serious(QStringLiteral("^[EW]: .*$"),
                                            QRegularExpression::MultilineOption);
    QStringList found;
    for (auto match = serious.globalMatch(QString::fromUtf8(lintian.output)); match.hasNext();)
        found.append(match.next().captured(0));
    EXPECT_TRUE(found.isEmpty()) << found.join(u'\n').toStdString();
    EXPECT_TRUE(lintian.ok) << lintian.output.toStdString();
}

} // namespace
