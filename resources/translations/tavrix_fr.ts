<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AllChipsDownload</name>
    <message>
        <source>Downloading to 1 chip...</source>
        <translation>Transfert vers 1 puce...</translation>
    </message>
    <message numerus="yes">
        <source>Downloading to %Ln chips...</source>
        <translation>
            <numerusform>Transfert vers %Ln puce...</numerusform>
            <numerusform>Transfert vers %Ln puces...</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ChipAccessDialog</name>
    <message>
        <source>Set Up Chip Access</source>
        <translation>Configurer l’accès aux puces</translation>
    </message>
    <message>
        <source>A Tavrix chip is attached that you may not open. This udev rule lets the user at the desk open the chips with vendor ID %1 and a product ID from 0x0100 to 0x01ff. Install writes it as %2, which needs the administrator&apos;s password; udev then applies it to the chips attached.</source>
        <translation>Une puce Tavrix est branchée, mais vous n&apos;avez pas le droit de l&apos;ouvrir. Cette règle udev permet à l&apos;utilisateur présent au poste d&apos;ouvrir les puces d&apos;identifiant fabricant %1 et d&apos;identifiant produit 0x0100 à 0x01ff. Installer l&apos;écrit dans %2, ce qui demande le mot de passe administrateur&#xa0;; udev l&apos;applique ensuite aux puces branchées.</translation>
    </message>
    <message>
        <source>&amp;Install</source>
        <translation>&amp;Installer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>The rule was not installed: tavrix-table, which installs it, was not found.</source>
        <translation>La règle n&apos;a pas été installée&#xa0;: tavrix-table, qui l&apos;installe, est introuvable.</translation>
    </message>
    <message>
        <source>The rule was not installed: pkexec (polkit), which asks for the administrator&apos;s password, could not be started.</source>
        <translation>La règle n&apos;a pas été installée&#xa0;: pkexec (polkit), qui demande le mot de passe administrateur, n&apos;a pas pu être lancé.</translation>
    </message>
    <message>
        <source>The rule was not installed: the administrator&apos;s password was not given.</source>
        <translation>La règle n&apos;a pas été installée&#xa0;: le mot de passe administrateur n&apos;a pas été donné.</translation>
    </message>
    <message>
        <source>The rule could not be installed, or udev did not take it.</source>
        <translation>La règle n&apos;a pas pu être installée, ou udev ne l&apos;a pas prise en compte.</translation>
    </message>
    <message>
        <source>Chip access is set up: the chips attached are listed again. A chip still not listed takes the rule once it is plugged in again.</source>
        <translation>L&apos;accès aux puces est configuré&#xa0;: les puces branchées sont listées à nouveau. Une puce encore absente de la liste reçoit la règle dès qu&apos;elle est rebranchée.</translation>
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
    <name>ChipLog</name>
    <message>
        <source>cannot open the log &quot;%1&quot;: %2</source>
        <translation>impossible d&apos;ouvrir le journal «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1: not a regular file</source>
        <translation>%1&#xa0;: ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>cannot write to the log &quot;%1&quot;: %2</source>
        <translation>impossible d&apos;écrire dans le journal «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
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
    <name>ConversionLosses</name>
    <message>
        <source>%1 %2 tables</source>
        <translation>les tables %1 %2</translation>
    </message>
    <message>
        <source>The %1 level is dropped with 1 position in use: %2 have no %1 level.</source>
        <translation>Le niveau %1 est supprimé avec 1 position utilisée&#xa0;: %2 n&apos;ont pas de niveau %1.</translation>
    </message>
    <message numerus="yes">
        <source>The %1 level is dropped with %Ln positions in use: %2 have no %1 level.</source>
        <translation>
            <numerusform>Le niveau %1 est supprimé avec %Ln position utilisée&#xa0;: %2 n&apos;ont pas de niveau %1.</numerusform>
            <numerusform>Le niveau %1 est supprimé avec %Ln positions utilisées&#xa0;: %2 n&apos;ont pas de niveau %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln more positions keep only their first key.</source>
        <translation>
            <numerusform>%Ln autre position ne garde que sa première touche.</numerusform>
            <numerusform>%Ln autres positions ne gardent que leur première touche.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln more positions that call a macro become empty.</source>
        <translation>
            <numerusform>%Ln autre position qui appelle une macro devient vide.</numerusform>
            <numerusform>%Ln autres positions qui appellent une macro deviennent vides.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln more positions lose their keys.</source>
        <translation>
            <numerusform>%Ln autre position perd ses touches.</numerusform>
            <numerusform>%Ln autres positions perdent leurs touches.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln more positions hold other keys.</source>
        <translation>
            <numerusform>%Ln autre position contient d&apos;autres touches.</numerusform>
            <numerusform>%Ln autres positions contiennent d&apos;autres touches.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 calls macro %2 and becomes empty.</source>
        <translation>%1 appelle la macro %2 et devient vide.</translation>
    </message>
    <message>
        <source>%1 loses its key.</source>
        <translation>%1 perd sa touche.</translation>
    </message>
    <message>
        <source>%1 holds other keys after the conversion.</source>
        <translation>%1 contient d&apos;autres touches après la conversion.</translation>
    </message>
    <message>
        <source>The matrix changes from %1 to %2.</source>
        <translation>La matrice passe de %1 à %2.</translation>
    </message>
    <message>
        <source>Combo is dropped: the converted table has no mouse buttons.</source>
        <translation>Combo est supprimé&#xa0;: la table convertie n&apos;a pas de boutons de souris.</translation>
    </message>
    <message>
        <source>Combo is dropped: %1 have no mouse buttons.</source>
        <translation>Combo est supprimé&#xa0;: %1 n&apos;ont pas de boutons de souris.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln more macros are dropped.</source>
        <translation>
            <numerusform>%Ln autre macro est supprimée.</numerusform>
            <numerusform>%Ln autres macros sont supprimées.</numerusform>
        </translation>
    </message>
    <message>
        <source>Macro %1 is dropped: %2 have no macros.</source>
        <translation>La macro %1 est supprimée&#xa0;: %2 n&apos;ont pas de macros.</translation>
    </message>
    <message>
        <source>Macro %1 is dropped: %2 hold macros 1 to %3 only.</source>
        <translation>La macro %1 est supprimée&#xa0;: %2 ne contiennent que les macros 1 à %3.</translation>
    </message>
    <message>
        <source>Macro %1 does not carry over as it stands.</source>
        <translation>La macro %1 ne peut pas être reprise telle quelle.</translation>
    </message>
    <message numerus="yes">
        <source>%1 loses its %Ln keys.</source>
        <translation>
            <numerusform>%1 perd sa touche (%Ln).</numerusform>
            <numerusform>%1 perd ses %Ln touches.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 keeps only the first of its %Ln keys.</source>
        <translation>
            <numerusform>%1 ne garde que la première de ses %Ln touche.</numerusform>
            <numerusform>%1 ne garde que la première de ses %Ln touches.</numerusform>
        </translation>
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
    <name>Download</name>
    <message>
        <source>Download complete</source>
        <translation>Transfert terminé</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>Échec du transfert</translation>
    </message>
    <message>
        <source>a desktop user needs the udev rule 70-tavrix.rules to open the chip; &apos;tavrix-table udev-rule --install&apos; installs it, as does Download, Set Up Chip Access... in the editor (see README)</source>
        <translation>un utilisateur de bureau a besoin de la règle udev 70-tavrix.rules pour ouvrir la puce&#xa0;; «&#xa0;tavrix-table udev-rule --install&#xa0;» l&apos;installe, de même que Transfert, Configurer l’accès aux puces... dans l&apos;éditeur (voir le README)</translation>
    </message>
</context>
<context>
    <name>DownloadAll</name>
    <message>
        <source>Tavrix %1 (%2): ok in %3 ms</source>
        <translation>Tavrix %1 (%2)&#xa0;: réussi en %3 ms</translation>
    </message>
    <message>
        <source>the table did not go out</source>
        <translation>la table n&apos;a pas été envoyée</translation>
    </message>
    <message>
        <source>Tavrix %1 (%2): failed: %3</source>
        <translation>Tavrix %1 (%2)&#xa0;: échec&#xa0;: %3</translation>
    </message>
    <message>
        <source>%1 of 1 chip ok</source>
        <translation>Réussite&#xa0;: %1 puce sur 1</translation>
    </message>
    <message>
        <source>, %1 failed</source>
        <translation>, échec&#xa0;: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %Ln chips ok</source>
        <translation>
            <numerusform>%1 sur %Ln puce réussie</numerusform>
            <numerusform>%1 sur %Ln puces réussies</numerusform>
        </translation>
    </message>
    <message>
        <source>unplugged after report %1 of %2: the chip holds a part of the table; plug it in and download again</source>
        <translation>débranchée après le rapport %1 sur %2&#xa0;: la puce contient une partie de la table&#xa0;; branchez-la et transférez à nouveau</translation>
    </message>
    <message>
        <source>unplugged before report 1 of %1: nothing reached the chip; plug it in and download again</source>
        <translation>débranchée avant le rapport 1 sur %1&#xa0;: rien n&apos;a atteint la puce&#xa0;; branchez-la et transférez à nouveau</translation>
    </message>
    <message>
        <source>the chip refused report %1 of %2: %3</source>
        <translation>la puce a refusé le rapport %1 sur %2&#xa0;: %3</translation>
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
    <name>FileWrite</name>
    <message>
        <source>not a regular file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>is not a key table source any more</source>
        <translation>ce n&apos;est plus une source de table de touches</translation>
    </message>
    <message>
        <source>it can only be written in place, and no backup copy of its old text can be made (%1)</source>
        <translation>il ne peut être écrit que sur place, et aucune copie de sauvegarde de son ancien texte ne peut être faite (%1)</translation>
    </message>
    <message>
        <source>; the old text is kept in &quot;%1&quot;</source>
        <translation>&#xa0;; l&apos;ancien texte est conservé dans «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>not a regular file but one the kernel makes up</source>
        <translation>ce n&apos;est pas un fichier ordinaire, mais un fichier fourni par le noyau</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was saved, but its folder could not be synced (%2): a crash now may still undo the save</source>
        <translation>«&#xa0;%1&#xa0;» a été enregistré, mais son dossier n&apos;a pas pu être synchronisé (%2)&#xa0;: un plantage maintenant peut encore annuler l&apos;enregistrement</translation>
    </message>
