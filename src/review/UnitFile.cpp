#include "review/UnitFile.h"

#include <QDir>
#include <QFileInfo>

namespace {

// The file of that name in the folder, the name in any case; empty when there is none.
QString fileIn(const QDir &folder, const QString &name) {
    if (!folder.exists())
        return {};
    const QFileInfo exact(folder.filePath(name));
    if (exact.isFile())
        return exact.absoluteFilePath();
    for (const QFileInfo &file : folder.entryInfoList(QDir::Files)) {
        if (file.fileName().compare(name, Qt::CaseInsensitive) == 0)
            return file.absoluteFilePath();
    }
    return {};
}

} // namespace

namespace UnitFile {

QString of(const QString &unit, const QString &logFileName) {
    if (unit.trimmed().isEmpty())
        return {};
    // Logs are written on Windows and on Linux alike, so either separator ends a folder.
    const qsizetype separator =
        qMax(unit.lastIndexOf(QLatin1Char('\\')), unit.lastIndexOf(QLatin1Char('/')));
    QString name = unit.mid(separator + 1);
    const QString suffix = QFileInfo(name).suffix().toLower();
    if (suffix != u"pas" && suffix != u"dpr" && suffix != u"dpk")
        name += QStringLiteral(".pas");
    if (separator >= 0) {
        const QString folder = unit.left(separator);
        if (const QString found =
                fileIn(QDir(folder.isEmpty() ? QStringLiteral("/") : folder), name);
            !found.isEmpty())
            return found;
    }
    return fileIn(QFileInfo(logFileName).absoluteDir(), name);
}

} // namespace UnitFile
