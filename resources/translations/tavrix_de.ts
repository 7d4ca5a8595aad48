<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AllChipsDownload</name>
    <message>
        <source>Downloading to 1 chip...</source>
        <translation>Übertragung auf 1 Chip...</translation>
    </message>
</context>
<context>
    <name>ChipDownload</name>
    <message>
        <source>Downloading to %1...</source>
        <extracomment>%1 is the chip&apos;s name in the Download menu: &quot;Tavrix 1&quot;</extracomment>
        <translation>Übertragung auf %1...</translation>
    </message>
</context>
<context>
    <name>ChipList</name>
    <message>
        <source>select controller type</source>
        <translation>Controllertyp wählen</translation>
    </message>
</context>
<context>
    <name>ChipVendorDialog</name>
    <message>
        <source>There is none now: %1.</source>
        <translation>Derzeit gibt es keine: %1.</translation>
    </message>
    <message>
        <source>Now %1, from %2.</source>
        <translation>Derzeit %1, aus %2.</translation>
    </message>
</context>
<context>
    <name>DocumentsFolder</name>
    <message>
        <source>Untitled%1.asm</source>
        <extracomment>The file name of a new table before its first save; keep the .asm</extracomment>
        <translation>Unbenannt%1.asm</translation>
    </message>
</context>
<context>
    <name>EditorMain</name>
    <message>
        <source>Rehearse: the Download menu lists N virtual chips (0 to %1) in place of the attached ones.</source>
        <translation>Probelauf: Das Menü Übertragen listet N virtuelle Chips (0 bis %1) anstelle der angeschlossenen auf.</translation>
    </message>
    <message>
        <source>With --virtual-chips: each virtual chip takes T milliseconds a report (0 to %1, default 0).</source>
        <translation>Mit --virtual-chips: Jeder virtuelle Chip braucht T Millisekunden je Report (0 bis %1, Vorgabe 0).</translation>
    </message>
    <message>
        <source>Edits the key tables of the Tavrix keyboard-encoder chips.</source>
        <translation>Bearbeitet die Tastentabellen der Tavrix-Tastatur-Encoder-Chips.</translation>
    </message>
    <message>
        <source>A key table source file (*.asm) to open.</source>
        <translation>Eine zu öffnende Quelldatei einer Tastentabelle (*.asm).</translation>
    </message>
    <message>
        <source>[file]</source>
        <extracomment>The command line&apos;s optional file argument as the help&apos;s usage line shows it</extracomment>
        <translation>[Datei]</translation>
    </message>
    <message>
        <source>tavrix-editor: %1
Try &apos;tavrix-editor --help&apos;.
</source>
        <translation>tavrix-editor: %1
Siehe &apos;tavrix-editor --help&apos;.
</translation>
    </message>
</context>
<context>
    <name>KeyMapDrawing</name>
    <message>
        <source>All levels</source>
        <translation>Alle Ebenen</translation>
    </message>
    <message>
        <source>%1 level</source>
        <translation>Ebene %1</translation>
    </message>
    <message>
        <source>%1 - layout: %2</source>
        <extracomment>%1 is the level&apos;s heading, %2 the keyboard layout&apos;s name: &quot;Normal level - layout: 60%&quot;</extracomment>
        <translation>%1 - Layout: %2</translation>
    </message>
    <message>
        <source>Macro %1</source>
        <translation>Makro %1</translation>
    </message>
    <message>
        <source>Macro %1 (typing)</source>
        <translation>Makro %1 (Tippen)</translation>
    </message>
    <message>
        <source>M%1</source>
        <extracomment>The short form of &quot;Macro %1&quot; that fits on a key</extracomment>
        <translation>M%1</translation>
    </message>
    <message>
        <source>(empty)</source>
        <extracomment>A macro that holds no key</extracomment>
        <translation>(leer)</translation>
    </message>
    <message>
        <source>M%1: %2</source>
        <extracomment>%1 is the macro&apos;s number, %2 its keys: &quot;M4: A, B&quot;</extracomment>
        <translation>M%1: %2</translation>
    </message>
    <message>
        <source>M%1 (typing): %2</source>
        <translation>M%1 (Tippen): %2</translation>
    </message>
    <message>
        <source>the layout spans %1 by %2 key units; a key map is drawn for layouts up to %3 units on a side</source>
        <translation>das Layout umfasst %1 mal %2 Tasteneinheiten; eine Tastenbelegung wird nur für Layouts bis %3 Einheiten je Seite gezeichnet</translation>
    </message>
