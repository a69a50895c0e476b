<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>AddCommand</name>
    <message>
        <source>Appends an entry as the entry dialog does: stamped with the date and time in the locale&apos;s formats, for the logging user of the settings (the login name unless another name is set), under the next number. The log is created when missing. Prints the new entry&apos;s number. An empty or blank text is refused.</source>
        <translation>Appends an entry as the entry dialog does: stamped with the date and time in the locale&apos;s formats, for the logging user of the settings (the login name unless another name is set), under the next number. The log is created when missing. Prints the new entry&apos;s number. An empty or blank text is refused.</translation>
    </message>
    <message>
        <source>The unit the entry concerns: its path without extension, or a unit or project name; stored in lower case, as the dialog stores it.</source>
        <translation>The unit the entry concerns: its path without extension, or a unit or project name; stored in lower case, as the dialog stores it.</translation>
    </message>
    <message>
        <source>Logs the entry for NAME instead of the logging user.</source>
        <translation>Logs the entry for NAME instead of the logging user.</translation>
    </message>
    <message>
        <source>--unit is required</source>
        <translation>--unit is required</translation>
    </message>
    <message>
        <source>Cannot add to %1: the entry text is empty</source>
        <translation>Cannot add to %1: the entry text is empty</translation>
    </message>
    <message>
        <source>The entry; - reads it from stdin. Line breaks are kept. Without it, on a terminal, $VISUAL, else $EDITOR, else vi opens on a file for it, as git commit does; an entry left empty there adds nothing (exit status 1).</source>
        <translation>The entry; - reads it from stdin. Line breaks are kept. Without it, on a terminal, $VISUAL, else $EDITOR, else vi opens on a file for it, as git commit does; an entry left empty there adds nothing (exit status 1).</translation>
    </message>
    <message>
        <source>no TEXT given, and no terminal on stdin to write it in an editor</source>
        <translation>no TEXT given, and no terminal on stdin to write it in an editor</translation>
    </message>
    <message>
        <source>--%1 is empty</source>
        <translation>--%1 is empty</translation>
    </message>
</context>
<context>
    <name>CheckCommand</name>
    <message>
        <source>%1: encoding %2
</source>
        <translation>%1: encoding %2
</translation>
    </message>
    <message>
        <source>Reads the whole log and reports, one line each, what the add-in would show oddly or work around: LOGCOUNT missing, damaged or below the highest entry number, entry sections with missing keys, dates and times that do not convert in the current locale or were written under another locale (a DATE that disagrees with the entry&apos;s MOMENT), with their counts, a LINE that is no line number, sections that stand twice, lines that are not INI syntax. The first line names the encoding found. Exits with 1 when anything is reported. Never writes.</source>
        <translation>Reads the whole log and reports, one line each, what the add-in would show oddly or work around: LOGCOUNT missing, damaged or below the highest entry number, entry sections with missing keys, dates and times that do not convert in the current locale or were written under another locale (a DATE that disagrees with the entry&apos;s MOMENT), with their counts, a LINE that is no line number, sections that stand twice, lines that are not INI syntax. The first line names the encoding found. Exits with 1 when anything is reported. Never writes.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Shows this help.</source>
        <translation>Shows this help.</translation>
    </message>
    <message>
        <source>The work log, or the project file beside it (project1.dpr).</source>
        <translation>The work log, or the project file beside it (project1.dpr).</translation>
    </message>
    <message>
        <source>The entry&apos;s number.</source>
        <translation>The entry&apos;s number.</translation>
    </message>
    <message>
        <source>too few arguments</source>
        <translation>too few arguments</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;</source>
        <translation>unexpected argument &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>See &quot;jotrix-log %1 --help&quot;.</source>
        <translation>See &quot;jotrix-log %1 --help&quot;.</translation>
    </message>
    <message>
        <source>option &quot;%1&quot; needs a value</source>
        <translation>option &quot;%1&quot; needs a value</translation>
    </message>
    <message>
        <source>option &quot;%1&quot; takes no value</source>
        <translation>option &quot;%1&quot; takes no value</translation>
    </message>
    <message>
        <source>Usage: jotrix-log %1 [options] %2
</source>
        <translation>Usage: jotrix-log %1 [options] %2
</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot; (a file of that name is ./%1, or follows --)</source>
        <translation>unknown option &quot;%1&quot; (a file of that name is ./%1, or follows --)</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;</source>
        <translation>unknown option &quot;%1&quot;</translation>
    </message>
    <message>
        <source>The work log, or the project file beside it (project1.dpr); - reads the log from standard input. Several logs are read as one, each entry with its project: also project groups (.bpg) and, with -r, folders.</source>
        <translation>The work log, or the project file beside it (project1.dpr); - reads the log from standard input. Several logs are read as one, each entry with its project: also project groups (.bpg) and, with -r, folders.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no entry number</source>
        <translation>&quot;%1&quot; is no entry number</translation>
    </message>
</context>
<context>
    <name>CupsConnection</name>
    <message>
        <source>The print service (CUPS at %1) cannot be reached: %2.</source>
        <translation>The print service (CUPS at %1) cannot be reached: %2.</translation>
    </message>
    <message>
        <source>The print service (CUPS at %1) does not answer: %2.</source>
        <translation>The print service (CUPS at %1) does not answer: %2.</translation>
    </message>
    <message>
        <source>no answer in time</source>
        <translation>no answer in time</translation>
    </message>
    <message>
        <source>no print service answers at %1</source>
        <translation>no print service answers at %1</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>no answer</translation>
    </message>
</context>
<context>
    <name>DateRange</name>
    <message>
        <source>Dates = %1 to %2</source>
        <translation>Dates = %1 to %2</translation>
    </message>
    <message>
        <source>Dates = from %1</source>
        <translation>Dates = from %1</translation>
    </message>
    <message>
        <source>Dates = to %1</source>
        <translation>Dates = to %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no date (YYYY-MM-DD, today, yesterday, or days or weeks back as 3d or 2w)</source>
        <translation>&quot;%1&quot; is no date (YYYY-MM-DD, today, yesterday, or days or weeks back as 3d or 2w)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no date (%2, YYYY-MM-DD, today, yesterday, or days or weeks back as 3d or 2w)</source>
        <translation>&quot;%1&quot; is no date (%2, YYYY-MM-DD, today, yesterday, or days or weeks back as 3d or 2w)</translation>
    </message>
</context>
<context>
    <name>DateTime</name>
    <message>
        <source>&apos;%1&apos; is not a valid date</source>
        <translation>&apos;%1&apos; is not a valid date</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid time</source>
        <translation>&apos;%1&apos; is not a valid time</translation>
    </message>
</context>
<context>
    <name>DeleteCommand</name>
    <message>
        <source>Deletes entry N, as the review does: its section goes, nothing is renumbered and its number is never given out again.</source>
        <translation>Deletes entry N, as the review does: its section goes, nothing is renumbered and its number is never given out again.</translation>
    </message>
    <message>
        <source>delete from</source>
        <translation>delete from</translation>
    </message>
    <message>
        <source>Deleted entry %1 of %2, but the log holds another copy of it, which shows now (&quot;jotrix-log check&quot; names it)</source>
        <translation>Deleted entry %1 of %2, but the log holds another copy of it, which shows now (&quot;jotrix-log check&quot; names it)</translation>
    </message>
</context>
<context>
    <name>DesktopService</name>
    <message>
        <source>%1 is taken on the session bus: another IDE runs</source>
        <translation>%1 is taken on the session bus: another IDE runs</translation>
    </message>
    <message>
        <source>Cannot open %1: not a local file</source>
        <translation>Cannot open %1: not a local file</translation>
    </message>
    <message>
        <source>The IDE has no action &quot;%1&quot;</source>
        <translation>The IDE has no action &quot;%1&quot;</translation>
    </message>
    <message>
        <source>no session bus: %1</source>
        <translation>no session bus: %1</translation>
    </message>
    <message>
        <source>cannot offer %1 on the session bus</source>
        <translation>cannot offer %1 on the session bus</translation>
    </message>
</context>
<context>
    <name>DrawingCommands</name>
    <message>
        <source>&quot;%1&quot; draws nothing</source>
        <translation>&quot;%1&quot; draws nothing</translation>
    </message>
</context>
<context>
    <name>EOutOfMemory</name>
    <message>
        <source>out of memory while reading %1</source>
        <translation>out of memory while reading %1</translation>
    </message>
    <message>
        <source>out of memory while writing %1</source>
        <translation>out of memory while writing %1</translation>
    </message>
</context>
<context>
    <name>EditCommand</name>
    <message>
        <source>Replaces the text of entry N, as editing it in the review does: its user, unit, date, time and number stay.</source>
        <translation>Replaces the text of entry N, as editing it in the review does: its user, unit, date, time and number stay.</translation>
    </message>
    <message>
        <source>The new text; - reads it from stdin. Line breaks are kept. Without it, on a terminal, the entry&apos;s text opens in $VISUAL, else $EDITOR, else vi, as git commit --amend does; a text left empty there changes nothing (exit status 1).</source>
        <translation>The new text; - reads it from stdin. Line breaks are kept. Without it, on a terminal, the entry&apos;s text opens in $VISUAL, else $EDITOR, else vi, as git commit --amend does; a text left empty there changes nothing (exit status 1).</translation>
    </message>
    <message>
        <source>no TEXT given, and no terminal on stdin to edit it in an editor</source>
        <translation>no TEXT given, and no terminal on stdin to edit it in an editor</translation>
    </message>
    <message>
        <source>The text was left empty: entry %1 stays as it was</source>
        <translation>The text was left empty: entry %1 stays as it was</translation>
    </message>
</context>
<context>
    <name>EditorWindow</name>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>Cannot open %1: %2</translation>
    </message>
    <message>
        <source>Cannot save %1: %2</source>
        <translation>Cannot save %1: %2</translation>
    </message>
