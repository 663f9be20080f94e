<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AnkiCollectionReader</name>
    <message>
        <source>The package&apos;s collection cannot be read: %1</source>
        <translation>Die Sammlung des Pakets lässt sich nicht lesen: %1</translation>
    </message>
    <message>
        <source>SQLite could not start.</source>
        <translation>SQLite konnte nicht starten.</translation>
    </message>
    <message>
        <source>The package&apos;s collection is not an SQLite database.</source>
        <translation>Die Sammlung des Pakets ist keine SQLite-Datenbank.</translation>
    </message>
    <message>
        <source>it has no table &quot;%1&quot;.</source>
        <translation>ihr fehlt die Tabelle „%1“.</translation>
    </message>
    <message>
        <source>its table &quot;col&quot; is empty.</source>
        <translation>ihre Tabelle „col“ ist leer.</translation>
    </message>
    <message>
        <source>The package holds %1 notes; at most %2 can be imported at once.</source>
        <translation>Das Paket enthält %1 Notizen; höchstens %2 lassen sich auf einmal importieren.</translation>
    </message>
    <message>
        <source>The package holds %1 cards; at most %2 can be imported at once.</source>
        <translation>Das Paket enthält %1 Karten; höchstens %2 lassen sich auf einmal importieren.</translation>
    </message>
    <message>
        <source>The package holds %1 reviews; at most %2 can be imported at once.</source>
        <translation>Das Paket enthält %1 Wiederholungen; höchstens %2 lassen sich auf einmal importieren.</translation>
    </message>
</context>
<context>
    <name>AnkiImport</name>
    <message>
        <source>Deck</source>
        <translation>Stapel</translation>
    </message>
    <message>
        <source>The folder %1 could not be made.</source>
        <translation>Der Ordner %1 konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Making %1 failed</source>
        <translation>Das Anlegen von %1 ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>The package holds no cards.</source>
        <translation>Das Paket enthält keine Karten.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>Den Ordner %1 gibt es nicht.</translation>
    </message>
    <message>
        <source>%1, %2 and %3 from %4</source>
        <translation>%1, %2 und %3 aus %4</translation>
    </message>
    <message>
        <source>1 set</source>
        <translation>1 Satz</translation>
    </message>
    <message>
        <source>%1 sets</source>
        <translation>%1 Sätze</translation>
    </message>
    <message>
        <source>1 card</source>
        <translation>1 Karte</translation>
    </message>
    <message>
        <source>%1 cards</source>
        <translation>%1 Karten</translation>
    </message>
    <message>
        <source>1 review</source>
        <translation>1 Wiederholung</translation>
    </message>
    <message>
        <source>%1 reviews</source>
        <translation>%1 Wiederholungen</translation>
    </message>
    <message>
        <source>1 picture</source>
        <translation>1 Bild</translation>
    </message>
    <message>
        <source>%1 pictures</source>
        <translation>%1 Bilder</translation>
    </message>
    <message>
        <source>1 sound</source>
        <translation>1 Ton</translation>
    </message>
    <message>
        <source>%1 sounds</source>
        <translation>%1 Töne</translation>
    </message>
    <message>
        <source>1 review without a card</source>
        <translation>1 Wiederholung ohne Karte</translation>
    </message>
    <message>
        <source>%1 reviews without a card</source>
        <translation>%1 Wiederholungen ohne Karte</translation>
    </message>
    <message>
        <source>1 manual or rescheduling entry</source>
        <translation>1 manueller oder Umplanungseintrag</translation>
    </message>
    <message>
        <source>%1 manual or rescheduling entries</source>
        <translation>%1 manuelle oder Umplanungseinträge</translation>
    </message>
    <message>
        <source>1 review already in the history</source>
        <translation>1 Wiederholung, die schon im Verlauf stand</translation>
    </message>
    <message>
        <source>%1 reviews already in the history</source>
        <translation>%1 Wiederholungen, die schon im Verlauf standen</translation>
    </message>
    <message>
        <source>1 card without text</source>
        <translation>1 Karte ohne Text</translation>
    </message>
    <message>
        <source>%1 cards without text</source>
        <translation>%1 Karten ohne Text</translation>
    </message>
    <message>
        <source>1 text cut to 128 characters</source>
        <translation>1 Text auf 128 Zeichen gekürzt</translation>
    </message>
    <message>
        <source>%1 texts cut to 128 characters</source>
        <translation>%1 Texte auf 128 Zeichen gekürzt</translation>
    </message>
    <message>
        <source>%1; left out: %2</source>
        <translation>%1; ausgelassen: %2</translation>
    </message>
</context>
<context>
    <name>AnkiImportCommand</name>
    <message>
        <source>Nothing was written.</source>
        <translation>Es wurde nichts geschrieben.</translation>
    </message>
</context>
<context>
    <name>AnkiImportCommands</name>
    <message>
        <source>Import Anki Package</source>
        <translation>Anki-Paket importieren</translation>
    </message>
    <message>
        <source>Anki packages (*.apkg, *.colpkg)|*.apkg *.colpkg|All files (*)|*</source>
        <translation>Anki-Pakete (*.apkg, *.colpkg)|*.apkg *.colpkg|Alle Dateien (*)|*</translation>
    </message>
    <message>
        <source>Folder for the Card Sets</source>
        <translation>Ordner für die Kartensätze</translation>
    </message>
    <message>
        <source>Importing %1...</source>
        <translation>%1 wird importiert...</translation>
    </message>
    <message>
        <source>%1 could not be imported.
%2
Nothing was written.</source>
        <translation>%1 konnte nicht importiert werden.
%2
Es wurde nichts geschrieben.</translation>
    </message>
</context>
<context>
    <name>AnkiPackage</name>
    <message>
        <source>This is not an Anki package that can be read: %1</source>
        <translation>Dies ist kein lesbares Anki-Paket: %1</translation>
    </message>
    <message>
        <source>it has no %1.</source>
        <translation>ihm fehlt %1.</translation>
    </message>
    <message>
        <source>its %1 claims %2 MB unpacked, more than can be read.</source>
        <translation>sein %1 gibt entpackt %2 MB an, mehr als sich lesen lässt.</translation>
    </message>
    <message>
        <source>its %1 cannot be unpacked.</source>
        <translation>sein %1 lässt sich nicht entpacken.</translation>
    </message>
    <message>
        <source>its %1 unpacks to more than can be read.</source>
        <translation>sein %1 ergibt entpackt mehr, als sich lesen lässt.</translation>
    </message>
    <message>
        <source>its %1 is damaged.</source>
        <translation>sein %1 ist beschädigt.</translation>
    </message>
    <message>
        <source>its list of files is damaged.</source>
        <translation>seine Liste der Dateien ist beschädigt.</translation>
    </message>
    <message>
        <source>it holds a file named &quot;%1&quot;, which leads out of its folder.</source>
        <translation>es enthält eine Datei namens „%1“, die aus seinem Ordner hinausführt.</translation>
    </message>
    <message>
        <source>This package was made by a version of Anki that this program does not know. Export it from Anki with &quot;Support older Anki versions&quot; ticked, and import that.</source>
        <translation>Dieses Paket stammt von einer Anki-Version, die dieses Programm nicht kennt. Exportieren Sie es in Anki mit angekreuztem „Support older Anki versions“ und importieren Sie dieses.</translation>
    </message>
    <message>
        <source>it holds no collection.</source>
        <translation>es enthält keine Sammlung.</translation>
    </message>
    <message>
        <source>its %1 is damaged or unpacks to more than can be read.</source>
        <translation>sein %1 ist beschädigt oder ergibt entpackt mehr, als sich lesen lässt.</translation>
    </message>
    <message>
        <source>it is not a zip file.</source>
        <translation>es ist keine ZIP-Datei.</translation>
    </message>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 gibt es nicht.</translation>
    </message>
    <message>
        <source>it is not a file.</source>
        <translation>es ist keine Datei.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: %2</source>
        <translation>%1 lässt sich nicht öffnen: %2</translation>
    </message>
</context>
<context>
    <name>AnyCardSetFile</name>
    <message>
        <source>Card Sets (*.crd)</source>
        <translation>Kartensätze (*.crd)</translation>
    </message>
    <message>
        <source>Tab-Separated Text (*.txt *.tsv)</source>
        <translation>Tabulatorgetrennter Text (*.txt *.tsv)</translation>
    </message>
    <message>
        <source>Comma-Separated Values (*.csv)</source>
        <translation>Kommagetrennte Werte (*.csv)</translation>
    </message>
    <message>
        <source>KDE Vocabulary Files (*.kvtml)</source>
        <translation>KDE-Vokabeldateien (*.kvtml)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Alle Dateien (*.*)</translation>
    </message>
</context>
<context>
    <name>BinaryFile</name>
    <message>
        <source>It is not a card set: it is a PDF document.</source>
        <translation>Sie ist kein Kartensatz: Sie ist ein PDF-Dokument.</translation>
    </message>
    <message>
        <source>It is not a card set: it is a PNG picture.</source>
        <translation>Sie ist kein Kartensatz: Sie ist ein PNG-Bild.</translation>
    </message>
    <message>
        <source>It is not a card set: it is a JPEG picture.</source>
        <translation>Sie ist kein Kartensatz: Sie ist ein JPEG-Bild.</translation>
    </message>
    <message>
        <source>It is not a card set: it is a GIF picture.</source>
        <translation>Sie ist kein Kartensatz: Sie ist ein GIF-Bild.</translation>
    </message>
    <message>
        <source>It is not a card set: it is a zip archive (an Anki package can be brought in with the library&apos;s Anki import).</source>
        <translation>Sie ist kein Kartensatz: Sie ist ein ZIP-Archiv (ein Anki-Paket lässt sich mit dem Anki-Import der Bibliothek übernehmen).</translation>
    </message>
    <message>
        <source>It is not a card set: it is a gzip-compressed file.</source>
        <translation>Sie ist kein Kartensatz: Sie ist eine mit gzip komprimierte Datei.</translation>
    </message>
    <message>
        <source>It is not a card set: it is a program or a library.</source>
        <translation>Sie ist kein Kartensatz: Sie ist ein Programm oder eine Bibliothek.</translation>
    </message>
    <message>
        <source>It is not a card set: it holds NUL bytes, which no text file holds.</source>
        <translation>Sie ist kein Kartensatz: Sie enthält NUL-Bytes, die keine Textdatei enthält.</translation>
    </message>
</context>
<context>
    <name>CardDisplay</name>
    <message>
        <source>Card text</source>
        <translation>Kartentext</translation>
    </message>
</context>
<context>
    <name>CardSet</name>
    <message>
        <source>English</source>
        <translation>Englisch</translation>
    </message>
    <message>
        <source>Load a set of mnemo cards or enter text.</source>
        <translation>Laden Sie einen Satz Lernkarten oder geben Sie Text ein.</translation>
    </message>
    <message>
        <source>There is a limit of 200 cards per set.</source>
        <translation>Ein Satz hat höchstens 200 Karten.</translation>
    </message>
</context>
<context>
    <name>CardSetCommands</name>
    <message>
        <source>A card text that begins with a space or a double quote, or holds a comma or a line break, cannot keep its double quotes in a card-set file.
