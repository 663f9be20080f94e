<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AnkiCollectionReader</name>
    <message>
        <source>The package&apos;s collection cannot be read: %1</source>
        <translation>La collection du paquet ne peut pas être lue : %1</translation>
    </message>
    <message>
        <source>SQLite could not start.</source>
        <translation>SQLite n’a pas pu démarrer.</translation>
    </message>
    <message>
        <source>The package&apos;s collection is not an SQLite database.</source>
        <translation>La collection du paquet n’est pas une base de données SQLite.</translation>
    </message>
    <message>
        <source>it has no table &quot;%1&quot;.</source>
        <translation>il lui manque la table « %1 ».</translation>
    </message>
    <message>
        <source>its table &quot;col&quot; is empty.</source>
        <translation>sa table « col » est vide.</translation>
    </message>
    <message>
        <source>The package holds %1 notes; at most %2 can be imported at once.</source>
        <translation>Le paquet contient %1 notes ; au plus %2 peuvent être importées à la fois.</translation>
    </message>
    <message>
        <source>The package holds %1 cards; at most %2 can be imported at once.</source>
        <translation>Le paquet contient %1 cartes ; au plus %2 peuvent être importées à la fois.</translation>
    </message>
    <message>
        <source>The package holds %1 reviews; at most %2 can be imported at once.</source>
        <translation>Le paquet contient %1 révisions ; au plus %2 peuvent être importées à la fois.</translation>
    </message>
</context>
<context>
    <name>AnkiImport</name>
    <message>
        <source>Deck</source>
        <translation>Paquet</translation>
    </message>
    <message>
        <source>The folder %1 could not be made.</source>
        <translation>Le dossier %1 n’a pas pu être créé.</translation>
    </message>
    <message>
        <source>Making %1 failed</source>
        <translation>La création de %1 a échoué</translation>
    </message>
    <message>
        <source>The package holds no cards.</source>
        <translation>Le paquet ne contient aucune carte.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>Le dossier %1 n’existe pas.</translation>
    </message>
    <message>
        <source>%1, %2 and %3 from %4</source>
        <translation>%1, %2 et %3 depuis %4</translation>
    </message>
    <message>
        <source>1 set</source>
        <translation>1 jeu</translation>
    </message>
    <message>
        <source>%1 sets</source>
        <translation>%1 jeux</translation>
    </message>
    <message>
        <source>1 card</source>
        <translation>1 carte</translation>
    </message>
    <message>
        <source>%1 cards</source>
        <translation>%1 cartes</translation>
    </message>
    <message>
        <source>1 review</source>
        <translation>1 révision</translation>
    </message>
    <message>
        <source>%1 reviews</source>
        <translation>%1 révisions</translation>
    </message>
    <message>
        <source>1 picture</source>
        <translation>1 image</translation>
    </message>
    <message>
        <source>%1 pictures</source>
        <translation>%1 images</translation>
    </message>
    <message>
        <source>1 sound</source>
        <translation>1 son</translation>
    </message>
    <message>
        <source>%1 sounds</source>
        <translation>%1 sons</translation>
    </message>
    <message>
        <source>1 review without a card</source>
        <translation>1 révision sans carte</translation>
    </message>
    <message>
        <source>%1 reviews without a card</source>
        <translation>%1 révisions sans carte</translation>
    </message>
    <message>
        <source>1 manual or rescheduling entry</source>
        <translation>1 entrée manuelle ou de replanification</translation>
    </message>
    <message>
        <source>%1 manual or rescheduling entries</source>
        <translation>%1 entrées manuelles ou de replanification</translation>
    </message>
    <message>
        <source>1 review already in the history</source>
        <translation>1 révision déjà dans l’historique</translation>
    </message>
    <message>
        <source>%1 reviews already in the history</source>
        <translation>%1 révisions déjà dans l’historique</translation>
    </message>
    <message>
        <source>1 card without text</source>
        <translation>1 carte sans texte</translation>
    </message>
    <message>
        <source>%1 cards without text</source>
        <translation>%1 cartes sans texte</translation>
    </message>
    <message>
        <source>1 text cut to 128 characters</source>
        <translation>1 texte coupé à 128 caractères</translation>
    </message>
    <message>
        <source>%1 texts cut to 128 characters</source>
        <translation>%1 textes coupés à 128 caractères</translation>
    </message>
    <message>
        <source>%1; left out: %2</source>
        <translation>%1 ; laissé de côté : %2</translation>
    </message>
</context>
<context>
    <name>AnkiImportCommand</name>
    <message>
        <source>Nothing was written.</source>
        <translation>Rien n’a été écrit.</translation>
    </message>
</context>
<context>
    <name>AnkiImportCommands</name>
    <message>
        <source>Import Anki Package</source>
        <translation>Importer un paquet Anki</translation>
    </message>
    <message>
        <source>Anki packages (*.apkg, *.colpkg)|*.apkg *.colpkg|All files (*)|*</source>
        <translation>Paquets Anki (*.apkg, *.colpkg)|*.apkg *.colpkg|Tous les fichiers (*)|*</translation>
    </message>
    <message>
        <source>Folder for the Card Sets</source>
        <translation>Dossier des jeux de cartes</translation>
    </message>
    <message>
        <source>Importing %1...</source>
        <translation>Importation de %1...</translation>
    </message>
    <message>
        <source>%1 could not be imported.
%2
Nothing was written.</source>
        <translation>%1 n’a pas pu être importé.
%2
Rien n’a été écrit.</translation>
    </message>
</context>
<context>
    <name>AnkiPackage</name>
    <message>
        <source>This is not an Anki package that can be read: %1</source>
        <translation>Ce n’est pas un paquet Anki lisible : %1</translation>
    </message>
    <message>
        <source>it has no %1.</source>
        <translation>il lui manque %1.</translation>
    </message>
    <message>
        <source>its %1 claims %2 MB unpacked, more than can be read.</source>
        <translation>son %1 annonce %2 Mo décompressé, plus que ce qui peut être lu.</translation>
    </message>
    <message>
        <source>its %1 cannot be unpacked.</source>
        <translation>son %1 ne peut pas être décompressé.</translation>
    </message>
    <message>
        <source>its %1 unpacks to more than can be read.</source>
        <translation>son %1 donne, décompressé, plus que ce qui peut être lu.</translation>
    </message>
    <message>
        <source>its %1 is damaged.</source>
        <translation>son %1 est endommagé.</translation>
    </message>
    <message>
        <source>its list of files is damaged.</source>
        <translation>sa liste de fichiers est endommagée.</translation>
    </message>
    <message>
        <source>it holds a file named &quot;%1&quot;, which leads out of its folder.</source>
        <translation>il contient un fichier nommé « %1 », qui mène hors de son dossier.</translation>
    </message>
    <message>
        <source>This package was made by a version of Anki that this program does not know. Export it from Anki with &quot;Support older Anki versions&quot; ticked, and import that.</source>
        <translation>Ce paquet a été fait par une version d’Anki que ce programme ne connaît pas. Exportez-le depuis Anki en cochant « Support older Anki versions », puis importez celui-là.</translation>
    </message>
    <message>
        <source>it holds no collection.</source>
        <translation>il ne contient aucune collection.</translation>
    </message>
    <message>
        <source>its %1 is damaged or unpacks to more than can be read.</source>
        <translation>son %1 est endommagé ou donne, décompressé, plus que ce qui peut être lu.</translation>
    </message>
    <message>
        <source>it is not a zip file.</source>
        <translation>ce n’est pas un fichier zip.</translation>
    </message>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 n’existe pas.</translation>
    </message>
    <message>
        <source>it is not a file.</source>
        <translation>ce n’est pas un fichier.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: %2</source>
        <translation>%1 ne peut pas être ouvert : %2</translation>
    </message>
</context>
<context>
    <name>AnyCardSetFile</name>
    <message>
        <source>Card Sets (*.crd)</source>
        <translation>Jeux de cartes (*.crd)</translation>
    </message>
    <message>
        <source>Tab-Separated Text (*.txt *.tsv)</source>
        <translation>Texte séparé par des tabulations (*.txt *.tsv)</translation>
    </message>
    <message>
        <source>Comma-Separated Values (*.csv)</source>
        <translation>Valeurs séparées par des virgules (*.csv)</translation>
    </message>
    <message>
        <source>KDE Vocabulary Files (*.kvtml)</source>
        <translation>Fichiers de vocabulaire KDE (*.kvtml)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Tous les fichiers (*.*)</translation>
    </message>
</context>
<context>
    <name>BinaryFile</name>
    <message>
        <source>It is not a card set: it is a PDF document.</source>
        <translation>Ce n&apos;est pas un jeu de cartes&#xa0;: c&apos;est un document PDF.</translation>
    </message>
    <message>
        <source>It is not a card set: it is a PNG picture.</source>
        <translation>Ce n&apos;est pas un jeu de cartes&#xa0;: c&apos;est une image PNG.</translation>
    </message>
    <message>
        <source>It is not a card set: it is a JPEG picture.</source>
        <translation>Ce n&apos;est pas un jeu de cartes&#xa0;: c&apos;est une image JPEG.</translation>
    </message>
    <message>
        <source>It is not a card set: it is a GIF picture.</source>
        <translation>Ce n&apos;est pas un jeu de cartes&#xa0;: c&apos;est une image GIF.</translation>
    </message>
    <message>
        <source>It is not a card set: it is a zip archive (an Anki package can be brought in with the library&apos;s Anki import).</source>
        <translation>Ce n&apos;est pas un jeu de cartes&#xa0;: c&apos;est une archive zip (un paquet Anki peut être repris avec l&apos;import Anki de la bibliothèque).</translation>
    </message>
    <message>
        <source>It is not a card set: it is a gzip-compressed file.</source>
        <translation>Ce n&apos;est pas un jeu de cartes&#xa0;: c&apos;est un fichier compressé par gzip.</translation>
    </message>
    <message>
        <source>It is not a card set: it is a program or a library.</source>
        <translation>Ce n&apos;est pas un jeu de cartes&#xa0;: c&apos;est un programme ou une bibliothèque.</translation>
    </message>
    <message>
        <source>It is not a card set: it holds NUL bytes, which no text file holds.</source>
        <translation>Ce n&apos;est pas un jeu de cartes&#xa0;: il contient des octets NUL, qu&apos;aucun fichier texte ne contient.</translation>
    </message>
</context>
<context>
    <name>CardDisplay</name>
    <message>
        <source>Card text</source>
        <translation>Texte de la carte</translation>
    </message>
</context>
<context>
    <name>CardSet</name>
    <message>
        <source>English</source>
        <translation>Anglais</translation>
    </message>
    <message>
        <source>Load a set of mnemo cards or enter text.</source>
        <translation>Chargez un jeu de cartes mémoire ou saisissez du texte.</translation>
    </message>
    <message>
        <source>There is a limit of 200 cards per set.</source>
        <translation>Un jeu compte au plus 200 cartes.</translation>
    </message>
</context>
<context>
    <name>CardSetCommands</name>
    <message>
        <source>A card text that begins with a space or a double quote, or holds a comma or a line break, cannot keep its double quotes in a card-set file.
