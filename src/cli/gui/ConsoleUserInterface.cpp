#include "cli/gui/ConsoleUserInterface.h"

#include "cli/Console.h"

#include <QDialog>

namespace {
// A message box's text is laid out in lines and paragraphs; on one line of stderr they become
// sentences, each but the last ended where it has no stop of its own. A one-line text stays
// as it is.
QString asOneLine(const QString &text) {
    QStringList sentences;
    for (const QString &line : text.split(u'\n')) {
        const QString sentence = line.trimmed();
        if (sentence.isEmpty())
            continue;
        if (!sentences.isEmpty() && !QStringLiteral(".!?:;").contains(sentences.last().back()))
            sentences.last() += u'.';
        sentences.append(sentence);
    }
    return sentences.join(u' ');
}
} // namespace

int ConsoleUserInterface::showModal(QDialog &) {
    return QDialog::Rejected;
}

QMessageBox::StandardButton ConsoleUserInterface::messageBox(QWidget *, QMessageBox::Icon icon,
                                                             const QString &, const QString &text,
                                                             QMessageBox::StandardButtons buttons,
                                                             QMessageBox::StandardButton,
                                                             const QString &) {
    if (icon == QMessageBox::Critical || icon == QMessageBox::Warning)
        ++m_failures;
    Console::error(asOneLine(text));
    for (const QMessageBox::StandardButton answer : {QMessageBox::Cancel, QMessageBox::No}) {
        if (buttons.testFlag(answer))
            return answer;
    }
    return QMessageBox::Ok;
}

UserInterface::SaveChoice ConsoleUserInterface::saveFileName(QWidget *, const SaveRequest &) {
    return {};
}

bool ConsoleUserInterface::printerSetup(QWidget *, QPrinter &) {
    return true;
}

std::unique_ptr<UserInterface::Progress> ConsoleUserInterface::progress(QWidget *, const QString &,
                                                                        const QString &, int) {
    struct Unseen : Progress {
        bool advance(int) override { return true; }
    };
    return std::make_unique<Unseen>();
}
