/*
 * Supplies the tips built into the plug-in as one XML document held in a string. Its root element
 * hintora holds tip elements, each with an id and a title attribute and one or more p paragraphs
 * of text. Inside a paragraph, shortcut elements stand for key combinations, given either by an
 * action-id attribute or by win and mac attributes that spell the keys for each platform. A tip
 * may also carry version-from and version-to attributes. Text() builds the string once and hands
 * out the same one on every call.
 */
#include "HintoraBuiltInFeed.h"

// Three tips are for version 4 only, so a newer host shows 97.
const std::string& HintoraBuiltInFeed::Text() {
    // The raw string literal with the HINTORA delimiter lets the XML's quotes, slashes and
    // parentheses stand unescaped; only XML's own entities, such as &gt;, are escaped. The XML
    // declaration follows the opening delimiter directly with nothing before it, as XML requires.
    // The action-id values appear in several written forms: lower-case and upper-case hexadecimal
    // prefixes, plain decimal, and two numbers separated by a space. Tip ids are neither in order
    // nor contiguous, and a tip can hold one long paragraph or several short ones.
    static const std::string feed = R"HINTORA(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<hintora>
  <tip id="1855" title="Zoom to fit the spread">
    <p>Press <shortcut action-id="0x1d026"/> to fit the whole spread in the window, and <shortcut action-id="0x1d027"/> to fit the page.</p>
  </tip>
  <tip id="1481" title="Place several files at once">
    <p>Select several files in the Place dialog; the loaded cursor shows how many are left. Press the arrow keys to choose which one comes next. Its shortcut in the current set: <shortcut action-id="0x1d028"/>.</p>
    <p>The last file placed stays loaded until you press Escape.</p>
  </tip>
  <tip id="1406" title="Nudge with the arrow keys">
    <p>The arrow keys move a selection by the nudge distance. Hold <shortcut win="Shift" mac="Shift"/> while pressing them to move ten times as far.</p>
  </tip>
  <tip id="1612" title="Quick Apply">
    <p>Press <shortcut action-id="0x11b405"/> to open Quick Apply, type a few letters of a style or command and press Enter.</p>
  </tip>
  <tip id="1570" title="Select behind">
    <p>Hold <shortcut win="Ctrl" mac="Cmd"/> and click to select the object behind the selected one.</p>
  </tip>
  <tip id="1803" title="Fit content proportionally">
    <p>Press <shortcut action-id="119299"/> to fit the content of a frame proportionally without distorting it.</p>
  </tip>
  <tip id="1853" title="Center content">
    <p>Press <shortcut action-id="0x1d02a 100"/> to center a picture in its frame.</p>
  </tip>
  <tip id="310" title="Hide the panels">
    <p>Press the Tab key to hide all panels; press it again to bring them back. Its shortcut in the current set: <shortcut action-id="100 0x20"/>.</p>
  </tip>
  <tip id="533" title="Preview mode">
    <p>Press W to switch between the normal view and Preview, which hides guides, frame edges and the pasteboard. Its shortcut in the current set: <shortcut action-id="0X1D031"/>.</p>
  </tip>
  <tip id="1381" title="Duplicate while dragging">
    <p>Hold <shortcut win="Alt" mac="Option"/> while dragging an object to drag a copy instead.</p>
  </tip>
  <tip id="1302" title="Step and Repeat">
    <p>Press <shortcut action-id="0x1d032"/> to open Step and Repeat and make a grid of copies in one go.</p>
  </tip>
  <tip id="1740" title="Find fonts in use">
    <p>Choose Type &gt; Find Font to list every font of the document and replace a missing one everywhere. Its shortcut in the current set: <shortcut action-id="0x1d033"/>.</p>
    <p>Replace a font for the whole document at once instead of searching story by story.</p>
  </tip>
  <tip id="1854" title="Keep lines together">
    <p>Keep Options in the paragraph panel menu stop a heading from standing alone at the bottom of a column. Its shortcut in the current set: <shortcut action-id="0x1d026"/>.</p>
  </tip>
  <tip id="208" title="Balance ragged lines">
    <p>Balance Ragged Lines evens the length of the lines of a headline. Its shortcut in the current set: <shortcut action-id="0x1d027"/>.</p>
  </tip>
  <tip id="1787" title="Optical margin alignment">
    <p>Optical Margin Alignment hangs quotes and hyphens slightly outside the frame, so the edge looks straight. Its shortcut in the current set: <shortcut action-id="0x1d028"/>.</p>
  </tip>
  <tip id="671" title="Tracking in steps">
    <p>Select text and press <shortcut action-id="0x11b405"/> to tighten the tracking by one step, <shortcut action-id="119299"/> to loosen it.</p>
  </tip>
  <tip id="1174" title="Leading in steps">
    <p>Press <shortcut action-id="0x1d02a 100"/> to decrease the leading and <shortcut action-id="100 0x20"/> to increase it.</p>
  </tip>
  <tip id="347" title="Point size in steps">
    <p>Press <shortcut action-id="0X1D031"/> to make the selected text larger by the size step.</p>
  </tip>
  <tip id="56" title="Baseline shift">
    <p>Hold <shortcut win="Ctrl+Alt" mac="Cmd+Option"/> with the up and down arrows to shift the selected characters up or down.</p>
  </tip>
  <tip id="843" title="Edit in Story Editor">
    <p>Press <shortcut action-id="0x1d032"/> to edit long text in the Story Editor, where overset text is easy to see.</p>
    <p>Story Editor shows the paragraph styles in a column on the left.</p>
  </tip>
  <tip id="834" title="Show hidden characters">
    <p>Press <shortcut action-id="0x1d033"/> to show spaces, tabs and paragraph marks.</p>
  </tip>
  <tip id="154" title="Thread text frames">
    <p>Click the out port of a frame and then the next frame to let the text flow on. Its shortcut in the current set: <shortcut action-id="0x1d026"/>.</p>
  </tip>
  <tip id="212" title="Autoflow">
    <p>Hold Shift while placing text to flow it into as many pages as it needs. Its shortcut in the current set: <shortcut action-id="0x1d027"/>.</p>
  </tip>
  <tip id="257" title="Semi-autoflow">
    <p>Hold Alt while placing text to fill one frame and keep the cursor loaded for the next. Its shortcut in the current set: <shortcut action-id="0x1d028"/>.</p>
  </tip>
  <tip id="654" title="Clear overrides">
    <p>Click the Clear Overrides button in the Paragraph Styles panel to remove local formatting. Its shortcut in the current set: <shortcut action-id="0x11b405"/>.</p>
  </tip>
  <tip id="972" title="Redefine a style">
    <p>Press <shortcut action-id="119299"/> to redefine the paragraph style from the selected text.</p>
  </tip>
  <tip id="1190" title="Next style">
    <p>Give a heading style a Next Style, then apply it with Next Style from the context menu to format several paragraphs at once. Its shortcut in the current set: <shortcut action-id="0x1d02a 100"/>.</p>
  </tip>
  <tip id="921" title="Nested styles">
    <p>Nested styles apply character styles to the start of a paragraph, up to a character or a number of words. Its shortcut in the current set: <shortcut action-id="100 0x20"/>.</p>
  </tip>
  <tip id="844" title="GREP styles">
    <p>GREP styles format every match of a pattern inside a paragraph, such as all telephone numbers. Its shortcut in the current set: <shortcut action-id="0X1D031"/>.</p>
  </tip>
  <tip id="428" title="Object styles">
    <p>Object styles keep the stroke, fill, effects and text wrap of a frame in one place. Its shortcut in the current set: <shortcut action-id="0x1d032"/>.</p>
  </tip>
  <tip id="410" title="Table styles">
    <p>Table and cell styles make tables look the same throughout a document. Its shortcut in the current set: <shortcut action-id="0x1d033"/>.</p>
  </tip>
  <tip id="650" title="Convert text to table">
    <p>Select tab-separated text and choose Table &gt; Convert Text to Table. Its shortcut in the current set: <shortcut action-id="0x1d026"/>.</p>
  </tip>
  <tip id="1281" title="Tab to next cell">
    <p>Press Tab to go to the next cell of a table; press <shortcut win="Shift+Alt" mac="Shift+Option"/> to type a tab character inside a cell.</p>
  </tip>
  <tip id="1861" title="Insert a page number">
    <p>Press <shortcut action-id="0x1d027"/> to insert the current page number marker on a parent page.</p>
  </tip>
  <tip id="1396" title="Section markers">
    <p>A section marker shows the section's name in running heads. Its shortcut in the current set: <shortcut action-id="0x1d028"/>.</p>
    <p>Numbering continues across sections when the section says so.</p>
  </tip>
  <tip id="688" title="Parent pages">
    <p>Changes to a parent page show on every page based on it. Its shortcut in the current set: <shortcut action-id="0x11b405"/>.</p>
  </tip>
  <tip id="674" title="Override a parent item">
    <p>Hold <shortcut win="Alt+Shift+-" mac="Option+Shift+-"/> and click a parent page item on a document page to change it there.</p>
  </tip>
  <tip id="876" title="Go to a page">
    <p>Press <shortcut action-id="119299"/> to go to a page by its number.</p>
  </tip>
  <tip id="190" title="Next and previous page">
    <p>Press <shortcut win="Alt+-" mac="Option+-"/> to go to the next page and <shortcut win="Ctrl+Page Down" mac="Cmd+Page Down"/> to go back.</p>
  </tip>
  <tip id="1286" title="Zoom in">
    <p>Press <shortcut action-id="0x1d02a 100"/> to zoom in and <shortcut action-id="100 0x20"/> to zoom out.</p>
  </tip>
  <tip id="1061" title="Actual size">
    <p>Press <shortcut action-id="0X1D031"/> to see the page at its actual size.</p>
  </tip>
  <tip id="1650" title="Scroll with the hand tool">
    <p>Hold the space bar to scroll with the hand tool from any other tool. Its shortcut in the current set: <shortcut action-id="0x1d032"/>.</p>
  </tip>
  <tip id="1724" title="Power zoom">
    <p>Hold the hand tool down to zoom out to the whole spread, move the frame and let go. Its shortcut in the current set: <shortcut action-id="0x1d033"/>.</p>
  </tip>
  <tip id="1008" title="Smart guides">
    <p>Smart guides show how a dragged object lines up with the others and with the page. Its shortcut in the current set: <shortcut action-id="0x1d026"/>.</p>
  </tip>
  <tip id="830" title="Gap tool">
    <p>The gap tool moves the space between objects and resizes them around it. Its shortcut in the current set: <shortcut action-id="0x1d027"/>.</p>
  </tip>
  <tip id="167" title="Align to key object">
    <p>Click one selected object again to make it the key object that the others align to. Its shortcut in the current set: <shortcut action-id="0x1d028"/>.</p>
  </tip>
  <tip id="423" title="Distribute spacing">
    <p>Distribute Spacing sets an exact gap between the selected objects. Its shortcut in the current set: <shortcut action-id="0x11b405"/>.</p>
  </tip>
  <tip id="497" title="Group">
    <p>Press <shortcut action-id="119299"/> to group the selection and <shortcut action-id="0x1d02a 100"/> to ungroup it.</p>
  </tip>
  <tip id="72" title="Lock position">
    <p>Press <shortcut action-id="100 0x20"/> to lock the selected objects in place.</p>
  </tip>
  <tip id="414" title="Bring to front">
    <p>Press <shortcut action-id="0X1D031"/> to bring the selection to the front.</p>
  </tip>
  <tip id="194" title="Send to back">
    <p>Press <shortcut action-id="0x1d032"/> to send the selection to the back.</p>
  </tip>
  <tip id="172" title="Layers for notes">
    <p>Keep notes to yourself on a non-printing layer. Its shortcut in the current set: <shortcut action-id="0x1d033"/>.</p>
  </tip>
  <tip id="390" title="Hide other layers">
    <p>Alt-click the eye of a layer to hide all the others. Its shortcut in the current set: <shortcut action-id="0x1d026"/>.</p>
  </tip>
  <tip id="520" title="Paste in place">
    <p>Press <shortcut action-id="0x1d027"/> to paste an object at the very position it was copied from.</p>
  </tip>
  <tip id="1421" title="Paste into">
    <p>Paste Into puts the copied object inside the selected frame. Its shortcut in the current set: <shortcut action-id="0x1d028"/>.</p>
  </tip>
  <tip id="1566" title="Paste without formatting">
    <p>Press <shortcut action-id="0x11b405"/> to paste text without its formatting.</p>
  </tip>
  <tip id="581" title="Eyedropper">
    <p>The eyedropper picks up the formatting of text or an object and applies it to others. Its shortcut in the current set: <shortcut action-id="119299"/>.</p>
  </tip>
  <tip id="625" title="Swap fill and stroke">
    <p>Press Shift+X to swap the fill and stroke colours. On Windows hold <shortcut win="Ctrl+Page Up" mac="Cmd+Page Up"/> for the other direction.</p>
  </tip>
  <tip id="1414" title="Default fill and stroke">
    <p>Press D to go back to no fill and a black stroke. On Windows hold <shortcut win="Shift" mac="Shift"/> for the other direction.</p>
  </tip>
  <tip id="526" title="Tint swatches">
    <p>Make a tint of a swatch a swatch of its own, so it can be changed in one place. On Windows hold <shortcut win="Ctrl" mac="Cmd"/> for the other direction.</p>
  </tip>
  <tip id="335" title="Spot colours">
    <p>Use spot colours only where the printer will print them as extra inks. On Windows hold <shortcut win="Alt" mac="Option"/> for the other direction.</p>
  </tip>
  <tip id="1278" title="Separations preview">
    <p>The Separations Preview panel shows each ink on its own. On Windows hold <shortcut win="Ctrl+Alt" mac="Cmd+Option"/> for the other direction.</p>
  </tip>
  <tip id="242" title="Overprint preview">
    <p>Turn on Overprint Preview to see how overprinted objects will print. On Windows hold <shortcut win="Shift+Alt" mac="Shift+Option"/> for the other direction.</p>
  </tip>
  <tip id="48" title="Preflight">
    <p>The Preflight panel lists problems of the document while you work. On Windows hold <shortcut win="Alt+Shift+-" mac="Option+Shift+-"/> for the other direction.</p>
    <p>Double-click a problem to go to it.</p>
  </tip>
  <tip id="548" title="Package">
    <p>Package copies the document with its fonts and links into one folder. On Windows hold <shortcut win="Alt+-" mac="Option+-"/> for the other direction.</p>
    <p>Check the report that Package writes before sending the folder.</p>
  </tip>
  <tip id="1446" title="Links panel">
    <p>The Links panel shows missing and modified pictures; relink them from there. On Windows hold <shortcut win="Ctrl+Page Down" mac="Cmd+Page Down"/> for the other direction.</p>
  </tip>
  <tip id="480" title="Edit original">
    <p>Alt-double-click a picture to open it in the program that made it. On Windows hold <shortcut win="Ctrl+Page Up" mac="Cmd+Page Up"/> for the other direction.</p>
  </tip>
  <tip id="1760" title="Display performance">
    <p>Switch to typical display when pictures make scrolling slow. On Windows hold <shortcut win="Shift" mac="Shift"/> for the other direction.</p>
  </tip>
  <tip id="1723" title="Text wrap">
    <p>Text wrap keeps text away from a picture; wrap around the object shape for cut-out pictures. On Windows hold <shortcut win="Ctrl" mac="Cmd"/> for the other direction.</p>
  </tip>
  <tip id="450" title="Ignore text wrap">
    <p>Text Frame Options can make a frame ignore text wrap.</p>
  </tip>
  <tip id="1176" title="Anchored objects">
    <p>Anchor a picture in the text so it moves with its paragraph.</p>
  </tip>
  <tip id="487" title="Span columns">
    <p>A heading can span several columns of a frame without a frame of its own.</p>
  </tip>
  <tip id="115" title="Split columns">
    <p>A list can split into columns inside one column of text.</p>
  </tip>
  <tip id="27" title="Footnotes">
    <p>Press <shortcut action-id="0x1d02a 100"/> to insert a footnote at the text cursor.</p>
  </tip>
  <tip id="1637" title="Cross-references">
    <p>Cross-references keep page numbers of references up to date.</p>
  </tip>
  <tip id="1321" title="Hyperlinks">
    <p>Make a hyperlink from selected text in the Hyperlinks panel.</p>
  </tip>
  <tip id="1265" title="Table of contents">
    <p>Build a table of contents from the paragraph styles of headings.</p>
    <p>Update the table of contents after editing the headings.</p>
  </tip>
  <tip id="616" title="Index">
    <p>The Index panel makes an index from topics marked in the text.</p>
  </tip>
  <tip id="573" title="Books">
    <p>A book file keeps several documents together, with shared styles and page numbers.</p>
  </tip>
  <tip id="281" title="Conditional text">
    <p>Conditional text keeps two versions of a document in one file.</p>
  </tip>
  <tip id="1423" title="Data merge">
    <p>Data merge makes one record per page from a spreadsheet. Save the spreadsheet as comma-separated or tab-separated text first, with the names of the fields in its first row; a field whose name begins with an at sign holds the path of a picture. Choose the data source in the Data Merge panel, then drag the field names into text frames on the page, or into an empty graphics frame for a picture field. Turn on Preview to see the first record in place of the field names, and step through the records with the arrows at the bottom of the panel to check that long names still fit and that every picture is found. Create Merged Document makes a new document with one page per record, or several records on one page when the layout allows it; the options decide what happens to empty fields, whether blank lines they leave are removed, and how pictures are fitted to their frames. The merged document has no link to the data any more: when the data changes, merge again from the original document instead of editing the result, and keep the original with the data file so the next merge finds both where it expects them.</p>
  </tip>
  <tip id="1325" title="Find and change">
    <p>Press <shortcut action-id="100 0x20"/> to find and change text, GREP patterns, glyphs or objects.</p>
    <p>Press <shortcut action-id="0X1D031"/> to change the next match.</p>
  </tip>
  <tip id="1229" title="Saved queries">
    <p>Save a Find query to use it again in other documents.</p>
  </tip>
  <tip id="1478" title="Spell checking">
    <p>Press <shortcut action-id="0x1d032"/> to check the spelling of the story.</p>
  </tip>
  <tip id="917" title="Dynamic spelling">
    <p>Dynamic spelling underlines unknown words as you type.</p>
  </tip>
  <tip id="1857" title="Hyphenation">
    <p>Hyphenation settings live in each paragraph style.</p>
  </tip>
  <tip id="314" title="Language">
    <p>The language of the text decides the dictionary used for hyphenation and spelling.</p>
  </tip>
  <tip id="1890" title="Glyphs panel">
    <p>The Glyphs panel inserts any character of the font, and keeps recently used ones.</p>
  </tip>
  <tip id="1308" title="Special characters">
    <p>Type an em dash with <shortcut win="Alt" mac="Option"/> and an en dash with <shortcut win="Ctrl+Alt" mac="Cmd+Option"/>.</p>
  </tip>
  <tip id="561" title="Non-breaking space">
    <p>A non-breaking space keeps two words on one line.</p>
  </tip>
  <tip id="1139" title="Units">
    <p>Type a value with its unit, such as 12pt or 3mm, in any field.</p>
  </tip>
  <tip id="1706" title="Arithmetic in fields">
    <p>Type +5 after a value in a field to add five.</p>
  </tip>
  <tip id="887" title="Save a copy">
    <p>Save a Copy writes a copy and keeps working in the original.</p>
  </tip>
  <tip id="321" title="Revert">
    <p>Revert goes back to the last saved version of the document.</p>
  </tip>
  <tip id="338" title="Open recent">
    <p>The File menu lists recently opened documents.</p>
  </tip>
  <tip id="832" title="Workspaces">
    <p>Save the arrangement of panels as a workspace of your own.</p>
  </tip>
  <tip id="1903" title="Keyboard shortcuts">
    <p>Give a menu command a shortcut of your own in Keyboard Shortcuts.</p>
  </tip>
  <tip id="1448" title="Quick tip from the old days" version-from="4" version-to="4">
    <p>In older versions, the Transform panel worked differently.</p>
  </tip>
  <tip id="1768" title="Old story feature" version-from="4" version-to="3">
    <p>This tip is about a feature the old version had.</p>
  </tip>
  <tip id="248" title="Another old feature" version-from="4" version-to="4">
    <p>This tip is about a feature that went away.</p>
  </tip>
</hintora>
)HINTORA";
    // The string is a function-local static, so it is built on the first call (thread-safe since
    // C++11) and lives until the program ends; the returned reference stays valid for every
    // caller. The text ends with a line feed after the closing hintora tag.
    return feed;
}