Its double quotes were saved as “ and ” in %1.</source>
        <translation>Ein Kartentext, der mit einem Leerzeichen oder einem doppelten Anführungszeichen beginnt oder ein Komma oder einen Zeilenumbruch enthält, kann seine doppelten Anführungszeichen in einer Kartensatzdatei nicht behalten.
Seine doppelten Anführungszeichen wurden in %1 als “ und ” gespeichert.</translation>
    </message>
    <message>
        <source>It is another program&apos;s word list or vocabulary file, not a card-set file: cards are appended only to a card-set file.</source>
        <translation>Sie ist die Wortliste oder Vokabeldatei eines anderen Programms, keine Kartensatzdatei: Karten werden nur an eine Kartensatzdatei angehängt.</translation>
    </message>
    <message>
        <source>The card set could not be loaded from %1

%2</source>
        <translation>Der Kartensatz konnte nicht aus %1 geladen werden

%2</translation>
    </message>
    <message>
        <source>Not all of %1 fit into a card set.

%2</source>
        <translation>Nicht alles aus %1 passt in einen Kartensatz.

%2</translation>
    </message>
    <message>
        <source>The card set could not be saved to %1

%2</source>
        <translation>Der Kartensatz konnte nicht in %1 gespeichert werden

%2</translation>
    </message>
    <message>
        <source>The cards could not be appended to %1

%2</source>
        <translation>Die Karten konnten nicht an %1 angehängt werden

%2</translation>
    </message>
    <message>
        <source>When %1 was last saved, the program was stopped before the file was complete, so it may have lost cards. A copy of what it held before was kept.

Do you want to put that copy back into the file? No keeps the file as it is and deletes the copy.</source>
        <translation>Als %1 zuletzt gespeichert wurde, wurde das Programm beendet, bevor die Datei vollständig war, daher können Karten verloren gegangen sein. Eine Kopie des vorherigen Inhalts wurde aufbewahrt.

Möchten Sie diese Kopie in die Datei zurückschreiben? Nein lässt die Datei, wie sie ist, und löscht die Kopie.</translation>
    </message>
    <message>
        <source>The copy could not be put back into %1

%2</source>
        <translation>Die Kopie konnte nicht in %1 zurückgeschrieben werden

%2</translation>
    </message>
    <message>
        <source>%1 already exists. Do you want to replace it?</source>
        <translation>%1 existiert bereits. Möchten Sie die Datei ersetzen?</translation>
    </message>
    <message>
        <source>%1 holds %2 cards, of which only the first %3 were loaded. Saving the set replaces it and keeps only those %3. Do you want to replace it?</source>
        <translation>%1 enthält %2 Karten, von denen nur die ersten %3 geladen wurden. Beim Speichern des Satzes wird die Datei ersetzt und behält nur diese %3. Möchten Sie sie ersetzen?</translation>
    </message>
</context>
<context>
    <name>CardSetFile</name>
    <message>
        <source>The file is larger than %1 MB, far larger than a card set, so nothing was appended.</source>
        <translation>Die Datei ist größer als %1 MB, weit größer als ein Kartensatz, daher wurde nichts angehängt.</translation>
    </message>
    <message>
        <source>It is not a card set: it is far larger than a set of %1 cards can be.</source>
        <translation>Sie ist kein Kartensatz: Sie ist weit größer, als ein Satz von %1 Karten sein kann.</translation>
    </message>
    <message>
        <source>The file holds no cards.</source>
        <translation>Die Datei enthält keine Karten.</translation>
    </message>
    <message>
        <source>The cards hold characters that this file&apos;s character set (Windows-1252) cannot store, so nothing was appended. Save the set to a file of its own instead.</source>
        <translation>Die Karten enthalten Zeichen, die der Zeichensatz dieser Datei (Windows-1252) nicht speichern kann, daher wurde nichts angehängt. Speichern Sie den Satz stattdessen in einer eigenen Datei.</translation>
    </message>
    <message>
        <source>The file could not be examined</source>
        <translation>Die Datei konnte nicht untersucht werden</translation>
    </message>
</context>
<context>
    <name>CardTableModel</name>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Edit, drill and print sets of two-sided study cards.
With FILE, the card set in FILE is loaded at start-up. With --print-pdf,
the cards of FILE are written to OUT.pdf as printed sheets, with no
window.</source>
        <translation>Kartensätze mit zweiseitigen Lernkarten bearbeiten, üben und drucken.
Mit FILE wird beim Start der Kartensatz in FILE geladen. Mit --print-pdf
werden die Karten aus FILE als gedruckte Bögen in OUT.pdf geschrieben,
ohne Fenster.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Diese Hilfe anzeigen und beenden.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Die Version anzeigen und beenden.</translation>
    </message>
    <message>
        <source>Write the sheets of the card set to the PDF file OUT.pdf.</source>
        <translation>Die Bögen des Kartensatzes in die PDF-Datei OUT.pdf schreiben.</translation>
    </message>
    <message>
        <source>The face printed: front (default), back, or both: a page of fronts and a page of their backs for each sheet, for long-side two-sided printing.</source>
        <translation>Die gedruckte Seite: front (Vorderseite, Vorgabe), back (Rückseite) oder both (beide): für jeden Bogen eine Seite mit den Vorderseiten und eine mit ihren Rückseiten, für beidseitigen Druck an der langen Kante.</translation>
    </message>
    <message>
        <source>The card outlines: borders (default), corners or none.</source>
        <translation>Die Kartenumrisse: borders (ganze Ränder, Vorgabe), corners (nur Ecken) oder none (keine).</translation>
    </message>
    <message>
        <source>The first card printed (default 1).</source>
        <translation>Die erste gedruckte Karte (Vorgabe 1).</translation>
    </message>
    <message>
        <source>The last card printed (default the set&apos;s last).</source>
        <translation>Die letzte gedruckte Karte (Vorgabe die letzte des Satzes).</translation>
    </message>
    <message>
        <source>The card font (default the one chosen in the program).</source>
        <translation>Die Kartenschrift (Vorgabe die im Programm gewählte).</translation>
    </message>
    <message>
        <source>The paper: a4 or letter (default the desktop&apos;s).</source>
        <translation>Das Papier: a4 oder letter (Vorgabe das der Arbeitsumgebung).</translation>
    </message>
    <message>
        <source>The card set to load, or with --print-pdf the set to print (SET.crd).</source>
        <translation>Der zu ladende Kartensatz, mit --print-pdf der zu druckende Satz (SET.crd).</translation>
    </message>
    <message>
        <source>One card set only, not %1: %2.</source>
        <translation>Nur ein Kartensatz, nicht %1: %2.</translation>
    </message>
    <message>
        <source>--%1 is an option of --print-pdf.</source>
        <translation>--%1 ist eine Option von --print-pdf.</translation>
    </message>
    <message>
        <source>--print-pdf needs the name of the PDF file.</source>
        <translation>--print-pdf braucht den Namen der PDF-Datei.</translation>
    </message>
    <message>
        <source>--print-pdf needs the card set to print.</source>
        <translation>--print-pdf braucht den zu druckenden Kartensatz.</translation>
    </message>
    <message>
        <source>--side takes front, back or both, not &apos;%1&apos;.</source>
        <translation>--side nimmt front, back oder both, nicht „%1“.</translation>
    </message>
    <message>
        <source>--outline takes borders, corners or none, not &apos;%1&apos;.</source>
        <translation>--outline nimmt borders, corners oder none, nicht „%1“.</translation>
    </message>
    <message>
        <source>--%1 takes a card number from 1 on, not &apos;%2&apos;.</source>
        <translation>--%1 nimmt eine Kartennummer ab 1, nicht „%2“.</translation>
    </message>
    <message>
        <source>--from %1 comes after --to %2.</source>
        <translation>--from %1 liegt hinter --to %2.</translation>
    </message>
    <message>
        <source>--paper takes a4 or letter, not &apos;%1&apos;.</source>
        <translation>--paper nimmt a4 oder letter, nicht „%1“.</translation>
    </message>
    <message>
        <source>Mnemo Cards %1</source>
        <translation>Mnemo Cards %1</translation>
    </message>
    <message>
        <source>What the cards are printed on: three (default; three cards to a sheet of the paper), index-5x3 or index-6x4 (index cards, one to a page of their size), business (ten 3.5 x 2 in cards to a Letter sheet) or business-a4 (ten 85 x 55 mm cards to an A4 sheet).</source>
        <translation>Worauf die Karten gedruckt werden: three (Vorgabe; drei Karten auf einem Bogen des Papiers), index-5x3 oder index-6x4 (Karteikarten, eine auf einer Seite ihrer Größe), business (zehn Karten von 3,5 x 2 Zoll auf einem Letter-Bogen) oder business-a4 (zehn Karten von 85 x 55 mm auf einem A4-Bogen).</translation>
    </message>
    <message>
        <source>Move every back X mm right and Y mm down as seen on the back, each from -10 to 10 in steps of 0.1 (default 0,0).</source>
        <translation>Jede Rückseite, von der Rückseite aus gesehen, um X mm nach rechts und Y mm nach unten verschieben, beide von -10 bis 10 in Schritten von 0.1 (Vorgabe 0,0).</translation>
    </message>
    <message>
        <source>Write the alignment sheet, which measures how far the backs miss their fronts, instead of a card set.</source>
        <translation>Statt eines Kartensatzes den Justierbogen schreiben, der misst, wie weit die Rückseiten ihre Vorderseiten verfehlen.</translation>
    </message>
    <message>
        <source>Print how well the scheduler predicts the reviews of the review log LOG.csv (columns card_id, review_rating, review_time, review_duration), and exit.</source>
        <translation>Ausgeben, wie gut die Planung die Wiederholungen des Wiederholungsprotokolls LOG.csv vorhersagt (Spalten card_id, review_rating, review_time, review_duration), und beenden.</translation>
    </message>
    <message>
        <source>With --evaluate: the desired retention at which the cards&apos; mean next interval is told, 0.70 to 0.97 (default 0.90).</source>
        <translation>Mit --evaluate: die gewünschte Behaltensquote, für die der mittlere nächste Abstand der Karten genannt wird, 0.70 bis 0.97 (Vorgabe 0.90).</translation>
    </message>
    <message>
        <source>--retention is an option of --evaluate.</source>
        <translation>--retention ist eine Option von --evaluate.</translation>
    </message>
    <message>
        <source>--alignment-sheet prints no card set: leave out %1.</source>
        <translation>--alignment-sheet druckt keinen Kartensatz: Lassen Sie %1 weg.</translation>
    </message>
    <message>
        <source>--%1 is an option of a card set, not of --alignment-sheet.</source>
        <translation>--%1 ist eine Option für einen Kartensatz, nicht für --alignment-sheet.</translation>
    </message>
    <message>
        <source>--stock takes three, index-5x3, index-6x4, business or business-a4, not &apos;%1&apos;.</source>
        <translation>--stock nimmt three, index-5x3, index-6x4, business oder business-a4, nicht „%1“.</translation>
    </message>
    <message>
        <source>--stock %1 is printed on its own paper; --paper goes with --stock three.</source>
        <translation>--stock %1 wird auf eigenes Papier gedruckt; --paper gehört zu --stock three.</translation>
    </message>
    <message>
        <source>--back-offset takes two numbers from -10 to 10 in steps of 0.1, separated by a comma, as 1.5,-2; not &apos;%1&apos;.</source>
        <translation>--back-offset nimmt zwei Zahlen von -10 bis 10 in Schritten von 0.1, durch ein Komma getrennt, etwa 1.5,-2; nicht „%1“.</translation>
    </message>
    <message>
        <source>--due and --evaluate cannot be given together.</source>
        <translation>--due und --evaluate können nicht zusammen angegeben werden.</translation>
    </message>
    <message>
        <source>--evaluate takes one review log and nothing else.</source>
        <translation>--evaluate nimmt ein Wiederholungsprotokoll und sonst nichts.</translation>
    </message>
    <message>
        <source>--due needs the card set.</source>
        <translation>--due braucht den Kartensatz.</translation>
    </message>
    <message>
        <source>--evaluate needs the review log.</source>
        <translation>--evaluate braucht das Wiederholungsprotokoll.</translation>
    </message>
    <message>
        <source>--retention takes 0.70 to 0.97, not &apos;%1&apos;.</source>
        <translation>--retention nimmt 0.70 bis 0.97, nicht „%1“.</translation>
    </message>
    <message>
        <source>Print how many cards of the card set SET are due, new and learned, and exit. More card sets and folders may follow: a line for each set, then their total.</source>
        <translation>Ausgeben, wie viele Karten des Kartensatzes SET fällig, neu und gelernt sind, und beenden. Weitere Kartensätze und Ordner können folgen: eine Zeile je Satz, dann ihre Summe.</translation>
    </message>
    <message>
        <source>--due takes card sets and folders, and nothing else.</source>
        <translation>--due nimmt Kartensätze und Ordner und sonst nichts.</translation>
    </message>
    <message>
        <source>Import the Anki package PACKAGE (.apkg or .colpkg): a card set for each deck, 200 cards a file, and its reviews into the review history; print what was written, and exit.</source>
        <translation>Das Anki-Paket PACKAGE (.apkg oder .colpkg) importieren: ein Kartensatz für jeden Stapel, 200 Karten je Datei, und seine Wiederholungen in den Wiederholungsverlauf; ausgeben, was geschrieben wurde, und beenden.</translation>
    </message>
    <message>
        <source>--into is an option of --import-anki.</source>
        <translation>--into ist eine Option von --import-anki.</translation>
    </message>
    <message>
        <source>--import-anki takes one package and nothing else.</source>
        <translation>--import-anki nimmt ein Paket und sonst nichts.</translation>
    </message>
    <message>
        <source>--import-anki cannot be given with --%1.</source>
        <translation>--import-anki kann nicht zusammen mit --%1 angegeben werden.</translation>
    </message>
    <message>
        <source>--import-anki needs the package.</source>
        <translation>--import-anki braucht das Paket.</translation>
    </message>
    <message>
        <source>--into needs the folder.</source>
        <translation>--into braucht den Ordner.</translation>
    </message>
    <message>
        <source>With --import-anki: the folder the card sets are written into (default the library&apos;s first folder, or the current folder).</source>
        <translation>Mit --import-anki: der Ordner, in den die Kartensätze geschrieben werden (Vorgabe: der erste Ordner der Bibliothek oder der aktuelle Ordner).</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>„%1 --help“ gibt weitere Informationen.</translation>
    </message>
    <message>
        <source>With --evaluate: the scheduler&apos;s 21 parameters, separated by commas (default: the published defaults).</source>
        <translation>Mit --evaluate: die 21 Parameter der Planung, durch Kommas getrennt (Vorgabe: die veröffentlichten Standardwerte).</translation>
    </message>
    <message>
        <source>Fit the scheduler&apos;s 21 parameters to the review log LOG.csv, print them on one line, then the log loss and RMSE of the defaults and of the fit on that log, and exit.</source>
        <translation>Die 21 Parameter der Planung an das Wiederholungsprotokoll LOG.csv anpassen, sie in einer Zeile ausgeben, dann Log-Loss und RMSE der Standardwerte und der Anpassung auf diesem Protokoll, und beenden.</translation>
    </message>
    <message>
        <source>--%1 is an option of --evaluate.</source>
        <translation>--%1 ist eine Option von --evaluate.</translation>
    </message>
    <message>
        <source>--optimize cannot be given with --due or --evaluate.</source>
        <translation>--optimize kann nicht mit --due oder --evaluate angegeben werden.</translation>
    </message>
    <message>
        <source>--parameters is an option of --evaluate.</source>
        <translation>--parameters ist eine Option von --evaluate.</translation>
    </message>
    <message>
        <source>--parameters takes the scheduler&apos;s 21 parameters separated by commas, each within the bounds a fit keeps it in; not &apos;%1&apos;.</source>
        <translation>--parameters nimmt die 21 Parameter der Planung, durch Kommas getrennt, jeder in den Grenzen, in denen eine Anpassung ihn hält; nicht „%1“.</translation>
    </message>
    <message>
        <source>--optimize takes one review log and nothing else.</source>
        <translation>--optimize nimmt ein Wiederholungsprotokoll und sonst nichts.</translation>
    </message>
    <message>
        <source>--optimize needs the review log.</source>
        <translation>--optimize braucht das Wiederholungsprotokoll.</translation>
    </message>
    <message>
        <source>The Speech menu of the viewer and the review window reads cards aloud
