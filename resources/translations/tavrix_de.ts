<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AllChipsDownload</name>
    <message>
        <source>Downloading to 1 chip...</source>
        <translation>Übertragung auf 1 Chip...</translation>
    </message>
    <message numerus="yes">
        <source>Downloading to %Ln chips...</source>
        <translation>
            <numerusform>Übertragung auf %Ln Chip...</numerusform>
            <numerusform>Übertragung auf %Ln Chips...</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ChipAccessDialog</name>
    <message>
        <source>Set Up Chip Access</source>
        <translation>Chip-Zugriff einrichten</translation>
    </message>
    <message>
        <source>A Tavrix chip is attached that you may not open. This udev rule lets the user at the desk open the chips with vendor ID %1 and a product ID from 0x0100 to 0x01ff. Install writes it as %2, which needs the administrator&apos;s password; udev then applies it to the chips attached.</source>
        <translation>Ein Tavrix-Chip ist angeschlossen, den Sie nicht öffnen dürfen. Diese udev-Regel erlaubt dem Benutzer am Arbeitsplatz, die Chips mit der Hersteller-ID %1 und einer Produkt-ID von 0x0100 bis 0x01ff zu öffnen. Installieren schreibt sie als %2, wozu das Administratorpasswort nötig ist; udev wendet sie dann auf die angeschlossenen Chips an.</translation>
    </message>
    <message>
        <source>&amp;Install</source>
        <translation>&amp;Installieren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>The rule was not installed: tavrix-table, which installs it, was not found.</source>
        <translation>Die Regel wurde nicht installiert: tavrix-table, das sie installiert, wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>The rule was not installed: pkexec (polkit), which asks for the administrator&apos;s password, could not be started.</source>
        <translation>Die Regel wurde nicht installiert: pkexec (polkit), das nach dem Administratorpasswort fragt, konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>The rule was not installed: the administrator&apos;s password was not given.</source>
        <translation>Die Regel wurde nicht installiert: Das Administratorpasswort wurde nicht eingegeben.</translation>
    </message>
    <message>
        <source>The rule could not be installed, or udev did not take it.</source>
        <translation>Die Regel konnte nicht installiert werden, oder udev hat sie nicht übernommen.</translation>
    </message>
    <message>
        <source>Chip access is set up: the chips attached are listed again. A chip still not listed takes the rule once it is plugged in again.</source>
        <translation>Der Chip-Zugriff ist eingerichtet: Die angeschlossenen Chips werden neu aufgeführt. Ein Chip, der noch fehlt, erhält die Regel, sobald Sie ihn erneut einstecken.</translation>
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
    <name>ChipLog</name>
    <message>
        <source>cannot open the log &quot;%1&quot;: %2</source>
        <translation>das Protokoll &quot;%1&quot; kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>%1: not a regular file</source>
        <translation>%1: keine reguläre Datei</translation>
    </message>
    <message>
        <source>cannot write to the log &quot;%1&quot;: %2</source>
        <translation>in das Protokoll &quot;%1&quot; kann nicht geschrieben werden: %2</translation>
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
    <name>ConversionLosses</name>
    <message>
        <source>%1 %2 tables</source>
        <translation>Tabellen für %1 %2</translation>
    </message>
    <message>
        <source>The %1 level is dropped with 1 position in use: %2 have no %1 level.</source>
        <translation>Die Ebene %1 entfällt mit 1 belegten Position: %2 haben keine Ebene %1.</translation>
    </message>
    <message numerus="yes">
        <source>The %1 level is dropped with %Ln positions in use: %2 have no %1 level.</source>
        <translation>
            <numerusform>Die Ebene %1 entfällt mit %Ln belegten Position: %2 haben keine Ebene %1.</numerusform>
            <numerusform>Die Ebene %1 entfällt mit %Ln belegten Positionen: %2 haben keine Ebene %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln more positions keep only their first key.</source>
        <translation>
            <numerusform>%Ln weitere Position behält nur ihre erste Taste.</numerusform>
            <numerusform>%Ln weitere Positionen behalten nur ihre erste Taste.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln more positions that call a macro become empty.</source>
        <translation>
            <numerusform>%Ln weitere Position, die ein Makro aufruft, wird leer.</numerusform>
            <numerusform>%Ln weitere Positionen, die ein Makro aufrufen, werden leer.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln more positions lose their keys.</source>
        <translation>
            <numerusform>%Ln weitere Position verliert ihre Tasten.</numerusform>
            <numerusform>%Ln weitere Positionen verlieren ihre Tasten.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln more positions hold other keys.</source>
        <translation>
            <numerusform>%Ln weitere Position enthält andere Tasten.</numerusform>
            <numerusform>%Ln weitere Positionen enthalten andere Tasten.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 calls macro %2 and becomes empty.</source>
        <translation>%1 ruft Makro %2 auf und wird leer.</translation>
    </message>
    <message>
        <source>%1 loses its key.</source>
        <translation>%1 verliert die Taste.</translation>
    </message>
    <message>
        <source>%1 holds other keys after the conversion.</source>
        <translation>%1 enthält nach der Umwandlung andere Tasten.</translation>
    </message>
    <message>
        <source>The matrix changes from %1 to %2.</source>
        <translation>Die Matrix ändert sich von %1 zu %2.</translation>
    </message>
    <message>
        <source>Combo is dropped: the converted table has no mouse buttons.</source>
        <translation>Combo entfällt: Die umgewandelte Tabelle hat keine Maustasten.</translation>
    </message>
    <message>
        <source>Combo is dropped: %1 have no mouse buttons.</source>
        <translation>Combo entfällt: %1 haben keine Maustasten.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln more macros are dropped.</source>
        <translation>
            <numerusform>%Ln weiteres Makro entfällt.</numerusform>
            <numerusform>%Ln weitere Makros entfallen.</numerusform>
        </translation>
    </message>
    <message>
        <source>Macro %1 is dropped: %2 have no macros.</source>
        <translation>Makro %1 entfällt: %2 haben keine Makros.</translation>
    </message>
    <message>
        <source>Macro %1 is dropped: %2 hold macros 1 to %3 only.</source>
        <translation>Makro %1 entfällt: %2 enthalten nur die Makros 1 bis %3.</translation>
    </message>
    <message>
        <source>Macro %1 does not carry over as it stands.</source>
        <translation>Makro %1 kann nicht unverändert übernommen werden.</translation>
    </message>
    <message numerus="yes">
        <source>%1 loses its %Ln keys.</source>
        <translation>
            <numerusform>%1 verliert seine %Ln Taste.</numerusform>
            <numerusform>%1 verliert seine %Ln Tasten.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 keeps only the first of its %Ln keys.</source>
        <translation>
            <numerusform>%1 behält nur die erste seiner %Ln Taste.</numerusform>
            <numerusform>%1 behält nur die erste seiner %Ln Tasten.</numerusform>
        </translation>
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
    <name>Download</name>
    <message>
        <source>Download complete</source>
        <translation>Übertragung abgeschlossen</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>Übertragung fehlgeschlagen</translation>
    </message>
    <message>
        <source>a desktop user needs the udev rule 70-tavrix.rules to open the chip; &apos;tavrix-table udev-rule --install&apos; installs it, as does Download, Set Up Chip Access... in the editor (see README)</source>
        <translation>ein Desktop-Benutzer braucht die udev-Regel 70-tavrix.rules, um den Chip zu öffnen; &apos;tavrix-table udev-rule --install&apos; installiert sie, ebenso Übertragen, Chip-Zugriff einrichten... im Editor (siehe README)</translation>
    </message>
</context>
<context>
    <name>DownloadAll</name>
    <message>
        <source>Tavrix %1 (%2): ok in %3 ms</source>
        <translation>Tavrix %1 (%2): ok in %3 ms</translation>
    </message>
    <message>
        <source>the table did not go out</source>
        <translation>die Tabelle wurde nicht gesendet</translation>
    </message>
    <message>
        <source>Tavrix %1 (%2): failed: %3</source>
        <translation>Tavrix %1 (%2): fehlgeschlagen: %3</translation>
    </message>
    <message>
        <source>%1 of 1 chip ok</source>
        <translation>%1 von 1 Chip ok</translation>
    </message>
    <message>
        <source>, %1 failed</source>
        <translation>, %1 fehlgeschlagen</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %Ln chips ok</source>
        <translation>
            <numerusform>%1 von %Ln Chip in Ordnung</numerusform>
            <numerusform>%1 von %Ln Chips in Ordnung</numerusform>
        </translation>
    </message>
    <message>
        <source>unplugged after report %1 of %2: the chip holds a part of the table; plug it in and download again</source>
        <translation>nach Report %1 von %2 ausgesteckt: Der Chip enthält einen Teil der Tabelle; stecken Sie ihn ein und übertragen Sie erneut</translation>
    </message>
    <message>
        <source>unplugged before report 1 of %1: nothing reached the chip; plug it in and download again</source>
        <translation>vor Report 1 von %1 ausgesteckt: Nichts hat den Chip erreicht; stecken Sie ihn ein und übertragen Sie erneut</translation>
    </message>
    <message>
        <source>the chip refused report %1 of %2: %3</source>
        <translation>der Chip hat Report %1 von %2 abgelehnt: %3</translation>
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
    <name>FileWrite</name>
    <message>
        <source>not a regular file</source>
        <translation>keine reguläre Datei</translation>
    </message>
    <message>
        <source>is not a key table source any more</source>
        <translation>keine Tastentabellen-Quelldatei mehr</translation>
    </message>
    <message>
        <source>it can only be written in place, and no backup copy of its old text can be made (%1)</source>
        <translation>sie kann nur an Ort und Stelle geschrieben werden, und von ihrem alten Text kann keine Sicherungskopie angelegt werden (%1)</translation>
    </message>
    <message>
        <source>; the old text is kept in &quot;%1&quot;</source>
        <translation>; der alte Text bleibt in „%1“ erhalten</translation>
    </message>
    <message>
        <source>not a regular file but one the kernel makes up</source>
        <translation>keine reguläre Datei, sondern eine, die der Kernel bereitstellt</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was saved, but its folder could not be synced (%2): a crash now may still undo the save</source>
        <translation>&quot;%1&quot; wurde gespeichert, aber sein Ordner konnte nicht synchronisiert werden (%2): Ein Absturz jetzt kann das Speichern noch rückgängig machen</translation>
    </message>