Its double quotes were saved as “ and ” in %1.</source>
        <translation>Un texte de carte qui commence par une espace ou un guillemet droit, ou qui contient une virgule ou un saut de ligne, ne peut pas garder ses guillemets droits dans un fichier de jeu de cartes.
Ses guillemets droits ont été enregistrés sous la forme “ et ” dans %1.</translation>
    </message>
    <message>
        <source>It is another program&apos;s word list or vocabulary file, not a card-set file: cards are appended only to a card-set file.</source>
        <translation>C&apos;est la liste de mots ou le fichier de vocabulaire d&apos;un autre programme, pas un fichier de jeu de cartes&#xa0;: les cartes ne s&apos;ajoutent qu&apos;à un fichier de jeu de cartes.</translation>
    </message>
    <message>
        <source>The card set could not be loaded from %1

%2</source>
        <translation>Le jeu de cartes n&apos;a pas pu être chargé depuis %1

%2</translation>
    </message>
    <message>
        <source>Not all of %1 fit into a card set.

%2</source>
        <translation>Tout le contenu de %1 ne tient pas dans un jeu de cartes.

%2</translation>
    </message>
    <message>
        <source>The card set could not be saved to %1

%2</source>
        <translation>Le jeu de cartes n&apos;a pas pu être enregistré dans %1

%2</translation>
    </message>
    <message>
        <source>The cards could not be appended to %1

%2</source>
        <translation>Les cartes n&apos;ont pas pu être ajoutées à %1

%2</translation>
    </message>
    <message>
        <source>When %1 was last saved, the program was stopped before the file was complete, so it may have lost cards. A copy of what it held before was kept.

Do you want to put that copy back into the file? No keeps the file as it is and deletes the copy.</source>
        <translation>Lors du dernier enregistrement de %1, le programme a été arrêté avant que le fichier soit complet, il a donc pu perdre des cartes. Une copie de ce qu&apos;il contenait avant a été conservée.

Voulez-vous remettre cette copie dans le fichier&#xa0;? Non garde le fichier tel quel et supprime la copie.</translation>
    </message>
    <message>
        <source>The copy could not be put back into %1

%2</source>
        <translation>La copie n&apos;a pas pu être remise dans %1

%2</translation>
    </message>
    <message>
        <source>%1 already exists. Do you want to replace it?</source>
        <translation>%1 existe déjà. Voulez-vous le remplacer&#xa0;?</translation>
    </message>
    <message>
        <source>%1 holds %2 cards, of which only the first %3 were loaded. Saving the set replaces it and keeps only those %3. Do you want to replace it?</source>
        <translation>%1 contient %2 cartes, dont seules les %3 premières ont été chargées. Enregistrer le jeu le remplace et ne garde que ces %3 cartes. Voulez-vous le remplacer&#xa0;?</translation>
    </message>
</context>
<context>
    <name>CardSetFile</name>
    <message>
        <source>The file is larger than %1 MB, far larger than a card set, so nothing was appended.</source>
        <translation>Le fichier dépasse %1&#xa0;Mo, bien plus qu&apos;un jeu de cartes, donc rien n&apos;a été ajouté.</translation>
    </message>
    <message>
        <source>It is not a card set: it is far larger than a set of %1 cards can be.</source>
        <translation>Ce n&apos;est pas un jeu de cartes&#xa0;: il est bien plus grand que ne peut l&apos;être un jeu de %1 cartes.</translation>
    </message>
    <message>
        <source>The file holds no cards.</source>
        <translation>Le fichier ne contient aucune carte.</translation>
    </message>
    <message>
        <source>The cards hold characters that this file&apos;s character set (Windows-1252) cannot store, so nothing was appended. Save the set to a file of its own instead.</source>
        <translation>Les cartes contiennent des caractères que le jeu de caractères de ce fichier (Windows-1252) ne peut pas enregistrer, donc rien n&apos;a été ajouté. Enregistrez plutôt le jeu dans un fichier à part.</translation>
    </message>
    <message>
        <source>The file could not be examined</source>
        <translation>Le fichier n&apos;a pas pu être examiné</translation>
    </message>
</context>
<context>
    <name>CardTableModel</name>
    <message>
        <source>New</source>
        <translation>Nouvelle</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Edit, drill and print sets of two-sided study cards.
With FILE, the card set in FILE is loaded at start-up. With --print-pdf,
the cards of FILE are written to OUT.pdf as printed sheets, with no
window.</source>
        <translation>Modifier, réviser et imprimer des jeux de cartes mémoire recto verso.
Avec FILE, le jeu de cartes de FILE est chargé au démarrage. Avec
--print-pdf, les cartes de FILE sont écrites dans OUT.pdf sous forme de
feuilles imprimées, sans fenêtre.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Afficher cette aide et quitter.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Afficher la version et quitter.</translation>
    </message>
    <message>
        <source>Write the sheets of the card set to the PDF file OUT.pdf.</source>
        <translation>Écrire les feuilles du jeu de cartes dans le fichier PDF OUT.pdf.</translation>
    </message>
    <message>
        <source>The face printed: front (default), back, or both: a page of fronts and a page of their backs for each sheet, for long-side two-sided printing.</source>
        <translation>La face imprimée&#xa0;: front (recto, par défaut), back (verso) ou both (les deux)&#xa0;: pour chaque feuille, une page de rectos et une page de leurs versos, pour l&apos;impression recto verso sur le bord long.</translation>
    </message>
    <message>
        <source>The card outlines: borders (default), corners or none.</source>
        <translation>Les contours des cartes&#xa0;: borders (bordures, par défaut), corners (coins) ou none (aucun).</translation>
    </message>
    <message>
        <source>The first card printed (default 1).</source>
        <translation>La première carte imprimée (par défaut 1).</translation>
    </message>
    <message>
        <source>The last card printed (default the set&apos;s last).</source>
        <translation>La dernière carte imprimée (par défaut la dernière du jeu).</translation>
    </message>
    <message>
        <source>The card font (default the one chosen in the program).</source>
        <translation>La police des cartes (par défaut celle choisie dans le programme).</translation>
    </message>
    <message>
        <source>The paper: a4 or letter (default the desktop&apos;s).</source>
        <translation>Le papier&#xa0;: a4 ou letter (par défaut celui du bureau).</translation>
    </message>
    <message>
        <source>The card set to load, or with --print-pdf the set to print (SET.crd).</source>
        <translation>Le jeu de cartes à charger ou, avec --print-pdf, le jeu à imprimer (SET.crd).</translation>
    </message>
    <message>
        <source>One card set only, not %1: %2.</source>
        <translation>Un seul jeu de cartes, pas %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>--%1 is an option of --print-pdf.</source>
        <translation>--%1 est une option de --print-pdf.</translation>
    </message>
    <message>
        <source>--print-pdf needs the name of the PDF file.</source>
        <translation>--print-pdf a besoin du nom du fichier PDF.</translation>
    </message>
    <message>
        <source>--print-pdf needs the card set to print.</source>
        <translation>--print-pdf a besoin du jeu de cartes à imprimer.</translation>
    </message>
    <message>
        <source>--side takes front, back or both, not &apos;%1&apos;.</source>
        <translation>--side accepte front, back ou both, pas «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>--outline takes borders, corners or none, not &apos;%1&apos;.</source>
        <translation>--outline accepte borders, corners ou none, pas «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>--%1 takes a card number from 1 on, not &apos;%2&apos;.</source>
        <translation>--%1 accepte un numéro de carte à partir de 1, pas «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <source>--from %1 comes after --to %2.</source>
        <translation>--from %1 vient après --to %2.</translation>
    </message>
    <message>
        <source>--paper takes a4 or letter, not &apos;%1&apos;.</source>
        <translation>--paper accepte a4 ou letter, pas «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Mnemo Cards %1</source>
        <translation>Mnemo Cards %1</translation>
    </message>
    <message>
        <source>What the cards are printed on: three (default; three cards to a sheet of the paper), index-5x3 or index-6x4 (index cards, one to a page of their size), business (ten 3.5 x 2 in cards to a Letter sheet) or business-a4 (ten 85 x 55 mm cards to an A4 sheet).</source>
        <translation>Le support des cartes&#xa0;: three (par défaut&#xa0;; trois cartes par feuille du papier), index-5x3 ou index-6x4 (fiches bristol, une par page de leur format), business (dix cartes de 3,5 x 2 pouces par feuille Letter) ou business-a4 (dix cartes de 85 x 55 mm par feuille A4).</translation>
    </message>
    <message>
        <source>Move every back X mm right and Y mm down as seen on the back, each from -10 to 10 in steps of 0.1 (default 0,0).</source>
        <translation>Décaler chaque verso de X mm vers la droite et de Y mm vers le bas, vu du verso, chacun de -10 à 10 par pas de 0.1 (par défaut 0,0).</translation>
    </message>
    <message>
        <source>Write the alignment sheet, which measures how far the backs miss their fronts, instead of a card set.</source>
        <translation>Écrire la feuille d&apos;alignement, qui mesure le décalage des versos par rapport à leurs rectos, au lieu d&apos;un jeu de cartes.</translation>
    </message>
    <message>
        <source>Print how well the scheduler predicts the reviews of the review log LOG.csv (columns card_id, review_rating, review_time, review_duration), and exit.</source>
        <translation>Afficher la justesse avec laquelle le planificateur prédit les révisions du journal de révisions LOG.csv (colonnes card_id, review_rating, review_time, review_duration), et quitter.</translation>
    </message>
    <message>
        <source>With --evaluate: the desired retention at which the cards&apos; mean next interval is told, 0.70 to 0.97 (default 0.90).</source>
        <translation>Avec --evaluate&#xa0;: la rétention souhaitée pour laquelle l&apos;intervalle suivant moyen des cartes est donné, de 0.70 à 0.97 (par défaut 0.90).</translation>
    </message>
    <message>
        <source>--retention is an option of --evaluate.</source>
        <translation>--retention est une option de --evaluate.</translation>
    </message>
    <message>
        <source>--alignment-sheet prints no card set: leave out %1.</source>
        <translation>--alignment-sheet n&apos;imprime aucun jeu de cartes&#xa0;: retirez %1.</translation>
    </message>
    <message>
        <source>--%1 is an option of a card set, not of --alignment-sheet.</source>
        <translation>--%1 est une option d&apos;un jeu de cartes, pas de --alignment-sheet.</translation>
    </message>
    <message>
        <source>--stock takes three, index-5x3, index-6x4, business or business-a4, not &apos;%1&apos;.</source>
        <translation>--stock accepte three, index-5x3, index-6x4, business ou business-a4, pas «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>--stock %1 is printed on its own paper; --paper goes with --stock three.</source>
        <translation>--stock %1 s&apos;imprime sur son propre papier&#xa0;; --paper va avec --stock three.</translation>
    </message>
    <message>
        <source>--back-offset takes two numbers from -10 to 10 in steps of 0.1, separated by a comma, as 1.5,-2; not &apos;%1&apos;.</source>
        <translation>--back-offset accepte deux nombres de -10 à 10 par pas de 0.1, séparés par une virgule, comme 1.5,-2&#xa0;; pas «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>--due and --evaluate cannot be given together.</source>
        <translation>--due et --evaluate ne peuvent pas être donnés ensemble.</translation>
    </message>
    <message>
        <source>--evaluate takes one review log and nothing else.</source>
        <translation>--evaluate accepte un seul journal de révisions et rien d&apos;autre.</translation>
    </message>
    <message>
        <source>--due needs the card set.</source>
        <translation>--due a besoin du jeu de cartes.</translation>
    </message>
    <message>
        <source>--evaluate needs the review log.</source>
        <translation>--evaluate a besoin du journal de révisions.</translation>
    </message>
    <message>
        <source>--retention takes 0.70 to 0.97, not &apos;%1&apos;.</source>
        <translation>--retention accepte de 0.70 à 0.97, pas «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Print how many cards of the card set SET are due, new and learned, and exit. More card sets and folders may follow: a line for each set, then their total.</source>
        <translation>Afficher combien de cartes du jeu SET sont à réviser, nouvelles et apprises, puis quitter. D&apos;autres jeux et dossiers peuvent suivre : une ligne par jeu, puis leur total.</translation>
    </message>
    <message>
        <source>--due takes card sets and folders, and nothing else.</source>
        <translation>--due prend des jeux de cartes et des dossiers, et rien d&apos;autre.</translation>
    </message>
    <message>
        <source>Import the Anki package PACKAGE (.apkg or .colpkg): a card set for each deck, 200 cards a file, and its reviews into the review history; print what was written, and exit.</source>
        <translation>Importer le paquet Anki PACKAGE (.apkg ou .colpkg) : un jeu de cartes par paquet de cartes, 200 cartes par fichier, et ses révisions dans l’historique des révisions ; afficher ce qui a été écrit, puis quitter.</translation>
    </message>
    <message>
        <source>--into is an option of --import-anki.</source>
        <translation>--into est une option de --import-anki.</translation>
    </message>
    <message>
        <source>--import-anki takes one package and nothing else.</source>
        <translation>--import-anki prend un paquet et rien d’autre.</translation>
    </message>
    <message>
        <source>--import-anki cannot be given with --%1.</source>
        <translation>--import-anki ne peut pas être donné avec --%1.</translation>
    </message>
    <message>
        <source>--import-anki needs the package.</source>
        <translation>--import-anki a besoin du paquet.</translation>
    </message>
    <message>
        <source>--into needs the folder.</source>
        <translation>--into a besoin du dossier.</translation>
    </message>
    <message>
        <source>With --import-anki: the folder the card sets are written into (default the library&apos;s first folder, or the current folder).</source>
        <translation>Avec --import-anki : le dossier où les jeux de cartes sont écrits (par défaut le premier dossier de la bibliothèque, ou le dossier courant).</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Essayez « %1 --help » pour plus d&apos;informations.</translation>
    </message>
    <message>
        <source>With --evaluate: the scheduler&apos;s 21 parameters, separated by commas (default: the published defaults).</source>
        <translation>Avec --evaluate : les 21 paramètres du planificateur, séparés par des virgules (par défaut : les valeurs publiées).</translation>
    </message>
    <message>
        <source>Fit the scheduler&apos;s 21 parameters to the review log LOG.csv, print them on one line, then the log loss and RMSE of the defaults and of the fit on that log, and exit.</source>
        <translation>Ajuster les 21 paramètres du planificateur au journal de révisions LOG.csv, les afficher sur une ligne, puis la perte logarithmique et la RMSE des valeurs par défaut et de l&apos;ajustement sur ce journal, et quitter.</translation>
    </message>
    <message>
        <source>--%1 is an option of --evaluate.</source>
        <translation>--%1 est une option de --evaluate.</translation>
    </message>
    <message>
        <source>--optimize cannot be given with --due or --evaluate.</source>
        <translation>--optimize ne peut pas être donné avec --due ou --evaluate.</translation>
    </message>
    <message>
        <source>--parameters is an option of --evaluate.</source>
        <translation>--parameters est une option de --evaluate.</translation>
    </message>
    <message>
        <source>--parameters takes the scheduler&apos;s 21 parameters separated by commas, each within the bounds a fit keeps it in; not &apos;%1&apos;.</source>
        <translation>--parameters prend les 21 paramètres du planificateur séparés par des virgules, chacun dans les limites où un ajustement le garde ; pas «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>--optimize takes one review log and nothing else.</source>
        <translation>--optimize prend un journal de révisions et rien d&apos;autre.</translation>
    </message>
    <message>
        <source>--optimize needs the review log.</source>
        <translation>--optimize a besoin du journal de révisions.</translation>
    </message>
    <message>
        <source>The Speech menu of the viewer and the review window reads cards aloud