through speech-dispatcher. Install it with voices in many languages:
  sudo apt-get install speech-dispatcher-espeak-ng qt6-speech-speechd-plugin</source>
        <translation>Das Menü Sprachausgabe des Betrachters und des Wiederholungsfensters liest Karten
über speech-dispatcher vor. So wird es mit Stimmen vieler Sprachen installiert:
  sudo apt-get install speech-dispatcher-espeak-ng qt6-speech-speechd-plugin</translation>
    </message>
</context>
<context>
    <name>DueCommand</name>
    <message>
        <source>1 set</source>
        <translation>1 Satz</translation>
    </message>
    <message>
        <source>%1 sets</source>
        <translation>%1 Sätze</translation>
    </message>
</context>
<context>
    <name>EditorWindow</name>
    <message>
        <source>Edit Card Set</source>
        <translation>Kartensatz bearbeiten</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;New Set</source>
        <translation>&amp;Neuer Kartensatz</translation>
    </message>
    <message>
        <source>&amp;Open Set</source>
        <translation>Kartensatz ö&amp;ffnen</translation>
    </message>
    <message>
        <source>Save Set &amp;As...</source>
        <translation>Kartensatz speichern &amp;unter...</translation>
    </message>
    <message>
        <source>App&amp;end to File</source>
        <translation>An Datei &amp;anhängen</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Set Font</source>
        <translation>&amp;Schrift wählen</translation>
    </message>
    <message>
        <source>&amp;Card</source>
        <translation>&amp;Karte</translation>
    </message>
    <message>
        <source>&amp;First Card</source>
        <translation>&amp;Erste Karte</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>&amp;Vorherige</translation>
    </message>
    <message>
        <source>Ne&amp;xt</source>
        <translation>&amp;Nächste</translation>
    </message>
    <message>
        <source>Las&amp;t Card</source>
        <translation>&amp;Letzte Karte</translation>
    </message>
    <message>
        <source>&amp;Goto</source>
        <translation>&amp;Gehe zu</translation>
    </message>
    <message>
        <source>Insert Card</source>
        <translation>Karte einfügen</translation>
    </message>
    <message>
        <source>Add Card</source>
        <translation>Karte anhängen</translation>
    </message>
    <message>
        <source>Delete Card</source>
        <translation>Karte löschen</translation>
    </message>
    <message>
        <source>Card Fronts are in:</source>
        <translation>Vorderseiten in:</translation>
    </message>
    <message>
        <source>Card Backs are in:</source>
        <translation>Rückseiten in:</translation>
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
        <translation>Zu Nr.</translation>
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
        <translation>Leere Karte anhängen</translation>
    </message>
    <message>
        <source>Del. Card</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Append Set to File</source>
        <translation>An Datei anhängen</translation>
    </message>
    <message>
        <source>New Set</source>
        <translation>Neuer Satz</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Ins. Blank Card</source>
        <translation>Leere einfügen</translation>
    </message>
    <message>
        <source>First Card</source>
        <translation>Erste Karte</translation>
    </message>
    <message>
        <source>Previous Card</source>
        <translation>Vorherige Karte</translation>
    </message>
    <message>
        <source>Next Card</source>
        <translation>Nächste Karte</translation>
    </message>
    <message>
        <source>Last Card</source>
        <translation>Letzte Karte</translation>
    </message>
    <message>
        <source>Total Cards in this Set: %1</source>
        <translation>Karten in diesem Satz: %1</translation>
    </message>
    <message>
        <source>Card %1 Front Text:</source>
        <translation>Karte %1 vorn:</translation>
    </message>
    <message>
        <source>Card %1 Back Text:</source>
        <translation>Karte %1 hinten:</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>command and its key</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Font:  %1</source>
        <translation>Schrift:  %1</translation>
    </message>
    <message>
        <source>Enter the card number you want to view.  It must be a number between 1 and %1.</source>
        <translation>Geben Sie die Nummer der Karte ein, die Sie sehen möchten.  Sie muss zwischen 1 und %1 liegen.</translation>
    </message>
    <message>
        <source>Enter Card Number</source>
        <translation>Kartennummer eingeben</translation>
    </message>
    <message>
        <source>Are you sure you wish to delete this card?</source>
        <translation>Möchten Sie diese Karte wirklich löschen?</translation>
    </message>
    <message>
        <source>You have made changes.
Do you wish to save them?</source>
        <translation>Sie haben Änderungen vorgenommen.
Möchten Sie sie speichern?</translation>
    </message>
    <message>
        <source>Changes Made</source>
        <translation>Änderungen vorgenommen</translation>
    </message>
    <message>
        <source>Load Set</source>
        <translation>Kartensatz laden</translation>
    </message>
    <message>
        <source>Save Set As...</source>
        <translation>Kartensatz speichern unter...</translation>
    </message>
    <message>
        <source>Append To Which File?</source>
        <translation>An welche Datei anhängen?</translation>
    </message>
    <message>
        <source>Card %1 of %2</source>
        <translation>Karte %1 von %2</translation>
    </message>
    <message>
        <source>&amp;Table</source>
        <translation>&amp;Tabelle</translation>
    </message>
    <message>
        <source>&amp;Edit as Table...</source>
        <translation>Als &amp;Tabelle bearbeiten...</translation>
    </message>
</context>
<context>
    <name>FileEntry</name>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>Sie ist ein Ordner, keine Datei.</translation>
    </message>
    <message>
        <source>It is not an ordinary file.</source>
        <translation>Sie ist keine gewöhnliche Datei.</translation>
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
        <translation>Die Datei konnte nicht geöffnet werden</translation>
    </message>
    <message>
        <source>The file could not be read</source>
        <translation>Die Datei konnte nicht gelesen werden</translation>
    </message>
