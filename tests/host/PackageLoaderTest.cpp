#include "PackageLoader.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A tree with the package at each of the given places (relative to the tree).
void placePackages(const QTemporaryDir &tree, const QStringList &places) {
    QDir(tree.path()).mkpath(QStringLiteral("bin"));
    for (const QString &place : places) {
        QDir(tree.path()).mkpath(QFileInfo(place).path());
        QFile package(QDir(tree.path()).filePath(place));
        ASSERT_TRUE(package.open(QIODevice::WriteOnly));
    }
}

TEST(PackageLoader, ThePackageIsBesideTheProgramOrInTheInstalledPackageFolder) {
    struct Row {
        const char *name;
        QStringList places;
        const char *found;
    };
    const Row rows[] = {
        {"a build tree", {"bin/libjotrix.so"}, "bin/libjotrix.so"},
        {"an installed tree", {"lib/jotrix/libjotrix.so"}, "lib/jotrix/libjotrix.so"},
        // the one beside the program wins, so a build tree never loads an older install
        {"both", {"bin/libjotrix.so", "lib/jotrix/libjotrix.so"}, "bin/libjotrix.so"},
        // the error then names the file beside the program
        {"neither", {}, "bin/libjotrix.so"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const QTemporaryDir tree;
        placePackages(tree, row.places);
        EXPECT_EQ(PackageLoader::packageFile(QDir(tree.path()).filePath(QStringLiteral("bin"))),
                  QDir(tree.path()).filePath(QLatin1String(row.found)));
    }
}

} // namespace
