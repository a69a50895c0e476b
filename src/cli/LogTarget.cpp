#include "cli/LogTarget.h"

#include "cli/Console.h"

#include "platform/rtl/LowerCase.h"
#include "worklog/WorkLogFile.h"

#include <QCoreApplication>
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

std::optional<LogTarget> LogTarget::existing(const QString &argument) {
    LogTarget target = of(argument);
    const QFileInfo info(target.logFile);
    const QString name = QDir::toNativeSeparators(target.logFile);
    QString cause;
    if (!info.exists())
        cause = QCoreApplication::translate("LogTarget", "no such file");
    else if (info.isDir())
        cause = QCoreApplication::translate("LogTarget", "it is a folder");
    else if (!info.isReadable())
        cause = QCoreApplication::translate("LogTarget", "permission denied");
    if (cause.isEmpty())
        return target;
    Console::error(QCoreApplication::translate("LogTarget", "Cannot read %1: %2").arg(name, cause));
    return std::nullopt;
}