</context>
<context>
    <name>KeyMapExport</name>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <extracomment>%1 is the file, %2 the reason</extracomment>
        <translation>„%1“ kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>no level to draw</source>
        <translation>keine Ebene zum Zeichnen</translation>
    </message>
    <message>
        <source>the table has no level %1; its only level is 0</source>
        <translation>die Tabelle hat keine Ebene %1; ihre einzige Ebene ist 0</translation>
    </message>
    <message>
        <source>the table has no level %1; its levels are 0 to %2</source>
        <translation>die Tabelle hat keine Ebene %1; ihre Ebenen sind 0 bis %2</translation>
    </message>
    <message>
        <source>the drawing would be %1 px wide; a PNG is made up to %2 px on a side</source>
        <translation>die Zeichnung wäre %1 px breit; ein PNG wird bis %2 px je Seite erstellt</translation>
    </message>
    <message>
        <source>the drawing would be %1 px high; a PNG is made up to %2 px on a side</source>
        <translation>die Zeichnung wäre %1 px hoch; ein PNG wird bis %2 px je Seite erstellt</translation>
    </message>
    <message>
        <source>there is not enough memory for a %1 by %2 px image</source>
        <translation>für ein Bild von %1 mal %2 px ist nicht genug Speicher vorhanden</translation>
    </message>
    <message>
        <source>the drawing could not be made</source>
        <translation>die Zeichnung konnte nicht erstellt werden</translation>
    </message>
</context>
<context>
    <name>LayoutChoice</name>
    <message>
        <source>Group %1</source>
        <translation>Gruppe %1</translation>
    </message>
    <message>
        <source>Option %1</source>
        <translation>Option %1</translation>
    </message>
    <message>
        <source>The keyboard layout cannot be shown. %1.<byte value="xd"/>
<byte value="xd"/>
The table shows in its matrix grid.</source>
        <translation>Das Tastaturlayout kann nicht angezeigt werden. %1.<byte value="xd"/>
<byte value="xd"/>
Die Tabelle wird im Matrixraster angezeigt.</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>
<byte value="xd"/>
The layout shows them disabled; the table has no key there. The status bar keeps saying how many there are.</source>
        <translation>%1<byte value="xd"/>
<byte value="xd"/>
Das Layout zeigt sie deaktiviert an; die Tabelle hat dort keine Taste. Die Statusleiste zeigt weiterhin an, wie viele es sind.</translation>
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
        <translation>Zu &amp;Zeile %1 springen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message numerus="yes">
        <source>and %Ln more</source>
        <extracomment>The messages left out of the box&apos;s list</extracomment>
        <translation>
            <numerusform>und %Ln weitere</numerusform>
            <numerusform>und %Ln weitere</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %Ln more not listed</source>
        <translation>
            <numerusform>und %Ln weitere, nicht aufgeführt</numerusform>
            <numerusform>und %Ln weitere, nicht aufgeführt</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>All rights reserved.</source>
        <translation>Alle Rechte vorbehalten.</translation>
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
        <source>%1.<byte value="xd"/>
<byte value="xd"/>
The setting stays as it was.</source>
        <translation>%1.<byte value="xd"/>
<byte value="xd"/>
Die Einstellung bleibt unverändert.</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>SVG Images (*.svg)</source>
        <translation>SVG-Bilder (*.svg)</translation>
    </message>
    <message>
        <source>PNG Images (*.png)</source>
        <translation>PNG-Bilder (*.png)</translation>
    </message>
