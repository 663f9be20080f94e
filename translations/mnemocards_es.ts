<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AnkiCollectionReader</name>
    <message>
        <source>The package&apos;s collection cannot be read: %1</source>
        <translation>No se puede leer la colección del paquete: %1</translation>
    </message>
    <message>
        <source>SQLite could not start.</source>
        <translation>SQLite no pudo iniciarse.</translation>
    </message>
    <message>
        <source>The package&apos;s collection is not an SQLite database.</source>
        <translation>La colección del paquete no es una base de datos SQLite.</translation>
    </message>
    <message>
        <source>it has no table &quot;%1&quot;.</source>
        <translation>le falta la tabla «%1».</translation>
    </message>
    <message>
        <source>its table &quot;col&quot; is empty.</source>
        <translation>su tabla «col» está vacía.</translation>
    </message>
    <message>
        <source>The package holds %1 notes; at most %2 can be imported at once.</source>
        <translation>El paquete contiene %1 notas; se pueden importar como máximo %2 a la vez.</translation>
    </message>
    <message>
        <source>The package holds %1 cards; at most %2 can be imported at once.</source>
        <translation>El paquete contiene %1 tarjetas; se pueden importar como máximo %2 a la vez.</translation>
    </message>
    <message>
        <source>The package holds %1 reviews; at most %2 can be imported at once.</source>
        <translation>El paquete contiene %1 repasos; se pueden importar como máximo %2 a la vez.</translation>
    </message>
</context>
<context>
    <name>AnkiImport</name>
    <message>
        <source>Deck</source>
        <translation>Mazo</translation>
    </message>
    <message>
        <source>The folder %1 could not be made.</source>
        <translation>No se pudo crear la carpeta %1.</translation>
    </message>
    <message>
        <source>Making %1 failed</source>
        <translation>Falló la creación de %1</translation>
    </message>
    <message>
        <source>The package holds no cards.</source>
        <translation>El paquete no contiene tarjetas.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>La carpeta %1 no existe.</translation>
    </message>
    <message>
        <source>%1, %2 and %3 from %4</source>
        <translation>%1, %2 y %3 de %4</translation>
    </message>
    <message>
        <source>1 set</source>
        <translation>1 juego</translation>
    </message>
    <message>
        <source>%1 sets</source>
        <translation>%1 juegos</translation>
    </message>
    <message>
        <source>1 card</source>
        <translation>1 tarjeta</translation>
    </message>
    <message>
        <source>%1 cards</source>
        <translation>%1 tarjetas</translation>
    </message>
    <message>
        <source>1 review</source>
        <translation>1 repaso</translation>
    </message>
    <message>
        <source>%1 reviews</source>
        <translation>%1 repasos</translation>
    </message>
    <message>
        <source>1 picture</source>
        <translation>1 imagen</translation>
    </message>
    <message>
        <source>%1 pictures</source>
        <translation>%1 imágenes</translation>
    </message>
    <message>
        <source>1 sound</source>
        <translation>1 sonido</translation>
    </message>
    <message>
        <source>%1 sounds</source>
        <translation>%1 sonidos</translation>
    </message>
    <message>
        <source>1 review without a card</source>
        <translation>1 repaso sin tarjeta</translation>
    </message>
    <message>
        <source>%1 reviews without a card</source>
        <translation>%1 repasos sin tarjeta</translation>
    </message>
    <message>
        <source>1 manual or rescheduling entry</source>
        <translation>1 entrada manual o de reprogramación</translation>
    </message>
    <message>
        <source>%1 manual or rescheduling entries</source>
        <translation>%1 entradas manuales o de reprogramación</translation>
    </message>
    <message>
        <source>1 review already in the history</source>
        <translation>1 repaso que ya estaba en el historial</translation>
    </message>
    <message>
        <source>%1 reviews already in the history</source>
        <translation>%1 repasos que ya estaban en el historial</translation>
    </message>
    <message>
        <source>1 card without text</source>
        <translation>1 tarjeta sin texto</translation>
    </message>
    <message>
        <source>%1 cards without text</source>
        <translation>%1 tarjetas sin texto</translation>
    </message>
    <message>
        <source>1 text cut to 128 characters</source>
        <translation>1 texto recortado a 128 caracteres</translation>
    </message>
    <message>
        <source>%1 texts cut to 128 characters</source>
        <translation>%1 textos recortados a 128 caracteres</translation>
    </message>
    <message>
        <source>%1; left out: %2</source>
        <translation>%1; omitido: %2</translation>
    </message>
</context>
<context>
    <name>AnkiImportCommand</name>
    <message>
        <source>Nothing was written.</source>
        <translation>No se escribió nada.</translation>
    </message>
</context>
<context>
    <name>AnkiImportCommands</name>
    <message>
        <source>Import Anki Package</source>
        <translation>Importar paquete de Anki</translation>
    </message>
    <message>
        <source>Anki packages (*.apkg, *.colpkg)|*.apkg *.colpkg|All files (*)|*</source>
        <translation>Paquetes de Anki (*.apkg, *.colpkg)|*.apkg *.colpkg|Todos los archivos (*)|*</translation>
    </message>
    <message>
        <source>Folder for the Card Sets</source>
        <translation>Carpeta para los juegos de tarjetas</translation>
    </message>
    <message>
        <source>Importing %1...</source>
        <translation>Importando %1...</translation>
    </message>
    <message>
        <source>%1 could not be imported.
%2
Nothing was written.</source>
        <translation>No se pudo importar %1.
%2
No se escribió nada.</translation>
    </message>
</context>
<context>
    <name>AnkiPackage</name>
    <message>
        <source>This is not an Anki package that can be read: %1</source>
        <translation>No es un paquete de Anki que se pueda leer: %1</translation>
    </message>
    <message>
        <source>it has no %1.</source>
        <translation>le falta %1.</translation>
    </message>
    <message>
        <source>its %1 claims %2 MB unpacked, more than can be read.</source>
        <translation>su %1 declara %2 MB descomprimido, más de lo que se puede leer.</translation>
    </message>
    <message>
        <source>its %1 cannot be unpacked.</source>
        <translation>su %1 no se puede descomprimir.</translation>
    </message>
    <message>
        <source>its %1 unpacks to more than can be read.</source>
        <translation>su %1 descomprimido ocupa más de lo que se puede leer.</translation>
    </message>
    <message>
        <source>its %1 is damaged.</source>
        <translation>su %1 está dañado.</translation>
    </message>
    <message>
        <source>its list of files is damaged.</source>
        <translation>su lista de archivos está dañada.</translation>
    </message>
    <message>
        <source>it holds a file named &quot;%1&quot;, which leads out of its folder.</source>
        <translation>contiene un archivo llamado «%1», que sale de su carpeta.</translation>
    </message>
    <message>
        <source>This package was made by a version of Anki that this program does not know. Export it from Anki with &quot;Support older Anki versions&quot; ticked, and import that.</source>
        <translation>Este paquete lo hizo una versión de Anki que este programa no conoce. Expórtelo desde Anki con «Support older Anki versions» marcado e importe ese.</translation>
    </message>
    <message>
        <source>it holds no collection.</source>
        <translation>no contiene ninguna colección.</translation>
    </message>
    <message>
        <source>its %1 is damaged or unpacks to more than can be read.</source>
        <translation>su %1 está dañado o descomprimido ocupa más de lo que se puede leer.</translation>
    </message>
    <message>
        <source>it is not a zip file.</source>
        <translation>no es un archivo zip.</translation>
    </message>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 no existe.</translation>
    </message>
    <message>
        <source>it is not a file.</source>
        <translation>no es un archivo.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: %2</source>
        <translation>No se puede abrir %1: %2</translation>
    </message>
</context>
<context>
    <name>AnyCardSetFile</name>
    <message>
        <source>Card Sets (*.crd)</source>
        <translation>Juegos de tarjetas (*.crd)</translation>
    </message>
    <message>
        <source>Tab-Separated Text (*.txt *.tsv)</source>
        <translation>Texto separado por tabulaciones (*.txt *.tsv)</translation>
    </message>
    <message>
        <source>Comma-Separated Values (*.csv)</source>
        <translation>Valores separados por comas (*.csv)</translation>
    </message>
    <message>
        <source>KDE Vocabulary Files (*.kvtml)</source>
        <translation>Archivos de vocabulario de KDE (*.kvtml)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Todos los archivos (*.*)</translation>
    </message>
</context>
<context>
    <name>BinaryFile</name>
    <message>
        <source>It is not a card set: it is a PDF document.</source>
        <translation>No es un juego de tarjetas: es un documento PDF.</translation>
    </message>
    <message>
        <source>It is not a card set: it is a PNG picture.</source>
        <translation>No es un juego de tarjetas: es una imagen PNG.</translation>
    </message>
    <message>
        <source>It is not a card set: it is a JPEG picture.</source>
        <translation>No es un juego de tarjetas: es una imagen JPEG.</translation>
    </message>
    <message>
        <source>It is not a card set: it is a GIF picture.</source>
        <translation>No es un juego de tarjetas: es una imagen GIF.</translation>
    </message>
    <message>
        <source>It is not a card set: it is a zip archive (an Anki package can be brought in with the library&apos;s Anki import).</source>
        <translation>No es un juego de tarjetas: es un archivo zip (un paquete de Anki puede traerse con la importación de Anki de la biblioteca).</translation>
    </message>
    <message>
        <source>It is not a card set: it is a gzip-compressed file.</source>
        <translation>No es un juego de tarjetas: es un archivo comprimido con gzip.</translation>
    </message>
    <message>
        <source>It is not a card set: it is a program or a library.</source>
        <translation>No es un juego de tarjetas: es un programa o una biblioteca.</translation>
    </message>
    <message>
        <source>It is not a card set: it holds NUL bytes, which no text file holds.</source>
        <translation>No es un juego de tarjetas: contiene bytes NUL, que ningún archivo de texto contiene.</translation>
    </message>
</context>
<context>
    <name>CardDisplay</name>
    <message>
        <source>Card text</source>
        <translation>Texto de la tarjeta</translation>
    </message>
</context>
<context>
    <name>CardSet</name>
    <message>
        <source>English</source>
        <translation>Inglés</translation>
    </message>
    <message>
        <source>Load a set of mnemo cards or enter text.</source>
        <translation>Cargue un juego de tarjetas o escriba texto.</translation>
    </message>
    <message>
        <source>There is a limit of 200 cards per set.</source>
        <translation>Un juego tiene como máximo 200 tarjetas.</translation>
    </message>
</context>
<context>
    <name>CardSetCommands</name>
    <message>
        <source>A card text that begins with a space or a double quote, or holds a comma or a line break, cannot keep its double quotes in a card-set file.
Its double quotes were saved as “ and ” in %1.</source>
        <translation>Un texto de tarjeta que empieza con un espacio o unas comillas dobles, o que contiene una coma o un salto de línea, no puede conservar sus comillas dobles en un archivo de juego de tarjetas.
Sus comillas dobles se guardaron como “ y ” en %1.</translation>
    </message>
    <message>
        <source>It is another program&apos;s word list or vocabulary file, not a card-set file: cards are appended only to a card-set file.</source>
        <translation>Es la lista de palabras o el archivo de vocabulario de otro programa, no un archivo de juego de tarjetas: las tarjetas solo se añaden a un archivo de juego de tarjetas.</translation>
    </message>
    <message>
        <source>The card set could not be loaded from %1

