/*
 * Decodes the bytes written to it, makes them visible and passes them to the target, which must
 * outlive this device. Each write and the final close() go through pass().
 */
#include "cli/VisibleOutput.h"

#include "cli/VisibleText.h"
#include "platform/rtl/SafeWrite.h"

VisibleOutput::VisibleOutput(QIODevice &target)
    : m_target(target) {
    open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

// The base destructor cannot reach this override, so held text would be lost without the call.
VisibleOutput::~VisibleOutput() {
    close();
}

void VisibleOutput::close() {
    if (!isOpen())
        return;
    // What the decoder still holds is a cut character, shown as the replacement it decodes to.
    QString rest = m_held + m_decoder.decode(QByteArrayView());
    m_held.clear();
    pass(rest);
    QIODevice::close();
}

qint64 VisibleOutput::writeData(const char *data, qint64 size) {
    QString text = m_held + m_decoder.decode(QByteArrayView(data, size));
    m_held.clear();
    // Both are judged by what follows: a CR parted from its LF would show as \x0d.
    if (!text.isEmpty() && (text.back() == u'\r' || text.back() == u'\\')) {
        m_held = text.back();
        text.chop(1);
    }
    return pass(text) ? size : -1;
}

bool VisibleOutput::pass(QStringView text) {
    if (text.isEmpty())
        return true;
    QString error;
    if (SafeWrite::writeAll(m_target, VisibleText::of(text, VisibleText::DataLines).toUtf8(),
                            &error))
        return true;
    setErrorString(error);
    return false;
}