</context>
<context>
    <name>RehearsalOption</name>
    <message>
        <source>--report-ms needs --virtual-chips</source>
        <extracomment>Options of the editor&apos;s command line; keep them as they are</extracomment>
        <translation>--report-ms erfordert --virtual-chips</translation>
    </message>
    <message>
        <source>--virtual-chips needs a number of chips from 0 to %1, not &apos;%2&apos;</source>
        <translation>--virtual-chips erfordert eine Anzahl Chips von 0 bis %1, nicht &apos;%2&apos;</translation>
    </message>
    <message>
        <source>--report-ms needs a number of milliseconds from 0 to %1, not &apos;%2&apos;</source>
        <translation>--report-ms erfordert eine Anzahl Millisekunden von 0 bis %1, nicht &apos;%2&apos;</translation>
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
    <message>
        <source>Tavrix %1 (virtual)</source>
        <extracomment>A rehearsal&apos;s chip in the Download menu: &quot;Tavrix 0 (virtual)&quot;</extracomment>
        <translation>Tavrix %1 (virtuell)</translation>
    </message>
    <message>
        <source>All chips</source>
        <translation>Alle Chips</translation>
    </message>
    <message>
        <source>%1: cannot be opened (%2)</source>
        <extracomment>%1 is the chip&apos;s device node, %2 the system&apos;s reason</extracomment>
        <translation>%1: kann nicht geöffnet werden (%2)</translation>
    </message>
    <message>
        <source>No valid chip vendor ID</source>
        <translation>Keine gültige Chip-Hersteller-ID</translation>
    </message>
    <message>
        <source>No chip attached</source>
        <translation>Kein Chip angeschlossen</translation>
    </message>
    <message>
        <source>Why is a chip not listed?...</source>
        <translation>Warum fehlt ein Chip in der Liste?...</translation>
    </message>
    <message>
        <source>A chip is listed when its USB vendor ID is %1 (from %2) and you may open its device node.</source>
        <translation>Ein Chip wird aufgeführt, wenn seine USB-Hersteller-ID %1 ist (aus %2) und Sie seine Gerätedatei öffnen dürfen.</translation>
    </message>
    <message>
        <source>No chip is listed: %1.</source>
        <translation>Kein Chip wird aufgeführt: %1.</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>
<byte value="xd"/>
Chips of another vendor ID are found once it is set in Options, Chip Vendor ID..., in the environment variable %2, or as a &apos;vendor-id = ID&apos; line in %3.<byte value="xd"/>
<byte value="xd"/>
%4.</source>
        <translation>%1<byte value="xd"/>
<byte value="xd"/>
Chips mit einer anderen Hersteller-ID werden gefunden, sobald diese unter Optionen, Chip-Hersteller-ID..., in der Umgebungsvariablen %2 oder als Zeile „vendor-id = ID“ in %3 festgelegt ist.<byte value="xd"/>
<byte value="xd"/>
%4.</translation>
    </message>
    <message>
        <source>Download complete</source>
        <translation>Übertragung abgeschlossen</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>Übertragung fehlgeschlagen</translation>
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
    <name>tavrix::HelpBrowser</name>
    <message>
        <source>User Guide</source>
        <translation>Benutzerhandbuch</translation>
    </message>
    <message>
        <source>&lt;h1&gt;The user guide is missing&lt;/h1&gt;&lt;p&gt;The user guide was not found in any of these places:&lt;/p&gt;&lt;ul&gt;%1&lt;/ul&gt;&lt;p&gt;Installing the editor again puts it back. Meanwhile the manual page, &lt;code&gt;man tavrix-editor&lt;/code&gt;, describes the editor.&lt;/p&gt;</source>
        <translation>&lt;h1&gt;Das Benutzerhandbuch fehlt&lt;/h1&gt;&lt;p&gt;Das Benutzerhandbuch wurde an keinem dieser Orte gefunden:&lt;/p&gt;&lt;ul&gt;%1&lt;/ul&gt;&lt;p&gt;Eine erneute Installation des Editors stellt es wieder her. Bis dahin beschreibt die Handbuchseite &lt;code&gt;man tavrix-editor&lt;/code&gt; den Editor.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>User Guide Missing</source>
        <translation>Benutzerhandbuch fehlt</translation>
    </message>
