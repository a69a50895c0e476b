#pragma once

#include <QCommandLineParser>
#include <QString>
#include <QStringList>

#include <optional>

// The options of one subcommand, parsed as git and its peers do: --help on each, usage errors
// told on stderr with exit status 2.
class CommandLine {
public:
    // syntax: the positional arguments as the usage line shows them ("LOG N TEXT").
    CommandLine(QString command, QString syntax, const QString &description);

    QCommandLineParser parser;

    // The LOG argument every command but merge takes first; a command that only reads it also
    // takes - for a log on standard input.
    enum LogUse { Changes, ReadOnly };
    // How many logs a reading command takes at most: any number.
    static constexpr qsizetype manyLogs = 1 << 30;
    void addLogArgument(LogUse use = Changes);
    // The entry number N that edit and delete take after LOG.
    void addEntryNumberArgument();

    // Nothing when the command is to run; else the exit status: 0 after --help, 2 after a
    // usage error. The arguments are those after the command's name.
    std::optional<int> parse(const QStringList &arguments, qsizetype minPositional,
                             qsizetype maxPositional);
    QStringList positional() const { return parser.positionalArguments(); }
    QString value(const QString &option) const { return parser.value(option); }
    QStringList values(const QString &option) const { return parser.values(option); }
    bool isSet(const QString &option) const { return parser.isSet(option); }
    // A usage error: the message on stderr, then a pointer to --help; returns esError.
    int usageError(const QString &message) const;
    // The entry number N as parsed; nothing after telling the usage error when it is none.
    std::optional<int> entryNumber() const;

private:
    QString helpText() const;
    QString parseError(const QStringList &arguments) const;

    QString m_command;
    QString m_syntax;
};