</context>
<context>
    <name>EntryArgument</name>
    <message>
        <source>Cannot read the entry from stdin: %1</source>
        <translation>Cannot read the entry from stdin: %1</translation>
    </message>
    <message>
        <source>Cannot take the entry from stdin: %1</source>
        <translation>Cannot take the entry from stdin: %1</translation>
    </message>
</context>
<context>
    <name>EntryChange</name>
    <message>
        <source>Cannot %1 %2: it has no entry %3</source>
        <translation>Cannot %1 %2: it has no entry %3</translation>
    </message>
</context>
<context>
    <name>EntryEditor</name>
    <message>
        <source>Cannot write the entry for the editor to %1: %2</source>
        <translation>Cannot write the entry for the editor to %1: %2</translation>
    </message>
    <message>
        <source>Cannot start the editor &quot;%1&quot;: %2</source>
        <translation>Cannot start the editor &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>The editor &quot;%1&quot; failed (exit status %2); nothing was written to the log</source>
        <translation>The editor &quot;%1&quot; failed (exit status %2); nothing was written to the log</translation>
    </message>
    <message>
        <source>Cannot read the edited entry %1: %2</source>
        <translation>Cannot read the edited entry %1: %2</translation>
    </message>
    <message>
        <source>Cannot take the edited entry: %1</source>
        <translation>Cannot take the edited entry: %1</translation>
    </message>
</context>
<context>
    <name>EntryGrep</name>
    <message>
        <source>&quot;%1&quot; is no regular expression: %2 at character %3</source>
        <translation>&quot;%1&quot; is no regular expression: %2 at character %3</translation>
    </message>
    <message>
        <source>Text matches %1</source>
        <translation>Text matches %1</translation>
    </message>
    <message>
        <source> or </source>
        <translation> or </translation>
    </message>
</context>
<context>
    <name>ExportCommand</name>
    <message>
        <source>export: a %1 file is not written to a terminal; send standard output to a file or a pipe, or name the file with --to</source>
        <translation>export: a %1 file is not written to a terminal; send standard output to a file or a pipe, or name the file with --to</translation>
    </message>
    <message>
        <source>Cannot write the export: %1</source>
        <translation>Cannot write the export: %1</translation>
    </message>
    <message>
        <source>Writes the entries as the review&apos;s export does: the text report, the comma-separated file, the spreadsheet or the workbook, or the log report printed to a PDF file. An existing file is replaced. A spreadsheet or workbook that could not keep every entry whole (.xls cells hold 255 Windows-1252 characters, .xlsx cells 32767 characters) is written, says so on stderr and exits with 1.</source>
        <translation>Writes the entries as the review&apos;s export does: the text report, the comma-separated file, the spreadsheet or the workbook, or the log report printed to a PDF file. An existing file is replaced. A spreadsheet or workbook that could not keep every entry whole (.xls cells hold 255 Windows-1252 characters, .xlsx cells 32767 characters) is written, says so on stderr and exits with 1.</translation>
    </message>
    <message>
        <source>The file to write; - writes to standard output.</source>
        <translation>The file to write; - writes to standard output.</translation>
    </message>
    <message>
        <source>txt, csv, xls, xlsx or pdf; by default the file name&apos;s extension decides as in the review (.xls, .xlsx, .csv, .pdf, anything else the text report).</source>
        <translation>txt, csv, xls, xlsx or pdf; by default the file name&apos;s extension decides as in the review (.xls, .xlsx, .csv, .pdf, anything else the text report).</translation>
    </message>
    <message>
        <source>--to is required</source>
        <translation>--to is required</translation>
    </message>
    <message>
        <source>unknown format &quot;%1&quot; (txt, csv, xls, xlsx or pdf)</source>
        <translation>unknown format &quot;%1&quot; (txt, csv, xls, xlsx or pdf)</translation>
    </message>
    <message>
        <source>Cannot export to %1: it is the work log itself</source>
        <translation>Cannot export to %1: it is the work log itself</translation>
    </message>
</context>
<context>
    <name>ExportFormat</name>
    <message>
        <source>comma-separated file</source>
        <translation>comma-separated file</translation>
    </message>
    <message>
        <source>spreadsheet file</source>
        <translation>spreadsheet file</translation>
    </message>
    <message>
        <source>workbook</source>
        <translation>workbook</translation>
    </message>
    <message>
        <source>text report</source>
        <translation>text report</translation>
    </message>
</context>
<context>
    <name>ExportLayout</name>
    <message>
        <source>Project</source>
        <translation>Project</translation>
    </message>
    <message>
        <source>Report Date</source>
        <translation>Report Date</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Order</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Logged by</source>
        <translation>Logged by</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Time</translation>
    </message>
</context>
<context>
    <name>ExportWorkbook</name>
    <message>
        <source>1 entry</source>
        <translation>1 entry</translation>
    </message>
    <message>
        <source>%1 entries</source>
        <translation>%1 entries</translation>
    </message>
    <message>
        <source>%1 had a text longer than the %2 characters a cell holds, cut there.</source>
        <translation>%1 had a text longer than the %2 characters a cell holds, cut there.</translation>
    </message>
    <message>
        <source>%1 held characters no workbook can store (U+0000, U+FFFE, U+FFFF or half of a surrogate pair), each replaced by U+FFFD.</source>
        <translation>%1 held characters no workbook can store (U+0000, U+FFFE, U+FFFF or half of a surrogate pair), each replaced by U+FFFD.</translation>
    </message>
</context>
<context>
    <name>ExportWriter</name>
    <message>
        <source>a sheet holds at most %1 log entries and %2 are displayed. Filter the log, or export it as a comma-separated file (.csv), which has no such limit.</source>
        <translation>a sheet holds at most %1 log entries and %2 are displayed. Filter the log, or export it as a comma-separated file (.csv), which has no such limit.</translation>
    </message>
    <message>
        <source>%1 could not be kept whole: the .xls format cuts a cell at 255 characters and has no place for characters outside Windows-1252, which became &quot;?&quot;. An .xlsx or .csv export keeps them whole.</source>
        <translation>%1 could not be kept whole: the .xls format cuts a cell at 255 characters and has no place for characters outside Windows-1252, which became &quot;?&quot;. An .xlsx or .csv export keeps them whole.</translation>
    </message>
    <message>
        <source>1 entry</source>
        <translation>1 entry</translation>
    </message>
    <message>
        <source>%1 entries</source>
        <translation>%1 entries</translation>
    </message>
    <message>
        <source>Cannot write the %1 &quot;%2&quot;: %3</source>
        <translation>Cannot write the %1 &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>cannot load the part that writes workbooks: %1</source>
        <translation>cannot load the part that writes workbooks: %1</translation>
    </message>
</context>
<context>
    <name>FileKind</name>
    <message>
        <source>it is a folder</source>
        <translation>it is a folder</translation>
    </message>
    <message>
        <source>it is a device</source>
        <translation>it is a device</translation>
    </message>
    <message>
        <source>it is a pipe</source>
        <translation>it is a pipe</translation>
    </message>
    <message>
        <source>it is a socket</source>
        <translation>it is a socket</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>it is not a regular file</translation>
    </message>
</context>
<context>
    <name>HostActionServices</name>
    <message>
        <source>Cannot find %1: it is not open</source>
        <translation>Cannot find %1: it is not open</translation>
    </message>
    <message>
        <source>Cannot open %1 as a project: not a project or project group</source>
        <translation>Cannot open %1 as a project: not a project or project group</translation>
    </message>
</context>
<context>
    <name>HostCommandLine</name>
    <message>
        <source>unknown option &apos;%1&apos;; &quot;jotrix-ide --help&quot; lists the options</source>
        <translation>unknown option &apos;%1&apos;; &quot;jotrix-ide --help&quot; lists the options</translation>
    </message>
    <message>
        <source>%1 takes no other arguments</source>
        <translation>%1 takes no other arguments</translation>
    </message>
    <message>
        <source>Usage: jotrix-ide [options] [--] [file...]

A small IDE that loads the Jotrix work log add-in. It opens the projects (.dpr, .dpk),
project groups (.bpg) and units (.pas) named on its command line.

While it runs, the new-entry key (Ctrl+Q unless set otherwise) records a note in the
work log beside the project (project1.dpr keeps project1.log), and the review key
(Ctrl+W) opens the review of that log. Tools &gt; Jotrix Control Panel... sets the user
name logged and the two keys. Settings are kept in $XDG_CONFIG_HOME/jotrix/
(~/.config/jotrix/ when it is unset).

Options:
  --new-entry    Asks the IDE running in this session to open the work log entry
                 dialog, as the new-entry hot key does.
  --review       Asks it to open the work log review, as the review hot key does.
  -h, --help     Shows this help.
  -V, --version  Shows the version (-v too).

A key bound to &quot;jotrix-ide --new-entry&quot; or &quot;jotrix-ide --review&quot; in the desktop&apos;s
own keyboard settings works on every desktop. Both exit with 1 when no IDE runs.
</source>
        <translation>Usage: jotrix-ide [options] [--] [file...]

A small IDE that loads the Jotrix work log add-in. It opens the projects (.dpr, .dpk),
project groups (.bpg) and units (.pas) named on its command line.

While it runs, the new-entry key (Ctrl+Q unless set otherwise) records a note in the
work log beside the project (project1.dpr keeps project1.log), and the review key
(Ctrl+W) opens the review of that log. Tools &gt; Jotrix Control Panel... sets the user
name logged and the two keys. Settings are kept in $XDG_CONFIG_HOME/jotrix/
(~/.config/jotrix/ when it is unset).

Options:
  --new-entry    Asks the IDE running in this session to open the work log entry
                 dialog, as the new-entry hot key does.
  --review       Asks it to open the work log review, as the review hot key does.
  -h, --help     Shows this help.
  -V, --version  Shows the version (-v too).

A key bound to &quot;jotrix-ide --new-entry&quot; or &quot;jotrix-ide --review&quot; in the desktop&apos;s
own keyboard settings works on every desktop. Both exit with 1 when no IDE runs.
</translation>
    </message>