</context>
<context>
    <name>tavrix::KeyButton</name>
    <message>
        <source>empty</source>
        <extracomment>What a key position holds when it holds no key</extracomment>
        <translation>leer</translation>
    </message>
    <message>
        <source>macro %1: %2</source>
        <extracomment>%1 is the macro&apos;s number, %2 its keys: &quot;macro 2: Ctrl, C&quot;</extracomment>
        <translation>Makro %1: %2</translation>
    </message>
    <message>
        <source>%1, row %2, column %3</source>
        <extracomment>%1 is the level (Normal, FN1, FN2): &quot;Normal, row 3, column 4&quot;</extracomment>
        <translation>%1, Zeile %2, Spalte %3</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is where the key is, %2 what it holds</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Recording: the keys typed go here
%1</source>
        <translation>Aufzeichnung: Die getippten Tasten werden hier eingetragen
%1</translation>
    </message>
    <message>
        <source>In the compared table: %1</source>
        <translation>In der verglichenen Tabelle: %1</translation>
    </message>
    <message>
        <source>On the keyboard: %1</source>
        <translation>Auf der Tastatur: %1</translation>
    </message>
    <message>
        <source>A click on the focused key opens its key sequence</source>
        <translation>Ein Klick auf die fokussierte Taste öffnet ihre Tastenfolge</translation>
    </message>
    <message>
        <source>A click on the focused key records the mouse button</source>
        <translation>Ein Klick auf die fokussierte Taste zeichnet die Maustaste auf</translation>
    </message>
</context>
<context>
    <name>tavrix::KeyGridWidget</name>
    <message>
        <source>Choose File, New to make a table, or File, Open to open a table file.</source>
        <translation>Wählen Sie Datei, Neu, um eine Tabelle anzulegen, oder Datei, Öffnen, um eine Tabellendatei zu öffnen.</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>Ebenen</translation>
    </message>