</context>
<context>
    <name>KeyLayout</name>
    <message>
        <source>row %1, key %2: %3</source>
        <translation>Reihe %1, Taste %2: %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number</source>
        <translation>„%1“ ist keine Zahl</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is out of range</source>
        <translation>„%1“ liegt außerhalb des gültigen Bereichs</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is negative</source>
        <translation>„%1“ ist negativ</translation>
    </message>
    <message>
        <source>a rotation (&quot;r&quot;, &quot;rx&quot;, &quot;ry&quot;) may only start a row</source>
        <translation>eine Drehung („r“, „rx“, „ry“) darf nur am Anfang einer Reihe stehen</translation>
    </message>
    <message>
        <source>&quot;d&quot; is not true or false</source>
        <translation>„d“ ist weder true noch false</translation>
    </message>
    <message>
        <source>the %1 &quot;%2&quot; is not &quot;%3&quot; with two numbers from 0 to %4</source>
        <translation>die Angabe %1 „%2“ hat nicht die Form „%3“ mit zwei Zahlen von 0 bis %4</translation>
    </message>
    <message>
        <source>more than %1 keys, too many for a keyboard</source>
        <translation>mehr als %1 Tasten, zu viele für eine Tastatur</translation>
    </message>
    <message>
        <source>neither a legend string nor a property object</source>
        <translation>weder eine Beschriftung (Zeichenkette) noch ein Eigenschaftsobjekt</translation>
    </message>
    <message>
        <source>row %1: the keyboard&apos;s metadata may only come first</source>
        <translation>Reihe %1: Die Metadaten der Tastatur dürfen nur am Anfang stehen</translation>
    </message>
    <message>
        <source>row %1: not an array of keys</source>
        <translation>Reihe %1: kein Array von Tasten</translation>
    </message>
    <message>
        <source>&quot;labels&quot; entry %1: </source>
        <translation>„labels“, Eintrag %1: </translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>a name is not a string</source>
        <translation>ein Name ist keine Zeichenkette</translation>
    </message>
    <message>
        <source>the list of names is empty</source>
        <translation>die Liste der Namen ist leer</translation>
    </message>
    <message>
        <source>neither a name nor a list of names</source>
        <translation>weder ein Name noch eine Liste von Namen</translation>
    </message>
    <message>
        <source>neither a layout (an array of rows) nor a definition with a &quot;layouts&quot; object</source>
        <translation>weder ein Layout (ein Array von Reihen) noch eine Definition mit einem „layouts“-Objekt</translation>
    </message>
    <message>
        <source>&quot;layouts&quot; has no &quot;keymap&quot; array</source>
        <translation>„layouts“ hat kein „keymap“-Array</translation>
    </message>
    <message>
        <source>&quot;labels&quot; is not an array</source>
        <translation>„labels“ ist kein Array</translation>
    </message>
    <message>
        <source>larger than %1 MiB, too large to be a keyboard layout</source>
        <translation>größer als %1 MiB, zu groß für ein Tastaturlayout</translation>
    </message>
    <message>
        <source>not JSON: %1 at byte %2</source>
        <translation>kein JSON: %1 bei Byte %2</translation>
    </message>
    <message>
        <source>neither a layout (an array of rows) nor a definition</source>
        <translation>weder ein Layout (ein Array von Reihen) noch eine Definition</translation>
    </message>
    <message>
        <source>is too large to be a keyboard layout</source>
        <translation>zu groß für ein Tastaturlayout</translation>
    </message>
    <message>
        <source>WARNING: 1 layout key lies outside the %1 matrix:%2</source>
        <translation>WARNUNG: 1 Layouttaste liegt außerhalb der Matrix %1:%2</translation>
    </message>
    <message numerus="yes">
        <source>WARNING: %Ln layout keys lie outside the %1 matrix:%2</source>
        <translation>
            <numerusform>WARNUNG: %Ln Layouttaste liegt außerhalb der Matrix %1:%2</numerusform>
            <numerusform>WARNUNG: %Ln Layouttasten liegen außerhalb der Matrix %1:%2</numerusform>
        </translation>
    </message>
    <message>
        <source>Group %1</source>
        <translation>Gruppe %1</translation>
    </message>
    <message>
        <source>Option %1</source>
        <translation>Option %1</translation>
    </message>
    <message>
        <source>group %1 (%2)</source>
        <extracomment>%1 is a layout option group&apos;s number as --option takes it, %2 its name</extracomment>
        <translation>Gruppe %1 (%2)</translation>
    </message>
    <message>
        <source>group %1</source>
        <translation>Gruppe %1</translation>
    </message>
    <message>
        <source>the layout has no options</source>
        <translation>das Layout hat keine Optionen</translation>
    </message>
    <message>
        <source>the layout has no group %1</source>
        <translation>das Layout hat keine Gruppe %1</translation>
    </message>
    <message>
        <source>%1 has no option %2</source>
        <extracomment>%1 is &quot;group 0 (Split Backspace)&quot;, %2 the option&apos;s number</extracomment>
        <translation>%1 hat keine Option %2</translation>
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
    <message>
        <source>The table&apos;s header chooses layout options the layout does not have:<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
Those groups show their option 0. The layout&apos;s options are:<byte value="xd"/>
%2</source>
        <extracomment>%1 lists the options the layout lacks, one a line (&quot;0,5: group 0 (Split Backspace) has no option 5&quot;), %2 the layout&apos;s groups and options, one group a line</extracomment>
        <translation>Der Kopf der Tabelle wählt Layout-Optionen, die das Layout nicht hat:<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
Diese Gruppen zeigen ihre Option 0. Die Optionen des Layouts sind:<byte value="xd"/>
%2</translation>
    </message>
</context>
<context>
    <name>LayoutLegends</name>
    <message>
        <source>not a keyboard layout name: use LAYOUT or LAYOUT(VARIANT) of letters, digits, &apos;_&apos;, &apos;+&apos; and &apos;-&apos;, such as de or de(nodeadkeys)</source>
        <translation>kein Name eines Tastaturlayouts: Verwenden Sie LAYOUT oder LAYOUT(VARIANT) aus Buchstaben, Ziffern, &apos;_&apos;, &apos;+&apos; und &apos;-&apos;, etwa de oder de(nodeadkeys)</translation>
    </message>
    <message>
        <source>not a keyboard layout name: layouts and variants are letters, digits, &apos;_&apos;, &apos;+&apos; and &apos;-&apos;</source>
        <translation>kein Name eines Tastaturlayouts: Layouts und Varianten bestehen aus Buchstaben, Ziffern, &apos;_&apos;, &apos;+&apos; und &apos;-&apos;</translation>
    </message>
    <message>
        <source>the keyboard layouts cannot be read (xkbcommon has no context)</source>
        <translation>die Tastaturlayouts können nicht gelesen werden (xkbcommon hat keinen Kontext)</translation>
    </message>
    <message>
        <source>no keyboard layout &quot;%1&quot;</source>
        <translation>kein Tastaturlayout „%1“</translation>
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
    <name>PosixFile</name>
    <message>
        <source>is not a regular file</source>
        <translation>keine reguläre Datei</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>„%1“ kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>„%1“ kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>it is a link another user put in a shared folder</source>
        <translation>es ist eine Verknüpfung, die ein anderer Benutzer in einen gemeinsamen Ordner gelegt hat</translation>
    </message>
</context>
<context>
    <name>ProgressLine</name>
    <message>
        <source>programming 1 chip: %1 %</source>
        <translation>1 Chip wird programmiert: %1 %</translation>
    </message>
    <message numerus="yes">
        <source>programming %Ln chips: %1 %</source>
        <translation>
            <numerusform>%Ln Chip wird programmiert: %1 %</numerusform>
            <numerusform>%Ln Chips werden programmiert: %1 %</numerusform>
        </translation>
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
    <message>
        <source>The keys cannot take the legends of this layout: %1.<byte value="xd"/>
<byte value="xd"/>
They keep the names they have.</source>
        <translation>Die Tasten können die Beschriftungen dieses Layouts nicht übernehmen: %1.<byte value="xd"/>
<byte value="xd"/>
Sie behalten ihre bisherigen Namen.</translation>
    </message>
    <message>
        <source>Chip vendor ID</source>
        <translation>Chip-Hersteller-ID</translation>
    </message>
</context>
<context>
    <name>RecoveryCopy</name>
    <message>
        <source>no folder for it can be made</source>
        <translation>es kann kein Ordner dafür angelegt werden</translation>
    </message>
    <message>
        <source>no private folder can be made at &quot;%1&quot;</source>
        <translation>unter &quot;%1&quot; kann kein privater Ordner angelegt werden</translation>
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
    <name>SaveBackups</name>
    <message>
        <source>no folder for a backup</source>
        <translation>kein Ordner für eine Sicherungskopie</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>not a regular file</source>
        <translation>keine reguläre Datei</translation>
    </message>
    <message>
        <source>larger than any settings file</source>
        <translation>größer als jede Einstellungsdatei</translation>
    </message>
    <message>
        <source>the settings file &quot;%1&quot; is not read (%2); this run starts with no settings and keeps none</source>
        <translation>die Einstellungsdatei &quot;%1&quot; wird nicht gelesen (%2); dieser Lauf beginnt ohne Einstellungen und behält keine</translation>
    </message>
</context>
<context>
    <name>SourceFile</name>
    <message>
        <source>is too large to be a key table source</source>
        <translation>zu groß für eine Tastentabellen-Quelldatei</translation>
    </message>
    <message>
        <source>is too large to be a key table source (%1 MiB)</source>
        <translation>zu groß für eine Tastentabellen-Quelldatei (%1 MiB)</translation>
    </message>
</context>
<context>
    <name>SourceRecognition</name>
    <message>
        <source>no data lines found</source>
        <translation>keine Datenzeilen gefunden</translation>
    </message>
    <message>
        <source>binary data</source>
        <translation>Binärdaten</translation>
    </message>
    <message>
        <source>not a key table source (%1)</source>
        <translation>keine Tastentabellen-Quelldatei (%1)</translation>
    </message>
</context>
<context>
    <name>SourceSave</name>
    <message>
        <source>the text would be larger than a key table source may be (%1 MiB)</source>
        <translation>der Text wäre größer, als eine Tastentabellen-Quelldatei sein darf (%1 MiB)</translation>
    </message>
</context>
<context>
    <name>SourceScanner</name>
    <message>
        <source>ERROR</source>
        <translation>FEHLER</translation>
    </message>
    <message>
        <source>WARNING</source>
        <translation>WARNUNG</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: %2 at %3:%4 [%5]</source>
        <translation>%1: %2 bei %3:%4 [%5]</translation>
    </message>
</context>
<context>
    <name>SourceSurprises</name>
    <message>
        <source>line %1 holds 1 number where lines %2 and %3 hold %4</source>
        <translation>In Zeile %1 steht 1 Zahl, in den Zeilen %2 und %3 je %4</translation>
    </message>
    <message numerus="yes">
        <source>line %1 holds %Ln numbers where lines %2 and %3 hold %4</source>
        <translation>
            <numerusform>In Zeile %1 steht %Ln Zahl, in den Zeilen %2 und %3 je %4</numerusform>
            <numerusform>In Zeile %1 stehen %Ln Zahlen, in den Zeilen %2 und %3 je %4</numerusform>
        </translation>
    </message>
    <message>
        <source>the file holds %1 of %2 bytes; the rest reads as empty and a save appends it</source>
        <translation>die Datei enthält %1 von %2 Bytes; der Rest wird als leer gelesen und beim Speichern angehängt</translation>
    </message>
</context>
<context>
    <name>TableDocument</name>
    <message>
        <source>NUL byte in the text, kept as it is</source>
        <translation>NUL-Byte im Text, unverändert belassen</translation>
    </message>
    <message>
        <source>No table is loaded</source>
        <translation>Keine Tabelle geladen</translation>
    </message>