</context>
<context>
    <name>HostMainWindow</name>
    <message>
        <source>Messages</source>
        <translation>Messages</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Open...</translation>
    </message>
    <message>
        <source>Close &amp;All</source>
        <translation>Close &amp;All</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Select &amp;All</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Search</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>&amp;Find...</translation>
    </message>
    <message>
        <source>R&amp;eplace...</source>
        <translation>R&amp;eplace...</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>&amp;Project Manager</source>
        <translation>&amp;Project Manager</translation>
    </message>
    <message>
        <source>&amp;Object Inspector</source>
        <translation>&amp;Object Inspector</translation>
    </message>
    <message>
        <source>&amp;Project</source>
        <translation>&amp;Project</translation>
    </message>
    <message>
        <source>&amp;Compile</source>
        <translation>&amp;Compile</translation>
    </message>
    <message>
        <source>&amp;Build</source>
        <translation>&amp;Build</translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <translation>&amp;Run</translation>
    </message>
    <message>
        <source>&amp;Parameters...</source>
        <translation>&amp;Parameters...</translation>
    </message>
    <message>
        <source>&amp;Component</source>
        <translation>&amp;Component</translation>
    </message>
    <message>
        <source>&amp;New Component...</source>
        <translation>&amp;New Component...</translation>
    </message>
    <message>
        <source>Install &amp;Packages...</source>
        <translation>Install &amp;Packages...</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Tools</translation>
    </message>
    <message>
        <source>&amp;Environment Options...</source>
        <translation>&amp;Environment Options...</translation>
    </message>
    <message>
        <source>E&amp;ditor Options...</source>
        <translation>E&amp;ditor Options...</translation>
    </message>
    <message>
        <source>De&amp;bugger Options...</source>
        <translation>De&amp;bugger Options...</translation>
    </message>
    <message>
        <source>&amp;Repository...</source>
        <translation>&amp;Repository...</translation>
    </message>
    <message>
        <source>&amp;Configure Tools...</source>
        <translation>&amp;Configure Tools...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;About...</translation>
    </message>
    <message>
        <source>About</source>
        <translation>About</translation>
    </message>
    <message>
        <source>A small stand-in for the Delphi 5 IDE that loads the Jotrix package.</source>
        <translation>A small stand-in for the Delphi 5 IDE that loads the Jotrix package.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Delphi projects (*.dpr *.dpk *.bpg);;Delphi units (*.pas);;All files (*)</source>
        <translation>Delphi projects (*.dpr *.dpk *.bpg);;Delphi units (*.pas);;All files (*)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Cannot open %1: not a project, project group or unit</source>
        <translation>Cannot open %1: not a project, project group or unit</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>Cannot open %1: %2</translation>
    </message>
</context>
<context>
    <name>HotKeyHint</name>
    <message>
        <source> or </source>
        <translation> or </translation>
    </message>
    <message>
        <source>(anywhere on the desktop)</source>
        <translation>(anywhere on the desktop)</translation>
    </message>
    <message>
        <source>(anywhere on the desktop, as its keyboard settings bind them)</source>
        <translation>(anywhere on the desktop, as its keyboard settings bind them)</translation>
    </message>
    <message>
        <source>(in the IDE&apos;s windows; elsewhere %1)</source>
        <translation>(in the IDE&apos;s windows; elsewhere %1)</translation>
    </message>
    <message>
        <source>(in the IDE&apos;s windows: the desktop bound none of them; elsewhere %1)</source>
        <translation>(in the IDE&apos;s windows: the desktop bound none of them; elsewhere %1)</translation>
    </message>
    <message>
        <source>(the desktop bound only %1; the others work in the IDE&apos;s windows, elsewhere %2)</source>
        <translation>(the desktop bound only %1; the others work in the IDE&apos;s windows, elsewhere %2)</translation>
    </message>
    <message>
        <source> and </source>
        <translation> and </translation>
    </message>
    <message>
        <source>%1: no hot key</source>
        <translation>%1: no hot key</translation>
    </message>
    <message>
        <source>Tools &gt; Jotrix Control Panel...: settings</source>
        <translation>Tools &gt; Jotrix Control Panel...: settings</translation>
    </message>
</context>
<context>
    <name>HotKeyReachNote</name>
    <message>
        <source> and </source>
        <translation> and </translation>
    </message>
    <message>
        <source>This desktop gives programs no global keys: these work in the IDE&apos;s windows. Elsewhere, bind keys to %1 in the desktop&apos;s keyboard settings.</source>
        <translation>This desktop gives programs no global keys: these work in the IDE&apos;s windows. Elsewhere, bind keys to %1 in the desktop&apos;s keyboard settings.</translation>
    </message>
    <message>
        <source>The desktop has bound none of these keys: they work in the IDE&apos;s windows. Elsewhere, bind keys to %1 in the desktop&apos;s keyboard settings.</source>
        <translation>The desktop has bound none of these keys: they work in the IDE&apos;s windows. Elsewhere, bind keys to %1 in the desktop&apos;s keyboard settings.</translation>
    </message>
    <message>
        <source>The desktop bound %1.</source>
        <translation>The desktop bound %1.</translation>
    </message>
    <message>
        <source>Its keyboard settings change them.</source>
        <translation>Its keyboard settings change them.</translation>
    </message>
    <message>
        <source>%1 works in the IDE&apos;s windows only: elsewhere, bind a key to %2 in the desktop&apos;s keyboard settings.</source>
        <translation>%1 works in the IDE&apos;s windows only: elsewhere, bind a key to %2 in the desktop&apos;s keyboard settings.</translation>
    </message>
</context>
<context>
    <name>IniBlockReader</name>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Cannot read %1: %2</translation>
    </message>
</context>
<context>
    <name>IniDocument</name>
    <message>
        <source>it is %1 with an odd number of bytes (a byte too many or too few)</source>
        <translation>it is %1 with an odd number of bytes (a byte too many or too few)</translation>
    </message>
    <message>
        <source>it is %1 with a broken character at byte %2</source>
        <translation>it is %1 with a broken character at byte %2</translation>
    </message>
    <message>
        <source>UTF-8 with stray bytes</source>
        <translation>UTF-8 with stray bytes</translation>
    </message>
    <message>
        <source>the change would make it read as %1, not as %2</source>
        <translation>the change would make it read as %1, not as %2</translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>Cannot %1 %2: %3</source>
        <translation>Cannot %1 %2: %3</translation>
    </message>
    <message>
        <source>read</source>
        <translation>read</translation>
    </message>
    <message>
        <source>the value of %1 in [%2] holds a line break</source>
        <translation>the value of %1 in [%2] holds a line break</translation>
    </message>
    <message>
        <source>write</source>
        <translation>write</translation>
    </message>
</context>
<context>
    <name>IniFileAppend</name>
    <message>
        <source>read</source>
        <translation>read</translation>
    </message>
    <message>
        <source>write</source>
        <translation>write</translation>
    </message>
    <message>
        <source>Cannot %1 %2: %3</source>
        <translation>Cannot %1 %2: %3</translation>
    </message>
</context>
<context>
    <name>IniFileLock</name>
    <message>
        <source>Cannot write %1: the file system is read-only</source>
        <translation>Cannot write %1: the file system is read-only</translation>
    </message>
    <message>
        <source>Cannot lock %1: its lock file %2 is a symbolic link, which is not followed</source>
        <translation>Cannot lock %1: its lock file %2 is a symbolic link, which is not followed</translation>
    </message>
    <message>
        <source>Cannot lock %1: its lock file %2 cannot be opened: permission denied</source>
        <translation>Cannot lock %1: its lock file %2 cannot be opened: permission denied</translation>
    </message>
    <message>
        <source>Cannot write %1: the folder %2 is read-only for this user</source>
        <translation>Cannot write %1: the folder %2 is read-only for this user</translation>
    </message>
    <message>
        <source>Cannot write %1: the folder %2 does not exist</source>
        <translation>Cannot write %1: the folder %2 does not exist</translation>
    </message>
    <message>
        <source>Cannot lock %1: its lock file %2 cannot be created: %3</source>
        <translation>Cannot lock %1: its lock file %2 cannot be created: %3</translation>
    </message>
    <message>
        <source>its lock file cannot be locked</source>
        <translation>its lock file cannot be locked</translation>
    </message>
    <message>
        <source>another program is changing it</source>
        <translation>another program is changing it</translation>
    </message>
    <message>
        <source>Cannot lock %1: %2</source>
        <translation>Cannot lock %1: %2</translation>
    </message>
</context>
<context>
    <name>LastResort</name>
    <message>
        <source>out of memory</source>
        <translation>out of memory</translation>
    </message>
    <message>
        <source>an unknown failure</source>
        <translation>an unknown failure</translation>
    </message>
</context>
<context>
    <name>ListCommand</name>
    <message>
        <source>Lists the entries of a work log as the review window shows them: newest first unless told otherwise, dates in the locale&apos;s pattern, each entry on one line.</source>
        <translation>Lists the entries of a work log as the review window shows them: newest first unless told otherwise, dates in the locale&apos;s pattern, each entry on one line.</translation>
    </message>
    <message>
        <source>On a terminal, shows each entry whole instead of cutting it with an ellipsis at the terminal&apos;s edge.</source>
        <translation>On a terminal, shows each entry whole instead of cutting it with an ellipsis at the terminal&apos;s edge.</translation>
    </message>
    <message>
        <source>Leaves out the table&apos;s heading line.</source>
        <translation>Leaves out the table&apos;s heading line.</translation>
    </message>
    <message>
        <source>unknown format &quot;%1&quot; (table, csv or json)</source>
        <translation>unknown format &quot;%1&quot; (table, csv or json)</translation>
    </message>
    <message>
        <source>Cannot write the listing: %1</source>
        <translation>Cannot write the listing: %1</translation>
    </message>
    <message>
        <source>table (default), csv (the export&apos;s comma-separated file) or json (an array of objects: number, project, user, unit, date, time as stored, timestamp in ISO 8601 or null, line of the unit it was written at or null, entry with its line breaks).</source>
        <translation>table (default), csv (the export&apos;s comma-separated file) or json (an array of objects: number, project, user, unit, date, time as stored, timestamp in ISO 8601 or null, line of the unit it was written at or null, entry with its line breaks).</translation>
    </message>
