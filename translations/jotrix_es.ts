<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AddCommand</name>
    <message>
        <source>Appends an entry as the entry dialog does: stamped with the date and time in the locale&apos;s formats, for the logging user of the settings (the login name unless another name is set), under the next number. The log is created when missing. Prints the new entry&apos;s number. An empty or blank text is refused.</source>
        <translation>Añade una entrada como lo hace el diálogo de entrada: con la fecha y la hora en los formatos del locale, para el usuario de registro de la configuración (el nombre de inicio de sesión salvo que se haya puesto otro), con el número siguiente. El registro se crea si falta. Escribe el número de la entrada nueva. Un texto vacío o en blanco se rechaza.</translation>
    </message>
    <message>
        <source>The unit the entry concerns: its path without extension, or a unit or project name; stored in lower case, as the dialog stores it.</source>
        <translation>La unidad a la que se refiere la entrada: su ruta sin extensión, o un nombre de unidad o de proyecto; se guarda en minúsculas, como la guarda el diálogo.</translation>
    </message>
    <message>
        <source>Logs the entry for NAME instead of the logging user.</source>
        <translation>Registra la entrada para NAME en lugar del usuario de registro.</translation>
    </message>
    <message>
        <source>--unit is required</source>
        <translation>--unit es obligatorio</translation>
    </message>
    <message>
        <source>Cannot add to %1: the entry text is empty</source>
        <translation>No se puede añadir a %1: el texto de la entrada está vacío</translation>
    </message>
    <message>
        <source>The entry; - reads it from stdin. Line breaks are kept. Without it, on a terminal, $VISUAL, else $EDITOR, else vi opens on a file for it, as git commit does; an entry left empty there adds nothing (exit status 1).</source>
        <translation>La entrada; - la lee de stdin. Los saltos de línea se conservan. Sin ella, en un terminal, $VISUAL, si no $EDITOR, si no vi se abre sobre un archivo para ella, como hace git commit; una entrada que se deja vacía allí no añade nada (estado de salida 1).</translation>
    </message>
    <message>
        <source>no TEXT given, and no terminal on stdin to write it in an editor</source>
        <translation>no se dio TEXT, y no hay un terminal en stdin para escribirlo en un editor</translation>
    </message>
    <message>
        <source>--%1 is empty</source>
        <translation>--%1 está vacío</translation>
    </message>
</context>
<context>
    <name>CheckCommand</name>
    <message>
        <source>%1: encoding %2
</source>
        <translation>%1: codificación %2
</translation>
    </message>
    <message>
        <source>Reads the whole log and reports, one line each, what the add-in would show oddly or work around: LOGCOUNT missing, damaged or below the highest entry number, entry sections with missing keys, dates and times that do not convert in the current locale or were written under another locale (a DATE that disagrees with the entry&apos;s MOMENT), with their counts, a LINE that is no line number, sections that stand twice, lines that are not INI syntax. The first line names the encoding found. Exits with 1 when anything is reported. Never writes.</source>
        <translation>Lee todo el registro e informa, una línea por hallazgo, de lo que el complemento mostraría de forma extraña o rodearía: LOGCOUNT ausente, dañado o por debajo del número de entrada más alto, secciones de entrada a las que les faltan claves, fechas y horas que no se convierten en el locale actual o se escribieron bajo otro locale (una DATE que no concuerda con el MOMENT de la entrada), con sus cuentas, una LINE que no es un número de línea, secciones que aparecen dos veces, líneas que no son sintaxis INI. La primera línea nombra la codificación encontrada. Termina con 1 cuando informa de algo. Nunca escribe.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Shows this help.</source>
        <translation>Muestra esta ayuda.</translation>
    </message>
    <message>
        <source>The work log, or the project file beside it (project1.dpr).</source>
        <translation>El registro de trabajo, o el archivo de proyecto que tiene al lado (project1.dpr).</translation>
    </message>
    <message>
        <source>The entry&apos;s number.</source>
        <translation>El número de la entrada.</translation>
    </message>
    <message>
        <source>too few arguments</source>
        <translation>faltan argumentos</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;</source>
        <translation>argumento inesperado &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>See &quot;jotrix-log %1 --help&quot;.</source>
        <translation>Vea &quot;jotrix-log %1 --help&quot;.</translation>
    </message>
    <message>
        <source>option &quot;%1&quot; needs a value</source>
        <translation>la opción &quot;%1&quot; necesita un valor</translation>
    </message>
    <message>
        <source>option &quot;%1&quot; takes no value</source>
        <translation>la opción &quot;%1&quot; no admite valor</translation>
    </message>
    <message>
        <source>Usage: jotrix-log %1 [options] %2
</source>
        <translation>Uso: jotrix-log %1 [opciones] %2
</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot; (a file of that name is ./%1, or follows --)</source>
        <translation>opción desconocida &quot;%1&quot; (un archivo con ese nombre es ./%1, o va tras --)</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;</source>
        <translation>opción desconocida &quot;%1&quot;</translation>
    </message>
    <message>
        <source>The work log, or the project file beside it (project1.dpr); - reads the log from standard input. Several logs are read as one, each entry with its project: also project groups (.bpg) and, with -r, folders.</source>
        <translation>El registro de trabajo, o el archivo de proyecto que tiene al lado (project1.dpr); - lee el registro de la entrada estándar. Varios registros se leen como uno, cada entrada con su proyecto: también grupos de proyectos (.bpg) y, con -r, carpetas.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no entry number</source>
        <translation>&quot;%1&quot; no es un número de entrada</translation>
    </message>
</context>
<context>
    <name>CupsConnection</name>
    <message>
        <source>The print service (CUPS at %1) cannot be reached: %2.</source>
        <translation>No se puede llegar al servicio de impresión (CUPS en %1): %2.</translation>
    </message>
    <message>
        <source>The print service (CUPS at %1) does not answer: %2.</source>
        <translation>El servicio de impresión (CUPS en %1) no responde: %2.</translation>
    </message>
    <message>
        <source>no answer in time</source>
        <translation>ninguna respuesta a tiempo</translation>
    </message>
    <message>
        <source>no print service answers at %1</source>
        <translation>ningún servicio de impresión responde en %1</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>ninguna respuesta</translation>
    </message>
</context>
<context>
    <name>DateRange</name>
    <message>
        <source>Dates = %1 to %2</source>
        <translation>Fechas = del %1 al %2</translation>
    </message>
    <message>
        <source>Dates = from %1</source>
        <translation>Fechas = desde el %1</translation>
    </message>
    <message>
        <source>Dates = to %1</source>
        <translation>Fechas = hasta el %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no date (YYYY-MM-DD, today, yesterday, or days or weeks back as 3d or 2w)</source>
        <translation>&quot;%1&quot; no es una fecha (AAAA-MM-DD, today, yesterday, o días o semanas atrás como 3d o 2w)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no date (%2, YYYY-MM-DD, today, yesterday, or days or weeks back as 3d or 2w)</source>
        <translation>&quot;%1&quot; no es una fecha (%2, AAAA-MM-DD, today, yesterday, o días o semanas atrás como 3d o 2w)</translation>
    </message>
</context>
<context>
    <name>DateTime</name>
    <message>
        <source>&apos;%1&apos; is not a valid date</source>
        <translation>&apos;%1&apos; no es una fecha válida</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid time</source>
        <translation>&apos;%1&apos; no es una hora válida</translation>
    </message>
</context>
<context>
    <name>DeleteCommand</name>
    <message>
        <source>Deletes entry N, as the review does: its section goes, nothing is renumbered and its number is never given out again.</source>
        <translation>Borra la entrada N, como lo hace la revisión: su sección desaparece, nada se renumera y su número no se vuelve a dar.</translation>
    </message>
    <message>
        <source>delete from</source>
        <translation>borrar de</translation>
    </message>
    <message>
        <source>Deleted entry %1 of %2, but the log holds another copy of it, which shows now (&quot;jotrix-log check&quot; names it)</source>
        <translation>Se eliminó la entrada %1 de %2, pero el registro tiene otra copia de ella, que ahora se muestra (&quot;jotrix-log check&quot; la nombra)</translation>
    </message>
</context>
<context>
    <name>DesktopService</name>
    <message>
        <source>%1 is taken on the session bus: another IDE runs</source>
        <translation>%1 ya está ocupado en el bus de la sesión: se ejecuta otro IDE</translation>
    </message>
    <message>
        <source>Cannot open %1: not a local file</source>
        <translation>No se puede abrir %1: no es un archivo local</translation>
    </message>
    <message>
        <source>The IDE has no action &quot;%1&quot;</source>
        <translation>El IDE no tiene la acción &quot;%1&quot;</translation>
    </message>
    <message>
        <source>no session bus: %1</source>
        <translation>no hay bus de sesión: %1</translation>
    </message>
    <message>
        <source>cannot offer %1 on the session bus</source>
        <translation>no se puede ofrecer %1 en el bus de la sesión</translation>
    </message>
</context>
<context>
    <name>DrawingCommands</name>
    <message>
        <source>&quot;%1&quot; draws nothing</source>
        <translation>&quot;%1&quot; no dibuja nada</translation>
    </message>
</context>
<context>
    <name>EOutOfMemory</name>
    <message>
        <source>out of memory while reading %1</source>
        <translation>sin memoria al leer %1</translation>
    </message>
    <message>
        <source>out of memory while writing %1</source>
        <translation>sin memoria al escribir %1</translation>
    </message>
</context>
<context>
    <name>EditCommand</name>
    <message>
        <source>Replaces the text of entry N, as editing it in the review does: its user, unit, date, time and number stay.</source>
        <translation>Reemplaza el texto de la entrada N, como lo hace editarla en la revisión: su usuario, unidad, fecha, hora y número se mantienen.</translation>
    </message>
    <message>
        <source>The new text; - reads it from stdin. Line breaks are kept. Without it, on a terminal, the entry&apos;s text opens in $VISUAL, else $EDITOR, else vi, as git commit --amend does; a text left empty there changes nothing (exit status 1).</source>
        <translation>El texto nuevo; - lo lee de stdin. Los saltos de línea se conservan. Sin él, en un terminal, el texto de la entrada se abre en $VISUAL, si no $EDITOR, si no vi, como hace git commit --amend; un texto que se deja vacío allí no cambia nada (estado de salida 1).</translation>
    </message>
    <message>
        <source>no TEXT given, and no terminal on stdin to edit it in an editor</source>
        <translation>no se dio TEXT, y no hay un terminal en stdin para editarlo en un editor</translation>
    </message>
    <message>
        <source>The text was left empty: entry %1 stays as it was</source>
        <translation>El texto se dejó vacío: la entrada %1 queda como estaba</translation>
    </message>