</context>
<context>
    <name>TableSource</name>
    <message>
        <source>unknown Size</source>
        <translation>unbekannte Größe</translation>
    </message>
    <message>
        <source>wrong number</source>
        <translation>falsche Zahl</translation>
    </message>
    <message>
        <source>more than %1 bytes in table</source>
        <translation>mehr als %1 Bytes in der Tabelle</translation>
    </message>
    <message>
        <source>number too big</source>
        <translation>Zahl zu groß</translation>
    </message>
</context>
<context>
    <name>TableTemplate</name>
    <message>
        <source>line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no position ROW,COL</source>
        <translation>&apos;%1&apos; ist keine Position ZEILE,SPALTE</translation>
    </message>
    <message>
        <source>position %1 is given twice</source>
        <translation>Position %1 ist zweimal angegeben</translation>
    </message>
    <message>
        <source>no key is named &apos;%1&apos;</source>
        <translation>keine Taste heißt &apos;%1&apos;</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no table type</source>
        <translation>&apos;%1&apos; ist kein Tabellentyp</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no line of a template</source>
        <translation>&apos;%1&apos; ist keine Zeile einer Vorlage</translation>
    </message>
    <message>
        <source>the template names no type</source>
        <translation>die Vorlage nennt keinen Typ</translation>
    </message>
    <message>
        <source>no matrix holds a grid of %1 x %2</source>
        <translation>keine Matrix fasst ein Raster von %1 x %2</translation>
    </message>
    <message>
        <source>the %1 matrix holds no grid of %2 x %3</source>
        <translation>die %1-Matrix fasst kein Raster von %2 x %3</translation>
    </message>
    <message>
        <source>position %1,%2 lies outside the %3 matrix</source>
        <translation>Position %1,%2 liegt außerhalb der %3-Matrix</translation>
    </message>
</context>
<context>
    <name>TableTool</name>
    <message>
        <source>no chip was programmed</source>
        <translation>es wurde kein Chip programmiert</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <translation>Warnung: %1</translation>
    </message>
    <message>
        <source>%1 names no table type; give one with --chip C --matrix M [--combo]</source>
        <translation>%1 nennt keinen Tabellentyp; geben Sie einen mit --chip C --matrix M [--combo] an</translation>
    </message>
    <message>
        <source>  hint: give --no-backup to write it all the same
</source>
        <translation>  Hinweis: Geben Sie --no-backup an, um sie trotzdem zu schreiben
</translation>
    </message>
    <message>
        <source>the table already is a %1 table; nothing converted, nothing written</source>
        <translation>die Tabelle ist bereits eine %1-Tabelle; nichts umgewandelt, nichts geschrieben</translation>
    </message>
    <message>
        <source>the table already is of that type (%1); nothing converted, nothing written</source>
        <translation>die Tabelle hat bereits diesen Typ (%1); nichts umgewandelt, nichts geschrieben</translation>
    </message>
    <message>
        <source>nothing was written: converting %1 in place would lose what is named above; give -o OUT, or --force to overwrite it</source>
        <translation>es wurde nichts geschrieben: Beim Umwandeln von %1 an Ort und Stelle ginge verloren, was oben genannt ist; geben Sie -o OUT an oder --force, um die Datei zu überschreiben</translation>
    </message>
    <message>
        <source>not listed: %1: it has no feature report</source>
        <translation>nicht aufgeführt: %1: hat keinen Feature-Report</translation>
    </message>
    <message>
        <source>not listed: %1: cannot be opened: %2</source>
        <translation>nicht aufgeführt: %1: kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>no chip &apos;Tavrix %1&apos; (%2 attached)</source>
        <translation>kein Chip &apos;Tavrix %1&apos; (%2 angeschlossen)</translation>
    </message>
    <message>
        <source>no Tavrix chip attached (vendor %1 from %2)</source>
        <translation>kein Tavrix-Chip angeschlossen (Hersteller %1 aus %2)</translation>
    </message>
    <message>
        <source>no Tavrix chip attached (vendor %1 from %2, products 0x0100 to 0x01ff)
  hint: to look for another vendor ID, give --vendor-id ID, set %3, choose Options, Chip Vendor ID... in the editor, or write &apos;vendor-id = ID&apos; in %4</source>
        <translation>kein Tavrix-Chip angeschlossen (Hersteller %1 aus %2, Produkte 0x0100 bis 0x01ff)
  Hinweis: Um nach einer anderen Hersteller-ID zu suchen, geben Sie --vendor-id ID an, setzen Sie %3, wählen Sie im Editor Optionen, Chip-Hersteller-ID... oder schreiben Sie &apos;vendor-id = ID&apos; in %4</translation>
    </message>
    <message>
        <source>  hint: %1</source>
        <translation>  Hinweis: %1</translation>
    </message>
    <message>
        <source>%1: an interrupted save left the old text in &quot;%2&quot;; move it over the file to restore it</source>
        <translation>%1: Ein abgebrochener Speichervorgang hat den alten Text in &quot;%2&quot; hinterlassen; verschieben Sie ihn über die Datei, um sie wiederherzustellen</translation>
    </message>
    <message>
        <source>new: &quot;%1&quot; exists; give --force to replace it with an empty table</source>
        <translation>new: &quot;%1&quot; ist vorhanden; geben Sie --force an, um die Datei durch eine leere Tabelle zu ersetzen</translation>
    </message>
    <message>
        <source>no key is named &apos;%1&apos;</source>
        <translation>keine Taste namens &apos;%1&apos;</translation>
    </message>
    <message>
        <source>no key is named &apos;%1&apos; (%2?)</source>
        <translation>keine Taste namens &apos;%1&apos; (%2?)</translation>
    </message>
    <message>
        <source>Try &apos;tavrix-table --help&apos;.</source>
        <translation>Siehe &apos;tavrix-table --help&apos;.</translation>
    </message>
    <message>
        <source>cannot write to standard output</source>
        <translation>in die Standardausgabe kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>%1 has no level %2 (levels 0 to %3)</source>
        <translation>%1 hat keine Ebene %2 (Ebenen 0 bis %3)</translation>
    </message>
    <message>
        <source>no paper is named &apos;%1&apos; (A4, Letter, Legal, A3, A5, B5, Tabloid...)</source>
        <translation>kein Papierformat namens &apos;%1&apos; (A4, Letter, Legal, A3, A5, B5, Tabloid...)</translation>
    </message>
    <message>
        <source>%1: cannot be opened: %2</source>
        <translation>%1: kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>tavrix-table: programming each Tavrix chip as it is plugged in; Ctrl+C ends</source>
        <translation>tavrix-table: Jeder Tavrix-Chip wird beim Einstecken programmiert; Strg+C beendet</translation>
    </message>
    <message>
        <source>tavrix-table: programming each Tavrix chip as it is plugged in, 1 chip; Ctrl+C ends</source>
        <translation>tavrix-table: Jeder Tavrix-Chip wird beim Einstecken programmiert, 1 Chip; Strg+C beendet</translation>
    </message>
    <message>
        <source>cannot wait for chips: %1</source>
        <translation>auf Chips kann nicht gewartet werden: %1</translation>
    </message>
    <message>
        <source>tavrix-table: finishing the chips being programmed; Ctrl+C again ends at once</source>
        <translation>tavrix-table: Die Chips in Programmierung werden fertiggestellt; erneutes Strg+C beendet sofort</translation>
    </message>
    <message>
        <source>SOURCE_DATE_EPOCH is not a number of seconds: &apos;%1&apos;</source>
        <translation>SOURCE_DATE_EPOCH ist keine Anzahl Sekunden: &apos;%1&apos;</translation>
    </message>
    <message numerus="yes">
        <source>tavrix-table: programming each Tavrix chip as it is plugged in, %Ln chips; Ctrl+C ends</source>
        <translation>
            <numerusform>tavrix-table: Jeder Tavrix-Chip wird beim Einstecken programmiert, %Ln Chip; Strg+C beendet</numerusform>
            <numerusform>tavrix-table: Jeder Tavrix-Chip wird beim Einstecken programmiert, %Ln Chips; Strg+C beendet</numerusform>
        </translation>
    </message>
    <message>
        <source>tavrix-table: watching udev&apos;s device events</source>
        <translation>tavrix-table: Die Geräteereignisse von udev werden beobachtet</translation>
    </message>
    <message>
        <source>tavrix-table: no udev daemon runs; watching the kernel&apos;s device events</source>
        <translation>tavrix-table: Kein udev-Dienst läuft; die Geräteereignisse des Kernels werden beobachtet</translation>
    </message>
    <message>
        <source>tavrix-table: no device events to be had; looking for chips every second</source>
        <translation>tavrix-table: Keine Geräteereignisse verfügbar; jede Sekunde wird nach Chips gesucht</translation>
    </message>
    <message>
        <source>no Tavrix chip attached (vendor %1 from %2, products 0x0100 to 0x01ff)</source>
        <translation>kein Tavrix-Chip angeschlossen (Hersteller %1 aus %2, Produkte 0x0100 bis 0x01ff)</translation>
    </message>
    <message>
        <source>installing the rule needs root: run it with sudo, or install pkexec (polkit)</source>
        <translation>zum Installieren der Regel sind Root-Rechte nötig: Führen Sie den Befehl mit sudo aus oder installieren Sie pkexec (polkit)</translation>
    </message>
    <message>
        <source>the rule was not installed: the administrator&apos;s password was not given</source>
        <translation>die Regel wurde nicht installiert: Das Administratorpasswort wurde nicht eingegeben</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no group name: lower-case letters, digits, &apos;_&apos; and &apos;-&apos;, a letter or &apos;_&apos; first, at most 32</source>
        <translation>&apos;%1&apos; ist kein Gruppenname: Kleinbuchstaben, Ziffern, &apos;_&apos; und &apos;-&apos;, zuerst ein Buchstabe oder &apos;_&apos;, höchstens 32</translation>
    </message>
    <message>
        <source>there is no group &apos;%1&apos; on this system; create it or name another</source>
        <translation>auf diesem System gibt es keine Gruppe &apos;%1&apos;; legen Sie sie an oder nennen Sie eine andere</translation>
    </message>
    <message>
        <source>installed %1</source>
        <translation>%1 installiert</translation>
    </message>
    <message>
        <source>the rule is in place, but udev did not take it: %1; it applies once udev runs and the chip is plugged in again</source>
        <translation>die Regel ist installiert, aber udev hat sie nicht übernommen: %1; sie gilt, sobald udev läuft und der Chip erneut eingesteckt wird</translation>
    </message>
    <message>
        <source>udev has reloaded its rules and applied them to the chips attached</source>
        <translation>udev hat seine Regeln neu geladen und auf die angeschlossenen Chips angewendet</translation>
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
Gerätebefehle:
  devices [--dry-run] [--vendor-id ID]
                  die Chips auflisten, die das Menü Übertragen auflisten würde
                  (&apos;Tavrix N&apos; mit Hersteller-ID, Produkt-ID und Gerätepfad),
                  und jedes Gerät mit den IDs eines Chips, das nicht geöffnet
                  werden konnte, mit dem Grund; --dry-run listet stattdessen
                  einen virtuellen Chip auf
  download FILE [--device N | --all | --watch [--count N]] [--log LOG.csv]
                [--vendor-id ID]
                [--dry-run [--chips N] [--report-ms T] [--fail-chip N:K]]
                [--chip C --matrix M [--combo]]
                  FILE lesen, wie check es tut, und die Tabelle, wie FILE sie
                  enthält, an den Chip &apos;Tavrix N&apos; senden
                  (Vorgabe 0); --dry-run sendet sie an einen virtuellen Chip und
                  gibt jeden Report als Hex-Bytes aus; --all sendet sie an alle
                  Chips zugleich und gibt für jeden eine Zeile aus, sobald er
                  fertig ist (&apos;Tavrix N (PATH): ok in T ms&apos; oder
                  &apos;Tavrix N (PATH): fehlgeschlagen: REASON&apos;), dann, wie viele
                  sie angenommen haben; --watch programmiert jeden Chip, sobald
                  er eingesteckt wird (einmal, solange er steckt; je eine Zeile,
                  nummeriert in der Reihenfolge des Eintreffens), bis --count N
                  Chips fertig sind oder Strg+C gedrückt wird, und sagt dann,
                  wie viele sie angenommen haben; --log hängt je Chip eine
                  CSV-Zeile an LOG.csv an (Zeit, Gerätedatei, Seriennummer,
                  Tabellendatei, SHA-256 des Abbilds, Ergebnis, Grund);
                  --chips N gibt dem Probelauf N virtuelle Chips (0 bis 128,
                  Vorgabe 1; eine Überwachung steckt sie nacheinander ein),
                  --report-ms T lässt jeden T ms je Report brauchen (0 bis
                  1000), wie es ein echter Chip tut, --fail-chip N:K lässt den
                  virtuellen Chip N seinen Report K (ab 0) verweigern
  udev-rule [--group GROUP] [--install] [--vendor-id ID]
                  die udev-Regel ausgeben, mit der ein Desktop-Benutzer die
                  Chips öffnen kann; mit --group GROUP können stattdessen die
                  Mitglieder von GROUP (plugdev) sie öffnen, für einen
                  Arbeitsplatz ohne Desktop-Sitzung; --install legt die Regel
                  als /etc/udev/rules.d/70-tavrix.rules an (über pkexec, wenn
                  nicht als root aufgerufen), lädt udev neu und wendet sie auf
                  die angeschlossenen Chips an
  Exit-Status: 0 gesendet, 1 ein Report ist fehlgeschlagen, 2 ein Aufruf- oder
  Dateifehler oder kein solcher Chip; mit --all oder --watch 1, wenn ein Chip
  oder seine Protokollzeile fehlgeschlagen ist, 2, wenn kein Chip da war.