</context>
<context>
    <name>FileReplacer</name>
    <message>
        <source>The file could not be examined</source>
        <translation>Die Datei konnte nicht untersucht werden</translation>
    </message>
    <message>
        <source>The file may not be changed</source>
        <translation>Die Datei darf nicht geändert werden</translation>
    </message>
    <message>
        <source>A new file could not be made in its folder</source>
        <translation>In ihrem Ordner konnte keine neue Datei angelegt werden</translation>
    </message>
    <message>
        <source>The new file could not be given the old one&apos;s permissions</source>
        <translation>Die neue Datei konnte die Zugriffsrechte der alten nicht erhalten</translation>
    </message>
    <message>
        <source>Writing to the disk failed</source>
        <translation>Das Schreiben auf den Datenträger ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>The disk did not confirm the write</source>
        <translation>Der Datenträger hat das Schreiben nicht bestätigt</translation>
    </message>
    <message>
        <source>The new file could not take the old one&apos;s name</source>
        <translation>Die neue Datei konnte den Namen der alten nicht übernehmen</translation>
    </message>
    <message>
        <source>The disk did not confirm the file&apos;s new name</source>
        <translation>Der Datenträger hat den neuen Namen der Datei nicht bestätigt</translation>
    </message>
    <message>
        <source>The file could not be opened for writing</source>
        <translation>Die Datei konnte nicht zum Schreiben geöffnet werden</translation>
    </message>
    <message>
        <source>The file could not be read</source>
        <translation>Die Datei konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>The file could not be cut to its new length</source>
        <translation>Die Datei konnte nicht auf ihre neue Länge gekürzt werden</translation>
    </message>
    <message>
        <source>Another program kept replacing the file while it was being written, so it was left as that program wrote it.</source>
        <translation>Ein anderes Programm hat die Datei immer wieder ersetzt, während sie geschrieben wurde, daher blieb sie so, wie jenes Programm sie geschrieben hat.</translation>
    </message>
    <message>
        <source>Another program is at work on the file</source>
        <translation>Ein anderes Programm arbeitet gerade an der Datei</translation>
    </message>
    <message>
        <source>The new file could not be given the old one&apos;s owner</source>
        <translation>Die neue Datei konnte den Eigentümer der alten nicht erhalten</translation>
    </message>
    <message>
        <source>Its old content could not be kept in a recovery copy before it was changed</source>
        <translation>Ihr alter Inhalt konnte vor der Änderung nicht in einer Wiederherstellungskopie aufbewahrt werden</translation>
    </message>
    <message>
        <source>A copy of its old content was kept, and is offered when the file is next opened.</source>
        <translation>Eine Kopie ihres alten Inhalts wurde aufbewahrt und wird angeboten, wenn die Datei das nächste Mal geöffnet wird.</translation>
    </message>
    <message>
        <source>Its old content could not be kept in a recovery copy before it was changed, so it was left as it was.</source>
        <translation>Der alte Inhalt konnte vor der Änderung nicht in einer Wiederherstellungskopie aufbewahrt werden, daher wurde die Datei unverändert gelassen.</translation>
    </message>
    <message>
        <source>When the file was last changed, the program was stopped before the change was complete, and a copy of what it held before was kept. Open the file to choose whether to put that copy back; until then it is not changed.
The file was left as it was.</source>
        <translation>Als die Datei zuletzt geändert wurde, wurde das Programm beendet, bevor die Änderung vollständig war, und eine Kopie des vorherigen Inhalts wurde aufbewahrt. Öffnen Sie die Datei, um zu wählen, ob diese Kopie zurückgeschrieben werden soll; bis dahin wird sie nicht geändert.
Die Datei wurde unverändert gelassen.</translation>
    </message>
</context>
<context>
    <name>FileResult</name>
    <message>
        <source>The file was left as it was.</source>
        <translation>Die Datei blieb, wie sie war.</translation>
    </message>
    <message>
        <source>No file was made.</source>
        <translation>Es wurde keine Datei angelegt.</translation>
    </message>
    <message>
        <source>The new content is in the file, but it may be lost if the computer loses power now.</source>
        <translation>Der neue Inhalt steht in der Datei, kann aber verloren gehen, wenn der Computer jetzt den Strom verliert.</translation>
    </message>
    <message>
        <source>Its old content could not be put back, so the file may be damaged.</source>
        <translation>Ihr alter Inhalt konnte nicht wiederhergestellt werden, daher kann die Datei beschädigt sein.</translation>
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
        <translation>In den nächsten 30 Tagen fällige Karten</translation>
    </message>
    <message>
        <source>today %1</source>
        <translation>heute %1</translation>
    </message>
    <message>
        <source>tomorrow %1</source>
        <translation>morgen %1</translation>
    </message>
    <message>
        <source>in %1 days %2</source>
        <translation>in %1 Tagen %2</translation>
    </message>
    <message>
        <source>No cards due in the next 30 days.</source>
        <translation>In den nächsten 30 Tagen sind keine Karten fällig.</translation>
    </message>
    <message>
        <source>today</source>
        <translation>heute</translation>
    </message>
    <message>
        <source>in %1 days</source>
        <translation>in %1 Tagen</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>&amp;Entering Cards</source>
        <translation>Karten &amp;eingeben</translation>
    </message>
    <message>
        <source>&amp;International Characters</source>
        <translation>&amp;Internationale Zeichen</translation>
    </message>
    <message>
        <source>&amp;Viewing Cards</source>
        <translation>Karten &amp;ansehen</translation>
    </message>
    <message>
        <source>&amp;Printing Cards</source>
        <translation>Karten &amp;drucken</translation>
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
        <translation>So geben Sie einen Satz Lernkarten ein:

1.  Klicken Sie im ersten Fenster auf „Bearbeiten“.
2.  Geben Sie die Titel der Vorder- und Rückseite ein.
      Zum Beispiel könnte die Vorderseite Englisch und die
      Rückseite Deutsch sein.
3.  Geben Sie den Text für die Vorderseite der Karte ein.
4.  Drücken Sie die Eingabetaste.  Damit wird das nächste Feld
      markiert.
5.  Geben Sie den Text für die Rückseite der Karte ein.
6.  Drücken Sie die Eingabetaste.  Damit wird „Leere Karte
      anhängen“ markiert.
7.  Wenn Sie eine weitere Karte in diesem Satz möchten,
      drücken Sie die Eingabetaste und kehren Sie zu Schritt 3
      zurück.  Andernfalls speichern Sie den Kartensatz und
      klicken auf „Beenden“.</translation>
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
        <translation>So verwenden Sie internationale Zeichen in einem Satz
Lernkarten:

1.  Öffnen Sie die Systemsteuerung und wählen Sie
      „Ländereinstellungen“.
2.  Stellen Sie das „Tastaturlayout“ auf „US-International“.
3.  Internationale Zeichen tippen Sie so:
      A.  Tippen Sie das Sonderzeichen, gefolgt von dem
            Buchstaben, über dem es erscheinen soll.
      Bsp.:  á tippen Sie mit &apos; gefolgt von a.
      B.  Tippen Sie ein Tastenkürzel für den Buchstaben.
      Bsp.:  ß tippen Sie mit Strg-Alt-S.

Hinweis:  Mit der Zeichentabelle von Windows finden Sie
              heraus, wie bestimmte Zeichen getippt werden.

Mehr dazu steht im Dokument „internat.wri“, das
diesem Programm beiliegt.</translation>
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
        <translation>So sehen Sie einen Satz Lernkarten an:

1.  Geben Sie die Karten ein oder laden Sie den Satz zum
      Ansehen.
2.  Klicken Sie im ersten Fenster auf „Ansehen“.
3.  Wählen Sie „Optionen“ in der Menüleiste.
4.  Wählen Sie die Optionen und klicken Sie auf „OK“.
5.  Klicken Sie auf „Nächste“, um die nächste Karte zu sehen.
6.  Klicken Sie auf „Umdrehen“, um die andere Seite zu sehen.

Hinweis:  Frühere Karten lassen sich nur ansehen, wenn Sie die
              Karten der Reihe nach ansehen.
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
        <translation>So drucken Sie einen Satz Lernkarten:

1.  Klicken Sie im ersten Fenster auf „Drucken“.
2.  Laden Sie den Satz, den Sie drucken möchten.
3.  Wählen Sie die Optionen:
      A.  Welche Seite der Karten gedruckt wird.
      B.  Welche Schrift verwendet wird.
      C.  Welche Umrisse verwendet werden.
4.  Klicken Sie auf „Drucken“.
5.  Wählen Sie die zu druckenden Karten und klicken Sie auf
      „OK“.
      (Das Programm nennt jede Karte eine „Seite“, obwohl auf
      jedes Blatt Papier drei Karten gedruckt werden.)
6.  Nehmen Sie das Papier aus dem Drucker, drehen Sie es um
      und drucken Sie die andere Seite der Karten.
Hinweis:  Um auf Nadeldruckern schneller zu drucken, wählen
              Sie die Option „Nur Ecken andeuten“.</translation>
    </message>
    <message>
        <source>Mnemo Cards ver. %1</source>
        <translation>Mnemo Cards Version %1</translation>
    </message>
    <message>
        <source>About Mnemo Cards</source>
        <translation>Über Mnemo Cards</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
</context>
<context>
    <name>ImportNotice</name>
    <message>
        <source>%1 line held no card text and was skipped.</source>
        <translation>%1 Zeile enthielt keinen Kartentext und wurde übersprungen.</translation>
    </message>
    <message>
        <source>%1 lines held no card text and were skipped.</source>
        <translation>%1 Zeilen enthielten keinen Kartentext und wurden übersprungen.</translation>
    </message>
    <message>
        <source>%1 entry held no card text and was skipped.</source>
        <translation>%1 Eintrag enthielt keinen Kartentext und wurde übersprungen.</translation>
    </message>
    <message>
        <source>%1 entries held no card text and were skipped.</source>
        <translation>%1 Einträge enthielten keinen Kartentext und wurden übersprungen.</translation>
    </message>
    <message>
        <source>Kept the first %1 of the %2 cards: a set holds at most %1.</source>
        <translation>Die ersten %1 der %2 Karten wurden übernommen: Ein Satz hat höchstens %1.</translation>
    </message>
    <message>
        <source>%1 card text was longer than %2 characters and was cut.</source>
        <translation>%1 Kartentext war länger als %2 Zeichen und wurde gekürzt.</translation>
    </message>
    <message>
        <source>%1 card texts were longer than %2 characters and were cut.</source>
        <translation>%1 Kartentexte waren länger als %2 Zeichen und wurden gekürzt.</translation>
    </message>
    <message>
        <source>%1 face title was longer than %2 characters and was cut.</source>
        <translation>%1 Seitentitel war länger als %2 Zeichen und wurde gekürzt.</translation>
    </message>
    <message>
        <source>%1 face titles were longer than %2 characters and were cut.</source>
        <translation>%1 Seitentitel waren länger als %2 Zeichen und wurden gekürzt.</translation>
    </message>
    <message>
        <source>%1 line held more texts than a front and a back; the others were left out.</source>
        <translation>%1 Zeile enthielt mehr Texte als eine Vorder- und eine Rückseite; die übrigen wurden weggelassen.</translation>
    </message>
    <message>
        <source>%1 lines held more texts than a front and a back; the others were left out.</source>
        <translation>%1 Zeilen enthielten mehr Texte als eine Vorder- und eine Rückseite; die übrigen wurden weggelassen.</translation>
    </message>
    <message>
        <source>%1 sound was left out: a card holds only text.</source>
        <translation>%1 Ton wurde weggelassen: Eine Karte enthält nur Text.</translation>
    </message>
    <message>
        <source>%1 sounds were left out: a card holds only text.</source>
        <translation>%1 Töne wurden weggelassen: Eine Karte enthält nur Text.</translation>
    </message>
    <message>
        <source>%1 picture was left out: a card holds only text.</source>
        <translation>%1 Bild wurde weggelassen: Eine Karte enthält nur Text.</translation>
    </message>
    <message>
        <source>%1 pictures were left out: a card holds only text.</source>
        <translation>%1 Bilder wurden weggelassen: Eine Karte enthält nur Text.</translation>
    </message>
    <message>
        <source>The file holds words of one language: %1 card has no back, as its entry holds no other text.</source>
        <translation>Die Datei enthält Wörter einer einzigen Sprache: %1 Karte hat keine Rückseite, da ihr Eintrag keinen weiteren Text enthält.</translation>
    </message>
    <message>
        <source>The file holds words of one language: %1 cards have no back, as their entries hold no other text.</source>
        <translation>Die Datei enthält Wörter einer einzigen Sprache: %1 Karten haben keine Rückseite, da ihre Einträge keinen weiteren Text enthalten.</translation>
    </message>
