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
    <name>IniDocument</name>
    <message>
        <source>it is %1 with an odd number of bytes (a byte too many or too few)</source>
        <translation>it is %1 with an odd number of bytes (a byte too many or too few)</translation>
    </message>
    <message>
        <source>it is %1 with a broken character at byte %2</source>
        <translation>it is %1 with a broken character at byte %2</translation>
    </message>
</context>
<context>
    <name>LogFindBar</name>
    <message>
        <source>Clear the text to find</source>
        <translation>Clear the text to find</translation>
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
    <name>TXLSfile</name>
    <message>
        <source>the cell at column %1, row %2 lies outside the %3 columns and %4 rows that a sheet holds</source>
        <translation>the cell at column %1, row %2 lies outside the %3 columns and %4 rows that a sheet holds</translation>
    </message>
</context>
<context>
    <name>TfrmConfigLog</name>
    <message>
        <source>Preference pages</source>
        <translation>Preference pages</translation>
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
</context>
<context>
    <name>UserInterface</name>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
</context>
</TS>
