/*
 * Lets the user rewrite a text in an external editor. edit() picks the setting, has command()
 * split it into program and arguments, runs the editor on a temporary file and reads that file
 * back. It does not check for a terminal itself, so callers ask available() first. A failure at
 * any step returns nothing and leaves the reason in *error, which keeps it apart from a text the
 * user emptied.
 */
#include "cli/EntryEditor.h"

#include "cli/LocalText.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryFile>

#include <unistd.h>

namespace EntryEditor {

bool available() {
    return ::isatty(STDIN_FILENO) != 0;
}

// Walks the setting once, with the open quote as its state. "/opt/my ed/vi" -n, quoted like that,
// gives the two words /opt/my ed/vi and -n; $HOME/bin/ed -n stays a single word because of the $.
QStringList command(const QString &setting) {
    // What a shell would expand or act on; quotes and blanks alone split plainly.
    static const QString shellSyntax = QStringLiteral("$`\\;|&<>()*?[]{}~!#\n");
    const bool plain = std::none_of(setting.begin(), setting.end(),
                                    [](QChar c) { return shellSyntax.contains(c); });
    if (!plain)
        return {setting};
    // Without expansions or escapes, quotes of either kind only join what they hold into one
    // word; an unclosed quote is not a plain setting.
    QStringList words;
    QString word;
    bool inWord = false;
    QChar quote;
    for (const QChar c : setting) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            else
                word += c;
        } else if (c == u'\'' || c == u'"') {
            quote = c;
            // Set by the quote itself, so a quoted empty string still yields an empty argument.
            inWord = true;
        } else if (c == u' ' || c == u'\t') {
            // Only the first blank of a run finds inWord set, so several blanks in a row add no
            // empty words.
            if (inWord)
                words.append(word);
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (!quote.isNull())
        return {setting};
    // The last word has no blank after it to append it.
    if (inWord)
        words.append(word);
    return words;
}

std::optional<QString> edit(const QString &text, QString *error) {
    QString setting = qEnvironmentVariable("VISUAL");
    // A variable holding only blanks counts as unset.
    if (setting.trimmed().isEmpty())
        setting = qEnvironmentVariable("EDITOR");
    if (setting.trimmed().isEmpty())
        setting = QStringLiteral("vi");
    QStringList arguments = command(setting);
    if (arguments.isEmpty())
        arguments = {setting};
    const QString program = arguments.takeFirst();

    QTemporaryFile file(QDir::temp().filePath(QStringLiteral("jotrix-entry-XXXXXX.txt")));
    // write() counts bytes, so the comparison is with the UTF-8 size and not the number of
    // characters. flush() brings out a failure, such as a full disk, that buffering would hide
    // until later.
    if (!file.open() || file.write(text.toUtf8()) != text.toUtf8().size() || !file.flush()) {
        *error = QCoreApplication::translate("EntryEditor",
                                             "Cannot write the entry for the editor to %1: %2")
                     .arg(QDir::toNativeSeparators(file.fileName()), file.errorString());
        return std::nullopt;
    }
    // Closes the handle but keeps the file, which QTemporaryFile removes when it is destroyed at
    // the end of edit(). It must therefore outlive the read below.
    file.close();

    QProcess editor;
    // The editor has the terminal to itself.
    editor.setProcessChannelMode(QProcess::ForwardedChannels);
    editor.setInputChannelMode(QProcess::ForwardedInputChannel);
    // The file name follows the setting's own arguments: "code --wait" runs code with --wait and
    // then the file.
    editor.start(program, arguments << file.fileName());
    if (!editor.waitForStarted(-1)) {
        *error = QCoreApplication::translate("EntryEditor", "Cannot start the editor \"%1\": %2")
                     .arg(setting, editor.errorString());
        return std::nullopt;
    }
    // The user writes at leisure: no time limit.
    editor.waitForFinished(-1);
    // A nonzero status drops the edit, so leaving vi with :cq keeps the entry as it was. After a
    // crash the exit code means nothing, and -1 is shown instead.
    if (editor.exitStatus() != QProcess::NormalExit || editor.exitCode() != 0) {
        *error =
            QCoreApplication::translate("EntryEditor", "The editor \"%1\" failed (exit status %2); "
                                                       "nothing was written to the log")
                .arg(setting)
                .arg(editor.exitStatus() == QProcess::NormalExit ? editor.exitCode() : -1);
        return std::nullopt;
    }
    // Editors write the file anew: it is read again by name.
    QFile written(file.fileName());
    if (!written.open(QIODevice::ReadOnly)) {
        *error = QCoreApplication::translate("EntryEditor", "Cannot read the edited entry %1: %2")
                     .arg(QDir::toNativeSeparators(written.fileName()), written.errorString());
        return std::nullopt;
    }
    QString cause;
    std::optional<QString> read = localText(written.readAll(), &cause);
    if (!read) {
        *error = QCoreApplication::translate("EntryEditor", "Cannot take the edited entry: %1")
                     .arg(cause);
        return std::nullopt;
    }
    QString edited = std::move(*read);
    // Editors commonly end the last line with a break that the entry did not have; left in, each
    // edit would lengthen the entry.
    while (edited.endsWith(u'\n') || edited.endsWith(u'\r'))
        edited.chop(1);
    return edited;
}

} // namespace EntryEditor
