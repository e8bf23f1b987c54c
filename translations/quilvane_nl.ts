<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>Cell lists</name>
    <message>
        <source>%1, and %2</source>
        <translation>%1, alsook %2</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
</context>
<context>
    <name>ClassicBoard</name>
    <message>
        <source>Row %1, column %2</source>
        <translation>Rij %1, kolom %2</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>WISSEN</translation>
    </message>
    <message>
        <source>VALIDATE THE GRID</source>
        <translation>ROOSTER CONTROLEREN</translation>
    </message>
    <message>
        <source>TEST YOUR SOLUTION</source>
        <translation>OPLOSSING TESTEN</translation>
    </message>
    <message>
        <source>COMPUTER SOLUTION</source>
        <translation>COMPUTEROPLOSSING</translation>
    </message>
    <message>
        <source>QUIT</source>
        <translation>STOPPEN</translation>
    </message>
</context>
<context>
    <name>DigitPad</name>
    <message>
        <source>Clear</source>
        <translation>Leegmaken</translation>
    </message>
    <message>
        <source>Clear the selected cell (Delete)</source>
        <translation>Het gekozen vakje leegmaken (Delete)</translation>
    </message>
    <message>
        <source>Marks</source>
        <translation>Kandidaten</translation>
    </message>
    <message>
        <source>Digits toggle marks (N)</source>
        <translation>Cijfers zetten kandidaten aan of uit (N)</translation>
    </message>
    <message>
        <source>%1, %2 to place</source>
        <translation>%1, nog %2 te plaatsen</translation>
    </message>
    <message>
        <source>Place %1: %2 still to place</source>
        <translation>%1 plaatsen: nog %2 te plaatsen</translation>
    </message>
</context>
<context>
    <name>EditMenu</name>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bewerken</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Ongedaan maken</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>O&amp;pnieuw</translation>
    </message>
    <message>
        <source>Copy as &amp;Picture</source>
        <translation>Kopiëren als &amp;afbeelding</translation>
    </message>
    <message>
        <source>&amp;Fill In All Marks</source>
        <translation>Alle &amp;kandidaten invullen</translation>
    </message>
    <message>
        <source>&amp;Apply Hint</source>
        <translation>&amp;Hint toepassen</translation>
    </message>
    <message>
        <source>&amp;Check</source>
        <translation>&amp;Controleren</translation>
    </message>
    <message>
        <source>&amp;Pause (P)</source>
        <translation>&amp;Pauze (P)</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Ongedaan maken: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>O&amp;pnieuw: %1</translation>
    </message>
    <message>
        <source>This puzzle has no one solution to check the numbers against.</source>
        <translation>Deze puzzel heeft geen eenduidige oplossing om de cijfers mee te vergelijken.</translation>
    </message>
    <message>
        <source>None of your numbers is wrong.</source>
        <translation>Geen van uw cijfers is fout.</translation>
    </message>
    <message>
        <source>1 of your numbers is wrong.</source>
        <translation>1 van uw cijfers is fout.</translation>
    </message>
    <message>
        <source>%1 of your numbers are wrong.</source>
        <translation>%1 van uw cijfers zijn fout.</translation>
    </message>
    <message>
        <source> Checking counts as help: no best time for this game.</source>
        <translation> Controleren telt als hulp: geen beste tijd voor dit spel.</translation>
    </message>
    <message>
        <source>Applied: %1</source>
        <translation>Toegepast: %1</translation>
    </message>
</context>
<context>
    <name>FinishCard</name>
    <message>
        <source>Time %1</source>
        <translation>Tijd %1</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Niveau %1</translation>
    </message>
    <message>
        <source>A new best time for %1!</source>
        <translation>Nieuwe beste tijd voor %1!</translation>
    </message>
    <message>
        <source>Best for %1 %2</source>
        <translation>Beste tijd %1: %2</translation>
    </message>
    <message>
        <source>Solved with help: no best time</source>
        <translation>Opgelost met hulp: geen beste tijd</translation>
    </message>
    <message>
        <source>Solved!</source>
        <translation>Opgelost!</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>New %1 Puzzle</source>
        <translation>Nieuwe puzzel (%1)</translation>
    </message>
</context>
<context>
    <name>FmSudoku</name>
    <message>
        <source>SUDOKU</source>
        <translation>SUDOKU</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Zoeken</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Hint</translation>
    </message>
    <message>
        <source>Show &amp;Mistakes</source>
        <translation>&amp;Fouten tonen</translation>
    </message>
    <message>
        <source>Mistakes are shown in red. Showing them counts as help: no best time for this game.</source>
        <translation>Fouten worden rood getoond. Dat telt als hulp: geen beste tijd voor dit spel.</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>&amp;Spelregels</translation>
    </message>
    <message>
        <source>How to Play</source>
        <translation>Spelregels</translation>
    </message>
    <message>
        <source>&amp;Keyboard</source>
        <translation>&amp;Toetsenbord</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Toetsenbord</translation>
    </message>
    <message>
        <source>&amp;Statistics</source>
        <translation>Stat&amp;istieken</translation>
    </message>
    <message>
        <source>&amp;About Quilvane</source>
        <translation>&amp;Over Quilvane</translation>
    </message>
    <message>
        <source>About Quilvane</source>
        <translation>Over Quilvane</translation>
    </message>
    <message>
        <source>Your last game is kept: Puzzle &gt; Resume Last Game (Ctrl+R) brings it back.</source>
        <translation>Uw laatste spel is bewaard: Puzzel &gt; Laatste spel hervatten (Ctrl+R) haalt het terug.</translation>
    </message>
    <message>
        <source>Search stopped</source>
        <translation>Zoeken gestopt</translation>
    </message>
    <message>
        <source>Solved in %1, with help: no best time.</source>
        <translation>Opgelost in %1, met hulp: geen beste tijd.</translation>
    </message>
    <message>
        <source>Solved in %1.</source>
        <translation>Opgelost in %1.</translation>
    </message>
    <message>
        <source>&amp;Levels and Techniques</source>
        <translation>&amp;Niveaus en technieken</translation>
    </message>
    <message>
        <source>Levels and Techniques</source>
        <translation>Niveaus en technieken</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>The game is paused: press P to go on</source>
        <translation>Het spel is gepauzeerd: druk op P om verder te gaan</translation>
    </message>