</context>
<context>
    <name>tavrix::KeySelectDialog</name>
    <message>
        <source>Hash 2 (non US keyboard ~ left of Enter key)</source>
        <translation>Raute 2 (Nicht-US-Tastatur, ~ links neben der Enter-Taste)</translation>
    </message>
    <message>
        <source>Backslash 2 (non US keyboard | near left shift key)</source>
        <translation>Backslash 2 (Nicht-US-Tastatur, | neben der linken Umschalttaste)</translation>
    </message>
    <message>
        <source>Return (this is neither Enter nor Num-Enter)</source>
        <translation>Return (weder Enter noch Num-Enter)</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Ein/Aus</translation>
    </message>
    <message>
        <source>Execute</source>
        <translation>Ausführen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Again</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Stumm</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>The name of a key some keyboards have</extracomment>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Clear</source>
        <extracomment>The name of a key some keyboards have</extracomment>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Num , (keypad comma for all languages)</source>
        <translation>Num , (Komma des Ziffernblocks für alle Sprachen)</translation>
    </message>
    <message>
        <source>Backspace</source>
        <comment>an on-screen key&apos;s spoken name</comment>
        <translation>Rücktaste</translation>
    </message>
    <message>
        <source>Tab</source>
        <comment>an on-screen key&apos;s spoken name</comment>
        <translation>Tabulator</translation>
    </message>
    <message>
        <source>Return</source>
        <comment>an on-screen key&apos;s spoken name</comment>
        <translation>Return</translation>
    </message>
    <message>
        <source>Enter</source>
        <comment>an on-screen key&apos;s spoken name</comment>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>Space</source>
        <comment>an on-screen key&apos;s spoken name</comment>
        <translation>Leertaste</translation>
    </message>
    <message>
        <source>Up</source>
        <comment>an on-screen key&apos;s spoken name</comment>
        <translation>Pfeil nach oben</translation>
    </message>
    <message>
        <source>Down</source>
        <comment>an on-screen key&apos;s spoken name</comment>
        <translation>Pfeil nach unten</translation>
    </message>
    <message>
        <source>Left</source>
        <comment>an on-screen key&apos;s spoken name</comment>
        <translation>Pfeil nach links</translation>
    </message>
    <message>
        <source>Right</source>
        <comment>an on-screen key&apos;s spoken name</comment>
        <translation>Pfeil nach rechts</translation>
    </message>
    <message>
        <source>L-Mouse</source>
        <comment>an on-screen key&apos;s spoken name</comment>
        <translation>Linke Maustaste</translation>
    </message>
    <message>
        <source>M-Mouse</source>
        <comment>an on-screen key&apos;s spoken name</comment>
        <translation>Mittlere Maustaste</translation>
    </message>
    <message>
        <source>R-Mouse</source>
        <comment>an on-screen key&apos;s spoken name</comment>
        <translation>Rechte Maustaste</translation>
    </message>
    <message>
        <source>Choose a Key</source>
        <translation>Taste wählen</translation>
    </message>
    <message>
        <source>Non-standard keys</source>
        <translation>Nicht-Standard-Tasten</translation>
    </message>
    <message>
        <source>Very special keys</source>
        <translation>Sehr spezielle Tasten</translation>
    </message>
    <message>
        <source>Type a name to search, click a key, pick one from a list, or press it on your keyboard.</source>
        <translation>Geben Sie einen Namen zum Suchen ein, klicken Sie auf eine Taste, wählen Sie eine aus einer Liste oder drücken Sie sie auf Ihrer Tastatur.</translation>
    </message>
    <message>
        <source>US keyboard layout</source>
        <translation>US-Tastaturlayout</translation>
    </message>
    <message>
        <source>Non-standard keys:</source>
        <translation>Nicht-Standard-Tasten:</translation>
    </message>
    <message>
        <source>Very special keys:</source>
        <translation>Sehr spezielle Tasten:</translation>
    </message>
    <message>
        <source>Mouse:</source>
        <translation>Maus:</translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation>&amp;Suchen:</translation>
    </message>
    <message>
        <source>Search keys</source>
        <translation>Tasten suchen</translation>
    </message>
    <message>
        <source>Name or code: vol, f13, prt, kp, 0x68</source>
        <extracomment>The examples are what the search finds keys by; keep them as they are</extracomment>
        <translation>Name oder Code: vol, f13, prt, kp, 0x68</translation>
    </message>
    <message>
        <source>Find Key</source>
        <translation>Taste suchen</translation>
    </message>
</context>
<context>
    <name>tavrix::KeyTester</name>
    <message>
        <source>This key sends no code a table can hold</source>
        <translation>Diese Taste sendet keinen Code, den eine Tabelle enthalten kann</translation>
    </message>
    <message>
        <source>%1: no key of this table sends it</source>
        <translation>%1: wird von keiner Taste dieser Tabelle gesendet</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %Ln positions tested</source>
        <translation>
            <numerusform>%1 von %Ln Position getestet</numerusform>
            <numerusform>%1 von %Ln Positionen getestet</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tavrix::LayoutView</name>
    <message>
        <source>This key names no matrix position</source>
        <translation>Diese Taste nennt keine Matrixposition</translation>
    </message>
    <message>
        <source>Row %1, column %2 lies outside the table&apos;s matrix</source>
        <translation>Zeile %1, Spalte %2 liegt außerhalb der Matrix der Tabelle</translation>
    </message>
    <message>
        <source>Row %1, column %2 holds no key on this level, or another key of the layout shows it</source>
        <translation>Zeile %1, Spalte %2 enthält auf dieser Ebene keine Taste, oder eine andere Taste des Layouts zeigt sie an</translation>
    </message>
    <message>
        <source>Keyboard layout</source>
        <translation>Tastaturlayout</translation>
    </message>
    <message>
        <source>Keyboard layout, %1 level</source>
        <extracomment>%1 is the level&apos;s name: Normal, FN1 or FN2</extracomment>
        <translation>Tastaturlayout, Ebene %1</translation>
    </message>