%2</source>
        <translation>No se pudo cargar el juego de tarjetas desde %1

%2</translation>
    </message>
    <message>
        <source>Not all of %1 fit into a card set.

%2</source>
        <translation>No todo %1 cabe en un juego de tarjetas.

%2</translation>
    </message>
    <message>
        <source>The card set could not be saved to %1

%2</source>
        <translation>No se pudo guardar el juego de tarjetas en %1

%2</translation>
    </message>
    <message>
        <source>The cards could not be appended to %1

%2</source>
        <translation>No se pudieron añadir las tarjetas a %1

%2</translation>
    </message>
    <message>
        <source>When %1 was last saved, the program was stopped before the file was complete, so it may have lost cards. A copy of what it held before was kept.

Do you want to put that copy back into the file? No keeps the file as it is and deletes the copy.</source>
        <translation>Cuando se guardó %1 por última vez, el programa se detuvo antes de completar el archivo, así que puede haber perdido tarjetas. Se conservó una copia de lo que contenía antes.

¿Quiere volver a poner esa copia en el archivo? No deja el archivo como está y elimina la copia.</translation>
    </message>
    <message>
        <source>The copy could not be put back into %1

%2</source>
        <translation>No se pudo volver a poner la copia en %1

%2</translation>
    </message>
    <message>
        <source>%1 already exists. Do you want to replace it?</source>
        <translation>%1 ya existe. ¿Quiere reemplazarlo?</translation>
    </message>
    <message>
        <source>%1 holds %2 cards, of which only the first %3 were loaded. Saving the set replaces it and keeps only those %3. Do you want to replace it?</source>
        <translation>%1 contiene %2 tarjetas, de las que solo se cargaron las primeras %3. Al guardar el juego, se reemplaza y se conservan solo esas %3. ¿Quiere reemplazarlo?</translation>
    </message>
</context>
<context>
    <name>CardSetFile</name>
    <message>
        <source>The file is larger than %1 MB, far larger than a card set, so nothing was appended.</source>
        <translation>El archivo supera los %1 MB, mucho más que un juego de tarjetas, así que no se añadió nada.</translation>
    </message>
    <message>
        <source>It is not a card set: it is far larger than a set of %1 cards can be.</source>
        <translation>No es un juego de tarjetas: es mucho más grande de lo que puede ser un juego de %1 tarjetas.</translation>
    </message>
    <message>
        <source>The file holds no cards.</source>
        <translation>El archivo no contiene tarjetas.</translation>
    </message>
    <message>
        <source>The cards hold characters that this file&apos;s character set (Windows-1252) cannot store, so nothing was appended. Save the set to a file of its own instead.</source>
        <translation>Las tarjetas contienen caracteres que el juego de caracteres de este archivo (Windows-1252) no puede guardar, así que no se añadió nada. Guarde el juego en un archivo propio.</translation>
    </message>
    <message>
        <source>The file could not be examined</source>
        <translation>No se pudo examinar el archivo</translation>
    </message>
</context>
<context>
    <name>CardTableModel</name>
    <message>
        <source>New</source>
        <translation>Nueva</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Edit, drill and print sets of two-sided study cards.
With FILE, the card set in FILE is loaded at start-up. With --print-pdf,
the cards of FILE are written to OUT.pdf as printed sheets, with no
window.</source>
        <translation>Editar, repasar e imprimir juegos de tarjetas de estudio de dos caras.
Con FILE, el juego de tarjetas de FILE se carga al iniciar. Con
--print-pdf, las tarjetas de FILE se escriben en OUT.pdf como hojas
impresas, sin ventana.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Mostrar esta ayuda y salir.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Mostrar la versión y salir.</translation>
    </message>
    <message>
        <source>Write the sheets of the card set to the PDF file OUT.pdf.</source>
        <translation>Escribir las hojas del juego de tarjetas en el archivo PDF OUT.pdf.</translation>
    </message>
    <message>
        <source>The face printed: front (default), back, or both: a page of fronts and a page of their backs for each sheet, for long-side two-sided printing.</source>
        <translation>La cara impresa: front (anverso, predeterminado), back (reverso) o both (ambas): para cada hoja, una página de anversos y otra de sus reversos, para imprimir a doble cara por el borde largo.</translation>
    </message>
    <message>
        <source>The card outlines: borders (default), corners or none.</source>
        <translation>Los contornos de las tarjetas: borders (bordes, predeterminado), corners (esquinas) o none (ninguno).</translation>
    </message>
    <message>
        <source>The first card printed (default 1).</source>
        <translation>La primera tarjeta impresa (predeterminada 1).</translation>
    </message>
    <message>
        <source>The last card printed (default the set&apos;s last).</source>
        <translation>La última tarjeta impresa (predeterminada la última del juego).</translation>
    </message>
    <message>
        <source>The card font (default the one chosen in the program).</source>
        <translation>La fuente de las tarjetas (predeterminada la elegida en el programa).</translation>
    </message>
    <message>
        <source>The paper: a4 or letter (default the desktop&apos;s).</source>
        <translation>El papel: a4 o letter (predeterminado el del escritorio).</translation>
    </message>
    <message>
        <source>The card set to load, or with --print-pdf the set to print (SET.crd).</source>
        <translation>El juego de tarjetas que se carga o, con --print-pdf, el juego que se imprime (SET.crd).</translation>
    </message>
    <message>
        <source>One card set only, not %1: %2.</source>
        <translation>Un solo juego de tarjetas, no %1: %2.</translation>
    </message>
    <message>
        <source>--%1 is an option of --print-pdf.</source>
        <translation>--%1 es una opción de --print-pdf.</translation>
    </message>
    <message>
        <source>--print-pdf needs the name of the PDF file.</source>
        <translation>--print-pdf necesita el nombre del archivo PDF.</translation>
    </message>
    <message>
        <source>--print-pdf needs the card set to print.</source>
        <translation>--print-pdf necesita el juego de tarjetas que se imprime.</translation>
    </message>
    <message>
        <source>--side takes front, back or both, not &apos;%1&apos;.</source>
        <translation>--side admite front, back o both, no «%1».</translation>
    </message>
    <message>
        <source>--outline takes borders, corners or none, not &apos;%1&apos;.</source>
        <translation>--outline admite borders, corners o none, no «%1».</translation>
    </message>
    <message>
        <source>--%1 takes a card number from 1 on, not &apos;%2&apos;.</source>
        <translation>--%1 admite un número de tarjeta desde 1, no «%2».</translation>
    </message>
    <message>
        <source>--from %1 comes after --to %2.</source>
        <translation>--from %1 va después de --to %2.</translation>
    </message>
    <message>
        <source>--paper takes a4 or letter, not &apos;%1&apos;.</source>
        <translation>--paper admite a4 o letter, no «%1».</translation>
    </message>
    <message>
        <source>Mnemo Cards %1</source>
        <translation>Mnemo Cards %1</translation>
    </message>
    <message>
        <source>What the cards are printed on: three (default; three cards to a sheet of the paper), index-5x3 or index-6x4 (index cards, one to a page of their size), business (ten 3.5 x 2 in cards to a Letter sheet) or business-a4 (ten 85 x 55 mm cards to an A4 sheet).</source>
        <translation>En qué se imprimen las tarjetas: three (predeterminado; tres tarjetas por hoja del papel), index-5x3 o index-6x4 (fichas, una por página de su tamaño), business (diez tarjetas de 3.5 x 2 in por hoja Letter) o business-a4 (diez tarjetas de 85 x 55 mm por hoja A4).</translation>
    </message>
    <message>
        <source>Move every back X mm right and Y mm down as seen on the back, each from -10 to 10 in steps of 0.1 (default 0,0).</source>
        <translation>Mover cada reverso X mm a la derecha e Y mm hacia abajo, visto desde el reverso, cada uno de -10 a 10 en pasos de 0.1 (predeterminado 0,0).</translation>
    </message>
    <message>
        <source>Write the alignment sheet, which measures how far the backs miss their fronts, instead of a card set.</source>
        <translation>Escribir la hoja de alineación, que mide cuánto se desvían los reversos de sus anversos, en lugar de un juego de tarjetas.</translation>
    </message>
    <message>
        <source>Print how well the scheduler predicts the reviews of the review log LOG.csv (columns card_id, review_rating, review_time, review_duration), and exit.</source>
        <translation>Mostrar lo bien que el planificador predice los repasos del registro de repasos LOG.csv (columnas card_id, review_rating, review_time, review_duration) y salir.</translation>
    </message>
    <message>
        <source>With --evaluate: the desired retention at which the cards&apos; mean next interval is told, 0.70 to 0.97 (default 0.90).</source>
        <translation>Con --evaluate: la retención deseada con la que se indica el intervalo siguiente medio de las tarjetas, de 0.70 a 0.97 (predeterminada 0.90).</translation>
    </message>
    <message>
        <source>--retention is an option of --evaluate.</source>
        <translation>--retention es una opción de --evaluate.</translation>
    </message>
    <message>
        <source>--alignment-sheet prints no card set: leave out %1.</source>
        <translation>--alignment-sheet no imprime ningún juego de tarjetas: omita %1.</translation>
    </message>
    <message>
        <source>--%1 is an option of a card set, not of --alignment-sheet.</source>
        <translation>--%1 es una opción de un juego de tarjetas, no de --alignment-sheet.</translation>
    </message>
    <message>
        <source>--stock takes three, index-5x3, index-6x4, business or business-a4, not &apos;%1&apos;.</source>
        <translation>--stock admite three, index-5x3, index-6x4, business o business-a4, no «%1».</translation>
    </message>
    <message>
        <source>--stock %1 is printed on its own paper; --paper goes with --stock three.</source>
        <translation>--stock %1 se imprime en su propio papel; --paper va con --stock three.</translation>
    </message>
    <message>
        <source>--back-offset takes two numbers from -10 to 10 in steps of 0.1, separated by a comma, as 1.5,-2; not &apos;%1&apos;.</source>
        <translation>--back-offset admite dos números de -10 a 10 en pasos de 0.1, separados por una coma, como 1.5,-2; no «%1».</translation>
    </message>
    <message>
        <source>--due and --evaluate cannot be given together.</source>
        <translation>--due y --evaluate no se pueden indicar a la vez.</translation>
    </message>
    <message>
        <source>--evaluate takes one review log and nothing else.</source>
        <translation>--evaluate admite un registro de repasos y nada más.</translation>
    </message>
    <message>
        <source>--due needs the card set.</source>
        <translation>--due necesita el juego de tarjetas.</translation>
    </message>
    <message>
        <source>--evaluate needs the review log.</source>
        <translation>--evaluate necesita el registro de repasos.</translation>
    </message>
    <message>
        <source>--retention takes 0.70 to 0.97, not &apos;%1&apos;.</source>
        <translation>--retention admite de 0.70 a 0.97, no «%1».</translation>
    </message>
    <message>
        <source>Print how many cards of the card set SET are due, new and learned, and exit. More card sets and folders may follow: a line for each set, then their total.</source>
        <translation>Mostrar cuántas tarjetas del juego SET están pendientes, son nuevas o aprendidas, y salir. Pueden seguir más juegos y carpetas: una línea por juego y luego su total.</translation>
    </message>
    <message>
        <source>--due takes card sets and folders, and nothing else.</source>
        <translation>--due admite juegos de tarjetas y carpetas, y nada más.</translation>
    </message>
    <message>
        <source>Import the Anki package PACKAGE (.apkg or .colpkg): a card set for each deck, 200 cards a file, and its reviews into the review history; print what was written, and exit.</source>
        <translation>Importar el paquete de Anki PACKAGE (.apkg o .colpkg): un juego de tarjetas por mazo, 200 tarjetas por archivo, y sus repasos en el historial de repasos; mostrar lo que se escribió y salir.</translation>
    </message>
    <message>
        <source>--into is an option of --import-anki.</source>
        <translation>--into es una opción de --import-anki.</translation>
    </message>
    <message>
        <source>--import-anki takes one package and nothing else.</source>
        <translation>--import-anki toma un paquete y nada más.</translation>
    </message>
    <message>
        <source>--import-anki cannot be given with --%1.</source>
        <translation>--import-anki no se puede dar junto con --%1.</translation>
    </message>
    <message>
        <source>--import-anki needs the package.</source>
        <translation>--import-anki necesita el paquete.</translation>
    </message>
    <message>
        <source>--into needs the folder.</source>
        <translation>--into necesita la carpeta.</translation>
    </message>
    <message>
        <source>With --import-anki: the folder the card sets are written into (default the library&apos;s first folder, or the current folder).</source>
        <translation>Con --import-anki: la carpeta donde se escriben los juegos de tarjetas (por omisión la primera carpeta de la biblioteca, o la carpeta actual).</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Pruebe «%1 --help» para más información.</translation>
    </message>
    <message>
        <source>With --evaluate: the scheduler&apos;s 21 parameters, separated by commas (default: the published defaults).</source>
        <translation>Con --evaluate: los 21 parámetros del planificador, separados por comas (por omisión: los valores publicados).</translation>
    </message>
    <message>
        <source>Fit the scheduler&apos;s 21 parameters to the review log LOG.csv, print them on one line, then the log loss and RMSE of the defaults and of the fit on that log, and exit.</source>
        <translation>Ajustar los 21 parámetros del planificador al registro de repasos LOG.csv, mostrarlos en una línea, luego la pérdida logarítmica y el RMSE de los valores por omisión y del ajuste en ese registro, y salir.</translation>
    </message>
    <message>
        <source>--%1 is an option of --evaluate.</source>
        <translation>--%1 es una opción de --evaluate.</translation>
    </message>
    <message>
        <source>--optimize cannot be given with --due or --evaluate.</source>
        <translation>--optimize no puede darse con --due ni con --evaluate.</translation>
    </message>
    <message>
        <source>--parameters is an option of --evaluate.</source>
        <translation>--parameters es una opción de --evaluate.</translation>
    </message>
    <message>
        <source>--parameters takes the scheduler&apos;s 21 parameters separated by commas, each within the bounds a fit keeps it in; not &apos;%1&apos;.</source>
        <translation>--parameters toma los 21 parámetros del planificador separados por comas, cada uno dentro de los límites en que lo mantiene un ajuste; no «%1».</translation>
    </message>
    <message>
        <source>--optimize takes one review log and nothing else.</source>
        <translation>--optimize toma un registro de repasos y nada más.</translation>
    </message>
    <message>
        <source>--optimize needs the review log.</source>
        <translation>--optimize necesita el registro de repasos.</translation>
    </message>
    <message>
        <source>The Speech menu of the viewer and the review window reads cards aloud