through speech-dispatcher. Install it with voices in many languages:
  sudo apt-get install speech-dispatcher-espeak-ng qt6-speech-speechd-plugin</source>
        <translation>Le menu Parole de la visionneuse et de la fenêtre de révision lit les cartes
à voix haute par speech-dispatcher. Pour l&apos;installer avec des voix de nombreuses langues :
  sudo apt-get install speech-dispatcher-espeak-ng qt6-speech-speechd-plugin</translation>
    </message>
</context>
<context>
    <name>DueCommand</name>
    <message>
        <source>1 set</source>
        <translation>1 jeu</translation>
    </message>
    <message>
        <source>%1 sets</source>
        <translation>%1 jeux</translation>
    </message>
</context>
<context>
    <name>EditorWindow</name>
    <message>
        <source>Edit Card Set</source>
        <translation>Modifier le jeu de cartes</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;New Set</source>
        <translation>&amp;Nouveau jeu</translation>
    </message>
    <message>
        <source>&amp;Open Set</source>
        <translation>&amp;Ouvrir un jeu</translation>
    </message>
    <message>
        <source>Save Set &amp;As...</source>
        <translation>Enregistrer le jeu &amp;sous...</translation>
    </message>
    <message>
        <source>App&amp;end to File</source>
        <translation>Ajout&amp;er à un fichier</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Set Font</source>
        <translation>&amp;Police</translation>
    </message>
    <message>
        <source>&amp;Card</source>
        <translation>&amp;Carte</translation>
    </message>
    <message>
        <source>&amp;First Card</source>
        <translation>&amp;Première carte</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>Pré&amp;cédente</translation>
    </message>
    <message>
        <source>Ne&amp;xt</source>
        <translation>&amp;Suivante</translation>
    </message>
    <message>
        <source>Las&amp;t Card</source>
        <translation>&amp;Dernière carte</translation>
    </message>
    <message>
        <source>&amp;Goto</source>
        <translation>&amp;Aller à</translation>
    </message>
    <message>
        <source>Insert Card</source>
        <translation>Insérer une carte</translation>
    </message>
    <message>
        <source>Add Card</source>
        <translation>Ajouter une carte</translation>
    </message>
    <message>
        <source>Delete Card</source>
        <translation>Supprimer la carte</translation>
    </message>
    <message>
        <source>Card Fronts are in:</source>
        <translation>Rectos en&#xa0;:</translation>
    </message>
    <message>
        <source>Card Backs are in:</source>
        <translation>Versos en&#xa0;:</translation>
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
        <translation>Aller à</translation>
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
        <translation>Ajouter une carte vide</translation>
    </message>
    <message>
        <source>Del. Card</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Append Set to File</source>
        <translation>Ajouter au fichier</translation>
    </message>
    <message>
        <source>New Set</source>
        <translation>Nouveau jeu</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Ins. Blank Card</source>
        <translation>Insérer vide</translation>
    </message>
    <message>
        <source>First Card</source>
        <translation>Première carte</translation>
    </message>
    <message>
        <source>Previous Card</source>
        <translation>Carte précédente</translation>
    </message>
    <message>
        <source>Next Card</source>
        <translation>Carte suivante</translation>
    </message>
    <message>
        <source>Last Card</source>
        <translation>Dernière carte</translation>
    </message>
    <message>
        <source>Total Cards in this Set: %1</source>
        <translation>Cartes dans ce jeu&#xa0;: %1</translation>
    </message>
    <message>
        <source>Card %1 Front Text:</source>
        <translation>Carte %1, recto&#xa0;:</translation>
    </message>
    <message>
        <source>Card %1 Back Text:</source>
        <translation>Carte %1, verso&#xa0;:</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>command and its key</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Font:  %1</source>
        <translation>Police&#xa0;:  %1</translation>
    </message>
    <message>
        <source>Enter the card number you want to view.  It must be a number between 1 and %1.</source>
        <translation>Saisissez le numéro de la carte que vous voulez voir.  Ce doit être un nombre entre 1 et %1.</translation>
    </message>
    <message>
        <source>Enter Card Number</source>
        <translation>Numéro de carte</translation>
    </message>
    <message>
        <source>Are you sure you wish to delete this card?</source>
        <translation>Voulez-vous vraiment supprimer cette carte&#xa0;?</translation>
    </message>
    <message>
        <source>You have made changes.
Do you wish to save them?</source>
        <translation>Vous avez fait des modifications.
Voulez-vous les enregistrer&#xa0;?</translation>
    </message>
    <message>
        <source>Changes Made</source>
        <translation>Modifications faites</translation>
    </message>
    <message>
        <source>Load Set</source>
        <translation>Charger un jeu</translation>
    </message>
    <message>
        <source>Save Set As...</source>
        <translation>Enregistrer le jeu sous...</translation>
    </message>
    <message>
        <source>Append To Which File?</source>
        <translation>Ajouter à quel fichier&#xa0;?</translation>
    </message>
    <message>
        <source>Card %1 of %2</source>
        <translation>Carte %1 sur %2</translation>
    </message>
    <message>
        <source>&amp;Table</source>
        <translation>&amp;Tableau</translation>
    </message>
    <message>
        <source>&amp;Edit as Table...</source>
        <translation>&amp;Modifier en tableau...</translation>
    </message>
</context>
<context>
    <name>FileEntry</name>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>C&apos;est un dossier, pas un fichier.</translation>
    </message>
    <message>
        <source>It is not an ordinary file.</source>
        <translation>Ce n&apos;est pas un fichier ordinaire.</translation>
    </message>
</context>
<context>
    <name>FileReadDevice</name>
    <message>
        <source>%1: %2.</source>
        <extracomment>The step that failed and the system&apos;s reason.</extracomment>
        <translation>%1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The file could not be opened</source>
        <translation>Le fichier n&apos;a pas pu être ouvert</translation>
    </message>
    <message>
        <source>The file could not be read</source>
        <translation>Le fichier n&apos;a pas pu être lu</translation>
    </message>