</context>
<context>
    <name>GameFiles</name>
    <message>
        <source>it could not be renamed either</source>
        <translation>het kon ook niet worden hernoemd</translation>
    </message>
    <message>
        <source>it was set aside as %1</source>
        <translation>het is opzijgezet als %1</translation>
    </message>
    <message>
        <source>%1 could not be read (%2); %3.</source>
        <translation>%1 kon niet worden gelezen (%2); %3.</translation>
    </message>
    <message>
        <source>The folder %1 could not be made.</source>
        <translation>De map %1 kon niet worden aangemaakt.</translation>
    </message>
    <message>
        <source>The last game</source>
        <translation>Het laatste spel</translation>
    </message>
    <message>
        <source>it holds no saved game</source>
        <translation>het bevat geen opgeslagen spel</translation>
    </message>
    <message>
        <source>%1 could not be removed.</source>
        <translation>%1 kon niet worden verwijderd.</translation>
    </message>
    <message>
        <source>The statistics</source>
        <translation>De statistieken</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Enter a puzzle.&lt;/b&gt; Click a cell and type its number, or take one from the Puzzle menu: a new puzzle at one of four levels, a file, or the clipboard.&lt;/p&gt;&lt;p&gt;&lt;b&gt;VALIDATE THE GRID&lt;/b&gt; locks every cell that holds a number (the givens) and reports &quot;Input Error!&quot; if a number repeats in a row, column or box. The status line then says how many solutions the puzzle has and, with one, the hardest step the hints need for it.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Temporary numbers.&lt;/b&gt; Double-click a cell to show its number small, as a pencil mark: every check ignores it. Double clicks alternate between small and full size, whichever cells they hit.&lt;/p&gt;&lt;p&gt;&lt;b&gt;TEST YOUR SOLUTION&lt;/b&gt; judges the grid as it stands. &lt;b&gt;Search &amp;gt; Hint&lt;/b&gt; tells you what to do next and why, from singles to forcing chains, and rings the pattern in orange and the cells that lose a candidate in blue.&lt;/p&gt;&lt;p&gt;&lt;b&gt;COMPUTER SOLUTION&lt;/b&gt; fills the free cells by trying 1 to 9 in each and stepping back when a cell runs out. Search &amp;gt; Speed sets how fast you watch it. &lt;b&gt;RESET&lt;/b&gt; empties the grid; &lt;b&gt;QUIT&lt;/b&gt; ends the program.&lt;/p&gt;&lt;p&gt;&lt;b&gt;The Player&apos;s Board&lt;/b&gt; (View menu) keeps real pencil marks: Shift+digit, or N for marking mode, or a right click on a free cell. Edit &amp;gt; Fill In All Marks writes every candidate. Hints there work on your marks, one step at a time, and Edit &amp;gt; Apply Hint does what the hint says. A clock shows the time spent on the puzzle; &lt;b&gt;P&lt;/b&gt; pauses it, hiding the grid, and nothing changes until you go on. The game ends as soon as the grid is solved, with a card that tells your time and your best.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Help, honestly counted.&lt;/b&gt; A hint that tells a digit outright, Edit &amp;gt; Check, View &amp;gt; Show Mistakes and the computer&apos;s solution all count as help: such a game still ends, but earns no best time. Help &amp;gt; Statistics shows, for each level, the puzzles played and solved, the best and average times and your streaks. Your game is kept when you close the window and comes back with Puzzle &amp;gt; Resume Last Game.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Een puzzel invoeren.&lt;/b&gt; Klik op een vakje en typ het cijfer, of neem er een uit het menu Puzzel: een nieuwe puzzel op een van vier niveaus, een bestand of het klembord.&lt;/p&gt;&lt;p&gt;&lt;b&gt;ROOSTER CONTROLEREN&lt;/b&gt; vergrendelt elk vakje met een cijfer (de gegeven cijfers) en meldt „Invoerfout!” als een cijfer herhaald wordt in een rij, kolom of blok. De statusregel zegt dan hoeveel oplossingen de puzzel heeft en, bij één oplossing, welke moeilijkste stap de hints ervoor nodig hebben.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Voorlopige cijfers.&lt;/b&gt; Dubbelklik op een vakje om het cijfer klein te tonen, als potloodnotitie: geen enkele controle houdt er rekening mee. Dubbelklikken wisselen tussen klein en normaal, welk vakje ze ook raken.&lt;/p&gt;&lt;p&gt;&lt;b&gt;OPLOSSING TESTEN&lt;/b&gt; beoordeelt het rooster zoals het staat. &lt;b&gt;Zoeken &amp;gt; Hint&lt;/b&gt; vertelt wat u als volgende moet doen en waarom, van singles tot forcing chains, en omcirkelt het patroon in oranje en de vakjes die een kandidaat verliezen in blauw.&lt;/p&gt;&lt;p&gt;&lt;b&gt;COMPUTEROPLOSSING&lt;/b&gt; vult de vrije vakjes door in elk 1 tot 9 te proberen en terug te gaan als een vakje geen cijfers meer heeft. Zoeken &amp;gt; Snelheid bepaalt hoe snel u meekijkt. &lt;b&gt;WISSEN&lt;/b&gt; maakt het rooster leeg; &lt;b&gt;STOPPEN&lt;/b&gt; beëindigt het programma.&lt;/p&gt;&lt;p&gt;Het &lt;b&gt;Spelersbord&lt;/b&gt; (menu Beeld) kent echte potloodnotities: Shift+cijfer, de kandidaatmodus met N of een rechtermuisklik op een vrij vakje. Bewerken &amp;gt; Alle kandidaten invullen schrijft elke kandidaat in. Hints werken daar met uw kandidaten, stap voor stap, en Bewerken &amp;gt; Hint toepassen doet wat de hint zegt. Een klok toont de tijd die u aan de puzzel besteedt; &lt;b&gt;P&lt;/b&gt; pauzeert hem en verbergt het rooster, en er verandert niets tot u verdergaat. Het spel eindigt zodra het rooster is opgelost, met een kaart die uw tijd en uw beste tijd noemt.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Hulp, eerlijk geteld.&lt;/b&gt; Een hint die meteen een cijfer noemt, Bewerken &amp;gt; Controleren, Beeld &amp;gt; Fouten tonen en de computeroplossing tellen als hulp: zo’n spel eindigt toch, maar levert geen beste tijd op. Help &amp;gt; Statistieken toont per niveau de gespeelde en opgeloste puzzels, de beste en gemiddelde tijd en uw reeksen. Uw spel wordt bewaard als u het venster sluit en komt terug met Puzzel &amp;gt; Laatste spel hervatten.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Tab&lt;/b&gt; moves through the cells row by row, then COMPUTER SOLUTION (when available), RESET, QUIT, VALIDATE THE GRID and TEST YOUR SOLUTION. &lt;b&gt;Space&lt;/b&gt; or &lt;b&gt;Enter&lt;/b&gt; presses the focused button.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Up&lt;/b&gt; and &lt;b&gt;Down&lt;/b&gt; move to the free cell above or below. &lt;b&gt;Left&lt;/b&gt; and &lt;b&gt;Right&lt;/b&gt; move the caret, and past the ends of a cell&apos;s text to the previous or next free cell. Each move selects the cell&apos;s text, so a digit typed replaces it.&lt;/p&gt;&lt;p&gt;Only the digits 1 to 9 are expected in a cell: any other character brings up the warning &quot;Ceck Input !&quot;, and takes effect once you dismiss it.&lt;/p&gt;&lt;p&gt;On the &lt;b&gt;Player&apos;s Board&lt;/b&gt; (View menu) no key is warned about. Click a cell or use the &lt;b&gt;arrows&lt;/b&gt;, &lt;b&gt;Home&lt;/b&gt; and &lt;b&gt;End&lt;/b&gt; to select it; a digit replaces its number; &lt;b&gt;Backspace&lt;/b&gt;, &lt;b&gt;Delete&lt;/b&gt;, &lt;b&gt;0&lt;/b&gt; and &lt;b&gt;Space&lt;/b&gt; clear it. &lt;b&gt;Shift+digit&lt;/b&gt; toggles a mark, &lt;b&gt;N&lt;/b&gt; switches marking mode (digits then toggle marks), a right click opens a picker of marks, and &lt;b&gt;P&lt;/b&gt; pauses the clock, hiding the grid until you press it again.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Ctrl+1&lt;/b&gt; to &lt;b&gt;Ctrl+4&lt;/b&gt;: a new puzzle, Easy to Expert. &lt;b&gt;Ctrl+O&lt;/b&gt; open, &lt;b&gt;Ctrl+Shift+O&lt;/b&gt; read one from a picture, &lt;b&gt;Ctrl+S&lt;/b&gt; save, &lt;b&gt;Ctrl+Shift+C&lt;/b&gt; copy the puzzle, &lt;b&gt;Ctrl+Shift+V&lt;/b&gt; paste one (text or a picture), &lt;b&gt;Ctrl+P&lt;/b&gt; print. &lt;b&gt;Ctrl+H&lt;/b&gt;: a hint; &lt;b&gt;Ctrl+Shift+H&lt;/b&gt;: apply it; &lt;b&gt;Ctrl+K&lt;/b&gt;: check how many numbers are wrong.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Ctrl+Z&lt;/b&gt; undo, &lt;b&gt;Ctrl+Shift+Z&lt;/b&gt; or &lt;b&gt;Ctrl+Y&lt;/b&gt; redo, in a cell too. &lt;b&gt;Ctrl+R&lt;/b&gt;: resume the last game.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Tab&lt;/b&gt; gaat rij voor rij door de vakjes, daarna naar COMPUTEROPLOSSING (indien beschikbaar), WISSEN, STOPPEN, ROOSTER CONTROLEREN en OPLOSSING TESTEN. &lt;b&gt;Spatie&lt;/b&gt; of &lt;b&gt;Enter&lt;/b&gt; drukt op de knop met de focus.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Omhoog&lt;/b&gt; en &lt;b&gt;Omlaag&lt;/b&gt; gaan naar het vrije vakje erboven of eronder. &lt;b&gt;Links&lt;/b&gt; en &lt;b&gt;Rechts&lt;/b&gt; verplaatsen de cursor en gaan voorbij het einde van de tekst naar het vorige of volgende vrije vakje. Elke stap selecteert de tekst van het vakje, zodat een getypt cijfer die vervangt.&lt;/p&gt;&lt;p&gt;In een vakje worden alleen de cijfers 1 tot 9 verwacht: elk ander teken roept de waarschuwing „Controleer invoer !” op en werkt zodra u die sluit.&lt;/p&gt;&lt;p&gt;Op het &lt;b&gt;Spelersbord&lt;/b&gt; (menu Beeld) wordt voor geen enkele toets gewaarschuwd. Klik op een vakje of kies het met de &lt;b&gt;pijltoetsen&lt;/b&gt;, &lt;b&gt;Home&lt;/b&gt; en &lt;b&gt;End&lt;/b&gt;; een cijfer vervangt het getal; &lt;b&gt;Backspace&lt;/b&gt;, &lt;b&gt;Delete&lt;/b&gt;, &lt;b&gt;0&lt;/b&gt; en &lt;b&gt;Spatie&lt;/b&gt; maken het leeg. &lt;b&gt;Shift+cijfer&lt;/b&gt; zet een kandidaat aan of uit, &lt;b&gt;N&lt;/b&gt; schakelt de kandidaatmodus om (cijfers zetten dan kandidaten aan of uit), een rechtermuisklik opent een kandidatenkiezer en &lt;b&gt;P&lt;/b&gt; pauzeert de klok en verbergt het rooster tot u opnieuw drukt.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Ctrl+1&lt;/b&gt; tot &lt;b&gt;Ctrl+4&lt;/b&gt;: een nieuwe puzzel, van Makkelijk tot Expert. &lt;b&gt;Ctrl+O&lt;/b&gt; openen, &lt;b&gt;Ctrl+Shift+O&lt;/b&gt; een puzzel uit een afbeelding lezen, &lt;b&gt;Ctrl+S&lt;/b&gt; opslaan, &lt;b&gt;Ctrl+Shift+C&lt;/b&gt; de puzzel kopiëren, &lt;b&gt;Ctrl+Shift+V&lt;/b&gt; er een plakken (tekst of afbeelding), &lt;b&gt;Ctrl+P&lt;/b&gt; afdrukken. &lt;b&gt;Ctrl+H&lt;/b&gt;: een hint; &lt;b&gt;Ctrl+Shift+H&lt;/b&gt;: die toepassen; &lt;b&gt;Ctrl+K&lt;/b&gt;: controleren hoeveel cijfers fout zijn.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Ctrl+Z&lt;/b&gt; ongedaan maken, &lt;b&gt;Ctrl+Shift+Z&lt;/b&gt; of &lt;b&gt;Ctrl+Y&lt;/b&gt; opnieuw, ook in een vakje. &lt;b&gt;Ctrl+R&lt;/b&gt;: het laatste spel hervatten.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;New puzzles and the status line&apos;s rating use one scale: a puzzle&apos;s level is that of the hardest step the hints need for it. Puzzle &amp;gt; Practise a Technique makes a puzzle whose hardest step is the one you choose.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Nieuwe puzzels en de indeling op de statusregel gebruiken één schaal: het niveau van een puzzel is dat van de moeilijkste stap die de hints ervoor nodig hebben. Puzzel &amp;gt; Een techniek oefenen maakt een puzzel waarvan de moeilijkste stap de gekozen techniek is.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>singles only (naked and hidden)</source>
        <translation>alleen singles (naakte en verborgen)</translation>
    </message>
    <message>
        <source>what the levels below need, and %1</source>
        <translation>wat de lagere niveaus vragen, en daarnaast %1</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Quilvane %1&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Enter, check and solve 9 &amp;times; 9 Sudoku puzzles.&lt;/p&gt;&lt;p&gt;Free software under the GNU General Public License, version 3 or (at your option) any later version (GPL-3.0-or-later). It comes with no warranty.&lt;/p&gt;&lt;p&gt;New puzzles are made with qqwing, by Stephen Ostermiller (GPL-2.0-or-later), and rated by Quilvane&apos;s own hints.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Quilvane %1&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Sudokupuzzels van 9 &amp;times; 9 invoeren, controleren en oplossen.&lt;/p&gt;&lt;p&gt;Vrije software onder de GNU General Public License, versie 3 of (naar uw keuze) elke latere versie (GPL-3.0-or-later). Er wordt geen enkele garantie gegeven.&lt;/p&gt;&lt;p&gt;Nieuwe puzzels worden gemaakt met qqwing, van Stephen Ostermiller (GPL-2.0-or-later), en ingedeeld door de eigen hints van Quilvane.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>HintActions</name>
    <message>
        <source>Details…</source>
        <translation>Details…</translation>
    </message>
    <message>
        <source>Fill In Marks</source>
        <translation>Kandidaten invullen</translation>
    </message>
    <message>
        <source>Hint in Full</source>
        <translation>De volledige hint</translation>
    </message>