</context>
<context>
    <name>EditorWindow</name>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>No se puede abrir %1: %2</translation>
    </message>
    <message>
        <source>Cannot save %1: %2</source>
        <translation>No se puede guardar %1: %2</translation>
    </message>
</context>
<context>
    <name>EntryArgument</name>
    <message>
        <source>Cannot read the entry from stdin: %1</source>
        <translation>No se puede leer la entrada de la entrada estándar: %1</translation>
    </message>
    <message>
        <source>Cannot take the entry from stdin: %1</source>
        <translation>No se puede tomar la entrada de la entrada estándar: %1</translation>
    </message>
</context>
<context>
    <name>EntryChange</name>
    <message>
        <source>Cannot %1 %2: it has no entry %3</source>
        <translation>No se puede %1 %2: no tiene la entrada %3</translation>
    </message>
</context>
<context>
    <name>EntryEditor</name>
    <message>
        <source>Cannot write the entry for the editor to %1: %2</source>
        <translation>No se puede escribir la entrada para el editor en %1: %2</translation>
    </message>
    <message>
        <source>Cannot start the editor &quot;%1&quot;: %2</source>
        <translation>No se puede iniciar el editor &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>The editor &quot;%1&quot; failed (exit status %2); nothing was written to the log</source>
        <translation>El editor &quot;%1&quot; falló (estado de salida %2); no se escribió nada en el registro</translation>
    </message>
    <message>
        <source>Cannot read the edited entry %1: %2</source>
        <translation>No se puede leer la entrada editada %1: %2</translation>
    </message>
    <message>
        <source>Cannot take the edited entry: %1</source>
        <translation>No se puede tomar la entrada editada: %1</translation>
    </message>
</context>
<context>
    <name>EntryGrep</name>
    <message>
        <source>&quot;%1&quot; is no regular expression: %2 at character %3</source>
        <translation>&quot;%1&quot; no es una expresión regular: %2 en el carácter %3</translation>
    </message>
    <message>
        <source>Text matches %1</source>
        <translation>Texto que coincide con %1</translation>
    </message>
    <message>
        <source> or </source>
        <translation> o </translation>
    </message>
</context>
<context>
    <name>ExportCommand</name>
    <message>
        <source>export: a %1 file is not written to a terminal; send standard output to a file or a pipe, or name the file with --to</source>
        <translation>export: un archivo %1 no se escribe en un terminal; envíe la salida estándar a un archivo o a una tubería, o nombre el archivo con --to</translation>
    </message>
    <message>
        <source>Cannot write the export: %1</source>
        <translation>No se puede escribir la exportación: %1</translation>
    </message>
    <message>
        <source>Writes the entries as the review&apos;s export does: the text report, the comma-separated file, the spreadsheet or the workbook, or the log report printed to a PDF file. An existing file is replaced. A spreadsheet or workbook that could not keep every entry whole (.xls cells hold 255 Windows-1252 characters, .xlsx cells 32767 characters) is written, says so on stderr and exits with 1.</source>
        <translation>Escribe las entradas como lo hace la exportación de la revisión: el informe de texto, el archivo separado por comas, la hoja de cálculo o el libro, o el informe del registro impreso en un archivo PDF. Un archivo existente se reemplaza. Una hoja de cálculo o un libro que no pudo guardar entera cada entrada (las celdas .xls admiten 255 caracteres Windows-1252, las .xlsx 32767 caracteres) se escribe, lo dice en la salida de errores y termina con 1.</translation>
    </message>
    <message>
        <source>The file to write; - writes to standard output.</source>
        <translation>El archivo que se escribe; - escribe en la salida estándar.</translation>
    </message>
    <message>
        <source>txt, csv, xls, xlsx or pdf; by default the file name&apos;s extension decides as in the review (.xls, .xlsx, .csv, .pdf, anything else the text report).</source>
        <translation>txt, csv, xls, xlsx o pdf; por omisión decide la extensión del nombre del archivo, como en la revisión (.xls, .xlsx, .csv, .pdf, cualquier otra el informe de texto).</translation>
    </message>
    <message>
        <source>--to is required</source>
        <translation>--to es obligatorio</translation>
    </message>
    <message>
        <source>unknown format &quot;%1&quot; (txt, csv, xls, xlsx or pdf)</source>
        <translation>formato desconocido &quot;%1&quot; (txt, csv, xls, xlsx o pdf)</translation>
    </message>
    <message>
        <source>Cannot export to %1: it is the work log itself</source>
        <translation>No se puede exportar a %1: es el propio registro de trabajo</translation>
    </message>
</context>
<context>
    <name>ExportFormat</name>
    <message>
        <source>comma-separated file</source>
        <translation>archivo separado por comas</translation>
    </message>
    <message>
        <source>spreadsheet file</source>
        <translation>archivo de hoja de cálculo</translation>
    </message>
    <message>
        <source>workbook</source>
        <translation>libro</translation>
    </message>
    <message>
        <source>text report</source>
        <translation>informe de texto</translation>
    </message>
</context>
<context>
    <name>ExportLayout</name>
    <message>
        <source>Project</source>
        <translation>Proyecto</translation>
    </message>
    <message>
        <source>Report Date</source>
        <translation>Fecha del informe</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Orden</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>Logged by</source>
        <translation>Registrado por</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
</context>
<context>
    <name>ExportWorkbook</name>
    <message>
        <source>1 entry</source>
        <translation>1 entrada</translation>
    </message>
    <message>
        <source>%1 entries</source>
        <translation>%1 entradas</translation>
    </message>
    <message>
        <source>%1 had a text longer than the %2 characters a cell holds, cut there.</source>
        <translation>%1 tenía un texto más largo que los %2 caracteres que caben en una celda, cortado ahí.</translation>
    </message>
    <message>
        <source>%1 held characters no workbook can store (U+0000, U+FFFE, U+FFFF or half of a surrogate pair), each replaced by U+FFFD.</source>
        <translation>%1 tenía caracteres que ningún libro puede guardar (U+0000, U+FFFE, U+FFFF o medio par suplente), cada uno reemplazado por U+FFFD.</translation>
    </message>
</context>
<context>
    <name>ExportWriter</name>
    <message>
        <source>a sheet holds at most %1 log entries and %2 are displayed. Filter the log, or export it as a comma-separated file (.csv), which has no such limit.</source>
        <translation>una hoja admite como mucho %1 entradas del registro y se muestran %2. Filtre el registro, o expórtelo como archivo separado por comas (.csv), que no tiene ese límite.</translation>
    </message>
    <message>
        <source>%1 could not be kept whole: the .xls format cuts a cell at 255 characters and has no place for characters outside Windows-1252, which became &quot;?&quot;. An .xlsx or .csv export keeps them whole.</source>
        <translation>%1 no se pudo guardar entera: el formato .xls corta una celda a los 255 caracteres y no tiene sitio para caracteres fuera de Windows-1252, que se volvieron &quot;?&quot;. Una exportación .xlsx o .csv los guarda enteros.</translation>
    </message>
    <message>
        <source>1 entry</source>
        <translation>1 entrada</translation>
    </message>
    <message>
        <source>%1 entries</source>
        <translation>%1 entradas</translation>
    </message>
    <message>
        <source>Cannot write the %1 &quot;%2&quot;: %3</source>
        <translation>No se puede escribir el %1 &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>cannot load the part that writes workbooks: %1</source>
        <translation>no se puede cargar la parte que escribe libros: %1</translation>
    </message>
</context>
<context>
    <name>FileKind</name>
    <message>
        <source>it is a folder</source>
        <translation>es una carpeta</translation>
    </message>
    <message>
        <source>it is a device</source>
        <translation>es un dispositivo</translation>
    </message>
    <message>
        <source>it is a pipe</source>
        <translation>es una tubería</translation>
    </message>
    <message>
        <source>it is a socket</source>
        <translation>es un socket</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
</context>
<context>
    <name>HostActionServices</name>
    <message>
        <source>Cannot find %1: it is not open</source>
        <translation>No se encuentra %1: no está abierto</translation>
    </message>
    <message>
        <source>Cannot open %1 as a project: not a project or project group</source>
        <translation>No se puede abrir %1 como proyecto: no es un proyecto ni un grupo de proyectos</translation>
    </message>
</context>
<context>
    <name>HostCommandLine</name>
    <message>
        <source>unknown option &apos;%1&apos;; &quot;jotrix-ide --help&quot; lists the options</source>
        <translation>opción desconocida &apos;%1&apos;; &quot;jotrix-ide --help&quot; lista las opciones</translation>
    </message>
    <message>
        <source>%1 takes no other arguments</source>
        <translation>%1 no admite otros argumentos</translation>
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
        <translation>Uso: jotrix-ide [opciones] [--] [archivo...]

Un IDE pequeño que carga el complemento de registro de trabajo Jotrix. Abre los proyectos
(.dpr, .dpk), grupos de proyectos (.bpg) y unidades (.pas) que nombra su línea de órdenes.

Mientras se ejecuta, la tecla de entrada nueva (Ctrl+Q salvo que se elija otra) anota una
nota en el registro de trabajo junto al proyecto (project1.dpr guarda project1.log), y la
tecla de revisión (Ctrl+W) abre la revisión de ese registro. Herramientas &gt; Jotrix Control
Panel... elige el nombre de usuario registrado y las dos teclas. La configuración se guarda en
$XDG_CONFIG_HOME/jotrix/ (~/.config/jotrix/ si no está definida).

Opciones:
  --new-entry    Pide al IDE que se ejecuta en esta sesión que abra el diálogo de
                 entrada del registro de trabajo, como lo hace la tecla de entrada nueva.
  --review       Le pide que abra la revisión del registro, como lo hace la tecla de revisión.
  -h, --help     Muestra esta ayuda.
  -V, --version  Muestra la versión (también -v).

Una tecla asociada a &quot;jotrix-ide --new-entry&quot; o &quot;jotrix-ide --review&quot; en la configuración
de teclado del escritorio funciona en todos los escritorios. Ambas terminan con 1 si no se
ejecuta ningún IDE.
</translation>
    </message>
