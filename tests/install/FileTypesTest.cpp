#include <QFile>
#include <QMimeDatabase>

#include "InstalledTree.h"

namespace {

// A desktop whose data folders hold the installed tree finds, for each kind of file the IDE
// opens, a type that its menu entry declares, so file managers offer it for them.
TEST_F(Installed, TheMenuEntryDeclaresTheTypesOfTheFilesTheIdeOpens) {
    qputenv("XDG_DATA_DIRS",
            (file(QStringLiteral("share")) + QStringLiteral(":/usr/share")).toUtf8());
    // Read as text: an INI reader takes the list's ; for a comment.
    QFile entry(file(QStringLiteral("share/applications/org.example.JotrixIde.desktop")));
    ASSERT_TRUE(entry.open(QIODevice::ReadOnly));
    QStringList declared;
    for (const QByteArray &line : entry.readAll().split('\n')) {
        if (line.startsWith("MimeType="))
            declared = QString::fromUtf8(line.mid(9)).split(u';', Qt::SkipEmptyParts);
    }

    const QMimeDatabase types;
    for (const char *name :
         {"project1.dpr", "package1.dpk", "group1.bpg", "unit1.pas", "UNIT2.PAS"}) {
        SCOPED_TRACE(name);
        const QMimeType type =
            types.mimeTypeForFile(QLatin1String(name), QMimeDatabase::MatchExtension);
        EXPECT_TRUE(declared.contains(type.name()))
            << type.name().toStdString() << " not in " << declared.join(u' ').toStdString();
    }
    // Not every text: the IDE opens no work log.
    EXPECT_FALSE(declared.contains(
        types.mimeTypeForFile(QStringLiteral("project1.log"), QMimeDatabase::MatchExtension)
            .name()));
}

} // namespace