</context>
<context>
    <name>Hints</name>
    <message>
        <source>rows %1</source>
        <translation>rijen %1</translation>
    </message>
    <message>
        <source>columns %1</source>
        <translation>kolommen %1</translation>
    </message>
    <message>
        <source>%1: in %2, %3 can only go in %4, so %5 cannot be %6</source>
        <translation>%1: in %2 kan %3 alleen in %4 staan, dus valt %6 af in %5</translation>
    </message>
    <message>
        <source>, so no hint can be sure</source>
        <translation>, dus geen enkele hint kan zeker zijn</translation>
    </message>
    <message>
        <source>The grid is complete: every number is right</source>
        <translation>Het rooster is vol: elk cijfer klopt</translation>
    </message>
    <message>
        <source>%1 holds %2, but the solution has %3 there</source>
        <translation>%1 bevat %2, maar de oplossing heeft daar %3</translation>
    </message>
    <message>
        <source>No simple step is left: %1 is %2</source>
        <translation>Er is geen eenvoudige stap meer: %1 is %2</translation>
    </message>
    <message>
        <source>No single is left: the next step needs %1; fill in the marks (Edit &gt; Fill In All Marks) to see it</source>
        <translation>Geen single meer: de volgende stap vraagt %1; vul de kandidaten in (Bewerken &gt; Alle kandidaten invullen) om hem te zien</translation>
    </message>
    <message>
        <source>and</source>
        <translation>en</translation>
    </message>
    <message>
        <source>or</source>
        <translation>of</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>rij %1</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>kolom %1</translation>
    </message>
    <message>
        <source>box %1</source>
        <translation>blok %1</translation>
    </message>
    <message>
        <source>the digit %1</source>
        <translation>het cijfer %1</translation>
    </message>
    <message>
        <source>the digits %1</source>
        <translation>de cijfers %1</translation>
    </message>
    <message>
        <source>%1 has no mark %2, but the solution has %2 there</source>
        <translation>%1 heeft geen kandidaat %2, maar de oplossing heeft daar een %2</translation>
    </message>
    <message>
        <source>%1 holds %2, so %3, which sees it, cannot be %2</source>
        <translation>%1 bevat %2, dus kan %3, dat het ziet, geen %2 zijn</translation>
    </message>
    <message>
        <source>%1 holds %2, so %3, which see it, cannot be %2</source>
        <translation>%1 bevat %2, dus kunnen %3, die het zien, geen %2 zijn</translation>
    </message>
    <message>
        <source>Beyond the hints: needs a guess</source>
        <translation>Voorbij de hints: er moet gegokt worden</translation>
    </message>
    <message>
        <source>%1: singles are enough</source>
        <translation>%1: singles zijn genoeg</translation>
    </message>
    <message>
        <source>%1: needs %2</source>
        <translation>%1: vraagt %2</translation>
    </message>
    <message>
        <source>In %1, %2 can only go in %3 (hidden single)</source>
        <translation>In %1 kan %2 alleen in %3 staan (verborgen single)</translation>
    </message>
    <message>
        <source>%1 can only be %2: it has no other mark (naked single)</source>
        <translation>%1 kan alleen %2 zijn: het heeft geen andere kandidaat (naakte single)</translation>
    </message>
    <message>
        <source>%1 can only be %2: every other number is in its row, column or box (naked single)</source>
        <translation>%1 kan alleen %2 zijn: elk ander cijfer staat al in de rij, kolom of het blok (naakte single)</translation>
    </message>
    <message>
        <source>the cells %1</source>
        <translation>de vakjes %1</translation>
    </message>
    <message>
        <source>In %1, %2 can only be %3, so %4 cannot be %3 (%5)</source>
        <translation>In %1 kunnen %2 alleen %3 bevatten, dus valt %3 af in %4 (%5)</translation>
    </message>
    <message>
        <source>In %1, %2 can only go in %3, so those cells cannot be %4 (%5)</source>
        <translation>In %1 kunnen %2 alleen in %3 staan, dus valt daar %4 af (%5)</translation>
    </message>
    <message>
        <source>In %1, %2 can only go in %3, so %4 cannot be %5 (%6)</source>
        <translation>In %1 kan %2 alleen in %3 staan, dus valt %5 af in %4 (%6)</translation>
    </message>
    <message>
        <source>box-line reduction</source>
        <translation>blok-lijnreductie</translation>
    </message>
    <message>
        <source>pointing pair</source>
        <translation>wijzend paar</translation>
    </message>
    <message>
        <source>pointing triple</source>
        <translation>wijzend drietal</translation>
    </message>
    <message>
        <source>%1 with pivot %2: if it is %3, %4 is %5; if %6, %7 is %5; else it is %5 itself; so %8, seeing all three, cannot be %5</source>
        <translation>%1 met spil %2: is het %3, dan is %4 een %5; is het %6, dan is %7 een %5; anders is het zelf %5; dus valt %5 af overal waar alle drie gezien worden: %8</translation>
    </message>
    <message>
        <source>%1 with pivot %2: if it is %3, %4 is %5; if %6, %7 is %5; so %8, seeing both, cannot be %5</source>
        <translation>%1 met spil %2: is het %3, dan is %4 een %5; is het %6, dan is %7 een %5; dus valt %5 af overal waar beide gezien worden: %8</translation>
    </message>
    <message>
        <source>set %1 (%2: %3)</source>
        <translation>verzameling %1 (%2: %3)</translation>
    </message>
    <message>
        <source>Set A: %1 hold only %2, %3 digits in %4 cells: without one of them, the others are all placed there.</source>
        <translation>Verzameling A: %1 bevatten alleen %2, %3 cijfers in %4 vakjes: zonder een ervan staan alle andere daar vast.</translation>
    </message>
    <message>
        <source>Set B: %1 hold only %2, %3 digits in %4 cells: without one of them, the others are all placed there.</source>
        <translation>Verzameling B: %1 bevatten alleen %2, %3 cijfers in %4 vakjes: zonder een ervan staan alle andere daar vast.</translation>
    </message>
    <message>
        <source>Every %1 of set A sees every %1 of set B, so at most one set holds %1; the other holds all its other digits, %2 among them.</source>
        <translation>Elke %1 van verzameling A ziet elke %1 van verzameling B, dus hooguit één verzameling bevat %1; de andere bevat al haar andere cijfers, waaronder %2.</translation>
    </message>
    <message>
        <source>So set A or set B holds %1, and a cell seeing every %1 of both cannot be %1.</source>
        <translation>Dus bevat verzameling A of verzameling B de %1, en in een vakje dat elke %1 van beide ziet, valt %1 af.</translation>
    </message>
    <message>
        <source>ALS-XZ: set A (%1) and set B (%2) cannot both hold %3, so one of them holds %4: %5, seeing every %4 in them, cannot be %4</source>
        <translation>ALS-XZ: verzameling A (%1) en verzameling B (%2) kunnen niet allebei %3 bevatten, dus een van beide bevat %4; %4 valt af overal waar elke %4 daarin gezien wordt: %5</translation>
    </message>
    <message>
        <source>%1 either way</source>
        <translation>%1, hoe dan ook</translation>
    </message>
    <message>
        <source>either %1 or %2</source>
        <translation>ofwel %1 ofwel %2</translation>
    </message>
    <message>
        <source>ALS chain: if %1, then %2; so %3, and %4</source>
        <translation>ALS-keten: stel, %1; daaruit volgt: %2; dus %3, en %4</translation>
    </message>
    <message>
        <source>ALS-XY-Wing: %1, %2 and %3 each hold one digit more than they have cells; A and B cannot both hold %4, nor can B and C both hold %5; were %6 in neither A nor C, A would hold %4, B would then hold %5, and C would be left too few digits; so A or C holds %6, and %7, seeing every %6 in them, cannot be %6</source>
        <translation>ALS-XY-Wing: %1, %2 en %3 bevatten elk één cijfer meer dan ze vakjes hebben; A en B kunnen niet allebei %4 bevatten, en B en C niet allebei %5; stond %6 in A noch in C, dan bevatte A %4, B dan %5, en hield C te weinig cijfers over; dus bevat A of C %6, en valt %6 af overal waar elke %6 daarin gezien wordt: %7</translation>
    </message>
    <message>
        <source>BUG+1: every empty cell but %1 holds two candidates, and every digit has two places in each row, column and box it is missing from, but %2, which has three around %1; if %1 were not %2, every cell and unit would be left a pair that could be filled in two ways, and the puzzle would have a second solution; so %1 is %2 and cannot be %3</source>
        <translation>BUG+1: elk leeg vakje behalve %1 heeft twee kandidaten, en elk cijfer heeft twee plaatsen in elke rij, kolom en elk blok waarin het ontbreekt, behalve %2, dat er drie heeft rond %1; was %1 geen %2, dan hield elk vakje en elke eenheid een paar over dat op twee manieren in te vullen is, en had de puzzel een tweede oplossing; dus is %1 een %2 en kan het geen %3 zijn</translation>
    </message>
    <message>
        <source>%1 is %2</source>
        <translation>%1 is %2</translation>
    </message>
    <message>
        <source>%1 is not %2</source>
        <translation>%1 is geen %2</translation>
    </message>
    <message>
        <source>%1 is in %2</source>
        <translation>%1 staat in %2</translation>
    </message>
    <message>
        <source>%1 is not in %2</source>
        <translation>%1 staat niet in %2</translation>
    </message>
    <message>
        <source>%1 is left with %2, so %3</source>
        <translation>%1 houdt %2 over, dus %3</translation>
    </message>
    <message>
        <source>%1, so %2</source>
        <translation>%1, dus %2</translation>
    </message>
    <message>
        <source>%1 cannot be %2</source>
        <translation>%2 valt af in %1</translation>
    </message>
    <message>
        <source>the only candidates of %1 are %2</source>
        <translation>de enige kandidaten van %1 zijn %2</translation>
    </message>
    <message>
        <source>a cell holds one digit</source>
        <translation>een vakje bevat maar één cijfer</translation>
    </message>
    <message>
        <source>the only places of %1 in %2</source>
        <translation>de enige plaatsen van %1 in %2</translation>
    </message>
    <message>
        <source>both in %1</source>
        <translation>beide in %1</translation>
    </message>
    <message>
        <source>each sees the other</source>
        <translation>ze zien elkaar</translation>
    </message>
    <message>
        <source>%1, so %2 (%3).</source>
        <translation>%1, dus %2 (%3).</translation>
    </message>
    <message>
        <source>So either %1 or %2, and %3.</source>
        <translation>Dus ofwel %1 ofwel %2, en %3.</translation>
    </message>
    <message>
        <source>%1: either %2 or %3 (a chain of %4 links joins them), so %5</source>
        <translation>%1: ofwel %2 ofwel %3 (een keten van %4 schakels verbindt ze), dus %5</translation>
    </message>
    <message>
        <source>X-chain on %1</source>
        <translation>X-keten op %1</translation>
    </message>
    <message>
        <source>The cells are joined by units where %1 has only two places, so they hold %1 by turns: every cell of colour A holds it, or every cell of colour B.</source>
        <translation>De vakjes zijn verbonden door eenheden waarin %1 maar twee plaatsen heeft, dus bevatten ze %1 om beurten: elk vakje van kleur A bevat het, of elk vakje van kleur B.</translation>
    </message>
    <message>
        <source>Colour A: %1.</source>
        <translation>Kleur A: %1.</translation>
    </message>
    <message>
        <source>Colour B: %1.</source>
        <translation>Kleur B: %1.</translation>
    </message>
    <message>
        <source>Simple colouring on %1: two cells of colour %2, %3 and %4, see each other, so no cell of colour %2 can be %1</source>
        <translation>Eenvoudige kleuring op %1: twee vakjes van kleur %2, %3 en %4, zien elkaar, dus geen enkel vakje van kleur %2 kan %1 zijn</translation>
    </message>
    <message>
        <source>%1 and %2 share %3, so colour %4 cannot hold %5, and colour %6 holds it.</source>
        <translation>%1 en %2 liggen allebei in %3, dus kan kleur %4 geen %5 bevatten, en bevat kleur %6 het.</translation>
    </message>
    <message>
        <source>%1 sees %2 (colour A) and %3 (colour B)</source>
        <translation>%1 ziet %2 (kleur A) en %3 (kleur B)</translation>
    </message>
    <message>
        <source>Simple colouring on %1: %2, and one colour holds %1, so it cannot be %1</source>
        <translation>Eenvoudige kleuring op %1: %2, en een van de kleuren bevat %1, dus kan het geen %1 zijn</translation>
    </message>
    <message>
        <source>Simple colouring on %1: %2 each see a cell of colour A and one of colour B, and one colour holds %1, so they cannot be %1</source>
        <translation>Eenvoudige kleuring op %1: %2 zien elk een vakje van kleur A en een van kleur B, en een van de kleuren bevat %1, dus kunnen ze geen %1 zijn</translation>
    </message>
    <message>
        <source>%1.</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>were it %1, it would hold %1 itself</source>
        <translation>was het %1, dan bevatte het zelf %1</translation>
    </message>
    <message>
        <source>were it %1, %2 would lose %1 and hold %3</source>
        <translation>was het %1, dan verloor %2 de %1 en bevatte het %3</translation>
    </message>
    <message>
        <source>Death blossom: %1 (%2) is the stem; %3; whichever it is, %4, seeing every %5 of those sets, cannot be %5</source>
        <translation>Death blossom: %1 (%2) is de steel; %3; wat het ook is, %5 valt af overal waar elke %5 van die verzamelingen gezien wordt: %4</translation>
    </message>
    <message>
        <source>Sashimi %1</source>
        <translation>Sashimi-%1</translation>
    </message>
    <message>
        <source>Finned %1</source>
        <translation>%1 met vin</translation>
    </message>
    <message>
        <source>%1 on %2 in %3, %4, with a fin in %5: either the fin holds %2, or it keeps to %4 in %6 and they lose it elsewhere; either way %7, in the fin&apos;s box, cannot be %2</source>
        <translation>%1 op %2 in %3, %4, met een vin in %5: ofwel bevat de vin %2, ofwel blijft het in %6 beperkt tot %4 en verliezen die het elders; hoe dan ook valt %2 af in %7, in het blok van de vin</translation>
    </message>
    <message>
        <source>%1 on %2 in %3, %4, with fins in %5: either a fin holds %2, or it keeps to %4 in %6 and they lose it elsewhere; either way %7, in the fins&apos; box, cannot be %2</source>
        <translation>%1 op %2 in %3, %4, met vinnen in %5: ofwel bevat een vin %2, ofwel blijft het in %6 beperkt tot %4 en verliezen die het elders; hoe dan ook valt %2 af in %7, in het blok van de vinnen</translation>
    </message>
    <message>
        <source>%1 with no candidate</source>
        <translation>%1 zonder kandidaat</translation>
    </message>
    <message>
        <source>no place for %1 in %2</source>
        <translation>%2 zonder plaats voor %1</translation>
    </message>
    <message>
        <source>%1 can only be %2 (naked single)</source>
        <translation>%1 kan alleen %2 zijn (naakte single)</translation>
    </message>
    <message>
        <source>Suppose %1 is %2: at once.</source>
        <translation>Stel, %1 is %2: meteen.</translation>
    </message>
    <message>
        <source>Suppose %1 is %2:</source>
        <translation>Stel, %1 is %2:</translation>
    </message>
    <message>
        <source>If %1 is %2: at once.</source>
        <translation>Als %1 een %2 is: meteen.</translation>
    </message>
    <message>
        <source>If %1 is %2:</source>
        <translation>Als %1 een %2 is:</translation>
    </message>
    <message>
        <source>%1 step</source>
        <translation>%1 stap</translation>
    </message>
    <message>
        <source>%1 steps</source>
        <translation>%1 stappen</translation>
    </message>
    <message>
        <source>Forcing chain: if %1 were %2, the singles that follow (%3) would leave %4, so %1 cannot be %2</source>
        <translation>Dwingende keten: was %1 een %2, dan lieten de singles die volgen (%3) %4 achter, dus kan %1 geen %2 zijn</translation>
    </message>
    <message>
        <source>That leaves %1: so %2 cannot be %3.</source>
        <translation>Dat laat %1 achter: dus kan %2 geen %3 zijn.</translation>
    </message>
    <message>
        <source>from %1 (%2): whichever it holds</source>
        <translation>vanuit %1 (%2): wat het ook bevat</translation>
    </message>
    <message>
        <source>from the places of %1 in %2 (%3): wherever %1 goes</source>
        <translation>vanuit de plaatsen van %1 in %2 (%3): waar %1 ook staat</translation>
    </message>
    <message>
        <source>Forcing chain %1, the singles that follow (%2) put %3 in %4, so that cell cannot be %5</source>
        <translation>Dwingende keten %1, de singles die volgen (%2) zetten %3 in %4, dus kan dat vakje geen %5 zijn</translation>
    </message>
    <message>
        <source>Either way %1 is %2, so it cannot be %3.</source>
        <translation>Hoe dan ook is %1 een %2, dus kan het geen %3 zijn.</translation>
    </message>
    <message>
        <source>Forcing chain %1, the singles that follow (%2) take %3 from %4</source>
        <translation>Dwingende keten %1, de singles die volgen (%2) halen %3 weg uit %4</translation>
    </message>
    <message>
        <source>Either way %1 cannot be %2.</source>
        <translation>Hoe dan ook kan %1 geen %2 zijn.</translation>
    </message>
    <message>
        <source>those rows</source>
        <translation>die rijen</translation>
    </message>
    <message>
        <source>those columns</source>
        <translation>die kolommen</translation>
    </message>
    <message>
        <source>if no fin holds %1, the digit keeps to %2 in %3, and %4 cannot be %1</source>
        <translation>bevat geen enkele vin %1, dan blijft het cijfer in %3 beperkt tot %2, en kan %4 geen %1 zijn</translation>
    </message>
    <message>
        <source>if no fin holds %1, then %2 holds it on one of %3; so one of %4 is %1</source>
        <translation>bevat geen enkele vin %1, dan bevat %2 het op een van %3; dus is een van de vakjes %4 een %1</translation>
    </message>
    <message>
        <source>if %1 is %2, then %3</source>
        <translation>is %1 een %2, dan: %3</translation>
    </message>
    <message>
        <source>Kraken %1 on %2 in %3, %4, with a fin in %5: %6; so %7 cannot be %8</source>
        <translation>Kraken-%1 op %2 in %3, %4, met een vin in %5: %6; dus kan %7 geen %8 zijn</translation>
    </message>
    <message>
        <source>Kraken %1 on %2 in %3, %4, with fins in %5: %6; so %7 cannot be %8</source>
        <translation>Kraken-%1 op %2 in %3, %4, met vinnen in %5: %6; dus kan %7 geen %8 zijn</translation>
    </message>
    <message>
        <source>%1, and %2</source>
        <translation>%1, en %2</translation>
    </message>
    <message>
        <source>four</source>
        <translation>vier</translation>
    </message>
    <message>
        <source>five</source>
        <translation>vijf</translation>
    </message>
    <message>
        <source>six</source>
        <translation>zes</translation>
    </message>
    <message>
        <source>seven</source>
        <translation>zeven</translation>
    </message>
    <message>
        <source>eight</source>
        <translation>acht</translation>
    </message>
    <message>
        <source>nine</source>
        <translation>negen</translation>
    </message>
    <message>
        <source>Sue de Coq where %1 meets %2: %3 hold %4; with %5 in the row and %6 in the box, these %7 cells hold the %7 digits %8, each once; so %9</source>
        <translation>Sue de Coq waar %1 en %2 elkaar kruisen: %3 bevatten %4; met %5 in de rij en %6 in het blok bevatten deze %7 vakjes de %7 cijfers %8, elk één keer; dus %9</translation>
    </message>
    <message>
        <source>Sue de Coq where %1 meets %2: %3 hold %4; with %5 in the column and %6 in the box, these %7 cells hold the %7 digits %8, each once; so %9</source>
        <translation>Sue de Coq waar %1 en %2 elkaar kruisen: %3 bevatten %4; met %5 in de kolom en %6 in het blok bevatten deze %7 vakjes de %7 cijfers %8, elk één keer; dus %9</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 on %2 in %3, %4</source>
        <translation>%1 op %2 in %3, %4</translation>
    </message>
    <message>
        <source>Unique rectangle (type %1)</source>
        <translation>Unieke rechthoek (type %1)</translation>
    </message>
    <message>
        <source>A puzzle with one solution never leaves four cells of two rows, two columns and two boxes holding just the same two digits: they could swap them.</source>
        <translation>Een puzzel met één oplossing laat nooit vier vakjes in twee rijen, twee kolommen en twee blokken over met alleen dezelfde twee cijfers: die zouden ze kunnen ruilen.</translation>
    </message>
    <message>
        <source>%1: %2 cannot be %3, else the four cells could swap them</source>
        <translation>%1: %2 kan geen %3 zijn, anders zouden de vier vakjes ze kunnen ruilen</translation>
    </message>
    <message>
        <source>%1: %2 or %3 must be %4, so %5, seeing both, cannot be %4</source>
        <translation>%1: %2 of %3 moet %4 zijn, dus valt %4 af overal waar beide gezien worden: %5</translation>
    </message>
    <message>
        <source>If neither were %1, the four cells would hold only %2 and could swap them for a second solution.</source>
        <translation>Was geen van beide een %1, dan bevatten de vier vakjes alleen %2 en konden ze die ruilen tot een tweede oplossing.</translation>
    </message>
    <message>
        <source>%1: in %2, %3 can only go in %4, so neither can be %5, else the four cells could swap them</source>
        <translation>%1: in %2 kan %3 alleen in %4 staan, dus kan geen van beide een %5 zijn, anders zouden de vier vakjes ze kunnen ruilen</translation>
    </message>
    <message>
        <source>%1: with %2, its extra digits make a naked subset of %3 in %4, so %5 cannot be %6</source>
        <translation>%1: met %2 vormen de extra cijfers een naakte groep van %3 in %4, dus valt %6 af in %5</translation>
    </message>
    <message>
        <source>%1 and %2 must hold %3 between them, else the four cells could swap them.</source>
        <translation>%1 en %2 moeten samen %3 bevatten, anders zouden de vier vakjes ze kunnen ruilen.</translation>
    </message>
    <message>
        <source>So they act as one cell holding %1: with %2, %3 digits keep to %3 places in %4.</source>
        <translation>Ze werken dus als één vakje met %1: met %2 blijven %3 cijfers beperkt tot %3 plaatsen in %4.</translation>
    </message>
    <message>
        <source>%1: one of %2 must be %3, so %4, seeing all of them, cannot be %3</source>
        <translation>%1: een van de vakjes %2 moet %3 zijn, dus valt %3 af overal waar ze allemaal gezien worden: %4</translation>
    </message>
    <message>
        <source>If none of them were %1, the four cells would hold only %2 and could swap them for a second solution.</source>
        <translation>Was geen ervan een %1, dan bevatten de vier vakjes alleen %2 en konden ze die ruilen tot een tweede oplossing.</translation>
    </message>
    <message>
        <source>%1: in %2, %3 can only go in the four cells, so neither %4 nor %5 can be %6, else the four cells could swap them</source>
        <translation>%1: in %2 kan %3 alleen in de vier vakjes staan, dus kan %4 noch %5 een %6 zijn, anders zouden de vier vakjes ze kunnen ruilen</translation>
    </message>
    <message>
        <source>So %1 fills two opposite corners of the four cells. Were it in %2 and %3, %4 and %5 could only be %6, and the four cells would hold only %7.</source>
        <translation>Dus vult %1 twee tegenoverliggende hoeken van de vier vakjes. Stond het in %2 en %3, dan konden %4 en %5 alleen %6 zijn, en bevatten de vier vakjes alleen %7.</translation>
    </message>
    <message>
        <source>%1: %2 can only be %3, and in row %4 and in column %5, %6 can only go in the four cells, so %7 cannot be %8, else the four cells could swap them</source>
        <translation>%1: %2 kan alleen %3 zijn, en in rij %4 en in kolom %5 kan %6 alleen in de vier vakjes staan, dus kan %7 geen %8 zijn, anders zouden de vier vakjes ze kunnen ruilen</translation>
    </message>
    <message>
        <source>Hidden rectangle</source>
        <translation>Verborgen rechthoek</translation>
    </message>
    <message>
        <source>Were %1 %2, %3 would go in %4 and in %5, leaving %6 to be %2: the four cells would hold only %7.</source>
        <translation>Was %1 een %2, dan kwam %3 in %4 en in %5, en moest %6 een %2 zijn: de vier vakjes bevatten dan alleen %7.</translation>
    </message>
    <message>
        <source>column %1 or %2</source>
        <translation>kolom %1 of %2</translation>
    </message>
    <message>
        <source>row %1 or %2</source>
        <translation>rij %1 of %2</translation>
    </message>
    <message>
        <source>W-Wing: %1 and %2 can only be %3; the %4 of %5 (%6) sees one of them, which is then %7, so %8, seeing both, cannot be %7</source>
        <translation>W-Wing: %1 en %2 kunnen alleen %3 zijn; de %4 van %5 (%6) ziet een van beide, die dan een %7 is, dus valt %7 af overal waar beide gezien worden: %8</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
