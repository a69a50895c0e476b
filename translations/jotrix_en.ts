<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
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
    <name>TXLSfile</name>
    <message>
        <source>the cell at column %1, row %2 lies outside the %3 columns and %4 rows that a sheet holds</source>
        <translation>the cell at column %1, row %2 lies outside the %3 columns and %4 rows that a sheet holds</translation>
    </message>
</context>
</TS>
