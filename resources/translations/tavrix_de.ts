<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AllChipsDownload</name>
    <message>
        <source>Downloading to 1 chip...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChipDownload</name>
    <message>
        <source>Downloading to %1...</source>
        <extracomment>%1 is the chip&apos;s name in the Download menu: &quot;Tavrix 1&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChipList</name>
    <message>
        <source>select controller type</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChipLog</name>
    <message>
        <source>cannot open the log &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot write to the log &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChipVendorDialog</name>
    <message>
        <source>There is none now: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Now %1, from %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConversionLosses</name>
    <message>
        <source>%1 %2 tables</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 level is dropped with 1 position in use: %2 have no %1 level.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>The %1 level is dropped with %Ln positions in use: %2 have no %1 level.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln more positions keep only their first key.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln more positions that call a macro become empty.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln more positions lose their keys.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln more positions hold other keys.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1 calls macro %2 and becomes empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 loses its key.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 holds other keys after the conversion.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The matrix changes from %1 to %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Combo is dropped: the converted table has no mouse buttons.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Combo is dropped: %1 have no mouse buttons.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%Ln more macros are dropped.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Macro %1 is dropped: %2 have no macros.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Macro %1 is dropped: %2 hold macros 1 to %3 only.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Macro %1 does not carry over as it stands.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DocumentsFolder</name>
    <message>
        <source>Untitled%1.asm</source>
        <extracomment>The file name of a new table before its first save; keep the .asm</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Download</name>
    <message>
        <source>Download complete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a desktop user needs the udev rule 70-tavrix.rules to open the chip; install it (see README), then plug the chip in again</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DownloadAll</name>
    <message>
        <source>Tavrix %1 (%2): ok in %3 ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the table did not go out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tavrix %1 (%2): failed: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of 1 chip ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, %1 failed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EditorMain</name>
    <message>
        <source>Rehearse: the Download menu lists N virtual chips (0 to %1) in place of the attached ones.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With --virtual-chips: each virtual chip takes T milliseconds a report (0 to %1, default 0).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edits the key tables of the Tavrix keyboard-encoder chips.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A key table source file (*.asm) to open.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[file]</source>
        <extracomment>The command line&apos;s optional file argument as the help&apos;s usage line shows it</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tavrix-editor: %1