</context>
<context>
    <name>Levels</name>
    <message>
        <source>Easy</source>
        <translation>Makkelijk</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Gemiddeld</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Moeilijk</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Expert</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Ceck Input !</source>
        <translation>Controleer invoer !</translation>
    </message>
    <message>
        <source>Input Error</source>
        <translation>Invoerfout</translation>
    </message>
    <message>
        <source>Grid not complete !</source>
        <translation>Rooster niet volledig !</translation>
    </message>
    <message>
        <source>Bravo! The solution is correct.</source>
        <translation>Bravo! De oplossing is juist.</translation>
    </message>
    <message>
        <source>The solution is not correct!</source>
        <translation>De oplossing is niet juist!</translation>
    </message>
    <message>
        <source>Check Input</source>
        <translation>Controleer invoer</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>FOUT</translation>
    </message>
    <message>
        <source>INPUT ERROR</source>
        <translation>INVOERFOUT</translation>
    </message>
    <message>
        <source>Input Error!</source>
        <translation>Invoerfout!</translation>
    </message>
</context>
<context>
    <name>PictureCheckDialog</name>
    <message>
        <source>The grid as photographed, straightened</source>
        <translation>Het rooster zoals gefotografeerd, rechtgezet</translation>
    </message>
    <message>
        <source>Check the Puzzle Read from the Picture</source>
        <translation>De uit de afbeelding gelezen puzzel controleren</translation>
    </message>
    <message>
        <source>Compare the grid with the picture and correct any cell by typing a digit, or clear it. Cells in yellow were hard to read.</source>
        <translation>Vergelijk het rooster met de afbeelding en verbeter een vakje door een cijfer te typen, of maak het leeg. Gele vakjes waren moeilijk te lezen.</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>Row %1, column %2</source>
        <translation>Rij %1, kolom %2</translation>
    </message>
    <message>
        <source>Hard to read: check it against the picture.</source>
        <translation>Moeilijk te lezen: vergelijk het met de afbeelding.</translation>
    </message>
    <message>
        <source>Digits in &lt;span style=&quot;color:%1&quot;&gt;blue&lt;/span&gt; were taken for your own numbers: they load as yours, the others as the puzzle&apos;s givens. Right-click a cell to switch it.</source>
        <translation>Cijfers in het &lt;span style=&quot;color:%1&quot;&gt;blauw&lt;/span&gt; zijn als uw eigen getallen gelezen: ze worden als de uwe geladen, de andere als gegeven cijfers van de puzzel. Klik met de rechtermuisknop op een vak om het om te zetten.</translation>
    </message>
    <message>
        <source>All Givens</source>
        <translation>Alles gegeven</translation>
    </message>
    <message>
        <source>Take every digit for one of the puzzle&apos;s givens.</source>
        <translation>Elk cijfer als gegeven cijfer van de puzzel nemen.</translation>
    </message>
    <message>
        <source>Your number</source>
        <translation>Uw getal</translation>
    </message>
    <message>
        <source>Given</source>
        <translation>Gegeven</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>The image file is too large to read (over 64 MB).</source>
        <translation>Het afbeeldingsbestand is te groot om te lezen (meer dan 64 MB).</translation>
    </message>
    <message>
        <source>The image is damaged or incomplete and could not be decoded.</source>
        <translation>De afbeelding is beschadigd of onvolledig en kon niet worden gedecodeerd.</translation>
    </message>
    <message>
        <source>The file %1 could not be opened.</source>
        <translation>Het bestand %1 kon niet worden geopend.</translation>
    </message>
    <message>
        <source>The file %1 could not be read.</source>
        <translation>Het bestand %1 kon niet worden gelezen.</translation>
    </message>
    <message>
        <source>The image could not be taken: it is empty or damaged.</source>
        <translation>De afbeelding kon niet worden overgenomen: ze is leeg of beschadigd.</translation>
    </message>
    <message>
        <source>%1 belongs to another build of Quilvane</source>
        <translation>%1 hoort bij een andere build van Quilvane</translation>
    </message>
    <message>
        <source>it is in none of %1</source>
        <translation>het staat in geen van %1</translation>
    </message>
    <message>
        <source>The picture reader could not be loaded: %1.</source>
        <translation>De afbeeldingslezer kon niet worden geladen: %1.</translation>
    </message>
    <message>
        <source>The image is damaged: its header gives no size.</source>
        <translation>De afbeelding is beschadigd: de kop vermeldt geen afmetingen.</translation>
    </message>
    <message>
        <source>The image is too small to hold a readable puzzle (%1 × %2 pixels; at least %3 × %3 needed).</source>
        <translation>De afbeelding is te klein voor een leesbare puzzel (%1 × %2 pixels; minstens %3 × %3 nodig).</translation>
    </message>
    <message>
        <source>The image is too large to read (%1 × %2 pixels; at most %3 megapixels and %4 pixels a side).</source>
        <translation>De afbeelding is te groot om te lezen (%1 × %2 pixels; hoogstens %3 megapixel en %4 pixels per zijde).</translation>
    </message>
    <message>
        <source>This is not a picture Quilvane can read: PNG, JPEG, WebP and BMP images are.</source>
        <translation>Dit is geen afbeelding die Quilvane kan lezen: PNG-, JPEG-, WebP- en BMP-afbeeldingen wel.</translation>
    </message>
    <message>
        <source>No Sudoku grid was found in the picture: the largest square in it holds too few digits.</source>
        <translation>Er is geen sudokurooster in de afbeelding gevonden: het grootste vierkant erin bevat te weinig cijfers.</translation>
    </message>
    <message>
        <source>The digit reader is missing: %1 could not be loaded.</source>
        <translation>De cijferlezer ontbreekt: %1 kon niet worden geladen.</translation>
    </message>
    <message>
        <source>No Sudoku grid was found in the picture.</source>
        <translation>Er is geen sudokurooster in de afbeelding gevonden.</translation>
    </message>
    <message>
        <source>The picture could not be read: %1</source>
        <translation>De afbeelding kon niet worden gelezen: %1</translation>
    </message>
