<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>MessageBoxReporter</name>
    <message>
        <source>and %1 more</source>
        <translation>und %1 weitere</translation>
    </message>
    <message>
        <source>and %1 more not listed</source>
        <translation>und %1 weitere, nicht aufgeführt</translation>
    </message>
    <message>
        <source>&amp;Go to Line %1</source>
        <translation>Zu &amp;Zeile %1 springen</translation>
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
        <translation>Chip-Hersteller-ID</translation>
    </message>
    <message>
        <source>The USB vendor ID your Tavrix chips report, as 0x1234 or 4660.
%1
Leave it empty to use the system&apos;s (%2) or the built-in one.</source>
        <translation>Die USB-Hersteller-ID, die Ihre Tavrix-Chips melden, als 0x1234 oder 4660.
%1
Lassen Sie das Feld leer, um die systemweite ID (%2) oder die eingebaute zu verwenden.</translation>
    </message>
    <message>
        <source>.<byte value="xd"/>
<byte value="xd"/>
The setting stays as it was.</source>
        <translation>.<byte value="xd"/>
<byte value="xd"/>
Die Einstellung bleibt unverändert.</translation>
    </message>
    <message>
        <source>The setting is kept, but while the environment variable %1 is set (to &apos;%2&apos;), it decides the chip vendor ID.</source>
        <translation>Die Einstellung wird gespeichert, doch solange die Umgebungsvariable %1 gesetzt ist (auf „%2“), bestimmt sie die Chip-Hersteller-ID.</translation>
    </message>
    <message>
        <source>Export Key Map</source>
        <translation>Tastenbelegung exportieren</translation>
    </message>
    <message>
        <source>Image &amp;width in pixels:</source>
        <translation>Bild&amp;breite in Pixel:</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not written: a key map is a .pdf, .svg or .png file.</source>
        <translation>„%1“ wurde nicht geschrieben: Eine Tastenbelegung ist eine .pdf-, .svg- oder .png-Datei.</translation>
    </message>
    <message>
        <source>The key map cannot be printed: %1.</source>
        <translation>Die Tastenbelegung kann nicht gedruckt werden: %1.</translation>
    </message>
    <message>
        <source>Print Key Map</source>
        <translation>Tastenbelegung drucken</translation>
    </message>
    <message>
        <source>The key map could not be printed on &quot;%1&quot;.</source>
        <translation>Die Tastenbelegung konnte nicht auf „%1“ gedruckt werden.</translation>
    </message>
    <message>
        <source>An interrupted save left a copy of &quot;%1&quot; as it was before, from %2. Restore it?</source>
        <translation>Ein abgebrochener Speichervorgang hat eine Kopie des vorherigen Stands von „%1“ hinterlassen (Stand: %2). Möchten Sie sie wiederherstellen?</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Delete Copy</source>
        <translation>Kopie löschen</translation>
    </message>
    <message>
        <source>Open As Is</source>
        <translation>Unverändert öffnen</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Überschreiben</translation>
    </message>
</context>
<context>
    <name>WriteWithConsent</name>
    <message>
        <source>No backup copy of &quot;%1&quot; can be made (%2). Save into the file without a backup?</source>
        <translation>Von „%1“ kann keine Sicherungskopie angelegt werden (%2). Trotzdem ohne Sicherungskopie in die Datei speichern?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
</context>
<context>
    <name>tavrix::ComparisonDock</name>
    <message>
        <source>Differences</source>
        <translation>Unterschiede</translation>
    </message>
    <message>
        <source>Differences from %1</source>
        <translation>Unterschiede zu %1</translation>
    </message>
    <message>
        <source>The keys, macros, type and layout are alike.</source>
        <translation>Tasten, Makros, Typ und Layout stimmen überein.</translation>
    </message>
</context>
<context>
    <name>tavrix::DeviceList</name>
    <message>
        <source>&amp;Test Keys</source>
        <translation>Tasten &amp;testen</translation>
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
        <translation>Gefundene Tasten</translation>
    </message>
    <message>
        <source>Positions found</source>
        <translation>Gefundene Positionen</translation>
    </message>
    <message>
        <source>Found Keys: %1</source>
        <translation>Gefundene Tasten: %1</translation>
    </message>