</context>
<context>
    <name>FileReplacer</name>
    <message>
        <source>The file could not be examined</source>
        <translation>Le fichier n&apos;a pas pu être examiné</translation>
    </message>
    <message>
        <source>The file may not be changed</source>
        <translation>Le fichier ne peut pas être modifié</translation>
    </message>
    <message>
        <source>A new file could not be made in its folder</source>
        <translation>Aucun nouveau fichier n&apos;a pu être créé dans son dossier</translation>
    </message>
    <message>
        <source>The new file could not be given the old one&apos;s permissions</source>
        <translation>Le nouveau fichier n&apos;a pas pu recevoir les permissions de l&apos;ancien</translation>
    </message>
    <message>
        <source>Writing to the disk failed</source>
        <translation>L&apos;écriture sur le disque a échoué</translation>
    </message>
    <message>
        <source>The disk did not confirm the write</source>
        <translation>Le disque n&apos;a pas confirmé l&apos;écriture</translation>
    </message>
    <message>
        <source>The new file could not take the old one&apos;s name</source>
        <translation>Le nouveau fichier n&apos;a pas pu prendre le nom de l&apos;ancien</translation>
    </message>
    <message>
        <source>The disk did not confirm the file&apos;s new name</source>
        <translation>Le disque n&apos;a pas confirmé le nouveau nom du fichier</translation>
    </message>
    <message>
        <source>The file could not be opened for writing</source>
        <translation>Le fichier n&apos;a pas pu être ouvert en écriture</translation>
    </message>
    <message>
        <source>The file could not be read</source>
        <translation>Le fichier n&apos;a pas pu être lu</translation>
    </message>
    <message>
        <source>The file could not be cut to its new length</source>
        <translation>Le fichier n&apos;a pas pu être ramené à sa nouvelle longueur</translation>
    </message>
    <message>
        <source>Another program kept replacing the file while it was being written, so it was left as that program wrote it.</source>
        <translation>Un autre programme remplaçait sans cesse le fichier pendant son écriture, il est donc resté tel que ce programme l&apos;a écrit.</translation>
    </message>
    <message>
        <source>Another program is at work on the file</source>
        <translation>Un autre programme travaille sur le fichier</translation>
    </message>
    <message>
        <source>The new file could not be given the old one&apos;s owner</source>
        <translation>Le nouveau fichier n&apos;a pas pu recevoir le propriétaire de l&apos;ancien</translation>
    </message>
    <message>
        <source>Its old content could not be kept in a recovery copy before it was changed</source>
        <translation>Son ancien contenu n&apos;a pas pu être conservé dans une copie de secours avant sa modification</translation>
    </message>
    <message>
        <source>A copy of its old content was kept, and is offered when the file is next opened.</source>
        <translation>Une copie de son ancien contenu a été conservée, elle est proposée à la prochaine ouverture du fichier.</translation>
    </message>
    <message>
        <source>Its old content could not be kept in a recovery copy before it was changed, so it was left as it was.</source>
        <translation>Son ancien contenu n’a pas pu être conservé dans une copie de récupération avant la modification ; le fichier a donc été laissé tel quel.</translation>
    </message>
    <message>
        <source>When the file was last changed, the program was stopped before the change was complete, and a copy of what it held before was kept. Open the file to choose whether to put that copy back; until then it is not changed.
The file was left as it was.</source>
        <translation>Lors de la dernière modification du fichier, le programme a été arrêté avant la fin de la modification, et une copie de son contenu précédent a été conservée. Ouvrez le fichier pour choisir de remettre cette copie ou non ; d’ici là, il n’est pas modifié.
Le fichier a été laissé tel quel.</translation>
    </message>
</context>
<context>
    <name>FileResult</name>
    <message>
        <source>The file was left as it was.</source>
        <translation>Le fichier est resté tel quel.</translation>
    </message>
    <message>
        <source>No file was made.</source>
        <translation>Aucun fichier n&apos;a été créé.</translation>
    </message>
    <message>
        <source>The new content is in the file, but it may be lost if the computer loses power now.</source>
        <translation>Le nouveau contenu est dans le fichier, mais il peut être perdu si l&apos;ordinateur perd l&apos;alimentation maintenant.</translation>
    </message>
    <message>
        <source>Its old content could not be put back, so the file may be damaged.</source>
        <translation>Son ancien contenu n&apos;a pas pu être rétabli, le fichier est donc peut-être endommagé.</translation>
    </message>
    <message>
        <source>%1: %2.
%3</source>
        <extracomment>The step that failed, the system&apos;s reason and what the file holds now.</extracomment>
        <translation>%1&#xa0;: %2.
%3</translation>
    </message>
</context>
<context>
    <name>ForecastChart</name>
    <message>
        <source>Cards due in the next 30 days</source>
        <translation>Cartes à réviser dans les 30 prochains jours</translation>
    </message>
    <message>
        <source>today %1</source>
        <translation>aujourd&apos;hui %1</translation>
    </message>
    <message>
        <source>tomorrow %1</source>
        <translation>demain %1</translation>
    </message>
    <message>
        <source>in %1 days %2</source>
        <translation>dans %1 jours %2</translation>
    </message>
    <message>
        <source>No cards due in the next 30 days.</source>
        <translation>Aucune carte à réviser dans les 30 prochains jours.</translation>
    </message>
    <message>
        <source>today</source>
        <translation>aujourd&apos;hui</translation>
    </message>
    <message>
        <source>in %1 days</source>
        <translation>dans %1 jours</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>&amp;Entering Cards</source>
        <translation>&amp;Saisir des cartes</translation>
    </message>
    <message>
        <source>&amp;International Characters</source>
        <translation>Caractères &amp;internationaux</translation>
    </message>
    <message>
        <source>&amp;Viewing Cards</source>
        <translation>&amp;Voir les cartes</translation>
    </message>
    <message>
        <source>&amp;Printing Cards</source>
        <translation>Im&amp;primer les cartes</translation>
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
        <translation>Pour saisir un jeu de cartes mémoire, suivez ces étapes&#xa0;:

1.  Dans le premier écran, cliquez sur «&#xa0;Modifier&#xa0;».
2.  Saisissez les titres du recto et du verso.
      Par exemple, le recto pourrait être Anglais et le verso
      Allemand.
3.  Saisissez le texte du recto de la carte.
4.  Appuyez sur Entrée.  Le champ suivant est alors
      sélectionné.
5.  Saisissez le texte du verso de la carte.
6.  Appuyez sur Entrée.  «&#xa0;Ajouter une carte vide&#xa0;» est alors
      sélectionné.
7.  Si vous voulez une autre carte dans ce jeu, appuyez sur
      Entrée et revenez à l&apos;étape 3.  Sinon, enregistrez le
      jeu de cartes et cliquez sur «&#xa0;Quitter&#xa0;».</translation>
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
        <translation>Pour utiliser des caractères internationaux dans un jeu de
cartes mémoire&#xa0;:

1.  Ouvrez le Panneau de configuration et choisissez
      «&#xa0;International&#xa0;».
2.  Réglez la «&#xa0;Disposition du clavier&#xa0;» sur
      «&#xa0;US-International&#xa0;».
3.  Les caractères internationaux se tapent ainsi&#xa0;:
      A.  En tapant le symbole spécial suivi de la lettre sur
            laquelle il doit apparaître.
      ex.&#xa0;:  á se tape en tapant &apos; suivi de a.
      B.  En tapant un raccourci clavier pour la lettre.
      ex.&#xa0;:  ß se tape en appuyant sur Ctrl-Alt-S.

Remarque&#xa0;:  La Table des caractères fournie avec Windows
              indique comment taper chaque caractère.

Pour en savoir plus, lisez le document «&#xa0;internat.wri&#xa0;»
fourni avec ce programme.</translation>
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
        <translation>Pour voir un jeu de cartes mémoire, suivez ces étapes&#xa0;:

1.  Saisissez les cartes ou chargez le jeu à voir.
2.  Dans le premier écran, cliquez sur «&#xa0;Voir&#xa0;».
3.  Choisissez «&#xa0;Options&#xa0;» dans la barre de menus.
4.  Choisissez les options, cliquez sur «&#xa0;OK&#xa0;».
5.  Cliquez sur «&#xa0;Suivante&#xa0;» pour voir la carte suivante.
6.  Cliquez sur «&#xa0;Retourner&#xa0;» pour voir l&apos;autre face.

Remarque&#xa0;:  Revenir aux cartes précédentes n&apos;est possible que
              si vous voyez les cartes dans l&apos;ordre.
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
        <translation>Pour imprimer un jeu de cartes mémoire, suivez ces étapes&#xa0;:

1.  Dans le premier écran, cliquez sur «&#xa0;Imprimer&#xa0;».
2.  Chargez le jeu que vous voulez imprimer.
3.  Choisissez les options&#xa0;:
      A.  La face des cartes à imprimer.
      B.  La police à utiliser.
      C.  Les contours à utiliser.
4.  Cliquez sur «&#xa0;Imprimer&#xa0;».
5.  Choisissez les cartes à imprimer, cliquez sur «&#xa0;OK&#xa0;».
      (Le programme appelle chaque carte une «&#xa0;page&#xa0;» bien que
      trois cartes soient imprimées sur chaque feuille.)
6.  Retirez le papier de l&apos;imprimante, retournez-le et
      imprimez l&apos;autre face des cartes.
Remarque&#xa0;:  Pour imprimer plus vite sur une imprimante
              matricielle, choisissez l&apos;option «&#xa0;Coins
              seulement&#xa0;».</translation>
    </message>
    <message>
        <source>Mnemo Cards ver. %1</source>
        <translation>Mnemo Cards version %1</translation>
    </message>
    <message>
        <source>About Mnemo Cards</source>
        <translation>À propos de Mnemo Cards</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
</context>
<context>
    <name>ImportNotice</name>
    <message>
        <source>%1 line held no card text and was skipped.</source>
        <translation>%1 ligne ne contenait aucun texte de carte et a été ignorée.</translation>
    </message>
    <message>
        <source>%1 lines held no card text and were skipped.</source>
        <translation>%1 lignes ne contenaient aucun texte de carte et ont été ignorées.</translation>
    </message>
    <message>
        <source>%1 entry held no card text and was skipped.</source>
        <translation>%1 entrée ne contenait aucun texte de carte et a été ignorée.</translation>
    </message>
    <message>
        <source>%1 entries held no card text and were skipped.</source>
        <translation>%1 entrées ne contenaient aucun texte de carte et ont été ignorées.</translation>
    </message>
    <message>
        <source>Kept the first %1 of the %2 cards: a set holds at most %1.</source>
        <translation>Les %1 premières des %2 cartes ont été gardées&#xa0;: un jeu en compte au plus %1.</translation>
    </message>
    <message>
        <source>%1 card text was longer than %2 characters and was cut.</source>
        <translation>%1 texte de carte dépassait %2 caractères et a été coupé.</translation>
    </message>
    <message>
        <source>%1 card texts were longer than %2 characters and were cut.</source>
        <translation>%1 textes de carte dépassaient %2 caractères et ont été coupés.</translation>
    </message>
    <message>
        <source>%1 face title was longer than %2 characters and was cut.</source>
        <translation>%1 titre de face dépassait %2 caractères et a été coupé.</translation>
    </message>
    <message>
        <source>%1 face titles were longer than %2 characters and were cut.</source>
        <translation>%1 titres de face dépassaient %2 caractères et ont été coupés.</translation>
    </message>
    <message>
        <source>%1 line held more texts than a front and a back; the others were left out.</source>
        <translation>%1 ligne contenait plus de textes qu&apos;un recto et un verso&#xa0;; les autres ont été laissés de côté.</translation>
    </message>
    <message>
        <source>%1 lines held more texts than a front and a back; the others were left out.</source>
        <translation>%1 lignes contenaient plus de textes qu&apos;un recto et un verso&#xa0;; les autres ont été laissés de côté.</translation>
    </message>
    <message>
        <source>%1 sound was left out: a card holds only text.</source>
        <translation>%1 son a été laissé de côté&#xa0;: une carte ne contient que du texte.</translation>
    </message>
    <message>
        <source>%1 sounds were left out: a card holds only text.</source>
        <translation>%1 sons ont été laissés de côté&#xa0;: une carte ne contient que du texte.</translation>
    </message>
    <message>
        <source>%1 picture was left out: a card holds only text.</source>
        <translation>%1 image a été laissée de côté&#xa0;: une carte ne contient que du texte.</translation>
    </message>
    <message>
        <source>%1 pictures were left out: a card holds only text.</source>
        <translation>%1 images ont été laissées de côté&#xa0;: une carte ne contient que du texte.</translation>
    </message>
    <message>
        <source>The file holds words of one language: %1 card has no back, as its entry holds no other text.</source>
        <translation>Le fichier contient des mots d&apos;une seule langue&#xa0;: %1 carte n&apos;a pas de verso, car son entrée ne contient aucun autre texte.</translation>
    </message>
    <message>
        <source>The file holds words of one language: %1 cards have no back, as their entries hold no other text.</source>
        <translation>Le fichier contient des mots d&apos;une seule langue&#xa0;: %1 cartes n&apos;ont pas de verso, car leurs entrées ne contiennent aucun autre texte.</translation>
    </message>