</context>
<context>
    <name>HostMainWindow</name>
    <message>
        <source>Messages</source>
        <translation>Mensajes</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Abrir...</translation>
    </message>
    <message>
        <source>Close &amp;All</source>
        <translation>Cerrar &amp;todo</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edición</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Seleccionar &amp;todo</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>&amp;Buscar...</translation>
    </message>
    <message>
        <source>R&amp;eplace...</source>
        <translation>R&amp;eemplazar...</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Project Manager</source>
        <translation>Administrador de &amp;proyectos</translation>
    </message>
    <message>
        <source>&amp;Object Inspector</source>
        <translation>Inspector de &amp;objetos</translation>
    </message>
    <message>
        <source>&amp;Project</source>
        <translation>&amp;Proyecto</translation>
    </message>
    <message>
        <source>&amp;Compile</source>
        <translation>&amp;Compilar</translation>
    </message>
    <message>
        <source>&amp;Build</source>
        <translation>C&amp;onstruir</translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <translation>E&amp;jecutar</translation>
    </message>
    <message>
        <source>&amp;Parameters...</source>
        <translation>&amp;Parámetros...</translation>
    </message>
    <message>
        <source>&amp;Component</source>
        <translation>C&amp;omponente</translation>
    </message>
    <message>
        <source>&amp;New Component...</source>
        <translation>&amp;Nuevo componente...</translation>
    </message>
    <message>
        <source>Install &amp;Packages...</source>
        <translation>Instalar &amp;paquetes...</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Herramientas</translation>
    </message>
    <message>
        <source>&amp;Environment Options...</source>
        <translation>Opciones del &amp;entorno...</translation>
    </message>
    <message>
        <source>E&amp;ditor Options...</source>
        <translation>Opciones del e&amp;ditor...</translation>
    </message>
    <message>
        <source>De&amp;bugger Options...</source>
        <translation>Opciones del de&amp;purador...</translation>
    </message>
    <message>
        <source>&amp;Repository...</source>
        <translation>&amp;Repositorio...</translation>
    </message>
    <message>
        <source>&amp;Configure Tools...</source>
        <translation>&amp;Configurar herramientas...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Acerca de...</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>A small stand-in for the Delphi 5 IDE that loads the Jotrix package.</source>
        <translation>Un pequeño sustituto del IDE de Delphi 5 que carga el paquete Jotrix.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Delphi projects (*.dpr *.dpk *.bpg);;Delphi units (*.pas);;All files (*)</source>
        <translation>Proyectos de Delphi (*.dpr *.dpk *.bpg);;Unidades de Delphi (*.pas);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Cannot open %1: not a project, project group or unit</source>
        <translation>No se puede abrir %1: no es un proyecto, un grupo de proyectos ni una unidad</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>No se puede abrir %1: %2</translation>
    </message>
</context>
<context>
    <name>HotKeyHint</name>
    <message>
        <source> or </source>
        <translation> o </translation>
    </message>
    <message>
        <source>(anywhere on the desktop)</source>
        <translation>(en cualquier lugar del escritorio)</translation>
    </message>
    <message>
        <source>(anywhere on the desktop, as its keyboard settings bind them)</source>
        <translation>(en cualquier lugar del escritorio, según las asigne su configuración del teclado)</translation>
    </message>
    <message>
        <source>(in the IDE&apos;s windows; elsewhere %1)</source>
        <translation>(en las ventanas del IDE; fuera de ellas, %1)</translation>
    </message>
    <message>
        <source>(in the IDE&apos;s windows: the desktop bound none of them; elsewhere %1)</source>
        <translation>(en las ventanas del IDE: el escritorio no asignó ninguna; fuera de ellas, %1)</translation>
    </message>
    <message>
        <source>(the desktop bound only %1; the others work in the IDE&apos;s windows, elsewhere %2)</source>
        <translation>(el escritorio solo asignó %1; las demás funcionan en las ventanas del IDE, fuera de ellas, %2)</translation>
    </message>
    <message>
        <source> and </source>
        <translation> y </translation>
    </message>
    <message>
        <source>%1: no hot key</source>
        <translation>%1: sin tecla rápida</translation>
    </message>
    <message>
        <source>Tools &gt; Jotrix Control Panel...: settings</source>
        <translation>Herramientas &gt; Jotrix Control Panel...: ajustes</translation>
    </message>
</context>
<context>
    <name>HotKeyReachNote</name>
    <message>
        <source> and </source>
        <translation> y </translation>
    </message>
    <message>
        <source>This desktop gives programs no global keys: these work in the IDE&apos;s windows. Elsewhere, bind keys to %1 in the desktop&apos;s keyboard settings.</source>
        <translation>Este escritorio no da teclas globales a los programas: estas funcionan en las ventanas del IDE. Fuera de ellas, asigne teclas a %1 en la configuración del teclado del escritorio.</translation>
    </message>
    <message>
        <source>The desktop has bound none of these keys: they work in the IDE&apos;s windows. Elsewhere, bind keys to %1 in the desktop&apos;s keyboard settings.</source>
        <translation>El escritorio no ha asignado ninguna de estas teclas: funcionan en las ventanas del IDE. Fuera de ellas, asigne teclas a %1 en la configuración del teclado del escritorio.</translation>
    </message>
    <message>
        <source>The desktop bound %1.</source>
        <translation>El escritorio asignó %1.</translation>
    </message>
    <message>
        <source>Its keyboard settings change them.</source>
        <translation>Su configuración del teclado las cambia.</translation>
    </message>
    <message>
        <source>%1 works in the IDE&apos;s windows only: elsewhere, bind a key to %2 in the desktop&apos;s keyboard settings.</source>
        <translation>%1 funciona solo en las ventanas del IDE: fuera de ellas, asigne una tecla a %2 en la configuración del teclado del escritorio.</translation>
    </message>
</context>
<context>
    <name>IniBlockReader</name>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>No se puede leer %1: %2</translation>
    </message>
</context>
<context>
    <name>IniDocument</name>
    <message>
        <source>it is %1 with an odd number of bytes (a byte too many or too few)</source>
        <translation>es %1 con un número impar de bytes (un byte de más o de menos)</translation>
    </message>
    <message>
        <source>it is %1 with a broken character at byte %2</source>
        <translation>es %1 con un carácter roto en el byte %2</translation>
    </message>
    <message>
        <source>UTF-8 with stray bytes</source>
        <translation>UTF-8 con bytes sueltos</translation>
    </message>
    <message>
        <source>the change would make it read as %1, not as %2</source>
        <translation>el cambio haría que se leyera como %1, no como %2</translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>Cannot %1 %2: %3</source>
        <translation>No se puede %1 %2: %3</translation>
    </message>
    <message>
        <source>read</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>the value of %1 in [%2] holds a line break</source>
        <translation>el valor de %1 en [%2] tiene un salto de línea</translation>
    </message>
    <message>
        <source>write</source>
        <translation>escribir</translation>
    </message>
</context>
<context>
    <name>IniFileAppend</name>
    <message>
        <source>read</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>write</source>
        <translation>escribir</translation>
    </message>
    <message>
        <source>Cannot %1 %2: %3</source>
        <translation>No se puede %1 %2: %3</translation>
    </message>
</context>
<context>
    <name>IniFileLock</name>
    <message>
        <source>Cannot write %1: the file system is read-only</source>
        <translation>No se puede escribir %1: el sistema de archivos es de solo lectura</translation>
    </message>
    <message>
        <source>Cannot lock %1: its lock file %2 is a symbolic link, which is not followed</source>
        <translation>No se puede bloquear %1: su archivo de bloqueo %2 es un enlace simbólico, que no se sigue</translation>
    </message>
    <message>
        <source>Cannot lock %1: its lock file %2 cannot be opened: permission denied</source>
        <translation>No se puede bloquear %1: su archivo de bloqueo %2 no se puede abrir: permiso denegado</translation>
    </message>
    <message>
        <source>Cannot write %1: the folder %2 is read-only for this user</source>
        <translation>No se puede escribir %1: la carpeta %2 es de solo lectura para este usuario</translation>
    </message>
    <message>
        <source>Cannot write %1: the folder %2 does not exist</source>
        <translation>No se puede escribir %1: la carpeta %2 no existe</translation>
    </message>
    <message>
        <source>Cannot lock %1: its lock file %2 cannot be created: %3</source>
        <translation>No se puede bloquear %1: su archivo de bloqueo %2 no se puede crear: %3</translation>
    </message>
    <message>
        <source>its lock file cannot be locked</source>
        <translation>su archivo de bloqueo no se puede bloquear</translation>
    </message>
    <message>
        <source>another program is changing it</source>
        <translation>otro programa lo está cambiando</translation>
    </message>
    <message>
        <source>Cannot lock %1: %2</source>
        <translation>No se puede bloquear %1: %2</translation>
    </message>
</context>
<context>
    <name>LastResort</name>
    <message>
        <source>out of memory</source>
        <translation>sin memoria</translation>
    </message>
    <message>
        <source>an unknown failure</source>
        <translation>un fallo desconocido</translation>
    </message>
</context>
<context>
    <name>ListCommand</name>
    <message>
        <source>Lists the entries of a work log as the review window shows them: newest first unless told otherwise, dates in the locale&apos;s pattern, each entry on one line.</source>
        <translation>Lista las entradas de un registro de trabajo como las muestra la ventana de revisión: la más nueva primero salvo que se indique otra cosa, las fechas con el patrón del locale, cada entrada en una línea.</translation>
    </message>
    <message>
        <source>On a terminal, shows each entry whole instead of cutting it with an ellipsis at the terminal&apos;s edge.</source>
        <translation>En un terminal, muestra cada entrada entera en lugar de cortarla con puntos suspensivos en el borde del terminal.</translation>
    </message>
    <message>
        <source>Leaves out the table&apos;s heading line.</source>
        <translation>Omite la línea de encabezado de la tabla.</translation>
    </message>
    <message>
        <source>unknown format &quot;%1&quot; (table, csv or json)</source>
        <translation>formato desconocido &quot;%1&quot; (table, csv o json)</translation>
    </message>
    <message>
        <source>Cannot write the listing: %1</source>
        <translation>No se puede escribir el listado: %1</translation>
    </message>
    <message>
        <source>table (default), csv (the export&apos;s comma-separated file) or json (an array of objects: number, project, user, unit, date, time as stored, timestamp in ISO 8601 or null, line of the unit it was written at or null, entry with its line breaks).</source>
        <translation>table (por omisión), csv (el archivo separado por comas de la exportación) o json (una matriz de objetos: number, project, user, unit, date, time tal como se guardaron, timestamp en ISO 8601 o null, la línea de la unidad en la que se escribió o null, entry con sus saltos de línea).</translation>
    </message>
