#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>

#include "InstalledTree.h"

namespace {

// The libraries a running process has mapped, as their full paths.
QStringList mappedFiles(qint64 pid) {
    QFile maps(QStringLiteral("/proc/%1/maps").arg(pid));
    if (!maps.open(QIODevice::ReadOnly))
        return {};
    QStringList files;
    // Each line describes one mapping and ends in the file's path, which starts at the line's
    // first slash. Mappings without a file, such as the heap, have no slash and are skipped. A
    // library is usually mapped in several pieces, so repeats are dropped.
    for (const QByteArray &line : maps.readAll().split('\n')) {
        const qsizetype slash = line.indexOf('/');
        if (slash >= 0 && !files.contains(QString::fromLocal8Bit(line.mid(slash))))
            files.append(QString::fromLocal8Bit(line.mid(slash)));
    }
    return files;
}

// The package names of a Depends field: "a (>= 1), b | c" gives a, b and c.
QStringList packageNames(const QByteArray &field) {
    QStringList names;
    // Trimming has to come before the cut at the first blank: the item " b" after a comma would
    // otherwise give an empty name. It also removes the line break at the end of the tool's
    // output.
    for (const QString &item :
         QString::fromUtf8(field).split(QRegularExpression(QStringLiteral("[,|]"))))
        names.append(item.trimmed().section(u' ', 0, 0));
    return names;
}

TEST_F(Installed, LaysOutTheProgramThePackageAndTheDesktopEntry) {
    for (const char *relative :
         {"bin/jotrix-ide", "lib/jotrix/libjotrix.so", "lib/jotrix/libjotrix_platform.so",
          "lib/jotrix/libjotrix_core.so", "lib/jotrix/libjotrix_drawing.so",
          "lib/jotrix/libjotrix_workbook.so", "share/applications/org.example.JotrixIde.desktop",
          "share/icons/hicolor/scalable/apps/jotrix-ide.svg"}) {
        SCOPED_TRACE(relative);
        EXPECT_TRUE(QFileInfo(file(QLatin1String(relative))).isFile());
    }
    EXPECT_TRUE(QFileInfo(file(QStringLiteral("bin/jotrix-ide"))).isExecutable());

    // The menu entry starts the installed program and shows the installed icon.
    QSettings entry(file(QStringLiteral("share/applications/org.example.JotrixIde.desktop")),
                    QSettings::IniFormat);
    entry.beginGroup(QStringLiteral("Desktop Entry"));
    EXPECT_EQ(entry.value(QStringLiteral("Type")).toString(), QStringLiteral("Application"));
    EXPECT_EQ(entry.value(QStringLiteral("Exec")).toString().section(u' ', 0, 0),
              QStringLiteral("jotrix-ide"));
    EXPECT_EQ(entry.value(QStringLiteral("Icon")).toString(), QStringLiteral("jotrix-ide"));
    entry.endGroup();
    // The add-in's two actions, which the desktop lists and lets a user bind keys to; the
    // entry is named after the IDE's name on the session bus.
    QFile text(file(QStringLiteral("share/applications/org.example.JotrixIde.desktop")));
    ASSERT_TRUE(text.open(QIODevice::ReadOnly));
    const QByteArray lines = text.readAll();
    for (const char *line : {"\nActions=new-entry;review;\n", "\n[Desktop Action new-entry]\n",
                             "\nExec=jotrix-ide --new-entry\n", "\n[Desktop Action review]\n",
                             "\nExec=jotrix-ide --review\n"})
        EXPECT_TRUE(lines.contains(line)) << line;
    const Finished validate =
        runToEnd(QStringLiteral("desktop-file-validate"),
                 {file(QStringLiteral("share/applications/org.example.JotrixIde.desktop"))}, 10000);
    EXPECT_TRUE(validate.ok) << validate.output.toStdString();
}

// Started from the prefix, with nothing of the build tree on its paths, the IDE loads the
// installed package and platform library through its run paths.
TEST_F(Installed, TheInstalledIdeLoadsTheInstalledPackage) {
    QTemporaryDir config;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("LD_LIBRARY_PATH"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
    QProcess ide;
    ide.setProcessEnvironment(environment);
    ide.setWorkingDirectory(config.path());
    ide.start(file(QStringLiteral("bin/jotrix-ide")), {});
    ASSERT_TRUE(ide.waitForStarted());
    QByteArray output;
    QByteArray errors;
    while (!output.contains("jotrix-ide: ready") && ide.waitForReadyRead(20000)) {
        output += ide.readAllStandardOutput();
        errors += ide.readAllStandardError();
    }
    errors += ide.readAllStandardError();
    ASSERT_TRUE(output.contains("jotrix-ide: ready")) << errors.toStdString();
    EXPECT_FALSE(errors.contains("Cannot load package")) << errors.toStdString();

    const QStringList mapped = mappedFiles(ide.processId());
    for (const char *library :
         {"lib/jotrix/libjotrix.so", "lib/jotrix/libjotrix_platform.so",
          "lib/jotrix/libjotrix_core.so", "lib/jotrix/libjotrix_drawing.so"}) {
        SCOPED_TRACE(library);
        EXPECT_TRUE(mapped.contains(QFileInfo(file(QLatin1String(library))).canonicalFilePath()))
            << mapped.join(u'\n').toStdString();
    }
    for (const QString &path : mapped)
        EXPECT_FALSE(path.startsWith(QStringLiteral(JOTRIX_BUILD_DIR "/"))) << path.toStdString();
    ide.kill();
    ide.waitForFinished();
}

// The installed command line finds the module that writes workbooks in the package's folder,
// which only an export to .xlsx loads.
TEST_F(Installed, TheInstalledCommandLineWritesAWorkbook) {
    QTemporaryDir folder;
    const QString log = folder.filePath(QStringLiteral("project1.log"));
    const QString workbook = folder.filePath(QStringLiteral("log.xlsx"));
    const QString program = file(QStringLiteral("bin/jotrix-log"));
    const Finished added = runToEnd(program, {QStringLiteral("add"), log, QStringLiteral("--unit"),
                                              QStringLiteral("main"), QStringLiteral("a note")});
    ASSERT_TRUE(added.ok) << added.output.toStdString();
    const Finished exported =
        runToEnd(program, {QStringLiteral("export"), log, QStringLiteral("--to"), workbook});
    EXPECT_TRUE(exported.ok) << exported.output.toStdString();
    EXPECT_GT(QFileInfo(workbook).size(), 0);
}

// The package's dependencies are the Debian packages that hold what the programs link, found
// by dpkg-shlibdeps, and the plugins and fonts that no link shows.
TEST(DebianPackage, DependsOnThePackagesTheProgramsLoad) {
    QTemporaryDir out;
    QString error;
    const QString deb = makeDebianPackage(out, &error);
    ASSERT_FALSE(deb.isEmpty()) << error.toStdString();

    const Finished fields =
        runToEnd(QStringLiteral("dpkg-deb"),
                 {QStringLiteral("--field"), deb, QStringLiteral("Depends")}, 10000);
    ASSERT_TRUE(fields.ok) << fields.output.toStdString();
    const QStringList depends = packageNames(fields.output);
    for (const char *package :
         {"libc6", "libstdc++6", "libqt6core6", "libqt6gui6", "libqt6widgets6",
          "libqt6printsupport6", "libxcb1", "libqt6svg6", "libxlsxwriter4"})
        EXPECT_TRUE(depends.contains(QLatin1String(package)))
            << package << " missing from " << fields.output.toStdString();

    const Finished contents =
        runToEnd(QStringLiteral("dpkg-deb"), {QStringLiteral("--contents"), deb}, 10000);
    ASSERT_TRUE(contents.ok) << contents.output.toStdString();
    for (const char *path :
         {"./usr/bin/jotrix-ide", "./usr/lib/jotrix/libjotrix.so",
          "./usr/lib/jotrix/libjotrix_platform.so", "./usr/lib/jotrix/libjotrix_core.so",
          "./usr/lib/jotrix/libjotrix_drawing.so", "./usr/lib/jotrix/libjotrix_workbook.so",
          "./usr/share/applications/org.example.JotrixIde.desktop",
          "./usr/share/icons/hicolor/scalable/apps/jotrix-ide.svg"}) {
        SCOPED_TRACE(path);
        EXPECT_TRUE(contents.output.contains(QByteArray(path) + '\n'))
            << contents.output.toStdString();
    }
}

} // namespace