through speech-dispatcher. Install it with voices in many languages:
  sudo apt-get install speech-dispatcher-espeak-ng qt6-speech-speechd-plugin</source>
        <translation>El menú Voz del visor y de la ventana de repaso lee las tarjetas en voz alta
a través de speech-dispatcher. Para instalarlo con voces de muchos idiomas:
  sudo apt-get install speech-dispatcher-espeak-ng qt6-speech-speechd-plugin</translation>
    </message>
</context>
<context>
    <name>DueCommand</name>
    <message>
        <source>1 set</source>
        <translation>1 juego</translation>
    </message>
    <message>
        <source>%1 sets</source>
        <translation>%1 juegos</translation>
    </message>
</context>
<context>
    <name>EditorWindow</name>
    <message>
        <source>Edit Card Set</source>
        <translation>Editar juego de tarjetas</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;New Set</source>
        <translation>&amp;Nuevo juego</translation>
    </message>
    <message>
        <source>&amp;Open Set</source>
        <translation>&amp;Abrir juego</translation>
    </message>
    <message>
        <source>Save Set &amp;As...</source>
        <translation>Guardar juego &amp;como...</translation>
    </message>
    <message>
        <source>App&amp;end to File</source>
        <translation>Añadir a un a&amp;rchivo</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Set Font</source>
        <translation>&amp;Fuente</translation>
    </message>
    <message>
        <source>&amp;Card</source>
        <translation>&amp;Tarjeta</translation>
    </message>
    <message>
        <source>&amp;First Card</source>
        <translation>&amp;Primera tarjeta</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>&amp;Anterior</translation>
    </message>
    <message>
        <source>Ne&amp;xt</source>
        <translation>&amp;Siguiente</translation>
    </message>
    <message>
        <source>Las&amp;t Card</source>
        <translation>Ú&amp;ltima tarjeta</translation>
    </message>
    <message>
        <source>&amp;Goto</source>
        <translation>&amp;Ir a</translation>
    </message>
    <message>
        <source>Insert Card</source>
        <translation>Insertar tarjeta</translation>
    </message>
    <message>
        <source>Add Card</source>
        <translation>Añadir tarjeta</translation>
    </message>
    <message>
        <source>Delete Card</source>
        <translation>Eliminar tarjeta</translation>
    </message>
    <message>
        <source>Card Fronts are in:</source>
        <translation>Anversos en:</translation>
    </message>
    <message>
        <source>Card Backs are in:</source>
        <translation>Reversos en:</translation>
    </message>
    <message>
        <source>|&lt;&lt;</source>
        <translation>|&lt;&lt;</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>Goto #</source>
        <translation>Ir a n.º</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>&gt;&gt;|</source>
        <translation>&gt;&gt;|</translation>
    </message>
    <message>
        <source>Append Blank Card</source>
        <translation>Añadir tarjeta vacía</translation>
    </message>
    <message>
        <source>Del. Card</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Append Set to File</source>
        <translation>Añadir a archivo</translation>
    </message>
    <message>
        <source>New Set</source>
        <translation>Nuevo juego</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Ins. Blank Card</source>
        <translation>Insertar vacía</translation>
    </message>
    <message>
        <source>First Card</source>
        <translation>Primera tarjeta</translation>
    </message>
    <message>
        <source>Previous Card</source>
        <translation>Tarjeta anterior</translation>
    </message>
    <message>
        <source>Next Card</source>
        <translation>Tarjeta siguiente</translation>
    </message>
    <message>
        <source>Last Card</source>
        <translation>Última tarjeta</translation>
    </message>
    <message>
        <source>Total Cards in this Set: %1</source>
        <translation>Tarjetas en este juego: %1</translation>
    </message>
    <message>
        <source>Card %1 Front Text:</source>
        <translation>Tarj. %1, anverso:</translation>
    </message>
    <message>
        <source>Card %1 Back Text:</source>
        <translation>Tarj. %1, reverso:</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>command and its key</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Font:  %1</source>
        <translation>Fuente:  %1</translation>
    </message>
    <message>
        <source>Enter the card number you want to view.  It must be a number between 1 and %1.</source>
        <translation>Escriba el número de la tarjeta que quiere ver.  Debe ser un número entre 1 y %1.</translation>
    </message>
    <message>
        <source>Enter Card Number</source>
        <translation>Número de tarjeta</translation>
    </message>
    <message>
        <source>Are you sure you wish to delete this card?</source>
        <translation>¿Seguro que quiere eliminar esta tarjeta?</translation>
    </message>
    <message>
        <source>You have made changes.
Do you wish to save them?</source>
        <translation>Ha hecho cambios.
¿Quiere guardarlos?</translation>
    </message>
    <message>
        <source>Changes Made</source>
        <translation>Cambios hechos</translation>
    </message>
    <message>
        <source>Load Set</source>
        <translation>Cargar juego</translation>
    </message>
    <message>
        <source>Save Set As...</source>
        <translation>Guardar juego como...</translation>
    </message>
    <message>
        <source>Append To Which File?</source>
        <translation>¿A qué archivo añadir?</translation>
    </message>
    <message>
        <source>Card %1 of %2</source>
        <translation>Tarjeta %1 de %2</translation>
    </message>
    <message>
        <source>&amp;Table</source>
        <translation>Ta&amp;bla</translation>
    </message>
    <message>
        <source>&amp;Edit as Table...</source>
        <translation>&amp;Editar como tabla...</translation>
    </message>
</context>
<context>
    <name>FileEntry</name>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>Es una carpeta, no un archivo.</translation>
    </message>
    <message>
        <source>It is not an ordinary file.</source>
        <translation>No es un archivo normal.</translation>
    </message>
</context>
<context>
    <name>FileReadDevice</name>
    <message>
        <source>%1: %2.</source>
        <extracomment>The step that failed and the system&apos;s reason.</extracomment>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>The file could not be opened</source>
        <translation>No se pudo abrir el archivo</translation>
    </message>
    <message>
        <source>The file could not be read</source>
        <translation>No se pudo leer el archivo</translation>
    </message>
</context>
<context>
    <name>FileReplacer</name>
    <message>
        <source>The file could not be examined</source>
        <translation>No se pudo examinar el archivo</translation>
    </message>
    <message>
        <source>The file may not be changed</source>
        <translation>El archivo no se puede modificar</translation>
    </message>
    <message>
        <source>A new file could not be made in its folder</source>
        <translation>No se pudo crear un archivo nuevo en su carpeta</translation>
    </message>
    <message>
        <source>The new file could not be given the old one&apos;s permissions</source>
        <translation>El archivo nuevo no pudo recibir los permisos del anterior</translation>
    </message>
    <message>
        <source>Writing to the disk failed</source>
        <translation>Falló la escritura en el disco</translation>
    </message>
    <message>
        <source>The disk did not confirm the write</source>
        <translation>El disco no confirmó la escritura</translation>
    </message>
    <message>
        <source>The new file could not take the old one&apos;s name</source>
        <translation>El archivo nuevo no pudo tomar el nombre del anterior</translation>
    </message>
    <message>
        <source>The disk did not confirm the file&apos;s new name</source>
        <translation>El disco no confirmó el nuevo nombre del archivo</translation>
    </message>
    <message>
        <source>The file could not be opened for writing</source>
        <translation>No se pudo abrir el archivo para escribir</translation>
    </message>
    <message>
        <source>The file could not be read</source>
        <translation>No se pudo leer el archivo</translation>
    </message>
    <message>
        <source>The file could not be cut to its new length</source>
        <translation>No se pudo recortar el archivo a su nueva longitud</translation>
    </message>
    <message>
        <source>Another program kept replacing the file while it was being written, so it was left as that program wrote it.</source>
        <translation>Otro programa reemplazaba el archivo una y otra vez mientras se escribía, así que se dejó como lo escribió ese programa.</translation>
    </message>
    <message>
        <source>Another program is at work on the file</source>
        <translation>Otro programa está trabajando con el archivo</translation>
    </message>
    <message>
        <source>The new file could not be given the old one&apos;s owner</source>
        <translation>El archivo nuevo no pudo recibir el propietario del anterior</translation>
    </message>
    <message>
        <source>Its old content could not be kept in a recovery copy before it was changed</source>
        <translation>No se pudo conservar su contenido anterior en una copia de recuperación antes de modificarlo</translation>
    </message>
    <message>
        <source>A copy of its old content was kept, and is offered when the file is next opened.</source>
        <translation>Se conservó una copia de su contenido anterior, que se ofrecerá la próxima vez que se abra el archivo.</translation>
    </message>
    <message>
        <source>Its old content could not be kept in a recovery copy before it was changed, so it was left as it was.</source>
        <translation>No se pudo guardar su contenido anterior en una copia de recuperación antes del cambio, así que el archivo quedó como estaba.</translation>
    </message>
    <message>
        <source>When the file was last changed, the program was stopped before the change was complete, and a copy of what it held before was kept. Open the file to choose whether to put that copy back; until then it is not changed.