</context>
<context>
    <name>LocalText</name>
    <message>
        <source>it is not valid %1</source>
        <translation>no es %1 válido</translation>
    </message>
    <message>
        <source>it is not valid UTF-8 (byte offset %1)</source>
        <translation>no es UTF-8 válido (posición del byte %1)</translation>
    </message>
</context>
<context>
    <name>LogExport</name>
    <message>
        <source>Jotrix: Export log details</source>
        <translation>Jotrix: Exportar los detalles del registro</translation>
    </message>
    <message>
        <source>the project file</source>
        <translation>el archivo del proyecto</translation>
    </message>
    <message>
        <source>the project&apos;s work log</source>
        <translation>el registro de trabajo del proyecto</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 ya existe.
¿Quiere reemplazarlo?</translation>
    </message>
    <message>
        <source>%1 is %2: the export would replace it.
Choose another name.</source>
        <translation>%1 es %2: la exportación lo reemplazaría.
Elija otro nombre.</translation>
    </message>
    <message>
        <source>Selected log details successfully exported.

%1 written as a %2.</source>
        <translation>Los detalles del registro elegidos se exportaron correctamente.

%1 escrito como %2.</translation>
    </message>
</context>
<context>
    <name>LogFindBar</name>
    <message>
        <source>Clear the text to find</source>
        <translation>Borrar el texto a buscar</translation>
    </message>
    <message>
        <source>&amp;Find:</source>
        <translation>&amp;Buscar:</translation>
    </message>
    <message>
        <source>user, unit or text</source>
        <translation>usuario, unidad o texto</translation>
    </message>
    <message>
        <source>Previous match (Shift+F3)</source>
        <translation>Coincidencia anterior (Mayús+F3)</translation>
    </message>
    <message>
        <source>Next match (F3)</source>
        <translation>Coincidencia siguiente (F3)</translation>
    </message>
    <message>
        <source>Close the find bar (Escape)</source>
        <translation>Cerrar la barra de búsqueda (Escape)</translation>
    </message>
    <message>
        <source>not found</source>
        <translation>no encontrado</translation>
    </message>
    <message>
        <source>1 match</source>
        <translation>1 coincidencia</translation>
    </message>
    <message>
        <source>%1 matches</source>
        <translation>%1 coincidencias</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
</context>
<context>
    <name>LogFindings</name>
    <message>
        <source>1 entry has</source>
        <translation>1 entrada tiene</translation>
    </message>
    <message>
        <source>%1 entries have</source>
        <translation>%1 entradas tienen</translation>
    </message>
    <message>
        <source>%1 has no %2</source>
        <translation>%1 no tiene %2</translation>
    </message>
    <message>
        <source>%1 MOMENT &quot;%2&quot; is no ISO 8601 date and time with its UTC offset; DATE and TIME are read instead</source>
        <translation>%1 MOMENT &quot;%2&quot; no es una fecha y hora ISO 8601 con su desfase UTC; se leen DATE y TIME en su lugar</translation>
    </message>
    <message>
        <source>the review reads MOMENT instead</source>
        <translation>la revisión lee MOMENT en su lugar</translation>
    </message>
    <message>
        <source>the review shows it as stored</source>
        <translation>la revisión la muestra tal como está guardada</translation>
    </message>
    <message>
        <source>%1 DATE &quot;%2&quot; does not convert with the short date format &quot;%3&quot;; %4</source>
        <translation>%1 DATE &quot;%2&quot; no se convierte con el formato de fecha corta &quot;%3&quot;; %4</translation>
    </message>
    <message>
        <source>%1 DATE &quot;%2&quot; reads as %3 with the short date format &quot;%4&quot;, but MOMENT says %5: written under another locale; the review reads MOMENT</source>
        <translation>%1 DATE &quot;%2&quot; se lee como %3 con el formato de fecha corta &quot;%4&quot;, pero MOMENT dice %5: se escribió bajo otro locale; la revisión lee MOMENT</translation>
    </message>
    <message>
        <source>%1 TIME &quot;%2&quot; does not convert; %3</source>
        <translation>%1 TIME &quot;%2&quot; no se convierte; %3</translation>
    </message>
    <message>
        <source>line %1 is not INI syntax: %2</source>
        <translation>la línea %1 no es sintaxis INI: %2</translation>
    </message>
    <message>
        <source>[%1] stands more than once; only its first copy is read and written</source>
        <translation>[%1] aparece más de una vez; solo se lee y se escribe su primera copia</translation>
    </message>
    <message>
        <source>%1 a DATE that does not convert in this locale</source>
        <translation>%1 una DATE que no se convierte en este locale</translation>
    </message>
    <message>
        <source>%1 a DATE written under another locale&apos;s date format</source>
        <translation>%1 una DATE escrita con el formato de fecha de otro locale</translation>
    </message>
    <message>
        <source>no entry number is left, so add refuses every new entry</source>
        <translation>no queda ningún número de entrada, así que add rechaza toda entrada nueva</translation>
    </message>
    <message>
        <source>the next entry gets number %1</source>
        <translation>la próxima entrada recibe el número %1</translation>
    </message>
    <message>
        <source>LOGCOUNT is missing; %1</source>
        <translation>falta LOGCOUNT; %1</translation>
    </message>
    <message>
        <source>LOGCOUNT &quot;%1&quot; is not a number; %2</source>
        <translation>LOGCOUNT &quot;%1&quot; no es un número; %2</translation>
    </message>
    <message>
        <source>LOGCOUNT %1 is below the highest entry number, %2; %3</source>
        <translation>LOGCOUNT %1 está por debajo del número de entrada más alto, %2; %3</translation>
    </message>
    <message>
        <source>LOGCOUNT %1 is the highest entry number there is; %2</source>
        <translation>LOGCOUNT %1 es el número de entrada más alto que existe; %2</translation>
    </message>
    <message>
        <source>%1 LINE &quot;%2&quot; is no whole number from 1 up; the review shows no line and Open unit leaves the caret where it is</source>
        <translation>%1 LINE &quot;%2&quot; no es un número entero desde 1; la revisión no muestra ninguna línea y Abrir unidad deja el cursor donde está</translation>
    </message>
    <message>
        <source>%1; add, edit and delete refuse to write it</source>
        <translation>%1; add, edit y delete se niegan a escribirlo</translation>
    </message>
</context>
<context>
    <name>LogOrdering</name>
    <message>
        <source>Date and time</source>
        <translation>Fecha y hora</translation>
    </message>
    <message>
        <source>Log entry</source>
        <translation>Entrada del registro</translation>
    </message>
    <message>
        <source>Logging user</source>
        <translation>Usuario de registro</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>ascending</source>
        <translation>ascendente</translation>
    </message>
    <message>
        <source>descending</source>
        <translation>descendente</translation>
    </message>
</context>
<context>
    <name>LogReport</name>
    <message>
        <source>The report was printed to %1.</source>
        <translation>El informe se imprimió en %1.</translation>
    </message>
    <message>
        <source>The report was sent to the printer %1, which is paused: it waits in the printer&apos;s queue until the printer is resumed.</source>
        <translation>El informe se envió a la impresora %1, que está en pausa: espera en la cola de la impresora hasta que la impresora se reanude.</translation>
    </message>
    <message>
        <source>The report was sent to the printer %1.</source>
        <translation>El informe se envió a la impresora %1.</translation>
    </message>
    <message>
        <source>Printing was cancelled; %1 was left as it was.</source>
        <translation>Se canceló la impresión; %1 quedó como estaba.</translation>
    </message>
    <message>
        <source>Printing was cancelled; the printer %1 was told to drop the job.</source>
        <translation>Se canceló la impresión; se pidió a la impresora %1 que descartara el trabajo.</translation>
    </message>
</context>
<context>
    <name>LogReportLayout</name>
    <message>
        <source>Jotrix Report Log</source>
        <translation>Informe del registro de Jotrix</translation>
    </message>
    <message>
        <source>Logged by                 Unit                Date                    Log Entry</source>
        <translation>Registrado por            Unidad              Fecha                   Entrada del registro</translation>
    </message>
    <message>
        <source>Report produced </source>
        <translation>Informe generado el </translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Proyecto</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Orden</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>Página %1</translation>
    </message>
</context>
<context>
    <name>LogSet</name>
    <message>
        <source>Cannot read the log on standard input beside other logs: give it alone</source>
        <translation>No se puede leer el registro de la entrada estándar junto a otros registros: déselo solo</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>No se puede leer %1: %2</translation>
    </message>
</context>
<context>
    <name>LogSummaryReport</name>
    <message>
        <source>Jotrix Log Summary</source>
        <translation>Resumen del registro de Jotrix</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Entries</source>
        <translation>Entradas</translation>
    </message>
    <message>
        <source>First date</source>
        <translation>Primera</translation>
    </message>
    <message>
        <source>Last date</source>
        <translation>Última</translation>
    </message>
    <message>
        <source>&quot;User total&quot;</source>
        <comment>a format: quoted</comment>
        <translation>&quot;Total del usuario&quot;</translation>
    </message>
    <message>
        <source>Logged by %1</source>
        <translation>Registrado por %1</translation>
    </message>
    <message>
        <source>&quot;Project total&quot;</source>
        <comment>a format: quoted</comment>
        <translation>&quot;Total del proyecto&quot;</translation>
    </message>
    <message>
        <source>Project %1</source>
        <translation>Proyecto %1</translation>
    </message>
</context>
<context>
    <name>LogTarget</name>
    <message>
        <source>no such file</source>
        <translation>no existe el archivo</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es una carpeta</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>permiso denegado</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>No se puede leer %1: %2</translation>
    </message>
    <message>
        <source>its symbolic links form a loop</source>
        <translation>sus enlaces simbólicos forman un bucle</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names no work log: name its .log file or an existing project file (.dpr, .dpk)</source>
        <translation>&quot;%1&quot; no nombra ningún registro de trabajo: indique su archivo .log o un archivo de proyecto existente (.dpr, .dpk)</translation>
    </message>
</context>
<context>
    <name>LogUndoStack</name>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Undo delete of entry %1</source>
        <translation>Deshacer la eliminación de la entrada %1</translation>
    </message>
    <message>
        <source>Undo edit of entry %1</source>
        <translation>Deshacer la edición de la entrada %1</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Redo delete of entry %1</source>
        <translation>Rehacer la eliminación de la entrada %1</translation>
    </message>
    <message>
        <source>Redo edit of entry %1</source>
        <translation>Rehacer la edición de la entrada %1</translation>
    </message>
