<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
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
</context>
<context>
    <name>LogFindBar</name>
    <message>
        <source>Clear the text to find</source>
        <translation>Borrar el texto a buscar</translation>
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
    <name>TXLSfile</name>
    <message>
        <source>the cell at column %1, row %2 lies outside the %3 columns and %4 rows that a sheet holds</source>
        <translation>la celda de la columna %1, fila %2 queda fuera de las %3 columnas y %4 filas que caben en una hoja</translation>
    </message>
</context>
<context>
    <name>TfrmConfigLog</name>
    <message>
        <source>Preference pages</source>
        <translation>Páginas de preferencias</translation>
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
</context>
<context>
    <name>UserInterface</name>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
</context>
</TS>