</context>
<context>
    <name>tavrix::MacroDialog</name>
    <message>
        <source>31 key macro entry</source>
        <translation>Makroeingabe mit 31 Tasten</translation>
    </message>
    <message>
        <source>8 key stable macro entry</source>
        <translation>Stabile Makroeingabe mit 8 Tasten</translation>
    </message>
    <message>
        <source>4 key mirsk macro entry</source>
        <translation>Mirsk-Makroeingabe mit 4 Tasten</translation>
    </message>
    <message>
        <source>&amp;Stable</source>
        <extracomment>The macro&apos;s mode: only the keys pressed are recorded</extracomment>
        <translation>&amp;Stabil</translation>
    </message>
    <message>
        <source>Stable: only the keys pressed are recorded. A modifier (Shift, Ctrl, Alt, Win) is a key of the macro like any other, and releasing it adds nothing.</source>
        <translation>Stabil: Nur die gedrückten Tasten werden aufgezeichnet. Eine Sondertaste (Shift, Ctrl, Alt, Win) ist eine Taste des Makros wie jede andere, und ihr Loslassen fügt nichts hinzu.</translation>
    </message>
    <message>
        <source>&amp;Typing</source>
        <extracomment>The macro&apos;s mode: the keys are recorded as they are typed</extracomment>
        <translation>&amp;Tippen</translation>
    </message>
    <message>
        <source>Typing: the keys are recorded as they are typed. A modifier (Shift, Ctrl, Alt, Win) goes down when pressed and stays down until its release, which is recorded as a key of its own (L-Shift Up ...).</source>
        <translation>Tippen: Die Tasten werden so aufgezeichnet, wie sie getippt werden. Eine Sondertaste (Shift, Ctrl, Alt, Win) wird beim Drücken gedrückt und bleibt es bis zum Loslassen, das als eigene Taste aufgezeichnet wird (L-Shift Up ...).</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <extracomment>Edit the macro&apos;s slot that has the focus</extracomment>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Insert</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>C&amp;lear All</source>
        <extracomment>Empty every slot of the macro</extracomment>
        <translation>Alles lee&amp;ren</translation>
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
        <translation>Makro wählen</translation>
    </message>
    <message>
        <source>Macros</source>
        <translation>Makros</translation>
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
        <source>1 layout key outside the matrix</source>
        <translation>1 Layouttaste außerhalb der Matrix</translation>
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
    <message>
        <source>Key Table Files (*.asm)</source>
        <translation>Tastentabellen-Dateien (*.asm)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message numerus="yes">
        <source>%1: %Ln positions</source>
        <translation>
            <numerusform>%1: %Ln Position</numerusform>
            <numerusform>%1: %Ln Positionen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln layout keys outside the matrix</source>
        <translation>
            <numerusform>%Ln Layouttaste außerhalb der Matrix</numerusform>
            <numerusform>%Ln Layouttasten außerhalb der Matrix</numerusform>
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
Bearbeitet die Tastentabellen der Tavrix-Tastatur-Encoder-Chips.<byte value="xd"/>
Erstellt mit Qt %2, läuft mit Qt %3.<byte value="xd"/>
<byte value="xd"/>
%4</translation>
    </message>
    <message>
        <source>Choose Keyboard Layout</source>
        <translation>Tastaturlayout wählen</translation>
    </message>
    <message>
        <source>Keyboard Layouts (*.json)</source>
        <translation>Tastaturlayouts (*.json)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no longer there; it is taken off the list.</source>
        <translation>„%1“ ist nicht mehr vorhanden und wird aus der Liste entfernt.</translation>
    </message>
    <message>
        <source>Preview — %1</source>
        <extracomment>%1 describes the table: its type and file</extracomment>
        <translation>Vorschau — %1</translation>
    </message>