</context>
<context>
    <name>LocalText</name>
    <message>
        <source>it is not valid %1</source>
        <translation>it is not valid %1</translation>
    </message>
    <message>
        <source>it is not valid UTF-8 (byte offset %1)</source>
        <translation>it is not valid UTF-8 (byte offset %1)</translation>
    </message>
</context>
<context>
    <name>LogExport</name>
    <message>
        <source>Jotrix: Export log details</source>
        <translation>Jotrix: Export log details</translation>
    </message>
    <message>
        <source>the project file</source>
        <translation>the project file</translation>
    </message>
    <message>
        <source>the project&apos;s work log</source>
        <translation>the project&apos;s work log</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 already exists.
Do you want to replace it?</translation>
    </message>
    <message>
        <source>%1 is %2: the export would replace it.
Choose another name.</source>
        <translation>%1 is %2: the export would replace it.
Choose another name.</translation>
    </message>
    <message>
        <source>Selected log details successfully exported.

%1 written as a %2.</source>
        <translation>Selected log details successfully exported.

%1 written as a %2.</translation>
    </message>
</context>
<context>
    <name>LogFindBar</name>
    <message>
        <source>Clear the text to find</source>
        <translation>Clear the text to find</translation>
    </message>
    <message>
        <source>&amp;Find:</source>
        <translation>&amp;Find:</translation>
    </message>
    <message>
        <source>user, unit or text</source>
        <translation>user, unit or text</translation>
    </message>
    <message>
        <source>Previous match (Shift+F3)</source>
        <translation>Previous match (Shift+F3)</translation>
    </message>
    <message>
        <source>Next match (F3)</source>
        <translation>Next match (F3)</translation>
    </message>
    <message>
        <source>Close the find bar (Escape)</source>
        <translation>Close the find bar (Escape)</translation>
    </message>
    <message>
        <source>not found</source>
        <translation>not found</translation>
    </message>
    <message>
        <source>1 match</source>
        <translation>1 match</translation>
    </message>
    <message>
        <source>%1 matches</source>
        <translation>%1 matches</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 of %2</translation>
    </message>
</context>
<context>
    <name>LogFindings</name>
    <message>
        <source>1 entry has</source>
        <translation>1 entry has</translation>
    </message>
    <message>
        <source>%1 entries have</source>
        <translation>%1 entries have</translation>
    </message>
    <message>
        <source>%1 has no %2</source>
        <translation>%1 has no %2</translation>
    </message>
    <message>
        <source>%1 MOMENT &quot;%2&quot; is no ISO 8601 date and time with its UTC offset; DATE and TIME are read instead</source>
        <translation>%1 MOMENT &quot;%2&quot; is no ISO 8601 date and time with its UTC offset; DATE and TIME are read instead</translation>
    </message>
    <message>
        <source>the review reads MOMENT instead</source>
        <translation>the review reads MOMENT instead</translation>
    </message>
    <message>
        <source>the review shows it as stored</source>
        <translation>the review shows it as stored</translation>
    </message>
    <message>
        <source>%1 DATE &quot;%2&quot; does not convert with the short date format &quot;%3&quot;; %4</source>
        <translation>%1 DATE &quot;%2&quot; does not convert with the short date format &quot;%3&quot;; %4</translation>
    </message>
    <message>
        <source>%1 DATE &quot;%2&quot; reads as %3 with the short date format &quot;%4&quot;, but MOMENT says %5: written under another locale; the review reads MOMENT</source>
        <translation>%1 DATE &quot;%2&quot; reads as %3 with the short date format &quot;%4&quot;, but MOMENT says %5: written under another locale; the review reads MOMENT</translation>
    </message>
    <message>
        <source>%1 TIME &quot;%2&quot; does not convert; %3</source>
        <translation>%1 TIME &quot;%2&quot; does not convert; %3</translation>
    </message>
    <message>
        <source>line %1 is not INI syntax: %2</source>
        <translation>line %1 is not INI syntax: %2</translation>
    </message>
    <message>
        <source>[%1] stands more than once; only its first copy is read and written</source>
        <translation>[%1] stands more than once; only its first copy is read and written</translation>
    </message>
    <message>
        <source>%1 a DATE that does not convert in this locale</source>
        <translation>%1 a DATE that does not convert in this locale</translation>
    </message>
    <message>
        <source>%1 a DATE written under another locale&apos;s date format</source>
        <translation>%1 a DATE written under another locale&apos;s date format</translation>
    </message>
    <message>
        <source>no entry number is left, so add refuses every new entry</source>
        <translation>no entry number is left, so add refuses every new entry</translation>
    </message>
    <message>
        <source>the next entry gets number %1</source>
        <translation>the next entry gets number %1</translation>
    </message>
    <message>
        <source>LOGCOUNT is missing; %1</source>
        <translation>LOGCOUNT is missing; %1</translation>
    </message>
    <message>
        <source>LOGCOUNT &quot;%1&quot; is not a number; %2</source>
        <translation>LOGCOUNT &quot;%1&quot; is not a number; %2</translation>
    </message>
    <message>
        <source>LOGCOUNT %1 is below the highest entry number, %2; %3</source>
        <translation>LOGCOUNT %1 is below the highest entry number, %2; %3</translation>
    </message>
    <message>
        <source>LOGCOUNT %1 is the highest entry number there is; %2</source>
        <translation>LOGCOUNT %1 is the highest entry number there is; %2</translation>
    </message>
    <message>
        <source>%1 LINE &quot;%2&quot; is no whole number from 1 up; the review shows no line and Open unit leaves the caret where it is</source>
        <translation>%1 LINE &quot;%2&quot; is no whole number from 1 up; the review shows no line and Open unit leaves the caret where it is</translation>
    </message>
    <message>
        <source>%1; add, edit and delete refuse to write it</source>
        <translation>%1; add, edit and delete refuse to write it</translation>
    </message>
</context>
<context>
    <name>LogOrdering</name>
    <message>
        <source>Date and time</source>
        <translation>Date and time</translation>
    </message>
    <message>
        <source>Log entry</source>
        <translation>Log entry</translation>
    </message>
    <message>
        <source>Logging user</source>
        <translation>Logging user</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>ascending</source>
        <translation>ascending</translation>
    </message>
    <message>
        <source>descending</source>
        <translation>descending</translation>
    </message>
</context>
<context>
    <name>LogReport</name>
    <message>
        <source>The report was printed to %1.</source>
        <translation>The report was printed to %1.</translation>
    </message>
    <message>
        <source>The report was sent to the printer %1, which is paused: it waits in the printer&apos;s queue until the printer is resumed.</source>
        <translation>The report was sent to the printer %1, which is paused: it waits in the printer&apos;s queue until the printer is resumed.</translation>
    </message>
    <message>
        <source>The report was sent to the printer %1.</source>
        <translation>The report was sent to the printer %1.</translation>
    </message>
    <message>
        <source>Printing was cancelled; %1 was left as it was.</source>
        <translation>Printing was cancelled; %1 was left as it was.</translation>
    </message>
    <message>
        <source>Printing was cancelled; the printer %1 was told to drop the job.</source>
        <translation>Printing was cancelled; the printer %1 was told to drop the job.</translation>
    </message>
</context>
<context>
    <name>LogReportLayout</name>
    <message>
        <source>Jotrix Report Log</source>
        <translation>Jotrix Report Log</translation>
    </message>
    <message>
        <source>Logged by                 Unit                Date                    Log Entry</source>
        <translation>Logged by                 Unit                Date                    Log Entry</translation>
    </message>
    <message>
        <source>Report produced </source>
        <translation>Report produced </translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Project</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Order</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>Page %1</translation>
    </message>
</context>
<context>
    <name>LogSet</name>
    <message>
        <source>Cannot read the log on standard input beside other logs: give it alone</source>
        <translation>Cannot read the log on standard input beside other logs: give it alone</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Cannot read %1: %2</translation>
    </message>
</context>
<context>
    <name>LogSummaryReport</name>
    <message>
        <source>Jotrix Log Summary</source>
        <translation>Jotrix Log Summary</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Entries</source>
        <translation>Entries</translation>
    </message>
    <message>
        <source>First date</source>
        <translation>First date</translation>
    </message>
    <message>
        <source>Last date</source>
        <translation>Last date</translation>
    </message>
    <message>
        <source>&quot;User total&quot;</source>
        <comment>a format: quoted</comment>
        <translation>&quot;User total&quot;</translation>
    </message>
    <message>
        <source>Logged by %1</source>
        <translation>Logged by %1</translation>
    </message>
    <message>
        <source>&quot;Project total&quot;</source>
        <comment>a format: quoted</comment>
        <translation>&quot;Project total&quot;</translation>
    </message>
    <message>
        <source>Project %1</source>
        <translation>Project %1</translation>
    </message>
</context>
<context>
    <name>LogTarget</name>
    <message>
        <source>no such file</source>
        <translation>no such file</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>it is a folder</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>permission denied</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Cannot read %1: %2</translation>
    </message>
    <message>
        <source>its symbolic links form a loop</source>
        <translation>its symbolic links form a loop</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names no work log: name its .log file or an existing project file (.dpr, .dpk)</source>
        <translation>&quot;%1&quot; names no work log: name its .log file or an existing project file (.dpr, .dpk)</translation>
    </message>
</context>
<context>
    <name>LogUndoStack</name>
    <message>
        <source>Undo</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Undo delete of entry %1</source>
        <translation>Undo delete of entry %1</translation>
    </message>
    <message>
        <source>Undo edit of entry %1</source>
        <translation>Undo edit of entry %1</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Redo delete of entry %1</source>
        <translation>Redo delete of entry %1</translation>
    </message>
    <message>
        <source>Redo edit of entry %1</source>
        <translation>Redo edit of entry %1</translation>
    </message>