The file was left as it was.</source>
        <translation>La última vez que se cambió el archivo, el programa se detuvo antes de completar el cambio y se guardó una copia de lo que contenía antes. Abra el archivo para elegir si quiere restaurar esa copia; hasta entonces no se cambia.
El archivo quedó como estaba.</translation>
    </message>
</context>
<context>
    <name>FileResult</name>
    <message>
        <source>The file was left as it was.</source>
        <translation>El archivo quedó como estaba.</translation>
    </message>
    <message>
        <source>No file was made.</source>
        <translation>No se creó ningún archivo.</translation>
    </message>
    <message>
        <source>The new content is in the file, but it may be lost if the computer loses power now.</source>
        <translation>El contenido nuevo está en el archivo, pero puede perderse si el ordenador se queda sin corriente ahora.</translation>
    </message>
    <message>
        <source>Its old content could not be put back, so the file may be damaged.</source>
        <translation>No se pudo recuperar su contenido anterior, así que el archivo puede estar dañado.</translation>
    </message>
    <message>
        <source>%1: %2.
%3</source>
        <extracomment>The step that failed, the system&apos;s reason and what the file holds now.</extracomment>
        <translation>%1: %2.
%3</translation>
    </message>
</context>
<context>
    <name>ForecastChart</name>
    <message>
        <source>Cards due in the next 30 days</source>
        <translation>Tarjetas pendientes en los próximos 30 días</translation>
    </message>
    <message>
        <source>today %1</source>
        <translation>hoy %1</translation>
    </message>
    <message>
        <source>tomorrow %1</source>
        <translation>mañana %1</translation>
    </message>
    <message>
        <source>in %1 days %2</source>
        <translation>dentro de %1 días %2</translation>
    </message>
    <message>
        <source>No cards due in the next 30 days.</source>
        <translation>Ninguna tarjeta pendiente en los próximos 30 días.</translation>
    </message>
    <message>
        <source>today</source>
        <translation>hoy</translation>
    </message>
    <message>
        <source>in %1 days</source>
        <translation>en %1 días</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>&amp;Entering Cards</source>
        <translation>&amp;Introducir tarjetas</translation>
    </message>
    <message>
        <source>&amp;International Characters</source>
        <translation>Caracteres i&amp;nternacionales</translation>
    </message>
    <message>
        <source>&amp;Viewing Cards</source>
        <translation>&amp;Ver tarjetas</translation>
    </message>
    <message>
        <source>&amp;Printing Cards</source>
        <translation>Im&amp;primir tarjetas</translation>
    </message>
    <message>
        <source>To enter a set of mnemo cards, follow these steps:

1.  At the first screen, click on &apos;Edit Set&apos;.
2.  Enter the titles of the front and back faces.
      For example, the front could be English and the
      back could be German.
3.  Enter the text for the front of the card.
4.  Press &apos;Enter&apos;.  This will highlight the next field.
5.  Enter the text for the back of the card.
6.  Press &apos;Enter&apos;.  This will highlight &apos;Append Blank Card&apos;.
7.  If you want another card in this set, press &apos;Enter&apos;
      and return to step 3.  Otherwise, save the card set
      and click on &apos;Quit&apos;.</source>
        <translation>Para introducir un juego de tarjetas, siga estos pasos:

1.  En la primera pantalla, haga clic en «Editar».
2.  Escriba los títulos del anverso y del reverso.
      Por ejemplo, el anverso podría ser Inglés y el reverso
      Alemán.
3.  Escriba el texto del anverso de la tarjeta.
4.  Pulse Intro.  Así se resalta el campo siguiente.
5.  Escriba el texto del reverso de la tarjeta.
6.  Pulse Intro.  Así se resalta «Añadir tarjeta vacía».
7.  Si quiere otra tarjeta en este juego, pulse Intro y vuelva
      al paso 3.  Si no, guarde el juego de tarjetas y haga
      clic en «Salir».</translation>
    </message>
    <message>
        <source>To use international characters in a set of mnemo cards:

1.  Open Control Panel and select &apos;International&apos;.
2.  Change &apos;Keyboard Layout&apos; to &apos;US-International&apos;.
3.  International characters are typed by:
      A.  Typing the special symbol followed by the
            over which it is to appear.
      ex:  á is typed by typing &apos; followed by a.
      B.  Typing a keyboard shortcut for the letter.
      ex:  ß is typed by pressing Ctrl-Alt-S.

Note:  Use the Character Map provided with Windows
              to find the techniques for specific characters.

For more information view the document &apos;internat.wri&apos;
provided with this program.</source>
        <translation>Para usar caracteres internacionales en un juego de tarjetas:

1.  Abra el Panel de control y elija «Internacional».
2.  Cambie la «Distribución del teclado» a «EE. UU.
      internacional».
3.  Los caracteres internacionales se escriben:
      A.  Escribiendo el símbolo especial seguido de la letra
            sobre la que debe aparecer.
      ej.:  á se escribe tecleando &apos; seguido de a.
      B.  Escribiendo un atajo de teclado para la letra.
      ej.:  ß se escribe pulsando Ctrl-Alt-S.

Nota:  Use el Mapa de caracteres incluido en Windows para
              saber cómo escribir cada carácter.

Para más información, lea el documento «internat.wri»
incluido con este programa.</translation>
    </message>
    <message>
        <source>To view a set of mnemo cards, follow these steps:

1.  Enter the cards or load the set for viewing.
2.  On the first screen, click &apos;View Set&apos;.
3.  Select &apos;Options&apos; from the menu bar.
4.  Choose options, click &apos;OK&apos;.
5.  Click &apos;Next Card&apos; to view the next card.
6.  Click &apos;Flip Card&apos; to view the opposite face.

Note:  Viewing previous cards is only available when
              you view cards sequentially.
</source>
        <translation>Para ver un juego de tarjetas, siga estos pasos:

1.  Introduzca las tarjetas o cargue el juego que quiere ver.
2.  En la primera pantalla, haga clic en «Ver».
3.  Elija «Opciones» en la barra de menús.
4.  Elija las opciones y haga clic en «Aceptar».
5.  Haga clic en «Siguiente» para ver la tarjeta siguiente.
6.  Haga clic en «Voltear» para ver la otra cara.

Nota:  Las tarjetas anteriores solo se pueden ver cuando ve
              las tarjetas en orden.
</translation>
    </message>
    <message>
        <source>To print a set of mnemo cards, follow these steps:

1.  At the first screen, click on &apos;Print Set&apos;.
2.  Load the set you wish to print.
3.  Select options for:
      A.  Which face of the cards to print.
      B.  Which font to use.
      C.  Which borders to use.
4.  Click on &apos;Print&apos;.
5.  Select which cards to print, click &apos;OK&apos;.
      (The program calls each card a &apos;page&apos; even though
      three cards are printed on each sheet of paper.)
6.  Remove your paper from the printer, turn it over, and
      print the other face of the cards.
Note:  To speed printing on dot matrix printers, select
              the &apos;Indicate corners&apos; option.</source>
        <translation>Para imprimir un juego de tarjetas, siga estos pasos:

1.  En la primera pantalla, haga clic en «Imprimir».
2.  Cargue el juego que quiere imprimir.
3.  Elija las opciones:
      A.  Qué cara de las tarjetas se imprime.
      B.  Qué fuente se usa.
      C.  Qué contornos se usan.
4.  Haga clic en «Imprimir».
5.  Elija qué tarjetas se imprimen y haga clic en «Aceptar».
      (El programa llama «página» a cada tarjeta aunque se
      imprimen tres tarjetas en cada hoja de papel.)
6.  Saque el papel de la impresora, dele la vuelta e imprima
      la otra cara de las tarjetas.
Nota:  Para imprimir más rápido en impresoras matriciales,
              elija la opción «Solo esquinas».</translation>
    </message>
    <message>
        <source>Mnemo Cards ver. %1</source>
        <translation>Mnemo Cards versión %1</translation>
    </message>
    <message>
        <source>About Mnemo Cards</source>
        <translation>Acerca de Mnemo Cards</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
</context>
<context>
    <name>ImportNotice</name>
    <message>
        <source>%1 line held no card text and was skipped.</source>
        <translation>%1 línea no tenía texto de tarjeta y se omitió.</translation>
    </message>
    <message>
        <source>%1 lines held no card text and were skipped.</source>
        <translation>%1 líneas no tenían texto de tarjeta y se omitieron.</translation>
    </message>
    <message>
        <source>%1 entry held no card text and was skipped.</source>
        <translation>%1 entrada no tenía texto de tarjeta y se omitió.</translation>
    </message>
    <message>
        <source>%1 entries held no card text and were skipped.</source>
        <translation>%1 entradas no tenían texto de tarjeta y se omitieron.</translation>
    </message>
    <message>
        <source>Kept the first %1 of the %2 cards: a set holds at most %1.</source>
        <translation>Se conservaron las primeras %1 de las %2 tarjetas: un juego tiene como máximo %1.</translation>
    </message>
    <message>
        <source>%1 card text was longer than %2 characters and was cut.</source>
        <translation>%1 texto de tarjeta superaba los %2 caracteres y se recortó.</translation>
    </message>
    <message>
        <source>%1 card texts were longer than %2 characters and were cut.</source>
        <translation>%1 textos de tarjeta superaban los %2 caracteres y se recortaron.</translation>
    </message>
    <message>
        <source>%1 face title was longer than %2 characters and was cut.</source>
        <translation>%1 título de cara superaba los %2 caracteres y se recortó.</translation>
    </message>
    <message>
        <source>%1 face titles were longer than %2 characters and were cut.</source>
        <translation>%1 títulos de cara superaban los %2 caracteres y se recortaron.</translation>
    </message>
    <message>
        <source>%1 line held more texts than a front and a back; the others were left out.</source>
        <translation>%1 línea contenía más textos que un anverso y un reverso; los demás se omitieron.</translation>
    </message>
    <message>
        <source>%1 lines held more texts than a front and a back; the others were left out.</source>
        <translation>%1 líneas contenían más textos que un anverso y un reverso; los demás se omitieron.</translation>
    </message>
    <message>
        <source>%1 sound was left out: a card holds only text.</source>
        <translation>%1 sonido se omitió: una tarjeta solo contiene texto.</translation>
    </message>
    <message>
        <source>%1 sounds were left out: a card holds only text.</source>
        <translation>%1 sonidos se omitieron: una tarjeta solo contiene texto.</translation>
    </message>
    <message>
        <source>%1 picture was left out: a card holds only text.</source>
        <translation>%1 imagen se omitió: una tarjeta solo contiene texto.</translation>
    </message>
    <message>
        <source>%1 pictures were left out: a card holds only text.</source>
        <translation>%1 imágenes se omitieron: una tarjeta solo contiene texto.</translation>
    </message>
    <message>
        <source>The file holds words of one language: %1 card has no back, as its entry holds no other text.</source>
        <translation>El archivo contiene palabras de un solo idioma: %1 tarjeta no tiene reverso, ya que su entrada no contiene otro texto.</translation>
    </message>
    <message>
        <source>The file holds words of one language: %1 cards have no back, as their entries hold no other text.</source>
        <translation>El archivo contiene palabras de un solo idioma: %1 tarjetas no tienen reverso, ya que sus entradas no contienen otro texto.</translation>
    </message>