Chips sind die Geräte mit der geltenden USB-Hersteller-ID, geschrieben als
0x1234 oder 4660, und zwar der ersten von: --vendor-id ID; der
Umgebungsvariablen TAVRIX_VENDOR_ID; Optionen, Chip-Hersteller-ID... im
Editor; einer Zeile &apos;vendor-id = ID&apos; in /etc/tavrix/tavrix.conf (oder in der
Datei, die TAVRIX_CONFIG nennt); der eingebauten ID %1.
Ein Wert, der keine Hersteller-ID ist, ist ein Aufruffehler.
</translation>
    </message>
    <message>
        <source>The layout&apos;s options (--option GROUP,OPTION):</source>
        <translation>Die Optionen des Layouts (--option GRUPPE,OPTION):</translation>
    </message>
    <message>
        <source>--option needs a keyboard layout: the table&apos;s header names none and --layout is not given</source>
        <translation>--option braucht ein Tastaturlayout: Der Kopf der Tabelle nennt keines, und --layout ist nicht angegeben</translation>
    </message>
    <message>
        <source>group %1 is chosen already by --option %1,%2</source>
        <extracomment>%1 is the group&apos;s number, %2 the option the first --option chose</extracomment>
        <translation>Gruppe %1 ist schon durch --option %1,%2 gewählt</translation>
    </message>
    <message>
        <source>the table&apos;s layout line chooses %1; option 0 is drawn</source>
        <translation>die Layout-Zeile der Tabelle wählt %1; Option 0 wird gezeichnet</translation>
    </message>
    <message>
        <source>%1 may be torn: an interrupted save left its old text in &quot;%2&quot;; move it over the file to restore it, or remove it to take the file as it is</source>
        <translation>%1 ist womöglich zerrissen: Ein abgebrochener Speichervorgang hat ihren alten Text in &quot;%2&quot; hinterlassen; verschieben Sie ihn über die Datei, um sie wiederherzustellen, oder entfernen Sie ihn, um die Datei so zu nehmen, wie sie ist</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was saved, but standard output could not be written</source>
        <translation>&quot;%1&quot; wurde gespeichert, aber die Standardausgabe konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>new: template %1: %2</source>
        <translation>new: Vorlage %1: %2</translation>
    </message>
    <message>
        <source>new: &quot;%1&quot; is the name of the template&apos;s layout; name the table *.asm</source>
        <translation>new: &quot;%1&quot; ist der Name der Tastaturbelegung der Vorlage; nennen Sie die Tabelle *.asm</translation>
    </message>
    <message>
        <source>new: &quot;%1&quot; exists; give --force to replace it with the template&apos;s table</source>
        <translation>new: &quot;%1&quot; ist vorhanden; geben Sie --force an, um die Datei durch die Tabelle der Vorlage zu ersetzen</translation>
    </message>
    <message>
        <source>new: &quot;%1&quot; exists; give --force to replace it with the template&apos;s layout</source>
        <translation>new: &quot;%1&quot; ist vorhanden; geben Sie --force an, um die Datei durch die Tastaturbelegung der Vorlage zu ersetzen</translation>
    </message>
</context>
<context>
    <name>TableToolArgs</name>
    <message>
        <source>convert cannot make that table: %1</source>
        <translation>convert kann diese Tabelle nicht erstellen: %1</translation>
    </message>
    <message>
        <source>%1 takes no options (&apos;%2&apos;)</source>
        <translation>%1 nimmt keine Optionen an (&apos;%2&apos;)</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>unbekannte Option &apos;%1&apos;</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not an option of %2</source>
        <translation>&apos;%1&apos; ist keine Option von %2</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>Option &apos;%1&apos; erfordert einen Wert</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value, not the option &apos;%2&apos;</source>
        <translation>Option &apos;%1&apos; erfordert einen Wert, nicht die Option &apos;%2&apos;</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; given twice</source>
        <translation>Option &apos;%1&apos; doppelt angegeben</translation>
    </message>
    <message>
        <source>-o needs a file name, not &apos;&apos;</source>
        <translation>-o erfordert einen Dateinamen, nicht &apos;&apos;</translation>
    </message>
    <message>
        <source>--layout needs a file name, not &apos;&apos;</source>
        <translation>--layout erfordert einen Dateinamen, nicht &apos;&apos;</translation>
    </message>
    <message>
        <source>--width needs a number of pixels from 1 to %1, not &apos;%2&apos;</source>
        <translation>--width erfordert eine Anzahl Pixel von 1 bis %1, nicht &apos;%2&apos;</translation>
    </message>
    <message>
        <source>--dpi needs a number of pixels per inch from 10 to 2400, not &apos;%1&apos;</source>
        <translation>--dpi erfordert eine Anzahl Pixel pro Zoll von 10 bis 2400, nicht &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--levels takes &apos;all&apos; (every level on each key), not &apos;%1&apos;</source>
        <translation>--levels nimmt &apos;all&apos; (alle Ebenen auf jeder Taste), nicht &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--option needs GROUP,OPTION such as 0,1, not &apos;%1&apos;</source>
        <translation>--option erfordert GROUP,OPTION wie 0,1, nicht &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--level needs a level number 0, 1 or 2, not &apos;%1&apos;</source>
        <translation>--level erfordert eine Ebenennummer 0, 1 oder 2, nicht &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--device needs a chip number such as 0, not &apos;%1&apos;</source>
        <translation>--device erfordert eine Chipnummer wie 0, nicht &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--chips needs a number of chips from 0 to %1, not &apos;%2&apos;</source>
        <translation>--chips erfordert eine Anzahl Chips von 0 bis %1, nicht &apos;%2&apos;</translation>
    </message>
    <message>
        <source>--count needs a number of chips from 1 up, not &apos;%1&apos;</source>
        <translation>--count erfordert eine Anzahl Chips ab 1, nicht &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--log needs a file name, not &apos;&apos;</source>
        <translation>--log erfordert einen Dateinamen, nicht &apos;&apos;</translation>
    </message>
    <message>
        <source>--fail-chip needs a chip and a report number as N:K, not &apos;%1&apos;</source>
        <translation>--fail-chip erfordert eine Chip- und eine Reportnummer als N:K, nicht &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--report-ms needs a number of milliseconds from 0 to %1, not &apos;%2&apos;</source>
        <translation>--report-ms erfordert eine Anzahl Millisekunden von 0 bis %1, nicht &apos;%2&apos;</translation>
    </message>
    <message>
        <source>--vendor-id needs a USB vendor ID from 0 to 0xffff such as 0x1234 or 4660, not &apos;%1&apos;</source>
        <translation>--vendor-id erfordert eine USB-Hersteller-ID von 0 bis 0xffff wie 0x1234 oder 4660, nicht &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unknown matrix &apos;%1&apos; (%2)</source>
        <translation>unbekannte Matrix &apos;%1&apos; (%2)</translation>
    </message>
    <message>
        <source>--combo needs --chip C --matrix M</source>
        <translation>--combo erfordert --chip C --matrix M</translation>
    </message>
    <message>
        <source>--chip %1 is missing its --matrix M: a table&apos;s type is given as a chip and a matrix</source>
        <translation>zu --chip %1 fehlt das zugehörige --matrix M: Der Typ einer Tabelle wird als Chip und Matrix angegeben</translation>
    </message>
    <message>
        <source>--matrix %1 is missing its --chip C: a table&apos;s type is given as a chip and a matrix</source>
        <translation>zu --matrix %1 fehlt das zugehörige --chip C: Der Typ einer Tabelle wird als Chip und Matrix angegeben</translation>
    </message>
    <message>
        <source>unknown chip &apos;%1&apos; (%2)</source>
        <translation>unbekannter Chip &apos;%1&apos; (%2)</translation>
    </message>
    <message>
        <source>diff --git needs git&apos;s 7 arguments (PATH OLD-FILE OLD-HEX OLD-MODE NEW-FILE NEW-HEX NEW-MODE) or 1 (PATH), not %1</source>
        <translation>diff --git erfordert die 7 Argumente von git (PATH OLD-FILE OLD-HEX OLD-MODE NEW-FILE NEW-HEX NEW-MODE) oder 1 (PATH), nicht %1</translation>
    </message>
    <message>
        <source>diff needs two FILEs, not %1</source>
        <translation>diff erfordert zwei FILE, nicht %1</translation>
    </message>
    <message>
        <source>diff needs a FILE, not &apos;&apos;</source>
        <translation>diff erfordert FILE, nicht &apos;&apos;</translation>
    </message>
    <message>
        <source>%1 is not an option of %2</source>
        <translation>%1 ist keine Option von %2</translation>
    </message>
    <message>
        <source>find needs a FILE and a KEY</source>
        <translation>find erfordert FILE und KEY</translation>
    </message>
    <message>
        <source>%1 needs a FILE</source>
        <translation>%1 erfordert FILE</translation>
    </message>
    <message>
        <source>%1 takes no FILE (&apos;%2&apos;)</source>
        <translation>%1 erwartet kein FILE (&apos;%2&apos;)</translation>
    </message>
    <message>
        <source>more than one FILE (&apos;%1&apos;, &apos;%2&apos;)</source>
        <translation>mehr als ein FILE (&apos;%1&apos;, &apos;%2&apos;)</translation>
    </message>
    <message>
        <source>%1 needs a FILE, not &apos;&apos;</source>
        <translation>%1 erfordert FILE, nicht &apos;&apos;</translation>
    </message>
    <message>
        <source>%1 needs %2</source>
        <translation>%1 erfordert %2</translation>
    </message>
    <message>
        <source>render writes a .pdf, .svg or .png file, not &apos;%1&apos;</source>
        <translation>render schreibt eine .pdf-, .svg- oder .png-Datei, nicht &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1 and %2 exclude each other</source>
        <translation>%1 und %2 schließen einander aus</translation>
    </message>
    <message>
        <source>--fail-chip names chip %1, and the dry run has %2</source>
        <translation>--fail-chip nennt Chip %1, aber der Probelauf hat %2</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>kein Befehl angegeben</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>unbekannter Befehl &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--level draws one level and --levels all every level on each key; give one</source>
        <translation>--level zeichnet eine Ebene und --levels all alle Ebenen auf jeder Taste; geben Sie nur eine davon an</translation>
    </message>
    <message>
        <source>--width and --dpi both set the image&apos;s size; give one</source>
        <translation>--width und --dpi legen beide die Bildgröße fest; geben Sie nur eine davon an</translation>
    </message>
    <message>
        <source>--legends needs a keyboard layout such as de or de(nodeadkeys), not &apos;%1&apos;</source>
        <translation>--legends erfordert ein Tastaturlayout wie de oder de(nodeadkeys), nicht &apos;%1&apos;</translation>
    </message>
    <message>
        <source>chip: bevra, sylvo, pentra, quesk, mirsk</source>
        <translation>Chip: bevra, sylvo, pentra, quesk, mirsk</translation>
    </message>
    <message>
        <source>matrix: 8x8, 16x8, 20x12</source>
        <translation>Matrix: 8x8, 16x8, 20x12</translation>
    </message>
    <message>
        <source>a Combo table (mouse buttons assignable)</source>
        <translation>eine Combo-Tabelle (Maustasten zuweisbar)</translation>
    </message>
    <message>
        <source>the chip that convert makes of the table</source>
        <translation>der Chip, für den convert die Tabelle umwandelt</translation>
    </message>
    <message>
        <source>let convert name every key position that loses something,