</context>
<context>
    <name>MergeCommand</name>
    <message>
        <source>Merges two versions of a work log that grew from BASE, for git&apos;s merge-driver interface (%O %A %B): the result replaces OURS. Entries added on either side are all kept, theirs under fresh numbers after ours; an entry changed on one side only takes that change; an entry added on both sides alike is kept once. An entry edited differently on both sides, or edited on one and deleted on the other, keeps both versions (ours in place, theirs as a new entry) and the exit status is 1, so that git marks the log for review. Nothing is ever dropped.</source>
        <translation>Merges two versions of a work log that grew from BASE, for git&apos;s merge-driver interface (%O %A %B): the result replaces OURS. Entries added on either side are all kept, theirs under fresh numbers after ours; an entry changed on one side only takes that change; an entry added on both sides alike is kept once. An entry edited differently on both sides, or edited on one and deleted on the other, keeps both versions (ours in place, theirs as a new entry) and the exit status is 1, so that git marks the log for review. Nothing is ever dropped.</translation>
    </message>
    <message>
        <source>The common ancestor (%O).</source>
        <translation>The common ancestor (%O).</translation>
    </message>
    <message>
        <source>Our version (%A); it takes the result.</source>
        <translation>Our version (%A); it takes the result.</translation>
    </message>
    <message>
        <source>Their version (%B).</source>
        <translation>Their version (%B).</translation>
    </message>
    <message>
        <source>Cannot read %1: no such file</source>
        <translation>Cannot read %1: no such file</translation>
    </message>
    <message>
        <source>merge: %1</source>
        <translation>merge: %1</translation>
    </message>
</context>
<context>
    <name>PackageLoader</name>
    <message>
        <source>Cannot load package %1: %2</source>
        <translation>Cannot load package %1: %2</translation>
    </message>
    <message>
        <source>Cannot load package %1: it has no Register procedure</source>
        <translation>Cannot load package %1: it has no Register procedure</translation>
    </message>
</context>
<context>
    <name>PgDesktopPrinting</name>
    <message>
        <source>Imprimiendo</source>
        <translation>Printing</translation>
    </message>
    <message>
        <source>Imprimiendo la página %1 de %2…</source>
        <translation>Printing page %1 of %2…</translation>
    </message>
    <message>
        <source>informe</source>
        <translation>report</translation>
    </message>
    <message>
        <source>Imprimir en un archivo PDF</source>
        <translation>Print to a PDF file</translation>
    </message>
    <message>
        <source>Archivos PDF (*.pdf)</source>
        <translation>PDF files (*.pdf)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>PgErrorBox</name>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>PgFastPort</name>
    <message>
        <source> Whether it has a printer of this name cannot be told, so nothing was written.</source>
        <translation> Whether it has a printer of this name cannot be told, so nothing was written.</translation>
    </message>
    <message>
        <source>: the job is not open</source>
        <translation>: the job is not open</translation>
    </message>
</context>
<context>
    <name>PgPrintDevice</name>
    <message>
        <source>%1: no hay ningún puerto.</source>
        <translation>%1: there is no port.</translation>
    </message>
    <message>
        <source>No hay ninguna impresora.</source>
        <translation>There is no printer.</translation>
    </message>
</context>
<context>
    <name>PgPrintJob</name>
    <message>
        <source>it does not accept jobs.</source>
        <translation>it does not accept jobs.</translation>
    </message>
    <message>
        <source>it does not accept jobs (%1).</source>
        <translation>it does not accept jobs (%1).</translation>
    </message>
    <message>
        <source>No se puede imprimir en la impresora &quot;%1&quot;: %2</source>
        <translation>Cannot print on the printer &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>No se pudo iniciar la impresión en la impresora &quot;%1&quot;.</source>
        <translation>Printing could not be started on the printer &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>No hay ninguna impresora instalada ni un archivo PDF de salida elegido. Elija el archivo en la configuración de la impresora.</source>
        <translation>No printer is installed and no PDF output file is chosen. Choose the file in the printer setup.</translation>
    </message>
    <message>
        <source>No se pudo crear el archivo &quot;%1&quot;: %2.</source>
        <translation>The file &quot;%1&quot; could not be created: %2.</translation>
    </message>
    <message>
        <source>No se pudo escribir el archivo &quot;%1&quot;.</source>
        <translation>The file &quot;%1&quot; could not be written.</translation>
    </message>
    <message>
        <source>No se pudo empezar una página nueva en &quot;%1&quot;.</source>
        <translation>A new page could not be started on &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>No se pudo escribir el archivo &quot;%1&quot;: %2.</source>
        <translation>The file &quot;%1&quot; could not be written: %2.</translation>
    </message>
    <message>
        <source>La impresora &quot;%1&quot; no aceptó el trabajo de impresión.</source>
        <translation>The printer &quot;%1&quot; did not accept the print job.</translation>
    </message>
    <message>
        <source>La impresora &quot;%1&quot; no recibió el trabajo de impresión: %2</source>
        <translation>The printer &quot;%1&quot; did not receive the print job: %2</translation>
    </message>
</context>
<context>
    <name>PgReportRun</name>
    <message>
        <source>Los datos del listado no terminaron después de %1 filas.</source>
        <translation>The report&apos;s data did not end after %1 rows.</translation>
    </message>
    <message>
        <source>La columna %1 («%2») empezaría en la columna %3; la última columna de la hoja es la 255.</source>
        <translation>Column %1 (&quot;%2&quot;) would start at column %3; the last column of the sheet is 255.</translation>
    </message>
    <message>
        <source>El cuerpo del listado empezaría en la fila %1; la última fila de la hoja es la 255.</source>
        <translation>The body of the report would start at row %1; the last row of the sheet is 255.</translation>
    </message>
    <message>
        <source>Pag. %1</source>
        <translation>Page %1</translation>
    </message>
    <message>
        <source>TOTAL GENERAL</source>
        <translation>GRAND TOTAL</translation>
    </message>
</context>
<context>
    <name>PreviewTexts</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>Page %1 of %2</translation>
    </message>
    <message>
        <source>Magnified %1%</source>
        <translation>Magnified %1%</translation>
    </message>
    <message>
        <source>Legal (8½ x 14in)</source>
        <translation>Legal (8½ x 14in)</translation>
    </message>
    <message>
        <source>Letter (8½ x 11in)</source>
        <translation>Letter (8½ x 11in)</translation>
    </message>
    <message>
        <source>Executive (7¼ x 10½in)</source>
        <translation>Executive (7¼ x 10½in)</translation>
    </message>
    <message>
        <source>A4 (210 x 297mm)</source>
        <translation>A4 (210 x 297mm)</translation>
    </message>
    <message>
        <source>Custom (%1in x %2in)</source>
        <translation>Custom (%1in x %2in)</translation>
    </message>
</context>
<context>
    <name>PreviewUpDown</name>
    <message>
        <source>One more</source>
        <translation>One more</translation>
    </message>
    <message>
        <source>One fewer</source>
        <translation>One fewer</translation>
    </message>
</context>
<context>
    <name>PrintCommand</name>
    <message>
        <source>print: </source>
        <translation>print: </translation>
    </message>
    <message>
        <source>print: %1 So &quot;%2&quot; is written to a file of that name in the current folder.</source>
        <translation>print: %1 So &quot;%2&quot; is written to a file of that name in the current folder.</translation>
    </message>
    <message>
        <source>Prints the log report through the text-mode printer: plain text lines with the printer model&apos;s escape sequences and code page 437 line drawing, straight to PORT. LPT1 to LPT9 are the machine&apos;s parallel ports, whose printer is asked for its state before and during each page; a name with a slash is a file or device written as it is (/dev/usb/lp0); a bare name is the CUPS printer of that name, which gets the bytes raw in one job, else a file in the current folder.</source>
        <translation>Prints the log report through the text-mode printer: plain text lines with the printer model&apos;s escape sequences and code page 437 line drawing, straight to PORT. LPT1 to LPT9 are the machine&apos;s parallel ports, whose printer is asked for its state before and during each page; a name with a slash is a file or device written as it is (/dev/usb/lp0); a bare name is the CUPS printer of that name, which gets the bytes raw in one job, else a file in the current folder.</translation>
    </message>
    <message>
        <source>The port: LPT1, a CUPS printer, a device or a file.</source>
        <translation>The port: LPT1, a CUPS printer, a device or a file.</translation>
    </message>
    <message>
        <source>The printer model, by its name as --list-models shows it (default: EPSON FX/LX/LQ).</source>
        <translation>The printer model, by its name as --list-models shows it (default: EPSON FX/LX/LQ).</translation>
    </message>
    <message>
        <source>Lists the printer models and exits.</source>
        <translation>Lists the printer models and exits.</translation>
    </message>
    <message>
        <source>Lists the CUPS printers a bare PORT can name, one a line, and exits.</source>
        <translation>Lists the CUPS printers a bare PORT can name, one a line, and exits.</translation>
    </message>
    <message>
        <source>--text-printer is required</source>
        <translation>--text-printer is required</translation>
    </message>
    <message>
        <source>unknown printer model &quot;%1&quot; (see --list-models)</source>
        <translation>unknown printer model &quot;%1&quot; (see --list-models)</translation>
    </message>
</context>
<context>
    <name>PrinterDevice</name>
    <message>
        <source>Print to File (PDF)</source>
        <translation>Print to File (PDF)</translation>
    </message>
</context>
<context>
    <name>PrinterQueues</name>
    <message>
        <source>The print service (CUPS at %1) did not list its printers: %2.</source>
        <translation>The print service (CUPS at %1) did not list its printers: %2.</translation>
    </message>
    <message>
        <source>The print service has no printer &quot;%1&quot;.</source>
        <translation>The print service has no printer &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>PrinterSetupDialog</name>
    <message>
        <source>Printer Setup</source>
        <translation>Printer Setup</translation>
    </message>
