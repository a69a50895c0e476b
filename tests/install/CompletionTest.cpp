/*
 * Runs bash, fish and zsh on the completion scripts of the installed tree and compares what they
 * offer for jotrix-log and jotrix-ide with fixed lists. Each test works in a temporary folder of
 * sample files, so the file names offered are known. The three helpers for the shells start a new
 * process for each line, pass it the script and the line, and turn the output into a sorted list.
 * When a shell fails or takes too long, the list holds one entry with its output instead, so the
 * failed comparison shows the reason. The printer models expected are asked of the installed
 * program itself.
 */
#include <QFile>
#include <QProcessEnvironment>

#include <algorithm>

#include "InstalledTree.h"

namespace {

// Plays bash's part: the words of the line, the last one being completed, set as bash sets
// them before it calls the completion function; prints what the function offers, one a line.
// A word "=" joins its neighbours in the line, as bash splits --sort=u.
const char *const bashDriver = R"(
source /usr/share/bash-completion/bash_completion
source "$1"
function=$2
shift 2
COMP_WORDS=("$@")
COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
COMP_LINE=
for word in "${COMP_WORDS[@]}"; do
    if [[ -z $COMP_LINE || $word == = || $COMP_LINE == *= ]]; then
        COMP_LINE+=$word
    else
        COMP_LINE+=" $word"
    fi
done
COMP_POINT=${#COMP_LINE}
"$function"
((${#COMPREPLY[@]})) && printf '%s\n' "${COMPREPLY[@]}"
exit 0
)";

// Plays the user at zsh's prompt in a terminal of its own: types the line and Tab, and prints
// each word the completion offers after a \x01, then the shell ends.
const char *const zshDriver = R"(
zmodload zsh/zpty || exit 2
zpty session zsh -f -i
zpty -w session "PROMPT= RPROMPT= ; fpath=(${(q)1} \$fpath); autoload -Uz compinit; compinit -u -D"
zpty -w session 'compadd() {
  if [[ ${@[1,(i)(-|--)]} == *-(O|A|D)\ * ]]; then builtin compadd "$@"; return; fi
  local -a offered
  builtin compadd -O offered "$@"
  (( $#offered )) && print -rl -- $'\''\x01'\''${^offered}
  builtin compadd "$@"
}'
zpty -w session 'comppostfuncs=(exit); bindkey "^I" complete-word; zstyle ":completion:*" insert-tab false'
zpty -w -n session "$2"$'\t'
while zpty -r session output; do print -rn -- "$output"; done
exit 0
)";

// Adds to the installed tree a folder to complete in and one helper for each shell, which takes a
// command line and returns the offers.
class Completion : public Installed {
protected:
    void SetUp() override {
        Installed::SetUp();
        // A folder of the files the arguments take, and of some they do not.
        for (const char *name : {"a.log", "b.DPR", "c.txt", "g.bpg", "u.pas", "r.pdf", "x y.dpk"}) {
            // Opening for writing is enough to create the empty file. "b.DPR" checks that the case
            // of an extension does not matter, "x y.dpk" how a blank in a name is offered.
            QFile touched(QDir(folder.path()).filePath(QLatin1String(name)));
            ASSERT_TRUE(touched.open(QIODevice::WriteOnly));
        }
        // A folder is offered wherever files are, since the file wanted may lie inside it.
        ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("sub")));
    }

    // Sorts by character code, so the expected lists have to be written in that order. Repeated
    // lines are kept, so in bash and fish an offer made twice fails the comparison.
    static QStringList sortedLines(const QByteArray &output) {
        QStringList lines = QString::fromUtf8(output).split(u'\n', Qt::SkipEmptyParts);
        std::sort(lines.begin(), lines.end());
        return lines;
    }

    // What bash offers for the words after the program's name.
    QStringList bashOffers(const QString &program, const QStringList &words) const {
        QProcess bash;
        bash.setWorkingDirectory(folder.path());
        // After -c and the script, "driver" becomes $0, the completion file $1 and the function
        // name $2. The driver shifts those two away, and the rest are the words of the line,
        // beginning with the program. The function is named after the program with dashes made
        // underscores: jotrix-log gives _jotrix_log. For the words "list" and an empty one,
        // COMP_CWORD is 2 and COMP_LINE ends in a blank.
        bash.start(QStringLiteral("bash"),
                   QStringList{QStringLiteral("-c"), QLatin1String(bashDriver),
                               QStringLiteral("driver"),
                               file(QStringLiteral("share/bash-completion/completions/") + program),
                               u'_' + QString(program).replace(u'-', u'_'),
                               file(QStringLiteral("bin/") + program)} +
                       words);
        // The driver ends with exit 0 because its last test is false when nothing is offered; no
        // offers is thus an empty list and not a failure. A bash that cannot be started ends up
        // here too.
        if (!bash.waitForFinished(30000) || bash.exitCode() != 0)
            return {QStringLiteral("bash failed: ") +
                    QString::fromUtf8(bash.readAllStandardError())};
        return sortedLines(bash.readAllStandardOutput());
    }

    // The environment with the installed programs found first on the PATH.
    QProcessEnvironment withInstalledPrograms() const {
        // A copy: the test's own environment keeps its PATH.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("PATH"), file(QStringLiteral("bin")) + u':' +
                                                       environment.value(QStringLiteral("PATH")));
        return environment;
    }

    // What fish offers for a command line, without the descriptions.
    QStringList fishOffers(const QString &line) const {
        QProcess fish;
        fish.setProcessEnvironment(withInstalledPrograms());
        fish.setWorkingDirectory(folder.path());
        // --no-config keeps the user's own settings out of the result. The script to load is
        // $argv[1] and the line $argv[2]; complete -C prints the offers for that line without a
        // terminal.
        fish.start(QStringLiteral("fish"),
                   {QStringLiteral("--no-config"), QStringLiteral("-c"),
                    QStringLiteral("source $argv[1]; complete -C $argv[2]"),
                    file(QStringLiteral("share/fish/vendor_completions.d/jotrix-log.fish")), line});
        if (!fish.waitForFinished(30000) || fish.exitCode() != 0)
            return {QStringLiteral("fish failed: ") +
                    QString::fromUtf8(fish.readAllStandardError())};
        QStringList offers;
        // fish prints an offer, a tab and its description; only the part before the tab is kept,
        // or the whole line where there is no tab. The cut list stays sorted, because a tab sorts
        // before every printable character.
        for (const QString &offer : sortedLines(fish.readAllStandardOutput()))
            offers.append(offer.section(u'\t', 0, 0));
        return offers;
    }

    // What zsh offers for a command line.
    QStringList zshOffers(const QString &line) const {
        QProcess zsh;
        zsh.setProcessEnvironment(withInstalledPrograms());
        zsh.setWorkingDirectory(folder.path());
        // "zsh" becomes $0, the folder of completion functions $1 and the line $2. The driver
        // starts a second zsh in a pseudo-terminal, because completion works only in an
        // interactive line editor. There it wraps compadd to print the matches before adding them;
        // calls with -O, -A or -D only fill arrays and pass straight through. The exit in
        // comppostfuncs ends the inner shell after the first completion, which ends the driver's
        // reading loop.
        zsh.start(QStringLiteral("zsh"),
                  {QStringLiteral("-f"), QStringLiteral("-c"), QLatin1String(zshDriver),
                   QStringLiteral("zsh"), file(QStringLiteral("share/zsh/vendor-completions")),
                   line});
        if (!zsh.waitForFinished(30000) || zsh.exitCode() != 0) {
            // After a timeout the shell may still be running, so it is stopped and waited for
            // before its output is read.
            zsh.kill();
            zsh.waitForFinished();
            return {QStringLiteral("zsh failed: ") + QString::fromUtf8(zsh.readAll())};
        }
        QStringList offers;
        // The output is all that the terminal showed, echoed input included. Only lines with the
        // \x01 mark carry an offer, and what stands before the mark is dropped. The terminal ends
        // lines with \r\n, so the \r is removed as well.
        for (const QByteArray &text : zsh.readAllStandardOutput().split('\n')) {
            const qsizetype mark = text.indexOf('\x01');
            const QString offer = QString::fromUtf8(text.mid(mark + 1)).remove(u'\r');
            // Completion may add the same match in more than one call, so repeats are dropped
            // here. A line without the mark has mark -1 and is skipped.
            if (mark >= 0 && !offers.contains(offer))
                offers.append(offer);
        }
        std::sort(offers.begin(), offers.end());
        return offers;
    }

    // The printer models the installed program knows, escaped as bash inserts them.
    QStringList models(const QString &prefix = {}) const {
        // Asking the program keeps the expected list in step with the models it really has.
        const Finished listed =
            runToEnd(file(QStringLiteral("bin/jotrix-log")),
                     {QStringLiteral("print"), QStringLiteral("--list-models")});
        QStringList names;
        for (const QString &name : sortedLines(listed.output)) {
            if (name.startsWith(prefix))
                names.append(QString(name).replace(u' ', QStringLiteral("\\ ")));
        }
        return names;
    }

    // Made anew for each test and removed with it; the shells have it as their working directory.
    QTemporaryDir folder;
};

// One line to complete and everything bash must offer for it.
struct Case {
    // The words after the program's name. The last is the one being completed; an empty one means
    // the cursor stands after a blank.
    QStringList words;
    // The whole list, in the order of sortedLines(); an empty list means that nothing may be
    // offered.
    QStringList offered;
};

TEST_F(Completion, BashCompletesCommandsOptionsValuesAndFiles) {
    // What counts as a log: .log files, projects and packages, and the folder. File names come
    // with a plain blank here, whereas models() escapes it.
    const QStringList logs = {QStringLiteral("a.log"), QStringLiteral("b.DPR"),
                              QStringLiteral("sub"), QStringLiteral("x y.dpk")};
    // All seven files and the folder, for arguments that take a file of any kind.
    const QStringList everyFile = {QStringLiteral("a.log"), QStringLiteral("b.DPR"),
                                   QStringLiteral("c.txt"), QStringLiteral("g.bpg"),
                                   QStringLiteral("r.pdf"), QStringLiteral("sub"),
                                   QStringLiteral("u.pas"), QStringLiteral("x y.dpk")};
    // The row with "=" as a word of its own is how bash hands over --sort=u. The word completed is
    // then only "u", so the offers are the bare values, the same as for "--sort u". The arguments
    // of a command also differ by place: merge takes a log first and any file after it.
    const QList<Case> cases = {
        {{QStringLiteral("li")}, {QStringLiteral("list")}},
        {{QStringLiteral("he")}, {QStringLiteral("help")}},
        {{QStringLiteral("help"), QStringLiteral("e")},
         {QStringLiteral("edit"), QStringLiteral("export")}},
        {{QStringLiteral("help"), QStringLiteral("list"), {}}, {}},
        {{QStringLiteral("--v")}, {QStringLiteral("--version")}},
        {{QStringLiteral("list"), QStringLiteral("--s")},
         {QStringLiteral("--since"), QStringLiteral("--sort")}},
        {{QStringLiteral("list"), QStringLiteral("--sort"), QStringLiteral("u")},
         {QStringLiteral("unit"), QStringLiteral("user")}},
        {{QStringLiteral("list"), QStringLiteral("--sort"), QStringLiteral("="),
          QStringLiteral("u")},
         {QStringLiteral("unit"), QStringLiteral("user")}},
        {{QStringLiteral("export"), QStringLiteral("a.log"), QStringLiteral("--format"), {}},
         {QStringLiteral("csv"), QStringLiteral("pdf"), QStringLiteral("txt"),
          QStringLiteral("xls"), QStringLiteral("xlsx")}},
        {{QStringLiteral("print"), QStringLiteral("--model"), {}}, models()},
        {{QStringLiteral("print"), QStringLiteral("--model"), QStringLiteral("HP\\ ")},
         models(QStringLiteral("HP "))},
        {{QStringLiteral("print"), QStringLiteral("a.log"), QStringLiteral("--a")},
         {QStringLiteral("--ascending")}},
        // The log, by itself or by its project; an option's value is no argument.
        {{QStringLiteral("list"), {}}, logs},
        {{QStringLiteral("add"), QStringLiteral("--unit"), QStringLiteral("main"), {}}, logs},
        {{QStringLiteral("summary"), QStringLiteral("a.log"), QStringLiteral("--to"), {}},
         everyFile},
        {{QStringLiteral("merge"), QStringLiteral("a.log"), {}}, everyFile},
        // Free text, entry numbers and names are not guessed at.
        {{QStringLiteral("edit"), QStringLiteral("a.log"), {}}, {}},
        {{QStringLiteral("add"), QStringLiteral("a.log"), {}}, {}},
        {{QStringLiteral("list"), QStringLiteral("--user"), {}}, {}},
    };
    for (const Case &test : cases) {
        SCOPED_TRACE(test.words.join(u' ').toStdString());
        EXPECT_EQ(bashOffers(QStringLiteral("jotrix-log"), test.words), test.offered);
    }
    // Only checked for containing these: other words, such as help, are offered as well.
    const QStringList commands = bashOffers(QStringLiteral("jotrix-log"), {QString()});
    for (const char *command :
         {"list", "add", "edit", "delete", "export", "summary", "print", "check", "merge"})
        EXPECT_TRUE(commands.contains(QLatin1String(command))) << command;

    // The IDE's files are its projects, project groups and units.
    EXPECT_EQ(bashOffers(QStringLiteral("jotrix-ide"), {QString()}),
              QStringList({QStringLiteral("b.DPR"), QStringLiteral("g.bpg"), QStringLiteral("sub"),
                           QStringLiteral("u.pas"), QStringLiteral("x y.dpk")}));
    // An option is completed even though the plain arguments of jotrix-ide are files.
    EXPECT_EQ(bashOffers(QStringLiteral("jotrix-ide"), {QStringLiteral("--h")}),
              QStringList{QStringLiteral("--help")});
}

TEST_F(Completion, FishCompletesCommandsOptionsValuesAndFiles) {
    // The line below ends in "HP" without a blank, so this expects every model that starts with HP
    // to have a blank after it.
    QStringList hpModels = models(QStringLiteral("HP "));
    // fish offers the names unescaped, so the backslashes models() puts in are taken out again.
    hpModels.replaceInStrings(QStringLiteral("\\ "), QStringLiteral(" "));
    // fish completes the whole word, so --sort=u comes back as --sort=unit and not as the bare
    // value. It also marks a folder with a slash at its end.
    const QList<QPair<QString, QStringList>> cases = {
        {QStringLiteral("jotrix-log li"), {QStringLiteral("list")}},
        {QStringLiteral("jotrix-log he"), {QStringLiteral("help")}},
        {QStringLiteral("jotrix-log help e"), {QStringLiteral("edit"), QStringLiteral("export")}},
        {QStringLiteral("jotrix-log list --sort=u"),
         {QStringLiteral("--sort=unit"), QStringLiteral("--sort=user")}},
        {QStringLiteral("jotrix-log print --model HP"), hpModels},
        {QStringLiteral("jotrix-log list "),
         {QStringLiteral("a.log"), QStringLiteral("b.DPR"), QStringLiteral("sub/"),
          QStringLiteral("x y.dpk")}},
        {QStringLiteral("jotrix-log summary a.log --to "),
         {QStringLiteral("a.log"), QStringLiteral("b.DPR"), QStringLiteral("c.txt"),
          QStringLiteral("g.bpg"), QStringLiteral("r.pdf"), QStringLiteral("sub/"),
          QStringLiteral("u.pas"), QStringLiteral("x y.dpk")}},
    };
    for (const auto &[line, offered] : cases) {
        // Names the line in a failure, since the same check runs for every row.
        SCOPED_TRACE(line.toStdString());
        EXPECT_EQ(fishOffers(line), offered);
    }
}

TEST_F(Completion, ZshCompletesCommandsOptionsValuesAndFiles) {
    QStringList hpModels = models(QStringLiteral("HP "));
    // Models are offered with plain blanks here, while the file "x y.dpk" below comes with its
    // blank escaped.
    hpModels.replaceInStrings(QStringLiteral("\\ "), QStringLiteral(" "));
    // For --sort=u zsh offers only the part after the equals sign, and the folder comes without a
    // slash. "--so" leaves --sort alone, as --since already differs at the third letter.
    const QList<QPair<QString, QStringList>> cases = {
        {QStringLiteral("jotrix-log li"), {QStringLiteral("list")}},
        {QStringLiteral("jotrix-log he"), {QStringLiteral("help")}},
        {QStringLiteral("jotrix-log help e"), {QStringLiteral("edit"), QStringLiteral("export")}},
        {QStringLiteral("jotrix-log list --so"), {QStringLiteral("--sort")}},
        {QStringLiteral("jotrix-log list --sort=u"),
         {QStringLiteral("unit"), QStringLiteral("user")}},
        {QStringLiteral("jotrix-log print --model HP"), hpModels},
        {QStringLiteral("jotrix-log list "),
         {QStringLiteral("a.log"), QStringLiteral("b.DPR"), QStringLiteral("sub"),
          QStringLiteral("x\\ y.dpk")}},
        {QStringLiteral("jotrix-log summary a.log --to "),
         {QStringLiteral("a.log"), QStringLiteral("b.DPR"), QStringLiteral("c.txt"),
          QStringLiteral("g.bpg"), QStringLiteral("r.pdf"), QStringLiteral("sub"),
          QStringLiteral("u.pas"), QStringLiteral("x\\ y.dpk")}},
        {QStringLiteral("jotrix-log edit a.log "), {}},
        {QStringLiteral("jotrix-ide "),
         {QStringLiteral("b.DPR"), QStringLiteral("g.bpg"), QStringLiteral("sub"),
          QStringLiteral("u.pas"), QStringLiteral("x\\ y.dpk")}},
    };
    for (const auto &[line, offered] : cases) {
        SCOPED_TRACE(line.toStdString());
        // Each row starts its own pair of shells, so nothing one completion loaded or cached in
        // memory helps the next.
        EXPECT_EQ(zshOffers(line), offered);
    }
}

// zsh reads the completion function it loads from its fpath.
TEST_F(Completion, ZshLoadsTheCompletionFunction) {
    // Hides the fixture's folder of sample files, which this test does not need.
    const QString folder = file(QStringLiteral("share/zsh/vendor-completions"));
    // compinit reads the first line of each file in the fpath and notes in _comps which function
    // completes which command. The option -D keeps it from writing a dump file, and -u from asking
    // about the folder's permissions.
    const Finished loaded =
        runToEnd(QStringLiteral("zsh"),
                 {QStringLiteral("-f"), QStringLiteral("-c"),
                  QStringLiteral("fpath=($1 $fpath); autoload -Uz compinit; compinit -u -D; "
                                 "print -r -- $_comps[jotrix-log] $_comps[jotrix-ide]"),
                  QStringLiteral("zsh"), folder});
    // Without a shell that ran to its end, the comparison below would only show an empty or cut
    // output.
    ASSERT_TRUE(loaded.ok) << loaded.output.toStdString();
    EXPECT_EQ(loaded.output.trimmed(), QByteArray("_jotrix-log _jotrix-ide"));
    // Autoload reads a function's body only when it is first called, so the check above would pass
    // with a syntax error in it. Running zsh with -n parses each file without executing it.
    for (const char *name : {"_jotrix-log", "_jotrix-ide"}) {
        const Finished checked =
            runToEnd(QStringLiteral("zsh"),
                     {QStringLiteral("-n"), QDir(folder).filePath(QLatin1String(name))});
        EXPECT_TRUE(checked.ok) << name << ": " << checked.output.toStdString();
    }
}

} // namespace
