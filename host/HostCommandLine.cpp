/*
 * Sorts the command line in two passes. parse() settles on a request or a usage error, stepping
 * over the windowing system's options without taking them out; files() later gets what that system
 * left and returns the names to open. Both stop looking for options at "--", and both word an
 * unknown one through unknownOption().
 */
#include "HostCommandLine.h"

#include <QCoreApplication>

namespace {

const QString endOfOptions = QStringLiteral("--");

QString unknownOption(const QString &option) {
    return QCoreApplication::translate(
               "HostCommandLine", "unknown option '%1'; \"jotrix-ide --help\" lists the options")
        .arg(option);
}

// The options the windowing system takes from the command line, and whether each takes a value.
struct WindowingOption {
    const char16_t *name;
    bool takesValue;
};
constexpr WindowingOption windowingOptions[] = {
    {u"-platform", true},        {u"-platformpluginpath", true},
    {u"-platformtheme", true},   {u"-plugin", true},
    {u"-qwindowgeometry", true}, {u"-qwindowicon", true},
    {u"-qwindowtitle", true},    {u"-session", true},
    {u"-display", true},         {u"-geometry", true},
    {u"-style", true},           {u"-stylesheet", true},
    {u"-reverse", false},        {u"-widgetcount", false},
    {u"-nograb", false},         {u"-dograb", false},
    {u"-sync", false},
};

// How many arguments a windowing option at the front of these takes (0 when it is none).
qsizetype windowingOptionLength(const QStringList &arguments, qsizetype at) {
    QString argument = arguments.at(at);
    // Both spellings count: --platform is looked up as -platform.
    if (argument.startsWith(u"--"))
        argument.remove(0, 1);
    if (argument.startsWith(u"-qmljsdebugger="))
        return 1;
    const qsizetype equals = argument.indexOf(u'=');
    const QString name = equals < 0 ? argument : argument.left(equals);
    for (const WindowingOption &option : windowingOptions) {
        // "-platform xcb" takes 2 arguments, while "-platform=xcb" and "-reverse" take 1. A
        // -platform at the very end also gives 1, as qMin keeps the count within the list.
        if (name == QStringView(option.name))
            return option.takesValue && equals < 0 ? qMin<qsizetype>(2, arguments.size() - at) : 1;
    }
    return 0;
}

// The first option neither this program nor the windowing system knows, or an empty string.
QString firstUnknownOption(const QStringList &options) {
    // The step covers an option's value too, so the value is not tested as an option itself. In
    // "-style -x --bad", i goes from 0 to 2 and --bad is returned.
    for (qsizetype i = 0; i < options.size();) {
        if (const qsizetype length = windowingOptionLength(options, i)) {
            i += length;
            continue;
        }
        const QString &argument = options.at(i);
        if (argument.startsWith(u'-') && argument.size() > 1)
            return argument;
        ++i;
    }
    return {};
}

} // namespace

HostCommandLine HostCommandLine::parse(const QStringList &arguments) {
    HostCommandLine line;
    // Without "--", indexOf gives -1, and mid() with that length takes the whole list. With it,
    // what follows is left out, so "-- --help" names a file and does not ask for help.
    const QStringList options = arguments.mid(0, arguments.indexOf(endOfOptions));
    // The order of the tests is the order of precedence: "--help --bad" gives Help, as unknown
    // options are looked for last.
    if (options.contains(u"--help") || options.contains(u"-h")) {
        line.request = Request::Help;
    } else if (options.contains(u"--version") || options.contains(u"-V") ||
               options.contains(u"-v")) {
        line.request = Request::Version;
    } else if (options.contains(u"--new-entry") || options.contains(u"--review")) {
        // A request to the running IDE opens nothing here, so it goes alone.
        const QString option = options.contains(u"--new-entry") ? QStringLiteral("--new-entry")
                                                                : QStringLiteral("--review");
        // This counts arguments, not options, so a file after "--" is refused too. With
        // --new-entry and --review together the count is 2, and the error names --new-entry.
        if (arguments.size() == 1) {
            line.request = option == u"--new-entry" ? Request::NewEntry : Request::Review;
        } else {
            line.request = Request::UsageError;
            line.error =
                QCoreApplication::translate("HostCommandLine", "%1 takes no other arguments")
                    .arg(option);
        }
    } else if (const QString unknown = firstUnknownOption(options); !unknown.isEmpty()) {
        line.request = Request::UsageError;
        line.error = unknownOption(unknown);
    }
    return line;
}

QStringList HostCommandLine::files(const QStringList &remaining, QString *error) {
    QStringList result;
    bool optionsEnded = false;
    // The first "--" is dropped, and a second one is a file name, as is a lone "-". An empty list
    // can mean no files or a failure, and error is written only on failure, so the caller must
    // pass it in empty and check it.
    for (const QString &argument : remaining) {
        if (!optionsEnded && argument == endOfOptions) {
            optionsEnded = true;
        } else if (!optionsEnded && argument.startsWith(u'-') && argument.size() > 1) {
            *error = unknownOption(argument);
            return {};
        } else {
            result.append(argument);
        }
    }
    return result;
}

// The options are listed by hand: a change to those parse() knows has to be made here as well.
QString HostCommandLine::usage() {
    return QCoreApplication::translate(
        "HostCommandLine",
        "Usage: jotrix-ide [options] [--] [file...]\n\n"
        "A small IDE that loads the Jotrix work log add-in. It opens the projects (.dpr, .dpk),\n"
        "project groups (.bpg) and units (.pas) named on its command line.\n\n"
        "While it runs, the new-entry key (Ctrl+Q unless set otherwise) records a note in the\n"
        "work log beside the project (project1.dpr keeps project1.log), and the review key\n"
        "(Ctrl+W) opens the review of that log. Tools > Jotrix Control Panel... sets the user\n"
        "name logged and the two keys. Settings are kept in $XDG_CONFIG_HOME/jotrix/\n"
        "(~/.config/jotrix/ when it is unset).\n\n"
        "Options:\n"
        "  --new-entry    Asks the IDE running in this session to open the work log entry\n"
        "                 dialog, as the new-entry hot key does.\n"
        "  --review       Asks it to open the work log review, as the review hot key does.\n"
        "  -h, --help     Shows this help.\n"
        "  -V, --version  Shows the version (-v too).\n\n"
        "A key bound to \"jotrix-ide --new-entry\" or \"jotrix-ide --review\" in the desktop's\n"
        "own keyboard settings works on every desktop. Both exit with 1 when no IDE runs.\n");
}