</context>
<context>
    <name>ImportedCards</name>
    <message>
        <source>Front</source>
        <translation>Vorderseite</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Rückseite</translation>
    </message>
    <message>
        <source>The file holds no cards.</source>
        <translation>Die Datei enthält keine Karten.</translation>
    </message>
</context>
<context>
    <name>ImportedFile</name>
    <message>
        <source>The file is larger than %1 MB, far larger than a list of %2 cards can be, so it was not read.</source>
        <translation>Die Datei ist größer als %1 MB, weit größer, als eine Liste von %2 Karten sein kann, daher wurde sie nicht gelesen.</translation>
    </message>
</context>
<context>
    <name>ImportedReviewAppender</name>
    <message>
        <source>The reviews could not be added to the history %1.
%2</source>
        <translation>Die Wiederholungen konnten nicht zum Verlauf %1 hinzugefügt werden.
%2</translation>
    </message>
    <message>
        <source>Making the folder failed</source>
        <translation>Das Anlegen des Ordners ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>Making the file failed</source>
        <translation>Das Anlegen der Datei ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>Looking at the file failed</source>
        <translation>Das Prüfen der Datei ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>Opening the file failed</source>
        <translation>Das Öffnen der Datei ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>Waiting for another program to finish with the file failed</source>
        <translation>Das Warten darauf, dass ein anderes Programm die Datei freigibt, ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>Reading the file failed</source>
        <translation>Das Lesen der Datei ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>Writing to the disk failed</source>
        <translation>Das Schreiben auf den Datenträger ist fehlgeschlagen</translation>
    </message>
</context>
<context>
    <name>LibraryTable</name>
    <message>
        <source>Set</source>
        <translation>Satz</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Karten</translation>
    </message>
    <message>
        <source>Due now</source>
        <translation>Jetzt fällig</translation>
    </message>
    <message>
        <source>In learning</source>
        <translation>Im Lernen</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Learned</source>
        <translation>Gelernt</translation>
    </message>
    <message>
        <source>Last reviewed</source>
        <translation>Zuletzt wiederholt</translation>
    </message>
</context>
<context>
    <name>LibraryTexts</name>
    <message>
        <source>1 set</source>
        <translation>1 Satz</translation>
    </message>
    <message>
        <source>%1 sets</source>
        <translation>%1 Sätze</translation>
    </message>
    <message>
        <source>1 card</source>
        <translation>1 Karte</translation>
    </message>
    <message>
        <source>%1 cards</source>
        <translation>%1 Karten</translation>
    </message>
    <message>
        <source>%1, %2: %3 due, %4 new</source>
        <translation>%1, %2: %3 fällig, %4 neu</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>1 file could not be read.</source>
        <translation>1 Datei konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>%1 files could not be read.</source>
        <translation>%1 Dateien konnten nicht gelesen werden.</translation>
    </message>
    <message>
        <source>%1 (%2 / %3)</source>
        <translation>%1 (%2 / %3)</translation>
    </message>
    <message>
        <source>Could not be read: %1</source>
        <translation>Nicht lesbar: %1</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Counting the cards...</source>
        <translation>Die Karten werden gezählt...</translation>
    </message>
    <message>
        <source>The review history could not be read, so nothing is counted as due or new: %1</source>
        <translation>Der Wiederholungsverlauf konnte nicht gelesen werden, daher wird nichts als fällig oder neu gezählt: %1</translation>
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
        <translation>Bibliothek - Mnemo Cards</translation>
    </message>
    <message>
        <source>&amp;Folders:</source>
        <translation>&amp;Ordner:</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>&amp;Add Folder...</source>
        <translation>Ordner &amp;hinzufügen...</translation>
    </message>
    <message>
        <source>&amp;Remove Folder</source>
        <translation>Ordner &amp;entfernen</translation>
    </message>
    <message>
        <source>&amp;Sets:</source>
        <translation>&amp;Sätze:</translation>
    </message>
    <message>
        <source>Sets</source>
        <translation>Sätze</translation>
    </message>
    <message>
        <source>Sort &amp;by:</source>
        <translation>Sortieren &amp;nach:</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>Sortieren nach</translation>
    </message>
    <message>
        <source>Totals</source>
        <translation>Summen</translation>
    </message>
    <message>
        <source>&amp;Review</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>Review &amp;All Due</source>
        <translation>&amp;Alle fälligen wiederholen</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>Ordner hinzufügen</translation>
    </message>
    <message>
        <source>%1 is not a folder.</source>
        <translation>%1 ist kein Ordner.</translation>
    </message>
    <message>
        <source>The library&apos;s folders could not be kept for the next time.</source>
        <translation>Die Ordner der Bibliothek konnten nicht für das nächste Mal gespeichert werden.</translation>
    </message>
    <message>
        <source>These sets could not be read and are left out:
%1</source>
        <translation>Diese Sätze konnten nicht gelesen werden und bleiben außen vor:
%1</translation>
    </message>
    <message>
        <source>Import &amp;Anki Package...</source>
        <translation>Anki-&amp;Paket importieren...</translation>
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
        <translation>Rückseitenversatz</translation>
    </message>
    <message>
        <source>Print the alignment sheet and hold it against the light: on each scale, count the whole millimetres from the front&apos;s middle line to the back&apos;s, toward the end marked + or −, and add a tenth for each back mark from there to the one that lines up with a front mark. Add these readings, with their signs, to the numbers below (X from the scale across, Y from the scale down), choose OK and print the sheet again to check.</source>
        <translation>Drucken Sie den Justierbogen und halten Sie ihn gegen das Licht: Zählen Sie auf jeder Skala die ganzen Millimeter von der Mittellinie der Vorderseite bis zu der der Rückseite, zu dem mit + oder − markierten Ende hin, und zählen Sie ein Zehntel für jeden Strich der Rückseite hinzu, von dort bis zu dem, der mit einem Strich der Vorderseite übereinstimmt. Addieren Sie diese Werte mit ihren Vorzeichen zu den Zahlen unten (X von der waagerechten Skala, Y von der senkrechten), wählen Sie OK und drucken Sie den Bogen zur Kontrolle erneut.</translation>
    </message>
    <message>
        <source>PDF files</source>
        <translation>PDF-Dateien</translation>
    </message>
    <message>
        <source>&amp;For:</source>
        <translation>&amp;Für:</translation>
    </message>
    <message>
        <source>&amp;X, right as seen on the back:</source>
        <translation>&amp;X, nach rechts von der Rückseite gesehen:</translation>
    </message>
    <message>
        <source>&amp;Y, down as seen on the back:</source>
        <translation>&amp;Y, nach unten von der Rückseite gesehen:</translation>
    </message>
</context>
<context>
    <name>PaperMenu</name>
    <message>
        <source>Index Card 5 × 3 in</source>
        <translation>Karteikarte 5 × 3 Zoll</translation>
    </message>
    <message>
        <source>Index Card 6 × 4 in</source>
        <translation>Karteikarte 6 × 4 Zoll</translation>
    </message>
    <message>
        <source>Business Cards 3.5 × 2 in, 10 to a Letter sheet</source>
        <translation>Visitenkarten 3,5 × 2 Zoll, 10 auf einem Letter-Bogen</translation>
    </message>
    <message>
        <source>Business Cards 85 × 55 mm, 10 to an A4 sheet</source>
        <translation>Visitenkarten 85 × 55 mm, 10 auf einem A4-Bogen</translation>
    </message>
    <message>
        <source>Three Cards to a Sheet</source>
        <translation>Drei Karten auf einem Bogen</translation>
    </message>
    <message>
        <source>cards</source>
        <translation>Karten</translation>
    </message>
    <message>
        <source>&amp;Paper</source>
        <translation>&amp;Papier</translation>
    </message>
    <message>
        <source>Card &amp;Stock</source>
        <translation>&amp;Kartenmaterial</translation>
    </message>
    <message>
        <source>Print &amp;Alignment Sheet...</source>
        <translation>&amp;Justierbogen drucken...</translation>
    </message>
    <message>
        <source>Back Side &amp;Offset...</source>
        <translation>&amp;Rückseitenversatz...</translation>
    </message>
    <message>
        <source>Export &amp;PDF...</source>
        <translation>&amp;PDF exportieren...</translation>
    </message>
    <message>
        <source>The paper settings could not be kept in %1. They hold until the print window is closed.</source>
        <translation>Die Papiereinstellungen konnten nicht in %1 gespeichert werden. Sie gelten, bis das Druckfenster geschlossen wird.</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Papier</translation>
    </message>
    <message>
        <source>The cards could not be printed: the printer did not take the job, or no printer is installed.

Export PDF in the Paper menu writes the same pages to a PDF file, which can be printed elsewhere.</source>
        <translation>Die Karten konnten nicht gedruckt werden: Der Drucker hat den Auftrag nicht angenommen, oder es ist kein Drucker installiert.

„PDF exportieren“ im Menü „Papier“ schreibt dieselben Seiten in eine PDF-Datei, die anderswo gedruckt werden kann.</translation>
    </message>
    <message>
        <source>Print Card Set</source>
        <translation>Kartensatz drucken</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>PDF exportieren</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
</context>
<context>
    <name>ParameterLine</name>
    <message>
        <source>Fitting the parameters</source>
        <translation>Anpassung der Parameter</translation>
    </message>
    <message>
        <source>Use &amp;Default Parameters</source>
        <translation>&amp;Standardparameter verwenden</translation>
    </message>
    <message>
        <source>Schedule with the parameters of the average learner instead of those fitted to your reviews.</source>
        <translation>Mit den Parametern des durchschnittlichen Lernenden planen statt mit den an Ihre Wiederholungen angepassten.</translation>
    </message>
    <message>
        <source>Fitting the parameters to your reviews...</source>
        <translation>Die Parameter werden an Ihre Wiederholungen angepasst...</translation>
    </message>
    <message>
        <source>Default parameters</source>
        <translation>Standardparameter</translation>
    </message>
    <message>
        <source>Fitted to your %1 reviews</source>
        <translation>An Ihre %1 Wiederholungen angepasst</translation>
    </message>
    <message>
        <source>Default parameters until %1 reviews</source>
        <translation>Standardparameter bis %1 Wiederholungen</translation>
    </message>