Try &apos;tavrix-editor --help&apos;.
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileWrite</name>
    <message>
        <source>not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is not a key table source any more</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it can only be written in place, and no backup copy of its old text can be made (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; the old text is kept in &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KeyLayout</name>
    <message>
        <source>row %1, key %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is out of range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is negative</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a rotation (&quot;r&quot;, &quot;rx&quot;, &quot;ry&quot;) may only start a row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;d&quot; is not true or false</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the %1 &quot;%2&quot; is not &quot;%3&quot; with two numbers from 0 to %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>more than %1 keys, too many for a keyboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>neither a legend string nor a property object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>row %1: the keyboard&apos;s metadata may only come first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>row %1: not an array of keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;labels&quot; entry %1: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a name is not a string</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the list of names is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>neither a name nor a list of names</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>neither a layout (an array of rows) nor a definition with a &quot;layouts&quot; object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;layouts&quot; has no &quot;keymap&quot; array</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;labels&quot; is not an array</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>larger than %1 MiB, too large to be a keyboard layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not JSON: %1 at byte %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>neither a layout (an array of rows) nor a definition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is too large to be a keyboard layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WARNING: 1 layout key lies outside the %1 matrix:%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>WARNING: %Ln layout keys lie outside the %1 matrix:%2</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>KeyMapDrawing</name>
    <message>
        <source>All levels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 - layout: %2</source>
        <extracomment>%1 is the level&apos;s heading, %2 the keyboard layout&apos;s name: &quot;Normal level - layout: 60%&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Macro %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Macro %1 (typing)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>M%1</source>
        <extracomment>The short form of &quot;Macro %1&quot; that fits on a key</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(empty)</source>
        <extracomment>A macro that holds no key</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>M%1: %2</source>
        <extracomment>%1 is the macro&apos;s number, %2 its keys: &quot;M4: A, B&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>M%1 (typing): %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the layout spans %1 by %2 key units; a key map is drawn for layouts up to %3 units on a side</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KeyMapExport</name>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <extracomment>%1 is the file, %2 the reason</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no level to draw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the table has no level %1; its only level is 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the table has no level %1; its levels are 0 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the drawing would be %1 px wide; a PNG is made up to %2 px on a side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the drawing would be %1 px high; a PNG is made up to %2 px on a side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>there is not enough memory for a %1 by %2 px image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the drawing could not be made</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LayoutChoice</name>
    <message>
        <source>Group %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Option %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The keyboard layout cannot be shown. %1.<byte value="xd"/>
<byte value="xd"/>
The table shows in its matrix grid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>
<byte value="xd"/>
The layout shows them disabled; the table has no key there. The status bar keeps saying how many there are.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Level</name>
    <message>
        <source>Normal</source>
        <extracomment>The keys&apos; level with no FN key held</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FN1</source>
        <extracomment>The keys&apos; level while the FN1 key is held</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FN2</source>
        <extracomment>The keys&apos; level while the FN2 key is held</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MessageBoxReporter</name>
    <message>
        <source>&amp;Go to Line %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>and %Ln more</source>
        <extracomment>The messages left out of the box&apos;s list</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %Ln more not listed</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>All rights reserved.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PosixFile</name>
    <message>
        <source>is not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProgressLine</name>
    <message>
        <source>programming 1 chip: %1 %</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Chip Vendor ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The USB vendor ID your Tavrix chips report, as 0x1234 or 4660.
%1
Leave it empty to use the system&apos;s (%2) or the built-in one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The setting is kept, but while the environment variable %1 is set (to &apos;%2&apos;), it decides the chip vendor ID.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Key Map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image &amp;width in pixels:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not written: a key map is a .pdf, .svg or .png file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The key map cannot be printed: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Key Map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The key map could not be printed on &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An interrupted save left a copy of &quot;%1&quot; as it was before, from %2. Restore it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open As Is</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1.<byte value="xd"/>
<byte value="xd"/>
The setting stays as it was.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SVG Images (*.svg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG Images (*.png)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The keys cannot take the legends of this layout: %1.<byte value="xd"/>
<byte value="xd"/>
They keep the names they have.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RehearsalOption</name>
    <message>
        <source>--report-ms needs --virtual-chips</source>
        <extracomment>Options of the editor&apos;s command line; keep them as they are</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--virtual-chips needs a number of chips from 0 to %1, not &apos;%2&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--report-ms needs a number of milliseconds from 0 to %1, not &apos;%2&apos;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SaveBackups</name>
    <message>
        <source>no folder for a backup</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SourceFile</name>
    <message>
        <source>is too large to be a key table source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is too large to be a key table source (%1 MiB)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SourceRecognition</name>
    <message>
        <source>no data lines found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>binary data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a key table source (%1)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SourceSave</name>
    <message>
        <source>the text would be larger than a key table source may be (%1 MiB)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SourceScanner</name>
    <message>
        <source>ERROR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WARNING</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 at %3:%4 [%5]</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TableDocument</name>
    <message>
        <source>NUL byte in the text, kept as it is</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No table is loaded</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TableSource</name>
    <message>
        <source>unknown Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wrong number</source>
        <translation>falsche Zahl</translation>
    </message>
    <message>
        <source>more than %1 bytes in table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>number too big</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TableTool</name>
    <message>
        <source>no chip was programmed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>warning: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 names no table type; give one with --chip C --matrix M [--combo]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  hint: give --no-backup to write it all the same
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the table already is a %1 table; nothing converted, nothing written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the table already is of that type (%1); nothing converted, nothing written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nothing was written: converting %1 in place would lose what is named above; give -o OUT, or --force to overwrite it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not listed: %1: it has no feature report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not listed: %1: cannot be opened: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no chip &apos;Tavrix %1&apos; (%2 attached)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no Tavrix chip attached (vendor %1 from %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no Tavrix chip attached (vendor %1 from %2, products 0x0100 to 0x01ff)
  hint: to look for another vendor ID, give --vendor-id ID, set %3, choose Options, Chip Vendor ID... in the editor, or write &apos;vendor-id = ID&apos; in %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  hint: %1</source>
        <translation type="unfinished"></translation>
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
                  read FILE as check does and send the table as a save would
                  write it to chip &apos;Tavrix N&apos; (default 0); --dry-run sends it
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
  udev-rule [--vendor-id ID]
                  print the udev rule that lets a desktop user open the chips:
                  tavrix-table udev-rule | sudo tee /etc/udev/rules.d/70-tavrix.rules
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: an interrupted save left the old text in &quot;%2&quot;; move it over the file to restore it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>new: &quot;%1&quot; exists; give --force to replace it with an empty table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no key is named &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no key is named &apos;%1&apos; (%2?)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try &apos;tavrix-table --help&apos;.</source>
        <translation>Siehe &apos;tavrix-table --help&apos;.</translation>
    </message>
    <message>
        <source>cannot write to standard output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has no level %2 (levels 0 to %3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no paper is named &apos;%1&apos; (A4, Letter, Legal, A3, A5, B5, Tabloid...)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: cannot be opened: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tavrix-table: programming each Tavrix chip as it is plugged in; Ctrl+C ends</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tavrix-table: programming each Tavrix chip as it is plugged in, 1 chip; Ctrl+C ends</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot wait for chips: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tavrix-table: finishing the chips being programmed; Ctrl+C again ends at once</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SOURCE_DATE_EPOCH is not a number of seconds: &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TableToolArgs</name>
    <message>
        <source>convert cannot make that table: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 takes no options (&apos;%2&apos;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not an option of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value, not the option &apos;%2&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>option &apos;%1&apos; given twice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-o needs a file name, not &apos;&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--layout needs a file name, not &apos;&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--width needs a number of pixels from 1 to %1, not &apos;%2&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--dpi needs a number of pixels per inch from 10 to 2400, not &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--levels takes &apos;all&apos; (every level on each key), not &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--option needs GROUP,OPTION such as 0,1, not &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--level needs a level number 0, 1 or 2, not &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--device needs a chip number such as 0, not &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--chips needs a number of chips from 0 to %1, not &apos;%2&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--count needs a number of chips from 1 up, not &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--log needs a file name, not &apos;&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--fail-chip needs a chip and a report number as N:K, not &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--report-ms needs a number of milliseconds from 0 to %1, not &apos;%2&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--vendor-id needs a USB vendor ID from 0 to 0xffff such as 0x1234 or 4660, not &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown matrix &apos;%1&apos; (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--combo needs --chip C --matrix M</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--chip %1 is missing its --matrix M: a table&apos;s type is given as a chip and a matrix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--matrix %1 is missing its --chip C: a table&apos;s type is given as a chip and a matrix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown chip &apos;%1&apos; (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>diff --git needs git&apos;s 7 arguments (PATH OLD-FILE OLD-HEX OLD-MODE NEW-FILE NEW-HEX NEW-MODE) or 1 (PATH), not %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>diff needs two FILEs, not %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>diff needs a FILE, not &apos;&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not an option of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>find needs a FILE and a KEY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 needs a FILE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 takes no FILE (&apos;%2&apos;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>more than one FILE (&apos;%1&apos;, &apos;%2&apos;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 needs a FILE, not &apos;&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 needs %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>render writes a .pdf, .svg or .png file, not &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 and %2 exclude each other</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--count needs --watch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 needs --dry-run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--fail-chip names chip %1, and the dry run has %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has no %2 table (it has %3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 tables cannot be Combo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>20x12 tables cannot be Combo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no command given</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>unbekannter Befehl &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--level draws one level and --levels all every level on each key; give one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--width and --dpi both set the image&apos;s size; give one</source>
        <translation type="unfinished"></translation>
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
  --chip C        chip: bevra, sylvo, pentra, quesk, mirsk
  --matrix M      matrix: 8x8, 16x8, 20x12
  --combo         a Combo table (mouse buttons assignable)
  --to C          the chip that convert makes of the table
  --list-all      let convert name every key position that loses something,
                  where it otherwise counts the rest of a long run
  -o OUT          write OUT instead of FILE (save, convert); the file new writes
  --force         let new replace an existing OUT, and convert overwrite FILE
                  with a conversion that loses something
  --no-backup     let save, convert and new write a file that can only be
                  written in place (a second hard link, an owner that cannot
                  be kept, a folder that takes no new files) even when no
                  backup copy of its old text can be made
  --layout L      the keyboard layout (a Keyboard Layout Editor JSON file) that
                  render draws; without it, the one the table&apos;s &apos;; Layout:&apos;
                  line names, relative to the table&apos;s folder, else the grid
  --level N       the level render draws: 0 Normal, 1 FN1, 2 FN2; without it a
                  PDF has a page for every level, an SVG or PNG the first
  --levels all    render draws every level on each key, on one page: Normal
                  in the middle, FN1 and FN2 in corners, each in its colour
  --option G,O    render draws option O of the layout&apos;s group G (from 0) in
                  place of option 0; once for each group
  --width W       render makes a PNG or SVG W pixels wide
  --dpi D         render makes a PNG or SVG at D pixels per inch, a key being
                  3/4 inch (96 without --width or --dpi)
  --paper P       render makes a PDF on paper P (A4, Letter, Legal, A3, A5...);
                  without it the paper of the locale: Letter where that is the
                  custom, else A4
  --legends LAYOUT
                  name the keys as keyboard layout LAYOUT prints them (dump,
                  diff, find, render): an XKB layout such as de, fr or gb, a
                  variant as de(nodeadkeys); a key that prints a character
                  there takes it (&quot;Z&quot; for the US Y key with de), every other
                  key keeps its US name, as it does without the option
  --all-macros    let dump list every macro, &apos;(unused)&apos; for one no key calls
  --json          let check, dump and diff write one JSON object (see below)
  --git           take git&apos;s arguments for an external diff program (diff
                  only; the last option, since git&apos;s arguments follow it)
  -h, --help      print this help
  --version       print the program&apos;s version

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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TypeConversion</name>
    <message>
        <source>Conversion from non-8x8 table to Mirsk not possible</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VendorId</name>
    <message>
        <source>larger than %1 KiB, too large to be a settings file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not a USB vendor ID (a number from 0 to 0xffff, such as 0x1234 or 4660)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the built-in default</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WriteWithConsent</name>
    <message>
        <source>No backup copy of &quot;%1&quot; can be made (%2). Save into the file without a backup?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tavrix::ComparisonDock</name>
    <message>
        <source>Differences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Differences from %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The keys, macros, type and layout are alike.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tavrix::DeviceList</name>
    <message>
        <source>&amp;Test Keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tavrix %1 (virtual)</source>
        <extracomment>A rehearsal&apos;s chip in the Download menu: &quot;Tavrix 0 (virtual)&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All chips</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: cannot be opened (%2)</source>
        <extracomment>%1 is the chip&apos;s device node, %2 the system&apos;s reason</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No valid chip vendor ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No chip attached</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Why is a chip not listed?...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A chip is listed when its USB vendor ID is %1 (from %2) and you may open its device node.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No chip is listed: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>
<byte value="xd"/>
Chips of another vendor ID are found once it is set in Options, Chip Vendor ID..., in the environment variable %2, or as a &apos;vendor-id = ID&apos; line in %3.<byte value="xd"/>
<byte value="xd"/>
%4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download complete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tavrix::FoundKeys</name>
    <message>
        <source>Found Keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Positions found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Found Keys: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tavrix::HelpBrowser</name>
    <message>
        <source>User Guide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;h1&gt;The user guide is missing&lt;/h1&gt;&lt;p&gt;The user guide was not found in any of these places:&lt;/p&gt;&lt;ul&gt;%1&lt;/ul&gt;&lt;p&gt;Installing the editor again puts it back. Meanwhile the manual page, &lt;code&gt;man tavrix-editor&lt;/code&gt;, describes the editor.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Guide Missing</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tavrix::KeyButton</name>
    <message>
        <source>empty</source>
        <extracomment>What a key position holds when it holds no key</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>macro %1: %2</source>
        <extracomment>%1 is the macro&apos;s number, %2 its keys: &quot;macro 2: Ctrl, C&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, row %2, column %3</source>
        <extracomment>%1 is the level (Normal, FN1, FN2): &quot;Normal, row 3, column 4&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is where the key is, %2 what it holds</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recording: the keys typed go here
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In the compared table: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On the keyboard: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A click on the focused key opens its key sequence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A click on the focused key records the mouse button</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tavrix::KeyGridWidget</name>
    <message>
        <source>Choose File, New to make a table, or File, Open to open a table file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Levels</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tavrix::KeyLegendsDialog</name>
    <message>
        <source>Key Legends</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name the keys as your keyboard prints them: the keys that print a character in the layout chosen show it, the others keep their US names. The table stays as it is.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Filter:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter the layouts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Layouts:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keyboard layouts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>US names</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tavrix::KeySelectDialog</name>
    <message>
        <source>Hash 2 (non US keyboard ~ left of Enter key)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backslash 2 (non US keyboard | near left shift key)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Return (this is neither Enter nor Num-Enter)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Execute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>The name of a key some keyboards have</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <extracomment>The name of a key some keyboards have</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Num , (keypad comma for all languages)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backspace</source>
        <comment>an on-screen key&apos;s spoken name</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tab</source>
        <comment>an on-screen key&apos;s spoken name</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Return</source>
        <comment>an on-screen key&apos;s spoken name</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter</source>
        <comment>an on-screen key&apos;s spoken name</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Space</source>
        <comment>an on-screen key&apos;s spoken name</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up</source>
        <comment>an on-screen key&apos;s spoken name</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Down</source>
        <comment>an on-screen key&apos;s spoken name</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left</source>
        <comment>an on-screen key&apos;s spoken name</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right</source>
        <comment>an on-screen key&apos;s spoken name</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L-Mouse</source>
        <comment>an on-screen key&apos;s spoken name</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>M-Mouse</source>
        <comment>an on-screen key&apos;s spoken name</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R-Mouse</source>
        <comment>an on-screen key&apos;s spoken name</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a Key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Non-standard keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Very special keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type a name to search, click a key, pick one from a list, or press it on your keyboard.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>US keyboard layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Non-standard keys:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Very special keys:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mouse:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name or code: vol, f13, prt, kp, 0x68</source>
        <extracomment>The examples are what the search finds keys by; keep them as they are</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find Key</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tavrix::KeyTester</name>
    <message>
        <source>This key sends no code a table can hold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: no key of this table sends it</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 of %Ln positions tested</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tavrix::LayoutView</name>
    <message>
        <source>This key names no matrix position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row %1, column %2 lies outside the table&apos;s matrix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row %1, column %2 holds no key on this level, or another key of the layout shows it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keyboard layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keyboard layout, %1 level</source>
        <extracomment>%1 is the level&apos;s name: Normal, FN1 or FN2</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tavrix::MacroDialog</name>
    <message>
        <source>31 key macro entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>8 key stable macro entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4 key mirsk macro entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Stable</source>
        <extracomment>The macro&apos;s mode: only the keys pressed are recorded</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stable: only the keys pressed are recorded. A modifier (Shift, Ctrl, Alt, Win) is a key of the macro like any other, and releasing it adds nothing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Typing</source>
        <extracomment>The macro&apos;s mode: the keys are recorded as they are typed</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Typing: the keys are recorded as they are typed. A modifier (Shift, Ctrl, Alt, Win) goes down when pressed and stays down until its release, which is recorded as a key of its own (L-Shift Up ...).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <extracomment>Edit the macro&apos;s slot that has the focus</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Insert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;lear All</source>
        <extracomment>Empty every slot of the macro</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <extracomment>%1 is the dialog&apos;s title, %2 the key&apos;s place: &quot;... - Normal, row 3, column 4&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tavrix::MacroSelectDialog</name>
    <message>
        <source>Choose a Macro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Macros</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tavrix::MainMenus</name>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make a new, empty table for a chip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open a table source file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open one of the tables opened or saved last</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write the table back into its file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write the table into another file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pre&amp;view...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the text a save would write</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Compare With...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark the keys that differ from another table file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare &amp;With Saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark the keys that differ from the table&apos;s file on disk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;lose Comparison</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take the marks of the comparison away</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Export Key Map...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write the key map as PDF, SVG or PNG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print the key map, a page per level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Levels on Each &amp;Key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export and print the key map as one page, every level on each key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit the editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take back the last change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make the change taken back again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Find Key...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark and list every position that holds a key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to the next position found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find Pre&amp;vious</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to the position found before</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Matrix Grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the table as the grid of matrix positions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Keyboard Layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the table on the keyboard layout its header names</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Grid and Layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the keyboard layout above the grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Choose Layout...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the keyboard layout file the table is shown on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layout &amp;Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose among the layout&apos;s alternative keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Test Keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press the keys of the built keyboard and see which work (Esc twice ends)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set FN&amp;1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make the current key FN1 on every level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set FN&amp;2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make the current key FN2 on every level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Selection Dialog...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick a key for the current key from all the chip knows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set &amp;Macro...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make the current key call a macro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empty the current key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear &amp;Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empty every key of the level in sight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear &amp;All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empty the whole table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Table &amp;Type...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert the table to another chip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chip &amp;Vendor ID...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set the USB vendor ID your chips report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;User Guide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read how to work with the editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List the editor&apos;s keyboard shortcuts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About Tavrix Table Editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the editor&apos;s version and licence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key &amp;Legends...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name the keys as your keyboard layout prints them, or by their US names</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tavrix::MainWindow</name>
    <message>
        <source>● Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press the keys of the keyboard; Esc twice ends the test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key test ended</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: no position holds it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: 1 position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 layout key outside the matrix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recording stopped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click a key to record keys into it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click outside the keys to stop recording. %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1. Click the key or press Enter to record.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save changes to &quot;%1&quot; before closing?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Tavrix Table Editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Table Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Key Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assign a Table Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No tables yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare With Key Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>saved %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recover unsaved changes to %1 from %2?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recover</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key Table Files (*.asm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1: %Ln positions</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln layout keys outside the matrix</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Tavrix Table Editor %1<byte value="xd"/>
<byte value="xd"/>
Edits the key tables of the Tavrix keyboard-encoder chips.<byte value="xd"/>
Built with Qt %2, running on Qt %3.<byte value="xd"/>
<byte value="xd"/>
%4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose Keyboard Layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keyboard Layouts (*.json)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no longer there; it is taken off the list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview — %1</source>
        <extracomment>%1 describes the table: its type and file</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tavrix::NewTableDialog</name>
    <message>
        <source>&amp;8 x 8 Matrix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;16 x 8 Matrix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;20 x 12 Matrix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Combo</source>
        <extracomment>The table type&apos;s option that lets keys send mouse buttons</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mouse buttons assignable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Multimedia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multimedia keys assignable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tavrix::OkCancelButtons</name>
    <message>
        <source>OK or Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tavrix::OutsideChanges</name>
    <message>
        <source>&quot;%1&quot; was changed by another program since you opened it. Overwrite it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; was deleted or moved away since you opened it. It is saved again where it was.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; was changed by another program. Reload it?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tavrix::TableEditor</name>
    <message>
        <source>no such key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set FN1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set FN2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Macro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key Entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose Layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose Layout Option</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Matrix position already assigned on other FN level<byte value="xd"/>
Overwrite?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Out of Macros!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name of &quot;%1&quot; holds a line break, which the table&apos;s header cannot keep. Rename the file and choose it again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tavrix::TableTypeDialog</name>
    <message>
        <source>%1 or %2</source>
        <extracomment>The last two items of a list of alternatives, such as &quot;8x8, 16x8 or 20x12&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, </source>
        <comment>between items of a list</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This table does not carry over to %1 unchanged:<byte value="xd"/>
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Co&amp;mbo</source>
        <extracomment>The table type&apos;s option that lets keys send mouse buttons</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;hip:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ma&amp;trix:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 takes only %2 tables</source>
        <extracomment>%1 is a chip, %2 one or more matrices: &quot;Tavrix Mirsk takes only 8x8 tables&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has no %2 table</source>
        <extracomment>%1 is a chip, %2 one or more matrices: &quot;Tavrix Pentra has no 8x8 table&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no Combo on %1 tables</source>
        <extracomment>%1 is a chip or a matrix: &quot;no Combo on 20x12 tables&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has no %2 matrix:
the table becomes %3.</source>
        <extracomment>%1 is a chip, %2 and %3 matrices: &quot;Tavrix Quesk has no 8x8 matrix: the table becomes 16x8.&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