where it otherwise counts the rest of a long run</source>
        <translation>convert jede Tastenposition nennen lassen, die etwas
verliert, wo es sonst den Rest einer langen Folge zählt</translation>
    </message>
    <message>
        <source>write OUT instead of FILE (save, convert); the file new writes</source>
        <translation>OUT statt FILE schreiben (save, convert); die Datei, die new
schreibt</translation>
    </message>
    <message>
        <source>let new replace an existing OUT, and convert overwrite FILE
with a conversion that loses something</source>
        <translation>new eine vorhandene OUT ersetzen und convert FILE mit einer
verlustbehafteten Umwandlung überschreiben lassen</translation>
    </message>
    <message>
        <source>let save, convert and new write a file that can only be
written in place (a second hard link, an owner that cannot
be kept, a folder that takes no new files) even when no
backup copy of its old text can be made</source>
        <translation>save, convert und new eine Datei schreiben lassen, die nur an
Ort und Stelle geschrieben werden kann (ein zweiter harter
Link, ein Eigentümer, der nicht erhalten werden kann, ein
Ordner, der keine neuen Dateien aufnimmt), auch wenn keine
Sicherungskopie ihres alten Texts angelegt werden kann</translation>
    </message>
    <message>
        <source>the keyboard layout (a Keyboard Layout Editor JSON file) that
render draws; without it, the one the table&apos;s &apos;; Layout:&apos;
line names, relative to the table&apos;s folder, else the grid</source>
        <translation>das Tastaturlayout (eine JSON-Datei des Keyboard Layout
Editor), das render zeichnet; ohne diese Option das, welches
die Zeile &apos;; Layout:&apos; der Tabelle nennt, relativ zum Ordner
der Tabelle, sonst das Raster</translation>
    </message>
    <message>
        <source>the level render draws: 0 Normal, 1 FN1, 2 FN2; without it a
PDF has a page for every level, an SVG or PNG the first</source>
        <translation>die Ebene, die render zeichnet: 0 Normal, 1 FN1, 2 FN2; ohne
diese Option hat ein PDF eine Seite je Ebene, ein SVG oder
PNG die erste</translation>
    </message>
    <message>
        <source>render draws every level on each key, on one page: Normal
in the middle, FN1 and FN2 in corners, each in its colour</source>
        <translation>render zeichnet alle Ebenen auf jeder Taste auf einer Seite:
Normal in der Mitte, FN1 und FN2 in den Ecken, jede in ihrer
Farbe</translation>
    </message>
    <message>
        <source>render draws option O of the layout&apos;s group G (from 0) in
place of option 0; once for each group</source>
        <translation>render zeichnet Option O der Gruppe G des Layouts (ab 0)
anstelle von Option 0; einmal je Gruppe</translation>
    </message>
    <message>
        <source>render makes a PNG or SVG W pixels wide</source>
        <translation>render erstellt ein PNG oder SVG, das W Pixel breit ist</translation>
    </message>
    <message>
        <source>render makes a PNG or SVG at D pixels per inch, a key being
3/4 inch (96 without --width or --dpi)</source>
        <translation>render erstellt ein PNG oder SVG mit D Pixeln pro Zoll, eine
Taste zu 3/4 Zoll (96 ohne --width oder --dpi)</translation>
    </message>
    <message>
        <source>render makes a PDF on paper P (A4, Letter, Legal, A3, A5...);
without it the paper of the locale: Letter where that is the
custom, else A4</source>
        <translation>render erstellt ein PDF auf Papier P (A4, Letter, Legal, A3,
A5...); ohne diese Option das Papier des Gebietsschemas:
Letter, wo das üblich ist, sonst A4</translation>
    </message>
    <message>
        <source>name the keys as keyboard layout LAYOUT prints them (dump,
diff, find, render): an XKB layout such as de, fr or gb, a
variant as de(nodeadkeys); a key that prints a character
there takes it (&quot;Z&quot; for the US Y key with de), every other
key keeps its US name, as it does without the option</source>
        <translation>die Tasten so benennen, wie das Tastaturlayout LAYOUT sie
beschriftet (dump, diff, find, render): ein XKB-Layout wie
de, fr oder gb, eine Variante als de(nodeadkeys); eine Taste,
die dort ein Zeichen erzeugt, erhält es (&quot;Z&quot; für die US-Taste
Y bei de), jede andere Taste behält ihren US-Namen wie ohne
diese Option</translation>
    </message>
    <message>
        <source>let dump list every macro, &apos;(unused)&apos; for one no key calls</source>
        <translation>dump jedes Makro auflisten lassen, &apos;(unused)&apos; für eines, das
keine Taste aufruft</translation>
    </message>
    <message>
        <source>let check, dump and diff write one JSON object (see below)</source>
        <translation>check, dump und diff ein JSON-Objekt schreiben lassen (siehe
unten)</translation>
    </message>
    <message>
        <source>take git&apos;s arguments for an external diff program (diff
only; the last option, since git&apos;s arguments follow it)</source>
        <translation>die Argumente von git für ein externes Diff-Programm
übernehmen (nur diff; die letzte Option, da die Argumente von
git darauf folgen)</translation>
    </message>
    <message>
        <source>print this help</source>
        <translation>diese Hilfe ausgeben</translation>
    </message>
    <message>
        <source>print the program&apos;s version</source>
        <translation>die Version des Programms ausgeben</translation>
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
--chip und --matrix geben zusammen den Typ einer Tabelle an; eine ohne die
andere wird abgelehnt. Sie gehen dem Typ vor, den der Kopf der Datei nennt,
und eine Datei, deren Kopf keinen Typ nennt, braucht sie. Bei convert geben
--matrix und --combo ohne --chip den Typ an, in den die Tabelle umgewandelt
wird; bei diff den Typ beider Dateien.

Umgebung:
  SOURCE_DATE_EPOCH  Sekunden seit 1970 (UTC), die als Datum in den Kopf
                     geschrieben werden, damit Dateien bei jedem Lauf gleich
                     herauskommen

Exit-Status: 0 Erfolg (Warnungen erlaubt), 1 die Datei wurde abgelehnt oder
die Umwandlung verweigert (find: keine Position enthält die Taste), 2 ein
Aufruffehler oder eine Datei, die nicht gelesen oder geschrieben werden kann
(find: auch eine abgelehnte Datei, ein KEY, der keine Taste benennt).
diff: 0 die Tabellen sind gleich, 1 sie unterscheiden sich, 2 ein Aufruffehler
oder eine Datei, die nicht gelesen werden kann oder die der Leser ablehnt.
</translation>
    </message>
    <message>
        <source>--template needs a template&apos;s name such as numpad-17 (see tavrix-table templates), not &apos;%1&apos;</source>
        <translation>--template erfordert den Namen einer Vorlage wie numpad-17 (siehe tavrix-table templates), nicht &apos;%1&apos;</translation>
    </message>
    <message>
        <source>the template new starts from (tavrix-table templates lists
them): its type, its keys and its layout, written beside OUT
as OUT with .json for its extension (--force replaces one
there); --chip and --matrix give it another type</source>
        <translation>die Vorlage, von der new ausgeht (tavrix-table templates listet
sie auf): ihr Typ, ihre Tasten und ihre Tastaturbelegung, die neben
OUT als OUT mit der Endung .json geschrieben wird (--force ersetzt
eine dort vorhandene); --chip und --matrix geben ihr einen anderen Typ</translation>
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
        <translation>Aufruf: tavrix-table BEFEHL [OPTIONEN]