</context>
<context>
    <name>PlayerBoard</name>
    <message>
        <source>Paused</source>
        <translation>Pauze</translation>
    </message>
    <message>
        <source>Time %1</source>
        <translation>Tijd %1</translation>
    </message>
    <message>
        <source>Marks</source>
        <translation>Kandidaten</translation>
    </message>
    <message>
        <source>Sudoku grid</source>
        <translation>Sudokurooster</translation>
    </message>
    <message>
        <source>Paused
Press P to go on</source>
        <translation>Pauze
Druk op P om verder te gaan</translation>
    </message>
    <message>
        <source>note %1</source>
        <translation>notitie %1</translation>
    </message>
    <message>
        <source>marks %1</source>
        <translation>kandidaten %1</translation>
    </message>
    <message>
        <source>Row %1, column %2</source>
        <translation>Rij %1, kolom %2</translation>
    </message>
    <message>
        <source>paused</source>
        <translation>gepauzeerd</translation>
    </message>
    <message>
        <source>Type a digit to put it in the selected cell; Shift+digit, or N for marking mode, toggles a mark. P pauses the clock. VALIDATE THE GRID locks a puzzle you typed in.</source>
        <translation>Typ een cijfer om het in het gekozen vakje te zetten; Shift+cijfer, of N voor de kandidaatmodus, zet een kandidaat aan of uit. P pauzeert de klok. ROOSTER CONTROLEREN vergrendelt een puzzel die u hebt ingetypt.</translation>
    </message>