</context>
<context>
    <name>ImportedCards</name>
    <message>
        <source>Front</source>
        <translation>Recto</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Verso</translation>
    </message>
    <message>
        <source>The file holds no cards.</source>
        <translation>Le fichier ne contient aucune carte.</translation>
    </message>
</context>
<context>
    <name>ImportedFile</name>
    <message>
        <source>The file is larger than %1 MB, far larger than a list of %2 cards can be, so it was not read.</source>
        <translation>Le fichier dépasse %1&#xa0;Mo, bien plus qu&apos;une liste de %2 cartes ne peut l&apos;être, il n&apos;a donc pas été lu.</translation>
    </message>
</context>
<context>
    <name>ImportedReviewAppender</name>
    <message>
        <source>The reviews could not be added to the history %1.
%2</source>
        <translation>Les révisions n’ont pas pu être ajoutées à l’historique %1.
%2</translation>
    </message>
    <message>
        <source>Making the folder failed</source>
        <translation>La création du dossier a échoué</translation>
    </message>
    <message>
        <source>Making the file failed</source>
        <translation>La création du fichier a échoué</translation>
    </message>
    <message>
        <source>Looking at the file failed</source>
        <translation>L’examen du fichier a échoué</translation>
    </message>
    <message>
        <source>Opening the file failed</source>
        <translation>L’ouverture du fichier a échoué</translation>
    </message>
    <message>
        <source>Waiting for another program to finish with the file failed</source>
        <translation>L’attente qu’un autre programme libère le fichier a échoué</translation>
    </message>
    <message>
        <source>Reading the file failed</source>
        <translation>La lecture du fichier a échoué</translation>
    </message>
    <message>
        <source>Writing to the disk failed</source>
        <translation>L’écriture sur le disque a échoué</translation>
    </message>
</context>
<context>
    <name>LibraryTable</name>
    <message>
        <source>Set</source>
        <translation>Jeu</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Cartes</translation>
    </message>
    <message>
        <source>Due now</source>
        <translation>À réviser</translation>
    </message>
    <message>
        <source>In learning</source>
        <translation>En apprentissage</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouvelles</translation>
    </message>
    <message>
        <source>Learned</source>
        <translation>Apprises</translation>
    </message>
    <message>
        <source>Last reviewed</source>
        <translation>Dernière révision</translation>
    </message>
</context>
<context>
    <name>LibraryTexts</name>
    <message>
        <source>1 set</source>
        <translation>1 jeu</translation>
    </message>
    <message>
        <source>%1 sets</source>
        <translation>%1 jeux</translation>
    </message>
    <message>
        <source>1 card</source>
        <translation>1 carte</translation>
    </message>
    <message>
        <source>%1 cards</source>
        <translation>%1 cartes</translation>
    </message>
    <message>
        <source>%1, %2: %3 due, %4 new</source>
        <translation>%1, %2 : %3 à réviser, %4 nouvelles</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>1 file could not be read.</source>
        <translation>1 fichier n&apos;a pas pu être lu.</translation>
    </message>
    <message>
        <source>%1 files could not be read.</source>
        <translation>%1 fichiers n&apos;ont pas pu être lus.</translation>
    </message>
    <message>
        <source>%1 (%2 / %3)</source>
        <translation>%1 (%2 / %3)</translation>
    </message>
    <message>
        <source>Could not be read: %1</source>
        <translation>Illisible : %1</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Jamais</translation>
    </message>
    <message>
        <source>Counting the cards...</source>
        <translation>Comptage des cartes...</translation>
    </message>
    <message>
        <source>The review history could not be read, so nothing is counted as due or new: %1</source>
        <translation>L&apos;historique des révisions n&apos;a pas pu être lu, rien n&apos;est donc compté à réviser ni nouveau : %1</translation>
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
        <translation>Bibliothèque - Mnemo Cards</translation>
    </message>
    <message>
        <source>&amp;Folders:</source>
        <translation>&amp;Dossiers :</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Dossiers</translation>
    </message>
    <message>
        <source>&amp;Add Folder...</source>
        <translation>&amp;Ajouter un dossier...</translation>
    </message>
    <message>
        <source>&amp;Remove Folder</source>
        <translation>&amp;Retirer le dossier</translation>
    </message>
    <message>
        <source>&amp;Sets:</source>
        <translation>&amp;Jeux :</translation>
    </message>
    <message>
        <source>Sets</source>
        <translation>Jeux</translation>
    </message>
    <message>
        <source>Sort &amp;by:</source>
        <translation>Trier &amp;par :</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>Trier par</translation>
    </message>
    <message>
        <source>Totals</source>
        <translation>Totaux</translation>
    </message>
    <message>
        <source>&amp;Review</source>
        <translation>Ré&amp;viser</translation>
    </message>
    <message>
        <source>Review &amp;All Due</source>
        <translation>Réviser &amp;tout</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>Ajouter un dossier</translation>
    </message>
    <message>
        <source>%1 is not a folder.</source>
        <translation>%1 n&apos;est pas un dossier.</translation>
    </message>
    <message>
        <source>The library&apos;s folders could not be kept for the next time.</source>
        <translation>Les dossiers de la bibliothèque n&apos;ont pas pu être gardés pour la prochaine fois.</translation>
    </message>
    <message>
        <source>These sets could not be read and are left out:
%1</source>
        <translation>Ces jeux n&apos;ont pas pu être lus et sont laissés de côté :
%1</translation>
    </message>
    <message>
        <source>Import &amp;Anki Package...</source>
        <translation>Importer un paquet A&amp;nki...</translation>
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
        <translation>&#xa0;mm</translation>
    </message>
    <message>
        <source>Back Side Offset</source>
        <translation>Décalage du verso</translation>
    </message>
    <message>
        <source>Print the alignment sheet and hold it against the light: on each scale, count the whole millimetres from the front&apos;s middle line to the back&apos;s, toward the end marked + or −, and add a tenth for each back mark from there to the one that lines up with a front mark. Add these readings, with their signs, to the numbers below (X from the scale across, Y from the scale down), choose OK and print the sheet again to check.</source>
        <translation>Imprimez la feuille d&apos;alignement et regardez-la à contre-jour&#xa0;: sur chaque échelle, comptez les millimètres entiers de la ligne médiane du recto à celle du verso, vers l&apos;extrémité marquée + ou −, et ajoutez un dixième pour chaque repère du verso entre celle-ci et le repère qui est aligné sur un repère du recto. Ajoutez ces lectures, avec leur signe, aux nombres ci-dessous (X d&apos;après l&apos;échelle horizontale, Y d&apos;après l&apos;échelle verticale), choisissez OK et imprimez de nouveau la feuille pour vérifier.</translation>
    </message>
    <message>
        <source>PDF files</source>
        <translation>Fichiers PDF</translation>
    </message>
    <message>
        <source>&amp;For:</source>
        <translation>&amp;Pour&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;X, right as seen on the back:</source>
        <translation>&amp;X, vers la droite vu du verso&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Y, down as seen on the back:</source>
        <translation>&amp;Y, vers le bas vu du verso&#xa0;:</translation>
    </message>
</context>
<context>
    <name>PaperMenu</name>
    <message>
        <source>Index Card 5 × 3 in</source>
        <translation>Fiche bristol 5 × 3 pouces</translation>
    </message>
    <message>
        <source>Index Card 6 × 4 in</source>
        <translation>Fiche bristol 6 × 4 pouces</translation>
    </message>
    <message>
        <source>Business Cards 3.5 × 2 in, 10 to a Letter sheet</source>
        <translation>Cartes de visite 3,5 × 2 pouces, 10 par feuille Letter</translation>
    </message>
    <message>
        <source>Business Cards 85 × 55 mm, 10 to an A4 sheet</source>
        <translation>Cartes de visite 85 × 55 mm, 10 par feuille A4</translation>
    </message>
    <message>
        <source>Three Cards to a Sheet</source>
        <translation>Trois cartes par feuille</translation>
    </message>
    <message>
        <source>cards</source>
        <translation>cartes</translation>
    </message>
    <message>
        <source>&amp;Paper</source>
        <translation>&amp;Papier</translation>
    </message>
    <message>
        <source>Card &amp;Stock</source>
        <translation>&amp;Support des cartes</translation>
    </message>
    <message>
        <source>Print &amp;Alignment Sheet...</source>
        <translation>Imprimer la feuille d&apos;&amp;alignement...</translation>
    </message>
    <message>
        <source>Back Side &amp;Offset...</source>
        <translation>&amp;Décalage du verso...</translation>
    </message>
    <message>
        <source>Export &amp;PDF...</source>
        <translation>Exporter en &amp;PDF...</translation>
    </message>
    <message>
        <source>The paper settings could not be kept in %1. They hold until the print window is closed.</source>
        <translation>Les réglages du papier n&apos;ont pas pu être conservés dans %1. Ils valent jusqu&apos;à la fermeture de la fenêtre d&apos;impression.</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Papier</translation>
    </message>
    <message>
        <source>The cards could not be printed: the printer did not take the job, or no printer is installed.

Export PDF in the Paper menu writes the same pages to a PDF file, which can be printed elsewhere.</source>
        <translation>Les cartes n&apos;ont pas pu être imprimées&#xa0;: l&apos;imprimante n&apos;a pas accepté la tâche, ou aucune imprimante n&apos;est installée.

«&#xa0;Exporter en PDF&#xa0;», dans le menu Papier, écrit les mêmes pages dans un fichier PDF, qui peut être imprimé ailleurs.</translation>
    </message>
    <message>
        <source>Print Card Set</source>
        <translation>Imprimer le jeu de cartes</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>Exporter en PDF</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>ParameterLine</name>
    <message>
        <source>Fitting the parameters</source>
        <translation>Ajustement des paramètres</translation>
    </message>
    <message>
        <source>Use &amp;Default Parameters</source>
        <translation>Utiliser les paramètres par &amp;défaut</translation>
    </message>
    <message>
        <source>Schedule with the parameters of the average learner instead of those fitted to your reviews.</source>
        <translation>Planifier avec les paramètres de l&apos;apprenant moyen plutôt qu&apos;avec ceux ajustés à vos révisions.</translation>
    </message>
    <message>
        <source>Fitting the parameters to your reviews...</source>
        <translation>Ajustement des paramètres à vos révisions...</translation>
    </message>
    <message>
        <source>Default parameters</source>
        <translation>Paramètres par défaut</translation>
    </message>
    <message>
        <source>Fitted to your %1 reviews</source>
        <translation>Ajustés à vos %1 révisions</translation>
    </message>
    <message>
        <source>Default parameters until %1 reviews</source>
        <translation>Paramètres par défaut jusqu&apos;à %1 révisions</translation>
    </message>
