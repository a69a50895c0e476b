/*
 * Picks file names out of Delphi project sources with regular expressions and returns them as
 * absolute paths. Project text loses its comments before the clause is sought, while group text is
 * matched line by line as it stands. Both pass their captures through resolve in the order found,
 * and yield an empty list when nothing matches.
 */
#include "ProjectFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

// For /work/app/P.dpr, ..\lib\A.pas first becomes ../lib/A.pas and then /work/lib/A.pas; a path
// already absolute is only cleaned.
QString resolve(const QString &baseFile, QString relative) {
    relative.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return QDir::cleanPath(QFileInfo(baseFile).absoluteDir().absoluteFilePath(relative));
}

// Comments would otherwise hide or fake entries: { }, (* *) and // to the end of the line.
QString withoutComments(const QString &text) {
    static const QRegularExpression comments(QStringLiteral(R"(\{[^}]*\}|\(\*.*?\*\)|//[^\n]*)"),
                                             QRegularExpression::DotMatchesEverythingOption);
    QString result = text;
    return result.replace(comments, QStringLiteral(" "));
}

} // namespace

QStringList ProjectFiles::projectUnits(const QString &projectFile, const QByteArray &source) {
    static const QRegularExpression usesClause(QStringLiteral(R"(\b(?:uses|contains)\b([^;]*);)"),
                                               QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression unitEntry(QStringLiteral(R"(\w+\s+in\s+'([^']+)')"),
                                              QRegularExpression::CaseInsensitiveOption);
    QStringList units;
    // Comments must go first, since a semicolon inside one would end the clause early.
    const QString text = withoutComments(QString::fromUtf8(source));
    const QRegularExpressionMatch uses = usesClause.match(text);
    if (!uses.hasMatch())
        return units;
    // Units listed without a quoted file, such as Forms, are passed over.
    for (const QRegularExpressionMatch &entry : unitEntry.globalMatch(uses.captured(1)))
        units.append(resolve(projectFile, entry.captured(1)));
    return units;
}

QStringList ProjectFiles::groupProjects(const QString &groupFile, const QByteArray &source) {
    // Takes "Project1.exe: Project1.dpr", but no rule with a second file after the first.
    static const QRegularExpression rule(QStringLiteral(R"(^\s*[^\s:#]+\s*:\s*(\S+\.dpr)\s*$)"),
                                         QRegularExpression::CaseInsensitiveOption |
                                             QRegularExpression::MultilineOption);
    QStringList projects;
    for (const QRegularExpressionMatch &match : rule.globalMatch(QString::fromUtf8(source)))
        projects.append(resolve(groupFile, match.captured(1)));
    return projects;
}