</context>
<context>
    <name>tavrix::KeyTester</name>
    <message>
        <source>%1 of %2 positions tested</source>
        <translation>%1 von %2 Positionen getestet</translation>
    </message>
    <message>
        <source>This key sends no code a table can hold</source>
        <translation>Diese Taste sendet keinen Code, den eine Tabelle enthalten kann</translation>
    </message>
    <message>
        <source>%1: no key of this table sends it</source>
        <translation>%1: wird von keiner Taste dieser Tabelle gesendet</translation>
    </message>
</context>
<context>
    <name>tavrix::MainMenus</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;New...</source>
        <translation>&amp;Neu...</translation>
    </message>
    <message>
        <source>Make a new, empty table for a chip</source>
        <translation>Eine neue, leere Tabelle für einen Chip anlegen</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>Ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>Open a table source file</source>
        <translation>Eine Quelldatei mit einer Tabelle öffnen</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>&amp;Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>Open one of the tables opened or saved last</source>
        <translation>Eine der zuletzt geöffneten oder gespeicherten Tabellen öffnen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Write the table back into its file</source>
        <translation>Die Tabelle in ihre Datei zurückschreiben</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>Write the table into another file</source>
        <translation>Die Tabelle in eine andere Datei schreiben</translation>
    </message>
    <message>
        <source>Pre&amp;view...</source>
        <translation>&amp;Vorschau...</translation>
    </message>
    <message>
        <source>Show the text a save would write</source>
        <translation>Den Text anzeigen, den das Speichern schreiben würde</translation>
    </message>
    <message>
        <source>&amp;Compare With...</source>
        <translation>Vergleichen &amp;mit...</translation>
    </message>
    <message>
        <source>Mark the keys that differ from another table file</source>
        <translation>Die Tasten markieren, die sich von einer anderen Tabellendatei unterscheiden</translation>
    </message>
    <message>
        <source>Compare &amp;With Saved</source>
        <translation>Mit &amp;gespeicherter Fassung vergleichen</translation>
    </message>
    <message>
        <source>Mark the keys that differ from the table&apos;s file on disk</source>
        <translation>Die Tasten markieren, die sich von der gespeicherten Datei der Tabelle unterscheiden</translation>
    </message>
    <message>
        <source>C&amp;lose Comparison</source>
        <translation>Vergleich s&amp;chließen</translation>
    </message>
    <message>
        <source>Take the marks of the comparison away</source>
        <translation>Die Markierungen des Vergleichs entfernen</translation>
    </message>
    <message>
        <source>&amp;Export Key Map...</source>
        <translation>Tastenbelegung &amp;exportieren...</translation>
    </message>
    <message>
        <source>Write the key map as PDF, SVG or PNG</source>
        <translation>Die Tastenbelegung als PDF, SVG oder PNG speichern</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>Print the key map, a page per level</source>
        <translation>Die Tastenbelegung drucken, eine Seite je Ebene</translation>
    </message>
    <message>
        <source>All Levels on Each &amp;Key</source>
        <translation>Alle Ebenen auf jeder &amp;Taste</translation>
    </message>
    <message>
        <source>Export and print the key map as one page, every level on each key</source>
        <translation>Die Tastenbelegung als eine Seite exportieren und drucken, mit allen Ebenen auf jeder Taste</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Quit the editor</source>
        <translation>Den Editor beenden</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>Take back the last change</source>
        <translation>Die letzte Änderung zurücknehmen</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>Make the change taken back again</source>
        <translation>Die zurückgenommene Änderung erneut ausführen</translation>
    </message>
    <message>
        <source>&amp;Find Key...</source>
        <translation>Taste &amp;suchen...</translation>
    </message>
    <message>
        <source>Mark and list every position that holds a key</source>
        <translation>Alle Positionen markieren und auflisten, die eine bestimmte Taste enthalten</translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <translation>&amp;Nächste Fundstelle</translation>
    </message>
    <message>
        <source>Go to the next position found</source>
        <translation>Zur nächsten gefundenen Position gehen</translation>
    </message>
    <message>
        <source>Find Pre&amp;vious</source>
        <translation>&amp;Vorherige Fundstelle</translation>
    </message>
    <message>
        <source>Go to the position found before</source>
        <translation>Zur vorherigen gefundenen Position gehen</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Matrix Grid</source>
        <translation>&amp;Matrixraster</translation>
    </message>
    <message>
        <source>Show the table as the grid of matrix positions</source>
        <translation>Die Tabelle als Raster der Matrixpositionen anzeigen</translation>
    </message>
    <message>
        <source>&amp;Keyboard Layout</source>
        <translation>Tastatur&amp;layout</translation>
    </message>
    <message>
        <source>Show the table on the keyboard layout its header names</source>
        <translation>Die Tabelle auf dem Tastaturlayout anzeigen, das in ihrem Kopf angegeben ist</translation>
    </message>
    <message>
        <source>&amp;Grid and Layout</source>
        <translation>&amp;Raster und Layout</translation>
    </message>
    <message>
        <source>Show the keyboard layout above the grid</source>
        <translation>Das Tastaturlayout über dem Raster anzeigen</translation>
    </message>
    <message>
        <source>&amp;Choose Layout...</source>
        <translation>Layout &amp;wählen...</translation>
    </message>
    <message>
        <source>Choose the keyboard layout file the table is shown on</source>
        <translation>Die Tastaturlayout-Datei wählen, auf der die Tabelle angezeigt wird</translation>
    </message>
    <message>
        <source>Layout &amp;Options</source>
        <translation>Layout-&amp;Optionen</translation>
    </message>
    <message>
        <source>Choose among the layout&apos;s alternative keys</source>
        <translation>Zwischen den alternativen Tasten des Layouts wählen</translation>
    </message>
    <message>
        <source>&amp;Test Keys</source>
        <translation>Tasten &amp;testen</translation>
    </message>
    <message>
        <source>Press the keys of the built keyboard and see which work (Esc twice ends)</source>
        <translation>Die Tasten der gebauten Tastatur drücken und sehen, welche funktionieren (zweimal Esc beendet)</translation>
    </message>
    <message>
        <source>&amp;Keys</source>
        <translation>&amp;Tasten</translation>
    </message>
    <message>
        <source>Set FN&amp;1</source>
        <translation>FN&amp;1 setzen</translation>
    </message>
    <message>
        <source>Make the current key FN1 on every level</source>
        <translation>Die aktuelle Taste auf allen Ebenen als FN1 festlegen</translation>
    </message>
    <message>
        <source>Set FN&amp;2</source>
        <translation>FN&amp;2 setzen</translation>
    </message>
    <message>
        <source>Make the current key FN2 on every level</source>
        <translation>Die aktuelle Taste auf allen Ebenen als FN2 festlegen</translation>
    </message>
    <message>
        <source>&amp;Selection Dialog...</source>
        <translation>Aus&amp;wahldialog...</translation>
    </message>
    <message>
        <source>Pick a key for the current key from all the chip knows</source>
        <translation>Für die aktuelle Taste eine Taste aus allen wählen, die der Chip kennt</translation>
    </message>
    <message>
        <source>Set &amp;Macro...</source>
        <translation>&amp;Makro zuweisen...</translation>
    </message>
    <message>
        <source>Make the current key call a macro</source>
        <translation>Die aktuelle Taste ein Makro aufrufen lassen</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Leeren</translation>
    </message>
    <message>
        <source>Empty the current key</source>
        <translation>Die aktuelle Taste leeren</translation>
    </message>
    <message>
        <source>Clear &amp;Level</source>
        <translation>&amp;Ebene leeren</translation>
    </message>
    <message>
        <source>Empty every key of the level in sight</source>
        <translation>Alle Tasten der angezeigten Ebene leeren</translation>
    </message>
    <message>
        <source>Clear &amp;All</source>
        <translation>&amp;Alles leeren</translation>
    </message>
    <message>
        <source>Empty the whole table</source>
        <translation>Die ganze Tabelle leeren</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>Change Table &amp;Type...</source>
        <translation>Tabellen&amp;typ ändern...</translation>
    </message>
    <message>
        <source>Convert the table to another chip</source>
        <translation>Die Tabelle für einen anderen Chip umwandeln</translation>
    </message>
    <message>
        <source>Chip &amp;Vendor ID...</source>
        <translation>Chip-&amp;Hersteller-ID...</translation>
    </message>
    <message>
        <source>Set the USB vendor ID your chips report</source>
        <translation>Die USB-Hersteller-ID festlegen, die Ihre Chips melden</translation>
    </message>
    <message>
        <source>&amp;Download</source>
        <translation>Üb&amp;ertragen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;User Guide</source>
        <translation>Benutzer&amp;handbuch</translation>
    </message>
    <message>
        <source>Read how to work with the editor</source>
        <translation>Lesen, wie Sie mit dem Editor arbeiten</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts</source>
        <translation>&amp;Tastenkürzel</translation>
    </message>
    <message>
        <source>List the editor&apos;s keyboard shortcuts</source>
        <translation>Die Tastenkürzel des Editors auflisten</translation>
    </message>
    <message>
        <source>&amp;About Tavrix Table Editor</source>
        <translation>Ü&amp;ber Tavrix Table Editor</translation>
    </message>
    <message>
        <source>Show the editor&apos;s version and licence</source>
        <translation>Version und Lizenz des Editors anzeigen</translation>
    </message>