</context>
<context>
    <name>PrintCommand</name>
    <message>
        <source>the new puzzles could not be made</source>
        <translation>de nieuwe puzzels konden niet worden gemaakt</translation>
    </message>
    <message>
        <source>The puzzle on the command line</source>
        <translation>De puzzel op de opdrachtregel</translation>
    </message>
    <message>
        <source>%1 holds %2 puzzles; --count N prints the first N (at most %3)</source>
        <translation>%1 bevat %2 puzzels; --count N drukt de eerste N af (hoogstens %3)</translation>
    </message>
    <message>
        <source>puzzle %1 has no single solution; none is printed for it</source>
        <translation>puzzel %1 heeft geen eenduidige oplossing; er wordt er geen voor afgedrukt</translation>
    </message>
    <message>
        <source>--level takes easy, medium, hard or expert, not %1</source>
        <translation>--level neemt easy, medium, hard of expert, niet %1</translation>
    </message>
    <message>
        <source>--count takes a number from 1 to %1, not %2</source>
        <translation>--count neemt een getal van 1 tot %1, niet %2</translation>
    </message>
    <message>
        <source>--per-page takes 1, 2, 4 or 6, not %1</source>
        <translation>--per-page neemt 1, 2, 4 of 6, niet %1</translation>
    </message>
    <message>
        <source>--print-pdf prints one FILE at a time, not %1</source>
        <translation>--print-pdf drukt één BESTAND tegelijk af, niet %1</translation>
    </message>
    <message>
        <source>--print-pdf was given an empty FILE name</source>
        <translation>--print-pdf kreeg een lege BESTANDsnaam</translation>
    </message>
    <message>
        <source>--level is for new puzzles; the puzzles of FILE are printed as they are</source>
        <translation>--level is voor nieuwe puzzels; de puzzels uit BESTAND worden afgedrukt zoals ze zijn</translation>
    </message>
    <message>
        <source>--print-pdf needs the name of the PDF file to write</source>
        <translation>--print-pdf heeft de naam nodig van het PDF-bestand dat geschreven moet worden</translation>
    </message>
    <message>
        <source>Write a booklet of puzzles to the PDF file OUT, with no display needed: new puzzles, or the puzzles of FILE.</source>
        <translation>Een puzzelboekje naar het PDF-bestand UIT schrijven, zonder scherm: nieuwe puzzels of de puzzels uit BESTAND.</translation>
    </message>
    <message>
        <source>OUT</source>
        <translation>UIT</translation>
    </message>
    <message>
        <source>With --print-pdf: how many new puzzles (1 to %1, %2 unless given), or the first N puzzles of FILE.</source>
        <translation>Met --print-pdf: hoeveel nieuwe puzzels (1 tot %1, anders %2), of de eerste N puzzels uit BESTAND.</translation>
    </message>
    <message>
        <source>With --print-pdf: the level of the new puzzles: easy, medium (unless given), hard or expert; several, joined by commas or given again, take turns.</source>
        <translation>Met --print-pdf: het niveau van de nieuwe puzzels: easy, medium (standaard), hard of expert; meerdere, met komma’s verbonden of herhaald, wisselen elkaar af.</translation>
    </message>
    <message>
        <source>LEVEL</source>
        <translation>NIVEAU</translation>
    </message>
    <message>
        <source>With --print-pdf: puzzles to a page: 1, 2, 4 or 6 (%1 unless given).</source>
        <translation>Met --print-pdf: puzzels per pagina: 1, 2, 4 of 6 (anders %1).</translation>
    </message>
    <message>
        <source>With --print-pdf: the solutions at the end.</source>
        <translation>Met --print-pdf: de oplossingen achteraan.</translation>
    </message>
    <message>
        <source>--%1 goes with --print-pdf OUT.pdf</source>
        <translation>--%1 hoort bij --print-pdf UIT.pdf</translation>
    </message>
    <message>
        <source>%1 puzzle</source>
        <translation>%1 puzzel</translation>
    </message>
    <message>
        <source>%1 puzzles</source>
        <translation>%1 puzzels</translation>
    </message>
    <message>
        <source>%1 page</source>
        <translation>%1 pagina</translation>
    </message>
    <message>
        <source>%1 pages</source>
        <translation>%1 pagina’s</translation>
    </message>
    <message>
        <source>Wrote %1 on %2 to %3.</source>
        <translation>%1 op %2 naar %3 geschreven.</translation>
    </message>
    <message>
        <source>Wrote %1 with solutions on %2 to %3.</source>
        <translation>%1 met oplossingen op %2 naar %3 geschreven.</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>Puzzle</source>
        <translation>Puzzel</translation>
    </message>
    <message>
        <source>Solution</source>
        <translation>Oplossing</translation>
    </message>
    <message>
        <source>Making puzzle %1 of %2…</source>
        <translation>Puzzel %1 van %2 wordt gemaakt…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Print New Puzzles</source>
        <translation>Nieuwe puzzels afdrukken</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Pagina %1 van %2</translation>
    </message>
    <message>
        <source>%1 could not be written: %2.</source>
        <translation>%1 kon niet worden geschreven: %2.</translation>
    </message>
    <message>
        <source>Sudoku puzzles</source>
        <translation>Sudokupuzzels</translation>
    </message>
    <message>
        <source>%1 could not be written: the pages could not be drawn.</source>
        <translation>%1 kon niet worden geschreven: de pagina’s konden niet worden getekend.</translation>
    </message>
    <message>
        <source>%1 could not be written: the picture could not be drawn.</source>
        <translation>%1 kon niet worden geschreven: de afbeelding kon niet worden getekend.</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Afdrukken…</translation>
    </message>
    <message>
        <source>Save as P&amp;DF…</source>
        <translation>Opslaan als P&amp;DF…</translation>
    </message>
    <message>
        <source>At the &amp;end</source>
        <translation>&amp;Achteraan</translation>
    </message>
    <message>
        <source>&amp;How many:</source>
        <translation>&amp;Hoeveel:</translation>
    </message>
    <message>
        <source>Levels:</source>
        <translation>Niveaus:</translation>
    </message>
    <message>
        <source>&amp;To a page:</source>
        <translation>&amp;Per pagina:</translation>
    </message>
    <message>
        <source>Solutions:</source>
        <translation>Oplossingen:</translation>
    </message>
    <message>
        <source>Print Puzzle</source>
        <translation>Puzzel afdrukken</translation>
    </message>
    <message>
        <source>The puzzle &amp;alone: its givens</source>
        <translation>Alleen de &amp;puzzel: de gegeven cijfers</translation>
    </message>
    <message>
        <source>As it &amp;stands: with your numbers and marks</source>
        <translation>&amp;Zoals hij staat: met uw cijfers en kandidaten</translation>
    </message>
    <message>
        <source>Print Preview: %1</source>
        <translation>Afdrukvoorbeeld: %1</translation>
    </message>
    <message>
        <source>%1 is of another version of Quilvane</source>
        <translation>%1 is van een andere versie van Quilvane</translation>
    </message>
    <message>
        <source>Printing is not available: the print module could not be loaded (%1).</source>
        <translation>Afdrukken is niet beschikbaar: de afdrukmodule kon niet worden geladen (%1).</translation>
    </message>
    <message>
        <source>Sudoku · %1</source>
        <translation>Sudoku · %1</translation>
    </message>
    <message>
        <source>P&amp;rint…</source>
        <translation>Af&amp;drukken…</translation>
    </message>
    <message>
        <source>Print &amp;New Puzzles…</source>
        <translation>&amp;Nieuwe puzzels afdrukken…</translation>
    </message>
    <message>
        <source>&amp;Export Picture…</source>
        <translation>Afbeelding &amp;exporteren…</translation>
    </message>
    <message>
        <source>No new puzzles printed: cancelled</source>
        <translation>Geen nieuwe puzzels afgedrukt: geannuleerd</translation>
    </message>
    <message>
        <source>%1 Sudoku puzzles</source>
        <translation>%1 sudokupuzzels</translation>
    </message>
    <message>
        <source>Export Picture</source>
        <translation>Afbeelding exporteren</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>PNG-afbeelding (*.png)</translation>
    </message>
    <message>
        <source>SVG picture (*.svg)</source>
        <translation>SVG-afbeelding (*.svg)</translation>
    </message>
    <message>
        <source>Saved the grid as %1.</source>
        <translation>Rooster opgeslagen als %1.</translation>
    </message>
    <message>
        <source>Printed %1.</source>
        <translation>%1 afgedrukt.</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Opslaan als PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-bestanden (*.pdf)</translation>
    </message>
    <message>
        <source>Saved %1.</source>
        <translation>%1 opgeslagen.</translation>
    </message>
</context>
<context>
    <name>PuzzlePicker</name>
    <message>
        <source>%1 (line %2): %3</source>
        <translation>%1 (regel %2): %3</translation>
    </message>
    <message>
        <source>This file holds %1.</source>
        <translation>Dit bestand bevat %1.</translation>
    </message>
    <message>
        <source>Choose a Puzzle</source>
        <translation>Kies een puzzel</translation>
    </message>
    <message>
        <source>%1 Choose one:</source>
        <translation>%1 Kies er een:</translation>
    </message>
</context>
<context>
    <name>Puzzles</name>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.webp *.bmp);;All files (*)</source>
        <translation>Afbeeldingen (*.png *.jpg *.jpeg *.webp *.bmp);;Alle bestanden (*)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>No new puzzle: cancelled</source>
        <translation>Geen nieuwe puzzel: geannuleerd</translation>
    </message>
    <message>
        <source>Making a new %1 puzzle…</source>
        <translation>Nieuwe puzzel (%1) wordt gemaakt…</translation>
    </message>
    <message>
        <source>Sudoku puzzles (*.txt *.sdk *.ss *.sudoku *.opensudoku *.csv);;All files (*)</source>
        <translation>Sudokupuzzels (*.txt *.sdk *.ss *.sudoku *.opensudoku *.csv);;Alle bestanden (*)</translation>
    </message>
    <message>
        <source>Quilvane game, to carry on (*.txt)</source>
        <translation>Quilvane-spel, om verder te spelen (*.txt)</translation>
    </message>
    <message>
        <source>Puzzle on one line (*.txt)</source>
        <translation>Puzzel op één regel (*.txt)</translation>
    </message>
    <message>
        <source>SudoCue puzzle (*.sdk)</source>
        <translation>SudoCue-puzzel (*.sdk)</translation>
    </message>
    <message>
        <source>Open Puzzle</source>
        <translation>Puzzel openen</translation>
    </message>
    <message>
        <source>Save Puzzle As</source>
        <translation>Puzzel opslaan als</translation>
    </message>
    <message>
        <source>Open Picture</source>
        <translation>Afbeelding openen</translation>
    </message>
    <message>
        <source>&amp;Puzzle</source>
        <translation>&amp;Puzzel</translation>
    </message>
    <message>
        <source>New %1 Puzzle</source>
        <translation>Nieuwe puzzel (%1)</translation>
    </message>
    <message>
        <source>&amp;Resume Last Game</source>
        <translation>&amp;Laatste spel hervatten</translation>
    </message>
    <message>
        <source>&amp;Open Puzzle…</source>
        <translation>Puzzel &amp;openen…</translation>
    </message>
    <message>
        <source>Open P&amp;icture…</source>
        <translation>&amp;Afbeelding openen…</translation>
    </message>
    <message>
        <source>&amp;Save Puzzle As…</source>
        <translation>Puzzel op&amp;slaan als…</translation>
    </message>
    <message>
        <source>&amp;Copy Puzzle</source>
        <translation>Puzzel &amp;kopiëren</translation>
    </message>
    <message>
        <source>&amp;Paste Puzzle</source>
        <translation>Puzzel &amp;plakken</translation>
    </message>
    <message>
        <source>New %1 puzzle with %2 givens.</source>
        <translation>Nieuwe puzzel (%1) met %2 gegeven cijfers.</translation>
    </message>
    <message>
        <source>Resumed your last game.</source>
        <translation>Uw laatste spel is hervat.</translation>
    </message>
    <message>
        <source>Resume Last Game</source>
        <translation>Laatste spel hervatten</translation>
    </message>
    <message>
        <source>Stopped reading %1.</source>
        <translation>Lezen van %1 gestopt.</translation>
    </message>
    <message>
        <source>Read the puzzle from %1.</source>
        <translation>Puzzel gelezen uit %1.</translation>
    </message>
    <message>
        <source>Opened %1.</source>
        <translation>%1 geopend.</translation>
    </message>
    <message>
        <source>Stopped reading the puzzle.</source>
        <translation>Lezen van de puzzel gestopt.</translation>
    </message>
    <message>
        <source>The puzzle on the command line</source>
        <translation>De puzzel op de opdrachtregel</translation>
    </message>
    <message>
        <source>Puzzle from the command line.</source>
        <translation>Puzzel van de opdrachtregel.</translation>
    </message>
    <message>
        <source>Saved %1.</source>
        <translation>%1 opgeslagen.</translation>
    </message>
    <message>
        <source>Copied the puzzle.</source>
        <translation>Puzzel gekopieerd.</translation>
    </message>
    <message>
        <source>Read the puzzle from the pasted picture.</source>
        <translation>Puzzel gelezen uit de geplakte afbeelding.</translation>
    </message>
    <message>
        <source>The clipboard</source>
        <translation>Het klembord</translation>
    </message>
    <message>
        <source>Pasted a puzzle.</source>
        <translation>Puzzel geplakt.</translation>
    </message>
    <message>
        <source>Paste Puzzle</source>
        <translation>Puzzel plakken</translation>
    </message>
    <message>
        <source>Drop Puzzle</source>
        <translation>Puzzel neerzetten</translation>
    </message>
    <message>
        <source>Read the puzzle from the dropped picture.</source>
        <translation>Puzzel gelezen uit de neergezette afbeelding.</translation>
    </message>
    <message>
        <source>The dropped text</source>
        <translation>De neergezette tekst</translation>
    </message>
    <message>
        <source>Dropped a puzzle.</source>
        <translation>Puzzel neergezet.</translation>
    </message>
    <message>
        <source>Puzzle %1 of %2. %3</source>
        <translation>Puzzel %1 van %2. %3</translation>
    </message>
    <message>
        <source>Stopped reading the picture.</source>
        <translation>Lezen van de afbeelding gestopt.</translation>
    </message>
    <message>
        <source>Picture Puzzle</source>
        <translation>Puzzel uit afbeelding</translation>
    </message>
    <message>
        <source>%1 holds no puzzle that can be read.