</context>
<context>
    <name>ProgramVersion</name>
    <message>
        <source>Copyright the Jotrix authors; released under the MIT License.</source>
        <translation>Copyright the Jotrix authors; released under the MIT License.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Cannot write the spreadsheet file &quot;%1&quot;: %2</source>
        <translation>Cannot write the spreadsheet file &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>RawPrintJob</name>
    <message>
        <source>the job is not open</source>
        <translation>the job is not open</translation>
    </message>
</context>
<context>
    <name>RegIniFile</name>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Cannot write %1: %2</translation>
    </message>
    <message>
        <source>the damaged store cannot be moved aside: %1</source>
        <translation>the damaged store cannot be moved aside: %1</translation>
    </message>
    <message>
        <source>its folder cannot be created</source>
        <translation>its folder cannot be created</translation>
    </message>
</context>
<context>
    <name>ReviewedLog</name>
    <message>
        <source>Orders on KEY: date (date and time, the default), time (the same), user, unit or entry.</source>
        <translation>Orders on KEY: date (date and time, the default), time (the same), user, unit or entry.</translation>
    </message>
    <message>
        <source>Oldest or smallest first (default: newest first).</source>
        <translation>Oldest or smallest first (default: newest first).</translation>
    </message>
    <message>
        <source>Only the entries logged by NAME (exact, case-sensitive).</source>
        <translation>Only the entries logged by NAME (exact, case-sensitive).</translation>
    </message>
    <message>
        <source>Only the entries of the unit NAME, without folder (exact, case-sensitive).</source>
        <translation>Only the entries of the unit NAME, without folder (exact, case-sensitive).</translation>
    </message>
    <message>
        <source>Only the entries of DATE or later: YYYY-MM-DD, today, yesterday, or days or weeks back (3d, 2w).</source>
        <translation>Only the entries of DATE or later: YYYY-MM-DD, today, yesterday, or days or weeks back (3d, 2w).</translation>
    </message>
    <message>
        <source>Only the entries of DATE or earlier, given as for --since.</source>
        <translation>Only the entries of DATE or earlier, given as for --since.</translation>
    </message>
    <message>
        <source>unknown sort key &quot;%1&quot; (date, time, user, unit or entry)</source>
        <translation>unknown sort key &quot;%1&quot; (date, time, user, unit or entry)</translation>
    </message>
    <message>
        <source>the log on standard input</source>
        <translation>the log on standard input</translation>
    </message>
    <message>
        <source>%1 is damaged: it holds lines that are not INI syntax, which were passed over (&quot;jotrix-log check&quot; names them)</source>
        <translation>%1 is damaged: it holds lines that are not INI syntax, which were passed over (&quot;jotrix-log check&quot; names them)</translation>
    </message>
    <message>
        <source>Cannot read standard input: %1</source>
        <translation>Cannot read standard input: %1</translation>
    </message>
    <message>
        <source>Cannot keep the log on standard input in a temporary file: %1</source>
        <translation>Cannot keep the log on standard input in a temporary file: %1</translation>
    </message>
    <message>
        <source>(standard input)</source>
        <translation>(standard input)</translation>
    </message>
    <message>
        <source>%1 holds a second copy of an entry, which is passed over (&quot;jotrix-log check&quot; names it)</source>
        <translation>%1 holds a second copy of an entry, which is passed over (&quot;jotrix-log check&quot; names it)</translation>
    </message>
    <message>
        <source>%1 holds %2 further copies of entries, which are passed over (&quot;jotrix-log check&quot; names them)</source>
        <translation>%1 holds %2 further copies of entries, which are passed over (&quot;jotrix-log check&quot; names them)</translation>
    </message>
    <message>
        <source>Only the entries whose text matches the regular expression PATTERN (^ and $ at each of its lines, as git log --grep); given more than once, those matching any.</source>
        <translation>Only the entries whose text matches the regular expression PATTERN (^ and $ at each of its lines, as git log --grep); given more than once, those matching any.</translation>
    </message>
    <message>
        <source>--grep ignores the case of letters.</source>
        <translation>--grep ignores the case of letters.</translation>
    </message>
    <message>
        <source>A folder named stands for the log of every project (.dpr, .dpk) below it that has one.</source>
        <translation>A folder named stands for the log of every project (.dpr, .dpk) below it that has one.</translation>
    </message>
    <message>
        <source>%1 names no work log</source>
        <translation>%1 names no work log</translation>
    </message>
</context>
<context>
    <name>RunningIde</name>
    <message>
        <source>no IDE to ask: this session has no bus (%1)</source>
        <translation>no IDE to ask: this session has no bus (%1)</translation>
    </message>
    <message>
        <source>no Jotrix IDE runs in this session; start jotrix-ide first</source>
        <translation>no Jotrix IDE runs in this session; start jotrix-ide first</translation>
    </message>
    <message>
        <source>the IDE did not take the request: %1</source>
        <translation>the IDE did not take the request: %1</translation>
    </message>
</context>
<context>
    <name>SafeWrite</name>
    <message>
        <source>the file is read-only</source>
        <translation>the file is read-only</translation>
    </message>
    <message>
        <source>the file was cut short while it was copied</source>
        <translation>the file was cut short while it was copied</translation>
    </message>
    <message>
        <source>no program reads from the pipe</source>
        <translation>no program reads from the pipe</translation>
    </message>
</context>
<context>
    <name>SummaryCommand</name>
    <message>
        <source>(total)</source>
        <translation>(total)</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Summarises the entries as the review&apos;s summary does: for each logging user and unit the number of entries and the first and last date, each user&apos;s total and the total of all; as a table, or as the summary report printed to a PDF file.</source>
        <translation>Summarises the entries as the review&apos;s summary does: for each logging user and unit the number of entries and the first and last date, each user&apos;s total and the total of all; as a table, or as the summary report printed to a PDF file.</translation>
    </message>
    <message>
        <source>The file to write: a .pdf name gets the summary report printed, any other the table, csv or json that --format or the name&apos;s extension (.csv, .json) asks for; - writes to standard output.</source>
        <translation>The file to write: a .pdf name gets the summary report printed, any other the table, csv or json that --format or the name&apos;s extension (.csv, .json) asks for; - writes to standard output.</translation>
    </message>
    <message>
        <source>table (default), csv (one line per user and unit, no totals) or json (an array of objects: user, unit, entries, first and last date in ISO 8601 or null).</source>
        <translation>table (default), csv (one line per user and unit, no totals) or json (an array of objects: user, unit, entries, first and last date in ISO 8601 or null).</translation>
    </message>
    <message>
        <source>--%1 does not apply: the summary lists users and their units in alphabetical order</source>
        <translation>--%1 does not apply: the summary lists users and their units in alphabetical order</translation>
    </message>
    <message>
        <source>unknown format &quot;%1&quot; (table, csv or json)</source>
        <translation>unknown format &quot;%1&quot; (table, csv or json)</translation>
    </message>
    <message>
        <source>a .pdf file gets the summary report; --format is for other files</source>
        <translation>a .pdf file gets the summary report; --format is for other files</translation>
    </message>
    <message>
        <source>Cannot write the summary: %1</source>
        <translation>Cannot write the summary: %1</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Cannot write %1: %2</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Project</translation>
    </message>
    <message>
        <source>Logged By</source>
        <translation>Logged By</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Entries</source>
        <translation>Entries</translation>
    </message>
    <message>
        <source>First date</source>
        <translation>First date</translation>
    </message>
    <message>
        <source>Last date</source>
        <translation>Last date</translation>
    </message>
</context>
<context>
    <name>TDispatcher</name>
    <message>
        <source>File format error or file corrupt . Choose File -&gt; Save as to save this file with new format</source>
        <translation>File format error or file corrupt . Choose File -&gt; Save as to save this file with new format</translation>
    </message>
</context>
<context>
    <name>THotKeyLog</name>
    <message>
        <source>The IDE is still starting; try again.</source>
        <translation>The IDE is still starting; try again.</translation>
    </message>
    <message>
        <source>Another window of Jotrix is open; close it first.</source>
        <translation>Another window of Jotrix is open; close it first.</translation>
    </message>
</context>
<context>
    <name>TIDEMenuItem</name>
    <message>
        <source>The IDE has no menu named &quot;%1&quot;</source>
        <translation>The IDE has no menu named &quot;%1&quot;</translation>
    </message>
</context>
<context>
    <name>TLogFilter</name>
    <message>
        <source>None</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Logging user</source>
        <translation>Logging user</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Dates</source>
        <translation>Dates</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
</context>
<context>
    <name>TOTA</name>
    <message>
        <source>Sorry, no EditWindow available</source>
        <translation>Sorry, no EditWindow available</translation>
    </message>
</context>
<context>
    <name>TPgCustomReport</name>
    <message>
        <source>No default printer selected.</source>
        <translation>No default printer selected.</translation>
    </message>
    <message>
        <source>Debe asignar un procedimiento de generación del reporte.</source>
        <translation>A procedure that generates the report must be assigned.</translation>
    </message>