</context>
<context>
    <name>tavrix::NewTableDialog</name>
    <message>
        <source>&amp;8 x 8 Matrix</source>
        <translation>&amp;8 x 8-Matrix</translation>
    </message>
    <message>
        <source>&amp;16 x 8 Matrix</source>
        <translation>&amp;16 x 8-Matrix</translation>
    </message>
    <message>
        <source>&amp;20 x 12 Matrix</source>
        <translation>&amp;20 x 12-Matrix</translation>
    </message>
    <message>
        <source>&amp;Combo</source>
        <extracomment>The table type&apos;s option that lets keys send mouse buttons</extracomment>
        <translation>&amp;Combo</translation>
    </message>
    <message>
        <source>mouse buttons assignable</source>
        <translation>Maustasten zuweisbar</translation>
    </message>
    <message>
        <source>&amp;Multimedia</source>
        <translation>&amp;Multimedia</translation>
    </message>
    <message>
        <source>Multimedia keys assignable</source>
        <translation>Multimediatasten zuweisbar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>tavrix::OkCancelButtons</name>
    <message>
        <source>OK or Cancel</source>
        <translation>OK oder Abbrechen</translation>
    </message>
</context>
<context>
    <name>tavrix::OutsideChanges</name>
    <message>
        <source>&quot;%1&quot; was changed by another program since you opened it. Overwrite it?</source>
        <translation>„%1“ wurde seit dem Öffnen von einem anderen Programm geändert. Möchten Sie die Datei überschreiben?</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Überschreiben</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was deleted or moved away since you opened it. It is saved again where it was.</source>
        <translation>„%1“ wurde seit dem Öffnen gelöscht oder verschoben. Die Datei wird erneut am alten Ort gespeichert.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was changed by another program. Reload it?</source>
        <translation>„%1“ wurde von einem anderen Programm geändert. Möchten Sie die Datei neu laden?</translation>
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
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Matrix position already assigned on other FN level<byte value="xd"/>
Overwrite?</source>
        <translation>Matrixposition ist auf einer anderen FN-Ebene bereits belegt<byte value="xd"/>
Überschreiben?</translation>
    </message>
    <message>
        <source>Out of Macros!</source>
        <translation>Keine Makros mehr frei!</translation>
    </message>
    <message>
        <source>The name of &quot;%1&quot; holds a line break, which the table&apos;s header cannot keep. Rename the file and choose it again.</source>
        <translation>Der Name von „%1“ enthält einen Zeilenumbruch, den der Kopf der Tabelle nicht aufnehmen kann. Benennen Sie die Datei um und wählen Sie sie erneut.</translation>
    </message>
</context>
<context>
    <name>tavrix::TableTypeDialog</name>
    <message>
        <source>%1 or %2</source>
        <extracomment>The last two items of a list of alternatives, such as &quot;8x8, 16x8 or 20x12&quot;</extracomment>
        <translation>%1 oder %2</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between items of a list</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>This table does not carry over to %1 unchanged:<byte value="xd"/>
</source>
        <translation>Diese Tabelle kann nicht unverändert für %1 umgewandelt werden:<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Umwandeln</translation>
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
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>C&amp;hip:</source>
        <translation>C&amp;hip:</translation>
    </message>
    <message>
        <source>Ma&amp;trix:</source>
        <translation>Ma&amp;trix:</translation>
    </message>
    <message>
        <source>%1 takes only %2 tables</source>
        <extracomment>%1 is a chip, %2 one or more matrices: &quot;Tavrix Mirsk takes only 8x8 tables&quot;</extracomment>
        <translation>%1 unterstützt nur die Matrix %2</translation>
    </message>
    <message>
        <source>%1 has no %2 table</source>
        <extracomment>%1 is a chip, %2 one or more matrices: &quot;Tavrix Pentra has no 8x8 table&quot;</extracomment>
        <translation>%1 kennt keine Tabelle mit Matrix %2</translation>
    </message>
    <message>
        <source>no Combo on %1 tables</source>
        <extracomment>%1 is a chip or a matrix: &quot;no Combo on 20x12 tables&quot;</extracomment>
        <translation>kein Combo bei %1-Tabellen</translation>
    </message>
    <message>
        <source>%1 has no %2 matrix:
the table becomes %3.</source>
        <extracomment>%1 is a chip, %2 and %3 matrices: &quot;Tavrix Quesk has no 8x8 matrix: the table becomes 16x8.&quot;</extracomment>
        <translation>%1 hat keine Matrix %2:
Die Tabelle wird zu %3.</translation>
    </message>
</context>
</TS>