Befehle:
  check FILE [--json]
                  FILE lesen, wie der Editor sie öffnet; ihren Typ, ihre Länge
                  in Bytes, das Belegte und die Befunde des Lesers ausgeben
                  (Fehler und Warnungen auf stderr)
  save FILE [-o OUT] [--no-backup]
                  FILE öffnen und erneut speichern, wie es Datei, Speichern im
                  Editor tut
  new             eine leere Tabelle schreiben (erfordert --chip, --matrix und
                  -o)
  new --template NAME -o OUT [--chip C --matrix M [--combo]] [--force]
                  eine Tabelle aus der Vorlage NAME schreiben: ihre Tasten in
                  OUT, ihre Tastaturbelegung in OUT mit der Endung .json, in
                  der Zeile &apos;; Layout:&apos; von OUT genannt
  templates       die Vorlagen auflisten: Name, Tabellentyp und Inhalt jeder
                  Vorlage; grid-RxC ist ein leeres Raster aus R Zeilen und C
                  Spalten
  dump FILE [--all-macros] [--json] [--legends LAYOUT]
                  jede belegte Tastenposition und bei Pentra- und
                  Quesk-Tabellen die belegten Makros ausgeben; die Tasten
                  einer Tastenposition oder eines Makros werden durch &apos; | &apos;
                  getrennt, eine zweizeilige Beschriftung wird mit &apos;-&apos;
                  verbunden (Num-Enter), ein Code ohne Beschriftung ist 0xNN
  diff A B [--json] [--legends LAYOUT]
                  zwei Tabellen anhand ihrer Tasten vergleichen: eine Zeile je
                  Tastenposition, deren Tasten sich unterscheiden (FN1 row 2
                  col 1: A -&gt; L-Ctrl, so benannt und geschrieben wie bei dump;
                  &apos;only in FILE&apos;, wo einem Typ die Position fehlt), dann jedes
                  Makro, das sich unterscheidet (macro 4: A | B -&gt; A), dann der
                  Typ und die Zeile &apos;; Layout:&apos;; nichts bei gleichen Tabellen.
                  Exit-Status wie bei diff: 0 gleich, 1 verschieden, 2 Problem
  diff [--json] --git PATH OLD-FILE OLD-HEX OLD-MODE NEW-FILE NEW-HEX NEW-MODE
                  wie das externe Diff-Programm von git (diff.NAME.command oder
                  GIT_EXTERNAL_DIFF = &apos;tavrix-table diff --git&apos;): zuerst eine
                  Zeile &apos;diff a/PATH b/PATH&apos;; /dev/null als eine Seite heißt,
                  dort ist keine Tabelle (hinzugefügt oder gelöscht), also wird
                  jede belegte Taste der anderen Seite aufgeführt;
                  &apos;diff --git PATH&apos; allein besagt, dass der Pfad nicht
                  zusammengeführt ist; Exit-Status 0 bei gleichen wie bei
                  verschiedenen Tabellen, wie git es will, und 2 bei Problemen,
                  was git anhält
  find FILE KEY [--legends LAYOUT]
                  die Tastenpositionen ausgeben, die KEY enthalten (allein, in
                  einer Tastenfolge oder im aufgerufenen Makro), eine je Zeile,
                  benannt wie bei dump; KEY ist eine Beschriftung (A, VolUp),
                  ein anderer gängiger Name (Print Screen, Delete, Super) oder
                  ein Code (0x68); Exit-Status 0, wenn eine Position sie
                  enthält, 1, wenn keine
  convert FILE --to C [--matrix M] [--combo] [-o OUT|--force] [--list-all]
                  FILE in einen anderen Tabellentyp umwandeln, wie es Optionen,
                  Tabellentyp ändern tut: für Chip C, mit Matrix M und Combo,
                  wo angegeben, sonst mit der Matrix der Tabelle (16x8, wo C
                  keine solche hat) und ihrem Combo, wo C es behält; was der
                  neue Typ nicht aufnehmen kann, wird auf stderr genannt, und
                  eine Umwandlung, bei der Tasten, Ebenen oder Makros verloren
                  gehen, überschreibt FILE nicht ohne -o OUT oder --force
  render FILE -o OUT.pdf|OUT.svg|OUT.png [--layout LAYOUT.json]
         [--level N | --levels all] [--option GROUP,OPTION]...
         [--width W | --dpi D] [--paper P] [--legends LAYOUT]
                  die Tastenbelegung von FILE zeichnen, wie es Datei,
                  Tastenbelegung exportieren tut: die Tasten dort, wo das
                  Layout sie hinsetzt, sonst das Raster der Matrixpositionen;
                  das Format richtet sich nach der Endung von OUT

Optionen:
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
JSON-Ausgabe (check --json, dump --json):
  Ein Objekt auf einer Zeile von stdout; die Meldungen des Lesers stehen
  darin, nicht auf stderr. Die Exit-Status sind die ohne --json; bei Status 2
  (Aufruf, eine Datei, die nicht gelesen werden kann, kein Tabellentyp) wird
  nichts nach stdout geschrieben.
  {
    &quot;file&quot;: &quot;FILE&quot;,
    &quot;type&quot;: {&quot;chip&quot;: &quot;pentra&quot;, &quot;matrix&quot;: &quot;16x8&quot;, &quot;combo&quot;: false} oder null,
    &quot;length&quot;: 1920,              die Länge der Tabelle in Bytes
    &quot;levels&quot;: 3,
    &quot;positionsInUse&quot;: 4,
    &quot;macrosInUse&quot;: 2,            null bei einem Chip ohne Makros
    &quot;messages&quot;: [{&quot;severity&quot;: &quot;error&quot; oder &quot;warning&quot; (oder &quot;info&quot; bei einer
                  Meldung ohne Zeile), &quot;text&quot;: &quot;unknown Size&quot;, &quot;line&quot;: 3,
                  &quot;column&quot;: 9, &quot;lineText&quot;: &quot;die Zeile wie gelesen&quot;}],
                                 line und column zählen ab 1 (null bei einer
                                 Meldung ohne Zeile)
    nur dump:
    &quot;positions&quot;: [{&quot;level&quot;: 0, &quot;levelName&quot;: &quot;Normal&quot;, &quot;row&quot;: 0, &quot;column&quot;: 1,
                   &quot;keys&quot;: [{&quot;code&quot;: 4, &quot;caption&quot;: &quot;A&quot;}], &quot;macro&quot;: 1}],
                                 row und column zählen ab 0 wie im Text von
                                 dump; macro null, wo die Position keines
                                 aufruft; caption null bei einem Code ohne
                                 Beschriftung; mit --legends ein &quot;legend&quot;,
                                 wo das Layout die Taste beschriftet (&quot;Z&quot;)
    &quot;macros&quot;: [{&quot;number&quot;: 1, &quot;inUse&quot;: true, &quot;mode&quot;: &quot;typing&quot; oder &quot;stable&quot;,
                &quot;keys&quot;: [{&quot;code&quot;: 225, &quot;caption&quot;: &quot;L-Shift&quot;}]}]
                                 die belegten Makros, alle mit --all-macros
  }
  Eine Datei, die der Leser ablehnt (Status 1), liefert nur file, type und
  messages.
  Zeichenketten sind UTF-8; ein Byte der Datei, das kein UTF-8 ist, wird als
  Latin-1 gelesen.

JSON-Ausgabe von diff --json A B: Die Meldungen der Leser bleiben auf stderr;
bei Status 2 wird nichts nach stdout geschrieben.
  {
    &quot;a&quot;: &quot;A&quot;, &quot;b&quot;: &quot;B&quot;,          mit --git &quot;a/PATH&quot; und &quot;b/PATH&quot;
    &quot;alike&quot;: false,
    &quot;positions&quot;: [{&quot;level&quot;: 1, &quot;levelName&quot;: &quot;FN1&quot;, &quot;row&quot;: 2, &quot;column&quot;: 1,
                   &quot;a&quot;: {&quot;keys&quot;: [{&quot;code&quot;: 4, &quot;caption&quot;: &quot;A&quot;}], &quot;macro&quot;: null},
                   &quot;b&quot;: null}],  eine Seite null, wo ihr Typ keine solche
                                 Position hat (oder keine Tabelle da ist)
    &quot;macros&quot;: [{&quot;number&quot;: 4, &quot;a&quot;: {&quot;inUse&quot;: true, &quot;mode&quot;: &quot;typing&quot;,
                &quot;keys&quot;: [...]}, &quot;b&quot;: {...} oder null}],
    &quot;type&quot;: {&quot;a&quot;: {&quot;chip&quot;: &quot;pentra&quot;, &quot;matrix&quot;: &quot;16x8&quot;, &quot;combo&quot;: false},
             &quot;b&quot;: {...}},        je null bei keiner Tabelle
    &quot;layout&quot;: {&quot;a&quot;: &quot;pad.json&quot; oder null, &quot;b&quot;: null}
  }
</translation>
    </message>
</context>
<context>
    <name>TemplateFiles</name>
    <message>
        <source>is larger than %1 bytes, too large for a template</source>
        <translation>ist größer als %1 Byte, zu groß für eine Vorlage</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no grid: grid-RxC has 1 to %2 rows and 1 to %3 columns</source>
        <translation>&apos;%1&apos; ist kein Raster: grid-RxC hat 1 bis %2 Zeilen und 1 bis %3 Spalten</translation>
    </message>
    <message>
        <source>no template is named &apos;%1&apos;</source>
        <translation>keine Vorlage heißt &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>TypeConversion</name>
    <message>
        <source>Conversion from non-8x8 table to Mirsk not possible</source>
        <translation>Umwandlung einer Nicht-8x8-Tabelle in Mirsk nicht möglich</translation>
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
        <translation>%1 oder %2</translation>
    </message>
    <message>
        <source>%1 has no %2 table (it has %3)</source>
        <extracomment>%1 is a chip, %2 one or more matrices, %3 those it has: &quot;Tavrix Pentra has no 8x8 table (it has 16x8, 20x12)&quot;</extracomment>
        <translation>%1 kennt keine Tabelle mit Matrix %2 (nur %3)</translation>
    </message>
    <message>
        <source>%1 tables cannot be Combo</source>
        <extracomment>%1 is a chip or a matrix: &quot;20x12 tables cannot be Combo&quot;</extracomment>
        <translation>%1-Tabellen können nicht Combo sein</translation>
    </message>