</context>
<context>
    <name>ImportedCards</name>
    <message>
        <source>Front</source>
        <translation>Anverso</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Reverso</translation>
    </message>
    <message>
        <source>The file holds no cards.</source>
        <translation>El archivo no contiene tarjetas.</translation>
    </message>
</context>
<context>
    <name>ImportedFile</name>
    <message>
        <source>The file is larger than %1 MB, far larger than a list of %2 cards can be, so it was not read.</source>
        <translation>El archivo supera los %1 MB, mucho más de lo que puede ocupar una lista de %2 tarjetas, así que no se leyó.</translation>
    </message>
</context>
<context>
    <name>ImportedReviewAppender</name>
    <message>
        <source>The reviews could not be added to the history %1.
%2</source>
        <translation>No se pudieron añadir los repasos al historial %1.
%2</translation>
    </message>
    <message>
        <source>Making the folder failed</source>
        <translation>Falló la creación de la carpeta</translation>
    </message>
    <message>
        <source>Making the file failed</source>
        <translation>Falló la creación del archivo</translation>
    </message>
    <message>
        <source>Looking at the file failed</source>
        <translation>Falló la consulta del archivo</translation>
    </message>
    <message>
        <source>Opening the file failed</source>
        <translation>Falló la apertura del archivo</translation>
    </message>
    <message>
        <source>Waiting for another program to finish with the file failed</source>
        <translation>Falló la espera a que otro programa terminara con el archivo</translation>
    </message>
    <message>
        <source>Reading the file failed</source>
        <translation>Falló la lectura del archivo</translation>
    </message>
    <message>
        <source>Writing to the disk failed</source>
        <translation>Falló la escritura en el disco</translation>
    </message>
</context>
<context>
    <name>LibraryTable</name>
    <message>
        <source>Set</source>
        <translation>Juego</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Tarjetas</translation>
    </message>
    <message>
        <source>Due now</source>
        <translation>Pendientes</translation>
    </message>
    <message>
        <source>In learning</source>
        <translation>En aprendizaje</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuevas</translation>
    </message>
    <message>
        <source>Learned</source>
        <translation>Aprendidas</translation>
    </message>
    <message>
        <source>Last reviewed</source>
        <translation>Último repaso</translation>
    </message>
</context>
<context>
    <name>LibraryTexts</name>
    <message>
        <source>1 set</source>
        <translation>1 juego</translation>
    </message>
    <message>
        <source>%1 sets</source>
        <translation>%1 juegos</translation>
    </message>
    <message>
        <source>1 card</source>
        <translation>1 tarjeta</translation>
    </message>
    <message>
        <source>%1 cards</source>
        <translation>%1 tarjetas</translation>
    </message>
    <message>
        <source>%1, %2: %3 due, %4 new</source>
        <translation>%1, %2: %3 pendientes, %4 nuevas</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>1 file could not be read.</source>
        <translation>No se pudo leer 1 archivo.</translation>
    </message>
    <message>
        <source>%1 files could not be read.</source>
        <translation>No se pudieron leer %1 archivos.</translation>
    </message>
    <message>
        <source>%1 (%2 / %3)</source>
        <translation>%1 (%2 / %3)</translation>
    </message>
    <message>
        <source>Could not be read: %1</source>
        <translation>No se pudo leer: %1</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nunca</translation>
    </message>
    <message>
        <source>Counting the cards...</source>
        <translation>Contando las tarjetas...</translation>
    </message>
    <message>
        <source>The review history could not be read, so nothing is counted as due or new: %1</source>
        <translation>No se pudo leer el historial de repasos, así que nada se cuenta como pendiente ni nuevo: %1</translation>
    </message>
</context>
<context>
    <name>LibraryWindow</name>
    <message>
        <source>Mnemo Cards</source>
        <translation>Mnemo Cards</translation>
    </message>
    <message>
        <source>Library - Mnemo Cards</source>
        <translation>Biblioteca - Mnemo Cards</translation>
    </message>
    <message>
        <source>&amp;Folders:</source>
        <translation>&amp;Carpetas:</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Carpetas</translation>
    </message>
    <message>
        <source>&amp;Add Folder...</source>
        <translation>&amp;Añadir carpeta...</translation>
    </message>
    <message>
        <source>&amp;Remove Folder</source>
        <translation>&amp;Quitar carpeta</translation>
    </message>
    <message>
        <source>&amp;Sets:</source>
        <translation>&amp;Juegos:</translation>
    </message>
    <message>
        <source>Sets</source>
        <translation>Juegos</translation>
    </message>
    <message>
        <source>Sort &amp;by:</source>
        <translation>&amp;Ordenar por:</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>Ordenar por</translation>
    </message>
    <message>
        <source>Totals</source>
        <translation>Totales</translation>
    </message>
    <message>
        <source>&amp;Review</source>
        <translation>&amp;Repasar</translation>
    </message>
    <message>
        <source>Review &amp;All Due</source>
        <translation>Repasar &amp;todo lo pendiente</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>A&amp;brir</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>Añadir carpeta</translation>
    </message>
    <message>
        <source>%1 is not a folder.</source>
        <translation>%1 no es una carpeta.</translation>
    </message>
    <message>
        <source>The library&apos;s folders could not be kept for the next time.</source>
        <translation>No se pudieron guardar las carpetas de la biblioteca para la próxima vez.</translation>
    </message>
    <message>
        <source>These sets could not be read and are left out:
%1</source>
        <translation>Estos juegos no se pudieron leer y se dejan fuera:
%1</translation>
    </message>
    <message>
        <source>Import &amp;Anki Package...</source>
        <translation>Importar paquete A&amp;nki...</translation>
    </message>
</context>
<context>
    <name>MessageTitle</name>
    <message>
        <source>Mnemo Cards</source>
        <translation>Mnemo Cards</translation>
    </message>
</context>
<context>
    <name>OffsetDialog</name>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>Back Side Offset</source>
        <translation>Desplazamiento del reverso</translation>
    </message>
    <message>
        <source>Print the alignment sheet and hold it against the light: on each scale, count the whole millimetres from the front&apos;s middle line to the back&apos;s, toward the end marked + or −, and add a tenth for each back mark from there to the one that lines up with a front mark. Add these readings, with their signs, to the numbers below (X from the scale across, Y from the scale down), choose OK and print the sheet again to check.</source>
        <translation>Imprima la hoja de alineación y mírela a contraluz: en cada escala, cuente los milímetros enteros desde la línea central del anverso hasta la del reverso, hacia el extremo marcado con + o −, y sume una décima por cada marca del reverso desde ahí hasta la que coincide con una marca del anverso. Sume estas lecturas, con sus signos, a los números de abajo (X de la escala horizontal, Y de la escala vertical), elija Aceptar y vuelva a imprimir la hoja para comprobarlo.</translation>
    </message>
    <message>
        <source>PDF files</source>
        <translation>Archivos PDF</translation>
    </message>
    <message>
        <source>&amp;For:</source>
        <translation>&amp;Para:</translation>
    </message>
    <message>
        <source>&amp;X, right as seen on the back:</source>
        <translation>&amp;X, a la derecha visto desde el reverso:</translation>
    </message>
    <message>
        <source>&amp;Y, down as seen on the back:</source>
        <translation>&amp;Y, hacia abajo visto desde el reverso:</translation>
    </message>
</context>
<context>
    <name>PaperMenu</name>
    <message>
        <source>Index Card 5 × 3 in</source>
        <translation>Ficha de 5 × 3 pulg.</translation>
    </message>
    <message>
        <source>Index Card 6 × 4 in</source>
        <translation>Ficha de 6 × 4 pulg.</translation>
    </message>
    <message>
        <source>Business Cards 3.5 × 2 in, 10 to a Letter sheet</source>
        <translation>Tarjetas de visita de 3,5 × 2 pulg., 10 por hoja Letter</translation>
    </message>
    <message>
        <source>Business Cards 85 × 55 mm, 10 to an A4 sheet</source>
        <translation>Tarjetas de visita de 85 × 55 mm, 10 por hoja A4</translation>
    </message>
    <message>
        <source>Three Cards to a Sheet</source>
        <translation>Tres tarjetas por hoja</translation>
    </message>
    <message>
        <source>cards</source>
        <translation>tarjetas</translation>
    </message>
    <message>
        <source>&amp;Paper</source>
        <translation>&amp;Papel</translation>
    </message>
    <message>
        <source>Card &amp;Stock</source>
        <translation>&amp;Cartulina</translation>
    </message>
    <message>
        <source>Print &amp;Alignment Sheet...</source>
        <translation>Imprimir hoja de &amp;alineación...</translation>
    </message>
    <message>
        <source>Back Side &amp;Offset...</source>
        <translation>&amp;Desplazamiento del reverso...</translation>
    </message>
    <message>
        <source>Export &amp;PDF...</source>
        <translation>Exportar &amp;PDF...</translation>
    </message>
    <message>
        <source>The paper settings could not be kept in %1. They hold until the print window is closed.</source>
        <translation>La configuración del papel no se pudo guardar en %1. Se mantiene hasta que se cierre la ventana de impresión.</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Papel</translation>
    </message>
    <message>
        <source>The cards could not be printed: the printer did not take the job, or no printer is installed.

Export PDF in the Paper menu writes the same pages to a PDF file, which can be printed elsewhere.</source>
        <translation>No se pudieron imprimir las tarjetas: la impresora no aceptó el trabajo o no hay ninguna impresora instalada.

