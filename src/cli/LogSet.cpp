/*
 * Turns the names given to a command into a list of logs without duplicates. expand sorts each
 * argument into standard input, project group, folder or single name, and passes the resulting
 * names to one lambda that looks up the log and drops those already seen. A name that fails is
 * counted and the rest still go on.
 */
#include "cli/LogSet.h"

#include "cli/Console.h"
#include "worklog/WorkLogFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

namespace {

bool isGroup(const QString &argument) {
    return argument.endsWith(QLatin1StringView(".bpg"), Qt::CaseInsensitive);
}

// Every project file below the folder, in name order so that a listing reads the same each run.
QStringList projectsBelow(const QString &folder) {
    QStringList projects;
    // Links to folders are not followed, as FollowSymlinks is not given, so a link back up the
    // tree cannot make the walk endless.
    QDirIterator files(folder, {QStringLiteral("*.dpr"), QStringLiteral("*.dpk")},
                       QDir::Files | QDir::Readable, QDirIterator::Subdirectories);
    while (files.hasNext())
        projects.append(files.next());
    std::sort(projects.begin(), projects.end());
    return projects;
}

} // namespace

namespace LogSet {

bool namesSeveral(const QString &argument, bool recursive) {
    return isGroup(argument) || (recursive && QFileInfo(argument).isDir());
}

QStringList groupProjects(const QString &groupFile, const QByteArray &source) {
    // In /work/All.bpg the line "App.exe: src\App.dpr" gives /work/src/App.dpr. A line starting
    // with # does not match, as the target may not hold that character. The \s* before the line
    // end also takes in the carriage return of a CRLF file.
    static const QRegularExpression rule(
        QStringLiteral(R"(^\s*[^\s:#]+\s*:\s*(\S+\.(?:dpr|dpk))\s*$)"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::MultilineOption);
    const QDir folder = QFileInfo(groupFile).absoluteDir();
    QStringList projects;
    for (const QRegularExpressionMatch &match : rule.globalMatch(QString::fromUtf8(source))) {
        QString relative = match.captured(1);
        relative.replace(QLatin1Char('\\'), QLatin1Char('/'));
        projects.append(QDir::cleanPath(folder.absoluteFilePath(relative)));
    }
    return projects;
}

// *unreadable is only added to, so the caller must set it beforehand.
QList<LogTarget> expand(const QStringList &arguments, bool recursive, int *unreadable) {
    QList<LogTarget> targets;
    QSet<QString> seen;
    const auto take = [&](const QString &name) {
        const std::optional<LogTarget> target = LogTarget::existing(name);
        if (!target) {
            ++*unreadable;
            return;
        }
        // Duplicates are told by the log's absolute path, not by the name given, so a project
        // named alone and again by a group is listed once.
        const QString key = QFileInfo(target->logFile).absoluteFilePath();
        if (!seen.contains(key)) {
            seen.insert(key);
            targets.append(*target);
        }
    };
    for (const QString &argument : arguments) {
        // Beside other names "-" is refused without reading any input; alone it is looked up like
        // a single name.
        if (argument == u"-" && arguments.size() > 1) {
            Console::error(QCoreApplication::translate(
                "LogSet",
                "Cannot read the log on standard input beside other logs: give it alone"));
            ++*unreadable;
        } else if (isGroup(argument)) {
            QFile group(argument);
            if (!group.open(QIODevice::ReadOnly)) {
                Console::error(QCoreApplication::translate("LogSet", "Cannot read %1: %2")
                                   .arg(QDir::toNativeSeparators(argument), group.errorString()));
                ++*unreadable;
                continue;
            }
            for (const QString &project : groupProjects(argument, group.readAll()))
                take(project);
        } else if (recursive && QFileInfo(argument).isDir()) {
            // Projects without a log have nothing to list: only those with one count.
            for (const QString &project : projectsBelow(argument)) {
                if (QFileInfo::exists(WorkLogFile::fileNameFor(project)))
                    take(project);
            }
        } else {
            take(argument);
        }
    }
    return targets;
}

} // namespace LogSet