</context>
<context>
    <name>KeyLayout</name>
    <message>
        <source>row %1, key %2: %3</source>
        <translation>rangée %1, touche %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un nombre</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is out of range</source>
        <translation>«&#xa0;%1&#xa0;» est hors limites</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is negative</source>
        <translation>«&#xa0;%1&#xa0;» est négatif</translation>
    </message>
    <message>
        <source>a rotation (&quot;r&quot;, &quot;rx&quot;, &quot;ry&quot;) may only start a row</source>
        <translation>une rotation («&#xa0;r&#xa0;», «&#xa0;rx&#xa0;», «&#xa0;ry&#xa0;») ne peut figurer qu&apos;en début de rangée</translation>
    </message>
    <message>
        <source>&quot;d&quot; is not true or false</source>
        <translation>«&#xa0;d&#xa0;» ne vaut ni true ni false</translation>
    </message>
    <message>
        <source>the %1 &quot;%2&quot; is not &quot;%3&quot; with two numbers from 0 to %4</source>
        <translation>%1 «&#xa0;%2&#xa0;»&#xa0;: la forme attendue est «&#xa0;%3&#xa0;», avec deux nombres de 0 à %4</translation>
    </message>
    <message>
        <source>more than %1 keys, too many for a keyboard</source>
        <translation>plus de %1 touches, trop pour un clavier</translation>
    </message>
    <message>
        <source>neither a legend string nor a property object</source>
        <translation>ni une chaîne de légende ni un objet de propriétés</translation>
    </message>
    <message>
        <source>row %1: the keyboard&apos;s metadata may only come first</source>
        <translation>rangée %1&#xa0;: les métadonnées du clavier ne peuvent venir qu&apos;en premier</translation>
    </message>
    <message>
        <source>row %1: not an array of keys</source>
        <translation>rangée %1&#xa0;: ce n&apos;est pas un tableau de touches</translation>
    </message>
    <message>
        <source>&quot;labels&quot; entry %1: </source>
        <translation>entrée %1 de «&#xa0;labels&#xa0;»&#xa0;: </translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>a name is not a string</source>
        <translation>un nom n&apos;est pas une chaîne</translation>
    </message>
    <message>
        <source>the list of names is empty</source>
        <translation>la liste de noms est vide</translation>
    </message>
    <message>
        <source>neither a name nor a list of names</source>
        <translation>ni un nom ni une liste de noms</translation>
    </message>
    <message>
        <source>neither a layout (an array of rows) nor a definition with a &quot;layouts&quot; object</source>
        <translation>ni une disposition (un tableau de rangées) ni une définition avec un objet «&#xa0;layouts&#xa0;»</translation>
    </message>
    <message>
        <source>&quot;layouts&quot; has no &quot;keymap&quot; array</source>
        <translation>«&#xa0;layouts&#xa0;» n&apos;a pas de tableau «&#xa0;keymap&#xa0;»</translation>
    </message>
    <message>
        <source>&quot;labels&quot; is not an array</source>
        <translation>«&#xa0;labels&#xa0;» n&apos;est pas un tableau</translation>
    </message>
    <message>
        <source>larger than %1 MiB, too large to be a keyboard layout</source>
        <translation>plus de %1 Mio, trop volumineux pour être une disposition de clavier</translation>
    </message>
    <message>
        <source>not JSON: %1 at byte %2</source>
        <translation>pas du JSON&#xa0;: %1 à l&apos;octet %2</translation>
    </message>
    <message>
        <source>neither a layout (an array of rows) nor a definition</source>
        <translation>ni une disposition (un tableau de rangées) ni une définition</translation>
    </message>
    <message>
        <source>is too large to be a keyboard layout</source>
        <translation>trop volumineux pour être une disposition de clavier</translation>
    </message>
    <message>
        <source>WARNING: 1 layout key lies outside the %1 matrix:%2</source>
        <translation>AVERTISSEMENT&#xa0;: 1 touche de la disposition se trouve hors de la matrice %1&#xa0;:%2</translation>
    </message>
    <message numerus="yes">
        <source>WARNING: %Ln layout keys lie outside the %1 matrix:%2</source>
        <translation>
            <numerusform>AVERTISSEMENT&#xa0;: %Ln touche de la disposition se trouve hors de la matrice %1&#xa0;:%2</numerusform>
            <numerusform>AVERTISSEMENT&#xa0;: %Ln touches de la disposition se trouvent hors de la matrice %1&#xa0;:%2</numerusform>
        </translation>
    </message>
    <message>
        <source>Group %1</source>
        <translation>Groupe %1</translation>
    </message>
    <message>
        <source>Option %1</source>
        <translation>Option %1</translation>
    </message>
    <message>
        <source>group %1 (%2)</source>
        <extracomment>%1 is a layout option group&apos;s number as --option takes it, %2 its name</extracomment>
        <translation>groupe %1 (%2)</translation>
    </message>
    <message>
        <source>group %1</source>
        <translation>groupe %1</translation>
    </message>
    <message>
        <source>the layout has no options</source>
        <translation>la disposition n&apos;a pas d&apos;options</translation>
    </message>
    <message>
        <source>the layout has no group %1</source>
        <translation>la disposition n&apos;a pas de groupe %1</translation>
    </message>
    <message>
        <source>%1 has no option %2</source>
        <extracomment>%1 is &quot;group 0 (Split Backspace)&quot;, %2 the option&apos;s number</extracomment>
        <translation>%1 n&apos;a pas d&apos;option %2</translation>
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
    <message>
        <source>The table&apos;s header chooses layout options the layout does not have:<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
Those groups show their option 0. The layout&apos;s options are:<byte value="xd"/>
%2</source>
        <extracomment>%1 lists the options the layout lacks, one a line (&quot;0,5: group 0 (Split Backspace) has no option 5&quot;), %2 the layout&apos;s groups and options, one group a line</extracomment>
        <translation>L&apos;en-tête de la table choisit des options que la disposition n&apos;a pas&#xa0;:<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
Ces groupes affichent leur option 0. Les options de la disposition sont&#xa0;:<byte value="xd"/>
%2</translation>
    </message>
</context>
<context>
    <name>LayoutLegends</name>
    <message>
        <source>not a keyboard layout name: use LAYOUT or LAYOUT(VARIANT) of letters, digits, &apos;_&apos;, &apos;+&apos; and &apos;-&apos;, such as de or de(nodeadkeys)</source>
        <translation>ce n&apos;est pas un nom de disposition de clavier&#xa0;: utilisez LAYOUT ou LAYOUT(VARIANT), faits de lettres, de chiffres, de «&#xa0;_&#xa0;», «&#xa0;+&#xa0;» et «&#xa0;-&#xa0;», par exemple de ou de(nodeadkeys)</translation>
    </message>
    <message>
        <source>not a keyboard layout name: layouts and variants are letters, digits, &apos;_&apos;, &apos;+&apos; and &apos;-&apos;</source>
        <translation>ce n&apos;est pas un nom de disposition de clavier&#xa0;: les dispositions et les variantes sont faites de lettres, de chiffres, de «&#xa0;_&#xa0;», «&#xa0;+&#xa0;» et «&#xa0;-&#xa0;»</translation>
    </message>
    <message>
        <source>the keyboard layouts cannot be read (xkbcommon has no context)</source>
        <translation>impossible de lire les dispositions de clavier (xkbcommon n&apos;a pas de contexte)</translation>
    </message>
    <message>
        <source>no keyboard layout &quot;%1&quot;</source>
        <translation>aucune disposition de clavier «&#xa0;%1&#xa0;»</translation>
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
    <name>PosixFile</name>
    <message>
        <source>is not a regular file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>Impossible de lire «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>Impossible d&apos;écrire «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>it is a link another user put in a shared folder</source>
        <translation>c&apos;est un lien qu&apos;un autre utilisateur a placé dans un dossier partagé</translation>
    </message>
</context>
<context>
    <name>ProgressLine</name>
    <message>
        <source>programming 1 chip: %1 %</source>
        <translation>programmation de 1 puce&#xa0;: %1&#xa0;%</translation>
    </message>
    <message numerus="yes">
        <source>programming %Ln chips: %1 %</source>
        <translation>
            <numerusform>programmation de %Ln puce&#xa0;: %1&#xa0;%</numerusform>
            <numerusform>programmation de %Ln puces&#xa0;: %1&#xa0;%</numerusform>
        </translation>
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
    <message>
        <source>The keys cannot take the legends of this layout: %1.<byte value="xd"/>
<byte value="xd"/>
They keep the names they have.</source>
        <translation>Les touches ne peuvent pas prendre les légendes de cette disposition&#xa0;: %1.<byte value="xd"/>
<byte value="xd"/>
Elles gardent leurs noms actuels.</translation>
    </message>
    <message>
        <source>Chip vendor ID</source>
        <translation>Identifiant fabricant des puces</translation>
    </message>
</context>
<context>
    <name>RecoveryCopy</name>
    <message>
        <source>no folder for it can be made</source>
        <translation>aucun dossier ne peut être créé pour elle</translation>
    </message>
    <message>
        <source>no private folder can be made at &quot;%1&quot;</source>
        <translation>aucun dossier privé ne peut être créé à «&#xa0;%1&#xa0;»</translation>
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
    <name>SaveBackups</name>
    <message>
        <source>no folder for a backup</source>
        <translation>aucun dossier pour une copie de sauvegarde</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>not a regular file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>larger than any settings file</source>
        <translation>plus grand que tout fichier de réglages</translation>
    </message>
    <message>
        <source>the settings file &quot;%1&quot; is not read (%2); this run starts with no settings and keeps none</source>
        <translation>le fichier de réglages «&#xa0;%1&#xa0;» n&apos;est pas lu (%2)&#xa0;; cette exécution commence sans réglages et n&apos;en garde aucun</translation>
    </message>
</context>
<context>
    <name>SourceFile</name>
    <message>
        <source>is too large to be a key table source</source>
        <translation>trop volumineux pour être une source de table de touches</translation>
    </message>
    <message>
        <source>is too large to be a key table source (%1 MiB)</source>
        <translation>trop volumineux pour être une source de table de touches (%1 Mio)</translation>
    </message>
</context>
<context>
    <name>SourceRecognition</name>
    <message>
        <source>no data lines found</source>
        <translation>aucune ligne de données trouvée</translation>
    </message>
    <message>
        <source>binary data</source>
        <translation>données binaires</translation>
    </message>
    <message>
        <source>not a key table source (%1)</source>
        <translation>ce n&apos;est pas une source de table de touches (%1)</translation>
    </message>
</context>
<context>
    <name>SourceSave</name>
    <message>
        <source>the text would be larger than a key table source may be (%1 MiB)</source>
        <translation>le texte dépasserait la taille maximale d&apos;une source de table de touches (%1 Mio)</translation>
    </message>
</context>
<context>
    <name>SourceScanner</name>
    <message>
        <source>ERROR</source>
        <translation>ERREUR</translation>
    </message>
    <message>
        <source>WARNING</source>
        <translation>AVERTISSEMENT</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1: %2 at %3:%4 [%5]</source>
        <translation>%1&#xa0;: %2 en %3:%4 [%5]</translation>
    </message>
</context>
<context>
    <name>SourceSurprises</name>
    <message>
        <source>line %1 holds 1 number where lines %2 and %3 hold %4</source>
        <translation>la ligne %1 contient 1 nombre alors que les lignes %2 et %3 en contiennent %4</translation>
    </message>
    <message numerus="yes">
        <source>line %1 holds %Ln numbers where lines %2 and %3 hold %4</source>
        <translation>
            <numerusform>la ligne %1 contient %Ln nombre alors que les lignes %2 et %3 en contiennent %4</numerusform>
            <numerusform>la ligne %1 contient %Ln nombres alors que les lignes %2 et %3 en contiennent %4</numerusform>
        </translation>
    </message>
    <message>
        <source>the file holds %1 of %2 bytes; the rest reads as empty and a save appends it</source>
        <translation>le fichier contient %1 octets sur %2&#xa0;; le reste est lu comme vide et un enregistrement l&apos;ajoute</translation>
    </message>
</context>
<context>
    <name>TableDocument</name>
    <message>
        <source>NUL byte in the text, kept as it is</source>
        <translation>octet NUL dans le texte, conservé tel quel</translation>
    </message>
    <message>
        <source>No table is loaded</source>
        <translation>Aucune table n&apos;est chargée</translation>
    </message>
</context>
<context>
    <name>TableSource</name>
    <message>
        <source>unknown Size</source>
        <translation>taille de données inconnue</translation>
    </message>
    <message>
        <source>wrong number</source>
        <translation>nombre incorrect</translation>
    </message>
    <message>
        <source>more than %1 bytes in table</source>
        <translation>plus de %1 octets dans la table</translation>
    </message>
    <message>
        <source>number too big</source>
        <translation>nombre trop grand</translation>
    </message>
</context>
<context>
    <name>TableTemplate</name>
    <message>
        <source>line %1: %2</source>
        <translation>ligne %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no position ROW,COL</source>
        <translation>&apos;%1&apos; n&apos;est pas une position RANGÉE,COLONNE</translation>
    </message>
    <message>
        <source>position %1 is given twice</source>
        <translation>la position %1 est donnée deux fois</translation>
    </message>
    <message>
        <source>no key is named &apos;%1&apos;</source>
        <translation>aucune touche ne s&apos;appelle &apos;%1&apos;</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no table type</source>
        <translation>&apos;%1&apos; n&apos;est pas un type de table</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no line of a template</source>
        <translation>&apos;%1&apos; n&apos;est pas une ligne de modèle</translation>
    </message>
    <message>
        <source>the template names no type</source>
        <translation>le modèle ne nomme aucun type</translation>
    </message>
    <message>
        <source>no matrix holds a grid of %1 x %2</source>
        <translation>aucune matrice ne contient une grille de %1 x %2</translation>
    </message>
    <message>
        <source>the %1 matrix holds no grid of %2 x %3</source>
        <translation>la matrice %1 ne contient pas de grille de %2 x %3</translation>
    </message>
    <message>
        <source>position %1,%2 lies outside the %3 matrix</source>
        <translation>la position %1,%2 est en dehors de la matrice %3</translation>
    </message>
</context>
<context>
    <name>TableTool</name>
    <message>
        <source>no chip was programmed</source>
        <translation>aucune puce n&apos;a été programmée</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <translation>avertissement&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 names no table type; give one with --chip C --matrix M [--combo]</source>
        <translation>%1 ne nomme aucun type de table&#xa0;; donnez-en un avec --chip C --matrix M [--combo]</translation>
    </message>
    <message>
        <source>  hint: give --no-backup to write it all the same
</source>
        <translation>  conseil&#xa0;: donnez --no-backup pour l&apos;écrire malgré tout
</translation>
    </message>
    <message>
        <source>the table already is a %1 table; nothing converted, nothing written</source>
        <translation>la table est déjà une table %1&#xa0;; rien n&apos;a été converti ni écrit</translation>
    </message>
    <message>
        <source>the table already is of that type (%1); nothing converted, nothing written</source>
        <translation>la table est déjà de ce type (%1)&#xa0;; rien n&apos;a été converti ni écrit</translation>
    </message>
    <message>
        <source>nothing was written: converting %1 in place would lose what is named above; give -o OUT, or --force to overwrite it</source>
        <translation>rien n&apos;a été écrit&#xa0;: convertir %1 sur place perdrait ce qui est nommé ci-dessus&#xa0;; donnez -o OUT, ou --force pour l&apos;écraser</translation>
    </message>
    <message>
        <source>not listed: %1: it has no feature report</source>
        <translation>non listé&#xa0;: %1&#xa0;: il n&apos;a pas de rapport de fonctionnalité (feature report)</translation>
    </message>
    <message>
        <source>not listed: %1: cannot be opened: %2</source>
        <translation>non listé&#xa0;: %1&#xa0;: ouverture impossible&#xa0;: %2</translation>
    </message>
    <message>
        <source>no chip &apos;Tavrix %1&apos; (%2 attached)</source>
        <translation>pas de puce «&#xa0;Tavrix %1&#xa0;» (puces branchées&#xa0;: %2)</translation>
    </message>
    <message>
        <source>no Tavrix chip attached (vendor %1 from %2)</source>
        <translation>aucune puce Tavrix branchée (fabricant %1, source&#xa0;: %2)</translation>
    </message>
    <message>
        <source>no Tavrix chip attached (vendor %1 from %2, products 0x0100 to 0x01ff)
  hint: to look for another vendor ID, give --vendor-id ID, set %3, choose Options, Chip Vendor ID... in the editor, or write &apos;vendor-id = ID&apos; in %4</source>
        <translation>aucune puce Tavrix branchée (fabricant %1, source&#xa0;: %2, produits 0x0100 à 0x01ff)
  conseil&#xa0;: pour chercher un autre identifiant fabricant, donnez --vendor-id ID, définissez %3, choisissez Options, Identifiant fabricant des puces... dans l&apos;éditeur, ou écrivez «&#xa0;vendor-id = ID&#xa0;» dans %4</translation>
    </message>
    <message>
        <source>  hint: %1</source>
        <translation>  conseil&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1: an interrupted save left the old text in &quot;%2&quot;; move it over the file to restore it</source>
        <translation>%1&#xa0;: un enregistrement interrompu a laissé l&apos;ancien texte dans «&#xa0;%2&#xa0;»&#xa0;; déplacez-le sur le fichier pour le restaurer</translation>
    </message>
    <message>
        <source>new: &quot;%1&quot; exists; give --force to replace it with an empty table</source>
        <translation>new&#xa0;: «&#xa0;%1&#xa0;» existe&#xa0;; donnez --force pour le remplacer par une table vide</translation>
    </message>
    <message>
        <source>no key is named &apos;%1&apos;</source>
        <translation>aucune touche ne s&apos;appelle «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>no key is named &apos;%1&apos; (%2?)</source>
        <translation>aucune touche ne s&apos;appelle «&#xa0;%1&#xa0;» (%2&#xa0;?)</translation>
    </message>
    <message>
        <source>Try &apos;tavrix-table --help&apos;.</source>
        <translation>Saisissez «&#xa0;tavrix-table --help&#xa0;» pour plus d&apos;informations.</translation>
    </message>
    <message>
        <source>cannot write to standard output</source>
        <translation>impossible d&apos;écrire sur la sortie standard</translation>
    </message>
    <message>
        <source>%1 has no level %2 (levels 0 to %3)</source>
        <translation>%1 n&apos;a pas de niveau %2 (niveaux 0 à %3)</translation>
    </message>
    <message>
        <source>no paper is named &apos;%1&apos; (A4, Letter, Legal, A3, A5, B5, Tabloid...)</source>
        <translation>aucun papier ne s&apos;appelle «&#xa0;%1&#xa0;» (A4, Letter, Legal, A3, A5, B5, Tabloid...)</translation>
    </message>
    <message>
        <source>%1: cannot be opened: %2</source>
        <translation>%1&#xa0;: ouverture impossible&#xa0;: %2</translation>
    </message>
    <message>
        <source>tavrix-table: programming each Tavrix chip as it is plugged in; Ctrl+C ends</source>
        <translation>tavrix-table&#xa0;: programmation de chaque puce Tavrix dès son branchement&#xa0;; Ctrl+C pour terminer</translation>
    </message>
    <message>
        <source>tavrix-table: programming each Tavrix chip as it is plugged in, 1 chip; Ctrl+C ends</source>
        <translation>tavrix-table&#xa0;: programmation de chaque puce Tavrix dès son branchement, 1 puce&#xa0;; Ctrl+C pour terminer</translation>
    </message>
    <message>
        <source>cannot wait for chips: %1</source>
        <translation>impossible d&apos;attendre les puces&#xa0;: %1</translation>
    </message>
    <message>
        <source>tavrix-table: finishing the chips being programmed; Ctrl+C again ends at once</source>
        <translation>tavrix-table&#xa0;: fin de la programmation des puces en cours&#xa0;; un nouveau Ctrl+C termine immédiatement</translation>
    </message>
    <message>
        <source>SOURCE_DATE_EPOCH is not a number of seconds: &apos;%1&apos;</source>
        <translation>SOURCE_DATE_EPOCH n&apos;est pas un nombre de secondes&#xa0;: «&#xa0;%1&#xa0;»</translation>
    </message>
    <message numerus="yes">
        <source>tavrix-table: programming each Tavrix chip as it is plugged in, %Ln chips; Ctrl+C ends</source>
        <translation>
            <numerusform>tavrix-table&#xa0;: programmation de chaque puce Tavrix dès son branchement, %Ln puce&#xa0;; Ctrl+C pour terminer</numerusform>
            <numerusform>tavrix-table&#xa0;: programmation de chaque puce Tavrix dès son branchement, %Ln puces&#xa0;; Ctrl+C pour terminer</numerusform>
        </translation>
    </message>
    <message>
        <source>tavrix-table: watching udev&apos;s device events</source>
        <translation>tavrix-table&#xa0;: écoute des événements de périphériques d&apos;udev</translation>
    </message>
    <message>
        <source>tavrix-table: no udev daemon runs; watching the kernel&apos;s device events</source>
        <translation>tavrix-table&#xa0;: aucun démon udev ne tourne&#xa0;; écoute des événements de périphériques du noyau</translation>
    </message>
    <message>
        <source>tavrix-table: no device events to be had; looking for chips every second</source>
        <translation>tavrix-table&#xa0;: aucun événement de périphérique disponible&#xa0;; recherche des puces chaque seconde</translation>
    </message>
    <message>
        <source>no Tavrix chip attached (vendor %1 from %2, products 0x0100 to 0x01ff)</source>
        <translation>aucune puce Tavrix branchée (fabricant %1, source&#xa0;: %2, produits 0x0100 à 0x01ff)</translation>
    </message>
    <message>
        <source>installing the rule needs root: run it with sudo, or install pkexec (polkit)</source>
        <translation>l&apos;installation de la règle demande les droits root&#xa0;: lancez-la avec sudo, ou installez pkexec (polkit)</translation>
    </message>
    <message>
        <source>the rule was not installed: the administrator&apos;s password was not given</source>
        <translation>la règle n&apos;a pas été installée&#xa0;: le mot de passe administrateur n&apos;a pas été donné</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no group name: lower-case letters, digits, &apos;_&apos; and &apos;-&apos;, a letter or &apos;_&apos; first, at most 32</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un nom de groupe&#xa0;: lettres minuscules, chiffres, «&#xa0;_&#xa0;» et «&#xa0;-&#xa0;», une lettre ou «&#xa0;_&#xa0;» en premier, 32 au plus</translation>
    </message>
    <message>
        <source>there is no group &apos;%1&apos; on this system; create it or name another</source>
        <translation>il n&apos;y a pas de groupe «&#xa0;%1&#xa0;» sur ce système&#xa0;; créez-le ou nommez-en un autre</translation>
    </message>
    <message>
        <source>installed %1</source>
        <translation>%1 installé</translation>
    </message>
    <message>
        <source>the rule is in place, but udev did not take it: %1; it applies once udev runs and the chip is plugged in again</source>
        <translation>la règle est en place, mais udev ne l&apos;a pas prise en compte&#xa0;: %1&#xa0;; elle s&apos;applique dès qu&apos;udev tourne et que la puce est rebranchée</translation>
    </message>
    <message>
        <source>udev has reloaded its rules and applied them to the chips attached</source>
        <translation>udev a rechargé ses règles et les a appliquées aux puces branchées</translation>
    </message>
    <message>
        <source>
Device commands:
  devices [--dry-run] [--vendor-id ID]
                  list the chips the Download menu would list (&apos;Tavrix N&apos; with
                  vendor ID, product ID and device path), and every device with
                  a chip&apos;s IDs that could not be opened, with the reason;
                  --dry-run lists one virtual chip instead
  download FILE [--device N | --all | --watch [--count N]] [--log LOG.csv]
                [--vendor-id ID]
                [--dry-run [--chips N] [--report-ms T] [--fail-chip N:K]]
                [--chip C --matrix M [--combo]]
                  read FILE as check does and send the table, as FILE holds
                  it, to chip &apos;Tavrix N&apos; (default 0); --dry-run sends it
                  to a virtual chip and prints every report as hex bytes;
                  --all sends it to every chip at once and prints a line for
                  each as it finishes (&apos;Tavrix N (PATH): ok in T ms&apos; or
                  &apos;Tavrix N (PATH): failed: REASON&apos;), then how many took it;
                  --watch programs each chip as it is plugged in (once while
                  it stays; a line each, numbered as they arrive) until
                  --count N chips are done or Ctrl+C, then says how many took
                  it; --log appends a CSV row per chip to LOG.csv (time, node,
                  serial, table file, SHA-256 of the image, result, reason);
                  --chips N lets the dry run have N virtual chips (0 to 128,
                  default 1; a watch plugs them in one after the other),
                  --report-ms T lets each take T ms a report (0 to 1000) as a
                  chip on the wire does, --fail-chip N:K lets virtual chip N
                  refuse its report K (from 0)
  udev-rule [--group GROUP] [--install] [--vendor-id ID]
                  print the udev rule that lets a desktop user open the chips;
                  --group GROUP lets the members of GROUP (plugdev) open them
                  instead, for a bench without a desktop session; --install
                  puts the rule in /etc/udev/rules.d/70-tavrix.rules (through
                  pkexec when not run as root), reloads udev and applies it
                  to the chips attached
  Exit status: 0 sent, 1 a report failed, 2 a usage or file error or no such
  chip; with --all or --watch, 1 when any chip failed or its log row failed,
  2 when there was no chip.

Chips are the devices with the USB vendor ID in force, 0x1234 or 4660 as
written, the first of: --vendor-id ID; the environment variable
TAVRIX_VENDOR_ID; the editor&apos;s Options, Chip Vendor ID...; a line
&apos;vendor-id = ID&apos; in /etc/tavrix/tavrix.conf (or the file TAVRIX_CONFIG names);
the built-in %1.
A value that is no vendor ID is a usage error.
</source>
        <translation>
Commandes de périphérique&#xa0;:
  devices [--dry-run] [--vendor-id ID]
                  liste les puces que listerait le menu Transfert (&apos;Tavrix N&apos;
                  avec l&apos;identifiant fabricant, l&apos;identifiant produit et le
                  chemin du périphérique), ainsi que chaque périphérique aux
                  identifiants d&apos;une puce qui n&apos;a pas pu être ouvert, avec la
                  raison&#xa0;; --dry-run liste une puce virtuelle à la place
  download FILE [--device N | --all | --watch [--count N]] [--log LOG.csv]
                [--vendor-id ID]
                [--dry-run [--chips N] [--report-ms T] [--fail-chip N:K]]
                [--chip C --matrix M [--combo]]
                  lit FILE comme le fait check et envoie la table, telle
                  que FILE la contient, à la puce &apos;Tavrix N&apos; (0 par
                  défaut)&#xa0;; --dry-run l&apos;envoie à une puce virtuelle et affiche
                  chaque rapport en octets hexadécimaux&#xa0;; --all l&apos;envoie à
                  toutes les puces à la fois et affiche une ligne pour
                  chacune dès qu&apos;elle a fini
                  (&apos;Tavrix N (PATH)&#xa0;: réussi en T ms&apos; ou
                  &apos;Tavrix N (PATH)&#xa0;: échec&#xa0;: REASON&apos;), puis combien l&apos;ont
                  reçue&#xa0;; --watch programme chaque puce dès qu&apos;elle est
                  branchée (une fois tant qu&apos;elle reste branchée&#xa0;; une ligne
                  pour chacune, numérotée dans l&apos;ordre d&apos;arrivée) jusqu&apos;à ce
                  que --count N puces soient faites ou Ctrl+C, puis indique
                  combien l&apos;ont reçue&#xa0;; --log ajoute une ligne CSV par puce à
                  LOG.csv (heure, nœud, numéro de série, fichier de table,
                  SHA-256 de l&apos;image, résultat, raison)&#xa0;; --chips N donne N
                  puces virtuelles à l&apos;essai à blanc (0 à 128, 1 par défaut&#xa0;;
                  une surveillance les branche l&apos;une après l&apos;autre),
                  --report-ms T fait mettre à chacune T ms pour chaque
                  rapport (0 à 1000) comme le fait une vraie puce,
                  --fail-chip N:K fait refuser à la puce virtuelle N son
                  rapport K (à partir de 0)
  udev-rule [--group GROUP] [--install] [--vendor-id ID]
                  affiche la règle udev qui permet à un utilisateur de bureau
                  d&apos;ouvrir les puces&#xa0;; --group GROUP permet plutôt aux
                  membres de GROUP (plugdev) de les ouvrir, pour un poste sans
                  session de bureau&#xa0;; --install place la règle dans
                  /etc/udev/rules.d/70-tavrix.rules (par pkexec hors root),
                  recharge udev et l&apos;applique aux puces branchées
  Code de sortie&#xa0;: 0 table envoyée, 1 un rapport a échoué, 2 une erreur
  d&apos;utilisation ou de fichier, ou une puce inexistante&#xa0;; avec --all ou
  --watch, 1 quand une puce ou sa ligne de journal a échoué, 2 quand il n&apos;y
  avait aucune puce.

Les puces sont les périphériques qui ont l&apos;identifiant fabricant USB en
vigueur, écrit 0x1234 ou 4660, le premier parmi&#xa0;: --vendor-id ID&#xa0;; la
variable d&apos;environnement TAVRIX_VENDOR_ID&#xa0;; Options, Identifiant fabricant
des puces... dans l&apos;éditeur&#xa0;; une ligne &apos;vendor-id = ID&apos; dans
/etc/tavrix/tavrix.conf (ou le fichier que nomme TAVRIX_CONFIG)&#xa0;; la valeur
intégrée %1.
Une valeur qui n&apos;est pas un identifiant fabricant est une erreur
d&apos;utilisation.
</translation>
    </message>
    <message>
        <source>The layout&apos;s options (--option GROUP,OPTION):</source>
        <translation>Les options de la disposition (--option GROUPE,OPTION)&#xa0;:</translation>
    </message>
    <message>
        <source>--option needs a keyboard layout: the table&apos;s header names none and --layout is not given</source>
        <translation>--option demande une disposition de clavier&#xa0;: l&apos;en-tête de la table n&apos;en nomme aucune et --layout n&apos;est pas donné</translation>
    </message>
    <message>
        <source>group %1 is chosen already by --option %1,%2</source>
        <extracomment>%1 is the group&apos;s number, %2 the option the first --option chose</extracomment>
        <translation>le groupe %1 est déjà choisi par --option %1,%2</translation>
    </message>
    <message>
        <source>the table&apos;s layout line chooses %1; option 0 is drawn</source>
        <translation>la ligne de disposition de la table choisit %1&#xa0;; l&apos;option 0 est dessinée</translation>
    </message>
    <message>
        <source>%1 may be torn: an interrupted save left its old text in &quot;%2&quot;; move it over the file to restore it, or remove it to take the file as it is</source>
        <translation>%1 est peut-être déchiré&#xa0;: un enregistrement interrompu a laissé son ancien texte dans «&#xa0;%2&#xa0;»&#xa0;; déplacez-le sur le fichier pour le restaurer, ou supprimez-le pour prendre le fichier tel quel</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was saved, but standard output could not be written</source>
        <translation>«&#xa0;%1&#xa0;» a été enregistré, mais la sortie standard n&apos;a pas pu être écrite</translation>
    </message>
    <message>
        <source>new: template %1: %2</source>
        <translation>new&#xa0;: modèle %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>new: &quot;%1&quot; is the name of the template&apos;s layout; name the table *.asm</source>
        <translation>new&#xa0;: «&#xa0;%1&#xa0;» est le nom de la disposition du modèle&#xa0;; nommez la table *.asm</translation>
    </message>
    <message>
        <source>new: &quot;%1&quot; exists; give --force to replace it with the template&apos;s table</source>
        <translation>new&#xa0;: «&#xa0;%1&#xa0;» existe&#xa0;; donnez --force pour le remplacer par la table du modèle</translation>
    </message>
    <message>
        <source>new: &quot;%1&quot; exists; give --force to replace it with the template&apos;s layout</source>
        <translation>new&#xa0;: «&#xa0;%1&#xa0;» existe&#xa0;; donnez --force pour le remplacer par la disposition du modèle</translation>
    </message>
</context>
<context>
    <name>TableToolArgs</name>
    <message>
        <source>convert cannot make that table: %1</source>
        <translation>convert ne peut pas produire cette table&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 takes no options (&apos;%2&apos;)</source>
        <translation>%1 n&apos;accepte aucune option («&#xa0;%2&#xa0;»)</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>option inconnue «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not an option of %2</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas une option de %2</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>l&apos;option «&#xa0;%1&#xa0;» attend une valeur</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value, not the option &apos;%2&apos;</source>
        <translation>l&apos;option «&#xa0;%1&#xa0;» attend une valeur, et non l&apos;option «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; given twice</source>
        <translation>option «&#xa0;%1&#xa0;» donnée deux fois</translation>
    </message>
    <message>
        <source>-o needs a file name, not &apos;&apos;</source>
        <translation>-o attend un nom de fichier, et non une chaîne vide</translation>
    </message>
    <message>
        <source>--layout needs a file name, not &apos;&apos;</source>
        <translation>--layout attend un nom de fichier, et non une chaîne vide</translation>
    </message>
    <message>
        <source>--width needs a number of pixels from 1 to %1, not &apos;%2&apos;</source>
        <translation>--width attend un nombre de pixels de 1 à %1, et non «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>--dpi needs a number of pixels per inch from 10 to 2400, not &apos;%1&apos;</source>
        <translation>--dpi attend un nombre de pixels par pouce de 10 à 2400, et non «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>--levels takes &apos;all&apos; (every level on each key), not &apos;%1&apos;</source>
        <translation>--levels accepte «&#xa0;all&#xa0;» (tous les niveaux sur chaque touche), et non «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>--option needs GROUP,OPTION such as 0,1, not &apos;%1&apos;</source>
        <translation>--option attend GROUP,OPTION, par exemple 0,1, et non «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>--level needs a level number 0, 1 or 2, not &apos;%1&apos;</source>
        <translation>--level attend un numéro de niveau 0, 1 ou 2, et non «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>--device needs a chip number such as 0, not &apos;%1&apos;</source>
        <translation>--device attend un numéro de puce, par exemple 0, et non «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>--chips needs a number of chips from 0 to %1, not &apos;%2&apos;</source>
        <translation>--chips attend un nombre de puces de 0 à %1, et non «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>--count needs a number of chips from 1 up, not &apos;%1&apos;</source>
        <translation>--count attend un nombre de puces d&apos;au moins 1, et non «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>--log needs a file name, not &apos;&apos;</source>
        <translation>--log attend un nom de fichier, et non une chaîne vide</translation>
    </message>
    <message>
        <source>--fail-chip needs a chip and a report number as N:K, not &apos;%1&apos;</source>
        <translation>--fail-chip attend une puce et un numéro de rapport sous la forme N:K, et non «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>--report-ms needs a number of milliseconds from 0 to %1, not &apos;%2&apos;</source>
        <translation>--report-ms attend un nombre de millisecondes de 0 à %1, et non «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>--vendor-id needs a USB vendor ID from 0 to 0xffff such as 0x1234 or 4660, not &apos;%1&apos;</source>
        <translation>--vendor-id attend un identifiant fabricant USB de 0 à 0xffff, par exemple 0x1234 ou 4660, et non «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>unknown matrix &apos;%1&apos; (%2)</source>
        <translation>matrice inconnue «&#xa0;%1&#xa0;» (%2)</translation>
    </message>
    <message>
        <source>--combo needs --chip C --matrix M</source>
        <translation>--combo nécessite --chip C --matrix M</translation>
    </message>
    <message>
        <source>--chip %1 is missing its --matrix M: a table&apos;s type is given as a chip and a matrix</source>
        <translation>il manque --matrix M à --chip %1&#xa0;: le type d&apos;une table se donne par une puce et une matrice</translation>
    </message>
    <message>
        <source>--matrix %1 is missing its --chip C: a table&apos;s type is given as a chip and a matrix</source>
        <translation>il manque --chip C à --matrix %1&#xa0;: le type d&apos;une table se donne par une puce et une matrice</translation>
    </message>
    <message>
        <source>unknown chip &apos;%1&apos; (%2)</source>
        <translation>puce inconnue «&#xa0;%1&#xa0;» (%2)</translation>
    </message>
    <message>
        <source>diff --git needs git&apos;s 7 arguments (PATH OLD-FILE OLD-HEX OLD-MODE NEW-FILE NEW-HEX NEW-MODE) or 1 (PATH), not %1</source>
        <translation>diff --git attend les 7 arguments de git (PATH OLD-FILE OLD-HEX OLD-MODE NEW-FILE NEW-HEX NEW-MODE) ou 1 (PATH), et non %1</translation>
    </message>
    <message>
        <source>diff needs two FILEs, not %1</source>
        <translation>diff attend deux FILE, et non %1</translation>
    </message>
    <message>
        <source>diff needs a FILE, not &apos;&apos;</source>
        <translation>diff attend un FILE, et non une chaîne vide</translation>
    </message>
    <message>
        <source>%1 is not an option of %2</source>
        <translation>%1 n&apos;est pas une option de %2</translation>
    </message>
    <message>
        <source>find needs a FILE and a KEY</source>
        <translation>find attend un FILE et une KEY</translation>
    </message>
    <message>
        <source>%1 needs a FILE</source>
        <translation>%1 attend un FILE</translation>
    </message>
    <message>
        <source>%1 takes no FILE (&apos;%2&apos;)</source>
        <translation>%1 n&apos;accepte pas de FILE («&#xa0;%2&#xa0;»)</translation>
    </message>
    <message>
        <source>more than one FILE (&apos;%1&apos;, &apos;%2&apos;)</source>
        <translation>plus d&apos;un FILE («&#xa0;%1&#xa0;», «&#xa0;%2&#xa0;»)</translation>
    </message>
    <message>
        <source>%1 needs a FILE, not &apos;&apos;</source>
        <translation>%1 attend un FILE, et non une chaîne vide</translation>
    </message>
    <message>
        <source>%1 needs %2</source>
        <translation>%1 nécessite %2</translation>
    </message>
    <message>
        <source>render writes a .pdf, .svg or .png file, not &apos;%1&apos;</source>
        <translation>render écrit un fichier .pdf, .svg ou .png, et non «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>%1 and %2 exclude each other</source>
        <translation>%1 et %2 s&apos;excluent mutuellement</translation>
    </message>
    <message>
        <source>--fail-chip names chip %1, and the dry run has %2</source>
        <translation>--fail-chip désigne la puce %1, et l&apos;essai à blanc en a %2</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>aucune commande donnée</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>commande inconnue «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>--level draws one level and --levels all every level on each key; give one</source>
        <translation>--level dessine un niveau et --levels all tous les niveaux sur chaque touche&#xa0;; donnez l&apos;une des deux</translation>
    </message>
    <message>
        <source>--width and --dpi both set the image&apos;s size; give one</source>
        <translation>--width et --dpi fixent tous deux la taille de l&apos;image&#xa0;; donnez l&apos;une des deux</translation>
    </message>
    <message>
        <source>--legends needs a keyboard layout such as de or de(nodeadkeys), not &apos;%1&apos;</source>
        <translation>--legends attend une disposition de clavier comme de ou de(nodeadkeys), et non &apos;%1&apos;</translation>
    </message>
    <message>
        <source>chip: bevra, sylvo, pentra, quesk, mirsk</source>
        <translation>puce&#xa0;: bevra, sylvo, pentra, quesk, mirsk</translation>
    </message>
    <message>
        <source>matrix: 8x8, 16x8, 20x12</source>
        <translation>matrice&#xa0;: 8x8, 16x8, 20x12</translation>
    </message>
    <message>
        <source>a Combo table (mouse buttons assignable)</source>
        <translation>une table Combo (boutons de souris attribuables)</translation>
    </message>
    <message>
        <source>the chip that convert makes of the table</source>
        <translation>la puce pour laquelle convert produit la table</translation>
    </message>
    <message>
        <source>let convert name every key position that loses something,
where it otherwise counts the rest of a long run</source>
        <translation>fait nommer par convert chaque position de touche qui perd
quelque chose, là où il compte sinon le reste d&apos;une longue
série</translation>
    </message>
    <message>
        <source>write OUT instead of FILE (save, convert); the file new writes</source>
        <translation>écrit OUT au lieu de FILE (save, convert)&#xa0;; le fichier
qu&apos;écrit new</translation>
    </message>
    <message>
        <source>let new replace an existing OUT, and convert overwrite FILE
with a conversion that loses something</source>
        <translation>permet à new de remplacer un OUT existant, et à convert
d&apos;écraser FILE par une conversion qui perd quelque chose</translation>
    </message>
    <message>
        <source>let save, convert and new write a file that can only be
written in place (a second hard link, an owner that cannot
be kept, a folder that takes no new files) even when no
backup copy of its old text can be made</source>
        <translation>permet à save, convert et new d&apos;écrire un fichier qui ne
peut être écrit que sur place (un second lien physique, un
propriétaire qui ne peut être conservé, un dossier qui
n&apos;accepte pas de nouveaux fichiers) même quand aucune copie
de sauvegarde de son ancien texte ne peut être faite</translation>
    </message>
    <message>
        <source>the keyboard layout (a Keyboard Layout Editor JSON file) that
render draws; without it, the one the table&apos;s &apos;; Layout:&apos;
line names, relative to the table&apos;s folder, else the grid</source>
        <translation>la disposition du clavier (un fichier JSON de Keyboard
Layout Editor) que dessine render&#xa0;; sans elle, celle que
nomme la ligne &apos;; Layout:&apos; de la table, relative au
dossier de la table, sinon la grille</translation>
    </message>
    <message>
        <source>the level render draws: 0 Normal, 1 FN1, 2 FN2; without it a
PDF has a page for every level, an SVG or PNG the first</source>
        <translation>le niveau que dessine render&#xa0;: 0 Normal, 1 FN1, 2 FN2&#xa0;;
sans elle, un PDF a une page par niveau, un SVG ou un PNG
le premier</translation>
    </message>
    <message>
        <source>render draws every level on each key, on one page: Normal
in the middle, FN1 and FN2 in corners, each in its colour</source>
        <translation>render dessine tous les niveaux sur chaque touche, sur une
seule page&#xa0;: Normal au milieu, FN1 et FN2 dans les coins,
chacun dans sa couleur</translation>
    </message>
    <message>
        <source>render draws option O of the layout&apos;s group G (from 0) in
place of option 0; once for each group</source>
        <translation>render dessine l&apos;option O du groupe G de la disposition (à
partir de 0) à la place de l&apos;option 0&#xa0;; une fois par groupe</translation>
    </message>
    <message>
        <source>render makes a PNG or SVG W pixels wide</source>
        <translation>render produit un PNG ou un SVG de W pixels de large</translation>
    </message>
    <message>
        <source>render makes a PNG or SVG at D pixels per inch, a key being
3/4 inch (96 without --width or --dpi)</source>
        <translation>render produit un PNG ou un SVG à D pixels par pouce, une
touche mesurant 3/4 de pouce (96 sans --width ni --dpi)</translation>
    </message>
    <message>
        <source>render makes a PDF on paper P (A4, Letter, Legal, A3, A5...);
without it the paper of the locale: Letter where that is the
custom, else A4</source>
        <translation>render produit un PDF sur du papier P (A4, Letter, Legal,
A3, A5...)&#xa0;; sans elle, le papier de la locale&#xa0;: Letter là
où c&apos;est l&apos;usage, sinon A4</translation>
    </message>
    <message>
        <source>name the keys as keyboard layout LAYOUT prints them (dump,
diff, find, render): an XKB layout such as de, fr or gb, a
variant as de(nodeadkeys); a key that prints a character
there takes it (&quot;Z&quot; for the US Y key with de), every other
key keeps its US name, as it does without the option</source>
        <translation>nomme les touches comme les inscrit la disposition de
clavier LAYOUT (dump, diff, find, render)&#xa0;: une disposition
XKB comme de, fr ou gb, une variante comme de(nodeadkeys)&#xa0;;
une touche qui produit un caractère dans cette disposition
le prend (&quot;Z&quot; pour la touche Y US avec de), toute autre
touche garde son nom US, comme sans l&apos;option</translation>
    </message>
    <message>
        <source>let dump list every macro, &apos;(unused)&apos; for one no key calls</source>
        <translation>fait lister par dump toutes les macros, &apos;(unused)&apos; pour
celles qu&apos;aucune touche n&apos;appelle</translation>
    </message>
    <message>
        <source>let check, dump and diff write one JSON object (see below)</source>
        <translation>fait écrire par check, dump et diff un seul objet JSON
(voir ci-dessous)</translation>
    </message>
    <message>
        <source>take git&apos;s arguments for an external diff program (diff
only; the last option, since git&apos;s arguments follow it)</source>
        <translation>prend les arguments de git pour un programme de diff
externe (diff uniquement&#xa0;; la dernière option, puisque les
arguments de git la suivent)</translation>
    </message>
    <message>
        <source>print this help</source>
        <translation>affiche cette aide</translation>
    </message>
    <message>
        <source>print the program&apos;s version</source>
        <translation>affiche la version du programme</translation>
    </message>
    <message>
        <source>
--chip and --matrix give a table&apos;s type together; one without the other is
refused. They override the type that the file&apos;s header names, and a file whose
header names no type needs them. With convert, --matrix and --combo without
--chip give the type the table is converted to; with diff, the type of both
files.

Environment:
  SOURCE_DATE_EPOCH  seconds since 1970 (UTC) to write as the header dates,
                     for files that come out the same on every run

Exit status: 0 success (warnings allowed), 1 the file was rejected or the
conversion refused (find: no position holds the key), 2 a usage error or a
file that cannot be read or written (find: also a rejected file, a KEY that
names no key).
diff: 0 the tables are alike, 1 they differ, 2 a usage error or a file that
cannot be read or that the reader rejects.
</source>
        <translation>
--chip et --matrix donnent ensemble le type d&apos;une table&#xa0;; l&apos;une sans l&apos;autre
est refusée. Elles remplacent le type que nomme l&apos;en-tête du fichier, et un
fichier dont l&apos;en-tête ne nomme aucun type en a besoin. Avec convert, --matrix
et --combo sans --chip donnent le type vers lequel la table est convertie&#xa0;;
avec diff, le type des deux fichiers.

Environnement&#xa0;:
  SOURCE_DATE_EPOCH  secondes depuis 1970 (UTC) à écrire comme dates de
                     l&apos;en-tête, pour des fichiers identiques à chaque exécution

Code de sortie&#xa0;: 0 succès (avertissements permis), 1 le fichier a été rejeté
ou la conversion refusée (find&#xa0;: aucune position ne contient la touche), 2 une
erreur d&apos;utilisation ou un fichier illisible ou impossible à écrire (find&#xa0;:
aussi un fichier rejeté, une KEY qui ne désigne aucune touche).
diff&#xa0;: 0 les tables sont identiques, 1 elles diffèrent, 2 une erreur
d&apos;utilisation ou un fichier illisible ou que le lecteur rejette.
</translation>
    </message>
    <message>
        <source>--template needs a template&apos;s name such as numpad-17 (see tavrix-table templates), not &apos;%1&apos;</source>
        <translation>--template nécessite le nom d&apos;un modèle comme numpad-17 (voir tavrix-table templates), pas &apos;%1&apos;</translation>
    </message>
    <message>
        <source>the template new starts from (tavrix-table templates lists
them): its type, its keys and its layout, written beside OUT
as OUT with .json for its extension (--force replaces one
there); --chip and --matrix give it another type</source>
        <translation>le modèle dont new part (tavrix-table templates les liste)&#xa0;:
son type, ses touches et sa disposition, écrite à côté de OUT
sous le nom de OUT avec l&apos;extension .json (--force remplace celle
qui s&apos;y trouve)&#xa0;; --chip et --matrix lui donnent un autre type</translation>
    </message>
    <message>
        <source>Usage: tavrix-table COMMAND [OPTIONS]

Commands:
  check FILE [--json]
                  read FILE as the editor opens it; print its type, its length
                  in bytes and what is in use, and what the reader found
                  (errors and warnings on stderr)
  save FILE [-o OUT] [--no-backup]
                  open FILE and save it again, as the editor&apos;s File, Save does
  new             write an empty table (needs --chip, --matrix and -o)
  new --template NAME -o OUT [--chip C --matrix M [--combo]] [--force]
                  write a table made from template NAME: its keys in OUT, its
                  layout in OUT with .json for its extension, named in OUT&apos;s
                  &apos;; Layout:&apos; line
  templates       list the templates: each one&apos;s name, table type and what
                  it holds; grid-RxC is a blank grid of R rows and C columns
  dump FILE [--all-macros] [--json] [--legends LAYOUT]
                  print every key position in use and, for Pentra and Quesk
                  tables, the macros in use; a key position&apos;s or a macro&apos;s
                  keys are separated by &apos; | &apos;, a two-line caption is joined
                  with &apos;-&apos; (Num-Enter), a code without a caption is 0xNN
  diff A B [--json] [--legends LAYOUT]
                  compare two tables by their keys: a line for each key
                  position whose keys differ (FN1 row 2 col 1: A -&gt; L-Ctrl, as
                  dump names and writes them; &apos;only in FILE&apos; where one type
                  lacks the position), then each macro that differs
                  (macro 4: A | B -&gt; A), then the type and the &apos;; Layout:&apos;
                  line; nothing for two tables alike. Exit status as diff&apos;s:
                  0 alike, 1 different, 2 trouble
  diff [--json] --git PATH OLD-FILE OLD-HEX OLD-MODE NEW-FILE NEW-HEX NEW-MODE
                  the same as git&apos;s external diff program (diff.NAME.command or
                  GIT_EXTERNAL_DIFF = &apos;tavrix-table diff --git&apos;): a line
                  &apos;diff a/PATH b/PATH&apos; first; /dev/null as a side means no
                  table there (added or deleted), so every key in use on the
                  other side is listed; &apos;diff --git PATH&apos; alone says the path is
                  unmerged; exit status 0 whether alike or different, as git
                  wants, and 2 for trouble, which stops git
  find FILE KEY [--legends LAYOUT]
                  print the key positions that hold KEY (alone, in a sequence
                  or in the macro they call), one a line as dump names them;
                  KEY is a caption (A, VolUp), another common name (Print
                  Screen, Delete, Super) or a code (0x68); exit status 0 when
                  a position holds it, 1 when none does
  convert FILE --to C [--matrix M] [--combo] [-o OUT|--force] [--list-all]
                  convert FILE to another table type, as Options, Change Table
                  Type does: to chip C, with matrix M and Combo where given,
                  else with the table&apos;s matrix (16x8 where C has none like it)
                  and its Combo where C keeps it; what the new type cannot
                  hold is named on stderr, and a conversion that loses keys,
                  levels or macros does not overwrite FILE without -o OUT or
                  --force
  render FILE -o OUT.pdf|OUT.svg|OUT.png [--layout LAYOUT.json]
         [--level N | --levels all] [--option GROUP,OPTION]...
         [--width W | --dpi D] [--paper P] [--legends LAYOUT]
                  draw the key map of FILE as File, Export Key Map does: the
                  keys where the layout puts them, else the grid of matrix
                  positions; the format follows OUT&apos;s extension

Options:
</source>
        <translation>Utilisation&#xa0;: tavrix-table COMMAND [OPTIONS]

Commandes&#xa0;:
  check FILE [--json]
                  lit FILE comme l&apos;éditeur l&apos;ouvre&#xa0;; affiche son type, sa
                  longueur en octets et ce qui est utilisé, ainsi que ce que
                  le lecteur a trouvé (erreurs et avertissements sur stderr)
  save FILE [-o OUT] [--no-backup]
                  ouvre FILE et l&apos;enregistre à nouveau, comme le fait
                  Fichier, Enregistrer dans l&apos;éditeur
  new             écrit une table vide (nécessite --chip, --matrix et -o)
  new --template NAME -o OUT [--chip C --matrix M [--combo]] [--force]
                  écrit une table faite du modèle NAME&#xa0;: ses touches dans
                  OUT, sa disposition dans OUT avec l&apos;extension .json, nommée
                  dans la ligne «&#xa0;; Layout:&#xa0;» de OUT
  templates       liste les modèles&#xa0;: le nom, le type de table et le
                  contenu de chacun&#xa0;; grid-RxC est une grille vide de R
                  rangées et C colonnes
  dump FILE [--all-macros] [--json] [--legends LAYOUT]
                  affiche chaque position de touche utilisée et, pour les
                  tables Pentra et Quesk, les macros utilisées&#xa0;; les touches
                  d&apos;une position ou d&apos;une macro sont séparées par &apos; | &apos;, un
                  intitulé sur deux lignes est joint par &apos;-&apos; (Num-Enter), un
                  code sans intitulé s&apos;écrit 0xNN
  diff A B [--json] [--legends LAYOUT]
                  compare deux tables par leurs touches&#xa0;: une ligne pour
                  chaque position de touche dont les touches diffèrent
                  (FN1 row 2 col 1: A -&gt; L-Ctrl, nommées et écrites comme
                  dans dump&#xa0;; &apos;only in FILE&apos; quand un type n&apos;a pas la
                  position), puis chaque macro qui diffère
                  (macro 4: A | B -&gt; A), puis le type et la ligne
                  &apos;; Layout:&apos;&#xa0;; rien pour deux tables identiques. Code de
                  sortie comme celui de diff&#xa0;: 0 identiques, 1 différentes,
                  2 problème
  diff [--json] --git PATH OLD-FILE OLD-HEX OLD-MODE NEW-FILE NEW-HEX NEW-MODE
                  fonctionne comme programme de diff externe de git
                  (diff.NAME.command ou
                  GIT_EXTERNAL_DIFF = &apos;tavrix-table diff --git&apos;)&#xa0;: d&apos;abord
                  une ligne &apos;diff a/PATH b/PATH&apos;&#xa0;; /dev/null d&apos;un côté
                  signifie qu&apos;il n&apos;y a pas de table (ajoutée ou supprimée),
                  donc chaque touche utilisée de l&apos;autre côté est listée&#xa0;;
                  &apos;diff --git PATH&apos; seul indique que le chemin n&apos;est pas
                  fusionné&#xa0;; code de sortie 0 que les tables soient
                  identiques ou différentes, comme git le veut, et 2 en cas
                  de problème, ce qui arrête git
  find FILE KEY [--legends LAYOUT]
                  affiche les positions de touche qui contiennent KEY (seule,
                  dans une séquence ou dans la macro qu&apos;elles appellent), une
                  par ligne, nommées comme dans dump&#xa0;; KEY est un intitulé
                  (A, VolUp), un autre nom courant (Print Screen, Delete,
                  Super) ou un code (0x68)&#xa0;; code de sortie 0 quand une
                  position la contient, 1 quand aucune ne la contient
  convert FILE --to C [--matrix M] [--combo] [-o OUT|--force] [--list-all]
                  convertit FILE vers un autre type de table, comme le fait
                  Options, Changer le type de table&#xa0;: vers la puce C, avec la
                  matrice M et Combo s&apos;ils sont donnés, sinon avec la matrice
                  de la table (16x8 si C n&apos;en a pas de semblable) et son
                  Combo si C le conserve&#xa0;; ce que le nouveau type ne peut pas
                  contenir est indiqué sur stderr, et une conversion qui perd
                  des touches, des niveaux ou des macros n&apos;écrase pas FILE
                  sans -o OUT ou --force
  render FILE -o OUT.pdf|OUT.svg|OUT.png [--layout LAYOUT.json]
         [--level N | --levels all] [--option GROUP,OPTION]...
         [--width W | --dpi D] [--paper P] [--legends LAYOUT]
                  dessine la carte des touches de FILE comme le fait
                  Fichier, Exporter la carte des touches&#xa0;: les touches là où
                  la disposition les place, sinon la grille des positions de
                  la matrice&#xa0;; le format suit l&apos;extension de OUT

Options&#xa0;:
</translation>
    </message>
</context>
<context>
    <name>TableToolJson</name>
    <message>
        <source>
JSON output (check --json, dump --json):
  One object on a line of stdout; the reader&apos;s messages are in it, not on
  stderr. Exit statuses are those without --json; on status 2 (usage, a file
  that cannot be read, no table type) nothing is written to stdout.
  {
    &quot;file&quot;: &quot;FILE&quot;,
    &quot;type&quot;: {&quot;chip&quot;: &quot;pentra&quot;, &quot;matrix&quot;: &quot;16x8&quot;, &quot;combo&quot;: false} or null,
    &quot;length&quot;: 1920,              the table&apos;s length in bytes
    &quot;levels&quot;: 3,
    &quot;positionsInUse&quot;: 4,
    &quot;macrosInUse&quot;: 2,            null for a chip without macros
    &quot;messages&quot;: [{&quot;severity&quot;: &quot;error&quot; or &quot;warning&quot; (or &quot;info&quot; for a message
                  about no line), &quot;text&quot;: &quot;unknown Size&quot;, &quot;line&quot;: 3,
                  &quot;column&quot;: 9, &quot;lineText&quot;: &quot;the line as read&quot;}],
                                 line and column count from 1 (null for a
                                 message about no line)
    dump only:
    &quot;positions&quot;: [{&quot;level&quot;: 0, &quot;levelName&quot;: &quot;Normal&quot;, &quot;row&quot;: 0, &quot;column&quot;: 1,
                   &quot;keys&quot;: [{&quot;code&quot;: 4, &quot;caption&quot;: &quot;A&quot;}], &quot;macro&quot;: 1}],
                                 row and column count from 0 as dump&apos;s text;
                                 macro null where the position calls none;
                                 caption null for a code with no caption;
                                 with --legends a &quot;legend&quot; where the
                                 layout prints one on the key (&quot;Z&quot;)
    &quot;macros&quot;: [{&quot;number&quot;: 1, &quot;inUse&quot;: true, &quot;mode&quot;: &quot;typing&quot; or &quot;stable&quot;,
                &quot;keys&quot;: [{&quot;code&quot;: 225, &quot;caption&quot;: &quot;L-Shift&quot;}]}]
                                 the macros in use, all with --all-macros
  }
  A file the reader rejects (status 1) gives file, type and messages only.
  Strings are UTF-8; a byte of the file that is not UTF-8 is read as Latin-1.

JSON output of diff --json A B: the readers&apos; messages stay on stderr; on
status 2 nothing is written to stdout.
  {
    &quot;a&quot;: &quot;A&quot;, &quot;b&quot;: &quot;B&quot;,          with --git &quot;a/PATH&quot; and &quot;b/PATH&quot;
    &quot;alike&quot;: false,
    &quot;positions&quot;: [{&quot;level&quot;: 1, &quot;levelName&quot;: &quot;FN1&quot;, &quot;row&quot;: 2, &quot;column&quot;: 1,
                   &quot;a&quot;: {&quot;keys&quot;: [{&quot;code&quot;: 4, &quot;caption&quot;: &quot;A&quot;}], &quot;macro&quot;: null},
                   &quot;b&quot;: null}],  a side null where its type has no such
                                 position (or there is no table)
    &quot;macros&quot;: [{&quot;number&quot;: 4, &quot;a&quot;: {&quot;inUse&quot;: true, &quot;mode&quot;: &quot;typing&quot;,
                &quot;keys&quot;: [...]}, &quot;b&quot;: {...} or null}],
    &quot;type&quot;: {&quot;a&quot;: {&quot;chip&quot;: &quot;pentra&quot;, &quot;matrix&quot;: &quot;16x8&quot;, &quot;combo&quot;: false},
             &quot;b&quot;: {...}},        each null for no table
    &quot;layout&quot;: {&quot;a&quot;: &quot;pad.json&quot; or null, &quot;b&quot;: null}
  }
</source>
        <translation>
Sortie JSON (check --json, dump --json)&#xa0;:
  Un objet sur une ligne de stdout&#xa0;; les messages du lecteur y figurent, et
  non sur stderr. Les codes de sortie sont ceux sans --json&#xa0;; avec le code 2
  (utilisation, fichier illisible, pas de type de table), rien n&apos;est écrit
  sur stdout.
  {
    &quot;file&quot;: &quot;FILE&quot;,
    &quot;type&quot;: {&quot;chip&quot;: &quot;pentra&quot;, &quot;matrix&quot;: &quot;16x8&quot;, &quot;combo&quot;: false} ou null,
    &quot;length&quot;: 1920,              la longueur de la table en octets
    &quot;levels&quot;: 3,
    &quot;positionsInUse&quot;: 4,
    &quot;macrosInUse&quot;: 2,            null pour une puce sans macros
    &quot;messages&quot;: [{&quot;severity&quot;: &quot;error&quot; ou &quot;warning&quot; (ou &quot;info&quot; pour un message
                  sans ligne), &quot;text&quot;: &quot;taille de données inconnue&quot;, &quot;line&quot;: 3,
                  &quot;column&quot;: 9, &quot;lineText&quot;: &quot;la ligne telle que lue&quot;}],
                                 line et column comptent à partir de 1 (null
                                 pour un message sans ligne)
    dump uniquement&#xa0;:
    &quot;positions&quot;: [{&quot;level&quot;: 0, &quot;levelName&quot;: &quot;Normal&quot;, &quot;row&quot;: 0, &quot;column&quot;: 1,
                   &quot;keys&quot;: [{&quot;code&quot;: 4, &quot;caption&quot;: &quot;A&quot;}], &quot;macro&quot;: 1}],
                                 row et column comptent à partir de 0 comme
                                 dans le texte de dump&#xa0;; macro vaut null
                                 quand la position n&apos;en appelle aucune&#xa0;;
                                 caption vaut null pour un code sans
                                 intitulé&#xa0;; avec --legends, un &quot;legend&quot; là
                                 où la disposition en inscrit une sur la
                                 touche (&quot;Z&quot;)
    &quot;macros&quot;: [{&quot;number&quot;: 1, &quot;inUse&quot;: true, &quot;mode&quot;: &quot;typing&quot; ou &quot;stable&quot;,
                &quot;keys&quot;: [{&quot;code&quot;: 225, &quot;caption&quot;: &quot;L-Shift&quot;}]}]
                                 les macros utilisées, toutes avec
                                 --all-macros
  }
  Un fichier que le lecteur rejette (code 1) ne donne que file, type et
  messages. Les chaînes sont en UTF-8&#xa0;; un octet du fichier qui n&apos;est pas de
  l&apos;UTF-8 est lu comme du Latin-1.

Sortie JSON de diff --json A B&#xa0;: les messages des lecteurs restent sur
stderr&#xa0;; avec le code 2, rien n&apos;est écrit sur stdout.
  {
    &quot;a&quot;: &quot;A&quot;, &quot;b&quot;: &quot;B&quot;,          avec --git &quot;a/PATH&quot; et &quot;b/PATH&quot;
    &quot;alike&quot;: false,
    &quot;positions&quot;: [{&quot;level&quot;: 1, &quot;levelName&quot;: &quot;FN1&quot;, &quot;row&quot;: 2, &quot;column&quot;: 1,
                   &quot;a&quot;: {&quot;keys&quot;: [{&quot;code&quot;: 4, &quot;caption&quot;: &quot;A&quot;}], &quot;macro&quot;: null},
                   &quot;b&quot;: null}],  un côté vaut null quand son type n&apos;a pas
                                 cette position (ou qu&apos;il n&apos;y a pas de table)
    &quot;macros&quot;: [{&quot;number&quot;: 4, &quot;a&quot;: {&quot;inUse&quot;: true, &quot;mode&quot;: &quot;typing&quot;,
                &quot;keys&quot;: [...]}, &quot;b&quot;: {...} ou null}],
    &quot;type&quot;: {&quot;a&quot;: {&quot;chip&quot;: &quot;pentra&quot;, &quot;matrix&quot;: &quot;16x8&quot;, &quot;combo&quot;: false},
             &quot;b&quot;: {...}},        chacun vaut null s&apos;il n&apos;y a pas de table
    &quot;layout&quot;: {&quot;a&quot;: &quot;pad.json&quot; ou null, &quot;b&quot;: null}
  }
</translation>
    </message>
</context>
<context>
    <name>TemplateFiles</name>
    <message>
        <source>is larger than %1 bytes, too large for a template</source>
        <translation>dépasse %1 octets, trop grand pour un modèle</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no grid: grid-RxC has 1 to %2 rows and 1 to %3 columns</source>
        <translation>&apos;%1&apos; n&apos;est pas une grille&#xa0;: grid-RxC a de 1 à %2 rangées et de 1 à %3 colonnes</translation>
    </message>
    <message>
        <source>no template is named &apos;%1&apos;</source>
        <translation>aucun modèle ne s&apos;appelle &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>TypeConversion</name>
    <message>
        <source>Conversion from non-8x8 table to Mirsk not possible</source>
        <translation>Conversion d&apos;une table autre que 8x8 vers Mirsk impossible</translation>
    </message>
</context>
<context>
    <name>TypeRefusal</name>
    <message>
        <source>%1, %2</source>
        <comment>between items of a list</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <extracomment>The last two items of a list of alternatives, such as &quot;8x8, 16x8 or 20x12&quot;</extracomment>
        <translation>%1 ou %2</translation>
    </message>
    <message>
        <source>%1 has no %2 table (it has %3)</source>
        <extracomment>%1 is a chip, %2 one or more matrices, %3 those it has: &quot;Tavrix Pentra has no 8x8 table (it has 16x8, 20x12)&quot;</extracomment>
        <translation>%1 n&apos;a pas de table %2 (seulement %3)</translation>
    </message>
    <message>
        <source>%1 tables cannot be Combo</source>
        <extracomment>%1 is a chip or a matrix: &quot;20x12 tables cannot be Combo&quot;</extracomment>
        <translation>les tables %1 ne peuvent pas être Combo</translation>
    </message>
</context>
<context>
    <name>VendorId</name>
    <message>
        <source>larger than %1 KiB, too large to be a settings file</source>
        <translation>plus de %1 Kio, trop volumineux pour être un fichier de réglages</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>impossible de lire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not a USB vendor ID (a number from 0 to 0xffff, such as 0x1234 or 4660)</source>
        <translation>%1&#xa0;: «&#xa0;%2&#xa0;» n&apos;est pas un identifiant fabricant USB (un nombre de 0 à 0xffff, par exemple 0x1234 ou 4660)</translation>
    </message>
    <message>
        <source>the built-in default</source>
        <translation>la valeur intégrée par défaut</translation>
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
    <message>
        <source>Show or close the list of what differs from the compared table</source>
        <translation>Afficher ou fermer la liste des différences avec la table comparée</translation>
    </message>
    <message>
        <source>&amp;Differences</source>
        <translation>Di&amp;fférences</translation>
    </message>
    <message>
        <source>%1 → %2</source>
        <extracomment>What the compared table holds, then what the open one holds</extracomment>
        <translation>%1 → %2</translation>
    </message>
    <message>
        <source>only in %1: %2</source>
        <extracomment>%1 is a table&apos;s name, %2 what only it holds</extracomment>
        <translation>seulement dans %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>unused</source>
        <translation>inutilisée</translation>
    </message>
    <message>
        <source>%1 (stable)</source>
        <extracomment>%1 is the macro&apos;s keys</extracomment>
        <translation>%1 (stable)</translation>
    </message>
    <message>
        <source>%1 (typing)</source>
        <translation>%1 (frappe)</translation>
    </message>
    <message>
        <source>no table</source>
        <translation>pas de table</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is where the key is, %2 how it differs</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>macro %1: %2</source>
        <extracomment>%1 is the macro&apos;s number, %2 how it differs</extracomment>
        <translation>macro %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>type: %1</source>
        <translation>type&#xa0;: %1</translation>
    </message>
    <message>
        <source>layout: %1</source>
        <translation>disposition&#xa0;: %1</translation>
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
    <message>
        <source>Set Up Chip Access...</source>
        <translation>Configurer l’accès aux puces...</translation>
    </message>
    <message>
        <source>Write the table into this chip</source>
        <translation>Écrire la table dans cette puce</translation>
    </message>
    <message>
        <source>Write the table into every chip listed, at the same time</source>
        <translation>Écrire la table dans toutes les puces listées, en même temps</translation>
    </message>
    <message>
        <source>The system does not let you open this chip</source>
        <translation>Le système ne vous permet pas d&apos;ouvrir cette puce</translation>
    </message>
    <message>
        <source>Set the vendor ID your chips report in Options, Chip Vendor ID...</source>
        <translation>Définissez l&apos;identifiant fabricant de vos puces dans Options, Identifiant fabricant des puces...</translation>
    </message>
    <message>
        <source>No chip with the vendor ID in force is attached</source>
        <translation>Aucune puce avec l&apos;identifiant fabricant en vigueur n&apos;est branchée</translation>
    </message>
    <message>
        <source>Install the rule that lets you open the chips</source>
        <translation>Installer la règle qui vous permet d&apos;ouvrir les puces</translation>
    </message>
    <message>
        <source>Tell which chips are listed, and why one may not be</source>
        <translation>Expliquer quelles puces sont listées, et pourquoi une puce peut manquer</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is the result, %2 the chip: &quot;Download complete: Tavrix 0 (/dev/hidraw3)&quot;</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>tavrix::EditorStatusBar</name>
    <message>
        <source>● Recording</source>
        <translation>● Capture</translation>
    </message>
    <message>
        <source>Recording stopped</source>
        <translation>Capture arrêtée</translation>
    </message>
    <message>
        <source>Press the keys of the keyboard; Esc twice ends the test</source>
        <translation>Appuyez sur les touches du clavier&#xa0;; Échap deux fois termine le test</translation>
    </message>
    <message>
        <source>Click a key to record keys into it</source>
        <translation>Cliquez sur une touche pour y capturer des touches</translation>
    </message>
    <message>
        <source>%1. Click the key or press Enter to record.</source>
        <translation>%1. Cliquez sur la touche ou appuyez sur Entrée pour capturer.</translation>
    </message>
    <message>
        <source>1 layout key outside the matrix</source>
        <translation>1 touche de la disposition hors de la matrice</translation>
    </message>
    <message numerus="yes">
        <source>%Ln layout keys outside the matrix</source>
        <translation>
            <numerusform>%Ln touche de la disposition hors de la matrice</numerusform>
            <numerusform>%Ln touches de la disposition hors de la matrice</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n keys)</source>
        <extracomment>%1 is where the key is and what it holds; %n how many keys it holds</extracomment>
        <translation>
            <numerusform>%1 (%n touche)</numerusform>
            <numerusform>%1 (%n touches)</numerusform>
        </translation>
    </message>
    <message>
        <source>Hold Esc or click outside the keys to stop recording. %1</source>
        <translation>Maintenez Échap ou cliquez en dehors des touches pour arrêter la capture. %1</translation>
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
    <message>
        <source>Show or close the list of the positions Find Key found</source>
        <translation>Afficher ou fermer la liste des positions trouvées par «&#xa0;Rechercher une touche&#xa0;»</translation>
    </message>
    <message>
        <source>&amp;Found Keys</source>
        <translation>Touches t&amp;rouvées</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is where the key is, %2 what it holds: &quot;Normal, row 0, column 1: A&quot;</extracomment>
        <translation>%1&#xa0;: %2</translation>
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
    <message>
        <source>US name: %1</source>
        <translation>Nom US&#xa0;: %1</translation>
    </message>
    <message>
        <source>US names: %1</source>
        <translation>Noms US&#xa0;: %1</translation>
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
    <name>tavrix::KeyLegendsDialog</name>
    <message>
        <source>Key Legends</source>
        <translation>Légendes des touches</translation>
    </message>
    <message>
        <source>Name the keys as your keyboard prints them: the keys that print a character in the layout chosen show it, the others keep their US names. The table stays as it is.</source>
        <translation>Nommer les touches comme elles sont inscrites sur votre clavier&#xa0;: les touches qui portent un caractère dans la disposition choisie l&apos;affichent, les autres gardent leur nom US. La table reste inchangée.</translation>
    </message>
    <message>
        <source>&amp;Filter:</source>
        <translation>&amp;Filtrer&#xa0;:</translation>
    </message>
    <message>
        <source>Filter the layouts</source>
        <translation>Filtrer les dispositions</translation>
    </message>
    <message>
        <source>&amp;Layouts:</source>
        <translation>&amp;Dispositions&#xa0;:</translation>
    </message>
    <message>
        <source>Keyboard layouts</source>
        <translation>Dispositions de clavier</translation>
    </message>
    <message>
        <source>US names</source>
        <translation>Noms US</translation>
    </message>
    <message>
        <source>No layout matches &quot;%1&quot;.</source>
        <translation>Aucune disposition ne correspond à «&#xa0;%1&#xa0;».</translation>
    </message>
</context>
<context>
    <name>tavrix::KeySelectDialog</name>
    <message>
        <source>Hash 2 (non US keyboard ~ left of Enter key)</source>
        <translation>Dièse 2 (clavier non US, ~ à gauche de la touche Entrée)</translation>
    </message>
    <message>
        <source>Backslash 2 (non US keyboard | near left shift key)</source>
        <translation>Barre oblique inverse 2 (clavier non US, | près de la touche Maj gauche)</translation>
    </message>
    <message>
        <source>Return (this is neither Enter nor Num-Enter)</source>
        <translation>Return (ni Enter ni Num-Enter)</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Alimentation</translation>
    </message>
    <message>
        <source>Execute</source>
        <translation>Exécuter</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Sélectionner</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêt</translation>
    </message>
    <message>
        <source>Again</source>
        <translation>Répéter</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Défaire</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Muet</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>The name of a key some keyboards have</extracomment>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Clear</source>
        <extracomment>The name of a key some keyboards have</extracomment>
        <translation>Effacer</translation>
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
    <message>
        <source>US name: %1</source>
        <translation>Nom US&#xa0;: %1</translation>
    </message>
    <message>
        <source>VolUp</source>
        <translation>VolUp</translation>
    </message>
    <message>
        <source>VolDn</source>
        <translation>VolDn</translation>
    </message>
    <message>
        <source>LockCaps</source>
        <translation>LockCaps</translation>
    </message>
    <message>
        <source>LockNum</source>
        <translation>LockNum</translation>
    </message>
    <message>
        <source>LockScroll</source>
        <translation>LockScroll</translation>
    </message>
    <message>
        <source>Intl1</source>
        <translation>Intl1</translation>
    </message>
    <message>
        <source>Intl2</source>
        <translation>Intl2</translation>
    </message>
    <message>
        <source>Intl3</source>
        <translation>Intl3</translation>
    </message>
    <message>
        <source>Intl4</source>
        <translation>Intl4</translation>
    </message>
    <message>
        <source>Intl5</source>
        <translation>Intl5</translation>
    </message>
    <message>
        <source>Intl6</source>
        <translation>Intl6</translation>
    </message>
    <message>
        <source>Intl7</source>
        <translation>Intl7</translation>
    </message>
    <message>
        <source>Intl8</source>
        <translation>Intl8</translation>
    </message>
    <message>
        <source>Intl9</source>
        <translation>Intl9</translation>
    </message>
    <message>
        <source>Lang1</source>
        <translation>Lang1</translation>
    </message>
    <message>
        <source>Lang2</source>
        <translation>Lang2</translation>
    </message>
    <message>
        <source>Lang3</source>
        <translation>Lang3</translation>
    </message>
    <message>
        <source>Lang4</source>
        <translation>Lang4</translation>
    </message>
    <message>
        <source>Lang5</source>
        <translation>Lang5</translation>
    </message>
    <message>
        <source>Lang6</source>
        <translation>Lang6</translation>
    </message>
    <message>
        <source>Lang7</source>
        <translation>Lang7</translation>
    </message>
    <message>
        <source>Lang8</source>
        <translation>Lang8</translation>
    </message>
    <message>
        <source>Lang9</source>
        <translation>Lang9</translation>
    </message>
    <message>
        <source>AltErase</source>
        <translation>AltErase</translation>
    </message>
    <message>
        <source>SysReq</source>
        <translation>SysReq</translation>
    </message>
    <message>
        <source>Prior</source>
        <translation>Prior</translation>
    </message>
    <message>
        <source>Sep</source>
        <translation>Sep</translation>
    </message>
    <message>
        <source>Out</source>
        <translation>Out</translation>
    </message>
    <message>
        <source>Oper</source>
        <translation>Oper</translation>
    </message>
    <message>
        <source>ClrAgain</source>
        <translation>ClrAgain</translation>
    </message>
    <message>
        <source>CrSel</source>
        <translation>CrSel</translation>
    </message>
    <message>
        <source>ExSel</source>
        <translation>ExSel</translation>
    </message>
    <message>
        <source>Num =</source>
        <translation>Num =</translation>
    </message>
    <message>
        <source>Num =2</source>
        <translation>Num =2</translation>
    </message>
    <message>
        <source>Keyboard layout %1</source>
        <translation>Disposition de clavier %1</translation>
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
    <name>tavrix::LayoutCanvas</name>
    <message>
        <source>Layout keys</source>
        <translation>Touches de la disposition</translation>
    </message>
    <message numerus="yes">
        <source>No key chosen; %n keys</source>
        <translation>
            <numerusform>Aucune touche choisie ; %n touche</numerusform>
            <numerusform>Aucune touche choisie ; %n touches</numerusform>
        </translation>
    </message>
    <message>
        <source>Key %1 of %2: %3, matrix position %4</source>
        <translation>Touche %1 sur %2 : %3, position dans la matrice %4</translation>
    </message>
    <message>
        <source>no caption</source>
        <translation>sans inscription</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucune</translation>
    </message>
</context>
<context>
    <name>tavrix::LayoutEditModel</name>
    <message>
        <source>Add Key</source>
        <translation>Ajouter une touche</translation>
    </message>
    <message>
        <source>Move Key</source>
        <translation>Déplacer la touche</translation>
    </message>
    <message>
        <source>Resize Key</source>
        <translation>Redimensionner la touche</translation>
    </message>
    <message>
        <source>Rotate Key</source>
        <translation>Tourner la touche</translation>
    </message>
    <message>
        <source>Label Key</source>
        <translation>Inscrire la touche</translation>
    </message>
    <message>
        <source>Set Matrix Position</source>
        <translation>Définir la position dans la matrice</translation>
    </message>
    <message>
        <source>Delete Key</source>
        <translation>Supprimer la touche</translation>
    </message>
</context>
<context>
    <name>tavrix::LayoutEditorDialog</name>
    <message>
        <source>Edit Layout</source>
        <translation>Modifier la disposition</translation>
    </message>
    <message>
        <source>Layout drawing</source>
        <translation>Dessin de la disposition</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Touches</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>Inscription</translation>
    </message>
    <message>
        <source>Matrix position</source>
        <translation>Position dans la matrice</translation>
    </message>
    <message>
        <source>row,col</source>
        <translation>rangée,colonne</translation>
    </message>
    <message>
        <source>The matrix row and column the key is wired to, from 0, as &quot;row,col&quot;; empty for none</source>
        <translation>La rangée et la colonne de la matrice auxquelles la touche est câblée, à partir de 0, sous la forme « rangée,colonne » ; vide pour aucune</translation>
    </message>
    <message>
        <source>&amp;Pick on Grid</source>
        <translation>C&amp;hoisir sur la grille</translation>
    </message>
    <message>
        <source>The next key clicked on the table&apos;s grid gives this key its position</source>
        <translation>La prochaine touche cliquée sur la grille de la table donne sa position à cette touche</translation>
    </message>
    <message>
        <source>&amp;Add Key</source>
        <translation>&amp;Ajouter une touche</translation>
    </message>
    <message>
        <source>&amp;Delete Key</source>
        <translation>Suppri&amp;mer la touche</translation>
    </message>
    <message>
        <source>Turn &amp;Left</source>
        <translation>Tourner à &amp;gauche</translation>
    </message>
    <message>
        <source>Turn &amp;Right</source>
        <translation>Tourner à &amp;droite</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>Annu&amp;ler</translation>
    </message>
    <message>
        <source>Re&amp;do</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>&amp;Caption:</source>
        <translation>&amp;Inscription :</translation>
    </message>
    <message>
        <source>&amp;Matrix position:</source>
        <translation>&amp;Position dans la matrice :</translation>
    </message>
    <message>
        <source>&amp;Keys:</source>
        <translation>&amp;Touches :</translation>
    </message>
    <message>
        <source>Arrows move the key, Shift+arrows resize it, R and Shift+R turn it, Insert adds a key, Delete deletes it, F2 edits its caption, Page Up and Page Down go from key to key.</source>
        <translation>Les flèches déplacent la touche, Maj+flèches la redimensionnent, R et Maj+R la tournent, Inser ajoute une touche, Suppr la supprime, F2 modifie son inscription, Page préc. et Page suiv. passent de touche en touche.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Enregistrer &amp;sous...</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>New layout</source>
        <translation>Nouvelle disposition</translation>
    </message>
    <message>
        <source>Edit Layout - %1[*]</source>
        <translation>Modifier la disposition - %1[*]</translation>
    </message>
    <message>
        <source>Key %1</source>
        <translation>Touche %1</translation>
    </message>
    <message>
        <source>Save Keyboard Layout</source>
        <translation>Enregistrer la disposition du clavier</translation>
    </message>
    <message>
        <source>Keyboard Layouts (*.json)</source>
        <translation>Dispositions de clavier (*.json)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>The layout was not saved: %1.<byte value="xd"/>
<byte value="xd"/>
It stays in the editor as it is; save it in another folder with Save As.</source>
        <translation>La disposition n&apos;a pas été enregistrée : %1.<byte value="xd"/>
<byte value="xd"/>
Elle reste telle quelle dans l&apos;éditeur ; enregistrez-la dans un autre dossier avec Enregistrer sous.</translation>
    </message>
    <message>
        <source>The layout has changed. Save the changes before closing?</source>
        <translation>La disposition a été modifiée. Enregistrer les modifications avant de fermer ?</translation>
    </message>
    <message>
        <source>La&amp;yout:</source>
        <translation>Disp&amp;osition :</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds key colours, fonts, decals or further legends that the layout editor does not keep. Saving over it drops them; Save As keeps the file as it is.</source>
        <translation>« %1 » contient des couleurs de touches, des polices, des décalcomanies ou d&apos;autres inscriptions que l&apos;éditeur de disposition ne garde pas. L&apos;enregistrer par-dessus les supprime ; Enregistrer sous laisse le fichier tel quel.</translation>
    </message>
    <message>
        <source>Click the key on the table&apos;s grid that this key is wired to; Pick on Grid again stops.</source>
        <translation>Cliquez sur la touche de la grille de la table à laquelle cette touche est câblée ; cliquer de nouveau sur Choisir sur la grille arrête.</translation>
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
        <source>OK (Ctrl+Enter)</source>
        <extracomment>The macro dialog&apos;s OK: Ctrl+Enter presses it while the slots take keys</extracomment>
        <translation>OK (Ctrl+Entrée)</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Macro</translation>
    </message>
    <message>
        <source>Macro for %1</source>
        <translation>Macro pour %1</translation>
    </message>
    <message>
        <source>Key sequence</source>
        <translation>Séquence de touches</translation>
    </message>
    <message>
        <source>Key sequence for %1</source>
        <translation>Séquence de touches pour %1</translation>
    </message>
    <message>
        <source>Type the keys: each goes into the next slot. Ctrl+Enter takes them; hold Esc to stop recording, then Esc cancels.</source>
        <translation>Tapez les touches&#xa0;: chacune va dans la case suivante. Ctrl+Entrée les prend&#xa0;; maintenez Échap pour arrêter la capture, puis Échap annule.</translation>
    </message>
    <message>
        <source>Stable plays the keys pressed; Typing plays them as typed, a modifier&apos;s release a key of its own.</source>
        <translation>Stable rejoue les touches enfoncées&#xa0;; Frappe les rejoue comme tapées, le relâchement d&apos;un modificateur étant une touche à part.</translation>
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
    <message>
        <source>Key &amp;Legends...</source>
        <translation>&amp;Légendes des touches...</translation>
    </message>
    <message>
        <source>Name the keys as your keyboard layout prints them, or by their US names</source>
        <translation>Nommer les touches d&apos;après votre disposition de clavier, ou par leur nom US</translation>
    </message>
    <message>
        <source>&amp;Edit Layout...</source>
        <translation>&amp;Modifier la disposition...</translation>
    </message>
    <message>
        <source>Draw the keyboard layout: add, move, resize, turn and wire keys</source>
        <translation>Dessiner la disposition du clavier : ajouter, déplacer, redimensionner, tourner et câbler des touches</translation>
    </message>
    <message>
        <source>Find &amp;Wiring...</source>
        <translation>Trouver le &amp;câblage...</translation>
    </message>
    <message>
        <source>Press the keys of the panel and see which matrix position each is wired to</source>
        <translation>Appuyez sur les touches du panneau et voyez à quelle position de la matrice chacune est câblée</translation>
    </message>
    <message>
        <source>Edit Key Se&amp;quence...</source>
        <translation>Modifier la sé&amp;quence de touches...</translation>
    </message>
    <message>
        <source>Type the current key&apos;s sequence or macro, key by key</source>
        <translation>Saisir la séquence ou la macro de la touche actuelle, touche par touche</translation>
    </message>
</context>
<context>
    <name>tavrix::MainWindow</name>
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
    <message>
        <source>Recover unsaved changes to %1 from %2? Save writes them to &quot;%3&quot;.</source>
        <translation>Récupérer les modifications non enregistrées de %1 datant de %2&#xa0;? Enregistrer les écrit dans «&#xa0;%3&#xa0;».</translation>
    </message>
    <message>
        <source>Wired to row %1, column %2</source>
        <translation>Câblée à la ligne %1, colonne %2</translation>
    </message>
    <message>
        <source>Key %1 of the layout is wired to row %2, column %3</source>
        <translation>La touche %1 de la disposition est câblée à la ligne %2, colonne %3</translation>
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
    <message>
        <source>The template does not fit this table type: %1.</source>
        <translation>Le modèle ne convient pas à ce type de table&#xa0;: %1.</translation>
    </message>
    <message>
        <source>C&amp;hip:</source>
        <extracomment>Above the list of chips in the New Table dialog</extracomment>
        <translation>P&amp;uce&#xa0;:</translation>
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
    <name>tavrix::RecoveryKeeper</name>
    <message>
        <source>The editor was asked to end, but the unsaved changes could not be kept in a recovery copy (%1). It stays open so that you can save them.</source>
        <translation>L&apos;éditeur a été prié de se fermer, mais les modifications non enregistrées n&apos;ont pas pu être conservées dans une copie de récupération (%1). Il reste ouvert pour que vous puissiez les enregistrer.</translation>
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
    <name>tavrix::TableFiles</name>
    <message>
        <source>The table&apos;s keyboard layout cannot be written. %1.<byte value="xd"/>
<byte value="xd"/>
The table is not saved either: save it in another folder or under another name.</source>
        <translation>Impossible d&apos;écrire la disposition du clavier de la table. %1.<byte value="xd"/>
<byte value="xd"/>
La table n&apos;est pas enregistrée non plus&#xa0;: enregistrez-la dans un autre dossier ou sous un autre nom.</translation>
    </message>
</context>
<context>
    <name>tavrix::TableTypeDialog</name>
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
        <translation>P&amp;uce&#xa0;:</translation>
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
        <source>%1 has no %2 matrix:
the table becomes %3.</source>
        <extracomment>%1 is a chip, %2 and %3 matrices: &quot;Tavrix Quesk has no 8x8 matrix: the table becomes 16x8.&quot;</extracomment>
        <translation>%1 n&apos;a pas de matrice %2&#xa0;:
la table devient %3.</translation>
    </message>
</context>
<context>
    <name>tavrix::TemplatePicker</name>
    <message>
        <source>Start from</source>
        <translation>Partir de</translation>
    </message>
    <message>
        <source>&amp;Start from:</source>
        <translation>&amp;Partir de&#xa0;:</translation>
    </message>
    <message>
        <source>Empty table</source>
        <extracomment>The first choice of File, New: a table without keys or layout</extracomment>
        <translation>Table vide</translation>
    </message>
    <message>
        <source>Blank grid</source>
        <translation>Grille vide</translation>
    </message>
    <message>
        <source>Grid rows</source>
        <translation>Rangées de la grille</translation>
    </message>
    <message>
        <source>Grid columns</source>
        <translation>Colonnes de la grille</translation>
    </message>
    <message>
        <source>&amp;Rows:</source>
        <translation>&amp;Rangées&#xa0;:</translation>
    </message>
    <message>
        <source>Col&amp;umns:</source>
        <translation>Co&amp;lonnes&#xa0;:</translation>
    </message>
    <message>
        <source>A table without keys, shown in its matrix grid.</source>
        <translation>Une table sans touches, affichée dans sa grille de matrice.</translation>
    </message>
</context>
<context>
    <name>tavrix::Translations</name>
    <message>
        <source>en</source>
        <extracomment>The language of this catalogue as locale folders name it (&quot;de&quot;, &quot;fr&quot;): the user guide and the keyboard layouts&apos; names are looked for in it</extracomment>
        <translation>fr</translation>
    </message>
</context>
<context>
    <name>tavrix::WiringFinder</name>
    <message>
        <source>Row %1, column %2</source>
        <translation>Ligne %1, colonne %2</translation>
    </message>
    <message>
        <source>the chip did not take a report</source>
        <translation>la puce n&apos;a pas accepté un rapport</translation>
    </message>
    <message>
        <source>Find Wiring</source>
        <translation>Trouver le câblage</translation>
    </message>
    <message>
        <source>Press each key of the panel once. The matrix position it is wired to shows here and in the list, in the order pressed. Keys of the computer&apos;s own keyboard count too: press only the panel&apos;s. Esc ends the search, and the chip gets its table back.</source>
        <translation>Appuyez une fois sur chaque touche du panneau. La position de la matrice à laquelle elle est câblée s&apos;affiche ici et dans la liste, dans l&apos;ordre des appuis. Les touches du clavier de l&apos;ordinateur comptent aussi : n&apos;appuyez que sur celles du panneau. Échap termine la recherche, et la puce retrouve sa table.</translation>
    </message>
    <message>
        <source>Rows 6 and 7 of a Mirsk chip send keys only while FN1 is held; the search cannot find them.</source>
        <translation>Les lignes 6 et 7 d&apos;une puce Mirsk n&apos;envoient des touches que si FN1 est maintenue ; la recherche ne peut pas les trouver.</translation>
    </message>
    <message>
        <source>&amp;Next Pass</source>
        <translation>Passe &amp;suivante</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Terminé</translation>
    </message>
    <message>
        <source>The probe could not be downloaded to %1: %2</source>
        <translation>La table de test n&apos;a pas pu être transférée vers %1 : %2</translation>
    </message>
    <message>
        <source>That key is no position of this pass.</source>
        <translation>Cette touche n&apos;est aucune position de cette passe.</translation>
    </message>
    <message>
        <source>%1 (found before)</source>
        <translation>%1 (déjà trouvée)</translation>
    </message>
    <message>
        <source>The table could not be downloaded back to %1: %2

The chip must be programmed again before it is used: plug it in and download the table.</source>
        <translation>La table n&apos;a pas pu être retransférée vers %1 : %2

La puce doit être reprogrammée avant d&apos;être utilisée : branchez-la et transférez la table.</translation>
    </message>
    <message>
        <source>Download &amp;Again</source>
        <translation>&amp;Transférer à nouveau</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Pass %1 of %2 on %3: %4 to %5</source>
        <translation>Passe %1 sur %2 sur %3 : %4 à %5</translation>
    </message>
    <message>
        <source>Keys that show nothing are wired to a later pass: choose Next Pass once every key has been pressed.</source>
        <translation>Les touches qui n&apos;affichent rien appartiennent à une passe ultérieure : choisissez « Passe suivante » une fois toutes les touches appuyées.</translation>
    </message>
    <message>
        <source>No chip is attached. Plug in the chip of the panel; the Download menu lists it.</source>
        <translation>Aucune puce n&apos;est branchée. Branchez la puce du panneau ; le menu Transfert la liste.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Which chip is the panel&apos;s? It gets a probe table until the search ends.</source>
        <translation>Quelle puce est celle du panneau ? Elle reçoit une table de test jusqu&apos;à la fin de la recherche.</translation>
    </message>
    <message>
        <source>Positions found: %1. %2 holds the table again.</source>
        <translation>Positions trouvées : %1. %2 contient de nouveau la table.</translation>
    </message>
    <message>
        <source>Positions found: %1. %2 must be programmed again.</source>
        <translation>Positions trouvées : %1. %2 doit être reprogrammée.</translation>
    </message>
</context>
</TS>
