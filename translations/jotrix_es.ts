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
    <name>TXLSfile</name>
    <message>
        <source>the cell at column %1, row %2 lies outside the %3 columns and %4 rows that a sheet holds</source>
        <translation>la celda de la columna %1, fila %2 queda fuera de las %3 columnas y %4 filas que caben en una hoja</translation>
    </message>
</context>
</TS>