%2</source>
        <translation>%1 bevat geen leesbare puzzel.

%2</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>een map</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>een named pipe</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>een socket</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>een apparaat</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>geen gewoon bestand</translation>
    </message>
    <message>
        <source>%1 could not be opened: %2.</source>
        <translation>%1 kon niet worden geopend: %2.</translation>
    </message>
    <message>
        <source>%1 is %2, not a puzzle file; only regular files are read.</source>
        <translation>%1 is %2, geen puzzelbestand; alleen gewone bestanden worden gelezen.</translation>
    </message>
    <message>
        <source>%1 could not be read: %2.</source>
        <translation>%1 kon niet worden gelezen: %2.</translation>
    </message>
    <message>
        <source>%1 could not be saved: %2. Nothing was changed.</source>
        <translation>%1 kon niet worden opgeslagen: %2. Er is niets veranderd.</translation>
    </message>
    <message>
        <source>Reading the puzzles…</source>
        <translation>Puzzels worden gelezen…</translation>
    </message>
    <message>
        <source>Reading the picture…</source>
        <translation>Afbeelding wordt gelezen…</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(geen)</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>&amp;Recent geopend</translation>
    </message>
    <message>
        <source>Making a puzzle to practise %1…</source>
        <translation>Puzzel om %1 te oefenen wordt gemaakt…</translation>
    </message>
    <message>
        <source>Practise a &amp;Technique</source>
        <translation>Een &amp;techniek oefenen</translation>
    </message>
    <message>
        <source>New puzzle to practise %1, with %2 givens.</source>
        <translation>Nieuwe puzzel om %1 te oefenen, met %2 gegeven cijfers.</translation>
    </message>
</context>
<context>
    <name>Reading</name>
    <message>
        <source>%1 cell in this row; a grid row needs 9</source>
        <translation>%1 vakje in deze rij; een roosterrij heeft er 9 nodig</translation>
    </message>
    <message>
        <source>%1 cells in this row; a grid row needs 9</source>
        <translation>%1 vakjes in deze rij; een roosterrij heeft er 9 nodig</translation>
    </message>
    <message>
        <source>this game&apos;s data is not 81 digits</source>
        <translation>de gegevens van dit spel zijn geen 81 cijfers</translation>
    </message>
    <message>
        <source>No puzzle found: this OpenSudoku collection holds no game</source>
        <translation>Geen puzzel gevonden: deze OpenSudoku-verzameling bevat geen spel</translation>
    </message>
    <message>
        <source>Line %1, column %2</source>
        <translation>Regel %1, kolom %2</translation>
    </message>
    <message>
        <source>Line %1</source>
        <translation>Regel %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 is not a digit or an empty-cell mark</source>
        <translation>%1 is geen cijfer en geen teken voor een leeg vakje</translation>
    </message>
    <message>
        <source>%1 cell; a puzzle line needs 81</source>
        <translation>%1 vakje; een puzzelregel heeft er 81 nodig</translation>
    </message>
    <message>
        <source>%1 cells; a puzzle line needs 81</source>
        <translation>%1 vakjes; een puzzelregel heeft er 81 nodig</translation>
    </message>
    <message>
        <source>No puzzle found: there is no line of 81 cells and no grid of nine rows</source>
        <translation>Geen puzzel gevonden: er is geen regel van 81 vakjes en geen rooster van negen rijen</translation>
    </message>
    <message>
        <source>%1 runs of 81 cells; which one is the puzzle is not plain</source>
        <translation>%1 reeksen van 81 vakjes; welke de puzzel is, is niet duidelijk</translation>
    </message>
    <message>
        <source>nine dashes may be a row of empty cells or a ruling line, so the grid&apos;s rows are not plain; write its empty cells as &apos;.&apos; or &apos;0&apos;</source>
        <translation>negen streepjes kunnen een rij lege vakjes of een scheidingslijn zijn, dus de rijen van het rooster zijn niet duidelijk; schrijf de lege vakjes als &apos;.&apos; of &apos;0&apos;</translation>
    </message>
    <message>
        <source>the grid that starts here has %1 row; a grid needs 9</source>
        <translation>het rooster dat hier begint heeft %1 rij; een rooster heeft er 9 nodig</translation>
    </message>
    <message>
        <source>the grid that starts here has %1 rows; a grid needs 9</source>
        <translation>het rooster dat hier begint heeft %1 rijen; een rooster heeft er 9 nodig</translation>
    </message>
    <message>
        <source>%1 puzzle</source>
        <translation>%1 puzzel</translation>
    </message>
    <message>
        <source>%1 puzzles</source>
        <translation>%1 puzzels</translation>
    </message>
    <message>
        <source>column %1: %2</source>
        <translation>kolom %1: %2</translation>
    </message>
    <message>
        <source>; line %1 skipped: %2</source>
        <translation>; regel %1 overgeslagen: %2</translation>
    </message>
    <message>
        <source>; %1 skipped, the first on line %2: %3</source>
        <translation>; %1 overgeslagen, de eerste op regel %2: %3</translation>
    </message>
    <message>
        <source>; read both as one-line puzzles and as nine-line grids</source>
        <translation>; gelezen als puzzels op één regel én als roosters van negen regels</translation>
    </message>
    <message>
        <source>This is not a text file</source>
        <translation>Dit is geen tekstbestand</translation>
    </message>
    <message>
        <source>The file is larger than %1 MB</source>
        <translation>Het bestand is groter dan %1 MB</translation>
    </message>
    <message>
        <source>a space</source>
        <translation>een spatie</translation>
    </message>
    <message>
        <source>a tab</source>
        <translation>een tab</translation>
    </message>
    <message>
        <source>the control character %1</source>
        <translation>het stuurteken %1</translation>
    </message>
    <message>
        <source>Line %1: the statistics are damaged here: %2</source>
        <translation>Regel %1: de statistieken zijn hier beschadigd: %2</translation>
    </message>
    <message>
        <source>counts are whole numbers of at most twelve digits</source>
        <translation>tellingen zijn gehele getallen van hoogstens twaalf cijfers</translation>
    </message>
    <message>
        <source>more puzzles solved than played</source>
        <translation>meer puzzels opgelost dan gespeeld</translation>
    </message>
    <message>
        <source>the last count says whether a puzzle is open: 0 or 1</source>
        <translation>de laatste telling zegt of er een puzzel open is: 0 of 1</translation>
    </message>
    <message>
        <source>a streak is longer than the best one, or than the puzzles solved</source>
        <translation>een reeks is langer dan de beste, of dan het aantal opgeloste puzzels</translation>
    </message>
    <message>
        <source>a line reads %1</source>
        <translation>een regel luidt %1</translation>
    </message>
    <message>
        <source>the level is easy, medium, hard or expert</source>
        <translation>het niveau is easy, medium, hard of expert</translation>
    </message>
    <message>
        <source>%1 appears twice</source>
        <translation>%1 komt twee keer voor</translation>
    </message>
    <message>
        <source>The statistics file is larger than 64 KB</source>
        <translation>Het statistiekbestand is groter dan 64 KB</translation>
    </message>
    <message>
        <source>the first line should read &quot;%1&quot;</source>
        <translation>de eerste regel hoort „%1” te luiden</translation>
    </message>
    <message>
        <source>The statistics file is empty</source>
        <translation>Het statistiekbestand is leeg</translation>
    </message>
    <message>
        <source>the saved game is damaged here: %1</source>
        <translation>het bewaarde spel is hier beschadigd: %1</translation>
    </message>
    <message>
        <source>this game was saved in format %1, by a newer Quilvane; this version reads formats 1 to 3 only</source>
        <translation>dit spel is in formaat %1 bewaard door een nieuwere Quilvane; deze versie leest alleen de formaten 1 tot en met 3</translation>
    </message>
    <message>
        <source>the line should read &quot;# Quilvane saved game, format 2&quot;</source>
        <translation>de regel hoort „# Quilvane saved game, format 2” te luiden</translation>
    </message>
    <message>
        <source>help appears twice</source>
        <translation>help komt twee keer voor</translation>
    </message>
    <message>
        <source>the line reads &quot;# help&quot;</source>
        <translation>de regel luidt „# help”</translation>
    </message>
    <message>
        <source>the line reads &quot;# time SECONDS&quot; or &quot;# level NAME&quot;</source>
        <translation>de regel luidt „# time SECONDEN” of „# level NAAM”</translation>
    </message>
    <message>
        <source>a level is named in lowercase letters</source>
        <translation>een niveau wordt in kleine letters geschreven</translation>
    </message>
    <message>
        <source>the time is a whole number of seconds, at most nine digits</source>
        <translation>de tijd is een geheel aantal seconden, van hoogstens negen cijfers</translation>
    </message>
    <message>
        <source>a cell line reads &quot;# KIND rRcC TEXT&quot;</source>
        <translation>een vakjesregel luidt „# SOORT rRcC TEKST”</translation>
    </message>
    <message>
        <source>a cell is given, entry, temporary or empty</source>
        <translation>een vakje is given, entry, temporary of empty</translation>
    </message>
    <message>
        <source>cells are named r1c1 to r9c9</source>
        <translation>vakjes heten r1c1 tot en met r9c9</translation>
    </message>
    <message>
        <source>the cell text is not escaped properly</source>
        <translation>de tekst van het vakje is niet goed geëscapet</translation>
    </message>
    <message>
        <source>cell %1 appears twice</source>
        <translation>vakje %1 komt twee keer voor</translation>
    </message>
    <message>
        <source>nothing may follow the end of the saved game on line %1</source>
        <translation>na het einde van het bewaarde spel op regel %1 mag niets meer volgen</translation>
    </message>
    <message>
        <source>every line after the first starts with &apos;#&apos;</source>
        <translation>elke regel na de eerste begint met „#”</translation>
    </message>
    <message>
        <source>the saved game stops here, before its closing &quot;# end&quot; line; the file may have been cut short</source>
        <translation>het bewaarde spel houdt hier op, vóór de afsluitende regel „# end”; het bestand is misschien afgekapt</translation>
    </message>
    <message>
        <source>The cells hold too much text to save: the file would be larger than %1 MB, too large to open again</source>
        <translation>De vakjes bevatten te veel tekst om te bewaren: het bestand zou groter worden dan %1 MB, te groot om weer te openen</translation>
    </message>
    <message>
        <source>The reading was stopped</source>
        <translation>Het lezen is gestopt</translation>
    </message>
</context>
<context>
    <name>SearchRunner</name>
    <message>
        <source>Searching: %1 steps, %2, %3 of %4 cells filled</source>
        <translation>Zoeken: %1 stappen, %2, %3 van %4 vakjes gevuld</translation>
    </message>
    <message>
        <source>Solved in %1 steps (%2)</source>
        <translation>Opgelost in %1 stappen (%2)</translation>
    </message>
    <message>
        <source>No solution: every number was tried (%1 steps, %2)</source>
        <translation>Geen oplossing: elk cijfer is geprobeerd (%1 stappen, %2)</translation>
    </message>
</context>
<context>
    <name>SpeedMenu</name>
    <message>
        <source>Watch Every Try</source>
        <translation>Elke poging tonen</translation>
    </message>
    <message>
        <source>Gradual</source>
        <translation>Geleidelijk</translation>
    </message>
    <message>
        <source>Full Speed</source>
        <translation>Volle snelheid</translation>
    </message>
    <message>
        <source>&amp;Speed</source>
        <translation>&amp;Snelheid</translation>
    </message>