Exportar PDF, en el menú Papel, escribe las mismas páginas en un archivo PDF, que se puede imprimir en otro sitio.</translation>
    </message>
    <message>
        <source>Print Card Set</source>
        <translation>Imprimir juego de tarjetas</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>Exportar PDF</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>ParameterLine</name>
    <message>
        <source>Fitting the parameters</source>
        <translation>Ajuste de los parámetros</translation>
    </message>
    <message>
        <source>Use &amp;Default Parameters</source>
        <translation>Usar parámetros &amp;predeterminados</translation>
    </message>
    <message>
        <source>Schedule with the parameters of the average learner instead of those fitted to your reviews.</source>
        <translation>Planificar con los parámetros del estudiante medio en lugar de los ajustados a sus repasos.</translation>
    </message>
    <message>
        <source>Fitting the parameters to your reviews...</source>
        <translation>Ajustando los parámetros a sus repasos...</translation>
    </message>
    <message>
        <source>Default parameters</source>
        <translation>Parámetros predeterminados</translation>
    </message>
    <message>
        <source>Fitted to your %1 reviews</source>
        <translation>Ajustados a sus %1 repasos</translation>
    </message>
    <message>
        <source>Default parameters until %1 reviews</source>
        <translation>Parámetros predeterminados hasta %1 repasos</translation>
    </message>
</context>
<context>
    <name>PdfExport</name>
    <message>
        <source>There is no card %1 in %2: it holds %3.</source>
        <translation>No hay tarjeta %1 en %2: contiene %3.</translation>
    </message>
    <message>
        <source>1 card</source>
        <translation>1 tarjeta</translation>
    </message>
    <message>
        <source>%1 cards</source>
        <translation>%1 tarjetas</translation>
    </message>
    <message>
        <source>No page could be drawn.</source>
        <translation>No se pudo dibujar ninguna página.</translation>
    </message>
    <message>
        <source>The PDF file could not be written to %1

%2</source>
        <translation>No se pudo escribir el archivo PDF en %1

%2</translation>
    </message>
    <message>
        <source>It is the card set itself.</source>
        <translation>Es el propio juego de tarjetas.</translation>
    </message>
    <message>
        <source>The file is there and is not a PDF file, so it was left as it was.</source>
        <translation>El archivo ya existe y no es un archivo PDF, así que quedó como estaba.</translation>
    </message>
</context>
<context>
    <name>PrintJob</name>
    <message>
        <source>backs</source>
        <translation>reversos</translation>
    </message>
    <message>
        <source>fronts and backs</source>
        <translation>anversos y reversos</translation>
    </message>
    <message>
        <source>fronts</source>
        <translation>anversos</translation>
    </message>
    <message>
        <source>back</source>
        <translation>reverso</translation>
    </message>
    <message>
        <source>both sides</source>
        <translation>ambas caras</translation>
    </message>
    <message>
        <source>front</source>
        <translation>anverso</translation>
    </message>
    <message>
        <source>Mnemo Cards</source>
        <translation>Mnemo Cards</translation>
    </message>
    <message>
        <source>%1 – %2</source>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>Alignment sheet – %1</source>
        <translation>Hoja de alineación – %1</translation>
    </message>
</context>
<context>
    <name>PrintWindow</name>
    <message>
        <source>Print Card Set</source>
        <translation>Imprimir juego de tarjetas</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Load Set</source>
        <translation>&amp;Cargar juego</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>Side</source>
        <translation>Cara</translation>
    </message>
    <message>
        <source>Front Side</source>
        <translation>Anverso</translation>
    </message>
    <message>
        <source>Back Side</source>
        <translation>Reverso</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Load Set</source>
        <translation>Cargar</translation>
    </message>
    <message>
        <source>Card Outlines</source>
        <translation>Contornos</translation>
    </message>
    <message>
        <source>Print complete borders</source>
        <translation>Bordes completos</translation>
    </message>
    <message>
        <source>Indicate corners only</source>
        <translation>Solo esquinas</translation>
    </message>
    <message>
        <source>Do not print outlines</source>
        <translation>Sin contornos</translation>
    </message>
    <message>
        <source>%1 Side</source>
        <translation>Cara: %1</translation>
    </message>
    <message>
        <source>Font:  %1</source>
        <translation>Fuente:  %1</translation>
    </message>
    <message>
        <source>Undefined</source>
        <translation>Sin definir</translation>
    </message>
</context>
<context>
    <name>ProgramSettings</name>
    <message>
        <source>The settings file could not be examined</source>
        <translation>No se pudo examinar el archivo de ajustes</translation>
    </message>
    <message>
        <source>The settings file %1 is too large to be a settings file of this program.</source>
        <translation>El archivo de ajustes %1 es demasiado grande para ser un archivo de ajustes de este programa.</translation>
    </message>
    <message>
        <source>The settings file could not be opened</source>
        <translation>No se pudo abrir el archivo de ajustes</translation>
    </message>
    <message>
        <source>The settings file could not be read</source>
        <translation>No se pudo leer el archivo de ajustes</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>No se pudo crear la carpeta %1.</translation>
    </message>
    <message>
        <source>The settings file %1 is too large to be a settings file of this program, so it was left as it is.</source>
        <translation>El archivo de ajustes %1 es demasiado grande para ser un archivo de ajustes de este programa, así que se ha dejado como estaba.</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
    </message>
</context>
<context>
    <name>RecoveryCopy</name>
    <message>
        <source>The recovery folder %1 could not be opened, so the copy in it was left alone.</source>
        <translation>No se pudo abrir la carpeta de recuperación %1, así que no se tocó la copia que contiene.</translation>
    </message>
    <message>
        <source>It is a symbolic link or not a folder.</source>
        <translation>Es un enlace simbólico o no es una carpeta.</translation>
    </message>
    <message>
        <source>It belongs to another user.</source>
        <translation>Pertenece a otro usuario.</translation>
    </message>
    <message>
        <source>Others may change what it holds (its permissions are %1, not 0700).</source>
        <translation>Otros pueden cambiar lo que contiene (sus permisos son %1, no 0700).</translation>
    </message>
    <message>
        <source>The recovery folder %1 is not used: %2</source>
        <translation>No se usa la carpeta de recuperación %1: %2</translation>
    </message>
    <message>
        <source>The recovery copy %1 is a symbolic link, so it was left alone.</source>
        <translation>La copia de recuperación %1 es un enlace simbólico, así que no se tocó.</translation>
    </message>
    <message>
        <source>The recovery copy %1 could not be opened, so it was left alone.</source>
        <translation>No se pudo abrir la copia de recuperación %1, así que no se tocó.</translation>
    </message>
    <message>
        <source>The recovery copy %1 is not an ordinary file of yours, so it was left alone.</source>
        <translation>La copia de recuperación %1 no es un archivo normal suyo, así que no se tocó.</translation>
    </message>
    <message>
        <source>The recovery copy %1 could not be read, so it was left alone.</source>
        <translation>No se pudo leer la copia de recuperación %1, así que no se tocó.</translation>
    </message>
</context>
<context>
    <name>RetentionCurveChart</name>
    <message>
        <source>Day %1: %2 % with the default parameters</source>
        <translation>Día %1: %2 % con los parámetros por omisión</translation>
    </message>
    <message>
        <source>Day %1: %2 % fitted to you, %3 % with the default parameters</source>
        <translation>Día %1: %2 % ajustado a usted, %3 % con los parámetros por omisión</translation>
    </message>
</context>
<context>
    <name>ReviewLog</name>
    <message>
        <source>%1 could not be read: %2.</source>
        <translation>No se pudo leer %1: %2.</translation>
    </message>
    <message>
        <source>The review history %1 cannot be used. %2</source>
        <translation>No se puede usar el historial de repasos %1. %2</translation>
    </message>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>Es una carpeta, no un archivo.</translation>
    </message>
    <message>
        <source>It is a named pipe (FIFO), not a file.</source>
        <translation>Es una tubería con nombre (FIFO), no un archivo.</translation>
    </message>
    <message>
        <source>It is a socket, not a file.</source>
        <translation>Es un socket, no un archivo.</translation>
    </message>
    <message>
        <source>It is a device, not a file.</source>
        <translation>Es un dispositivo, no un archivo.</translation>
    </message>
    <message>
        <source>It is not an ordinary file.</source>
        <translation>No es un archivo normal.</translation>
    </message>
    <message>
        <source>It is larger than 1 GiB, far larger than decades of reviews.</source>
        <translation>Ocupa más de 1 GiB, mucho más que décadas de repasos.</translation>
    </message>
</context>
<context>
    <name>ReviewLogAppender</name>
    <message>
        <source>The review could not be written to the history %1.
%2</source>
        <translation>No se pudo escribir el repaso en el historial %1.
%2</translation>
    </message>
    <message>
        <source>Looking at the file failed</source>
        <translation>Falló la consulta del archivo</translation>
    </message>
    <message>
        <source>Opening the file failed</source>
        <translation>Falló la apertura del archivo</translation>
    </message>
    <message>
        <source>Making the folder failed</source>
        <translation>Falló la creación de la carpeta</translation>
    </message>
    <message>
        <source>Making the file failed</source>
        <translation>Falló la creación del archivo</translation>
    </message>
    <message>
        <source>Writing to the disk failed</source>
        <translation>Falló la escritura en el disco</translation>
    </message>
    <message>
        <source>Reading the file failed</source>
        <translation>Falló la lectura del archivo</translation>
    </message>
    <message>
        <source>Another program kept replacing the file.</source>
        <translation>Otro programa no dejaba de reemplazar el archivo.</translation>
    </message>
    <message>
        <source>Another program is at work on the file</source>
        <translation>Otro programa está trabajando con el archivo</translation>
    </message>
    <message>
        <source>Locking the file failed</source>
        <translation>No se pudo bloquear el archivo</translation>
    </message>
    <message>
        <source>It is larger than 1 GiB, far larger than decades of reviews.</source>
        <translation>Ocupa más de 1 GiB, mucho más que décadas de repasos.</translation>
    </message>
    <message>
        <source>It would be larger than 1 GiB, far larger than decades of reviews.</source>
        <translation>Ocuparía más de 1 GiB, mucho más que décadas de repasos.</translation>
    </message>
    <message>
        <source>The reviews could not be written to the history %1.
%2</source>
        <translation>No se pudieron escribir los repasos en el historial %1.
%2</translation>
    </message>
</context>
<context>
    <name>ReviewWindow</name>
    <message>
        <source>Mnemo Cards</source>
        <translation>Mnemo Cards</translation>
    </message>
    <message>
        <source>Review Due Cards - Mnemo Cards</source>
        <translation>Repasar tarjetas pendientes - Mnemo Cards</translation>
    </message>
    <message>
        <source>&amp;Reviewing Due Cards</source>
        <translation>&amp;Repasar tarjetas pendientes</translation>
    </message>
    <message>
        <source>Face</source>
        <translation>Cara</translation>
    </message>
    <message>
        <source>Remembered</source>
        <translation>Recordada</translation>
    </message>
    <message>
        <source>Review history</source>
        <translation>Historial de repasos</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>Tarjeta</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Respuesta</translation>
    </message>
    <message>
        <source>Forgot</source>
        <translation>Olvidada</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>New cards a day</source>
        <translation>Tarjetas nuevas al día</translation>
    </message>
    <message>
        <source>&amp;New cards a day:</source>
        <translation>Tarjetas &amp;nuevas al día:</translation>
    </message>
    <message>
        <source> %</source>
        <translation> %</translation>
    </message>
    <message>
        <source>Desired retention</source>
        <translation>Retención deseada</translation>
    </message>
    <message>
        <source>How likely you are to remember a card when it comes back: higher means more reviews.</source>
        <translation>La probabilidad de que recuerde una tarjeta cuando vuelva: más alta significa más repasos.</translation>
    </message>
    <message>
        <source>&amp;Desired retention:</source>
        <translation>&amp;Retención deseada:</translation>
    </message>
    <message>
        <source>The review history could not be read.