</context>
<context>
    <name>tavrix::MainWindow</name>
    <message>
        <source>● Recording</source>
        <translation>● Aufzeichnung</translation>
    </message>
    <message>
        <source>Press the keys of the keyboard; Esc twice ends the test</source>
        <translation>Drücken Sie die Tasten der Tastatur; zweimal Esc beendet den Test</translation>
    </message>
    <message>
        <source>Key test ended</source>
        <translation>Tastentest beendet</translation>
    </message>
    <message>
        <source>%1: no position holds it</source>
        <translation>%1: an keiner Position enthalten</translation>
    </message>
    <message>
        <source>%1: 1 position</source>
        <translation>%1: 1 Position</translation>
    </message>
    <message>
        <source>%1: %2 positions</source>
        <translation>%1: %2 Positionen</translation>
    </message>
    <message>
        <source>1 layout key outside the matrix</source>
        <translation>1 Layouttaste außerhalb der Matrix</translation>
    </message>
    <message>
        <source>%1 layout keys outside the matrix</source>
        <translation>%1 Layouttasten außerhalb der Matrix</translation>
    </message>
    <message>
        <source>Recording stopped</source>
        <translation>Aufzeichnung beendet</translation>
    </message>
    <message>
        <source>Click a key to record keys into it</source>
        <translation>Klicken Sie auf eine Taste, um Tasten in ihr aufzuzeichnen</translation>
    </message>
    <message>
        <source>Click outside the keys to stop recording. %1</source>
        <translation>Klicken Sie neben die Tasten, um die Aufzeichnung zu beenden. %1</translation>
    </message>
    <message>
        <source>%1. Click the key or press Enter to record.</source>
        <translation>%1. Klicken Sie auf die Taste oder drücken Sie Enter, um aufzuzeichnen.</translation>
    </message>
    <message>
        <source>Save changes to &quot;%1&quot; before closing?</source>
        <translation>Änderungen an „%1“ vor dem Schließen speichern?</translation>
    </message>
    <message>
        <source>About Tavrix Table Editor</source>
        <translation>Über Tavrix Table Editor</translation>
    </message>
    <message>
        <source>Change Table Type</source>
        <translation>Tabellentyp ändern</translation>
    </message>
    <message>
        <source>New Table</source>
        <translation>Neue Tabelle</translation>
    </message>
    <message>
        <source>Open Key Table</source>
        <translation>Tastentabelle öffnen</translation>
    </message>
    <message>
        <source>Assign a Table Type</source>
        <translation>Tabellentyp zuweisen</translation>
    </message>
    <message>
        <source>No tables yet</source>
        <translation>Noch keine Tabellen</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Compare With Key Table</source>
        <translation>Mit Tastentabelle vergleichen</translation>
    </message>
    <message>
        <source>saved %1</source>
        <translation>%1 (gespeichert)</translation>
    </message>
    <message>
        <source>Recover unsaved changes to %1 from %2?</source>
        <translation>Nicht gespeicherte Änderungen an %1 (Stand: %2) wiederherstellen?</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Nicht jetzt</translation>
    </message>
</context>
<context>
    <name>tavrix::TableEditor</name>
    <message>
        <source>no such key</source>
        <translation>Position nicht vorhanden</translation>
    </message>
    <message>
        <source>Set FN1</source>
        <translation>FN1 setzen</translation>
    </message>
    <message>
        <source>Set FN2</source>
        <translation>FN2 setzen</translation>
    </message>
    <message>
        <source>Key Selection</source>
        <translation>Tastenauswahl</translation>
    </message>
    <message>
        <source>Set Macro</source>
        <translation>Makro zuweisen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Clear Level</source>
        <translation>Ebene leeren</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Alles leeren</translation>
    </message>
    <message>
        <source>Key Entry</source>
        <translation>Tasteneingabe</translation>
    </message>
    <message>
        <source>Choose Layout</source>
        <translation>Layout wählen</translation>
    </message>
    <message>
        <source>Choose Layout Option</source>
        <translation>Layout-Option wählen</translation>
    </message>
</context>
</TS>
