/*
 * Runs the poppler command line tools and turns their output into page texts or a single field.
 */
#include "support/PdfText.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

namespace {
QString run(const QString &program, const QStringList &arguments) {
    QProcess process;
    process.start(program, arguments);
    // A tool that cannot start, takes over two minutes or exits with an error gives an empty
    // string.
    if (!process.waitForFinished(120000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}
} // namespace

bool pdfToolsPresent() {
    return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty() &&
           !QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty();
}

QStringList pdfPageTexts(const QString &pdfPath) {
    // After a failed run the split gives one empty page, dropped below, so the list comes back
    // empty.
    QStringList pages =
        run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdfPath, QStringLiteral("-")})
            .split(QLatin1Char('\f'));
    // pdftotext ends the last page with a form feed too.
    if (!pages.isEmpty() && pages.constLast().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

QString pdfInfoField(const QString &pdfPath, const QString &field) {
    const QString info = run(QStringLiteral("pdfinfo"), {pdfPath});
    // Multiline mode lets ^ and $ match at each line, so "Pages:  3" gives "3".
    const QRegularExpression line(QStringLiteral("^%1:\\s*(.*)$").arg(field),
                                  QRegularExpression::MultilineOption);
    return line.match(info).captured(1);
}