</context>
<context>
    <name>MergeCommand</name>
    <message>
        <source>Merges two versions of a work log that grew from BASE, for git&apos;s merge-driver interface (%O %A %B): the result replaces OURS. Entries added on either side are all kept, theirs under fresh numbers after ours; an entry changed on one side only takes that change; an entry added on both sides alike is kept once. An entry edited differently on both sides, or edited on one and deleted on the other, keeps both versions (ours in place, theirs as a new entry) and the exit status is 1, so that git marks the log for review. Nothing is ever dropped.</source>
        <translation>Combina dos versiones de un registro de trabajo que crecieron desde BASE, para la interfaz de controlador de combinación de git (%O %A %B): el resultado reemplaza a OURS. Las entradas añadidas en cualquiera de los lados se conservan todas, las suyas con números nuevos tras los nuestros; una entrada cambiada en un solo lado toma ese cambio; una entrada añadida igual en los dos lados se conserva una vez. Una entrada editada de forma distinta en los dos lados, o editada en uno y borrada en el otro, conserva las dos versiones (la nuestra en su sitio, la suya como entrada nueva) y el estado de salida es 1, para que git marque el registro para revisarlo. Nunca se descarta nada.</translation>
    </message>
    <message>
        <source>The common ancestor (%O).</source>
        <translation>El antecesor común (%O).</translation>
    </message>
    <message>
        <source>Our version (%A); it takes the result.</source>
        <translation>Nuestra versión (%A); recibe el resultado.</translation>
    </message>
    <message>
        <source>Their version (%B).</source>
        <translation>Su versión (%B).</translation>
    </message>
    <message>
        <source>Cannot read %1: no such file</source>
        <translation>No se puede leer %1: no existe el archivo</translation>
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
        <translation>No se puede cargar el paquete %1: %2</translation>
    </message>
    <message>
        <source>Cannot load package %1: it has no Register procedure</source>
        <translation>No se puede cargar el paquete %1: no tiene un procedimiento Register</translation>
    </message>