</context>
<context>
    <name>PdfExport</name>
    <message>
        <source>There is no card %1 in %2: it holds %3.</source>
        <translation>Es gibt keine Karte %1 in %2: Die Datei enthält %3.</translation>
    </message>
    <message>
        <source>1 card</source>
        <translation>1 Karte</translation>
    </message>
    <message>
        <source>%1 cards</source>
        <translation>%1 Karten</translation>
    </message>
    <message>
        <source>No page could be drawn.</source>
        <translation>Es konnte keine Seite gezeichnet werden.</translation>
    </message>
    <message>
        <source>The PDF file could not be written to %1

%2</source>
        <translation>Die PDF-Datei konnte nicht nach %1 geschrieben werden

%2</translation>
    </message>
    <message>
        <source>It is the card set itself.</source>
        <translation>Sie ist der Kartensatz selbst.</translation>
    </message>
    <message>
        <source>The file is there and is not a PDF file, so it was left as it was.</source>
        <translation>Die Datei existiert bereits und ist keine PDF-Datei, daher blieb sie, wie sie war.</translation>
    </message>
</context>
<context>
    <name>PrintJob</name>
    <message>
        <source>backs</source>
        <translation>Rückseiten</translation>
    </message>
    <message>
        <source>fronts and backs</source>
        <translation>Vorder- und Rückseiten</translation>
    </message>
    <message>
        <source>fronts</source>
        <translation>Vorderseiten</translation>
    </message>
    <message>
        <source>back</source>
        <translation>Rückseite</translation>
    </message>
    <message>
        <source>both sides</source>
        <translation>beide Seiten</translation>
    </message>
    <message>
        <source>front</source>
        <translation>Vorderseite</translation>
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
        <translation>Justierbogen – %1</translation>
    </message>
</context>
<context>
    <name>PrintWindow</name>
    <message>
        <source>Print Card Set</source>
        <translation>Kartensatz drucken</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Load Set</source>
        <translation>Kartensatz &amp;laden</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Schrift</translation>
    </message>
    <message>
        <source>Side</source>
        <translation>Seite</translation>
    </message>
    <message>
        <source>Front Side</source>
        <translation>Vorderseite</translation>
    </message>
    <message>
        <source>Back Side</source>
        <translation>Rückseite</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Load Set</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>Card Outlines</source>
        <translation>Kartenumrisse</translation>
    </message>
    <message>
        <source>Print complete borders</source>
        <translation>Ganze Ränder drucken</translation>
    </message>
    <message>
        <source>Indicate corners only</source>
        <translation>Nur Ecken andeuten</translation>
    </message>
    <message>
        <source>Do not print outlines</source>
        <translation>Keine Umrisse drucken</translation>
    </message>
    <message>
        <source>%1 Side</source>
        <translation>Seite: %1</translation>
    </message>
    <message>
        <source>Font:  %1</source>
        <translation>Schrift:  %1</translation>
    </message>
    <message>
        <source>Undefined</source>
        <translation>Nicht festgelegt</translation>
    </message>
</context>
<context>
    <name>ProgramSettings</name>
    <message>
        <source>The settings file could not be examined</source>
        <translation>Die Einstellungsdatei konnte nicht geprüft werden</translation>
    </message>
    <message>
        <source>The settings file %1 is too large to be a settings file of this program.</source>
        <translation>Die Einstellungsdatei %1 ist zu groß für eine Einstellungsdatei dieses Programms.</translation>
    </message>
    <message>
        <source>The settings file could not be opened</source>
        <translation>Die Einstellungsdatei konnte nicht geöffnet werden</translation>
    </message>
    <message>
        <source>The settings file could not be read</source>
        <translation>Die Einstellungsdatei konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>Der Ordner %1 konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <source>The settings file %1 is too large to be a settings file of this program, so it was left as it is.</source>
        <translation>Die Einstellungsdatei %1 ist zu groß für eine Einstellungsdatei dieses Programms und wurde daher unverändert gelassen.</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Paste</source>
        <translation>Einf&amp;ügen</translation>
    </message>
</context>
<context>
    <name>RecoveryCopy</name>
    <message>
        <source>The recovery folder %1 could not be opened, so the copy in it was left alone.</source>
        <translation>Der Wiederherstellungsordner %1 konnte nicht geöffnet werden, daher wurde die Kopie darin nicht angerührt.</translation>
    </message>
    <message>
        <source>It is a symbolic link or not a folder.</source>
        <translation>Er ist eine symbolische Verknüpfung oder kein Ordner.</translation>
    </message>
    <message>
        <source>It belongs to another user.</source>
        <translation>Er gehört einem anderen Benutzer.</translation>
    </message>
    <message>
        <source>Others may change what it holds (its permissions are %1, not 0700).</source>
        <translation>Andere können seinen Inhalt ändern (seine Berechtigungen sind %1, nicht 0700).</translation>
    </message>
    <message>
        <source>The recovery folder %1 is not used: %2</source>
        <translation>Der Wiederherstellungsordner %1 wird nicht verwendet: %2</translation>
    </message>
    <message>
        <source>The recovery copy %1 is a symbolic link, so it was left alone.</source>
        <translation>Die Wiederherstellungskopie %1 ist eine symbolische Verknüpfung, daher wurde sie nicht angerührt.</translation>
    </message>
    <message>
        <source>The recovery copy %1 could not be opened, so it was left alone.</source>
        <translation>Die Wiederherstellungskopie %1 konnte nicht geöffnet werden, daher wurde sie nicht angerührt.</translation>
    </message>
    <message>
        <source>The recovery copy %1 is not an ordinary file of yours, so it was left alone.</source>
        <translation>Die Wiederherstellungskopie %1 ist keine gewöhnliche Datei von Ihnen, daher wurde sie nicht angerührt.</translation>
    </message>
    <message>
        <source>The recovery copy %1 could not be read, so it was left alone.</source>
        <translation>Die Wiederherstellungskopie %1 konnte nicht gelesen werden, daher wurde sie nicht angerührt.</translation>
    </message>
</context>
<context>
    <name>RetentionCurveChart</name>
    <message>
        <source>Day %1: %2 % with the default parameters</source>
        <translation>Tag %1: %2 % mit den Standardparametern</translation>
    </message>
    <message>
        <source>Day %1: %2 % fitted to you, %3 % with the default parameters</source>
        <translation>Tag %1: %2 % auf Sie angepasst, %3 % mit den Standardparametern</translation>
    </message>
</context>
<context>
    <name>ReviewLog</name>
    <message>
        <source>%1 could not be read: %2.</source>
        <translation>%1 konnte nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>The review history %1 cannot be used. %2</source>
        <translation>Der Wiederholungsverlauf %1 kann nicht verwendet werden. %2</translation>
    </message>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>Er ist ein Ordner, keine Datei.</translation>
    </message>
    <message>
        <source>It is a named pipe (FIFO), not a file.</source>
        <translation>Er ist eine benannte Pipe (FIFO), keine Datei.</translation>
    </message>
    <message>
        <source>It is a socket, not a file.</source>
        <translation>Er ist ein Socket, keine Datei.</translation>
    </message>
    <message>
        <source>It is a device, not a file.</source>
        <translation>Er ist ein Gerät, keine Datei.</translation>
    </message>
    <message>
        <source>It is not an ordinary file.</source>
        <translation>Er ist keine gewöhnliche Datei.</translation>
    </message>
    <message>
        <source>It is larger than 1 GiB, far larger than decades of reviews.</source>
        <translation>Er ist größer als 1 GiB, weit größer als Jahrzehnte von Wiederholungen.</translation>
    </message>
</context>
<context>
    <name>ReviewLogAppender</name>
    <message>
        <source>The review could not be written to the history %1.
%2</source>
        <translation>Die Wiederholung konnte nicht in den Wiederholungsverlauf %1 geschrieben werden.
%2</translation>
    </message>
    <message>
        <source>Looking at the file failed</source>
        <translation>Das Prüfen der Datei ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>Opening the file failed</source>
        <translation>Das Öffnen der Datei ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>Making the folder failed</source>
        <translation>Das Anlegen des Ordners ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>Making the file failed</source>
        <translation>Das Anlegen der Datei ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>Writing to the disk failed</source>
        <translation>Das Schreiben auf den Datenträger ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>Reading the file failed</source>
        <translation>Das Lesen der Datei ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>Another program kept replacing the file.</source>
        <translation>Ein anderes Programm hat die Datei immer wieder ersetzt.</translation>
    </message>
    <message>
        <source>Another program is at work on the file</source>
        <translation>Ein anderes Programm arbeitet gerade an der Datei</translation>
    </message>
    <message>
        <source>Locking the file failed</source>
        <translation>Das Sperren der Datei ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>It is larger than 1 GiB, far larger than decades of reviews.</source>
        <translation>Er ist größer als 1 GiB, weit größer als Jahrzehnte von Wiederholungen.</translation>
    </message>
    <message>
        <source>It would be larger than 1 GiB, far larger than decades of reviews.</source>
        <translation>Er wäre größer als 1 GiB, weit größer als Jahrzehnte von Wiederholungen.</translation>
    </message>
    <message>
        <source>The reviews could not be written to the history %1.
%2</source>
        <translation>Die Wiederholungen konnten nicht in den Wiederholungsverlauf %1 geschrieben werden.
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
        <translation>Fällige Karten wiederholen - Mnemo Cards</translation>
    </message>
    <message>
        <source>&amp;Reviewing Due Cards</source>
        <translation>Fällige Karten &amp;wiederholen</translation>
    </message>
    <message>
        <source>Face</source>
        <translation>Seite</translation>
    </message>
    <message>
        <source>Remembered</source>
        <translation>Gewusst</translation>
    </message>
    <message>
        <source>Review history</source>
        <translation>Wiederholungsverlauf</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>Karte</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Antwort</translation>
    </message>
    <message>
        <source>Forgot</source>
        <translation>Vergessen</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>New cards a day</source>
        <translation>Neue Karten pro Tag</translation>
    </message>
    <message>
        <source>&amp;New cards a day:</source>
        <translation>&amp;Neue Karten pro Tag:</translation>
    </message>
    <message>
        <source> %</source>
        <translation> %</translation>
    </message>
    <message>
        <source>Desired retention</source>
        <translation>Gewünschte Behaltensquote</translation>
    </message>
    <message>
        <source>How likely you are to remember a card when it comes back: higher means more reviews.</source>
        <translation>Wie wahrscheinlich Sie eine Karte noch wissen, wenn sie wiederkommt: höher heißt mehr Wiederholungen.</translation>
    </message>
    <message>
        <source>&amp;Desired retention:</source>
        <translation>&amp;Gewünschte Behaltensquote:</translation>
    </message>
    <message>
        <source>The review history could not be read.
%1</source>
        <translation>Der Wiederholungsverlauf konnte nicht gelesen werden.
