/*
 * Shows one text file in a top-level window and serves its text both as characters and as UTF-8
 * bytes. The constructor loads the file and registers the window with Application; the destructor
 * takes it off again. The editor's document holds the text, and m_utf8 is a copy made on demand: a
 * change clears m_utf8Valid, and the next utf8() call encodes afresh.
 */
#include "EditorWindow.h"

#include "EditorControl.h"

#include "platform/ota/Expert.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QSaveFile>
#include <QStringDecoder>
#include <QVBoxLayout>

#include <stdexcept>

namespace {

// The lowest number no open editor window uses.
QString freeComponentName() {
    // Numbers of closed windows are used again: with EditWindow_0 and EditWindow_2 registered, the
    // result is EditWindow_1.
    for (int n = 0;; ++n) {
        const QString name = QStringLiteral("EditWindow_%1").arg(n);
        bool used = false;
        for (const QObject *component : Application->Components())
            used = used || component->objectName() == name;
        if (!used)
            return name;
    }
}

} // namespace

QString EditorWindow::readText(const QString &fileName, QString *error) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QCoreApplication::translate("EditorWindow", "Cannot open %1: %2")
                     .arg(fileName, file.errorString());
        return {};
    }
    const QByteArray bytes = file.readAll();
    // Bytes that are not valid UTF-8 are read again as Latin-1, which has a character for every
    // byte and so cannot fail.
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8.decode(bytes);
    if (utf8.hasError())
        text = QString::fromLatin1(bytes);
    // Callers tell success by an empty error, so an older message must not stay in it.
    error->clear();
    return text;
}

EditorWindow::EditorWindow(const QString &fileName)
    : m_fileName(fileName)
    , m_editor(new EditorControl(this)) {
    QString error;
    const QString text = readText(fileName, &error);
    if (!error.isEmpty())
        throw std::runtime_error(error.toStdString());

    // Registration waits until the file has been read: the destructor does not run when the
    // constructor throws, so it could not unregister the window.
    setObjectName(freeComponentName());
    Application->InsertComponent(this);
    setWindowTitle(fileName);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_editor);
    m_editor->setReadOnly(true);
    m_editor->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_editor->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_editor->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    m_editor->setPlainText(text);
    // A screen reader names the text area by the unit it shows.
    m_editor->setAccessibleName(QFileInfo(fileName).fileName());
    connect(m_editor->document(), &QTextDocument::contentsChanged, this,
            [this] { m_utf8Valid = false; });
    resize(720, 520);
}

EditorWindow::~EditorWindow() {
    Application->RemoveComponent(this);
}

void EditorWindow::setFileName(const QString &fileName) {
    m_fileName = fileName;
    m_editor->setAccessibleName(QFileInfo(fileName).fileName());
    setWindowTitle(fileName);
}

const QByteArray &EditorWindow::utf8() const {
    if (!m_utf8Valid) {
        m_utf8 = m_editor->toPlainText().toUtf8();
        m_utf8Valid = true;
    }
    return m_utf8;
}

// In "aé", which is 3 bytes long, offset 1 gives 1 and offset 3 gives 2; offset 99 is cut to 3.
int EditorWindow::characterAt(int byteOffset) const {
    const QByteArray &bytes = utf8();
    return int(
        QString::fromUtf8(bytes.constData(), qBound(0, byteOffset, int(bytes.size()))).size());
}

int EditorWindow::byteOffsetOf(int character) const {
    const QString text = m_editor->toPlainText();
    return int(text.left(qBound(0, character, int(text.size()))).toUtf8().size());
}

bool EditorWindow::reload(QString *error) {
    const QString text = readText(m_fileName, error);
    if (!error->isEmpty())
        return false;
    m_editor->setPlainText(text);
    return true;
}

bool EditorWindow::save(QString *error) {
    // QSaveFile writes to a temporary file that commit() puts in place of the old one, so a failed
    // write leaves the old file as it was.
    QSaveFile file(m_fileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(utf8()) != utf8().size() || !file.commit()) {
        *error = QCoreApplication::translate("EditorWindow", "Cannot save %1: %2")
                     .arg(m_fileName, file.errorString());
        return false;
    }
    m_editor->document()->setModified(false);
    return true;
}
