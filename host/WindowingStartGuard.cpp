/*
 * Swaps in a Qt message handler for its lifetime, queues what arrives, and replays it once the
 * earlier handler is back. Qt's handler is a plain function without user data, hence the file-wide
 * pointer to one guard at a time.
 */
#include "WindowingStartGuard.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace {

WindowingStartGuard *active = nullptr;
const char *programName = "";
QByteArray noDisplayText;

} // namespace

WindowingStartGuard::WindowingStartGuard(const char *program, QByteArray noDisplay) {
    programName = program;
    noDisplayText = std::move(noDisplay);
    active = this;
    previous_ = qInstallMessageHandler(&WindowingStartGuard::handle);
}

WindowingStartGuard::~WindowingStartGuard() {
    // Restored before the replay, or each message would land in handle() again.
    qInstallMessageHandler(previous_);
    active = nullptr;
    for (const HeldMessage &message : held_) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
        qt_message_output(message.type, context, message.text);
    }
}

void WindowingStartGuard::handle(QtMsgType type, const QMessageLogContext &context,
                                 const QString &text) {
    if (type == QtFatalMsg) {
        // Qt's own words name plugins and reinstalling; the user needs to know the display is
        // missing. Exit before Qt aborts.
        std::fprintf(stderr, "%s: %s\n", programName, noDisplayText.constData());
        // _Exit runs no destructors or exit handlers and need not flush the streams, so this is
        // done by hand.
        std::fflush(stderr);
        std::_Exit(2);
    }
    active->held_.append({type, QByteArray(context.category ? context.category : ""), text});
}