</context>
<context>
    <name>VendorId</name>
    <message>
        <source>larger than %1 KiB, too large to be a settings file</source>
        <translation>größer als %1 KiB, zu groß für eine Einstellungsdatei</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>keine reguläre Datei</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not a USB vendor ID (a number from 0 to 0xffff, such as 0x1234 or 4660)</source>
        <translation>%1: &apos;%2&apos; ist keine USB-Hersteller-ID (eine Zahl von 0 bis 0xffff, etwa 0x1234 oder 4660)</translation>
    </message>
    <message>
        <source>the built-in default</source>
        <translation>der eingebauten Voreinstellung</translation>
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
    <message>
        <source>Show or close the list of what differs from the compared table</source>
        <translation>Die Liste der Unterschiede zur verglichenen Tabelle zeigen oder schließen</translation>
    </message>
    <message>
        <source>&amp;Differences</source>
        <translation>&amp;Unterschiede</translation>
    </message>
    <message>
        <source>%1 → %2</source>
        <extracomment>What the compared table holds, then what the open one holds</extracomment>
        <translation>%1 → %2</translation>
    </message>
    <message>
        <source>only in %1: %2</source>
        <extracomment>%1 is a table&apos;s name, %2 what only it holds</extracomment>
        <translation>nur in %1: %2</translation>
    </message>
    <message>
        <source>unused</source>
        <translation>unbenutzt</translation>
    </message>
    <message>
        <source>%1 (stable)</source>
        <extracomment>%1 is the macro&apos;s keys</extracomment>
        <translation>%1 (stabil)</translation>
    </message>
    <message>
        <source>%1 (typing)</source>
        <translation>%1 (Tippen)</translation>
    </message>
    <message>
        <source>no table</source>
        <translation>keine Tabelle</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keines</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is where the key is, %2 how it differs</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>macro %1: %2</source>
        <extracomment>%1 is the macro&apos;s number, %2 how it differs</extracomment>
        <translation>Makro %1: %2</translation>
    </message>
    <message>
        <source>type: %1</source>
        <translation>Typ: %1</translation>
    </message>
    <message>
        <source>layout: %1</source>
        <translation>Layout: %1</translation>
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
    <message>
        <source>Set Up Chip Access...</source>
        <translation>Chip-Zugriff einrichten...</translation>
    </message>
    <message>
        <source>Write the table into this chip</source>
        <translation>Die Tabelle in diesen Chip übertragen</translation>
    </message>
    <message>
        <source>Write the table into every chip listed, at the same time</source>
        <translation>Die Tabelle gleichzeitig in jeden aufgeführten Chip übertragen</translation>
    </message>
    <message>
        <source>The system does not let you open this chip</source>
        <translation>Das System erlaubt Ihnen nicht, diesen Chip zu öffnen</translation>
    </message>
    <message>
        <source>Set the vendor ID your chips report in Options, Chip Vendor ID...</source>
        <translation>Legen Sie die Hersteller-ID Ihrer Chips unter Optionen, Chip-Hersteller-ID... fest</translation>
    </message>
    <message>
        <source>No chip with the vendor ID in force is attached</source>
        <translation>Kein Chip mit der geltenden Hersteller-ID ist angeschlossen</translation>
    </message>
    <message>
        <source>Install the rule that lets you open the chips</source>
        <translation>Die Regel installieren, mit der Sie die Chips öffnen dürfen</translation>
    </message>
    <message>
        <source>Tell which chips are listed, and why one may not be</source>
        <translation>Erklären, welche Chips aufgeführt werden und warum einer fehlen kann</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is the result, %2 the chip: &quot;Download complete: Tavrix 0 (/dev/hidraw3)&quot;</extracomment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>tavrix::EditorStatusBar</name>
    <message>
        <source>● Recording</source>
        <translation>● Aufzeichnung</translation>
    </message>
    <message>
        <source>Recording stopped</source>
        <translation>Aufzeichnung beendet</translation>
    </message>
    <message>
        <source>Press the keys of the keyboard; Esc twice ends the test</source>
        <translation>Drücken Sie die Tasten der Tastatur; zweimal Esc beendet den Test</translation>
    </message>
    <message>
        <source>Click a key to record keys into it</source>
        <translation>Klicken Sie auf eine Taste, um Tasten in ihr aufzuzeichnen</translation>
    </message>
    <message>
        <source>%1. Click the key or press Enter to record.</source>
        <translation>%1. Klicken Sie auf die Taste oder drücken Sie Enter, um aufzuzeichnen.</translation>
    </message>
    <message>
        <source>1 layout key outside the matrix</source>
        <translation>1 Layouttaste außerhalb der Matrix</translation>
    </message>
    <message numerus="yes">
        <source>%Ln layout keys outside the matrix</source>
        <translation>
            <numerusform>%Ln Layouttaste außerhalb der Matrix</numerusform>
            <numerusform>%Ln Layouttasten außerhalb der Matrix</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n keys)</source>
        <extracomment>%1 is where the key is and what it holds; %n how many keys it holds</extracomment>
        <translation>
            <numerusform>%1 (%n Taste)</numerusform>
            <numerusform>%1 (%n Tasten)</numerusform>
        </translation>
    </message>
    <message>
        <source>Hold Esc or click outside the keys to stop recording. %1</source>
        <translation>Halten Sie Esc gedrückt oder klicken Sie neben die Tasten, um die Aufzeichnung zu beenden. %1</translation>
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
    <message>
        <source>Show or close the list of the positions Find Key found</source>
        <translation>Die Liste der von „Taste suchen“ gefundenen Positionen zeigen oder schließen</translation>
    </message>
    <message>
        <source>&amp;Found Keys</source>
        <translation>&amp;Gefundene Tasten</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is where the key is, %2 what it holds: &quot;Normal, row 0, column 1: A&quot;</extracomment>
        <translation>%1: %2</translation>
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
    <message>
        <source>US name: %1</source>
        <translation>US-Name: %1</translation>
    </message>
    <message>
        <source>US names: %1</source>
        <translation>US-Namen: %1</translation>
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
    <name>tavrix::KeyLegendsDialog</name>
    <message>
        <source>Key Legends</source>
        <translation>Tastenbeschriftungen</translation>
    </message>
    <message>
        <source>Name the keys as your keyboard prints them: the keys that print a character in the layout chosen show it, the others keep their US names. The table stays as it is.</source>
        <translation>Benennen Sie die Tasten so, wie Ihre Tastatur sie beschriftet: Die Tasten, die im gewählten Layout ein Zeichen erzeugen, zeigen es an, die anderen behalten ihre US-Namen. Die Tabelle bleibt unverändert.</translation>
    </message>
    <message>
        <source>&amp;Filter:</source>
        <translation>&amp;Filter:</translation>
    </message>
    <message>
        <source>Filter the layouts</source>
        <translation>Layouts filtern</translation>
    </message>
    <message>
        <source>&amp;Layouts:</source>
        <translation>&amp;Layouts:</translation>
    </message>
    <message>
        <source>Keyboard layouts</source>
        <translation>Tastaturlayouts</translation>
    </message>
    <message>
        <source>US names</source>
        <translation>US-Namen</translation>
    </message>
    <message>
        <source>No layout matches &quot;%1&quot;.</source>
        <translation>Kein Layout passt zu „%1“.</translation>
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
    <message>
        <source>US name: %1</source>
        <translation>US-Name: %1</translation>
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
        <translation>Tastaturlayout %1</translation>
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
    <name>tavrix::LayoutCanvas</name>
    <message>
        <source>Layout keys</source>
        <translation>Tasten des Layouts</translation>
    </message>
    <message numerus="yes">
        <source>No key chosen; %n keys</source>
        <translation>
            <numerusform>Keine Taste gewählt; %n Taste</numerusform>
            <numerusform>Keine Taste gewählt; %n Tasten</numerusform>
        </translation>
    </message>
    <message>
        <source>Key %1 of %2: %3, matrix position %4</source>
        <translation>Taste %1 von %2: %3, Matrixposition %4</translation>
    </message>
    <message>
        <source>no caption</source>
        <translation>keine Beschriftung</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
</context>
<context>
    <name>tavrix::LayoutEditModel</name>
    <message>
        <source>Add Key</source>
        <translation>Taste hinzufügen</translation>
    </message>
    <message>
        <source>Move Key</source>
        <translation>Taste verschieben</translation>
    </message>
    <message>
        <source>Resize Key</source>
        <translation>Tastengröße ändern</translation>
    </message>
    <message>
        <source>Rotate Key</source>
        <translation>Taste drehen</translation>
    </message>
    <message>
        <source>Label Key</source>
        <translation>Taste beschriften</translation>
    </message>
    <message>
        <source>Set Matrix Position</source>
        <translation>Matrixposition festlegen</translation>
    </message>
    <message>
        <source>Delete Key</source>
        <translation>Taste löschen</translation>
    </message>
</context>
<context>
    <name>tavrix::LayoutEditorDialog</name>
    <message>
        <source>Edit Layout</source>
        <translation>Layout bearbeiten</translation>
    </message>
    <message>
        <source>Layout drawing</source>
        <translation>Zeichnung des Layouts</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>Beschriftung</translation>
    </message>
    <message>
        <source>Matrix position</source>
        <translation>Matrixposition</translation>
    </message>
    <message>
        <source>row,col</source>
        <translation>Reihe,Spalte</translation>
    </message>
    <message>
        <source>The matrix row and column the key is wired to, from 0, as &quot;row,col&quot;; empty for none</source>
        <translation>Die Matrixreihe und -spalte, mit der die Taste verdrahtet ist, ab 0, als „Reihe,Spalte“; leer für keine</translation>
    </message>
    <message>
        <source>&amp;Pick on Grid</source>
        <translation>Im Raster &amp;auswählen</translation>
    </message>
    <message>
        <source>The next key clicked on the table&apos;s grid gives this key its position</source>
        <translation>Die nächste im Raster der Tabelle angeklickte Taste gibt dieser Taste ihre Position</translation>
    </message>
    <message>
        <source>&amp;Add Key</source>
        <translation>Taste &amp;hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Delete Key</source>
        <translation>Taste &amp;löschen</translation>
    </message>
    <message>
        <source>Turn &amp;Left</source>
        <translation>Nach l&amp;inks drehen</translation>
    </message>
    <message>
        <source>Turn &amp;Right</source>
        <translation>Nach re&amp;chts drehen</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>Re&amp;do</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>&amp;Caption:</source>
        <translation>&amp;Beschriftung:</translation>
    </message>
    <message>
        <source>&amp;Matrix position:</source>
        <translation>&amp;Matrixposition:</translation>
    </message>
    <message>
        <source>&amp;Keys:</source>
        <translation>&amp;Tasten:</translation>
    </message>
    <message>
        <source>Arrows move the key, Shift+arrows resize it, R and Shift+R turn it, Insert adds a key, Delete deletes it, F2 edits its caption, Page Up and Page Down go from key to key.</source>
        <translation>Die Pfeiltasten verschieben die Taste, Umschalt+Pfeiltasten ändern ihre Größe, R und Umschalt+R drehen sie, Einfg fügt eine Taste hinzu, Entf löscht sie, F2 bearbeitet ihre Beschriftung, Bild auf und Bild ab gehen von Taste zu Taste.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>New layout</source>
        <translation>Neues Layout</translation>
    </message>
    <message>
        <source>Edit Layout - %1[*]</source>
        <translation>Layout bearbeiten - %1[*]</translation>
    </message>
    <message>
        <source>Key %1</source>
        <translation>Taste %1</translation>
    </message>
    <message>
        <source>Save Keyboard Layout</source>
        <translation>Tastaturlayout speichern</translation>
    </message>
    <message>
        <source>Keyboard Layouts (*.json)</source>
        <translation>Tastaturlayouts (*.json)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>The layout was not saved: %1.<byte value="xd"/>
<byte value="xd"/>
It stays in the editor as it is; save it in another folder with Save As.</source>
        <translation>Das Layout wurde nicht gespeichert: %1.<byte value="xd"/>
<byte value="xd"/>
Es bleibt unverändert im Editor; speichern Sie es mit „Speichern unter“ in einem anderen Ordner.</translation>
    </message>
    <message>
        <source>The layout has changed. Save the changes before closing?</source>
        <translation>Das Layout wurde geändert. Möchten Sie die Änderungen vor dem Schließen speichern?</translation>
    </message>
    <message>
        <source>La&amp;yout:</source>
        <translation>La&amp;yout:</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds key colours, fonts, decals or further legends that the layout editor does not keep. Saving over it drops them; Save As keeps the file as it is.</source>
        <translation>„%1“ enthält Tastenfarben, Schriften, Aufkleber oder weitere Beschriftungen, die der Layout-Editor nicht übernimmt. Beim Überschreiben gehen sie verloren; mit „Speichern unter“ bleibt die Datei, wie sie ist.</translation>
    </message>
    <message>
        <source>Click the key on the table&apos;s grid that this key is wired to; Pick on Grid again stops.</source>
        <translation>Klicken Sie im Raster der Tabelle auf die Taste, mit der diese Taste verdrahtet ist; ein erneuter Klick auf „Im Raster auswählen“ bricht ab.</translation>
    </message>