</context>
<context>
    <name>StatisticsDialog</name>
    <message>
        <source>Played</source>
        <translation>Gespeeld</translation>
    </message>
    <message>
        <source>Solved</source>
        <translation>Opgelost</translation>
    </message>
    <message>
        <source>Best Time</source>
        <translation>Beste tijd</translation>
    </message>
    <message>
        <source>Average Time</source>
        <translation>Gemiddelde tijd</translation>
    </message>
    <message>
        <source>Solved Share</source>
        <translation>Deel opgelost</translation>
    </message>
    <message>
        <source>Streak</source>
        <translation>Reeks</translation>
    </message>
    <message>
        <source>Best Streak</source>
        <translation>Beste reeks</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistieken</translation>
    </message>
</context>
<context>
    <name>Technique with article</name>
    <message>
        <source>a pointing pair</source>
        <translation>een wijzend paar</translation>
    </message>
    <message>
        <source>a box-line reduction</source>
        <translation>een blok-lijnreductie</translation>
    </message>
    <message>
        <source>a naked pair</source>
        <translation>een naakt paar</translation>
    </message>
    <message>
        <source>a hidden pair</source>
        <translation>een verborgen paar</translation>
    </message>
    <message>
        <source>a naked triple</source>
        <translation>een naakt drietal</translation>
    </message>
    <message>
        <source>a hidden triple</source>
        <translation>een verborgen drietal</translation>
    </message>
    <message>
        <source>a naked quad</source>
        <translation>een naakt viertal</translation>
    </message>
    <message>
        <source>a hidden quad</source>
        <translation>een verborgen viertal</translation>
    </message>
    <message>
        <source>an X-Wing</source>
        <translation>een X-Wing</translation>
    </message>
    <message>
        <source>an XY-Wing</source>
        <translation>een XY-Wing</translation>
    </message>
    <message>
        <source>an XYZ-Wing</source>
        <translation>een XYZ-Wing</translation>
    </message>
    <message>
        <source>a W-Wing</source>
        <translation>een W-Wing</translation>
    </message>
    <message>
        <source>a Swordfish</source>
        <translation>een Swordfish</translation>
    </message>
    <message>
        <source>simple colouring</source>
        <translation>een eenvoudige kleuring</translation>
    </message>
    <message>
        <source>a unique rectangle</source>
        <translation>een unieke rechthoek</translation>
    </message>
    <message>
        <source>a BUG+1</source>
        <translation>een BUG+1</translation>
    </message>
    <message>
        <source>a finned X-Wing</source>
        <translation>een X-Wing met vin</translation>
    </message>
    <message>
        <source>a finned Swordfish</source>
        <translation>een Swordfish met vin</translation>
    </message>
    <message>
        <source>a Jellyfish</source>
        <translation>een Jellyfish</translation>
    </message>
    <message>
        <source>a finned Jellyfish</source>
        <translation>een Jellyfish met vin</translation>
    </message>
    <message>
        <source>a Sue de Coq</source>
        <translation>een Sue de Coq</translation>
    </message>
    <message>
        <source>an X-chain</source>
        <translation>een X-keten</translation>
    </message>
    <message>
        <source>an XY-chain</source>
        <translation>een XY-keten</translation>
    </message>
    <message>
        <source>an alternating inference chain</source>
        <translation>een alternerende inferentieketen</translation>
    </message>
    <message>
        <source>an ALS-XZ</source>
        <translation>een ALS-XZ</translation>
    </message>
    <message>
        <source>an ALS-XY-Wing</source>
        <translation>een ALS-XY-Wing</translation>
    </message>
    <message>
        <source>an ALS chain</source>
        <translation>een ALS-keten</translation>
    </message>
    <message>
        <source>a death blossom</source>
        <translation>een death blossom</translation>
    </message>
    <message>
        <source>a Kraken fish</source>
        <translation>een Kraken-vis</translation>
    </message>
    <message>
        <source>a forcing chain</source>
        <translation>een dwingende keten</translation>
    </message>
</context>
<context>
    <name>Techniques</name>
    <message>
        <source>pointing pair</source>
        <translation>wijzend paar</translation>
    </message>
    <message>
        <source>box-line reduction</source>
        <translation>blok-lijnreductie</translation>
    </message>
    <message>
        <source>naked pair</source>
        <translation>naakt paar</translation>
    </message>
    <message>
        <source>hidden pair</source>
        <translation>verborgen paar</translation>
    </message>
    <message>
        <source>naked triple</source>
        <translation>naakt drietal</translation>
    </message>
    <message>
        <source>hidden triple</source>
        <translation>verborgen drietal</translation>
    </message>
    <message>
        <source>naked quad</source>
        <translation>naakt viertal</translation>
    </message>
    <message>
        <source>hidden quad</source>
        <translation>verborgen viertal</translation>
    </message>
    <message>
        <source>X-Wing</source>
        <translation>X-Wing</translation>
    </message>
    <message>
        <source>XY-Wing</source>
        <translation>XY-Wing</translation>
    </message>
    <message>
        <source>XYZ-Wing</source>
        <translation>XYZ-Wing</translation>
    </message>
    <message>
        <source>W-Wing</source>
        <translation>W-Wing</translation>
    </message>
    <message>
        <source>Swordfish</source>
        <translation>Swordfish</translation>
    </message>
    <message>
        <source>simple colouring</source>
        <translation>eenvoudige kleuring</translation>
    </message>
    <message>
        <source>unique rectangle</source>
        <translation>unieke rechthoek</translation>
    </message>
    <message>
        <source>BUG+1</source>
        <translation>BUG+1</translation>
    </message>
    <message>
        <source>finned X-Wing</source>
        <translation>X-Wing met vin</translation>
    </message>
    <message>
        <source>finned Swordfish</source>
        <translation>Swordfish met vin</translation>
    </message>
    <message>
        <source>Jellyfish</source>
        <translation>Jellyfish</translation>
    </message>
    <message>
        <source>finned Jellyfish</source>
        <translation>Jellyfish met vin</translation>
    </message>
    <message>
        <source>Sue de Coq</source>
        <translation>Sue de Coq</translation>
    </message>
    <message>
        <source>X-chain</source>
        <translation>X-keten</translation>
    </message>
    <message>
        <source>XY-chain</source>
        <translation>XY-keten</translation>
    </message>
    <message>
        <source>alternating inference chain</source>
        <translation>alternerende inferentieketen</translation>
    </message>
    <message>
        <source>ALS-XZ</source>
        <translation>ALS-XZ</translation>
    </message>
    <message>
        <source>ALS-XY-Wing</source>
        <translation>ALS-XY-Wing</translation>
    </message>
    <message>
        <source>ALS chain</source>
        <translation>ALS-keten</translation>
    </message>
    <message>
        <source>death blossom</source>
        <translation>death blossom</translation>
    </message>
    <message>
        <source>Kraken fish</source>
        <translation>Kraken-vis</translation>
    </message>
    <message>
        <source>forcing chain</source>
        <translation>dwingende keten</translation>
    </message>
</context>
<context>
    <name>Undo</name>
    <message>
        <source>Validate</source>
        <translation>Controleren</translation>
    </message>
    <message>
        <source>Computer Solution</source>
        <translation>Computeroplossing</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>Wissen</translation>
    </message>
    <message>
        <source>Typing</source>
        <translation>Typen</translation>
    </message>
    <message>
        <source>Temporary Number</source>
        <translation>Voorlopig cijfer</translation>
    </message>
    <message>
        <source>Clearing</source>
        <translation>Leegmaken</translation>
    </message>
    <message>
        <source>Marking</source>
        <translation>Kandidaat</translation>
    </message>
    <message>
        <source>Fill In All Marks</source>
        <translation>Alle kandidaten invullen</translation>
    </message>
    <message>
        <source>New Puzzle</source>
        <translation>Nieuwe puzzel</translation>
    </message>
    <message>
        <source>Apply Hint</source>
        <translation>Hint toepassen</translation>
    </message>
</context>
<context>
    <name>Verdicts</name>
    <message>
        <source>This puzzle has no solution</source>
        <translation>Deze puzzel heeft geen oplossing</translation>
    </message>
    <message>
        <source>This puzzle has exactly one solution</source>
        <translation>Deze puzzel heeft precies één oplossing</translation>
    </message>
    <message>
        <source>This puzzle has more than one solution</source>
        <translation>Deze puzzel heeft meer dan één oplossing</translation>
    </message>
</context>
<context>
    <name>ViewMenu</name>
    <message>
        <source>&amp;Player&apos;s Board</source>
        <translation>&amp;Spelersbord</translation>
    </message>
    <message>
        <source>&amp;Classic Board</source>
        <translation>&amp;Klassiek bord</translation>
    </message>
    <message>
        <source>Highlight Row, Column and &amp;Box</source>
        <translation>Rij, kolom en &amp;blok markeren</translation>
    </message>
    <message>
        <source>Highlight Same &amp;Digit</source>
        <translation>Zelfde &amp;cijfer markeren</translation>
    </message>
    <message>
        <source>Show Re&amp;peats</source>
        <translation>&amp;Herhalingen tonen</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>Beel&amp;d</translation>
    </message>
    <message>
        <source>&amp;Marking Mode (N)</source>
        <translation>&amp;Kandidaatmodus (N)</translation>
    </message>
    <message>
        <source>&amp;Remove Marks Automatically</source>
        <translation>Kandidaten automatisch &amp;verwijderen</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Enter, check and solve 9 x 9 Sudoku puzzles.</source>
        <translation>Sudokupuzzels van 9 × 9 invoeren, controleren en oplossen.</translation>
    </message>
    <message>
        <source>FILE | PUZZLE</source>
        <translation>BESTAND | PUZZEL</translation>
    </message>
    <message>
        <source>A puzzle file to open, or a puzzle of 81 cells (&apos;.&apos; or 0 for an empty cell).</source>
        <translation>Een puzzelbestand om te openen, of een puzzel van 81 vakjes (&apos;.&apos; of 0 voor een leeg vakje).</translation>
    </message>
    <message>
        <source>[FILE | PUZZLE]</source>
        <translation>[BESTAND | PUZZEL]</translation>
    </message>
    <message>
        <source>The puzzle on the command line</source>
        <translation>De puzzel op de opdrachtregel</translation>
    </message>
    <message>
        <source>no display to show the window on (neither DISPLAY nor WAYLAND_DISPLAY is set)</source>
        <translation>geen scherm om het venster op te tonen (DISPLAY noch WAYLAND_DISPLAY is ingesteld)</translation>
    </message>
</context>
<context>
    <name>quilvane::FmSudoku</name>
    <message>
        <source>Enter the numbers of a new puzzle and validate the grid. If you do not find the solution by yourself, validate and let the computer do the rest. It is possible to put in temporary numbers by double clicking on the corresponding cell.</source>
        <translation>Voer de cijfers van een nieuwe puzzel in en controleer het rooster. Vindt u de oplossing niet zelf, controleer dan en laat de computer de rest doen. Met een dubbelklik op een vakje kunt u voorlopige cijfers invullen.</translation>
    </message>
    <message>
        <source>The game could not be kept: %1</source>
        <translation>Het spel kon niet worden bewaard: %1</translation>
    </message>
</context>
</TS>