</context>
<context>
    <name>PdfExport</name>
    <message>
        <source>There is no card %1 in %2: it holds %3.</source>
        <translation>Il n&apos;y a pas de carte %1 dans %2&#xa0;: il en contient %3.</translation>
    </message>
    <message>
        <source>1 card</source>
        <translation>1 carte</translation>
    </message>
    <message>
        <source>%1 cards</source>
        <translation>%1 cartes</translation>
    </message>
    <message>
        <source>No page could be drawn.</source>
        <translation>Aucune page n&apos;a pu être dessinée.</translation>
    </message>
    <message>
        <source>The PDF file could not be written to %1

%2</source>
        <translation>Le fichier PDF n&apos;a pas pu être écrit dans %1

%2</translation>
    </message>
    <message>
        <source>It is the card set itself.</source>
        <translation>C&apos;est le jeu de cartes lui-même.</translation>
    </message>
    <message>
        <source>The file is there and is not a PDF file, so it was left as it was.</source>
        <translation>Le fichier existe et n&apos;est pas un fichier PDF, il est donc resté tel quel.</translation>
    </message>
</context>
<context>
    <name>PrintJob</name>
    <message>
        <source>backs</source>
        <translation>versos</translation>
    </message>
    <message>
        <source>fronts and backs</source>
        <translation>rectos et versos</translation>
    </message>
    <message>
        <source>fronts</source>
        <translation>rectos</translation>
    </message>
    <message>
        <source>back</source>
        <translation>verso</translation>
    </message>
    <message>
        <source>both sides</source>
        <translation>les deux faces</translation>
    </message>
    <message>
        <source>front</source>
        <translation>recto</translation>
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
        <translation>Feuille d&apos;alignement – %1</translation>
    </message>
</context>
<context>
    <name>PrintWindow</name>
    <message>
        <source>Print Card Set</source>
        <translation>Imprimer le jeu de cartes</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Load Set</source>
        <translation>&amp;Charger un jeu</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Police</translation>
    </message>
    <message>
        <source>Side</source>
        <translation>Face</translation>
    </message>
    <message>
        <source>Front Side</source>
        <translation>Recto</translation>
    </message>
    <message>
        <source>Back Side</source>
        <translation>Verso</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Load Set</source>
        <translation>Charger</translation>
    </message>
    <message>
        <source>Card Outlines</source>
        <translation>Contours</translation>
    </message>
    <message>
        <source>Print complete borders</source>
        <translation>Bordures complètes</translation>
    </message>
    <message>
        <source>Indicate corners only</source>
        <translation>Coins seulement</translation>
    </message>
    <message>
        <source>Do not print outlines</source>
        <translation>Aucun contour</translation>
    </message>
    <message>
        <source>%1 Side</source>
        <translation>Face&#xa0;: %1</translation>
    </message>
    <message>
        <source>Font:  %1</source>
        <translation>Police&#xa0;:  %1</translation>
    </message>
    <message>
        <source>Undefined</source>
        <translation>Non définie</translation>
    </message>
</context>
<context>
    <name>ProgramSettings</name>
    <message>
        <source>The settings file could not be examined</source>
        <translation>Le fichier des réglages n’a pas pu être examiné</translation>
    </message>
    <message>
        <source>The settings file %1 is too large to be a settings file of this program.</source>
        <translation>Le fichier des réglages %1 est trop grand pour être un fichier de réglages de ce programme.</translation>
    </message>
    <message>
        <source>The settings file could not be opened</source>
        <translation>Le fichier des réglages n’a pas pu être ouvert</translation>
    </message>
    <message>
        <source>The settings file could not be read</source>
        <translation>Le fichier des réglages n’a pas pu être lu</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>Le dossier %1 n’a pas pu être créé.</translation>
    </message>
    <message>
        <source>The settings file %1 is too large to be a settings file of this program, so it was left as it is.</source>
        <translation>Le fichier des réglages %1 est trop grand pour être un fichier de réglages de ce programme ; il a donc été laissé tel quel.</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Paste</source>
        <translation>Co&amp;ller</translation>
    </message>
</context>
<context>
    <name>RecoveryCopy</name>
    <message>
        <source>The recovery folder %1 could not be opened, so the copy in it was left alone.</source>
        <translation>Le dossier de récupération %1 n’a pas pu être ouvert ; la copie qu’il contient n’a donc pas été touchée.</translation>
    </message>
    <message>
        <source>It is a symbolic link or not a folder.</source>
        <translation>C’est un lien symbolique ou ce n’est pas un dossier.</translation>
    </message>
    <message>
        <source>It belongs to another user.</source>
        <translation>Il appartient à un autre utilisateur.</translation>
    </message>
    <message>
        <source>Others may change what it holds (its permissions are %1, not 0700).</source>
        <translation>D’autres peuvent modifier son contenu (ses droits sont %1, et non 0700).</translation>
    </message>
    <message>
        <source>The recovery folder %1 is not used: %2</source>
        <translation>Le dossier de récupération %1 n’est pas utilisé : %2</translation>
    </message>
    <message>
        <source>The recovery copy %1 is a symbolic link, so it was left alone.</source>
        <translation>La copie de récupération %1 est un lien symbolique ; elle n’a donc pas été touchée.</translation>
    </message>
    <message>
        <source>The recovery copy %1 could not be opened, so it was left alone.</source>
        <translation>La copie de récupération %1 n’a pas pu être ouverte ; elle n’a donc pas été touchée.</translation>
    </message>
    <message>
        <source>The recovery copy %1 is not an ordinary file of yours, so it was left alone.</source>
        <translation>La copie de récupération %1 n’est pas un fichier ordinaire qui vous appartient ; elle n’a donc pas été touchée.</translation>
    </message>
    <message>
        <source>The recovery copy %1 could not be read, so it was left alone.</source>
        <translation>La copie de récupération %1 n’a pas pu être lue ; elle n’a donc pas été touchée.</translation>
    </message>
</context>
<context>
    <name>RetentionCurveChart</name>
    <message>
        <source>Day %1: %2 % with the default parameters</source>
        <translation>Jour %1 : %2 % avec les paramètres par défaut</translation>
    </message>
    <message>
        <source>Day %1: %2 % fitted to you, %3 % with the default parameters</source>
        <translation>Jour %1 : %2 % ajusté à vous, %3 % avec les paramètres par défaut</translation>
    </message>
</context>
<context>
    <name>ReviewLog</name>
    <message>
        <source>%1 could not be read: %2.</source>
        <translation>%1 n&apos;a pas pu être lu&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The review history %1 cannot be used. %2</source>
        <translation>L&apos;historique des révisions %1 ne peut pas être utilisé. %2</translation>
    </message>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>C&apos;est un dossier, pas un fichier.</translation>
    </message>
    <message>
        <source>It is a named pipe (FIFO), not a file.</source>
        <translation>C&apos;est un tube nommé (FIFO), pas un fichier.</translation>
    </message>
    <message>
        <source>It is a socket, not a file.</source>
        <translation>C&apos;est un socket, pas un fichier.</translation>
    </message>
    <message>
        <source>It is a device, not a file.</source>
        <translation>C&apos;est un périphérique, pas un fichier.</translation>
    </message>
    <message>
        <source>It is not an ordinary file.</source>
        <translation>Ce n&apos;est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>It is larger than 1 GiB, far larger than decades of reviews.</source>
        <translation>Il dépasse 1 Gio, bien plus que des décennies de révisions.</translation>
    </message>
</context>
<context>
    <name>ReviewLogAppender</name>
    <message>
        <source>The review could not be written to the history %1.
%2</source>
        <translation>La révision n&apos;a pas pu être écrite dans l&apos;historique %1.
%2</translation>
    </message>
    <message>
        <source>Looking at the file failed</source>
        <translation>L&apos;examen du fichier a échoué</translation>
    </message>
    <message>
        <source>Opening the file failed</source>
        <translation>L&apos;ouverture du fichier a échoué</translation>
    </message>
    <message>
        <source>Making the folder failed</source>
        <translation>La création du dossier a échoué</translation>
    </message>
    <message>
        <source>Making the file failed</source>
        <translation>La création du fichier a échoué</translation>
    </message>
    <message>
        <source>Writing to the disk failed</source>
        <translation>L&apos;écriture sur le disque a échoué</translation>
    </message>
    <message>
        <source>Reading the file failed</source>
        <translation>La lecture du fichier a échoué</translation>
    </message>
    <message>
        <source>Another program kept replacing the file.</source>
        <translation>Un autre programme n&apos;a cessé de remplacer le fichier.</translation>
    </message>
    <message>
        <source>Another program is at work on the file</source>
        <translation>Un autre programme travaille sur le fichier</translation>
    </message>
    <message>
        <source>Locking the file failed</source>
        <translation>Le verrouillage du fichier a échoué</translation>
    </message>
    <message>
        <source>It is larger than 1 GiB, far larger than decades of reviews.</source>
        <translation>Il dépasse 1 Gio, bien plus que des décennies de révisions.</translation>
    </message>
    <message>
        <source>It would be larger than 1 GiB, far larger than decades of reviews.</source>
        <translation>Il dépasserait 1 Gio, bien plus que des décennies de révisions.</translation>
    </message>
    <message>
        <source>The reviews could not be written to the history %1.
%2</source>
        <translation>Les révisions n&apos;ont pas pu être écrites dans l&apos;historique %1.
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
        <translation>Cartes à réviser - Mnemo Cards</translation>
    </message>
    <message>
        <source>&amp;Reviewing Due Cards</source>
        <translation>&amp;Réviser les cartes</translation>
    </message>
    <message>
        <source>Face</source>
        <translation>Face</translation>
    </message>
    <message>
        <source>Remembered</source>
        <translation>Retenu</translation>
    </message>
    <message>
        <source>Review history</source>
        <translation>Historique des révisions</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>Carte</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Réponse</translation>
    </message>
    <message>
        <source>Forgot</source>
        <translation>Oublié</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>New cards a day</source>
        <translation>Nouvelles cartes par jour</translation>
    </message>
    <message>
        <source>&amp;New cards a day:</source>
        <translation>&amp;Nouvelles cartes par jour&#xa0;:</translation>
    </message>
    <message>
        <source> %</source>
        <translation>&#xa0;%</translation>
    </message>
    <message>
        <source>Desired retention</source>
        <translation>Rétention souhaitée</translation>
    </message>
    <message>
        <source>How likely you are to remember a card when it comes back: higher means more reviews.</source>
        <translation>La probabilité que vous vous souveniez d&apos;une carte quand elle revient&#xa0;: plus elle est haute, plus il y a de révisions.</translation>
    </message>
    <message>
        <source>&amp;Desired retention:</source>
        <translation>&amp;Rétention souhaitée&#xa0;:</translation>
    </message>
    <message>
        <source>The review history could not be read.