</context>
<context>
    <name>TPgPrinter</name>
    <message>
        <source>La impresora se encuentra fuera de linea. Solucione el problema y reintente.</source>
        <translation>The printer is off line. Solve the problem and retry.</translation>
    </message>
    <message>
        <source>La impresora se encuentra sin papel. Solucione el problema y reintente.</source>
        <translation>The printer is out of paper. Solve the problem and retry.</translation>
    </message>
    <message>
        <source>La impresora se encuentra apagada. Solucione el problema y reintente.</source>
        <translation>The printer is switched off. Solve the problem and retry.</translation>
    </message>
    <message>
        <source>La impresora tiene un problema desconocido. Solucione el problema y reintente.</source>
        <translation>The printer has an unknown problem. Solve the problem and retry.</translation>
    </message>
    <message>
        <source>La impresora esta fuera de linea. Pongala en estado en linea antes de volver a intentar</source>
        <translation>The printer is off line. Put it on line before trying again</translation>
    </message>
    <message>
        <source>La impresora se ha quedado sin papel. Agregue papel antes de volver a intentar</source>
        <translation>The printer has run out of paper. Add paper before trying again</translation>
    </message>
    <message>
        <source>La impresora está apagada o desenchufada. Enciendala antes de volver a intentar</source>
        <translation>The printer is switched off or unplugged. Switch it on before trying again</translation>
    </message>
    <message>
        <source>Ha ocurrido un error desconocido en la impresora. Solucionelo antes de volver a intentar</source>
        <translation>An unknown printer error has occurred. Solve it before trying again</translation>
    </message>
    <message>
        <source>%1: Se ha cancelado la impresión</source>
        <translation>%1: Printing has been cancelled</translation>
    </message>
    <message>
        <source>%1 (Página Nº %2)</source>
        <translation>%1 (Page No. %2)</translation>
    </message>
    <message>
        <source>La vista previa no está disponible.</source>
        <translation>The preview is not available.</translation>
    </message>
</context>
<context>
    <name>TPgReport</name>
    <message>
        <source>El listado no está enlazado a una impresora.
Consulte con el proveedor del sistema.</source>
        <translation>The report is not linked to a printer.
Consult the system&apos;s supplier.</translation>
    </message>
    <message>
        <source>No se ha podido generar la impresión.</source>
        <translation>The printout could not be produced.</translation>
    </message>
</context>
<context>
    <name>TPrintPreview</name>
    <message>
        <source>Jotrix Expert (Print Preview)</source>
        <translation>Jotrix Expert (Print Preview)</translation>
    </message>
    <message>
        <source>Magnify Page Width</source>
        <translation>Magnify Page Width</translation>
    </message>
    <message>
        <source>Magnify 100%</source>
        <translation>Magnify 100%</translation>
    </message>
    <message>
        <source>Magnify Full Page</source>
        <translation>Magnify Full Page</translation>
    </message>
    <message>
        <source>First Page</source>
        <translation>First Page</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Previous Page</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Next Page</translation>
    </message>
    <message>
        <source>Last Page</source>
        <translation>Last Page</translation>
    </message>
    <message>
        <source>Copies</source>
        <translation>Copies</translation>
    </message>
    <message>
        <source>Printer Setup</source>
        <translation>Printer Setup</translation>
    </message>
    <message>
        <source>Print Current Page</source>
        <translation>Print Current Page</translation>
    </message>
    <message>
        <source>Print All Pages</source>
        <translation>Print All Pages</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>No se pudo rehacer el reporte para el papel nuevo: %1</source>
        <translation>The report could not be remade for the new paper: %1</translation>
    </message>
    <message>
        <source>Impreso en %1</source>
        <translation>Printed to %1</translation>
    </message>
    <message>
        <source>Enviado a %1, en pausa: espera en su cola</source>
        <translation>Sent to %1, paused: it waits in its queue</translation>
    </message>
    <message>
        <source>Enviado a %1</source>
        <translation>Sent to %1</translation>
    </message>
    <message>
        <source>Impresión cancelada: %1 sigue como estaba</source>
        <translation>Printing cancelled: %1 is as it was</translation>
    </message>
    <message>
        <source>Impresión cancelada</source>
        <translation>Printing cancelled</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>TWzdLog</name>
    <message>
        <source>New work log entry</source>
        <translation>New work log entry</translation>
    </message>
    <message>
        <source>Review the work log</source>
        <translation>Review the work log</translation>
    </message>
    <message>
        <source>Jotrix Control Panel...</source>
        <translation>Jotrix Control Panel...</translation>
    </message>
</context>
<context>
    <name>TXLSfile</name>
    <message>
        <source>the cell at column %1, row %2 lies outside the %3 columns and %4 rows that a sheet holds</source>
        <translation>the cell at column %1, row %2 lies outside the %3 columns and %4 rows that a sheet holds</translation>
    </message>
</context>
<context>
    <name>TfrmAboutBox</name>
    <message>
        <source>About Jotrix Expert</source>
        <translation>About Jotrix Expert</translation>
    </message>
    <message>
        <source>Version 1.0</source>
        <translation>Version 1.0</translation>
    </message>
    <message>
        <source>Copyright © the Jotrix contributors</source>
        <translation>Copyright © the Jotrix contributors</translation>
    </message>
    <message>
        <source>Comments and suggestions to</source>
        <translation>Comments and suggestions to</translation>
    </message>
</context>
<context>
    <name>TfrmConfigLog</name>
    <message>
        <source>Preference pages</source>
        <translation>Preference pages</translation>
    </message>
    <message>
        <source>Jotrix Control Panel</source>
        <translation>Jotrix Control Panel</translation>
    </message>
    <message>
        <source>Configure preferences for the Jotrix Expert within the Delphi IDE.</source>
        <translation>Configure preferences for the Jotrix Expert within the Delphi IDE.</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferences</translation>
    </message>
    <message>
        <source>Logging user</source>
        <translation>Logging user</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Shortcuts</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation>Miscellaneous</translation>
    </message>
    <message>
        <source>Details of the username logged against log entries.</source>
        <translation>Details of the username logged against log entries.</translation>
    </message>
    <message>
        <source> Use &amp;logged-in Windows username</source>
        <translation> Use &amp;logged-in Windows username</translation>
    </message>
    <message>
        <source> Use alte&amp;rnative username</source>
        <translation> Use alte&amp;rnative username</translation>
    </message>
    <message>
        <source>Alternative username</source>
        <translation>Alternative username</translation>
    </message>
    <message>
        <source>User-defined shortcuts within the Delphi IDE.</source>
        <translation>User-defined shortcuts within the Delphi IDE.</translation>
    </message>
    <message>
        <source>&amp;New log entry shortcut</source>
        <translation>&amp;New log entry shortcut</translation>
    </message>
    <message>
        <source>Log re&amp;view shortcut</source>
        <translation>Log re&amp;view shortcut</translation>
    </message>
    <message>
        <source>Miscellaneous settings for Jotrix Expert.</source>
        <translation>Miscellaneous settings for Jotrix Expert.</translation>
    </message>
    <message>
        <source> Default to &amp;filter log entries for current unit only</source>
        <translation> Default to &amp;filter log entries for current unit only</translation>
    </message>
    <message>
        <source>when opening log review window.</source>
        <translation>when opening log review window.</translation>
    </message>
    <message>
        <source> &amp;Save log window positions when closing.</source>
        <translation> &amp;Save log window positions when closing.</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;About...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>The settings could not be saved.

%1

The shortcuts chosen are in use until the IDE closes. Press OK to try again.</source>
        <translation>The settings could not be saved.

%1

The shortcuts chosen are in use until the IDE closes. Press OK to try again.</translation>
    </message>
</context>
<context>
    <name>TfrmEntryLog</name>
    <message>
        <source>Jotrix Log Entry</source>
        <translation>Jotrix Log Entry</translation>
    </message>
    <message>
        <source>Provide details below of the information to be placed in the jotrix log.</source>
        <translation>Provide details below of the information to be placed in the jotrix log.</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Project</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Logging user</source>
        <translation>Logging user</translation>
    </message>
    <message>
        <source>Log entry timestamp</source>
        <translation>Log entry timestamp</translation>
    </message>
    <message>
        <source>Log entry</source>
        <translation>Log entry</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>The log entry was not saved.

%1</source>
        <translation>The log entry was not saved.

%1</translation>
    </message>
</context>
<context>
    <name>TfrmReviewLog</name>
    <message>
        <source>Summary of displayed log entries</source>
        <translation>Summary of displayed log entries</translation>
    </message>
    <message>
        <source>&amp;Open unit</source>
        <translation>&amp;Open unit</translation>
    </message>
    <message>
        <source>The unit of entry %1, %2, is gone: no file of that name was found beside it or beside the log.</source>
        <translation>The unit of entry %1, %2, is gone: no file of that name was found beside it or beside the log.</translation>
    </message>
    <message>
        <source>Line %1</source>
        <translation>Line %1</translation>
    </message>
    <message>
        <source>Log entries</source>
        <translation>Log entries</translation>
    </message>
    <message>
        <source>Filter from date</source>
        <translation>Filter from date</translation>
    </message>
    <message>
        <source>Filter to date</source>
        <translation>Filter to date</translation>
    </message>
    <message>
        <source>Order direction</source>
        <translation>Order direction</translation>
    </message>
    <message>
        <source>Filter value</source>
        <translation>Filter value</translation>
    </message>
    <message>
        <source>The log file no longer holds this log entry as it was shown: it was replaced or changed meanwhile. Your text was not saved; the review now shows the log as it is.</source>
        <translation>The log file no longer holds this log entry as it was shown: it was replaced or changed meanwhile. Your text was not saved; the review now shows the log as it is.</translation>
    </message>
    <message>
        <source>The text of this log entry was changed in the log file while you edited it (its new text is below).

Save your text in its place? No keeps the new text.</source>
        <translation>The text of this log entry was changed in the log file while you edited it (its new text is below).