%1</translation>
    </message>
    <message>
        <source>The review history could not be read.</source>
        <translation>Der Wiederholungsverlauf konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>%1 face</source>
        <translation>Seite: %1</translation>
    </message>
    <message>
        <source>%1, comes back in %2</source>
        <translation>%1, bis zur nächsten Wiederholung: %2</translation>
    </message>
    <message>
        <source>The cards due come one at a time. Think of the answer, then choose Show Answer (Space or Enter) and say whether you remembered it: Forgot (1) or Remembered (2). Each button tells when the card comes back: a card you remember comes back later each time, just before you would forget it.

New cards come after the due ones, as many a day as you choose. Desired retention is how likely you are to remember a card when it comes back: higher means more reviews.

Every answer is kept in the review history %1, which serves all your sets. A card is known by its two texts: it keeps its history in every set, and a card whose text you edit starts afresh.</source>
        <translation>Die fälligen Karten kommen eine nach der anderen. Denken Sie an die Antwort, wählen Sie dann „Antwort zeigen“ (Leertaste oder Eingabetaste) und sagen Sie, ob Sie sie wussten: „Vergessen“ (1) oder „Gewusst“ (2). Jede Schaltfläche sagt, wann die Karte wiederkommt: Eine Karte, die Sie wissen, kommt jedes Mal später wieder, kurz bevor Sie sie vergessen würden.

Neue Karten kommen nach den fälligen, so viele pro Tag, wie Sie wählen. Die gewünschte Behaltensquote gibt an, wie wahrscheinlich Sie eine Karte noch wissen, wenn sie wiederkommt: höher heißt mehr Wiederholungen.

Jede Antwort wird im Wiederholungsverlauf %1 festgehalten, der für alle Ihre Sätze gilt. Eine Karte wird an ihren beiden Texten erkannt: Sie behält ihren Verlauf in jedem Satz, und eine Karte, deren Text Sie bearbeiten, beginnt von vorn.</translation>
    </message>
    <message>
        <source>Reviewing Due Cards</source>
        <translation>Fällige Karten wiederholen</translation>
    </message>
    <message>
        <source>Review Due Cards: %1 sets - Mnemo Cards</source>
        <translation>Fällige Karten wiederholen: %1 Sätze - Mnemo Cards</translation>
    </message>
    <message>
        <source>%1 sets: %2</source>
        <translation>%1 Sätze: %2</translation>
    </message>
    <message>
        <source>Cards answered in this sitting</source>
        <translation>In dieser Sitzung beantwortete Karten</translation>
    </message>
    <message>
        <source>Share of reviews remembered in the last 30 days</source>
        <translation>Anteil der gewussten Wiederholungen in den letzten 30 Tagen</translation>
    </message>
    <message>
        <source>Show Answer (Space)</source>
        <translation>Antwort zeigen (Leertaste)</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>Forgot (1)</source>
        <translation>Vergessen (1)</translation>
    </message>
    <message>
        <source>Remembered (2)</source>
        <translation>Gewusst (2)</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>Der Ordner %1 konnte nicht angelegt werden.</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>The viewing options and the card font could not be saved to %1

%2</source>
        <translation>Die Ansichtsoptionen und die Kartenschrift konnten nicht in %1 gespeichert werden

%2</translation>
    </message>
    <message>
        <source>Mnemo Cards</source>
        <translation>Mnemo Cards</translation>
    </message>
    <message>
        <source>The viewing options and the card font could not be read from %1, so the program starts with its own.

%2</source>
        <translation>Die Ansichtsoptionen und die Kartenschrift konnten nicht aus %1 gelesen werden, daher startet das Programm mit seinen eigenen.

%2</translation>
    </message>
</context>
<context>
    <name>Speaker</name>
    <message>
        <source>Cards cannot be read aloud: the speech engine has no voices.
Install voices in many languages with: sudo apt-get install speech-dispatcher-espeak-ng</source>
        <translation>Karten können nicht vorgelesen werden: Die Sprachausgabe hat keine Stimmen.
Stimmen vieler Sprachen installieren Sie mit: sudo apt-get install speech-dispatcher-espeak-ng</translation>
    </message>
    <message>
        <source>Cards cannot be read aloud: no speech engine is installed.
Install one with: sudo apt-get install speech-dispatcher-espeak-ng qt6-speech-speechd-plugin</source>
        <translation>Karten können nicht vorgelesen werden: Es ist keine Sprachausgabe installiert.
Installieren Sie eine mit: sudo apt-get install speech-dispatcher-espeak-ng qt6-speech-speechd-plugin</translation>
    </message>
    <message>
        <source>Cards cannot be read aloud: the speech engine did not start.
Check that speech-dispatcher works with: spd-say hello</source>
        <translation>Karten können nicht vorgelesen werden: Die Sprachausgabe ist nicht gestartet.
Prüfen Sie mit „spd-say hallo“, ob speech-dispatcher funktioniert.</translation>
    </message>
    <message>
        <source>The language of the %1 face is not known: choose it under Speech, Languages...</source>
        <translation>Die Sprache der Seite %1 ist nicht bekannt: Wählen Sie sie unter Sprachausgabe, Sprachen...</translation>
    </message>
    <message>
        <source>No voice for %1 is installed</source>
        <translation>Für %1 ist keine Stimme installiert</translation>
    </message>
</context>
<context>
    <name>SpeechLanguagesDialog</name>
    <message>
        <source>Speech Languages</source>
        <translation>Sprachen der Sprachausgabe</translation>
    </message>
    <message>
        <source>Each face is read in a voice of its language. The choice holds for every set with the same titles; a voice holds for its language.</source>
        <translation>Jede Seite wird mit einer Stimme ihrer Sprache gelesen. Die Wahl gilt für jeden Satz mit denselben Titeln, eine Stimme für ihre Sprache.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Stimme</translation>
    </message>
    <message>
        <source>&amp;Front face (%1):</source>
        <translation>&amp;Vorderseite (%1):</translation>
    </message>
    <message>
        <source>&amp;Back face (%1):</source>
        <translation>&amp;Rückseite (%1):</translation>
    </message>
    <message>
        <source>Language of the %1 face</source>
        <translation>Sprache der Seite %1</translation>
    </message>
    <message>
        <source>Not chosen</source>
        <translation>Nicht gewählt</translation>
    </message>
    <message>
        <source>Voice of the %1 face</source>
        <translation>Stimme der Seite %1</translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <translation>&amp;Testen</translation>
    </message>
    <message>
        <source>Test the %1 face</source>
        <translation>Seite %1 testen</translation>
    </message>
    <message>
        <source>Choose a language first</source>
        <translation>Zuerst eine Sprache wählen</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>No voice for %1 is installed</source>
        <translation>Für %1 ist keine Stimme installiert</translation>
    </message>
    <message>
        <source>Automatic (%1)</source>
        <translation>Automatisch (%1)</translation>
    </message>
</context>
<context>
    <name>SpeechMenu</name>
    <message>
        <source>&amp;Speech</source>
        <translation>&amp;Sprachausgabe</translation>
    </message>
    <message>
        <source>&amp;Read Card</source>
        <translation>Karte &amp;vorlesen</translation>
    </message>
    <message>
        <source>Read &amp;Automatically</source>
        <translation>&amp;Automatisch vorlesen</translation>
    </message>
    <message>
        <source>&amp;Languages...</source>
        <translation>&amp;Sprachen...</translation>
    </message>
    <message>
        <source>The speech settings could not be kept in %1. They hold until the window is closed.</source>
        <translation>Die Einstellungen der Sprachausgabe konnten nicht in %1 gespeichert werden. Sie gelten, bis das Fenster geschlossen wird.</translation>
    </message>
    <message>
        <source>Speech</source>
        <translation>Sprachausgabe</translation>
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
        <translation>Ü&amp;ber Mnemo Cards</translation>
    </message>
    <message>
        <source>Edit Set</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>View Set</source>
        <translation>Ansehen</translation>
    </message>
    <message>
        <source>Print Set</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>&amp;Study</source>
        <translation>&amp;Lernen</translation>
    </message>
    <message>
        <source>&amp;Review Due Cards...</source>
        <translation>Fällige Karten &amp;wiederholen...</translation>
    </message>
    <message>
        <source>&amp;Library...</source>
        <translation>&amp;Bibliothek...</translation>
    </message>
    <message>
        <source>&amp;Statistics...</source>
        <translation>&amp;Statistik...</translation>
    </message>
</context>
<context>
    <name>StatisticsWindow</name>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>&amp;Show:</source>
        <translation>&amp;Zeigen:</translation>
    </message>
    <message>
        <source>This set</source>
        <translation>Dieser Kartensatz</translation>
    </message>
    <message>
        <source>Whole history</source>
        <translation>Ganzer Verlauf</translation>
    </message>
    <message>
        <source>Reviews a day</source>
        <translation>Wiederholungen pro Tag</translation>
    </message>
    <message>
        <source>True retention by month</source>
        <translation>Tatsächliches Behalten nach Monat</translation>
    </message>
    <message>
        <source>Due in the next 30 days</source>
        <translation>Fällig in den nächsten 30 Tagen</translation>
    </message>
    <message>
        <source>Learned cards by stability</source>
        <translation>Gelernte Karten nach Stabilität</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Reviews in the last year</source>
        <translation>Wiederholungen im letzten Jahr</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Karten</translation>
    </message>
    <message>
        <source>The review history could not be read: %1</source>
        <translation>Der Wiederholungsverlauf konnte nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>%1: no reviews</source>
        <translation>%1: keine Wiederholungen</translation>
    </message>
    <message>
        <source>%1: %2 reviews, %3 minutes</source>
        <translation>%1: %2 Wiederholungen, %3 Minuten</translation>
    </message>
    <message>
        <source>%1 reviews on %2 of the last 365 days, %3 minutes in all.</source>
        <translation>%1 Wiederholungen an %2 der letzten 365 Tage, insgesamt %3 Minuten.</translation>
    </message>
    <message>
        <source>%1 minutes a day on the days studied.</source>
        <translation>%1 Minuten pro Lerntag.</translation>
    </message>
    <message>
        <source>%1: %2 % of %3 reviews remembered</source>
        <translation>%1: %2 % von %3 Wiederholungen behalten</translation>
    </message>
    <message>
        <source>No reviews of learned cards yet.</source>
        <translation>Noch keine Wiederholungen gelernter Karten.</translation>
    </message>
    <message>
        <source>%1: %2 due, %3 expected to be forgotten</source>
        <translation>%1: %2 fällig, %3 werden voraussichtlich vergessen</translation>
    </message>
    <message>
        <source>Nothing is due in the next 30 days.</source>
        <translation>In den nächsten 30 Tagen ist nichts fällig.</translation>
    </message>
    <message>
        <source>%1 new, %2 learning, %3 learned</source>
        <translation>%1 neu, %2 im Lernen, %3 gelernt</translation>
    </message>
    <message>
        <source>under a week</source>
        <translation>unter einer Woche</translation>
    </message>
    <message>
        <source>under a month</source>
        <translation>unter einem Monat</translation>
    </message>
    <message>
        <source>under a year</source>
        <translation>unter einem Jahr</translation>
    </message>
    <message>
        <source>a year or more</source>
        <translation>ein Jahr oder mehr</translation>
    </message>
    <message>
        <source>Stability %1: %2 cards</source>
        <translation>Stabilität %1: %2 Karten</translation>
    </message>
    <message>
        <source>Recall after a first Remembered</source>
        <translation>Erinnern nach einem ersten „Gewusst“</translation>
    </message>
    <message>
        <source>Fitted to %1 reviews (solid), beside the default parameters (dashed).</source>
        <translation>An %1 Wiederholungen angepasst (durchgezogen), neben den Standardparametern (gestrichelt).</translation>
    </message>
    <message>
        <source>No parameters fitted yet: the default parameters.</source>
        <translation>Noch keine angepassten Parameter: die Standardparameter.</translation>
    </message>