</context>
<context>
    <name>tavrix::LayoutView</name>
    <message>
        <source>This key names no matrix position</source>
        <translation>Diese Taste gibt keine Matrixposition an</translation>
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
        <translation>Tippen: Die Tasten werden so aufgezeichnet, wie sie getippt werden. Eine Sondertaste (Shift, Ctrl, Alt, Win) bleibt ab dem Drücken gedrückt, bis sie losgelassen wird; das Loslassen wird als eigene Taste aufgezeichnet (L-Shift Up ...).</translation>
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
        <source>OK (Ctrl+Enter)</source>
        <extracomment>The macro dialog&apos;s OK: Ctrl+Enter presses it while the slots take keys</extracomment>
        <translation>OK (Strg+Eingabe)</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Makro</translation>
    </message>
    <message>
        <source>Macro for %1</source>
        <translation>Makro für %1</translation>
    </message>
    <message>
        <source>Key sequence</source>
        <translation>Tastenfolge</translation>
    </message>
    <message>
        <source>Key sequence for %1</source>
        <translation>Tastenfolge für %1</translation>
    </message>
    <message>
        <source>Type the keys: each goes into the next slot. Ctrl+Enter takes them; hold Esc to stop recording, then Esc cancels.</source>
        <translation>Geben Sie die Tasten ein: Jede kommt in das nächste Feld. Strg+Eingabe übernimmt sie; halten Sie Esc gedrückt, um die Aufzeichnung zu beenden, danach bricht Esc ab.</translation>
    </message>
    <message>
        <source>Stable plays the keys pressed; Typing plays them as typed, a modifier&apos;s release a key of its own.</source>
        <translation>Stabil gibt die gedrückten Tasten wieder; Tippen gibt sie wieder, wie sie getippt wurden, das Loslassen einer Umschalttaste als eigene Taste.</translation>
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
    <message>
        <source>Key &amp;Legends...</source>
        <translation>Tasten&amp;beschriftungen...</translation>
    </message>
    <message>
        <source>Name the keys as your keyboard layout prints them, or by their US names</source>
        <translation>Die Tasten so benennen, wie Ihr Tastaturlayout sie beschriftet, oder mit ihren US-Namen</translation>
    </message>
    <message>
        <source>&amp;Edit Layout...</source>
        <translation>Layout &amp;bearbeiten...</translation>
    </message>
    <message>
        <source>Draw the keyboard layout: add, move, resize, turn and wire keys</source>
        <translation>Das Tastaturlayout zeichnen: Tasten hinzufügen, verschieben, in der Größe ändern, drehen und verdrahten</translation>
    </message>
    <message>
        <source>Find &amp;Wiring...</source>
        <translation>&amp;Verdrahtung ermitteln...</translation>
    </message>
    <message>
        <source>Press the keys of the panel and see which matrix position each is wired to</source>
        <translation>Drücken Sie die Tasten des Bedienfelds und sehen Sie, mit welcher Matrixposition jede verdrahtet ist</translation>
    </message>
    <message>
        <source>Edit Key Se&amp;quence...</source>
        <translation>Tasten&amp;folge bearbeiten...</translation>
    </message>
    <message>
        <source>Type the current key&apos;s sequence or macro, key by key</source>
        <translation>Die Tastenfolge oder das Makro der aktuellen Taste Taste für Taste eingeben</translation>
    </message>
</context>
<context>
    <name>tavrix::MainWindow</name>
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
    <message>
        <source>Recover unsaved changes to %1 from %2? Save writes them to &quot;%3&quot;.</source>
        <translation>Nicht gespeicherte Änderungen an %1 (Stand: %2) wiederherstellen? Speichern schreibt sie nach &quot;%3&quot;.</translation>
    </message>
    <message>
        <source>Wired to row %1, column %2</source>
        <translation>Verdrahtet mit Zeile %1, Spalte %2</translation>
    </message>
    <message>
        <source>Key %1 of the layout is wired to row %2, column %3</source>
        <translation>Taste %1 des Layouts ist mit Zeile %2, Spalte %3 verdrahtet</translation>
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
    <message>
        <source>The template does not fit this table type: %1.</source>
        <translation>Die Vorlage passt nicht zu diesem Tabellentyp: %1.</translation>
    </message>
    <message>
        <source>C&amp;hip:</source>
        <extracomment>Above the list of chips in the New Table dialog</extracomment>
        <translation>C&amp;hip:</translation>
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
    <name>tavrix::RecoveryKeeper</name>
    <message>
        <source>The editor was asked to end, but the unsaved changes could not be kept in a recovery copy (%1). It stays open so that you can save them.</source>
        <translation>Der Editor sollte beendet werden, aber die nicht gespeicherten Änderungen konnten nicht in einer Wiederherstellungskopie aufbewahrt werden (%1). Er bleibt geöffnet, damit Sie sie speichern können.</translation>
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
    <name>tavrix::TableFiles</name>
    <message>
        <source>The table&apos;s keyboard layout cannot be written. %1.<byte value="xd"/>
<byte value="xd"/>
The table is not saved either: save it in another folder or under another name.</source>
        <translation>Die Tastaturbelegung der Tabelle kann nicht geschrieben werden. %1.<byte value="xd"/>
<byte value="xd"/>
Auch die Tabelle wird nicht gespeichert: Speichern Sie sie in einem anderen Ordner oder unter einem anderen Namen.</translation>
    </message>
</context>
<context>
    <name>tavrix::TableTypeDialog</name>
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
        <source>%1 has no %2 matrix:
the table becomes %3.</source>
        <extracomment>%1 is a chip, %2 and %3 matrices: &quot;Tavrix Quesk has no 8x8 matrix: the table becomes 16x8.&quot;</extracomment>
        <translation>%1 hat keine Matrix %2:
Die Tabelle wird zu %3.</translation>
    </message>
</context>
<context>
    <name>tavrix::TemplatePicker</name>
    <message>
        <source>Start from</source>
        <translation>Beginnen mit</translation>
    </message>
    <message>
        <source>&amp;Start from:</source>
        <translation>&amp;Beginnen mit:</translation>
    </message>
    <message>
        <source>Empty table</source>
        <extracomment>The first choice of File, New: a table without keys or layout</extracomment>
        <translation>Leere Tabelle</translation>
    </message>
    <message>
        <source>Blank grid</source>
        <translation>Leeres Raster</translation>
    </message>
    <message>
        <source>Grid rows</source>
        <translation>Zeilen des Rasters</translation>
    </message>
    <message>
        <source>Grid columns</source>
        <translation>Spalten des Rasters</translation>
    </message>
    <message>
        <source>&amp;Rows:</source>
        <translation>&amp;Zeilen:</translation>
    </message>
    <message>
        <source>Col&amp;umns:</source>
        <translation>Spa&amp;lten:</translation>
    </message>
    <message>
        <source>A table without keys, shown in its matrix grid.</source>
        <translation>Eine Tabelle ohne Tasten, in ihrem Matrixraster gezeigt.</translation>
    </message>
</context>
<context>
    <name>tavrix::Translations</name>
    <message>
        <source>en</source>
        <extracomment>The language of this catalogue as locale folders name it (&quot;de&quot;, &quot;fr&quot;): the user guide and the keyboard layouts&apos; names are looked for in it</extracomment>
        <translation>de</translation>
    </message>
</context>
<context>
    <name>tavrix::WiringFinder</name>
    <message>
        <source>Row %1, column %2</source>
        <translation>Zeile %1, Spalte %2</translation>
    </message>
    <message>
        <source>the chip did not take a report</source>
        <translation>der Chip hat einen Report nicht angenommen</translation>
    </message>
    <message>
        <source>Find Wiring</source>
        <translation>Verdrahtung ermitteln</translation>
    </message>
    <message>
        <source>Press each key of the panel once. The matrix position it is wired to shows here and in the list, in the order pressed. Keys of the computer&apos;s own keyboard count too: press only the panel&apos;s. Esc ends the search, and the chip gets its table back.</source>
        <translation>Drücken Sie jede Taste des Bedienfelds einmal. Die Matrixposition, mit der sie verdrahtet ist, erscheint hier und in der Liste, in der Reihenfolge des Drückens. Tasten der Computertastatur zählen ebenfalls: Drücken Sie nur die des Bedienfelds. Esc beendet die Suche, und der Chip erhält seine Tabelle zurück.</translation>
    </message>
    <message>
        <source>Rows 6 and 7 of a Mirsk chip send keys only while FN1 is held; the search cannot find them.</source>
        <translation>Die Zeilen 6 und 7 eines Mirsk-Chips senden Tasten nur, während FN1 gehalten wird; die Suche kann sie nicht finden.</translation>
    </message>
    <message>
        <source>&amp;Next Pass</source>
        <translation>&amp;Nächster Durchgang</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Fertig</translation>
    </message>
    <message>
        <source>The probe could not be downloaded to %1: %2</source>
        <translation>Die Prüftabelle konnte nicht zu %1 übertragen werden: %2</translation>
    </message>
    <message>
        <source>That key is no position of this pass.</source>
        <translation>Diese Taste gehört zu keiner Position dieses Durchgangs.</translation>
    </message>
    <message>
        <source>%1 (found before)</source>
        <translation>%1 (bereits gefunden)</translation>
    </message>
    <message>
        <source>The table could not be downloaded back to %1: %2

The chip must be programmed again before it is used: plug it in and download the table.</source>
        <translation>Die Tabelle konnte nicht zurück zu %1 übertragen werden: %2

Der Chip muss vor der Verwendung neu programmiert werden: Schließen Sie ihn an und übertragen Sie die Tabelle.</translation>
    </message>
    <message>
        <source>Download &amp;Again</source>
        <translation>&amp;Erneut übertragen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Pass %1 of %2 on %3: %4 to %5</source>
        <translation>Durchgang %1 von %2 auf %3: %4 bis %5</translation>
    </message>
    <message>
        <source>Keys that show nothing are wired to a later pass: choose Next Pass once every key has been pressed.</source>
        <translation>Tasten, die nichts anzeigen, gehören zu einem späteren Durchgang: Wählen Sie „Nächster Durchgang“, sobald jede Taste gedrückt wurde.</translation>
    </message>
    <message>
        <source>No chip is attached. Plug in the chip of the panel; the Download menu lists it.</source>
        <translation>Kein Chip ist angeschlossen. Schließen Sie den Chip des Bedienfelds an; das Menü „Übertragen“ führt ihn auf.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Which chip is the panel&apos;s? It gets a probe table until the search ends.</source>
        <translation>Welcher Chip gehört zum Bedienfeld? Er erhält bis zum Ende der Suche eine Prüftabelle.</translation>
    </message>
    <message>
        <source>Positions found: %1. %2 holds the table again.</source>
        <translation>Gefundene Positionen: %1. %2 enthält wieder die Tabelle.</translation>
    </message>
    <message>
        <source>Positions found: %1. %2 must be programmed again.</source>
        <translation>Gefundene Positionen: %1. %2 muss neu programmiert werden.</translation>
    </message>
</context>
</TS>
