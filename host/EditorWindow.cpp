#include "EditorWindow.h"

#include <QFile>
#include <QFontDatabase>
#include <QStringDecoder>

#include <stdexcept>

EditorWindow::EditorWindow(const QString &fileName)
    : m_fileName(fileName) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(
            QStringLiteral("Cannot open %1: %2").arg(fileName, file.errorString()).toStdString());
    const QByteArray bytes = file.readAll();
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8.decode(bytes);
    if (utf8.hasError())
        text = QString::fromLatin1(bytes);

    setObjectName(QStringLiteral("EditWindow"));
    setWindowTitle(fileName);
    setReadOnly(true);
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    setPlainText(text);
    resize(720, 520);
}