%1</source>
        <translation>No se pudo leer el historial de repasos.
%1</translation>
    </message>
    <message>
        <source>The review history could not be read.</source>
        <translation>No se pudo leer el historial de repasos.</translation>
    </message>
    <message>
        <source>%1 face</source>
        <translation>Cara: %1</translation>
    </message>
    <message>
        <source>%1, comes back in %2</source>
        <translation>%1, vuelve dentro de %2</translation>
    </message>
    <message>
        <source>The cards due come one at a time. Think of the answer, then choose Show Answer (Space or Enter) and say whether you remembered it: Forgot (1) or Remembered (2). Each button tells when the card comes back: a card you remember comes back later each time, just before you would forget it.

New cards come after the due ones, as many a day as you choose. Desired retention is how likely you are to remember a card when it comes back: higher means more reviews.

Every answer is kept in the review history %1, which serves all your sets. A card is known by its two texts: it keeps its history in every set, and a card whose text you edit starts afresh.</source>
        <translation>Las tarjetas pendientes llegan de una en una. Piense la respuesta, elija Mostrar respuesta (Espacio o Intro) y diga si la recordó: Olvidada (1) o Recordada (2). Cada botón indica cuándo vuelve la tarjeta: una tarjeta que recuerda vuelve cada vez más tarde, justo antes de que la olvidara.

Las tarjetas nuevas llegan después de las pendientes, tantas al día como elija. La retención deseada es la probabilidad de que recuerde una tarjeta cuando vuelva: más alta significa más repasos.

Cada respuesta se guarda en el historial de repasos %1, que sirve para todos sus juegos. Una tarjeta se reconoce por sus dos textos: conserva su historial en todos los juegos, y una tarjeta cuyo texto edite empieza de cero.</translation>
    </message>
    <message>
        <source>Reviewing Due Cards</source>
        <translation>Repasar tarjetas pendientes</translation>
    </message>
    <message>
        <source>Review Due Cards: %1 sets - Mnemo Cards</source>
        <translation>Repasar tarjetas pendientes: %1 juegos - Mnemo Cards</translation>
    </message>
    <message>
        <source>%1 sets: %2</source>
        <translation>%1 juegos: %2</translation>
    </message>
    <message>
        <source>Cards answered in this sitting</source>
        <translation>Tarjetas respondidas en esta sesión</translation>
    </message>
    <message>
        <source>Share of reviews remembered in the last 30 days</source>
        <translation>Proporción de repasos recordados en los últimos 30 días</translation>
    </message>
    <message>
        <source>Show Answer (Space)</source>
        <translation>Mostrar respuesta (Espacio)</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>Forgot (1)</source>
        <translation>Olvidada (1)</translation>
    </message>
    <message>
        <source>Remembered (2)</source>
        <translation>Recordada (2)</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>No se pudo crear la carpeta %1.</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>The viewing options and the card font could not be saved to %1

%2</source>
        <translation>No se pudieron guardar las opciones de visualización y la fuente de las tarjetas en %1

%2</translation>
    </message>
    <message>
        <source>Mnemo Cards</source>
        <translation>Mnemo Cards</translation>
    </message>
    <message>
        <source>The viewing options and the card font could not be read from %1, so the program starts with its own.

%2</source>
        <translation>No se pudieron leer las opciones de visualización y la fuente de las tarjetas de %1, así que el programa empieza con las suyas.

%2</translation>
    </message>
</context>
<context>
    <name>Speaker</name>
    <message>
        <source>Cards cannot be read aloud: the speech engine has no voices.
Install voices in many languages with: sudo apt-get install speech-dispatcher-espeak-ng</source>
        <translation>Las tarjetas no se pueden leer en voz alta: el motor de voz no tiene voces.
Instale voces de muchos idiomas con: sudo apt-get install speech-dispatcher-espeak-ng</translation>
    </message>
    <message>
        <source>Cards cannot be read aloud: no speech engine is installed.
Install one with: sudo apt-get install speech-dispatcher-espeak-ng qt6-speech-speechd-plugin</source>
        <translation>Las tarjetas no se pueden leer en voz alta: no hay ningún motor de voz instalado.
Instale uno con: sudo apt-get install speech-dispatcher-espeak-ng qt6-speech-speechd-plugin</translation>
    </message>
    <message>
        <source>Cards cannot be read aloud: the speech engine did not start.
Check that speech-dispatcher works with: spd-say hello</source>
        <translation>Las tarjetas no se pueden leer en voz alta: el motor de voz no se ha iniciado.
Compruebe que speech-dispatcher funciona con: spd-say hola</translation>
    </message>
    <message>
        <source>The language of the %1 face is not known: choose it under Speech, Languages...</source>
        <translation>No se conoce el idioma de la cara %1: elíjalo en Voz, Idiomas...</translation>
    </message>
    <message>
        <source>No voice for %1 is installed</source>
        <translation>No hay ninguna voz instalada para %1</translation>
    </message>
</context>
<context>
    <name>SpeechLanguagesDialog</name>
    <message>
        <source>Speech Languages</source>
        <translation>Idiomas de la voz</translation>
    </message>
    <message>
        <source>Each face is read in a voice of its language. The choice holds for every set with the same titles; a voice holds for its language.</source>
        <translation>Cada cara se lee con una voz de su idioma. La elección vale para todo juego con los mismos títulos; una voz vale para su idioma.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Voz</translation>
    </message>
    <message>
        <source>&amp;Front face (%1):</source>
        <translation>Cara &amp;delantera (%1):</translation>
    </message>
    <message>
        <source>&amp;Back face (%1):</source>
        <translation>Cara &amp;trasera (%1):</translation>
    </message>
    <message>
        <source>Language of the %1 face</source>
        <translation>Idioma de la cara %1</translation>
    </message>
    <message>
        <source>Not chosen</source>
        <translation>Sin elegir</translation>
    </message>
    <message>
        <source>Voice of the %1 face</source>
        <translation>Voz de la cara %1</translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <translation>&amp;Probar</translation>
    </message>
    <message>
        <source>Test the %1 face</source>
        <translation>Probar la cara %1</translation>
    </message>
    <message>
        <source>Choose a language first</source>
        <translation>Elija primero un idioma</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automática</translation>
    </message>
    <message>
        <source>No voice for %1 is installed</source>
        <translation>No hay ninguna voz instalada para %1</translation>
    </message>
    <message>
        <source>Automatic (%1)</source>
        <translation>Automática (%1)</translation>
    </message>
</context>
<context>
    <name>SpeechMenu</name>
    <message>
        <source>&amp;Speech</source>
        <translation>&amp;Voz</translation>
    </message>
    <message>
        <source>&amp;Read Card</source>
        <translation>&amp;Leer tarjeta</translation>
    </message>
    <message>
        <source>Read &amp;Automatically</source>
        <translation>Leer &amp;automáticamente</translation>
    </message>
    <message>
        <source>&amp;Languages...</source>
        <translation>&amp;Idiomas...</translation>
    </message>
    <message>
        <source>The speech settings could not be kept in %1. They hold until the window is closed.</source>
        <translation>Los ajustes de la voz no se pudieron guardar en %1. Valen hasta que se cierre la ventana.</translation>
    </message>
    <message>
        <source>Speech</source>
        <translation>Voz</translation>
    </message>
</context>
<context>
    <name>StartWindow</name>
    <message>
        <source>Mnemo Cards</source>
        <translation>Mnemo Cards</translation>
    </message>
    <message>
        <source>&amp;About Mnemo Cards</source>
        <translation>&amp;Acerca de Mnemo Cards</translation>
    </message>
    <message>
        <source>Edit Set</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>View Set</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>Print Set</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>&amp;Study</source>
        <translation>&amp;Estudio</translation>
    </message>
    <message>
        <source>&amp;Review Due Cards...</source>
        <translation>&amp;Repasar tarjetas pendientes...</translation>
    </message>
    <message>
        <source>&amp;Library...</source>
        <translation>&amp;Biblioteca...</translation>
    </message>
    <message>
        <source>&amp;Statistics...</source>
        <translation>&amp;Estadísticas...</translation>
    </message>
</context>
<context>
    <name>StatisticsWindow</name>
    <message>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>&amp;Show:</source>
        <translation>&amp;Mostrar:</translation>
    </message>
    <message>
        <source>This set</source>
        <translation>Este juego</translation>
    </message>
    <message>
        <source>Whole history</source>
        <translation>Todo el historial</translation>
    </message>
    <message>
        <source>Reviews a day</source>
        <translation>Repasos por día</translation>
    </message>
    <message>
        <source>True retention by month</source>
        <translation>Retención real por mes</translation>
    </message>
    <message>
        <source>Due in the next 30 days</source>
        <translation>Pendientes en los próximos 30 días</translation>
    </message>
    <message>
        <source>Learned cards by stability</source>
        <translation>Tarjetas aprendidas por estabilidad</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Reviews in the last year</source>
        <translation>Repasos del último año</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Tarjetas</translation>
    </message>
    <message>
        <source>The review history could not be read: %1</source>
        <translation>No se pudo leer el historial de repasos: %1</translation>
    </message>
    <message>
        <source>%1: no reviews</source>
        <translation>%1: sin repasos</translation>
    </message>
    <message>
        <source>%1: %2 reviews, %3 minutes</source>
        <translation>%1: %2 repasos, %3 minutos</translation>
    </message>
    <message>
        <source>%1 reviews on %2 of the last 365 days, %3 minutes in all.</source>
        <translation>%1 repasos en %2 de los últimos 365 días, %3 minutos en total.</translation>
    </message>
    <message>
        <source>%1 minutes a day on the days studied.</source>
        <translation>%1 minutos por día de estudio.</translation>
    </message>
    <message>
        <source>%1: %2 % of %3 reviews remembered</source>
        <translation>%1: %2 % de %3 repasos recordados</translation>
    </message>
    <message>
        <source>No reviews of learned cards yet.</source>
        <translation>Aún no hay repasos de tarjetas aprendidas.</translation>
    </message>
    <message>
        <source>%1: %2 due, %3 expected to be forgotten</source>
        <translation>%1: %2 pendientes, %3 se olvidarán según lo previsto</translation>
    </message>
    <message>
        <source>Nothing is due in the next 30 days.</source>
        <translation>Nada pendiente en los próximos 30 días.</translation>
    </message>
    <message>
        <source>%1 new, %2 learning, %3 learned</source>
        <translation>%1 nuevas, %2 en aprendizaje, %3 aprendidas</translation>
    </message>
    <message>
        <source>under a week</source>
        <translation>menos de una semana</translation>
    </message>
    <message>
        <source>under a month</source>
        <translation>menos de un mes</translation>
    </message>
    <message>
        <source>under a year</source>
        <translation>menos de un año</translation>
    </message>
    <message>
        <source>a year or more</source>
        <translation>un año o más</translation>
    </message>
    <message>
        <source>Stability %1: %2 cards</source>
        <translation>Estabilidad %1: %2 tarjetas</translation>
    </message>
    <message>
        <source>Recall after a first Remembered</source>
        <translation>Recuerdo tras un primer «Recordada»</translation>
    </message>
    <message>
        <source>Fitted to %1 reviews (solid), beside the default parameters (dashed).</source>
        <translation>Ajustado a %1 repasos (línea continua), junto a los parámetros por omisión (discontinua).</translation>
    </message>
    <message>
        <source>No parameters fitted yet: the default parameters.</source>
        <translation>Aún no hay parámetros ajustados: los parámetros por omisión.</translation>
    </message>
