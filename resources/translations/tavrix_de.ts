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
    <name>DocumentsFolder</name>
    <message>
        <source>Untitled%1.asm</source>
        <extracomment>The file name of a new table before its first save; keep the .asm</extracomment>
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
    <name>tavrix::KeySelectDialog</name>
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