</context>
<context>
    <name>PgDesktopPrinting</name>
    <message>
        <source>Imprimiendo</source>
        <translation>Imprimiendo</translation>
    </message>
    <message>
        <source>Imprimiendo la página %1 de %2…</source>
        <translation>Imprimiendo la página %1 de %2…</translation>
    </message>
    <message>
        <source>informe</source>
        <translation>informe</translation>
    </message>
    <message>
        <source>Imprimir en un archivo PDF</source>
        <translation>Imprimir en un archivo PDF</translation>
    </message>
    <message>
        <source>Archivos PDF (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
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
        <translation> No se puede saber si tiene una impresora con este nombre, así que no se escribió nada.</translation>
    </message>
    <message>
        <source>: the job is not open</source>
        <translation>: el trabajo no está abierto</translation>
    </message>
</context>
<context>
    <name>PgPrintDevice</name>
    <message>
        <source>%1: no hay ningún puerto.</source>
        <translation>%1: no hay ningún puerto.</translation>
    </message>
    <message>
        <source>No hay ninguna impresora.</source>
        <translation>No hay ninguna impresora.</translation>
    </message>
</context>
<context>
    <name>PgPrintJob</name>
    <message>
        <source>it does not accept jobs.</source>
        <translation>no acepta trabajos.</translation>
    </message>
    <message>
        <source>it does not accept jobs (%1).</source>
        <translation>no acepta trabajos (%1).</translation>
    </message>
    <message>
        <source>No se puede imprimir en la impresora &quot;%1&quot;: %2</source>
        <translation>No se puede imprimir en la impresora &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>No se pudo iniciar la impresión en la impresora &quot;%1&quot;.</source>
        <translation>No se pudo iniciar la impresión en la impresora &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>No hay ninguna impresora instalada ni un archivo PDF de salida elegido. Elija el archivo en la configuración de la impresora.</source>
        <translation>No hay ninguna impresora instalada ni un archivo PDF de salida elegido. Elija el archivo en la configuración de la impresora.</translation>
    </message>
    <message>
        <source>No se pudo crear el archivo &quot;%1&quot;: %2.</source>
        <translation>No se pudo crear el archivo &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>No se pudo escribir el archivo &quot;%1&quot;.</source>
        <translation>No se pudo escribir el archivo &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>No se pudo empezar una página nueva en &quot;%1&quot;.</source>
        <translation>No se pudo empezar una página nueva en &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>No se pudo escribir el archivo &quot;%1&quot;: %2.</source>
        <translation>No se pudo escribir el archivo &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>La impresora &quot;%1&quot; no aceptó el trabajo de impresión.</source>
        <translation>La impresora &quot;%1&quot; no aceptó el trabajo de impresión.</translation>
    </message>
    <message>
        <source>La impresora &quot;%1&quot; no recibió el trabajo de impresión: %2</source>
        <translation>La impresora &quot;%1&quot; no recibió el trabajo de impresión: %2</translation>
    </message>
</context>
<context>
    <name>PgReportRun</name>
    <message>
        <source>Los datos del listado no terminaron después de %1 filas.</source>
        <translation>Los datos del listado no terminaron después de %1 filas.</translation>
    </message>
    <message>
        <source>La columna %1 («%2») empezaría en la columna %3; la última columna de la hoja es la 255.</source>
        <translation>La columna %1 («%2») empezaría en la columna %3; la última columna de la hoja es la 255.</translation>
    </message>
    <message>
        <source>El cuerpo del listado empezaría en la fila %1; la última fila de la hoja es la 255.</source>
        <translation>El cuerpo del listado empezaría en la fila %1; la última fila de la hoja es la 255.</translation>
    </message>
    <message>
        <source>Pag. %1</source>
        <translation>Pag. %1</translation>
    </message>
    <message>
        <source>TOTAL GENERAL</source>
        <translation>TOTAL GENERAL</translation>
    </message>
</context>
<context>
    <name>PreviewTexts</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>Página %1 de %2</translation>
    </message>
    <message>
        <source>Magnified %1%</source>
        <translation>Ampliado al %1%</translation>
    </message>
    <message>
        <source>Legal (8½ x 14in)</source>
        <translation>Legal (8½ x 14 pulg.)</translation>
    </message>
    <message>
        <source>Letter (8½ x 11in)</source>
        <translation>Carta (8½ x 11 pulg.)</translation>
    </message>
    <message>
        <source>Executive (7¼ x 10½in)</source>
        <translation>Ejecutivo (7¼ x 10½ pulg.)</translation>
    </message>
    <message>
        <source>A4 (210 x 297mm)</source>
        <translation>A4 (210 x 297 mm)</translation>
    </message>
    <message>
        <source>Custom (%1in x %2in)</source>
        <translation>Personalizado (%1 x %2 pulg.)</translation>
    </message>
</context>
<context>
    <name>PreviewUpDown</name>
    <message>
        <source>One more</source>
        <translation>Una más</translation>
    </message>
    <message>
        <source>One fewer</source>
        <translation>Una menos</translation>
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
        <translation>print: %1 Así que &quot;%2&quot; se escribe en un archivo con ese nombre en la carpeta actual.</translation>
    </message>
    <message>
        <source>Prints the log report through the text-mode printer: plain text lines with the printer model&apos;s escape sequences and code page 437 line drawing, straight to PORT. LPT1 to LPT9 are the machine&apos;s parallel ports, whose printer is asked for its state before and during each page; a name with a slash is a file or device written as it is (/dev/usb/lp0); a bare name is the CUPS printer of that name, which gets the bytes raw in one job, else a file in the current folder.</source>
        <translation>Imprime el informe del registro por la impresora en modo texto: líneas de texto plano con las secuencias de escape del modelo de impresora y el dibujo de líneas de la página de códigos 437, directamente a PORT. LPT1 a LPT9 son los puertos paralelos de la máquina, a cuya impresora se le pregunta su estado antes y durante cada página; un nombre con una barra es un archivo o un dispositivo que se escribe tal cual (/dev/usb/lp0); un nombre solo es la impresora CUPS de ese nombre, que recibe los bytes en bruto en un trabajo, o si no un archivo en la carpeta actual.</translation>
    </message>
    <message>
        <source>The port: LPT1, a CUPS printer, a device or a file.</source>
        <translation>El puerto: LPT1, una impresora CUPS, un dispositivo o un archivo.</translation>
    </message>
    <message>
        <source>The printer model, by its name as --list-models shows it (default: EPSON FX/LX/LQ).</source>
        <translation>El modelo de impresora, por su nombre tal como lo muestra --list-models (por omisión: EPSON FX/LX/LQ).</translation>
    </message>
    <message>
        <source>Lists the printer models and exits.</source>
        <translation>Lista los modelos de impresora y termina.</translation>
    </message>
    <message>
        <source>Lists the CUPS printers a bare PORT can name, one a line, and exits.</source>
        <translation>Lista las impresoras CUPS que puede nombrar un PORT solo, una por línea, y termina.</translation>
    </message>
    <message>
        <source>--text-printer is required</source>
        <translation>--text-printer es obligatorio</translation>
    </message>
    <message>
        <source>unknown printer model &quot;%1&quot; (see --list-models)</source>
        <translation>modelo de impresora desconocido &quot;%1&quot; (vea --list-models)</translation>
    </message>
</context>
<context>
    <name>PrinterDevice</name>
    <message>
        <source>Print to File (PDF)</source>
        <translation>Imprimir en un archivo (PDF)</translation>
    </message>
</context>
<context>
    <name>PrinterQueues</name>
    <message>
        <source>The print service (CUPS at %1) did not list its printers: %2.</source>
        <translation>El servicio de impresión (CUPS en %1) no listó sus impresoras: %2.</translation>
    </message>
    <message>
        <source>The print service has no printer &quot;%1&quot;.</source>
        <translation>El servicio de impresión no tiene ninguna impresora &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>PrinterSetupDialog</name>
    <message>
        <source>Printer Setup</source>
        <translation>Configurar impresora</translation>
    </message>
</context>
<context>
    <name>ProgramVersion</name>
    <message>
        <source>Copyright the Jotrix authors; released under the MIT License.</source>
        <translation>Copyright de los autores de Jotrix; publicado bajo la licencia MIT.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Cannot write the spreadsheet file &quot;%1&quot;: %2</source>
        <translation>No se puede escribir el archivo de hoja de cálculo &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>RawPrintJob</name>
    <message>
        <source>the job is not open</source>
        <translation>el trabajo no está abierto</translation>
    </message>
</context>
<context>
    <name>RegIniFile</name>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>No se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>the damaged store cannot be moved aside: %1</source>
        <translation>el almacén dañado no se puede apartar: %1</translation>
    </message>
    <message>
        <source>its folder cannot be created</source>
        <translation>su carpeta no se puede crear</translation>
    </message>
</context>
<context>
    <name>ReviewedLog</name>
    <message>
        <source>Orders on KEY: date (date and time, the default), time (the same), user, unit or entry.</source>
        <translation>Ordena por KEY: date (fecha y hora, por omisión), time (lo mismo), user, unit o entry.</translation>
    </message>
    <message>
        <source>Oldest or smallest first (default: newest first).</source>
        <translation>La más antigua o la menor primero (por omisión: la más nueva primero).</translation>
    </message>
    <message>
        <source>Only the entries logged by NAME (exact, case-sensitive).</source>
        <translation>Solo las entradas registradas por NAME (exacto, distingue mayúsculas).</translation>
    </message>
    <message>
        <source>Only the entries of the unit NAME, without folder (exact, case-sensitive).</source>
        <translation>Solo las entradas de la unidad NAME, sin carpeta (exacto, distingue mayúsculas).</translation>
    </message>
    <message>
        <source>Only the entries of DATE or later: YYYY-MM-DD, today, yesterday, or days or weeks back (3d, 2w).</source>
        <translation>Solo las entradas de DATE o posteriores: AAAA-MM-DD, today, yesterday, o días o semanas atrás (3d, 2w).</translation>
    </message>
    <message>
        <source>Only the entries of DATE or earlier, given as for --since.</source>
        <translation>Solo las entradas de DATE o anteriores, dada como para --since.</translation>
    </message>
    <message>
        <source>unknown sort key &quot;%1&quot; (date, time, user, unit or entry)</source>
        <translation>clave de orden desconocida &quot;%1&quot; (date, time, user, unit o entry)</translation>
    </message>
    <message>
        <source>the log on standard input</source>
        <translation>el registro de la entrada estándar</translation>
    </message>
    <message>
        <source>%1 is damaged: it holds lines that are not INI syntax, which were passed over (&quot;jotrix-log check&quot; names them)</source>
        <translation>%1 está dañado: tiene líneas que no son sintaxis INI, que se pasaron por alto (&quot;jotrix-log check&quot; las nombra)</translation>
    </message>
    <message>
        <source>Cannot read standard input: %1</source>
        <translation>No se puede leer la entrada estándar: %1</translation>
    </message>
    <message>
        <source>Cannot keep the log on standard input in a temporary file: %1</source>
        <translation>No se puede guardar el registro de la entrada estándar en un archivo temporal: %1</translation>
    </message>
    <message>
        <source>(standard input)</source>
        <translation>(entrada estándar)</translation>
    </message>
    <message>
        <source>%1 holds a second copy of an entry, which is passed over (&quot;jotrix-log check&quot; names it)</source>
        <translation>%1 tiene una segunda copia de una entrada, que se pasa por alto (&quot;jotrix-log check&quot; la nombra)</translation>
    </message>
    <message>
        <source>%1 holds %2 further copies of entries, which are passed over (&quot;jotrix-log check&quot; names them)</source>
        <translation>%1 tiene %2 copias más de entradas, que se pasan por alto (&quot;jotrix-log check&quot; las nombra)</translation>
    </message>
    <message>
        <source>Only the entries whose text matches the regular expression PATTERN (^ and $ at each of its lines, as git log --grep); given more than once, those matching any.</source>
        <translation>Solo las entradas cuyo texto coincide con la expresión regular PATTERN (^ y $ en cada una de sus líneas, como git log --grep); dada más de una vez, las que coinciden con cualquiera.</translation>
    </message>
    <message>
        <source>--grep ignores the case of letters.</source>
        <translation>--grep no distingue mayúsculas de minúsculas.</translation>
    </message>
    <message>
        <source>A folder named stands for the log of every project (.dpr, .dpk) below it that has one.</source>
        <translation>Una carpeta nombrada representa el registro de cada proyecto (.dpr, .dpk) que hay debajo de ella y que tiene uno.</translation>
    </message>
    <message>
        <source>%1 names no work log</source>
        <translation>%1 no nombra ningún registro de trabajo</translation>
    </message>
</context>
<context>
    <name>RunningIde</name>
    <message>
        <source>no IDE to ask: this session has no bus (%1)</source>
        <translation>no hay ningún IDE al que pedirlo: esta sesión no tiene bus (%1)</translation>
    </message>
    <message>
        <source>no Jotrix IDE runs in this session; start jotrix-ide first</source>
        <translation>no se ejecuta ningún IDE de Jotrix en esta sesión; inicie antes jotrix-ide</translation>
    </message>
    <message>
        <source>the IDE did not take the request: %1</source>
        <translation>el IDE no aceptó la petición: %1</translation>
    </message>
</context>
<context>
    <name>SafeWrite</name>
    <message>
        <source>the file is read-only</source>
        <translation>el archivo es de solo lectura</translation>
    </message>
    <message>
        <source>the file was cut short while it was copied</source>
        <translation>el archivo se cortó mientras se copiaba</translation>
    </message>
    <message>
        <source>no program reads from the pipe</source>
        <translation>ningún programa lee de la tubería</translation>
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
        <translation>Resume las entradas como lo hace el resumen de la revisión: para cada usuario de registro y unidad el número de entradas y la primera y la última fecha, el total de cada usuario y el total de todos; como tabla, o como el informe de resumen impreso en un archivo PDF.</translation>
    </message>
    <message>
        <source>The file to write: a .pdf name gets the summary report printed, any other the table, csv or json that --format or the name&apos;s extension (.csv, .json) asks for; - writes to standard output.</source>
        <translation>El archivo que se escribe: un nombre .pdf recibe el informe de resumen impreso, cualquier otro la tabla, csv o json que piden --format o la extensión del nombre (.csv, .json); - escribe en la salida estándar.</translation>
    </message>
    <message>
        <source>table (default), csv (one line per user and unit, no totals) or json (an array of objects: user, unit, entries, first and last date in ISO 8601 or null).</source>
        <translation>table (por omisión), csv (una línea por usuario y unidad, sin totales) o json (una matriz de objetos: user, unit, entries, primera y última fecha en ISO 8601 o null).</translation>
    </message>
    <message>
        <source>--%1 does not apply: the summary lists users and their units in alphabetical order</source>
        <translation>--%1 no se aplica: el resumen lista los usuarios y sus unidades en orden alfabético</translation>
    </message>
    <message>
        <source>unknown format &quot;%1&quot; (table, csv or json)</source>
        <translation>formato desconocido &quot;%1&quot; (table, csv o json)</translation>
    </message>
    <message>
        <source>a .pdf file gets the summary report; --format is for other files</source>
        <translation>un archivo .pdf recibe el informe de resumen; --format es para otros archivos</translation>
    </message>
    <message>
        <source>Cannot write the summary: %1</source>
        <translation>No se puede escribir el resumen: %1</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>No se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Proyecto</translation>
    </message>
    <message>
        <source>Logged By</source>
        <translation>Registrado por</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Entries</source>
        <translation>Entradas</translation>
    </message>
    <message>
        <source>First date</source>
        <translation>Primera fecha</translation>
    </message>
    <message>
        <source>Last date</source>
        <translation>Última fecha</translation>
    </message>
</context>
<context>
    <name>TDispatcher</name>
    <message>
        <source>File format error or file corrupt . Choose File -&gt; Save as to save this file with new format</source>
        <translation>Error de formato del archivo o archivo dañado. Elija Archivo -&gt; Guardar como para guardar este archivo con el formato nuevo</translation>
    </message>
</context>
<context>
    <name>THotKeyLog</name>
    <message>
        <source>The IDE is still starting; try again.</source>
        <translation>El IDE todavía se está iniciando; inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Another window of Jotrix is open; close it first.</source>
        <translation>Hay otra ventana de Jotrix abierta; ciérrela primero.</translation>
    </message>
</context>
<context>
    <name>TIDEMenuItem</name>
    <message>
        <source>The IDE has no menu named &quot;%1&quot;</source>
        <translation>El IDE no tiene ningún menú llamado &quot;%1&quot;</translation>
    </message>
</context>
<context>
    <name>TLogFilter</name>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Logging user</source>
        <translation>Usuario de registro</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Dates</source>
        <translation>Fechas</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
</context>
<context>
    <name>TOTA</name>
    <message>
        <source>Sorry, no EditWindow available</source>
        <translation>Lo siento, no hay ninguna ventana de edición disponible</translation>
    </message>
</context>
<context>
    <name>TPgCustomReport</name>
    <message>
        <source>No default printer selected.</source>
        <translation>No hay ninguna impresora predeterminada elegida.</translation>
    </message>
    <message>
        <source>Debe asignar un procedimiento de generación del reporte.</source>
        <translation>Debe asignar un procedimiento de generación del reporte.</translation>
    </message>
</context>
<context>
    <name>TPgPrinter</name>
    <message>
        <source>La impresora se encuentra fuera de linea. Solucione el problema y reintente.</source>
        <translation>La impresora se encuentra fuera de linea. Solucione el problema y reintente.</translation>
    </message>
    <message>
        <source>La impresora se encuentra sin papel. Solucione el problema y reintente.</source>
        <translation>La impresora se encuentra sin papel. Solucione el problema y reintente.</translation>
    </message>
    <message>
        <source>La impresora se encuentra apagada. Solucione el problema y reintente.</source>
        <translation>La impresora se encuentra apagada. Solucione el problema y reintente.</translation>
    </message>
    <message>
        <source>La impresora tiene un problema desconocido. Solucione el problema y reintente.</source>
        <translation>La impresora tiene un problema desconocido. Solucione el problema y reintente.</translation>
    </message>
    <message>
        <source>La impresora esta fuera de linea. Pongala en estado en linea antes de volver a intentar</source>
        <translation>La impresora esta fuera de linea. Pongala en estado en linea antes de volver a intentar</translation>
    </message>
    <message>
        <source>La impresora se ha quedado sin papel. Agregue papel antes de volver a intentar</source>
        <translation>La impresora se ha quedado sin papel. Agregue papel antes de volver a intentar</translation>
    </message>
    <message>
        <source>La impresora está apagada o desenchufada. Enciendala antes de volver a intentar</source>
        <translation>La impresora está apagada o desenchufada. Enciendala antes de volver a intentar</translation>
    </message>
    <message>
        <source>Ha ocurrido un error desconocido en la impresora. Solucionelo antes de volver a intentar</source>
        <translation>Ha ocurrido un error desconocido en la impresora. Solucionelo antes de volver a intentar</translation>
    </message>
    <message>
        <source>%1: Se ha cancelado la impresión</source>
        <translation>%1: Se ha cancelado la impresión</translation>
    </message>
    <message>
        <source>%1 (Página Nº %2)</source>
        <translation>%1 (Página Nº %2)</translation>
    </message>
    <message>
        <source>La vista previa no está disponible.</source>
        <translation>La vista previa no está disponible.</translation>
    </message>
</context>
<context>
    <name>TPgReport</name>
    <message>
        <source>El listado no está enlazado a una impresora.
Consulte con el proveedor del sistema.</source>
        <translation>El listado no está enlazado a una impresora.
Consulte con el proveedor del sistema.</translation>
    </message>
    <message>
        <source>No se ha podido generar la impresión.</source>
        <translation>No se ha podido generar la impresión.</translation>
    </message>
</context>
<context>
    <name>TPrintPreview</name>
    <message>
        <source>Jotrix Expert (Print Preview)</source>
        <translation>Jotrix Expert (Vista previa)</translation>
    </message>
    <message>
        <source>Magnify Page Width</source>
        <translation>Ampliar al ancho de la página</translation>
    </message>
    <message>
        <source>Magnify 100%</source>
        <translation>Ampliar al 100%</translation>
    </message>
    <message>
        <source>Magnify Full Page</source>
        <translation>Ampliar a la página entera</translation>
    </message>
    <message>
        <source>First Page</source>
        <translation>Primera página</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Página anterior</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Página siguiente</translation>
    </message>
    <message>
        <source>Last Page</source>
        <translation>Última página</translation>
    </message>
    <message>
        <source>Copies</source>
        <translation>Copias</translation>
    </message>
    <message>
        <source>Printer Setup</source>
        <translation>Configurar impresora</translation>
    </message>
    <message>
        <source>Print Current Page</source>
        <translation>Imprimir la página actual</translation>
    </message>
    <message>
        <source>Print All Pages</source>
        <translation>Imprimir todas las páginas</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>No se pudo rehacer el reporte para el papel nuevo: %1</source>
        <translation>No se pudo rehacer el reporte para el papel nuevo: %1</translation>
    </message>
    <message>
        <source>Impreso en %1</source>
        <translation>Impreso en %1</translation>
    </message>
    <message>
        <source>Enviado a %1, en pausa: espera en su cola</source>
        <translation>Enviado a %1, en pausa: espera en su cola</translation>
    </message>
    <message>
        <source>Enviado a %1</source>
        <translation>Enviado a %1</translation>
    </message>
    <message>
        <source>Impresión cancelada: %1 sigue como estaba</source>
        <translation>Impresión cancelada: %1 sigue como estaba</translation>
    </message>
    <message>
        <source>Impresión cancelada</source>
        <translation>Impresión cancelada</translation>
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
        <translation>Entrada nueva del registro de trabajo</translation>
    </message>
    <message>
        <source>Review the work log</source>
        <translation>Revisar el registro de trabajo</translation>
    </message>
    <message>
        <source>Jotrix Control Panel...</source>
        <translation>Panel de control de Jotrix...</translation>
    </message>
</context>
<context>
    <name>TXLSfile</name>
    <message>
        <source>the cell at column %1, row %2 lies outside the %3 columns and %4 rows that a sheet holds</source>
        <translation>la celda de la columna %1, fila %2 queda fuera de las %3 columnas y %4 filas que caben en una hoja</translation>
    </message>
</context>
<context>
    <name>TfrmAboutBox</name>
    <message>
        <source>About Jotrix Expert</source>
        <translation>Acerca de Jotrix Expert</translation>
    </message>
    <message>
        <source>Version 1.0</source>
        <translation>Versión 1.0</translation>
    </message>
    <message>
        <source>Copyright © the Jotrix contributors</source>
        <translation>Copyright © los colaboradores de Jotrix</translation>
    </message>
    <message>
        <source>Comments and suggestions to</source>
        <translation>Comentarios y sugerencias a</translation>
    </message>
</context>
<context>
    <name>TfrmConfigLog</name>
    <message>
        <source>Preference pages</source>
        <translation>Páginas de preferencias</translation>
    </message>
    <message>
        <source>Jotrix Control Panel</source>
        <translation>Panel de control de Jotrix</translation>
    </message>
    <message>
        <source>Configure preferences for the Jotrix Expert within the Delphi IDE.</source>
        <translation>Configure las preferencias de Jotrix Expert en el IDE de Delphi.</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>Logging user</source>
        <translation>Usuario de registro</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Atajos</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation>Varios</translation>
    </message>
    <message>
        <source>Details of the username logged against log entries.</source>
        <translation>El nombre de usuario que se registra con las entradas.</translation>
    </message>
    <message>
        <source> Use &amp;logged-in Windows username</source>
        <translation> Usar el nombre de usuario de la sesión de &amp;Windows</translation>
    </message>
    <message>
        <source> Use alte&amp;rnative username</source>
        <translation> Usar otro nomb&amp;re de usuario</translation>
    </message>
    <message>
        <source>Alternative username</source>
        <translation>Otro nombre de usuario</translation>
    </message>
    <message>
        <source>User-defined shortcuts within the Delphi IDE.</source>
        <translation>Atajos definidos por el usuario en el IDE de Delphi.</translation>
    </message>
    <message>
        <source>&amp;New log entry shortcut</source>
        <translation>Atajo de entrada &amp;nueva</translation>
    </message>
    <message>
        <source>Log re&amp;view shortcut</source>
        <translation>Atajo de re&amp;visión del registro</translation>
    </message>
    <message>
        <source>Miscellaneous settings for Jotrix Expert.</source>
        <translation>Otras opciones de Jotrix Expert.</translation>
    </message>
    <message>
        <source> Default to &amp;filter log entries for current unit only</source>
        <translation> &amp;Filtrar por omisión las entradas de la unidad actual</translation>
    </message>
    <message>
        <source>when opening log review window.</source>
        <translation>al abrir la ventana de revisión del registro.</translation>
    </message>
    <message>
        <source> &amp;Save log window positions when closing.</source>
        <translation> &amp;Guardar la posición de las ventanas del registro al cerrarlas.</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Acerca de...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>The settings could not be saved.

%1

The shortcuts chosen are in use until the IDE closes. Press OK to try again.</source>
        <translation>No se pudo guardar la configuración.

%1

Los atajos elegidos se usan hasta que se cierre el IDE. Pulse Aceptar para volver a intentarlo.</translation>
    </message>
</context>
<context>
    <name>TfrmEntryLog</name>
    <message>
        <source>Jotrix Log Entry</source>
        <translation>Entrada del registro de Jotrix</translation>
    </message>
    <message>
        <source>Provide details below of the information to be placed in the jotrix log.</source>
        <translation>Escriba abajo la información que se guardará en el registro de Jotrix.</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Proyecto</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Logging user</source>
        <translation>Usuario de registro</translation>
    </message>
    <message>
        <source>Log entry timestamp</source>
        <translation>Fecha y hora de la entrada</translation>
    </message>
    <message>
        <source>Log entry</source>
        <translation>Entrada del registro</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>The log entry was not saved.

%1</source>
        <translation>La entrada del registro no se guardó.

%1</translation>
    </message>
</context>
<context>
    <name>TfrmReviewLog</name>
    <message>
        <source>Summary of displayed log entries</source>
        <translation>Resumen de las entradas mostradas del registro</translation>
    </message>
    <message>
        <source>&amp;Open unit</source>
        <translation>&amp;Abrir unidad</translation>
    </message>
    <message>
        <source>The unit of entry %1, %2, is gone: no file of that name was found beside it or beside the log.</source>
        <translation>La unidad de la entrada %1, %2, ya no existe: no se encontró ningún archivo con ese nombre donde la entrada dice ni junto al registro.</translation>
    </message>
    <message>
        <source>Line %1</source>
        <translation>Línea %1</translation>
    </message>
    <message>
        <source>Log entries</source>
        <translation>Entradas del registro</translation>
    </message>
    <message>
        <source>Filter from date</source>
        <translation>Filtrar desde la fecha</translation>
    </message>
    <message>
        <source>Filter to date</source>
        <translation>Filtrar hasta la fecha</translation>
    </message>
    <message>
        <source>Order direction</source>
        <translation>Sentido del orden</translation>
    </message>
    <message>
        <source>Filter value</source>
        <translation>Valor del filtro</translation>
    </message>
    <message>
        <source>The log file no longer holds this log entry as it was shown: it was replaced or changed meanwhile. Your text was not saved; the review now shows the log as it is.</source>
        <translation>El archivo de registro ya no contiene esta entrada tal como se mostró: se reemplazó o cambió mientras tanto. Su texto no se guardó; la revisión muestra ahora el registro tal como está.</translation>
    </message>
    <message>
        <source>The text of this log entry was changed in the log file while you edited it (its new text is below).

Save your text in its place? No keeps the new text.</source>
        <translation>El texto de esta entrada se cambió en el archivo de registro mientras usted la editaba (su nuevo texto está abajo).

¿Guardar su texto en su lugar? No conserva el texto nuevo.</translation>
    </message>
    <message>
        <source>The log file no longer holds this log entry as it was shown: it was replaced or changed meanwhile. Nothing was deleted; the review now shows the log as it is.</source>
        <translation>El archivo de registro ya no contiene esta entrada tal como se mostró: se reemplazó o cambió mientras tanto. No se borró nada; la revisión muestra ahora el registro tal como está.</translation>
    </message>
    <message>
        <source>A date as the list shows it (%1), as YYYY-MM-DD, today, yesterday, or days or weeks back (7d, 2w); empty for no end</source>
        <translation>Una fecha como la muestra la lista (%1), como AAAA-MM-DD, today, yesterday, o días o semanas atrás (7d, 2w); vacío para ningún extremo</translation>
    </message>
    <message>
        <source>from %1</source>
        <translation>desde %1</translation>
    </message>
    <message>
        <source>to %1</source>
        <translation>hasta %1</translation>
    </message>
    <message>
        <source>text the entry holds</source>
        <translation>texto que contiene la entrada</translation>
    </message>
    <message>
        <source>Shows only the entries whose text holds this, ignoring case</source>
        <translation>Muestra solo las entradas cuyo texto contiene esto, sin distinguir mayúsculas de minúsculas</translation>
    </message>
    <message>
        <source>Filter text</source>
        <translation>Texto del filtro</translation>
    </message>
    <message>
        <source>Jotrix Log Review</source>
        <translation>Revisión del registro de Jotrix</translation>
    </message>
    <message>
        <source>Jotrix log details for the current project.</source>
        <translation>Detalles del registro de Jotrix del proyecto actual.</translation>
    </message>
    <message>
        <source>&amp;Order</source>
        <translation>&amp;Orden</translation>
    </message>
    <message>
        <source>F&amp;ilter</source>
        <translation>F&amp;iltro</translation>
    </message>
    <message>
        <source>Filter current unit</source>
        <translation>Filtrar la unidad actual</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Provide adjustments to the existing log details below.</source>
        <translation>Ajuste abajo los detalles del registro existentes.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected log entry?</source>
        <translation>¿Seguro que quiere borrar la entrada del registro elegida?</translation>
    </message>
    <message>
        <source>Logged By</source>
        <translation>Registrado por</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Log Entry</source>
        <translation>Entrada del registro</translation>
    </message>
    <message>
        <source> Project filename : </source>
        <translation> Archivo del proyecto : </translation>
    </message>
    <message>
        <source>1 entry has an unreadable date or time</source>
        <translation>1 entrada tiene una fecha o una hora ilegible</translation>
    </message>
    <message>
        <source>%1 entries have an unreadable date or time</source>
        <translation>%1 entradas tienen una fecha o una hora ilegible</translation>
    </message>
    <message>
        <source>They show their stored text and come first in ascending date order, last in descending.</source>
        <translation>Muestran su texto guardado y van primero en orden de fecha ascendente, últimas en descendente.</translation>
    </message>
    <message>
        <source>%1 of %2 %3</source>
        <translation>%1 de %2 %3</translation>
    </message>
    <message>
        <source>entry</source>
        <translation>entrada</translation>
    </message>
    <message>
        <source>entries</source>
        <translation>entradas</translation>
    </message>
    <message>
        <source>Add new log entry</source>
        <translation>Añadir una entrada nueva al registro</translation>
    </message>
    <message>
        <source>Edit selected log entry</source>
        <translation>Editar la entrada del registro elegida</translation>
    </message>
    <message>
        <source>Delete selected log entry</source>
        <translation>Borrar la entrada del registro elegida</translation>
    </message>
    <message>
        <source>Print preview displayed log entries</source>
        <translation>Vista previa de las entradas del registro mostradas</translation>
    </message>
    <message>
        <source>Print displayed log entries</source>
        <translation>Imprimir las entradas del registro mostradas</translation>
    </message>
    <message>
        <source>Export displayed log entries</source>
        <translation>Exportar las entradas del registro mostradas</translation>
    </message>
    <message>
        <source>&amp;Add new log entry</source>
        <translation>&amp;Añadir una entrada nueva al registro</translation>
    </message>
    <message>
        <source>&amp;Edit selected log entry</source>
        <translation>&amp;Editar la entrada del registro elegida</translation>
    </message>
    <message>
        <source>&amp;Delete selected log entry</source>
        <translation>&amp;Borrar la entrada del registro elegida</translation>
    </message>
    <message>
        <source>Print pre&amp;view displayed log entries</source>
        <translation>&amp;Vista previa de las entradas del registro mostradas</translation>
    </message>
    <message>
        <source>&amp;Print displayed log entries</source>
        <translation>&amp;Imprimir las entradas del registro mostradas</translation>
    </message>
    <message>
        <source>&amp;Summary...</source>
        <translation>&amp;Resumen...</translation>
    </message>
    <message>
        <source>E&amp;xport displayed log entries</source>
        <translation>E&amp;xportar las entradas del registro mostradas</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>%1 is not possible: another log entry was written under number %2 meanwhile. Nothing was changed; the review now shows the log as it is.</source>
        <translation>%1 no es posible: mientras tanto se escribió otra entrada del registro con el número %2. No se cambió nada; la revisión muestra ahora el registro tal como está.</translation>
    </message>
    <message>
        <source>%1 is not possible: the log entry was changed or replaced meanwhile. Nothing was changed; the review now shows the log as it is.</source>
        <translation>%1 no es posible: mientras tanto la entrada del registro se cambió o se sustituyó. No se cambió nada; la revisión muestra ahora el registro tal como está.</translation>
    </message>
</context>
<context>
    <name>TmProp</name>
    <message>
        <source>no value</source>
        <translation>ningún valor</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (%2)</source>
        <translation>&quot;%1&quot; (%2)</translation>
    </message>
    <message>
        <source>a %1</source>
        <translation>un %1</translation>
    </message>
    <message>
        <source>property &quot;%1&quot; of %2</source>
        <translation>la propiedad &quot;%1&quot; de %2</translation>
    </message>
    <message>
        <source>Cannot set %1: it is read-only</source>
        <translation>No se puede asignar %1: es de solo lectura</translation>
    </message>
    <message>
        <source>Cannot set %1: %2 is not a valid %3 value</source>
        <translation>No se puede asignar %1: %2 no es un valor %3 válido</translation>
    </message>
</context>
<context>
    <name>UserInterface</name>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 ya existe.
¿Quiere reemplazarlo?</translation>
    </message>
    <message>
        <source>

Only printing to a PDF file is offered.</source>
        <translation>

Solo se ofrece imprimir en un archivo PDF.</translation>
    </message>
</context>
<context>
    <name>WorkLogFile</name>
    <message>
        <source>Cannot write %1: the log has given out every entry number</source>
        <translation>No se puede escribir %1: el registro ha dado todos los números de entrada</translation>
    </message>
</context>
<context>
    <name>WorkLogMerge</name>
    <message>
        <source>Cannot merge: %1 does not read as a work log (%2, line %3 is not INI syntax)</source>
        <translation>No se puede combinar: %1 no se lee como un registro de trabajo (%2, la línea %3 no es sintaxis INI)</translation>
    </message>
    <message>
        <source>Cannot merge: entry %1 of %2 would be lost; nothing is written</source>
        <translation>No se puede combinar: la entrada %1 de %2 se perdería; no se escribe nada</translation>
    </message>
    <message>
        <source>Cannot merge into %1: the log has given out every entry number</source>
        <translation>No se puede combinar en %1: el registro ha dado todos los números de entrada</translation>
    </message>
    <message>
        <source>entry %1 was edited on both sides: ours stays, theirs is kept as entry %2</source>
        <translation>la entrada %1 se editó en los dos lados: la nuestra se queda, la suya se guarda como entrada %2</translation>
    </message>
    <message>
        <source>entry %1 was edited on our side and deleted on theirs: our edit is kept</source>
        <translation>la entrada %1 se editó en nuestro lado y se borró en el suyo: se guarda nuestra edición</translation>
    </message>
    <message>
        <source>entry %1 was deleted on our side and edited on theirs: their edit is kept as entry %2</source>
        <translation>la entrada %1 se borró en nuestro lado y se editó en el suyo: su edición se guarda como entrada %2</translation>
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
        <translation>Carga del paquete</translation>
    </message>
    <message>
        <source>the desktop&apos;s actions are off: %1</source>
        <translation>las acciones del escritorio están desactivadas: %1</translation>
    </message>
    <message>
        <source>no display could be opened (is DISPLAY or WAYLAND_DISPLAY set?)</source>
        <translation>no se pudo abrir ninguna pantalla (¿están definidas DISPLAY o WAYLAND_DISPLAY?)</translation>
    </message>
</context>
<context>
    <name>jotrix-log</name>
    <message>
        <source>Lists the entries as the review shows them (table, csv, json).</source>
        <translation>Lista las entradas como las muestra la revisión (table, csv, json).</translation>
    </message>
    <message>
        <source>Appends an entry, as the entry dialog does.</source>
        <translation>Añade una entrada, como lo hace el diálogo de entrada.</translation>
    </message>
    <message>
        <source>Replaces the text of an entry.</source>
        <translation>Reemplaza el texto de una entrada.</translation>
    </message>
    <message>
        <source>Deletes an entry.</source>
        <translation>Borra una entrada.</translation>
    </message>
    <message>
        <source>Writes the review&apos;s text, csv, xls or xlsx export, or a PDF report.</source>
        <translation>Escribe la exportación de la revisión en texto, csv, xls o xlsx, o un informe PDF.</translation>
    </message>
    <message>
        <source>Entries per user and unit, with dates and totals.</source>
        <translation>Entradas por usuario y unidad, con fechas y totales.</translation>
    </message>
    <message>
        <source>Prints the log report on a text-mode printer.</source>
        <translation>Imprime el informe del registro en una impresora en modo texto.</translation>
    </message>
    <message>
        <source>Reports what the add-in would show oddly or work around.</source>
        <translation>Informa de lo que el complemento mostraría de forma extraña o rodearía.</translation>
    </message>
    <message>
        <source>Three-way merge of work logs, as a git merge driver.</source>
        <translation>Combinación a tres bandas de registros de trabajo, como controlador de combinación de git.</translation>
    </message>
    <message>
        <source>Usage: jotrix-log &lt;command&gt; [options] [arguments]

The work log of a project from the command line. A log is named by its path or by the project file beside it (project1.dpr names project1.log).

Commands:
</source>
        <translation>Uso: jotrix-log &lt;orden&gt; [opciones] [argumentos]

El registro de trabajo de un proyecto desde la línea de órdenes. Un registro se nombra por su ruta o por el archivo de proyecto que tiene al lado (project1.dpr nombra project1.log).

Órdenes:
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
Opciones:
  -h, --help     Muestra esta ayuda; &quot;jotrix-log help &lt;orden&gt;&quot; muestra la de una orden.
  -V, --version  Muestra la versión.

Estado de salida: 0 hecho, 1 hecho con conflictos o problemas encontrados, 2 error de uso o de entrada.
</translation>
    </message>
    <message>
        <source>cannot load the part that prints: %1</source>
        <translation>no se puede cargar la parte que imprime: %1</translation>
    </message>
    <message>
        <source>argument %1 cannot be read: %2</source>
        <translation>el argumento %1 no se puede leer: %2</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>no se dio ninguna orden</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;</source>
        <translation>opción desconocida &quot;%1&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a command</source>
        <translation>&quot;%1&quot; no es una orden</translation>
    </message>
</context>
</TS>