%1</source>
        <translation>L&apos;historique des révisions n&apos;a pas pu être lu.
%1</translation>
    </message>
    <message>
        <source>The review history could not be read.</source>
        <translation>L&apos;historique des révisions n&apos;a pas pu être lu.</translation>
    </message>
    <message>
        <source>%1 face</source>
        <translation>Face&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1, comes back in %2</source>
        <translation>%1, revient dans %2</translation>
    </message>
    <message>
        <source>The cards due come one at a time. Think of the answer, then choose Show Answer (Space or Enter) and say whether you remembered it: Forgot (1) or Remembered (2). Each button tells when the card comes back: a card you remember comes back later each time, just before you would forget it.

New cards come after the due ones, as many a day as you choose. Desired retention is how likely you are to remember a card when it comes back: higher means more reviews.

Every answer is kept in the review history %1, which serves all your sets. A card is known by its two texts: it keeps its history in every set, and a card whose text you edit starts afresh.</source>
        <translation>Les cartes à réviser viennent une à une. Pensez à la réponse, puis choisissez «&#xa0;Voir la réponse&#xa0;» (Espace ou Entrée) et dites si vous vous en êtes souvenu&#xa0;: «&#xa0;Oublié&#xa0;» (1) ou «&#xa0;Retenu&#xa0;» (2). Chaque bouton indique quand la carte reviendra&#xa0;: une carte dont vous vous souvenez revient chaque fois plus tard, juste avant que vous l&apos;oubliiez.

Les nouvelles cartes viennent après celles à réviser, autant par jour que vous le choisissez. La rétention souhaitée est la probabilité que vous vous souveniez d&apos;une carte quand elle revient&#xa0;: plus elle est haute, plus il y a de révisions.

Chaque réponse est conservée dans l&apos;historique des révisions %1, qui sert à tous vos jeux. Une carte est reconnue à ses deux textes&#xa0;: elle garde son historique dans chaque jeu, et une carte dont vous modifiez le texte repart de zéro.</translation>
    </message>
    <message>
        <source>Reviewing Due Cards</source>
        <translation>Réviser les cartes</translation>
    </message>
    <message>
        <source>Review Due Cards: %1 sets - Mnemo Cards</source>
        <translation>Cartes à réviser : %1 jeux - Mnemo Cards</translation>
    </message>
    <message>
        <source>%1 sets: %2</source>
        <translation>%1 jeux : %2</translation>
    </message>
    <message>
        <source>Cards answered in this sitting</source>
        <translation>Cartes répondues dans cette séance</translation>
    </message>
    <message>
        <source>Share of reviews remembered in the last 30 days</source>
        <translation>Part des révisions retenues ces 30 derniers jours</translation>
    </message>
    <message>
        <source>Show Answer (Space)</source>
        <translation>Voir la réponse (Espace)</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>Forgot (1)</source>
        <translation>Oublié (1)</translation>
    </message>
    <message>
        <source>Remembered (2)</source>
        <translation>Retenu (2)</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>Le dossier %1 n&apos;a pas pu être créé.</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>The viewing options and the card font could not be saved to %1

%2</source>
        <translation>Les options d&apos;affichage et la police des cartes n&apos;ont pas pu être enregistrées dans %1

%2</translation>
    </message>
    <message>
        <source>Mnemo Cards</source>
        <translation>Mnemo Cards</translation>
    </message>
    <message>
        <source>The viewing options and the card font could not be read from %1, so the program starts with its own.

%2</source>
        <translation>Les options d&apos;affichage et la police des cartes n&apos;ont pas pu être lues depuis %1, le programme démarre donc avec les siennes.

%2</translation>
    </message>
</context>
<context>
    <name>Speaker</name>
    <message>
        <source>Cards cannot be read aloud: the speech engine has no voices.
Install voices in many languages with: sudo apt-get install speech-dispatcher-espeak-ng</source>
        <translation>Les cartes ne peuvent pas être lues à voix haute : le moteur de synthèse vocale n&apos;a aucune voix.
Installez des voix de nombreuses langues avec : sudo apt-get install speech-dispatcher-espeak-ng</translation>
    </message>
    <message>
        <source>Cards cannot be read aloud: no speech engine is installed.
Install one with: sudo apt-get install speech-dispatcher-espeak-ng qt6-speech-speechd-plugin</source>
        <translation>Les cartes ne peuvent pas être lues à voix haute : aucun moteur de synthèse vocale n&apos;est installé.
Installez-en un avec : sudo apt-get install speech-dispatcher-espeak-ng qt6-speech-speechd-plugin</translation>
    </message>
    <message>
        <source>Cards cannot be read aloud: the speech engine did not start.
Check that speech-dispatcher works with: spd-say hello</source>
        <translation>Les cartes ne peuvent pas être lues à voix haute : le moteur de synthèse vocale n&apos;a pas démarré.
Vérifiez que speech-dispatcher fonctionne avec : spd-say bonjour</translation>
    </message>
    <message>
        <source>The language of the %1 face is not known: choose it under Speech, Languages...</source>
        <translation>La langue de la face %1 n&apos;est pas connue : choisissez-la dans Parole, Langues...</translation>
    </message>
    <message>
        <source>No voice for %1 is installed</source>
        <translation>Aucune voix n&apos;est installée pour la langue %1</translation>
    </message>
</context>
<context>
    <name>SpeechLanguagesDialog</name>
    <message>
        <source>Speech Languages</source>
        <translation>Langues de la parole</translation>
    </message>
    <message>
        <source>Each face is read in a voice of its language. The choice holds for every set with the same titles; a voice holds for its language.</source>
        <translation>Chaque face est lue dans une voix de sa langue. Le choix vaut pour tout jeu aux mêmes titres ; une voix vaut pour sa langue.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Voix</translation>
    </message>
    <message>
        <source>&amp;Front face (%1):</source>
        <translation>Face &amp;avant (%1) :</translation>
    </message>
    <message>
        <source>&amp;Back face (%1):</source>
        <translation>Face a&amp;rrière (%1) :</translation>
    </message>
    <message>
        <source>Language of the %1 face</source>
        <translation>Langue de la face %1</translation>
    </message>
    <message>
        <source>Not chosen</source>
        <translation>Non choisie</translation>
    </message>
    <message>
        <source>Voice of the %1 face</source>
        <translation>Voix de la face %1</translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <translation>&amp;Tester</translation>
    </message>
    <message>
        <source>Test the %1 face</source>
        <translation>Tester la face %1</translation>
    </message>
    <message>
        <source>Choose a language first</source>
        <translation>Choisissez d&apos;abord une langue</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>No voice for %1 is installed</source>
        <translation>Aucune voix n&apos;est installée pour la langue %1</translation>
    </message>
    <message>
        <source>Automatic (%1)</source>
        <translation>Automatique (%1)</translation>
    </message>
</context>
<context>
    <name>SpeechMenu</name>
    <message>
        <source>&amp;Speech</source>
        <translation>&amp;Parole</translation>
    </message>
    <message>
        <source>&amp;Read Card</source>
        <translation>&amp;Lire la carte</translation>
    </message>
    <message>
        <source>Read &amp;Automatically</source>
        <translation>Lire &amp;automatiquement</translation>
    </message>
    <message>
        <source>&amp;Languages...</source>
        <translation>La&amp;ngues...</translation>
    </message>
    <message>
        <source>The speech settings could not be kept in %1. They hold until the window is closed.</source>
        <translation>Les réglages de la parole n&apos;ont pas pu être conservés dans %1. Ils valent jusqu&apos;à la fermeture de la fenêtre.</translation>
    </message>
    <message>
        <source>Speech</source>
        <translation>Parole</translation>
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
        <translation>À pr&amp;opos de Mnemo Cards</translation>
    </message>
    <message>
        <source>Edit Set</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>View Set</source>
        <translation>Voir</translation>
    </message>
    <message>
        <source>Print Set</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>&amp;Study</source>
        <translation>É&amp;tude</translation>
    </message>
    <message>
        <source>&amp;Review Due Cards...</source>
        <translation>Cartes à &amp;réviser...</translation>
    </message>
    <message>
        <source>&amp;Library...</source>
        <translation>&amp;Bibliothèque...</translation>
    </message>
    <message>
        <source>&amp;Statistics...</source>
        <translation>&amp;Statistiques...</translation>
    </message>
</context>
<context>
    <name>StatisticsWindow</name>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>&amp;Show:</source>
        <translation>&amp;Afficher :</translation>
    </message>
    <message>
        <source>This set</source>
        <translation>Ce jeu</translation>
    </message>
    <message>
        <source>Whole history</source>
        <translation>Tout l&apos;historique</translation>
    </message>
    <message>
        <source>Reviews a day</source>
        <translation>Révisions par jour</translation>
    </message>
    <message>
        <source>True retention by month</source>
        <translation>Rétention réelle par mois</translation>
    </message>
    <message>
        <source>Due in the next 30 days</source>
        <translation>À réviser dans les 30 prochains jours</translation>
    </message>
    <message>
        <source>Learned cards by stability</source>
        <translation>Cartes apprises par stabilité</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Reviews in the last year</source>
        <translation>Révisions de la dernière année</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Cartes</translation>
    </message>
    <message>
        <source>The review history could not be read: %1</source>
        <translation>L&apos;historique des révisions n&apos;a pas pu être lu : %1</translation>
    </message>
    <message>
        <source>%1: no reviews</source>
        <translation>%1 : aucune révision</translation>
    </message>
    <message>
        <source>%1: %2 reviews, %3 minutes</source>
        <translation>%1 : %2 révisions, %3 minutes</translation>
    </message>
    <message>
        <source>%1 reviews on %2 of the last 365 days, %3 minutes in all.</source>
        <translation>%1 révisions sur %2 des 365 derniers jours, %3 minutes en tout.</translation>
    </message>
    <message>
        <source>%1 minutes a day on the days studied.</source>
        <translation>%1 minutes par jour d&apos;étude.</translation>
    </message>
    <message>
        <source>%1: %2 % of %3 reviews remembered</source>
        <translation>%1 : %2 % de %3 révisions retenues</translation>
    </message>
    <message>
        <source>No reviews of learned cards yet.</source>
        <translation>Pas encore de révision de cartes apprises.</translation>
    </message>
    <message>
        <source>%1: %2 due, %3 expected to be forgotten</source>
        <translation>%1 : %2 à réviser, %3 oubliées selon la prévision</translation>
    </message>
    <message>
        <source>Nothing is due in the next 30 days.</source>
        <translation>Rien à réviser dans les 30 prochains jours.</translation>
    </message>
    <message>
        <source>%1 new, %2 learning, %3 learned</source>
        <translation>%1 nouvelles, %2 en apprentissage, %3 apprises</translation>
    </message>
    <message>
        <source>under a week</source>
        <translation>moins d&apos;une semaine</translation>
    </message>
    <message>
        <source>under a month</source>
        <translation>moins d&apos;un mois</translation>
    </message>
    <message>
        <source>under a year</source>
        <translation>moins d&apos;un an</translation>
    </message>
    <message>
        <source>a year or more</source>
        <translation>un an ou plus</translation>
    </message>
    <message>
        <source>Stability %1: %2 cards</source>
        <translation>Stabilité %1 : %2 cartes</translation>
    </message>
    <message>
        <source>Recall after a first Remembered</source>
        <translation>Rappel après un premier « Retenu »</translation>
    </message>
    <message>
        <source>Fitted to %1 reviews (solid), beside the default parameters (dashed).</source>
        <translation>Ajusté à %1 révisions (trait plein), à côté des paramètres par défaut (pointillés).</translation>
    </message>
    <message>
        <source>No parameters fitted yet: the default parameters.</source>
        <translation>Pas encore de paramètres ajustés : les paramètres par défaut.</translation>
    </message>
