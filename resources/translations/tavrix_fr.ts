<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>MessageBoxReporter</name>
    <message>
        <source>and %1 more</source>
        <translation>et encore %1</translation>
    </message>
    <message>
        <source>and %1 more not listed</source>
        <translation>et encore %1, absents de la liste</translation>
    </message>
    <message>
        <source>&amp;Go to Line %1</source>
        <translation>&amp;Aller à la ligne %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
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
        <source>.<byte value="xd"/>
<byte value="xd"/>
The setting stays as it was.</source>
        <translation>.<byte value="xd"/>
<byte value="xd"/>
Le réglage reste inchangé.</translation>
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
        <source>Overwrite</source>
        <translation>Écraser</translation>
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
    <name>tavrix::KeyTester</name>
    <message>
        <source>%1 of %2 positions tested</source>
        <translation>%1 positions testées sur %2</translation>
    </message>
    <message>
        <source>This key sends no code a table can hold</source>
        <translation>Cette touche n&apos;envoie aucun code qu&apos;une table puisse contenir</translation>
    </message>
    <message>
        <source>%1: no key of this table sends it</source>
        <translation>%1&#xa0;: aucune touche de cette table ne l&apos;envoie</translation>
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
        <source>%1: %2 positions</source>
        <translation>%1&#xa0;: %2 positions</translation>
    </message>
    <message>
        <source>1 layout key outside the matrix</source>
        <translation>1 touche de la disposition hors de la matrice</translation>
    </message>
    <message>
        <source>%1 layout keys outside the matrix</source>
        <translation>%1 touches de la disposition hors de la matrice</translation>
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
        <source>Preview</source>
        <translation>Aperçu</translation>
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
</context>
</TS>