</context>
<context>
    <name>StudyCommands</name>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 no existe.</translation>
    </message>
    <message>
        <source>reviews: %1, cards: %2, lines skipped: %3</source>
        <translation>repasos: %1, tarjetas: %2, líneas omitidas: %3</translation>
    </message>
    <message>
        <source>%1 scored</source>
        <translation>%1 evaluados</translation>
    </message>
    <message>
        <source>log loss %1</source>
        <translation>pérdida logarítmica %1</translation>
    </message>
    <message>
        <source>AUC %1</source>
        <translation>AUC %1</translation>
    </message>
    <message>
        <source>RMSE (20 bins) %1</source>
        <translation>RMSE (20 intervalos) %1</translation>
    </message>
    <message>
        <source>mean next interval at %1 %: %2 days</source>
        <translation>intervalo siguiente medio al %1 %: %2 días</translation>
    </message>
    <message>
        <source>The fit was stopped.</source>
        <translation>El ajuste se detuvo.</translation>
    </message>
    <message>
        <source>Reviews to learn from: %1. The defaults are kept until there are %2.</source>
        <translation>Repasos de los que aprender: %1. Se mantienen los valores por omisión hasta que haya %2.</translation>
    </message>
    <message>
        <source>Reviews to learn from: %1. Only the first stabilities are fitted until there are %2.</source>
        <translation>Repasos de los que aprender: %1. Solo se ajustan las primeras estabilidades hasta que haya %2.</translation>
    </message>
    <message>
        <source>defaults</source>
        <translation>valores por omisión</translation>
    </message>
    <message>
        <source>fitted</source>
        <translation>ajustados</translation>
    </message>
    <message>
        <source>%1: log loss %2, RMSE (20 bins) %3</source>
        <translation>%1: pérdida logarítmica %2, RMSE (20 intervalos) %3</translation>
    </message>
</context>
<context>
    <name>StudyOptionsKeeper</name>
    <message>
        <source>The study options could not be kept in %1. They hold until the review window is closed.

%2</source>
        <translation>No se pudieron guardar las opciones de estudio en %1. Valen hasta que se cierre la ventana de repaso.

%2</translation>
    </message>
    <message>
        <source>Mnemo Cards</source>
        <translation>Mnemo Cards</translation>
    </message>
</context>
<context>
    <name>StudyTexts</name>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 día</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 días</translation>
    </message>
    <message>
        <source>1 month</source>
        <translation>1 mes</translation>
    </message>
    <message>
        <source>%1 months</source>
        <translation>%1 meses</translation>
    </message>
    <message>
        <source>1 year</source>
        <translation>1 año</translation>
    </message>
    <message>
        <source>%1 years</source>
        <translation>%1 años</translation>
    </message>
    <message>
        <source>%1 due, %2 new, %3 learned</source>
        <translation>Pendientes: %1, nuevas: %2, aprendidas: %3</translation>
    </message>
    <message>
        <source>Nothing is due.</source>
        <translation>No hay nada pendiente.</translation>
    </message>
    <message>
        <source>Nothing is due. The next card is due now.</source>
        <translation>No hay nada pendiente. La próxima tarjeta toca ahora.</translation>
    </message>
    <message>
        <source>Nothing is due. The next card is due in %1.</source>
        <translation>No hay nada pendiente. La próxima tarjeta toca dentro de %1.</translation>
    </message>
    <message>
        <source>No reviews in the last 30 days.</source>
        <translation>Ningún repaso en los últimos 30 días.</translation>
    </message>
    <message>
        <source>Remembered in the last 30 days: %1 % of 1 review</source>
        <translation>Recordadas en los últimos 30 días: %1 % de 1 repaso</translation>
    </message>
    <message>
        <source>Remembered in the last 30 days: %1 % of %2 reviews</source>
        <translation>Recordadas en los últimos 30 días: %1 % de %2 repasos</translation>
    </message>
    <message>
        <source>1 line of the review history %1 is not a review and was skipped.</source>
        <translation>1 línea del historial de repasos %1 no es un repaso y se omitió.</translation>
    </message>
    <message>
        <source>%1 lines of the review history %2 are not reviews and were skipped.</source>
        <translation>%1 líneas del historial de repasos %2 no son repasos y se omitieron.</translation>
    </message>
    <message>
        <source>%1 due, %2 learning, %3 new, %4 learned</source>
        <translation>Pendientes: %1, en aprendizaje: %2, nuevas: %3, aprendidas: %4</translation>
    </message>
    <message>
        <source>%1 answered, %2 left</source>
        <translation>%1 respondidas, %2 por responder</translation>
    </message>
</context>
<context>
    <name>TableWindow</name>
    <message>
        <source>Edit as Table</source>
        <translation>Editar como tabla</translation>
    </message>
    <message>
        <source>&amp;Find:</source>
        <translation>&amp;Encontrar:</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Encontrar</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Tarjetas</translation>
    </message>
    <message>
        <source>&amp;Insert Card</source>
        <translation>&amp;Insertar tarjeta</translation>
    </message>
    <message>
        <source>&amp;Delete Cards</source>
        <translation>&amp;Borrar tarjetas</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>&amp;Subir</translation>
    </message>
    <message>
        <source>Move Do&amp;wn</source>
        <translation>Ba&amp;jar</translation>
    </message>
    <message>
        <source>U&amp;ndo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>A set holds at most %1 cards.</source>
        <translation>Un juego contiene como máximo %1 tarjetas.</translation>
    </message>
    <message>
        <source>The %1 rows pasted would make %2 cards, and a set holds at most %3. Paste the first %4 rows?</source>
        <translation>Las %1 filas pegadas harían %2 tarjetas, y un juego contiene como máximo %3. ¿Pegar las primeras %4 filas?</translation>
    </message>
    <message>
        <source>A set keeps at least one card: leave one card out of the selection.</source>
        <translation>Un juego conserva al menos una tarjeta: deje una tarjeta fuera de la selección.</translation>
    </message>
    <message>
        <source>Are you sure you wish to delete these %1 cards?</source>
        <translation>¿Seguro que desea borrar estas %1 tarjetas?</translation>
    </message>
</context>
<context>
    <name>TextBox</name>
    <message>
        <source>Full: %1 characters at most</source>
        <translation>Lleno: %1 caracteres como máximo</translation>
    </message>
</context>
<context>
    <name>ViewerTexts</name>
    <message>
        <source>Sequential Backward</source>
        <translation>En orden, hacia atrás</translation>
    </message>
    <message>
        <source>Random, Repeating</source>
        <translation>Al azar, con repeticiones</translation>
    </message>
    <message>
        <source>Random, Non-repeating</source>
        <translation>Al azar, sin repeticiones</translation>
    </message>
    <message>
        <source>Sequential Forward</source>
        <translation>En orden, hacia delante</translation>
    </message>
    <message>
        <source>%1 first, then %2</source>
        <translation>Primero %1, luego %2</translation>
    </message>
    <message>
        <source>blank</source>
        <comment>an empty card face</comment>
        <translation>vacía</translation>
    </message>
    <message>
        <source>%1 face: %2</source>
        <translation>Cara %1: %2</translation>
    </message>
</context>
<context>
    <name>ViewerWindow</name>
    <message>
        <source>Mnemo Cards</source>
        <translation>Mnemo Cards</translation>
    </message>
    <message>
        <source>&amp;Load Set</source>
        <translation>&amp;Cargar juego</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>Prev.</source>
        <translation>Ant.</translation>
    </message>
    <message>
        <source>Next Card</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Flip Card</source>
        <translation>Voltear</translation>
    </message>
    <message>
        <source>Start Over</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Card Number: %1</source>
        <translation>Tarjeta n.º: %1</translation>
    </message>
    <message>
        <source>%1 face</source>
        <translation>Cara: %1</translation>
    </message>
    <message>
        <source>Total Cards: %1</source>
        <translation>Total de tarjetas: %1</translation>
    </message>
    <message>
        <source>The set has no cards</source>
        <translation>El juego no tiene tarjetas</translation>
    </message>
</context>
<context>
    <name>ViewingOptionsDialog</name>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Card Order</source>
        <translation>Orden de las tarjetas</translation>
    </message>
    <message>
        <source>Sequential Forward</source>
        <translation>En orden, hacia delante</translation>
    </message>
    <message>
        <source>Sequential Backward</source>
        <translation>En orden, hacia atrás</translation>
    </message>
    <message>
        <source>Random Repeating</source>
        <translation>Al azar con repeticiones</translation>
    </message>
    <message>
        <source>Random Non-repeating</source>
        <translation>Al azar sin repeticiones</translation>
    </message>
    <message>
        <source>Card Face</source>
        <translation>Cara de las tarjetas</translation>
    </message>
    <message>
        <source>Color Changes?</source>
        <translation>¿Cambiar color?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>VocabularyFile</name>
    <message>
        <source>An element has more than %1 attributes, far more than any vocabulary file has, so it was not read.</source>
        <translation>Un elemento tiene más de %1 atributos, muchos más que cualquier archivo de vocabulario, así que no se leyó.</translation>
    </message>
    <message>
        <source>A start tag is longer than %1 KB, far longer than in any vocabulary file, so it was not read.</source>
        <translation>Una etiqueta de apertura supera los %1 KB, mucho más que en cualquier archivo de vocabulario, así que no se leyó.</translation>
    </message>
    <message>
        <source>Its elements are nested more than %1 deep, far deeper than in any vocabulary file, so it was not read.</source>
        <translation>Sus elementos están anidados a más de %1 niveles, mucho más que en cualquier archivo de vocabulario, así que no se leyó.</translation>
    </message>
</context>
<context>
    <name>VocabularyReader</name>
    <message>
        <source>It is not a well-formed vocabulary file. Line %1: %2</source>
        <translation>No es un archivo de vocabulario bien formado. Línea %1: %2</translation>
    </message>
    <message>
        <source>It declares entities of its own, which vocabulary files never do, so it was not read.</source>
        <translation>Declara entidades propias, algo que los archivos de vocabulario nunca hacen, así que no se leyó.</translation>
    </message>
    <message>
        <source>It is not a vocabulary file: its outermost element is &lt;%1&gt;, not &lt;kvtml&gt;.</source>
        <translation>No es un archivo de vocabulario: su elemento más externo es &lt;%1&gt;, no &lt;kvtml&gt;.</translation>
    </message>
</context>
</TS>
