/*
 * Formats what callers report into single lines and adds them to the message view, each under a
 * kind, so that one kind can be cleared without the others. The view is held by a guarded pointer:
 * once it is gone, messages are dropped without an error.
 */
#include "HostMessageServices.h"

#include "MessageView.h"

HostMessageServices::HostMessageServices(MessageView *view)
    : m_view(view) {}

namespace {

QString place(const QString &fileName, int line, int column) {
    if (fileName.isEmpty())
        return {};
    if (line <= 0)
        return fileName + QStringLiteral(": ");
    if (column <= 0)
        return QStringLiteral("%1(%2): ").arg(fileName).arg(line);
    return QStringLiteral("%1(%2,%3): ").arg(fileName).arg(line).arg(column);
}

} // namespace

void HostMessageServices::AddCustomMessage(const InterfacePtr<IOTACustomMessage> &message) {
    if (!message || !m_view)
        return;
    m_custom.append(message);
    // The message's place and text are read once, here; the line does not follow later changes in
    // the message object.
    m_view->addMessage(MessageView::Custom, place(message->GetFileName(), message->GetLineNumber(),
                                                  message->GetColumnNumber()) +
                                                message->GetLineText());
}

void HostMessageServices::AddTitleMessage(const QString &messageStr) {
    if (m_view)
        m_view->addMessage(MessageView::Title, messageStr);
}

void HostMessageServices::AddToolMessage(const QString &fileName, const QString &messageStr,
                                         const QString &prefixStr, int lineNumber,
                                         int columnNumber) {
    if (!m_view)
        return;
    // An empty prefix leaves out the brackets as well, so the line then starts with the place.
    const QString prefix = prefixStr.isEmpty() ? QString() : QStringLiteral("[%1] ").arg(prefixStr);
    m_view->addMessage(MessageView::Tool,
                       prefix + place(fileName, lineNumber, columnNumber) + messageStr);
}

void HostMessageServices::ClearAllMessages() {
    // The qualified name reaches the list widget's own clear(), which removes every line; the
    // view's clear used below takes a kind.
    if (m_view)
        m_view->QListWidget::clear();
    // The message objects are released even when the view is already gone.
    m_custom.clear();
}

void HostMessageServices::ClearCompilerMessages() {
    if (m_view)
        m_view->clear(MessageView::Compiler);
}

void HostMessageServices::ClearSearchMessages() {
    if (m_view)
        m_view->clear(MessageView::Search);
}

void HostMessageServices::ClearToolMessages() {
    if (!m_view)
        return;
    m_view->clear(MessageView::Tool);
    m_view->clear(MessageView::Title);
}
