#include "cli/LogTarget.h"

#include "platform/rtl/LowerCase.h"
#include "worklog/WorkLogFile.h"

#include <QDir>
#include <QFileInfo>

LogTarget LogTarget::of(const QString &argument) {
    LogTarget target;
    QString project = argument;
    if (QStringView(argument).right(3).compare(u"log", Qt::CaseInsensitive) == 0) {
        target.logFile = argument;
        const QString stem = argument.chopped(3);
        for (const char *extension : {"dpr", "dpk"}) {
            if (QFileInfo(stem + QLatin1StringView(extension)).isFile()) {
                project = stem + QLatin1StringView(extension);
                break;
            }
        }
    } else {
        target.logFile = WorkLogFile::fileNameFor(argument);
    }
    const QFileInfo info(project);
    target.projectFileName = LowerCase(QDir::toNativeSeparators(info.absoluteFilePath()));
    target.projectName = LowerCase(info.fileName());
    return target;
}

QString LogTarget::unreadable() const {
    const QFileInfo info(logFile);
    const QString name = QDir::toNativeSeparators(logFile);
    if (!info.exists())
        return QStringLiteral("Cannot read %1: no such file").arg(name);
    if (info.isDir())
        return QStringLiteral("Cannot read %1: it is a folder").arg(name);
    if (!info.isReadable())
        return QStringLiteral("Cannot read %1: permission denied").arg(name);
    return QString();
}