</context>
<context>
    <name>StudyCommands</name>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 existiert nicht.</translation>
    </message>
    <message>
        <source>reviews: %1, cards: %2, lines skipped: %3</source>
        <translation>Wiederholungen: %1, Karten: %2, übersprungene Zeilen: %3</translation>
    </message>
    <message>
        <source>%1 scored</source>
        <translation>%1 bewertet</translation>
    </message>
    <message>
        <source>log loss %1</source>
        <translation>Log-Loss %1</translation>
    </message>
    <message>
        <source>AUC %1</source>
        <translation>AUC %1</translation>
    </message>
    <message>
        <source>RMSE (20 bins) %1</source>
        <translation>RMSE (20 Klassen) %1</translation>
    </message>
    <message>
        <source>mean next interval at %1 %: %2 days</source>
        <translation>mittlerer nächster Abstand bei %1 %: %2 Tage</translation>
    </message>
    <message>
        <source>The fit was stopped.</source>
        <translation>Die Anpassung wurde abgebrochen.</translation>
    </message>
    <message>
        <source>Reviews to learn from: %1. The defaults are kept until there are %2.</source>
        <translation>Wiederholungen zum Lernen: %1. Die Standardwerte bleiben, bis es %2 sind.</translation>
    </message>
    <message>
        <source>Reviews to learn from: %1. Only the first stabilities are fitted until there are %2.</source>
        <translation>Wiederholungen zum Lernen: %1. Nur die ersten Stabilitäten werden angepasst, bis es %2 sind.</translation>
    </message>
    <message>
        <source>defaults</source>
        <translation>Standardwerte</translation>
    </message>
    <message>
        <source>fitted</source>
        <translation>angepasst</translation>
    </message>
    <message>
        <source>%1: log loss %2, RMSE (20 bins) %3</source>
        <translation>%1: Log-Loss %2, RMSE (20 Klassen) %3</translation>
    </message>
</context>
<context>
    <name>StudyOptionsKeeper</name>
    <message>
        <source>The study options could not be kept in %1. They hold until the review window is closed.

%2</source>
        <translation>Die Lernoptionen konnten nicht in %1 gespeichert werden. Sie gelten, bis das Wiederholungsfenster geschlossen wird.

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
        <translation>%1 Min.</translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 Tag</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 Tage</translation>
    </message>
    <message>
        <source>1 month</source>
        <translation>1 Monat</translation>
    </message>
    <message>
        <source>%1 months</source>
        <translation>%1 Monate</translation>
    </message>
    <message>
        <source>1 year</source>
        <translation>1 Jahr</translation>
    </message>
    <message>
        <source>%1 years</source>
        <translation>%1 Jahre</translation>
    </message>
    <message>
        <source>%1 due, %2 new, %3 learned</source>
        <translation>%1 fällig, %2 neu, %3 gelernt</translation>
    </message>
    <message>
        <source>Nothing is due.</source>
        <translation>Nichts ist fällig.</translation>
    </message>
    <message>
        <source>Nothing is due. The next card is due now.</source>
        <translation>Nichts ist fällig. Die nächste Karte ist jetzt fällig.</translation>
    </message>
    <message>
        <source>Nothing is due. The next card is due in %1.</source>
        <translation>Nichts ist fällig. Bis zur nächsten fälligen Karte: %1.</translation>
    </message>
    <message>
        <source>No reviews in the last 30 days.</source>
        <translation>Keine Wiederholungen in den letzten 30 Tagen.</translation>
    </message>
    <message>
        <source>Remembered in the last 30 days: %1 % of 1 review</source>
        <translation>Gewusst in den letzten 30 Tagen: %1 % von 1 Wiederholung</translation>
    </message>
    <message>
        <source>Remembered in the last 30 days: %1 % of %2 reviews</source>
        <translation>Gewusst in den letzten 30 Tagen: %1 % von %2 Wiederholungen</translation>
    </message>
    <message>
        <source>1 line of the review history %1 is not a review and was skipped.</source>
        <translation>1 Zeile des Wiederholungsverlaufs %1 ist keine Wiederholung und wurde übersprungen.</translation>
    </message>
    <message>
        <source>%1 lines of the review history %2 are not reviews and were skipped.</source>
        <translation>%1 Zeilen des Wiederholungsverlaufs %2 sind keine Wiederholungen und wurden übersprungen.</translation>
    </message>
    <message>
        <source>%1 due, %2 learning, %3 new, %4 learned</source>
        <translation>%1 fällig, %2 im Lernen, %3 neu, %4 gelernt</translation>
    </message>
    <message>
        <source>%1 answered, %2 left</source>
        <translation>%1 beantwortet, %2 übrig</translation>
    </message>
</context>
<context>
    <name>TableWindow</name>
    <message>
        <source>Edit as Table</source>
        <translation>Als Tabelle bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Find:</source>
        <translation>&amp;Finden:</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Finden</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Karten</translation>
    </message>
    <message>
        <source>&amp;Insert Card</source>
        <translation>Karte &amp;einfügen</translation>
    </message>
    <message>
        <source>&amp;Delete Cards</source>
        <translation>Karten &amp;löschen</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>Nach &amp;oben</translation>
    </message>
    <message>
        <source>Move Do&amp;wn</source>
        <translation>Nach &amp;unten</translation>
    </message>
    <message>
        <source>U&amp;ndo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>A set holds at most %1 cards.</source>
        <translation>Ein Kartensatz enthält höchstens %1 Karten.</translation>
    </message>
    <message>
        <source>The %1 rows pasted would make %2 cards, and a set holds at most %3. Paste the first %4 rows?</source>
        <translation>Die %1 eingefügten Zeilen ergäben %2 Karten, ein Kartensatz enthält aber höchstens %3. Die ersten %4 Zeilen einfügen?</translation>
    </message>
    <message>
        <source>A set keeps at least one card: leave one card out of the selection.</source>
        <translation>Ein Kartensatz behält mindestens eine Karte: Lassen Sie eine Karte aus der Auswahl heraus.</translation>
    </message>
    <message>
        <source>Are you sure you wish to delete these %1 cards?</source>
        <translation>Möchten Sie diese %1 Karten wirklich löschen?</translation>
    </message>
</context>
<context>
    <name>TextBox</name>
    <message>
        <source>Full: %1 characters at most</source>
        <translation>Voll: höchstens %1 Zeichen</translation>
    </message>
</context>
<context>
    <name>ViewerTexts</name>
    <message>
        <source>Sequential Backward</source>
        <translation>Reihenfolge rückwärts</translation>
    </message>
    <message>
        <source>Random, Repeating</source>
        <translation>Zufällig, mit Wiederholung</translation>
    </message>
    <message>
        <source>Random, Non-repeating</source>
        <translation>Zufällig, ohne Wiederholung</translation>
    </message>
    <message>
        <source>Sequential Forward</source>
        <translation>Reihenfolge vorwärts</translation>
    </message>
    <message>
        <source>%1 first, then %2</source>
        <translation>Erst %1, dann %2</translation>
    </message>
    <message>
        <source>blank</source>
        <comment>an empty card face</comment>
        <translation>leer</translation>
    </message>
    <message>
        <source>%1 face: %2</source>
        <translation>Seite %1: %2</translation>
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
        <translation>Kartensatz &amp;laden</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>Prev.</source>
        <translation>Zur.</translation>
    </message>
    <message>
        <source>Next Card</source>
        <translation>Nächste</translation>
    </message>
    <message>
        <source>Flip Card</source>
        <translation>Umdrehen</translation>
    </message>
    <message>
        <source>Start Over</source>
        <translation>Von vorn</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>Card Number: %1</source>
        <translation>Kartennummer: %1</translation>
    </message>
    <message>
        <source>%1 face</source>
        <translation>Seite: %1</translation>
    </message>
    <message>
        <source>Total Cards: %1</source>
        <translation>Karten gesamt: %1</translation>
    </message>
    <message>
        <source>The set has no cards</source>
        <translation>Der Satz enthält keine Karten</translation>
    </message>
</context>
<context>
    <name>ViewingOptionsDialog</name>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Card Order</source>
        <translation>Kartenfolge</translation>
    </message>
    <message>
        <source>Sequential Forward</source>
        <translation>Reihenfolge vorwärts</translation>
    </message>
    <message>
        <source>Sequential Backward</source>
        <translation>Reihenfolge rückwärts</translation>
    </message>
    <message>
        <source>Random Repeating</source>
        <translation>Zufällig wiederholt</translation>
    </message>
    <message>
        <source>Random Non-repeating</source>
        <translation>Zufällig einmalig</translation>
    </message>
    <message>
        <source>Card Face</source>
        <translation>Kartenseite</translation>
    </message>
    <message>
        <source>Color Changes?</source>
        <translation>Farbwechsel?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>VocabularyFile</name>
    <message>
        <source>An element has more than %1 attributes, far more than any vocabulary file has, so it was not read.</source>
        <translation>Ein Element hat mehr als %1 Attribute, weit mehr als in jeder Vokabeldatei, daher wurde sie nicht gelesen.</translation>
    </message>
    <message>
        <source>A start tag is longer than %1 KB, far longer than in any vocabulary file, so it was not read.</source>
        <translation>Ein Start-Tag ist länger als %1 KB, weit länger als in jeder Vokabeldatei, daher wurde sie nicht gelesen.</translation>
    </message>
    <message>
        <source>Its elements are nested more than %1 deep, far deeper than in any vocabulary file, so it was not read.</source>
        <translation>Ihre Elemente sind mehr als %1 Ebenen tief verschachtelt, weit tiefer als in jeder Vokabeldatei, daher wurde sie nicht gelesen.</translation>
    </message>
</context>
<context>
    <name>VocabularyReader</name>
    <message>
        <source>It is not a well-formed vocabulary file. Line %1: %2</source>
        <translation>Sie ist keine wohlgeformte Vokabeldatei. Zeile %1: %2</translation>
    </message>
    <message>
        <source>It declares entities of its own, which vocabulary files never do, so it was not read.</source>
        <translation>Sie deklariert eigene Entitäten, was Vokabeldateien nie tun, daher wurde sie nicht gelesen.</translation>
    </message>
    <message>
        <source>It is not a vocabulary file: its outermost element is &lt;%1&gt;, not &lt;kvtml&gt;.</source>
        <translation>Sie ist keine Vokabeldatei: Ihr äußerstes Element ist &lt;%1&gt;, nicht &lt;kvtml&gt;.</translation>
    </message>
</context>
</TS>