Save your text in its place? No keeps the new text.</translation>
    </message>
    <message>
        <source>The log file no longer holds this log entry as it was shown: it was replaced or changed meanwhile. Nothing was deleted; the review now shows the log as it is.</source>
        <translation>The log file no longer holds this log entry as it was shown: it was replaced or changed meanwhile. Nothing was deleted; the review now shows the log as it is.</translation>
    </message>
    <message>
        <source>A date as the list shows it (%1), as YYYY-MM-DD, today, yesterday, or days or weeks back (7d, 2w); empty for no end</source>
        <translation>A date as the list shows it (%1), as YYYY-MM-DD, today, yesterday, or days or weeks back (7d, 2w); empty for no end</translation>
    </message>
    <message>
        <source>from %1</source>
        <translation>from %1</translation>
    </message>
    <message>
        <source>to %1</source>
        <translation>to %1</translation>
    </message>
    <message>
        <source>text the entry holds</source>
        <translation>text the entry holds</translation>
    </message>
    <message>
        <source>Shows only the entries whose text holds this, ignoring case</source>
        <translation>Shows only the entries whose text holds this, ignoring case</translation>
    </message>
    <message>
        <source>Filter text</source>
        <translation>Filter text</translation>
    </message>
    <message>
        <source>Jotrix Log Review</source>
        <translation>Jotrix Log Review</translation>
    </message>
    <message>
        <source>Jotrix log details for the current project.</source>
        <translation>Jotrix log details for the current project.</translation>
    </message>
    <message>
        <source>&amp;Order</source>
        <translation>&amp;Order</translation>
    </message>
    <message>
        <source>F&amp;ilter</source>
        <translation>F&amp;ilter</translation>
    </message>
    <message>
        <source>Filter current unit</source>
        <translation>Filter current unit</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Provide adjustments to the existing log details below.</source>
        <translation>Provide adjustments to the existing log details below.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected log entry?</source>
        <translation>Are you sure you want to delete the selected log entry?</translation>
    </message>
    <message>
        <source>Logged By</source>
        <translation>Logged By</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Log Entry</source>
        <translation>Log Entry</translation>
    </message>
    <message>
        <source> Project filename : </source>
        <translation> Project filename : </translation>
    </message>
    <message>
        <source>1 entry has an unreadable date or time</source>
        <translation>1 entry has an unreadable date or time</translation>
    </message>
    <message>
        <source>%1 entries have an unreadable date or time</source>
        <translation>%1 entries have an unreadable date or time</translation>
    </message>
    <message>
        <source>They show their stored text and come first in ascending date order, last in descending.</source>
        <translation>They show their stored text and come first in ascending date order, last in descending.</translation>
    </message>
    <message>
        <source>%1 of %2 %3</source>
        <translation>%1 of %2 %3</translation>
    </message>
    <message>
        <source>entry</source>
        <translation>entry</translation>
    </message>
    <message>
        <source>entries</source>
        <translation>entries</translation>
    </message>
    <message>
        <source>Add new log entry</source>
        <translation>Add new log entry</translation>
    </message>
    <message>
        <source>Edit selected log entry</source>
        <translation>Edit selected log entry</translation>
    </message>
    <message>
        <source>Delete selected log entry</source>
        <translation>Delete selected log entry</translation>
    </message>
    <message>
        <source>Print preview displayed log entries</source>
        <translation>Print preview displayed log entries</translation>
    </message>
    <message>
        <source>Print displayed log entries</source>
        <translation>Print displayed log entries</translation>
    </message>
    <message>
        <source>Export displayed log entries</source>
        <translation>Export displayed log entries</translation>
    </message>
    <message>
        <source>&amp;Add new log entry</source>
        <translation>&amp;Add new log entry</translation>
    </message>
    <message>
        <source>&amp;Edit selected log entry</source>
        <translation>&amp;Edit selected log entry</translation>
    </message>
    <message>
        <source>&amp;Delete selected log entry</source>
        <translation>&amp;Delete selected log entry</translation>
    </message>
    <message>
        <source>Print pre&amp;view displayed log entries</source>
        <translation>Print pre&amp;view displayed log entries</translation>
    </message>
    <message>
        <source>&amp;Print displayed log entries</source>
        <translation>&amp;Print displayed log entries</translation>
    </message>
    <message>
        <source>&amp;Summary...</source>
        <translation>&amp;Summary...</translation>
    </message>
    <message>
        <source>E&amp;xport displayed log entries</source>
        <translation>E&amp;xport displayed log entries</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>%1 is not possible: another log entry was written under number %2 meanwhile. Nothing was changed; the review now shows the log as it is.</source>
        <translation>%1 is not possible: another log entry was written under number %2 meanwhile. Nothing was changed; the review now shows the log as it is.</translation>
    </message>
    <message>
        <source>%1 is not possible: the log entry was changed or replaced meanwhile. Nothing was changed; the review now shows the log as it is.</source>
        <translation>%1 is not possible: the log entry was changed or replaced meanwhile. Nothing was changed; the review now shows the log as it is.</translation>
    </message>
</context>
<context>
    <name>TmProp</name>
    <message>
        <source>no value</source>
        <translation>no value</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (%2)</source>
        <translation>&quot;%1&quot; (%2)</translation>
    </message>
    <message>
        <source>a %1</source>
        <translation>a %1</translation>
    </message>
    <message>
        <source>property &quot;%1&quot; of %2</source>
        <translation>property &quot;%1&quot; of %2</translation>
    </message>
    <message>
        <source>Cannot set %1: it is read-only</source>
        <translation>Cannot set %1: it is read-only</translation>
    </message>
    <message>
        <source>Cannot set %1: %2 is not a valid %3 value</source>
        <translation>Cannot set %1: %2 is not a valid %3 value</translation>
    </message>
</context>
<context>
    <name>UserInterface</name>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 already exists.
Do you want to replace it?</translation>
    </message>
    <message>
        <source>

Only printing to a PDF file is offered.</source>
        <translation>

Only printing to a PDF file is offered.</translation>
    </message>
</context>
<context>
    <name>WorkLogFile</name>
    <message>
        <source>Cannot write %1: the log has given out every entry number</source>
        <translation>Cannot write %1: the log has given out every entry number</translation>
    </message>
</context>
<context>
    <name>WorkLogMerge</name>
    <message>
        <source>Cannot merge: %1 does not read as a work log (%2, line %3 is not INI syntax)</source>
        <translation>Cannot merge: %1 does not read as a work log (%2, line %3 is not INI syntax)</translation>
    </message>
    <message>
        <source>Cannot merge: entry %1 of %2 would be lost; nothing is written</source>
        <translation>Cannot merge: entry %1 of %2 would be lost; nothing is written</translation>
    </message>
    <message>
        <source>Cannot merge into %1: the log has given out every entry number</source>
        <translation>Cannot merge into %1: the log has given out every entry number</translation>
    </message>
    <message>
        <source>entry %1 was edited on both sides: ours stays, theirs is kept as entry %2</source>
        <translation>entry %1 was edited on both sides: ours stays, theirs is kept as entry %2</translation>
    </message>
    <message>
        <source>entry %1 was edited on our side and deleted on theirs: our edit is kept</source>
        <translation>entry %1 was edited on our side and deleted on theirs: our edit is kept</translation>
    </message>
    <message>
        <source>entry %1 was deleted on our side and edited on theirs: their edit is kept as entry %2</source>
        <translation>entry %1 was deleted on our side and edited on theirs: their edit is kept as entry %2</translation>
    </message>
</context>
<context>
    <name>jotrix-ide</name>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Package load</source>
        <translation>Package load</translation>
    </message>
    <message>
        <source>the desktop&apos;s actions are off: %1</source>
        <translation>the desktop&apos;s actions are off: %1</translation>
    </message>
    <message>
        <source>no display could be opened (is DISPLAY or WAYLAND_DISPLAY set?)</source>
        <translation>no display could be opened (is DISPLAY or WAYLAND_DISPLAY set?)</translation>
    </message>
</context>
<context>
    <name>jotrix-log</name>
    <message>
        <source>Lists the entries as the review shows them (table, csv, json).</source>
        <translation>Lists the entries as the review shows them (table, csv, json).</translation>
    </message>
    <message>
        <source>Appends an entry, as the entry dialog does.</source>
        <translation>Appends an entry, as the entry dialog does.</translation>
    </message>
    <message>
        <source>Replaces the text of an entry.</source>
        <translation>Replaces the text of an entry.</translation>
    </message>
    <message>
        <source>Deletes an entry.</source>
        <translation>Deletes an entry.</translation>
    </message>
    <message>
        <source>Writes the review&apos;s text, csv, xls or xlsx export, or a PDF report.</source>
        <translation>Writes the review&apos;s text, csv, xls or xlsx export, or a PDF report.</translation>
    </message>
    <message>
        <source>Entries per user and unit, with dates and totals.</source>
        <translation>Entries per user and unit, with dates and totals.</translation>
    </message>
    <message>
        <source>Prints the log report on a text-mode printer.</source>
        <translation>Prints the log report on a text-mode printer.</translation>
    </message>
    <message>
        <source>Reports what the add-in would show oddly or work around.</source>
        <translation>Reports what the add-in would show oddly or work around.</translation>
    </message>
    <message>
        <source>Three-way merge of work logs, as a git merge driver.</source>
        <translation>Three-way merge of work logs, as a git merge driver.</translation>
    </message>
    <message>
        <source>Usage: jotrix-log &lt;command&gt; [options] [arguments]

The work log of a project from the command line. A log is named by its path or by the project file beside it (project1.dpr names project1.log).

Commands:
</source>
        <translation>Usage: jotrix-log &lt;command&gt; [options] [arguments]

The work log of a project from the command line. A log is named by its path or by the project file beside it (project1.dpr names project1.log).

Commands:
</translation>
    </message>
    <message>
        <source>
Options:
  -h, --help     Shows this help; &quot;jotrix-log help &lt;command&gt;&quot; shows a command&apos;s.
  -V, --version  Shows the version.

Exit status: 0 done, 1 done with conflicts or problems found, 2 usage or input error.
</source>
        <translation>
Options:
  -h, --help     Shows this help; &quot;jotrix-log help &lt;command&gt;&quot; shows a command&apos;s.
  -V, --version  Shows the version.

Exit status: 0 done, 1 done with conflicts or problems found, 2 usage or input error.
</translation>
    </message>
    <message>
        <source>cannot load the part that prints: %1</source>
        <translation>cannot load the part that prints: %1</translation>
    </message>
    <message>
        <source>argument %1 cannot be read: %2</source>
        <translation>argument %1 cannot be read: %2</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>no command given</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;</source>
        <translation>unknown option &quot;%1&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a command</source>
        <translation>&quot;%1&quot; is not a command</translation>
    </message>
</context>
</TS>
