<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>MessageBoxReporter</name>
    <message>
        <source>and %1 more</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>and %1 more not listed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Go to Line %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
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
        <source>.<byte value="xd"/>
<byte value="xd"/>
The setting stays as it was.</source>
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
        <source>Overwrite</source>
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
    <name>tavrix::KeyTester</name>
    <message>
        <source>%1 of %2 positions tested</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This key sends no code a table can hold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: no key of this table sends it</source>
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
        <source>%1: %2 positions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 layout key outside the matrix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 layout keys outside the matrix</source>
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
        <source>Preview</source>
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
</context>
</TS>