</context>
<context>
    <name>StudyCommands</name>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 n&apos;existe pas.</translation>
    </message>
    <message>
        <source>reviews: %1, cards: %2, lines skipped: %3</source>
        <translation>révisions&#xa0;: %1, cartes&#xa0;: %2, lignes ignorées&#xa0;: %3</translation>
    </message>
    <message>
        <source>%1 scored</source>
        <translation>%1 évaluées</translation>
    </message>
    <message>
        <source>log loss %1</source>
        <translation>perte logarithmique %1</translation>
    </message>
    <message>
        <source>AUC %1</source>
        <translation>AUC %1</translation>
    </message>
    <message>
        <source>RMSE (20 bins) %1</source>
        <translation>RMSE (20 classes) %1</translation>
    </message>
    <message>
        <source>mean next interval at %1 %: %2 days</source>
        <translation>intervalle suivant moyen à %1&#xa0;%&#xa0;: %2 jours</translation>
    </message>
    <message>
        <source>The fit was stopped.</source>
        <translation>L&apos;ajustement a été interrompu.</translation>
    </message>
    <message>
        <source>Reviews to learn from: %1. The defaults are kept until there are %2.</source>
        <translation>Révisions dont apprendre&#xa0;: %1. Les valeurs par défaut restent jusqu&apos;à ce qu&apos;il y en ait %2.</translation>
    </message>
    <message>
        <source>Reviews to learn from: %1. Only the first stabilities are fitted until there are %2.</source>
        <translation>Révisions dont apprendre&#xa0;: %1. Seules les premières stabilités sont ajustées jusqu&apos;à ce qu&apos;il y en ait %2.</translation>
    </message>
    <message>
        <source>defaults</source>
        <translation>valeurs par défaut</translation>
    </message>
    <message>
        <source>fitted</source>
        <translation>ajustés</translation>
    </message>
    <message>
        <source>%1: log loss %2, RMSE (20 bins) %3</source>
        <translation>%1&#xa0;: perte logarithmique %2, RMSE (20 classes) %3</translation>
    </message>
</context>
<context>
    <name>StudyOptionsKeeper</name>
    <message>
        <source>The study options could not be kept in %1. They hold until the review window is closed.

%2</source>
        <translation>Les options d’étude n’ont pas pu être conservées dans %1. Elles valent jusqu’à la fermeture de la fenêtre de révision.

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
        <translation>%1&#xa0;min</translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 jour</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 jours</translation>
    </message>
    <message>
        <source>1 month</source>
        <translation>1 mois</translation>
    </message>
    <message>
        <source>%1 months</source>
        <translation>%1 mois</translation>
    </message>
    <message>
        <source>1 year</source>
        <translation>1 an</translation>
    </message>
    <message>
        <source>%1 years</source>
        <translation>%1 ans</translation>
    </message>
    <message>
        <source>%1 due, %2 new, %3 learned</source>
        <translation>%1 à réviser, %2 nouvelles, %3 apprises</translation>
    </message>
    <message>
        <source>Nothing is due.</source>
        <translation>Rien à réviser.</translation>
    </message>
    <message>
        <source>Nothing is due. The next card is due now.</source>
        <translation>Rien à réviser. La prochaine carte est à réviser maintenant.</translation>
    </message>
    <message>
        <source>Nothing is due. The next card is due in %1.</source>
        <translation>Rien à réviser. La prochaine carte sera à réviser dans %1.</translation>
    </message>
    <message>
        <source>No reviews in the last 30 days.</source>
        <translation>Aucune révision ces 30 derniers jours.</translation>
    </message>
    <message>
        <source>Remembered in the last 30 days: %1 % of 1 review</source>
        <translation>Retenu ces 30 derniers jours&#xa0;: %1&#xa0;% sur 1 révision</translation>
    </message>
    <message>
        <source>Remembered in the last 30 days: %1 % of %2 reviews</source>
        <translation>Retenu ces 30 derniers jours&#xa0;: %1&#xa0;% sur %2 révisions</translation>
    </message>
    <message>
        <source>1 line of the review history %1 is not a review and was skipped.</source>
        <translation>1 ligne de l&apos;historique des révisions %1 n&apos;est pas une révision et a été ignorée.</translation>
    </message>
    <message>
        <source>%1 lines of the review history %2 are not reviews and were skipped.</source>
        <translation>%1 lignes de l&apos;historique des révisions %2 ne sont pas des révisions et ont été ignorées.</translation>
    </message>
    <message>
        <source>%1 due, %2 learning, %3 new, %4 learned</source>
        <translation>%1 à réviser, %2 en apprentissage, %3 nouvelles, %4 apprises</translation>
    </message>
    <message>
        <source>%1 answered, %2 left</source>
        <translation>%1 répondues, %2 restantes</translation>
    </message>
</context>
<context>
    <name>TableWindow</name>
    <message>
        <source>Edit as Table</source>
        <translation>Modifier en tableau</translation>
    </message>
    <message>
        <source>&amp;Find:</source>
        <translation>&amp;Chercher :</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Chercher</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Cartes</translation>
    </message>
    <message>
        <source>&amp;Insert Card</source>
        <translation>&amp;Insérer une carte</translation>
    </message>
    <message>
        <source>&amp;Delete Cards</source>
        <translation>&amp;Supprimer les cartes</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>Vers le &amp;haut</translation>
    </message>
    <message>
        <source>Move Do&amp;wn</source>
        <translation>Vers le &amp;bas</translation>
    </message>
    <message>
        <source>U&amp;ndo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>A set holds at most %1 cards.</source>
        <translation>Un jeu contient au plus %1 cartes.</translation>
    </message>
    <message>
        <source>The %1 rows pasted would make %2 cards, and a set holds at most %3. Paste the first %4 rows?</source>
        <translation>Les %1 lignes collées feraient %2 cartes, et un jeu contient au plus %3 cartes. Coller les %4 premières lignes ?</translation>
    </message>
    <message>
        <source>A set keeps at least one card: leave one card out of the selection.</source>
        <translation>Un jeu garde au moins une carte : laissez une carte hors de la sélection.</translation>
    </message>
    <message>
        <source>Are you sure you wish to delete these %1 cards?</source>
        <translation>Voulez-vous vraiment supprimer ces %1 cartes ?</translation>
    </message>
</context>
<context>
    <name>TextBox</name>
    <message>
        <source>Full: %1 characters at most</source>
        <translation>Plein&#xa0;: %1 caractères au plus</translation>
    </message>
</context>
<context>
    <name>ViewerTexts</name>
    <message>
        <source>Sequential Backward</source>
        <translation>Dans l&apos;ordre, à rebours</translation>
    </message>
    <message>
        <source>Random, Repeating</source>
        <translation>Au hasard, avec répétitions</translation>
    </message>
    <message>
        <source>Random, Non-repeating</source>
        <translation>Au hasard, sans répétition</translation>
    </message>
    <message>
        <source>Sequential Forward</source>
        <translation>Dans l&apos;ordre</translation>
    </message>
    <message>
        <source>%1 first, then %2</source>
        <translation>%1 d&apos;abord, puis %2</translation>
    </message>
    <message>
        <source>blank</source>
        <comment>an empty card face</comment>
        <translation>vide</translation>
    </message>
    <message>
        <source>%1 face: %2</source>
        <translation>Face %1&#xa0;: %2</translation>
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
        <translation>&amp;Charger un jeu</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>Prev.</source>
        <translation>Préc.</translation>
    </message>
    <message>
        <source>Next Card</source>
        <translation>Suivante</translation>
    </message>
    <message>
        <source>Flip Card</source>
        <translation>Retourner</translation>
    </message>
    <message>
        <source>Start Over</source>
        <translation>Au début</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Card Number: %1</source>
        <translation>Carte n°&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 face</source>
        <translation>Face&#xa0;: %1</translation>
    </message>
    <message>
        <source>Total Cards: %1</source>
        <translation>Cartes au total&#xa0;: %1</translation>
    </message>
    <message>
        <source>The set has no cards</source>
        <translation>Le jeu ne contient aucune carte</translation>
    </message>
</context>
<context>
    <name>ViewingOptionsDialog</name>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Card Order</source>
        <translation>Ordre des cartes</translation>
    </message>
    <message>
        <source>Sequential Forward</source>
        <translation>Dans l&apos;ordre</translation>
    </message>
    <message>
        <source>Sequential Backward</source>
        <translation>Dans l&apos;ordre, à rebours</translation>
    </message>
    <message>
        <source>Random Repeating</source>
        <translation>Hasard avec répétition</translation>
    </message>
    <message>
        <source>Random Non-repeating</source>
        <translation>Hasard sans répétition</translation>
    </message>
    <message>
        <source>Card Face</source>
        <translation>Face des cartes</translation>
    </message>
    <message>
        <source>Color Changes?</source>
        <translation>Autre couleur&#xa0;?</translation>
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
        <translation>Un élément a plus de %1 attributs, bien plus que dans tout fichier de vocabulaire, il n&apos;a donc pas été lu.</translation>
    </message>
    <message>
        <source>A start tag is longer than %1 KB, far longer than in any vocabulary file, so it was not read.</source>
        <translation>Une balise ouvrante dépasse %1&#xa0;Ko, bien plus que dans tout fichier de vocabulaire, il n&apos;a donc pas été lu.</translation>
    </message>
    <message>
        <source>Its elements are nested more than %1 deep, far deeper than in any vocabulary file, so it was not read.</source>
        <translation>Ses éléments sont imbriqués sur plus de %1 niveaux, bien plus que dans tout fichier de vocabulaire, il n&apos;a donc pas été lu.</translation>
    </message>
</context>
<context>
    <name>VocabularyReader</name>
    <message>
        <source>It is not a well-formed vocabulary file. Line %1: %2</source>
        <translation>Ce n&apos;est pas un fichier de vocabulaire bien formé. Ligne %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>It declares entities of its own, which vocabulary files never do, so it was not read.</source>
        <translation>Il déclare ses propres entités, ce que les fichiers de vocabulaire ne font jamais, il n&apos;a donc pas été lu.</translation>
    </message>
    <message>
        <source>It is not a vocabulary file: its outermost element is &lt;%1&gt;, not &lt;kvtml&gt;.</source>
        <translation>Ce n&apos;est pas un fichier de vocabulaire&#xa0;: son élément le plus externe est &lt;%1&gt;, pas &lt;kvtml&gt;.</translation>
    </message>
</context>
</TS>
