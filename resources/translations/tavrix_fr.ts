<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AllChipsDownload</name>
    <message>
        <source>Downloading to 1 chip...</source>
        <translation>Transfert vers 1 puce...</translation>
    </message>
</context>
<context>
    <name>ChipDownload</name>
    <message>
        <source>Downloading to %1...</source>
        <extracomment>%1 is the chip&apos;s name in the Download menu: &quot;Tavrix 1&quot;</extracomment>
        <translation>Transfert vers %1...</translation>
    </message>
</context>
<context>
    <name>ChipList</name>
    <message>
        <source>select controller type</source>
        <translation>choisir le type de contrôleur</translation>
    </message>
</context>
<context>
    <name>ChipVendorDialog</name>
    <message>
        <source>There is none now: %1.</source>
        <translation>Aucun pour l&apos;instant&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Now %1, from %2.</source>
        <translation>Actuellement %1 (source&#xa0;: %2).</translation>
    </message>
</context>
<context>
    <name>DocumentsFolder</name>
    <message>
        <source>Untitled%1.asm</source>
        <extracomment>The file name of a new table before its first save; keep the .asm</extracomment>
        <translation>SansTitre%1.asm</translation>
    </message>
</context>
<context>
    <name>EditorMain</name>
    <message>
        <source>Rehearse: the Download menu lists N virtual chips (0 to %1) in place of the attached ones.</source>
        <translation>Répétition&#xa0;: le menu Transfert liste N puces virtuelles (0 à %1) à la place des puces branchées.</translation>
    </message>
    <message>
        <source>With --virtual-chips: each virtual chip takes T milliseconds a report (0 to %1, default 0).</source>
        <translation>Avec --virtual-chips&#xa0;: chaque puce virtuelle met T millisecondes pour chaque rapport (0 à %1, 0 par défaut).</translation>
    </message>
    <message>
        <source>Edits the key tables of the Tavrix keyboard-encoder chips.</source>
        <translation>Édite les tables de touches des puces d&apos;encodage clavier Tavrix.</translation>
    </message>
    <message>
        <source>A key table source file (*.asm) to open.</source>
        <translation>Un fichier source de table de touches (*.asm) à ouvrir.</translation>
    </message>
    <message>
        <source>[file]</source>
        <extracomment>The command line&apos;s optional file argument as the help&apos;s usage line shows it</extracomment>
        <translation>[fichier]</translation>
    </message>
    <message>
        <source>tavrix-editor: %1
Try &apos;tavrix-editor --help&apos;.
</source>
        <translation>tavrix-editor&#xa0;: %1
Saisissez «&#xa0;tavrix-editor --help&#xa0;» pour plus d&apos;informations.
</translation>
    </message>
</context>
<context>
    <name>KeyMapDrawing</name>
    <message>
        <source>All levels</source>
        <translation>Tous les niveaux</translation>
    </message>
    <message>
        <source>%1 level</source>
        <translation>Niveau %1</translation>
    </message>
    <message>
        <source>%1 - layout: %2</source>
        <extracomment>%1 is the level&apos;s heading, %2 the keyboard layout&apos;s name: &quot;Normal level - layout: 60%&quot;</extracomment>
        <translation>%1 - disposition&#xa0;: %2</translation>
    </message>
    <message>
        <source>Macro %1</source>
        <translation>Macro %1</translation>
    </message>
    <message>
        <source>Macro %1 (typing)</source>
        <translation>Macro %1 (frappe)</translation>
    </message>
    <message>
        <source>M%1</source>
        <extracomment>The short form of &quot;Macro %1&quot; that fits on a key</extracomment>
        <translation>M%1</translation>
    </message>
    <message>
        <source>(empty)</source>
        <extracomment>A macro that holds no key</extracomment>
        <translation>(vide)</translation>
    </message>
    <message>
        <source>M%1: %2</source>
        <extracomment>%1 is the macro&apos;s number, %2 its keys: &quot;M4: A, B&quot;</extracomment>
        <translation>M%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>M%1 (typing): %2</source>
        <translation>M%1 (frappe)&#xa0;: %2</translation>
    </message>
    <message>
        <source>the layout spans %1 by %2 key units; a key map is drawn for layouts up to %3 units on a side</source>
        <translation>la disposition s&apos;étend sur %1 × %2 unités de touche&#xa0;; une carte des touches n&apos;est dessinée que pour des dispositions d&apos;au plus %3 unités de côté</translation>
    </message>
</context>
<context>
    <name>KeyMapExport</name>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <extracomment>%1 is the file, %2 the reason</extracomment>
        <translation>Impossible d&apos;écrire «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>no level to draw</source>
        <translation>aucun niveau à dessiner</translation>
    </message>
    <message>
        <source>the table has no level %1; its only level is 0</source>
        <translation>la table n&apos;a pas de niveau %1&#xa0;; son seul niveau est 0</translation>
    </message>
    <message>
        <source>the table has no level %1; its levels are 0 to %2</source>
        <translation>la table n&apos;a pas de niveau %1&#xa0;; ses niveaux vont de 0 à %2</translation>
    </message>
    <message>
        <source>the drawing would be %1 px wide; a PNG is made up to %2 px on a side</source>
        <translation>le dessin ferait %1 px de large&#xa0;; un PNG ne peut dépasser %2 px de côté</translation>
    </message>
    <message>
        <source>the drawing would be %1 px high; a PNG is made up to %2 px on a side</source>
        <translation>le dessin ferait %1 px de haut&#xa0;; un PNG ne peut dépasser %2 px de côté</translation>
    </message>
    <message>
        <source>there is not enough memory for a %1 by %2 px image</source>
        <translation>mémoire insuffisante pour une image de %1 × %2 px</translation>
    </message>
    <message>
        <source>the drawing could not be made</source>
        <translation>le dessin n&apos;a pas pu être réalisé</translation>
    </message>
</context>
<context>
    <name>LayoutChoice</name>
    <message>
        <source>Group %1</source>
        <translation>Groupe %1</translation>
    </message>
    <message>
        <source>Option %1</source>
        <translation>Option %1</translation>
    </message>
    <message>
        <source>The keyboard layout cannot be shown. %1.<byte value="xd"/>
<byte value="xd"/>
The table shows in its matrix grid.</source>
        <translation>Impossible d&apos;afficher la disposition du clavier. %1.<byte value="xd"/>
<byte value="xd"/>
La table est affichée dans sa grille de matrice.</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>
<byte value="xd"/>
The layout shows them disabled; the table has no key there. The status bar keeps saying how many there are.</source>
        <translation>%1<byte value="xd"/>
<byte value="xd"/>
La disposition les affiche désactivées&#xa0;; la table n&apos;a pas de touche à ces endroits. La barre d&apos;état continue d&apos;en indiquer le nombre.</translation>
    </message>
</context>
<context>
    <name>Level</name>
    <message>
        <source>Normal</source>
        <extracomment>The keys&apos; level with no FN key held</extracomment>
        <translation>Normal</translation>
    </message>
    <message>
        <source>FN1</source>
        <extracomment>The keys&apos; level while the FN1 key is held</extracomment>
        <translation>FN1</translation>
    </message>
    <message>
        <source>FN2</source>
        <extracomment>The keys&apos; level while the FN2 key is held</extracomment>
        <translation>FN2</translation>
    </message>
</context>
<context>
    <name>MessageBoxReporter</name>
    <message>
        <source>&amp;Go to Line %1</source>
        <translation>&amp;Aller à la ligne %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message numerus="yes">
        <source>and %Ln more</source>
        <extracomment>The messages left out of the box&apos;s list</extracomment>
        <translation>
            <numerusform>et encore %Ln</numerusform>
            <numerusform>et encore %Ln</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %Ln more not listed</source>
        <translation>
            <numerusform>et encore %Ln, absent de la liste</numerusform>
            <numerusform>et encore %Ln, absents de la liste</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>All rights reserved.</source>
        <translation>Tous droits réservés.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Chip Vendor ID</source>
        <translation>Identifiant fabricant des puces</translation>
    </message>
    <message>
        <source>The USB vendor ID your Tavrix chips report, as 0x1234 or 4660.
%1
Leave it empty to use the system&apos;s (%2) or the built-in one.</source>
        <translation>L&apos;identifiant fabricant USB que signalent vos puces Tavrix, sous la forme 0x1234 ou 4660.
%1
Laissez le champ vide pour utiliser celui du système (%2) ou celui intégré au programme.</translation>
    </message>
    <message>
        <source>The setting is kept, but while the environment variable %1 is set (to &apos;%2&apos;), it decides the chip vendor ID.</source>
        <translation>Le réglage est conservé, mais tant que la variable d&apos;environnement %1 est définie (à «&#xa0;%2&#xa0;»), c&apos;est elle qui détermine l&apos;identifiant fabricant des puces.</translation>
    </message>
    <message>
        <source>Export Key Map</source>
        <translation>Exporter la carte des touches</translation>
    </message>
    <message>
        <source>Image &amp;width in pixels:</source>
        <translation>&amp;Largeur de l&apos;image en pixels&#xa0;:</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not written: a key map is a .pdf, .svg or .png file.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;a pas été écrit&#xa0;: une carte des touches est un fichier .pdf, .svg ou .png.</translation>
    </message>
    <message>
        <source>The key map cannot be printed: %1.</source>
        <translation>Impossible d&apos;imprimer la carte des touches&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Print Key Map</source>
        <translation>Imprimer la carte des touches</translation>
    </message>
    <message>
        <source>The key map could not be printed on &quot;%1&quot;.</source>
        <translation>La carte des touches n&apos;a pas pu être imprimée sur «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>An interrupted save left a copy of &quot;%1&quot; as it was before, from %2. Restore it?</source>
        <translation>Un enregistrement interrompu a laissé une copie de «&#xa0;%1&#xa0;» dans son état antérieur (%2). La restaurer&#xa0;?</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>Delete Copy</source>
        <translation>Supprimer la copie</translation>
    </message>
    <message>
        <source>Open As Is</source>
        <translation>Ouvrir tel quel</translation>
    </message>
    <message>
        <source>%1.<byte value="xd"/>
<byte value="xd"/>
The setting stays as it was.</source>
        <translation>%1.<byte value="xd"/>
<byte value="xd"/>
Le réglage reste inchangé.</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <source>SVG Images (*.svg)</source>
        <translation>Images SVG (*.svg)</translation>
    </message>
    <message>
        <source>PNG Images (*.png)</source>
        <translation>Images PNG (*.png)</translation>
    </message>
</context>
<context>
    <name>RehearsalOption</name>
    <message>
        <source>--report-ms needs --virtual-chips</source>
        <extracomment>Options of the editor&apos;s command line; keep them as they are</extracomment>
        <translation>--report-ms nécessite --virtual-chips</translation>
    </message>
    <message>
        <source>--virtual-chips needs a number of chips from 0 to %1, not &apos;%2&apos;</source>
        <translation>--virtual-chips attend un nombre de puces de 0 à %1, et non «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>--report-ms needs a number of milliseconds from 0 to %1, not &apos;%2&apos;</source>
        <translation>--report-ms attend un nombre de millisecondes de 0 à %1, et non «&#xa0;%2&#xa0;»</translation>
    </message>
</context>
<context>
    <name>WriteWithConsent</name>
    <message>
        <source>No backup copy of &quot;%1&quot; can be made (%2). Save into the file without a backup?</source>
        <translation>Impossible de faire une copie de sauvegarde de «&#xa0;%1&#xa0;» (%2). Enregistrer dans le fichier sans sauvegarde&#xa0;?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
</context>
<context>
    <name>tavrix::ComparisonDock</name>
    <message>
        <source>Differences</source>
        <translation>Différences</translation>
    </message>
    <message>
        <source>Differences from %1</source>
        <translation>Différences par rapport à %1</translation>
    </message>
    <message>
        <source>The keys, macros, type and layout are alike.</source>
        <translation>Les touches, les macros, le type et la disposition sont identiques.</translation>
    </message>
</context>
<context>
    <name>tavrix::DeviceList</name>
    <message>
        <source>&amp;Test Keys</source>
        <translation>&amp;Tester les touches</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Tavrix %1 (virtual)</source>
        <extracomment>A rehearsal&apos;s chip in the Download menu: &quot;Tavrix 0 (virtual)&quot;</extracomment>
        <translation>Tavrix %1 (virtuelle)</translation>
    </message>
    <message>
        <source>All chips</source>
        <translation>Toutes les puces</translation>
    </message>
    <message>
        <source>%1: cannot be opened (%2)</source>
        <extracomment>%1 is the chip&apos;s device node, %2 the system&apos;s reason</extracomment>
        <translation>%1&#xa0;: ouverture impossible (%2)</translation>
    </message>
    <message>
        <source>No valid chip vendor ID</source>
        <translation>Aucun identifiant fabricant de puce valide</translation>
    </message>
    <message>
        <source>No chip attached</source>
        <translation>Aucune puce branchée</translation>
    </message>
    <message>
        <source>Why is a chip not listed?...</source>
        <translation>Pourquoi une puce n&apos;est-elle pas listée&#xa0;?...</translation>
    </message>
    <message>
        <source>A chip is listed when its USB vendor ID is %1 (from %2) and you may open its device node.</source>
        <translation>Une puce est listée quand son identifiant fabricant USB est %1 (source&#xa0;: %2) et que vous avez le droit d&apos;ouvrir son nœud de périphérique.</translation>
    </message>
    <message>
        <source>No chip is listed: %1.</source>
        <translation>Aucune puce n&apos;est listée&#xa0;: %1.</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>
<byte value="xd"/>
Chips of another vendor ID are found once it is set in Options, Chip Vendor ID..., in the environment variable %2, or as a &apos;vendor-id = ID&apos; line in %3.<byte value="xd"/>
<byte value="xd"/>
%4.</source>
        <translation>%1<byte value="xd"/>
<byte value="xd"/>
Les puces d&apos;un autre identifiant fabricant sont trouvées dès qu&apos;il est défini dans Options, Identifiant fabricant des puces..., dans la variable d&apos;environnement %2 ou par une ligne «&#xa0;vendor-id = ID&#xa0;» dans %3.<byte value="xd"/>
<byte value="xd"/>
%4.</translation>
    </message>
    <message>
        <source>Download complete</source>
        <translation>Transfert terminé</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>Échec du transfert</translation>
    </message>
</context>
<context>
    <name>tavrix::FoundKeys</name>
    <message>
        <source>Found Keys</source>
        <translation>Touches trouvées</translation>
    </message>
    <message>
        <source>Positions found</source>
        <translation>Positions trouvées</translation>
    </message>
    <message>
        <source>Found Keys: %1</source>
        <translation>Touches trouvées&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>tavrix::HelpBrowser</name>
    <message>
        <source>User Guide</source>
        <translation>Guide de l&apos;utilisateur</translation>
    </message>
    <message>
        <source>&lt;h1&gt;The user guide is missing&lt;/h1&gt;&lt;p&gt;The user guide was not found in any of these places:&lt;/p&gt;&lt;ul&gt;%1&lt;/ul&gt;&lt;p&gt;Installing the editor again puts it back. Meanwhile the manual page, &lt;code&gt;man tavrix-editor&lt;/code&gt;, describes the editor.&lt;/p&gt;</source>
        <translation>&lt;h1&gt;Le guide de l&apos;utilisateur est manquant&lt;/h1&gt;&lt;p&gt;Le guide de l&apos;utilisateur n&apos;a été trouvé à aucun de ces emplacements&#xa0;:&lt;/p&gt;&lt;ul&gt;%1&lt;/ul&gt;&lt;p&gt;Réinstaller l&apos;éditeur le remet en place. En attendant, la page de manuel &lt;code&gt;man tavrix-editor&lt;/code&gt; décrit l&apos;éditeur.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>User Guide Missing</source>
        <translation>Guide de l&apos;utilisateur introuvable</translation>
    </message>
</context>
<context>
    <name>tavrix::KeyButton</name>
    <message>
        <source>empty</source>
        <extracomment>What a key position holds when it holds no key</extracomment>
        <translation>vide</translation>
    </message>
    <message>
        <source>macro %1: %2</source>
        <extracomment>%1 is the macro&apos;s number, %2 its keys: &quot;macro 2: Ctrl, C&quot;</extracomment>
        <translation>macro %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1, row %2, column %3</source>
        <extracomment>%1 is the level (Normal, FN1, FN2): &quot;Normal, row 3, column 4&quot;</extracomment>
        <translation>%1, ligne %2, colonne %3</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is where the key is, %2 what it holds</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Recording: the keys typed go here
%1</source>
        <translation>Capture&#xa0;: les touches frappées vont ici
%1</translation>
    </message>
    <message>
        <source>In the compared table: %1</source>
        <translation>Dans la table comparée&#xa0;: %1</translation>
    </message>
    <message>
        <source>On the keyboard: %1</source>
        <translation>Sur le clavier&#xa0;: %1</translation>
    </message>
    <message>
        <source>A click on the focused key opens its key sequence</source>
        <translation>Un clic sur la touche courante ouvre sa séquence de touches</translation>
    </message>
    <message>
        <source>A click on the focused key records the mouse button</source>
        <translation>Un clic sur la touche courante capture le bouton de la souris</translation>
    </message>
</context>
<context>
    <name>tavrix::KeyGridWidget</name>
    <message>
        <source>Choose File, New to make a table, or File, Open to open a table file.</source>
        <translation>Choisissez Fichier, Nouveau pour créer une table, ou Fichier, Ouvrir pour ouvrir un fichier de table.</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>Niveaux</translation>
    </message>
</context>
<context>
    <name>tavrix::KeySelectDialog</name>
    <message>
        <source>Hash 2 (non US keyboard ~ left of Enter key)</source>
        <translation>Hash 2 (clavier non US, ~ à gauche de la touche Entrée)</translation>
    </message>
    <message>
        <source>Backslash 2 (non US keyboard | near left shift key)</source>
        <translation>Backslash 2 (clavier non US, | près de la touche Maj gauche)</translation>
    </message>
    <message>
        <source>Return (this is neither Enter nor Num-Enter)</source>
        <translation>Return (ce n&apos;est ni Enter ni Num-Enter)</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Power</translation>
    </message>
    <message>
        <source>Execute</source>
        <translation>Execute</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Select</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Again</source>
        <translation>Again</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Mute</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>The name of a key some keyboards have</extracomment>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Clear</source>
        <extracomment>The name of a key some keyboards have</extracomment>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Num , (keypad comma for all languages)</source>
        <translation>Num , (virgule du pavé numérique, toutes langues)</translation>
    </message>
    <message>
        <source>Backspace</source>
        <comment>an on-screen key&apos;s spoken name</comment>
        <translation>Retour arrière</translation>
    </message>
    <message>
        <source>Tab</source>
        <comment>an on-screen key&apos;s spoken name</comment>
        <translation>Tabulation</translation>
    </message>
    <message>
        <source>Return</source>
        <comment>an on-screen key&apos;s spoken name</comment>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Enter</source>
        <comment>an on-screen key&apos;s spoken name</comment>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>Space</source>
        <comment>an on-screen key&apos;s spoken name</comment>
        <translation>Espace</translation>
    </message>
    <message>
        <source>Up</source>
        <comment>an on-screen key&apos;s spoken name</comment>
        <translation>Flèche haut</translation>
    </message>
    <message>
        <source>Down</source>
        <comment>an on-screen key&apos;s spoken name</comment>
        <translation>Flèche bas</translation>
    </message>
    <message>
        <source>Left</source>
        <comment>an on-screen key&apos;s spoken name</comment>
        <translation>Flèche gauche</translation>
    </message>
    <message>
        <source>Right</source>
        <comment>an on-screen key&apos;s spoken name</comment>
        <translation>Flèche droite</translation>
    </message>
    <message>
        <source>L-Mouse</source>
        <comment>an on-screen key&apos;s spoken name</comment>
        <translation>Bouton gauche de la souris</translation>
    </message>
    <message>
        <source>M-Mouse</source>
        <comment>an on-screen key&apos;s spoken name</comment>
        <translation>Bouton du milieu de la souris</translation>
    </message>
    <message>
        <source>R-Mouse</source>
        <comment>an on-screen key&apos;s spoken name</comment>
        <translation>Bouton droit de la souris</translation>
    </message>
    <message>
        <source>Choose a Key</source>
        <translation>Choisir une touche</translation>
    </message>
    <message>
        <source>Non-standard keys</source>
        <translation>Touches non standard</translation>
    </message>
    <message>
        <source>Very special keys</source>
        <translation>Touches très spéciales</translation>
    </message>
    <message>
        <source>Type a name to search, click a key, pick one from a list, or press it on your keyboard.</source>
        <translation>Tapez un nom pour chercher, cliquez sur une touche, choisissez-en une dans une liste ou appuyez dessus sur votre clavier.</translation>
    </message>
    <message>
        <source>US keyboard layout</source>
        <translation>Disposition de clavier US</translation>
    </message>
    <message>
        <source>Non-standard keys:</source>
        <translation>Touches non standard&#xa0;:</translation>
    </message>
    <message>
        <source>Very special keys:</source>
        <translation>Touches très spéciales&#xa0;:</translation>
    </message>
    <message>
        <source>Mouse:</source>
        <translation>Souris&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation>&amp;Rechercher&#xa0;:</translation>
    </message>
    <message>
        <source>Search keys</source>
        <translation>Rechercher des touches</translation>
    </message>
    <message>
        <source>Name or code: vol, f13, prt, kp, 0x68</source>
        <extracomment>The examples are what the search finds keys by; keep them as they are</extracomment>
        <translation>Nom ou code&#xa0;: vol, f13, prt, kp, 0x68</translation>
    </message>
    <message>
        <source>Find Key</source>
        <translation>Rechercher une touche</translation>
    </message>
</context>
<context>
    <name>tavrix::KeyTester</name>
    <message>
        <source>This key sends no code a table can hold</source>
        <translation>Cette touche n&apos;envoie aucun code qu&apos;une table puisse contenir</translation>
    </message>
    <message>
        <source>%1: no key of this table sends it</source>
        <translation>%1&#xa0;: aucune touche de cette table ne l&apos;envoie</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %Ln positions tested</source>
        <translation>
            <numerusform>Positions testées&#xa0;: %1 sur %Ln</numerusform>
            <numerusform>Positions testées&#xa0;: %1 sur %Ln</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tavrix::LayoutView</name>
    <message>
        <source>This key names no matrix position</source>
        <translation>Cette touche ne désigne aucune position de la matrice</translation>
    </message>
    <message>
        <source>Row %1, column %2 lies outside the table&apos;s matrix</source>
        <translation>Ligne %1, colonne %2&#xa0;: hors de la matrice de la table</translation>
    </message>
    <message>
        <source>Row %1, column %2 holds no key on this level, or another key of the layout shows it</source>
        <translation>Ligne %1, colonne %2&#xa0;: aucune touche à ce niveau, ou une autre touche de la disposition l&apos;affiche</translation>
    </message>
    <message>
        <source>Keyboard layout</source>
        <translation>Disposition du clavier</translation>
    </message>
    <message>
        <source>Keyboard layout, %1 level</source>
        <extracomment>%1 is the level&apos;s name: Normal, FN1 or FN2</extracomment>
        <translation>Disposition du clavier, niveau %1</translation>
    </message>
</context>
<context>
    <name>tavrix::MacroDialog</name>
    <message>
        <source>31 key macro entry</source>
        <translation>Saisie de macro à 31 touches</translation>
    </message>
    <message>
        <source>8 key stable macro entry</source>
        <translation>Saisie de macro stable à 8 touches</translation>
    </message>
    <message>
        <source>4 key mirsk macro entry</source>
        <translation>Saisie de macro Mirsk à 4 touches</translation>
    </message>
    <message>
        <source>&amp;Stable</source>
        <extracomment>The macro&apos;s mode: only the keys pressed are recorded</extracomment>
        <translation>&amp;Stable</translation>
    </message>
    <message>
        <source>Stable: only the keys pressed are recorded. A modifier (Shift, Ctrl, Alt, Win) is a key of the macro like any other, and releasing it adds nothing.</source>
        <translation>Stable&#xa0;: seules les touches enfoncées sont capturées. Un modificateur (Shift, Ctrl, Alt, Win) est une touche de la macro comme une autre, et son relâchement n&apos;ajoute rien.</translation>
    </message>
    <message>
        <source>&amp;Typing</source>
        <extracomment>The macro&apos;s mode: the keys are recorded as they are typed</extracomment>
        <translation>&amp;Frappe</translation>
    </message>
    <message>
        <source>Typing: the keys are recorded as they are typed. A modifier (Shift, Ctrl, Alt, Win) goes down when pressed and stays down until its release, which is recorded as a key of its own (L-Shift Up ...).</source>
        <translation>Frappe&#xa0;: les touches sont capturées telles qu&apos;elles sont tapées. Un modificateur (Shift, Ctrl, Alt, Win) s&apos;enfonce à l&apos;appui et reste enfoncé jusqu&apos;à son relâchement, capturé comme une touche à part entière (L-Shift Up ...).</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <extracomment>Edit the macro&apos;s slot that has the focus</extracomment>
        <translation>&amp;Modifier</translation>
    </message>
    <message>
        <source>&amp;Insert</source>
        <translation>&amp;Insérer</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>Supprim&amp;er</translation>
    </message>
    <message>
        <source>C&amp;lear All</source>
        <extracomment>Empty every slot of the macro</extracomment>
        <translation>&amp;Tout effacer</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <extracomment>%1 is the dialog&apos;s title, %2 the key&apos;s place: &quot;... - Normal, row 3, column 4&quot;</extracomment>
        <translation>%1 - %2</translation>
    </message>
</context>
<context>
    <name>tavrix::MacroSelectDialog</name>
    <message>
        <source>Choose a Macro</source>
        <translation>Choisir une macro</translation>
    </message>
    <message>
        <source>Macros</source>
        <translation>Macros</translation>
    </message>
</context>
<context>
    <name>tavrix::MainMenus</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;New...</source>
        <translation>&amp;Nouveau...</translation>
    </message>
    <message>
        <source>Make a new, empty table for a chip</source>
        <translation>Créer une nouvelle table vide pour une puce</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Ouvrir...</translation>
    </message>
    <message>
        <source>Open a table source file</source>
        <translation>Ouvrir un fichier source de table</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Ouvrir une table &amp;récente</translation>
    </message>
    <message>
        <source>Open one of the tables opened or saved last</source>
        <translation>Ouvrir l&apos;une des dernières tables ouvertes ou enregistrées</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Write the table back into its file</source>
        <translation>Réécrire la table dans son fichier</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Enregistrer &amp;sous...</translation>
    </message>
    <message>
        <source>Write the table into another file</source>
        <translation>Écrire la table dans un autre fichier</translation>
    </message>
    <message>
        <source>Pre&amp;view...</source>
        <translation>&amp;Aperçu...</translation>
    </message>
    <message>
        <source>Show the text a save would write</source>
        <translation>Afficher le texte qu&apos;un enregistrement écrirait</translation>
    </message>
    <message>
        <source>&amp;Compare With...</source>
        <translation>&amp;Comparer avec...</translation>
    </message>
    <message>
        <source>Mark the keys that differ from another table file</source>
        <translation>Marquer les touches qui diffèrent d&apos;un autre fichier de table</translation>
    </message>
    <message>
        <source>Compare &amp;With Saved</source>
        <translation>Comparer avec la &amp;version enregistrée</translation>
    </message>
    <message>
        <source>Mark the keys that differ from the table&apos;s file on disk</source>
        <translation>Marquer les touches qui diffèrent du fichier de la table sur le disque</translation>
    </message>
    <message>
        <source>C&amp;lose Comparison</source>
        <translation>&amp;Fermer la comparaison</translation>
    </message>
    <message>
        <source>Take the marks of the comparison away</source>
        <translation>Retirer les marques de la comparaison</translation>
    </message>
    <message>
        <source>&amp;Export Key Map...</source>
        <translation>E&amp;xporter la carte des touches...</translation>
    </message>
    <message>
        <source>Write the key map as PDF, SVG or PNG</source>
        <translation>Écrire la carte des touches en PDF, SVG ou PNG</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimer...</translation>
    </message>
    <message>
        <source>Print the key map, a page per level</source>
        <translation>Imprimer la carte des touches, une page par niveau</translation>
    </message>
    <message>
        <source>All Levels on Each &amp;Key</source>
        <translation>Tous les niveaux sur chaque &amp;touche</translation>
    </message>
    <message>
        <source>Export and print the key map as one page, every level on each key</source>
        <translation>Exporter et imprimer la carte des touches sur une seule page, avec tous les niveaux sur chaque touche</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Quit the editor</source>
        <translation>Quitter l&apos;éditeur</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Take back the last change</source>
        <translation>Annuler la dernière modification</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>Make the change taken back again</source>
        <translation>Refaire la modification annulée</translation>
    </message>
    <message>
        <source>&amp;Find Key...</source>
        <translation>Rechercher une &amp;touche...</translation>
    </message>
    <message>
        <source>Mark and list every position that holds a key</source>
        <translation>Marquer et lister toutes les positions qui contiennent une touche</translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <translation>Rechercher la &amp;suivante</translation>
    </message>
    <message>
        <source>Go to the next position found</source>
        <translation>Aller à la position trouvée suivante</translation>
    </message>
    <message>
        <source>Find Pre&amp;vious</source>
        <translation>Rechercher la &amp;précédente</translation>
    </message>
    <message>
        <source>Go to the position found before</source>
        <translation>Aller à la position trouvée précédente</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;Matrix Grid</source>
        <translation>&amp;Grille de la matrice</translation>
    </message>
    <message>
        <source>Show the table as the grid of matrix positions</source>
        <translation>Afficher la table sous forme de grille des positions de la matrice</translation>
    </message>
    <message>
        <source>&amp;Keyboard Layout</source>
        <translation>&amp;Disposition du clavier</translation>
    </message>
    <message>
        <source>Show the table on the keyboard layout its header names</source>
        <translation>Afficher la table sur la disposition du clavier que nomme son en-tête</translation>
    </message>
    <message>
        <source>&amp;Grid and Layout</source>
        <translation>Grille &amp;et disposition</translation>
    </message>
    <message>
        <source>Show the keyboard layout above the grid</source>
        <translation>Afficher la disposition du clavier au-dessus de la grille</translation>
    </message>
    <message>
        <source>&amp;Choose Layout...</source>
        <translation>&amp;Choisir la disposition...</translation>
    </message>
    <message>
        <source>Choose the keyboard layout file the table is shown on</source>
        <translation>Choisir le fichier de disposition du clavier sur lequel la table est affichée</translation>
    </message>
    <message>
        <source>Layout &amp;Options</source>
        <translation>&amp;Options de disposition</translation>
    </message>
    <message>
        <source>Choose among the layout&apos;s alternative keys</source>
        <translation>Choisir parmi les touches alternatives de la disposition</translation>
    </message>
    <message>
        <source>&amp;Test Keys</source>
        <translation>&amp;Tester les touches</translation>
    </message>
    <message>
        <source>Press the keys of the built keyboard and see which work (Esc twice ends)</source>
        <translation>Appuyer sur les touches du clavier construit et voir lesquelles fonctionnent (Échap deux fois pour terminer)</translation>
    </message>
    <message>
        <source>&amp;Keys</source>
        <translation>&amp;Touches</translation>
    </message>
    <message>
        <source>Set FN&amp;1</source>
        <translation>Attribuer FN&amp;1</translation>
    </message>
    <message>
        <source>Make the current key FN1 on every level</source>
        <translation>Faire de la touche courante une touche FN1 sur tous les niveaux</translation>
    </message>
    <message>
        <source>Set FN&amp;2</source>
        <translation>Attribuer FN&amp;2</translation>
    </message>
    <message>
        <source>Make the current key FN2 on every level</source>
        <translation>Faire de la touche courante une touche FN2 sur tous les niveaux</translation>
    </message>
    <message>
        <source>&amp;Selection Dialog...</source>
        <translation>&amp;Sélectionner une touche...</translation>
    </message>
    <message>
        <source>Pick a key for the current key from all the chip knows</source>
        <translation>Choisir une touche pour la touche courante parmi toutes celles que connaît la puce</translation>
    </message>
    <message>
        <source>Set &amp;Macro...</source>
        <translation>Attribuer une &amp;macro...</translation>
    </message>
    <message>
        <source>Make the current key call a macro</source>
        <translation>Faire appeler une macro par la touche courante</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Effacer</translation>
    </message>
    <message>
        <source>Empty the current key</source>
        <translation>Vider la touche courante</translation>
    </message>
    <message>
        <source>Clear &amp;Level</source>
        <translation>Effacer le &amp;niveau</translation>
    </message>
    <message>
        <source>Empty every key of the level in sight</source>
        <translation>Vider toutes les touches du niveau affiché</translation>
    </message>
    <message>
        <source>Clear &amp;All</source>
        <translation>&amp;Tout effacer</translation>
    </message>
    <message>
        <source>Empty the whole table</source>
        <translation>Vider toute la table</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>Change Table &amp;Type...</source>
        <translation>Changer le &amp;type de table...</translation>
    </message>
    <message>
        <source>Convert the table to another chip</source>
        <translation>Convertir la table pour une autre puce</translation>
    </message>
    <message>
        <source>Chip &amp;Vendor ID...</source>
        <translation>&amp;Identifiant fabricant des puces...</translation>
    </message>
    <message>
        <source>Set the USB vendor ID your chips report</source>
        <translation>Définir l&apos;identifiant fabricant USB que signalent vos puces</translation>
    </message>
    <message>
        <source>&amp;Download</source>
        <translation>T&amp;ransfert</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aid&amp;e</translation>
    </message>
    <message>
        <source>&amp;User Guide</source>
        <translation>&amp;Guide de l&apos;utilisateur</translation>
    </message>
    <message>
        <source>Read how to work with the editor</source>
        <translation>Lire comment utiliser l&apos;éditeur</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts</source>
        <translation>&amp;Raccourcis clavier</translation>
    </message>
    <message>
        <source>List the editor&apos;s keyboard shortcuts</source>
        <translation>Lister les raccourcis clavier de l&apos;éditeur</translation>
    </message>
    <message>
        <source>&amp;About Tavrix Table Editor</source>
        <translation>À &amp;propos de Tavrix Table Editor</translation>
    </message>
    <message>
        <source>Show the editor&apos;s version and licence</source>
        <translation>Afficher la version et la licence de l&apos;éditeur</translation>
    </message>
</context>
<context>
    <name>tavrix::MainWindow</name>
    <message>
        <source>● Recording</source>
        <translation>● Capture</translation>
    </message>
    <message>
        <source>Press the keys of the keyboard; Esc twice ends the test</source>
        <translation>Appuyez sur les touches du clavier&#xa0;; Échap deux fois termine le test</translation>
    </message>
    <message>
        <source>Key test ended</source>
        <translation>Test des touches terminé</translation>
    </message>
    <message>
        <source>%1: no position holds it</source>
        <translation>%1&#xa0;: aucune position ne la contient</translation>
    </message>
    <message>
        <source>%1: 1 position</source>
        <translation>%1&#xa0;: 1 position</translation>
    </message>
    <message>
        <source>1 layout key outside the matrix</source>
        <translation>1 touche de la disposition hors de la matrice</translation>
    </message>
    <message>
        <source>Recording stopped</source>
        <translation>Capture arrêtée</translation>
    </message>
    <message>
        <source>Click a key to record keys into it</source>
        <translation>Cliquez sur une touche pour y capturer des touches</translation>
    </message>
    <message>
        <source>Click outside the keys to stop recording. %1</source>
        <translation>Cliquez en dehors des touches pour arrêter la capture. %1</translation>
    </message>
    <message>
        <source>%1. Click the key or press Enter to record.</source>
        <translation>%1. Cliquez sur la touche ou appuyez sur Entrée pour capturer.</translation>
    </message>
    <message>
        <source>Save changes to &quot;%1&quot; before closing?</source>
        <translation>Enregistrer les modifications de «&#xa0;%1&#xa0;» avant de fermer&#xa0;?</translation>
    </message>
    <message>
        <source>About Tavrix Table Editor</source>
        <translation>À propos de Tavrix Table Editor</translation>
    </message>
    <message>
        <source>Change Table Type</source>
        <translation>le changement de type de table</translation>
    </message>
    <message>
        <source>New Table</source>
        <translation>Nouvelle table</translation>
    </message>
    <message>
        <source>Open Key Table</source>
        <translation>Ouvrir une table de touches</translation>
    </message>
    <message>
        <source>Assign a Table Type</source>
        <translation>Attribuer un type de table</translation>
    </message>
    <message>
        <source>No tables yet</source>
        <translation>Aucune table pour l&apos;instant</translation>
    </message>
    <message>
        <source>Compare With Key Table</source>
        <translation>Comparer avec une table de touches</translation>
    </message>
    <message>
        <source>saved %1</source>
        <translation>%1 (enregistré)</translation>
    </message>
    <message>
        <source>Recover unsaved changes to %1 from %2?</source>
        <translation>Récupérer les modifications non enregistrées de %1 datant de %2&#xa0;?</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>Récupérer</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Abandonner</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Pas maintenant</translation>
    </message>
    <message>
        <source>Key Table Files (*.asm)</source>
        <translation>Fichiers de table de touches (*.asm)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message numerus="yes">
        <source>%1: %Ln positions</source>
        <translation>
            <numerusform>%1&#xa0;: %Ln position</numerusform>
            <numerusform>%1&#xa0;: %Ln positions</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln layout keys outside the matrix</source>
        <translation>
            <numerusform>%Ln touche de la disposition hors de la matrice</numerusform>
            <numerusform>%Ln touches de la disposition hors de la matrice</numerusform>
        </translation>
    </message>
    <message>
        <source>Tavrix Table Editor %1<byte value="xd"/>
<byte value="xd"/>
Edits the key tables of the Tavrix keyboard-encoder chips.<byte value="xd"/>
Built with Qt %2, running on Qt %3.<byte value="xd"/>
<byte value="xd"/>
%4</source>
        <translation>Tavrix Table Editor %1<byte value="xd"/>
<byte value="xd"/>
Édite les tables de touches des puces d&apos;encodage clavier Tavrix.<byte value="xd"/>
Compilé avec Qt %2, exécuté avec Qt %3.<byte value="xd"/>
<byte value="xd"/>
%4</translation>
    </message>
    <message>
        <source>Choose Keyboard Layout</source>
        <translation>Choisir la disposition du clavier</translation>
    </message>
    <message>
        <source>Keyboard Layouts (*.json)</source>
        <translation>Dispositions de clavier (*.json)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no longer there; it is taken off the list.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;existe plus&#xa0;; il est retiré de la liste.</translation>
    </message>
    <message>
        <source>Preview — %1</source>
        <extracomment>%1 describes the table: its type and file</extracomment>
        <translation>Aperçu — %1</translation>
    </message>
</context>
<context>
    <name>tavrix::NewTableDialog</name>
    <message>
        <source>&amp;8 x 8 Matrix</source>
        <translation>Matrice &amp;8 x 8</translation>
    </message>
    <message>
        <source>&amp;16 x 8 Matrix</source>
        <translation>Matrice &amp;16 x 8</translation>
    </message>
    <message>
        <source>&amp;20 x 12 Matrix</source>
        <translation>Matrice &amp;20 x 12</translation>
    </message>
    <message>
        <source>&amp;Combo</source>
        <extracomment>The table type&apos;s option that lets keys send mouse buttons</extracomment>
        <translation>&amp;Combo</translation>
    </message>
    <message>
        <source>mouse buttons assignable</source>
        <translation>boutons de souris attribuables</translation>
    </message>
    <message>
        <source>&amp;Multimedia</source>
        <translation>&amp;Multimédia</translation>
    </message>
    <message>
        <source>Multimedia keys assignable</source>
        <translation>Touches multimédias attribuables</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>tavrix::OkCancelButtons</name>
    <message>
        <source>OK or Cancel</source>
        <translation>OK ou Annuler</translation>
    </message>
</context>
<context>
    <name>tavrix::OutsideChanges</name>
    <message>
        <source>&quot;%1&quot; was changed by another program since you opened it. Overwrite it?</source>
        <translation>«&#xa0;%1&#xa0;» a été modifié par un autre programme depuis que vous l&apos;avez ouvert. L&apos;écraser&#xa0;?</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Écraser</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was deleted or moved away since you opened it. It is saved again where it was.</source>
        <translation>«&#xa0;%1&#xa0;» a été supprimé ou déplacé depuis que vous l&apos;avez ouvert. Il est de nouveau enregistré à son emplacement d&apos;origine.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was changed by another program. Reload it?</source>
        <translation>«&#xa0;%1&#xa0;» a été modifié par un autre programme. Le recharger&#xa0;?</translation>
    </message>
</context>
<context>
    <name>tavrix::TableEditor</name>
    <message>
        <source>no such key</source>
        <translation>position inexistante</translation>
    </message>
    <message>
        <source>Set FN1</source>
        <translation>l&apos;attribution de FN1</translation>
    </message>
    <message>
        <source>Set FN2</source>
        <translation>l&apos;attribution de FN2</translation>
    </message>
    <message>
        <source>Key Selection</source>
        <translation>la sélection de touche</translation>
    </message>
    <message>
        <source>Set Macro</source>
        <translation>l&apos;attribution de macro</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>l&apos;effacement de la touche</translation>
    </message>
    <message>
        <source>Clear Level</source>
        <translation>l&apos;effacement du niveau</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>l&apos;effacement de toute la table</translation>
    </message>
    <message>
        <source>Key Entry</source>
        <translation>la saisie de touches</translation>
    </message>
    <message>
        <source>Choose Layout</source>
        <translation>le choix de la disposition</translation>
    </message>
    <message>
        <source>Choose Layout Option</source>
        <translation>le choix d&apos;une option de disposition</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Matrix position already assigned on other FN level<byte value="xd"/>
Overwrite?</source>
        <translation>Position de la matrice déjà attribuée sur un autre niveau FN<byte value="xd"/>
L&apos;écraser&#xa0;?</translation>
    </message>
    <message>
        <source>Out of Macros!</source>
        <translation>Plus aucune macro disponible&#xa0;!</translation>
    </message>
    <message>
        <source>The name of &quot;%1&quot; holds a line break, which the table&apos;s header cannot keep. Rename the file and choose it again.</source>
        <translation>Le nom de «&#xa0;%1&#xa0;» contient un saut de ligne, que l&apos;en-tête de la table ne peut pas conserver. Renommez le fichier et choisissez-le à nouveau.</translation>
    </message>
</context>
<context>
    <name>tavrix::TableTypeDialog</name>
    <message>
        <source>%1 or %2</source>
        <extracomment>The last two items of a list of alternatives, such as &quot;8x8, 16x8 or 20x12&quot;</extracomment>
        <translation>%1 ou %2</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between items of a list</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>This table does not carry over to %1 unchanged:<byte value="xd"/>
</source>
        <translation>Cette table ne peut pas passer telle quelle à %1&#xa0;:<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Convertir</translation>
    </message>
    <message>
        <source>Co&amp;mbo</source>
        <extracomment>The table type&apos;s option that lets keys send mouse buttons</extracomment>
        <translation>Co&amp;mbo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>C&amp;hip:</source>
        <translation>&amp;Puce&#xa0;:</translation>
    </message>
    <message>
        <source>Ma&amp;trix:</source>
        <translation>Ma&amp;trice&#xa0;:</translation>
    </message>
    <message>
        <source>%1 takes only %2 tables</source>
        <extracomment>%1 is a chip, %2 one or more matrices: &quot;Tavrix Mirsk takes only 8x8 tables&quot;</extracomment>
        <translation>%1 n&apos;accepte que les tables %2</translation>
    </message>
    <message>
        <source>%1 has no %2 table</source>
        <extracomment>%1 is a chip, %2 one or more matrices: &quot;Tavrix Pentra has no 8x8 table&quot;</extracomment>
        <translation>%1 n&apos;a pas de table %2</translation>
    </message>
    <message>
        <source>no Combo on %1 tables</source>
        <extracomment>%1 is a chip or a matrix: &quot;no Combo on 20x12 tables&quot;</extracomment>
        <translation>pas de Combo sur les tables %1</translation>
    </message>
    <message>
        <source>%1 has no %2 matrix:
the table becomes %3.</source>
        <extracomment>%1 is a chip, %2 and %3 matrices: &quot;Tavrix Quesk has no 8x8 matrix: the table becomes 16x8.&quot;</extracomment>
        <translation>%1 n&apos;a pas de matrice %2&#xa0;:
la table devient %3.</translation>
    </message>
</context>
</TS>
