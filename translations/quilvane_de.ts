<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Cell lists</name>
    <message>
        <source>%1, and %2</source>
        <translation>%1 sowie %2</translation>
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
        <translation>Zeile %1, Spalte %2</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>LEEREN</translation>
    </message>
    <message>
        <source>VALIDATE THE GRID</source>
        <translation>GITTER PRÜFEN</translation>
    </message>
    <message>
        <source>TEST YOUR SOLUTION</source>
        <translation>LÖSUNG TESTEN</translation>
    </message>
    <message>
        <source>COMPUTER SOLUTION</source>
        <translation>COMPUTERLÖSUNG</translation>
    </message>
    <message>
        <source>QUIT</source>
        <translation>BEENDEN</translation>
    </message>
</context>
<context>
    <name>DigitPad</name>
    <message>
        <source>Clear</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Clear the selected cell (Delete)</source>
        <translation>Das gewählte Feld löschen (Entf)</translation>
    </message>
    <message>
        <source>Marks</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>Digits toggle marks (N)</source>
        <translation>Ziffern schalten Notizen um (N)</translation>
    </message>
    <message>
        <source>%1, %2 to place</source>
        <translation>%1, noch %2 zu setzen</translation>
    </message>
    <message>
        <source>Place %1: %2 still to place</source>
        <translation>%1 setzen: noch %2 zu setzen</translation>
    </message>
</context>
<context>
    <name>EditMenu</name>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>Copy as &amp;Picture</source>
        <translation>Als &amp;Bild kopieren</translation>
    </message>
    <message>
        <source>&amp;Fill In All Marks</source>
        <translation>&amp;Alle Notizen eintragen</translation>
    </message>
    <message>
        <source>&amp;Apply Hint</source>
        <translation>Tipp an&amp;wenden</translation>
    </message>
    <message>
        <source>&amp;Check</source>
        <translation>&amp;Überprüfen</translation>
    </message>
    <message>
        <source>&amp;Pause (P)</source>
        <translation>&amp;Pause (P)</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Rückgängig: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Wiederholen: %1</translation>
    </message>
    <message>
        <source>This puzzle has no one solution to check the numbers against.</source>
        <translation>Dieses Rätsel hat keine eindeutige Lösung, mit der sich die Zahlen vergleichen ließen.</translation>
    </message>
    <message>
        <source>None of your numbers is wrong.</source>
        <translation>Keine Ihrer Zahlen ist falsch.</translation>
    </message>
    <message>
        <source>1 of your numbers is wrong.</source>
        <translation>1 Ihrer Zahlen ist falsch.</translation>
    </message>
    <message>
        <source>%1 of your numbers are wrong.</source>
        <translation>%1 Ihrer Zahlen sind falsch.</translation>
    </message>
    <message>
        <source> Checking counts as help: no best time for this game.</source>
        <translation> Überprüfen zählt als Hilfe: keine Bestzeit für dieses Spiel.</translation>
    </message>
    <message>
        <source>Applied: %1</source>
        <translation>Angewendet: %1</translation>
    </message>
</context>
<context>
    <name>FinishCard</name>
    <message>
        <source>Time %1</source>
        <translation>Zeit %1</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Stufe %1</translation>
    </message>
    <message>
        <source>A new best time for %1!</source>
        <translation>Neue Bestzeit für %1!</translation>
    </message>
    <message>
        <source>Best for %1 %2</source>
        <translation>Bestzeit %1: %2</translation>
    </message>
    <message>
        <source>Solved with help: no best time</source>
        <translation>Mit Hilfe gelöst: keine Bestzeit</translation>
    </message>
    <message>
        <source>Solved!</source>
        <translation>Gelöst!</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>New %1 Puzzle</source>
        <translation>Neues Rätsel (%1)</translation>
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
        <translation>&amp;Suche</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Tipp</translation>
    </message>
    <message>
        <source>Show &amp;Mistakes</source>
        <translation>&amp;Fehler zeigen</translation>
    </message>
    <message>
        <source>Mistakes are shown in red. Showing them counts as help: no best time for this game.</source>
        <translation>Fehler werden rot angezeigt. Das zählt als Hilfe: keine Bestzeit für dieses Spiel.</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>&amp;Spielanleitung</translation>
    </message>
    <message>
        <source>How to Play</source>
        <translation>Spielanleitung</translation>
    </message>
    <message>
        <source>&amp;Keyboard</source>
        <translation>&amp;Tastatur</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Tastatur</translation>
    </message>
    <message>
        <source>&amp;Statistics</source>
        <translation>Stat&amp;istik</translation>
    </message>
    <message>
        <source>&amp;About Quilvane</source>
        <translation>&amp;Über Quilvane</translation>
    </message>
    <message>
        <source>About Quilvane</source>
        <translation>Über Quilvane</translation>
    </message>
    <message>
        <source>Your last game is kept: Puzzle &gt; Resume Last Game (Ctrl+R) brings it back.</source>
        <translation>Ihr letztes Spiel ist gespeichert: Rätsel &gt; Letztes Spiel fortsetzen (Strg+R) holt es zurück.</translation>
    </message>
    <message>
        <source>Search stopped</source>
        <translation>Suche angehalten</translation>
    </message>
    <message>
        <source>Solved in %1, with help: no best time.</source>
        <translation>Gelöst in %1, mit Hilfe: keine Bestzeit.</translation>
    </message>
    <message>
        <source>Solved in %1.</source>
        <translation>Gelöst in %1.</translation>
    </message>
    <message>
        <source>&amp;Levels and Techniques</source>
        <translation>Stu&amp;fen und Techniken</translation>
    </message>
    <message>
        <source>Levels and Techniques</source>
        <translation>Stufen und Techniken</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>The game is paused: press P to go on</source>
        <translation>Das Spiel ist angehalten: Drücken Sie P, um weiterzuspielen</translation>
    </message>
</context>
<context>
    <name>GameFiles</name>
    <message>
        <source>it could not be renamed either</source>
        <translation>sie ließ sich auch nicht umbenennen</translation>
    </message>
    <message>
        <source>it was set aside as %1</source>
        <translation>sie wurde als %1 beiseitegelegt</translation>
    </message>
    <message>
        <source>%1 could not be read (%2); %3.</source>
        <translation>%1 konnte nicht gelesen werden (%2); %3.</translation>
    </message>
    <message>
        <source>The folder %1 could not be made.</source>
        <translation>Der Ordner %1 konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <source>The last game</source>
        <translation>Das letzte Spiel</translation>
    </message>
    <message>
        <source>it holds no saved game</source>
        <translation>sie enthält kein gespeichertes Spiel</translation>
    </message>
    <message>
        <source>%1 could not be removed.</source>
        <translation>%1 konnte nicht entfernt werden.</translation>
    </message>
    <message>
        <source>The statistics</source>
        <translation>Die Statistik</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Enter a puzzle.&lt;/b&gt; Click a cell and type its number, or take one from the Puzzle menu: a new puzzle at one of four levels, a file, or the clipboard.&lt;/p&gt;&lt;p&gt;&lt;b&gt;VALIDATE THE GRID&lt;/b&gt; locks every cell that holds a number (the givens) and reports &quot;Input Error!&quot; if a number repeats in a row, column or box. The status line then says how many solutions the puzzle has and, with one, the hardest step the hints need for it.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Temporary numbers.&lt;/b&gt; Double-click a cell to show its number small, as a pencil mark: every check ignores it. Double clicks alternate between small and full size, whichever cells they hit.&lt;/p&gt;&lt;p&gt;&lt;b&gt;TEST YOUR SOLUTION&lt;/b&gt; judges the grid as it stands. &lt;b&gt;Search &amp;gt; Hint&lt;/b&gt; tells you what to do next and why, from singles to forcing chains, and rings the pattern in orange and the cells that lose a candidate in blue.&lt;/p&gt;&lt;p&gt;&lt;b&gt;COMPUTER SOLUTION&lt;/b&gt; fills the free cells by trying 1 to 9 in each and stepping back when a cell runs out. Search &amp;gt; Speed sets how fast you watch it. &lt;b&gt;RESET&lt;/b&gt; empties the grid; &lt;b&gt;QUIT&lt;/b&gt; ends the program.&lt;/p&gt;&lt;p&gt;&lt;b&gt;The Player&apos;s Board&lt;/b&gt; (View menu) keeps real pencil marks: Shift+digit, or N for marking mode, or a right click on a free cell. Edit &amp;gt; Fill In All Marks writes every candidate. Hints there work on your marks, one step at a time, and Edit &amp;gt; Apply Hint does what the hint says. A clock shows the time spent on the puzzle; &lt;b&gt;P&lt;/b&gt; pauses it, hiding the grid, and nothing changes until you go on. The game ends as soon as the grid is solved, with a card that tells your time and your best.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Help, honestly counted.&lt;/b&gt; A hint that tells a digit outright, Edit &amp;gt; Check, View &amp;gt; Show Mistakes and the computer&apos;s solution all count as help: such a game still ends, but earns no best time. Help &amp;gt; Statistics shows, for each level, the puzzles played and solved, the best and average times and your streaks. Your game is kept when you close the window and comes back with Puzzle &amp;gt; Resume Last Game.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Ein Rätsel eingeben.&lt;/b&gt; Klicken Sie auf ein Feld und tippen Sie seine Zahl, oder nehmen Sie eines aus dem Menü Rätsel: ein neues Rätsel in einer von vier Stufen, eine Datei oder die Zwischenablage.&lt;/p&gt;&lt;p&gt;&lt;b&gt;GITTER PRÜFEN&lt;/b&gt; sperrt jedes Feld, das eine Zahl enthält (die Vorgaben), und meldet „Eingabefehler!“, wenn sich eine Zahl in einer Zeile, Spalte oder einem Block wiederholt. Die Statuszeile sagt dann, wie viele Lösungen das Rätsel hat, und bei genau einer, welchen schwersten Schritt die Tipps dafür brauchen.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Vorläufige Zahlen.&lt;/b&gt; Ein Doppelklick zeigt die Zahl eines Feldes klein, als Bleistiftnotiz: Jede Prüfung übergeht sie. Doppelklicks wechseln zwischen klein und groß, welches Feld sie auch treffen.&lt;/p&gt;&lt;p&gt;&lt;b&gt;LÖSUNG TESTEN&lt;/b&gt; beurteilt das Gitter, wie es steht. &lt;b&gt;Suche &amp;gt; Tipp&lt;/b&gt; sagt Ihnen, was als Nächstes zu tun ist und warum, von Singles bis zu Forcing Chains, und umrandet das Muster orange und die Felder, die einen Kandidaten verlieren, blau.&lt;/p&gt;&lt;p&gt;&lt;b&gt;COMPUTERLÖSUNG&lt;/b&gt; füllt die freien Felder, indem sie in jedem 1 bis 9 versucht und zurückgeht, wenn ein Feld keine Zahl mehr hat. Suche &amp;gt; Geschwindigkeit legt fest, wie schnell Sie zusehen. &lt;b&gt;LEEREN&lt;/b&gt; leert das Gitter; &lt;b&gt;BEENDEN&lt;/b&gt; beendet das Programm.&lt;/p&gt;&lt;p&gt;Das &lt;b&gt;Spielbrett&lt;/b&gt; (Menü Ansicht) kennt echte Bleistiftnotizen: Umschalt+Ziffer, der Notizmodus mit N oder ein Rechtsklick auf ein freies Feld. Bearbeiten &amp;gt; Alle Notizen eintragen schreibt jeden Kandidaten ein. Tipps arbeiten dort mit Ihren Notizen, Schritt für Schritt, und Bearbeiten &amp;gt; Tipp anwenden führt aus, was der Tipp sagt. Eine Uhr zeigt die Zeit für das Rätsel; &lt;b&gt;P&lt;/b&gt; hält sie an und verbirgt das Gitter, und nichts ändert sich, bis Sie weiterspielen. Das Spiel endet, sobald das Gitter gelöst ist, mit einer Karte, die Ihre Zeit und Ihre Bestzeit nennt.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Hilfe, ehrlich gezählt.&lt;/b&gt; Ein Tipp, der eine Ziffer direkt nennt, Bearbeiten &amp;gt; Überprüfen, Ansicht &amp;gt; Fehler zeigen und die Computerlösung zählen als Hilfe: Ein solches Spiel endet trotzdem, bringt aber keine Bestzeit. Hilfe &amp;gt; Statistik zeigt für jede Stufe die gespielten und gelösten Rätsel, die beste und die durchschnittliche Zeit und Ihre Serien. Ihr Spiel wird beim Schließen des Fensters aufbewahrt und kommt mit Rätsel &amp;gt; Letztes Spiel fortsetzen zurück.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Tab&lt;/b&gt; moves through the cells row by row, then COMPUTER SOLUTION (when available), RESET, QUIT, VALIDATE THE GRID and TEST YOUR SOLUTION. &lt;b&gt;Space&lt;/b&gt; or &lt;b&gt;Enter&lt;/b&gt; presses the focused button.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Up&lt;/b&gt; and &lt;b&gt;Down&lt;/b&gt; move to the free cell above or below. &lt;b&gt;Left&lt;/b&gt; and &lt;b&gt;Right&lt;/b&gt; move the caret, and past the ends of a cell&apos;s text to the previous or next free cell. Each move selects the cell&apos;s text, so a digit typed replaces it.&lt;/p&gt;&lt;p&gt;Only the digits 1 to 9 are expected in a cell: any other character brings up the warning &quot;Ceck Input !&quot;, and takes effect once you dismiss it.&lt;/p&gt;&lt;p&gt;On the &lt;b&gt;Player&apos;s Board&lt;/b&gt; (View menu) no key is warned about. Click a cell or use the &lt;b&gt;arrows&lt;/b&gt;, &lt;b&gt;Home&lt;/b&gt; and &lt;b&gt;End&lt;/b&gt; to select it; a digit replaces its number; &lt;b&gt;Backspace&lt;/b&gt;, &lt;b&gt;Delete&lt;/b&gt;, &lt;b&gt;0&lt;/b&gt; and &lt;b&gt;Space&lt;/b&gt; clear it. &lt;b&gt;Shift+digit&lt;/b&gt; toggles a mark, &lt;b&gt;N&lt;/b&gt; switches marking mode (digits then toggle marks), a right click opens a picker of marks, and &lt;b&gt;P&lt;/b&gt; pauses the clock, hiding the grid until you press it again.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Ctrl+1&lt;/b&gt; to &lt;b&gt;Ctrl+4&lt;/b&gt;: a new puzzle, Easy to Expert. &lt;b&gt;Ctrl+O&lt;/b&gt; open, &lt;b&gt;Ctrl+Shift+O&lt;/b&gt; read one from a picture, &lt;b&gt;Ctrl+S&lt;/b&gt; save, &lt;b&gt;Ctrl+Shift+C&lt;/b&gt; copy the puzzle, &lt;b&gt;Ctrl+Shift+V&lt;/b&gt; paste one (text or a picture), &lt;b&gt;Ctrl+P&lt;/b&gt; print. &lt;b&gt;Ctrl+H&lt;/b&gt;: a hint; &lt;b&gt;Ctrl+Shift+H&lt;/b&gt;: apply it; &lt;b&gt;Ctrl+K&lt;/b&gt;: check how many numbers are wrong.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Ctrl+Z&lt;/b&gt; undo, &lt;b&gt;Ctrl+Shift+Z&lt;/b&gt; or &lt;b&gt;Ctrl+Y&lt;/b&gt; redo, in a cell too. &lt;b&gt;Ctrl+R&lt;/b&gt;: resume the last game.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Tab&lt;/b&gt; geht Zeile für Zeile durch die Felder, dann zu COMPUTERLÖSUNG (wenn verfügbar), LEEREN, BEENDEN, GITTER PRÜFEN und LÖSUNG TESTEN. &lt;b&gt;Leertaste&lt;/b&gt; oder &lt;b&gt;Eingabe&lt;/b&gt; drückt die Schaltfläche mit dem Fokus.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Auf&lt;/b&gt; und &lt;b&gt;Ab&lt;/b&gt; gehen zum freien Feld darüber oder darunter. &lt;b&gt;Links&lt;/b&gt; und &lt;b&gt;Rechts&lt;/b&gt; bewegen die Schreibmarke und über das Ende des Feldtextes hinaus zum vorigen oder nächsten freien Feld. Jeder Schritt markiert den Text des Feldes, sodass eine getippte Ziffer ihn ersetzt.&lt;/p&gt;&lt;p&gt;In einem Feld werden nur die Ziffern 1 bis 9 erwartet: Jedes andere Zeichen ruft die Warnung „Eingabe prüfen !“ hervor und wirkt, sobald Sie sie schließen.&lt;/p&gt;&lt;p&gt;Auf dem &lt;b&gt;Spielbrett&lt;/b&gt; (Menü Ansicht) wird vor keiner Taste gewarnt. Klicken Sie auf ein Feld oder wählen Sie es mit den &lt;b&gt;Pfeiltasten&lt;/b&gt;, &lt;b&gt;Pos1&lt;/b&gt; und &lt;b&gt;Ende&lt;/b&gt;; eine Ziffer ersetzt seine Zahl; &lt;b&gt;Rücktaste&lt;/b&gt;, &lt;b&gt;Entf&lt;/b&gt;, &lt;b&gt;0&lt;/b&gt; und &lt;b&gt;Leertaste&lt;/b&gt; leeren es. &lt;b&gt;Umschalt+Ziffer&lt;/b&gt; schaltet eine Notiz um, &lt;b&gt;N&lt;/b&gt; schaltet den Notizmodus um (Ziffern schalten dann Notizen um), ein Rechtsklick öffnet eine Notizauswahl, und &lt;b&gt;P&lt;/b&gt; hält die Uhr an und verbirgt das Gitter, bis Sie erneut P drücken.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Strg+1&lt;/b&gt; bis &lt;b&gt;Strg+4&lt;/b&gt;: ein neues Rätsel, Leicht bis Experte. &lt;b&gt;Strg+O&lt;/b&gt; öffnen, &lt;b&gt;Strg+Umschalt+O&lt;/b&gt; eines aus einem Bild lesen, &lt;b&gt;Strg+S&lt;/b&gt; speichern, &lt;b&gt;Strg+Umschalt+C&lt;/b&gt; das Rätsel kopieren, &lt;b&gt;Strg+Umschalt+V&lt;/b&gt; eines einfügen (Text oder Bild), &lt;b&gt;Strg+P&lt;/b&gt; drucken. &lt;b&gt;Strg+H&lt;/b&gt;: ein Tipp; &lt;b&gt;Strg+Umschalt+H&lt;/b&gt;: ihn anwenden; &lt;b&gt;Strg+K&lt;/b&gt;: prüfen, wie viele Zahlen falsch sind.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Strg+Z&lt;/b&gt; rückgängig, &lt;b&gt;Strg+Umschalt+Z&lt;/b&gt; oder &lt;b&gt;Strg+Y&lt;/b&gt; wiederholen, auch in einem Feld. &lt;b&gt;Strg+R&lt;/b&gt;: das letzte Spiel fortsetzen.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;New puzzles and the status line&apos;s rating use one scale: a puzzle&apos;s level is that of the hardest step the hints need for it. Puzzle &amp;gt; Practise a Technique makes a puzzle whose hardest step is the one you choose.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Neue Rätsel und die Einstufung in der Statuszeile folgen einer Skala: Die Stufe eines Rätsels ist die des schwersten Schritts, den die Tipps dafür brauchen. Rätsel &amp;gt; Technik üben erstellt ein Rätsel, dessen schwerster Schritt die gewählte Technik ist.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>singles only (naked and hidden)</source>
        <translation>nur Singles (nackte und versteckte)</translation>
    </message>
    <message>
        <source>what the levels below need, and %1</source>
        <translation>was die Stufen darunter brauchen, dazu %1</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Quilvane %1&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Enter, check and solve 9 &amp;times; 9 Sudoku puzzles.&lt;/p&gt;&lt;p&gt;Free software under the GNU General Public License, version 3 or (at your option) any later version (GPL-3.0-or-later). It comes with no warranty.&lt;/p&gt;&lt;p&gt;New puzzles are made with qqwing, by Stephen Ostermiller (GPL-2.0-or-later), and rated by Quilvane&apos;s own hints.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Quilvane %1&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Sudoku-Rätsel (9 &amp;times; 9) eingeben, prüfen und lösen.&lt;/p&gt;&lt;p&gt;Freie Software unter der GNU General Public License, Version 3 oder (nach Ihrer Wahl) jeder späteren Version (GPL-3.0-or-later). Sie wird ohne jede Gewährleistung geliefert.&lt;/p&gt;&lt;p&gt;Neue Rätsel werden mit qqwing von Stephen Ostermiller (GPL-2.0-or-later) erstellt und von Quilvanes eigenen Tipps eingestuft.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>HintActions</name>
    <message>
        <source>Details…</source>
        <translation>Details …</translation>
    </message>
    <message>
        <source>Fill In Marks</source>
        <translation>Notizen eintragen</translation>
    </message>
    <message>
        <source>Hint in Full</source>
        <translation>Der ganze Tipp</translation>
    </message>
</context>
<context>
    <name>Hints</name>
    <message>
        <source>rows %1</source>
        <translation>Zeilen %1</translation>
    </message>
    <message>
        <source>columns %1</source>
        <translation>Spalten %1</translation>
    </message>
    <message>
        <source>%1: in %2, %3 can only go in %4, so %5 cannot be %6</source>
        <translation>%1: In %2 kann %3 nur in %4 stehen, also scheidet %6 in %5 aus</translation>
    </message>
    <message>
        <source>, so no hint can be sure</source>
        <translation>, daher kann kein Tipp sicher sein</translation>
    </message>
    <message>
        <source>The grid is complete: every number is right</source>
        <translation>Das Gitter ist vollständig: Jede Zahl stimmt</translation>
    </message>
    <message>
        <source>%1 holds %2, but the solution has %3 there</source>
        <translation>%1 enthält %2, aber die Lösung hat dort %3</translation>
    </message>
    <message>
        <source>No simple step is left: %1 is %2</source>
        <translation>Kein einfacher Schritt bleibt: %1 ist %2</translation>
    </message>
    <message>
        <source>No single is left: the next step needs %1; fill in the marks (Edit &gt; Fill In All Marks) to see it</source>
        <translation>Kein Single mehr: Der nächste Schritt braucht %1; tragen Sie die Notizen ein (Bearbeiten &gt; Alle Notizen eintragen), um ihn zu sehen</translation>
    </message>
    <message>
        <source>and</source>
        <translation>und</translation>
    </message>
    <message>
        <source>or</source>
        <translation>oder</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>Zeile %1</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>Spalte %1</translation>
    </message>
    <message>
        <source>box %1</source>
        <translation>Block %1</translation>
    </message>
    <message>
        <source>the digit %1</source>
        <translation>die Ziffer %1</translation>
    </message>
    <message>
        <source>the digits %1</source>
        <translation>die Ziffern %1</translation>
    </message>
    <message>
        <source>%1 has no mark %2, but the solution has %2 there</source>
        <translation>%1 hat keine Notiz %2, aber die Lösung hat dort eine %2</translation>
    </message>
    <message>
        <source>%1 holds %2, so %3, which sees it, cannot be %2</source>
        <translation>%1 enthält %2, also kann %3, das es sieht, nicht %2 sein</translation>
    </message>
    <message>
        <source>%1 holds %2, so %3, which see it, cannot be %2</source>
        <translation>%1 enthält %2, also können %3, die es sehen, nicht %2 sein</translation>
    </message>
    <message>
        <source>Beyond the hints: needs a guess</source>
        <translation>Jenseits der Tipps: Es muss geraten werden</translation>
    </message>
    <message>
        <source>%1: singles are enough</source>
        <translation>%1: Singles genügen</translation>
    </message>
    <message>
        <source>%1: needs %2</source>
        <translation>%1: braucht %2</translation>
    </message>
    <message>
        <source>In %1, %2 can only go in %3 (hidden single)</source>
        <translation>In %1 kann %2 nur in %3 stehen (versteckter Single)</translation>
    </message>
    <message>
        <source>%1 can only be %2: it has no other mark (naked single)</source>
        <translation>%1 kann nur %2 sein: Das Feld hat keine andere Notiz (nackter Single)</translation>
    </message>
    <message>
        <source>%1 can only be %2: every other number is in its row, column or box (naked single)</source>
        <translation>%1 kann nur %2 sein: Jede andere Zahl steht schon in seiner Zeile, Spalte oder seinem Block (nackter Single)</translation>
    </message>
    <message>
        <source>the cells %1</source>
        <translation>die Felder %1</translation>
    </message>
    <message>
        <source>In %1, %2 can only be %3, so %4 cannot be %3 (%5)</source>
        <translation>In %1 können %2 nur %3 enthalten, also scheidet %3 in %4 aus (%5)</translation>
    </message>
    <message>
        <source>In %1, %2 can only go in %3, so those cells cannot be %4 (%5)</source>
        <translation>In %1 können %2 nur in %3 stehen, also scheidet dort %4 aus (%5)</translation>
    </message>
    <message>
        <source>In %1, %2 can only go in %3, so %4 cannot be %5 (%6)</source>
        <translation>In %1 kann %2 nur in %3 stehen, also scheidet %5 in %4 aus (%6)</translation>
    </message>
    <message>
        <source>box-line reduction</source>
        <translation>Block-Linien-Reduktion</translation>
    </message>
    <message>
        <source>pointing pair</source>
        <translation>Pointing-Paar</translation>
    </message>
    <message>
        <source>pointing triple</source>
        <translation>Pointing-Dreier</translation>
    </message>
    <message>
        <source>%1 with pivot %2: if it is %3, %4 is %5; if %6, %7 is %5; else it is %5 itself; so %8, seeing all three, cannot be %5</source>
        <translation>%1 mit Angelfeld %2: Ist es %3, ist %4 gleich %5; ist es %6, ist %7 gleich %5; sonst ist es selbst %5; also scheidet %5 überall aus, wo alle drei gesehen werden: %8</translation>
    </message>
    <message>
        <source>%1 with pivot %2: if it is %3, %4 is %5; if %6, %7 is %5; so %8, seeing both, cannot be %5</source>
        <translation>%1 mit Angelfeld %2: Ist es %3, ist %4 gleich %5; ist es %6, ist %7 gleich %5; also scheidet %5 überall aus, wo beide gesehen werden: %8</translation>
    </message>
    <message>
        <source>set %1 (%2: %3)</source>
        <translation>Menge %1 (%2: %3)</translation>
    </message>
    <message>
        <source>Set A: %1 hold only %2, %3 digits in %4 cells: without one of them, the others are all placed there.</source>
        <translation>Menge A: %1 enthalten nur %2, %3 Ziffern in %4 Feldern: Fehlt eine davon, stehen die anderen alle dort fest.</translation>
    </message>
    <message>
        <source>Set B: %1 hold only %2, %3 digits in %4 cells: without one of them, the others are all placed there.</source>
        <translation>Menge B: %1 enthalten nur %2, %3 Ziffern in %4 Feldern: Fehlt eine davon, stehen die anderen alle dort fest.</translation>
    </message>
    <message>
        <source>Every %1 of set A sees every %1 of set B, so at most one set holds %1; the other holds all its other digits, %2 among them.</source>
        <translation>Jede %1 von Menge A sieht jede %1 von Menge B, also enthält höchstens eine der Mengen die %1; die andere enthält alle ihre übrigen Ziffern, darunter die %2.</translation>
    </message>
    <message>
        <source>So set A or set B holds %1, and a cell seeing every %1 of both cannot be %1.</source>
        <translation>Also enthält Menge A oder Menge B die %1, und in einem Feld, das jede %1 beider Mengen sieht, scheidet die %1 aus.</translation>
    </message>
    <message>
        <source>ALS-XZ: set A (%1) and set B (%2) cannot both hold %3, so one of them holds %4: %5, seeing every %4 in them, cannot be %4</source>
        <translation>ALS-XZ: Menge A (%1) und Menge B (%2) können nicht beide die %3 enthalten, also enthält eine von ihnen die %4; die %4 scheidet überall aus, wo jede %4 darin gesehen wird: %5</translation>
    </message>
    <message>
        <source>%1 either way</source>
        <translation>%1, so oder so</translation>
    </message>
    <message>
        <source>either %1 or %2</source>
        <translation>entweder %1 oder %2</translation>
    </message>
    <message>
        <source>ALS chain: if %1, then %2; so %3, and %4</source>
        <translation>ALS-Kette: Angenommen, %1, dann gilt: %2; also gilt: %3, und %4</translation>
    </message>
    <message>
        <source>ALS-XY-Wing: %1, %2 and %3 each hold one digit more than they have cells; A and B cannot both hold %4, nor can B and C both hold %5; were %6 in neither A nor C, A would hold %4, B would then hold %5, and C would be left too few digits; so A or C holds %6, and %7, seeing every %6 in them, cannot be %6</source>
        <translation>ALS-XY-Wing: %1, %2 und %3 enthalten je eine Ziffer mehr, als sie Felder haben; A und B können nicht beide die %4 enthalten, B und C nicht beide die %5; wäre die %6 weder in A noch in C, enthielte A die %4, B dann die %5, und C blieben zu wenige Ziffern; also enthält A oder C die %6, und die %6 scheidet überall aus, wo jede %6 darin gesehen wird: %7</translation>
    </message>
    <message>
        <source>BUG+1: every empty cell but %1 holds two candidates, and every digit has two places in each row, column and box it is missing from, but %2, which has three around %1; if %1 were not %2, every cell and unit would be left a pair that could be filled in two ways, and the puzzle would have a second solution; so %1 is %2 and cannot be %3</source>
        <translation>BUG+1: Jedes leere Feld außer %1 hat zwei Kandidaten, und jede Ziffer hat in jeder Zeile, Spalte und jedem Block, in denen sie fehlt, zwei Plätze, außer der %2, die um %1 herum drei hat; wäre %1 nicht %2, bliebe jedem Feld und jeder Einheit ein Paar, das sich auf zwei Arten füllen ließe, und das Rätsel hätte eine zweite Lösung; also ist %1 gleich %2, und %3 scheidet dort aus</translation>
    </message>
    <message>
        <source>%1 is %2</source>
        <translation>%1 ist %2</translation>
    </message>
    <message>
        <source>%1 is not %2</source>
        <translation>%1 ist nicht %2</translation>
    </message>
    <message>
        <source>%1 is in %2</source>
        <translation>%1 steht in %2</translation>
    </message>
    <message>
        <source>%1 is not in %2</source>
        <translation>%1 steht nicht in %2</translation>
    </message>
    <message>
        <source>%1 is left with %2, so %3</source>
        <translation>%1 behält nur %2, also gilt: %3</translation>
    </message>
    <message>
        <source>%1, so %2</source>
        <translation>%1, also gilt: %2</translation>
    </message>
    <message>
        <source>%1 cannot be %2</source>
        <translation>%2 scheidet in %1 aus</translation>
    </message>
    <message>
        <source>the only candidates of %1 are %2</source>
        <translation>die einzigen Kandidaten von %1 sind %2</translation>
    </message>
    <message>
        <source>a cell holds one digit</source>
        <translation>ein Feld enthält nur eine Ziffer</translation>
    </message>
    <message>
        <source>the only places of %1 in %2</source>
        <translation>die einzigen Plätze der %1 in %2</translation>
    </message>
    <message>
        <source>both in %1</source>
        <translation>beide in %1</translation>
    </message>
    <message>
        <source>each sees the other</source>
        <translation>sie sehen einander</translation>
    </message>
    <message>
        <source>%1, so %2 (%3).</source>
        <translation>%1, also gilt: %2 (%3).</translation>
    </message>
    <message>
        <source>So either %1 or %2, and %3.</source>
        <translation>Also gilt: entweder %1 oder %2, und %3.</translation>
    </message>
    <message>
        <source>%1: either %2 or %3 (a chain of %4 links joins them), so %5</source>
        <translation>%1: Entweder %2 oder %3 (eine Kette aus %4 Gliedern verbindet sie), also gilt: %5</translation>
    </message>
    <message>
        <source>X-chain on %1</source>
        <translation>X-Kette für die %1</translation>
    </message>
    <message>
        <source>The cells are joined by units where %1 has only two places, so they hold %1 by turns: every cell of colour A holds it, or every cell of colour B.</source>
        <translation>Die Felder sind über Einheiten verbunden, in denen die %1 nur zwei Plätze hat, also enthalten sie die %1 abwechselnd: Entweder enthält sie jedes Feld der Farbe A oder jedes Feld der Farbe B.</translation>
    </message>
    <message>
        <source>Colour A: %1.</source>
        <translation>Farbe A: %1.</translation>
    </message>
    <message>
        <source>Colour B: %1.</source>
        <translation>Farbe B: %1.</translation>
    </message>
    <message>
        <source>Simple colouring on %1: two cells of colour %2, %3 and %4, see each other, so no cell of colour %2 can be %1</source>
        <translation>Einfache Färbung mit der %1: Zwei Felder der Farbe %2, %3 und %4, sehen einander, also scheidet die %1 in jedem Feld der Farbe %2 aus</translation>
    </message>
    <message>
        <source>%1 and %2 share %3, so colour %4 cannot hold %5, and colour %6 holds it.</source>
        <translation>%1 und %2 liegen beide in %3, also kann Farbe %4 die %5 nicht enthalten, und Farbe %6 enthält sie.</translation>
    </message>
    <message>
        <source>%1 sees %2 (colour A) and %3 (colour B)</source>
        <translation>%1 sieht %2 (Farbe A) und %3 (Farbe B)</translation>
    </message>
    <message>
        <source>Simple colouring on %1: %2, and one colour holds %1, so it cannot be %1</source>
        <translation>Einfache Färbung mit der %1: %2, und eine der Farben enthält die %1, also scheidet die %1 dort aus</translation>
    </message>
    <message>
        <source>Simple colouring on %1: %2 each see a cell of colour A and one of colour B, and one colour holds %1, so they cannot be %1</source>
        <translation>Einfache Färbung mit der %1: %2 sehen je ein Feld der Farbe A und eines der Farbe B, und eine der Farben enthält die %1, also scheidet die %1 dort aus</translation>
    </message>
    <message>
        <source>%1.</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>were it %1, it would hold %1 itself</source>
        <translation>wäre es %1, enthielte es die %1 selbst</translation>
    </message>
    <message>
        <source>were it %1, %2 would lose %1 and hold %3</source>
        <translation>wäre es %1, verlöre %2 die %1 und enthielte die %3</translation>
    </message>
    <message>
        <source>Death blossom: %1 (%2) is the stem; %3; whichever it is, %4, seeing every %5 of those sets, cannot be %5</source>
        <translation>Death Blossom: %1 (%2) ist der Stiel; %3; was es auch ist, die %5 scheidet überall aus, wo jede %5 dieser Mengen gesehen wird: %4</translation>
    </message>
    <message>
        <source>Sashimi %1</source>
        <translation>Sashimi-%1</translation>
    </message>
    <message>
        <source>Finned %1</source>
        <translation>Finned %1</translation>
    </message>
    <message>
        <source>%1 on %2 in %3, %4, with a fin in %5: either the fin holds %2, or it keeps to %4 in %6 and they lose it elsewhere; either way %7, in the fin&apos;s box, cannot be %2</source>
        <translation>%1 für die %2 in %3, %4, mit einer Flosse in %5: Entweder enthält die Flosse die %2, oder sie bleibt in %6 auf %4 beschränkt, die sie dann anderswo verlieren; so oder so scheidet die %2 in %7 aus, im Block der Flosse</translation>
    </message>
    <message>
        <source>%1 on %2 in %3, %4, with fins in %5: either a fin holds %2, or it keeps to %4 in %6 and they lose it elsewhere; either way %7, in the fins&apos; box, cannot be %2</source>
        <translation>%1 für die %2 in %3, %4, mit Flossen in %5: Entweder enthält eine Flosse die %2, oder sie bleibt in %6 auf %4 beschränkt, die sie dann anderswo verlieren; so oder so scheidet die %2 in %7 aus, im Block der Flossen</translation>
    </message>
    <message>
        <source>%1 with no candidate</source>
        <translation>%1 ohne Kandidaten</translation>
    </message>
    <message>
        <source>no place for %1 in %2</source>
        <translation>%2 ohne Platz für die %1</translation>
    </message>
    <message>
        <source>%1 can only be %2 (naked single)</source>
        <translation>%1 kann nur %2 sein (nackter Single)</translation>
    </message>
    <message>
        <source>Suppose %1 is %2: at once.</source>
        <translation>Angenommen, %1 ist %2: sofort.</translation>
    </message>
    <message>
        <source>Suppose %1 is %2:</source>
        <translation>Angenommen, %1 ist %2:</translation>
    </message>
    <message>
        <source>If %1 is %2: at once.</source>
        <translation>Ist %1 gleich %2: sofort.</translation>
    </message>
    <message>
        <source>If %1 is %2:</source>
        <translation>Ist %1 gleich %2:</translation>
    </message>
    <message>
        <source>%1 step</source>
        <translation>%1 Schritt</translation>
    </message>
    <message>
        <source>%1 steps</source>
        <translation>%1 Schritte</translation>
    </message>
    <message>
        <source>Forcing chain: if %1 were %2, the singles that follow (%3) would leave %4, so %1 cannot be %2</source>
        <translation>Forcing Chain: Wäre %1 gleich %2, hinterließen die folgenden Singles (%3) %4, also scheidet die %2 in %1 aus</translation>
    </message>
    <message>
        <source>That leaves %1: so %2 cannot be %3.</source>
        <translation>Das hinterlässt %1: Also scheidet die %3 in %2 aus.</translation>
    </message>
    <message>
        <source>from %1 (%2): whichever it holds</source>
        <translation>ausgehend von %1 (%2): Was es auch enthält</translation>
    </message>
    <message>
        <source>from the places of %1 in %2 (%3): wherever %1 goes</source>
        <translation>ausgehend von den Plätzen der %1 in %2 (%3): Wo die %1 auch steht</translation>
    </message>
    <message>
        <source>Forcing chain %1, the singles that follow (%2) put %3 in %4, so that cell cannot be %5</source>
        <translation>Forcing Chain %1, die folgenden Singles (%2) setzen die %3 in %4, also scheidet dort %5 aus</translation>
    </message>
    <message>
        <source>Either way %1 is %2, so it cannot be %3.</source>
        <translation>So oder so ist %1 gleich %2, also scheidet dort %3 aus.</translation>
    </message>
    <message>
        <source>Forcing chain %1, the singles that follow (%2) take %3 from %4</source>
        <translation>Forcing Chain %1, die folgenden Singles (%2) entfernen %3 aus %4</translation>
    </message>
    <message>
        <source>Either way %1 cannot be %2.</source>
        <translation>So oder so scheidet %2 in %1 aus.</translation>
    </message>
    <message>
        <source>those rows</source>
        <translation>diesen Zeilen</translation>
    </message>
    <message>
        <source>those columns</source>
        <translation>diesen Spalten</translation>
    </message>
    <message>
        <source>if no fin holds %1, the digit keeps to %2 in %3, and %4 cannot be %1</source>
        <translation>Enthält keine Flosse die %1, bleibt die Ziffer in %3 auf %2 beschränkt, und in %4 scheidet die %1 aus</translation>
    </message>
    <message>
        <source>if no fin holds %1, then %2 holds it on one of %3; so one of %4 is %1</source>
        <translation>Enthält keine Flosse die %1, enthält %2 sie in einer von %3; also ist eines der Felder %4 gleich %1</translation>
    </message>
    <message>
        <source>if %1 is %2, then %3</source>
        <translation>ist %1 gleich %2, dann gilt: %3</translation>
    </message>
    <message>
        <source>Kraken %1 on %2 in %3, %4, with a fin in %5: %6; so %7 cannot be %8</source>
        <translation>Kraken-%1 für die %2 in %3, %4, mit einer Flosse in %5: %6; also scheidet die %8 in %7 aus</translation>
    </message>
    <message>
        <source>Kraken %1 on %2 in %3, %4, with fins in %5: %6; so %7 cannot be %8</source>
        <translation>Kraken-%1 für die %2 in %3, %4, mit Flossen in %5: %6; also scheidet die %8 in %7 aus</translation>
    </message>
    <message>
        <source>%1, and %2</source>
        <translation>%1, und %2</translation>
    </message>
    <message>
        <source>four</source>
        <translation>vier</translation>
    </message>
    <message>
        <source>five</source>
        <translation>fünf</translation>
    </message>
    <message>
        <source>six</source>
        <translation>sechs</translation>
    </message>
    <message>
        <source>seven</source>
        <translation>sieben</translation>
    </message>
    <message>
        <source>eight</source>
        <translation>acht</translation>
    </message>
    <message>
        <source>nine</source>
        <translation>neun</translation>
    </message>
    <message>
        <source>Sue de Coq where %1 meets %2: %3 hold %4; with %5 in the row and %6 in the box, these %7 cells hold the %7 digits %8, each once; so %9</source>
        <translation>Sue de Coq, wo %1 auf %2 trifft: %3 enthalten %4; mit %5 in der Zeile und %6 im Block enthalten diese %7 Felder die %7 Ziffern %8, jede genau einmal; also gilt: %9</translation>
    </message>
    <message>
        <source>Sue de Coq where %1 meets %2: %3 hold %4; with %5 in the column and %6 in the box, these %7 cells hold the %7 digits %8, each once; so %9</source>
        <translation>Sue de Coq, wo %1 auf %2 trifft: %3 enthalten %4; mit %5 in der Spalte und %6 im Block enthalten diese %7 Felder die %7 Ziffern %8, jede genau einmal; also gilt: %9</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 on %2 in %3, %4</source>
        <translation>%1 für %2 in %3, %4</translation>
    </message>
    <message>
        <source>Unique rectangle (type %1)</source>
        <translation>Eindeutiges Rechteck (Typ %1)</translation>
    </message>
    <message>
        <source>A puzzle with one solution never leaves four cells of two rows, two columns and two boxes holding just the same two digits: they could swap them.</source>
        <translation>Ein Rätsel mit genau einer Lösung lässt nie vier Felder aus zwei Zeilen, zwei Spalten und zwei Blöcken übrig, die nur dieselben zwei Ziffern enthalten: Sie könnten sie tauschen.</translation>
    </message>
    <message>
        <source>%1: %2 cannot be %3, else the four cells could swap them</source>
        <translation>%1: %2 kann nicht %3 sein, sonst könnten die vier Felder sie tauschen</translation>
    </message>
    <message>
        <source>%1: %2 or %3 must be %4, so %5, seeing both, cannot be %4</source>
        <translation>%1: %2 oder %3 muss %4 sein, also scheidet die %4 überall aus, wo beide gesehen werden: %5</translation>
    </message>
    <message>
        <source>If neither were %1, the four cells would hold only %2 and could swap them for a second solution.</source>
        <translation>Wäre keines der beiden %1, enthielten die vier Felder nur %2 und könnten sie zu einer zweiten Lösung tauschen.</translation>
    </message>
    <message>
        <source>%1: in %2, %3 can only go in %4, so neither can be %5, else the four cells could swap them</source>
        <translation>%1: In %2 kann %3 nur in %4 stehen, also kann keines der beiden %5 sein, sonst könnten die vier Felder sie tauschen</translation>
    </message>
    <message>
        <source>%1: with %2, its extra digits make a naked subset of %3 in %4, so %5 cannot be %6</source>
        <translation>%1: Mit %2 bilden seine zusätzlichen Ziffern eine nackte Gruppe aus %3 in %4, also scheidet %6 in %5 aus</translation>
    </message>
    <message>
        <source>%1 and %2 must hold %3 between them, else the four cells could swap them.</source>
        <translation>%1 und %2 müssen zusammen %3 enthalten, sonst könnten die vier Felder sie tauschen.</translation>
    </message>
    <message>
        <source>So they act as one cell holding %1: with %2, %3 digits keep to %3 places in %4.</source>
        <translation>Sie wirken also wie ein Feld mit %1: Mit %2 bleiben %3 Ziffern auf %3 Plätze in %4 beschränkt.</translation>
    </message>
    <message>
        <source>%1: one of %2 must be %3, so %4, seeing all of them, cannot be %3</source>
        <translation>%1: Eines der Felder %2 muss %3 sein, also scheidet die %3 überall aus, wo alle gesehen werden: %4</translation>
    </message>
    <message>
        <source>If none of them were %1, the four cells would hold only %2 and could swap them for a second solution.</source>
        <translation>Wäre keines davon %1, enthielten die vier Felder nur %2 und könnten sie zu einer zweiten Lösung tauschen.</translation>
    </message>
    <message>
        <source>%1: in %2, %3 can only go in the four cells, so neither %4 nor %5 can be %6, else the four cells could swap them</source>
        <translation>%1: In %2 kann %3 nur in den vier Feldern stehen, also kann weder %4 noch %5 %6 sein, sonst könnten die vier Felder sie tauschen</translation>
    </message>
    <message>
        <source>So %1 fills two opposite corners of the four cells. Were it in %2 and %3, %4 and %5 could only be %6, and the four cells would hold only %7.</source>
        <translation>Die %1 füllt also zwei gegenüberliegende Ecken der vier Felder. Stünde sie in %2 und %3, könnten %4 und %5 nur %6 sein, und die vier Felder enthielten nur %7.</translation>
    </message>
    <message>
        <source>%1: %2 can only be %3, and in row %4 and in column %5, %6 can only go in the four cells, so %7 cannot be %8, else the four cells could swap them</source>
        <translation>%1: %2 kann nur %3 sein, und in Zeile %4 und in Spalte %5 kann %6 nur in den vier Feldern stehen, also kann %7 nicht %8 sein, sonst könnten die vier Felder sie tauschen</translation>
    </message>
    <message>
        <source>Hidden rectangle</source>
        <translation>Verstecktes Rechteck</translation>
    </message>
    <message>
        <source>Were %1 %2, %3 would go in %4 and in %5, leaving %6 to be %2: the four cells would hold only %7.</source>
        <translation>Wäre %1 gleich %2, käme die %3 in %4 und in %5, und %6 müsste %2 sein: Die vier Felder enthielten nur %7.</translation>
    </message>
    <message>
        <source>column %1 or %2</source>
        <translation>Spalte %1 oder %2</translation>
    </message>
    <message>
        <source>row %1 or %2</source>
        <translation>Zeile %1 oder %2</translation>
    </message>
    <message>
        <source>W-Wing: %1 and %2 can only be %3; the %4 of %5 (%6) sees one of them, which is then %7, so %8, seeing both, cannot be %7</source>
        <translation>W-Wing: %1 und %2 können nur %3 sein; die %4 in %5 (%6) sieht eines von beiden, das dann %7 ist, also scheidet die %7 überall aus, wo beide gesehen werden: %8</translation>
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
        <translation>Leicht</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Schwer</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Experte</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Ceck Input !</source>
        <translation>Eingabe prüfen !</translation>
    </message>
    <message>
        <source>Input Error</source>
        <translation>Eingabefehler</translation>
    </message>
    <message>
        <source>Grid not complete !</source>
        <translation>Gitter nicht vollständig !</translation>
    </message>
    <message>
        <source>Bravo! The solution is correct.</source>
        <translation>Bravo! Die Lösung ist richtig.</translation>
    </message>
    <message>
        <source>The solution is not correct!</source>
        <translation>Die Lösung ist nicht richtig!</translation>
    </message>
    <message>
        <source>Check Input</source>
        <translation>Eingabe prüfen</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>FEHLER</translation>
    </message>
    <message>
        <source>INPUT ERROR</source>
        <translation>EINGABEFEHLER</translation>
    </message>
    <message>
        <source>Input Error!</source>
        <translation>Eingabefehler!</translation>
    </message>
</context>
<context>
    <name>PictureCheckDialog</name>
    <message>
        <source>The grid as photographed, straightened</source>
        <translation>Das Gitter, wie fotografiert, begradigt</translation>
    </message>
    <message>
        <source>Check the Puzzle Read from the Picture</source>
        <translation>Das aus dem Bild gelesene Rätsel prüfen</translation>
    </message>
    <message>
        <source>Compare the grid with the picture and correct any cell by typing a digit, or clear it. Cells in yellow were hard to read.</source>
        <translation>Vergleichen Sie das Gitter mit dem Bild und berichtigen Sie ein Feld, indem Sie eine Ziffer eingeben oder es leeren. Gelbe Felder waren schwer zu lesen.</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>Row %1, column %2</source>
        <translation>Zeile %1, Spalte %2</translation>
    </message>
    <message>
        <source>Hard to read: check it against the picture.</source>
        <translation>Schwer zu lesen: Bitte mit dem Bild vergleichen.</translation>
    </message>
    <message>
        <source>Digits in &lt;span style=&quot;color:%1&quot;&gt;blue&lt;/span&gt; were taken for your own numbers: they load as yours, the others as the puzzle&apos;s givens. Right-click a cell to switch it.</source>
        <translation>Ziffern in &lt;span style=&quot;color:%1&quot;&gt;Blau&lt;/span&gt; wurden für Ihre eigenen Zahlen gehalten: Sie werden als Ihre geladen, die anderen als Vorgaben des Rätsels. Klicken Sie mit der rechten Maustaste auf ein Feld, um es umzustellen.</translation>
    </message>
    <message>
        <source>All Givens</source>
        <translation>Alle vorgegeben</translation>
    </message>
    <message>
        <source>Take every digit for one of the puzzle&apos;s givens.</source>
        <translation>Jede Ziffer als Vorgabe des Rätsels nehmen.</translation>
    </message>
    <message>
        <source>Your number</source>
        <translation>Ihre Zahl</translation>
    </message>
    <message>
        <source>Given</source>
        <translation>Vorgabe</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>The image file is too large to read (over 64 MB).</source>
        <translation>Die Bilddatei ist zu groß zum Lesen (über 64 MB).</translation>
    </message>
    <message>
        <source>The image is damaged or incomplete and could not be decoded.</source>
        <translation>Das Bild ist beschädigt oder unvollständig und ließ sich nicht entschlüsseln.</translation>
    </message>
    <message>
        <source>The file %1 could not be opened.</source>
        <translation>Die Datei %1 konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>The file %1 could not be read.</source>
        <translation>Die Datei %1 konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The image could not be taken: it is empty or damaged.</source>
        <translation>Das Bild ließ sich nicht übernehmen: Es ist leer oder beschädigt.</translation>
    </message>
    <message>
        <source>%1 belongs to another build of Quilvane</source>
        <translation>%1 gehört zu einem anderen Build von Quilvane</translation>
    </message>
    <message>
        <source>it is in none of %1</source>
        <translation>es liegt in keinem von %1</translation>
    </message>
    <message>
        <source>The picture reader could not be loaded: %1.</source>
        <translation>Der Bildleser konnte nicht geladen werden: %1.</translation>
    </message>
    <message>
        <source>The image is damaged: its header gives no size.</source>
        <translation>Das Bild ist beschädigt: Sein Kopf nennt keine Größe.</translation>
    </message>
    <message>
        <source>The image is too small to hold a readable puzzle (%1 × %2 pixels; at least %3 × %3 needed).</source>
        <translation>Das Bild ist zu klein für ein lesbares Rätsel (%1 × %2 Pixel; mindestens %3 × %3 nötig).</translation>
    </message>
    <message>
        <source>The image is too large to read (%1 × %2 pixels; at most %3 megapixels and %4 pixels a side).</source>
        <translation>Das Bild ist zu groß zum Lesen (%1 × %2 Pixel; höchstens %3 Megapixel und %4 Pixel je Seite).</translation>
    </message>
    <message>
        <source>This is not a picture Quilvane can read: PNG, JPEG, WebP and BMP images are.</source>
        <translation>Dies ist kein Bild, das Quilvane lesen kann: PNG-, JPEG-, WebP- und BMP-Bilder kann es lesen.</translation>
    </message>
    <message>
        <source>No Sudoku grid was found in the picture: the largest square in it holds too few digits.</source>
        <translation>Im Bild wurde kein Sudoku-Gitter gefunden: Das größte Quadrat darin enthält zu wenige Ziffern.</translation>
    </message>
    <message>
        <source>The digit reader is missing: %1 could not be loaded.</source>
        <translation>Die Ziffernerkennung fehlt: %1 konnte nicht geladen werden.</translation>
    </message>
    <message>
        <source>No Sudoku grid was found in the picture.</source>
        <translation>Im Bild wurde kein Sudoku-Gitter gefunden.</translation>
    </message>
    <message>
        <source>The picture could not be read: %1</source>
        <translation>Das Bild konnte nicht gelesen werden: %1</translation>
    </message>
</context>
<context>
    <name>PlayerBoard</name>
    <message>
        <source>Paused</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Time %1</source>
        <translation>Zeit %1</translation>
    </message>
    <message>
        <source>Marks</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>Sudoku grid</source>
        <translation>Sudoku-Gitter</translation>
    </message>
    <message>
        <source>Paused
Press P to go on</source>
        <translation>Pause
Weiter mit P</translation>
    </message>
    <message>
        <source>note %1</source>
        <translation>Notiz %1</translation>
    </message>
    <message>
        <source>marks %1</source>
        <translation>Notizen %1</translation>
    </message>
    <message>
        <source>Row %1, column %2</source>
        <translation>Zeile %1, Spalte %2</translation>
    </message>
    <message>
        <source>paused</source>
        <translation>angehalten</translation>
    </message>
    <message>
        <source>Type a digit to put it in the selected cell; Shift+digit, or N for marking mode, toggles a mark. P pauses the clock. VALIDATE THE GRID locks a puzzle you typed in.</source>
        <translation>Eine Ziffer setzt sie in das gewählte Feld; Umschalt+Ziffer oder N für den Notizmodus schaltet eine Notiz um. P hält die Uhr an. GITTER PRÜFEN sperrt ein eingetipptes Rätsel.</translation>
    </message>
</context>
<context>
    <name>PrintCommand</name>
    <message>
        <source>the new puzzles could not be made</source>
        <translation>die neuen Rätsel konnten nicht erstellt werden</translation>
    </message>
    <message>
        <source>The puzzle on the command line</source>
        <translation>Das Rätsel auf der Befehlszeile</translation>
    </message>
    <message>
        <source>%1 holds %2 puzzles; --count N prints the first N (at most %3)</source>
        <translation>%1 enthält %2 Rätsel; --count N druckt die ersten N (höchstens %3)</translation>
    </message>
    <message>
        <source>puzzle %1 has no single solution; none is printed for it</source>
        <translation>Rätsel %1 hat keine eindeutige Lösung; für es wird keine gedruckt</translation>
    </message>
    <message>
        <source>--level takes easy, medium, hard or expert, not %1</source>
        <translation>--level nimmt easy, medium, hard oder expert, nicht %1</translation>
    </message>
    <message>
        <source>--count takes a number from 1 to %1, not %2</source>
        <translation>--count nimmt eine Zahl von 1 bis %1, nicht %2</translation>
    </message>
    <message>
        <source>--per-page takes 1, 2, 4 or 6, not %1</source>
        <translation>--per-page nimmt 1, 2, 4 oder 6, nicht %1</translation>
    </message>
    <message>
        <source>--print-pdf prints one FILE at a time, not %1</source>
        <translation>--print-pdf druckt jeweils eine DATEI, nicht %1</translation>
    </message>
    <message>
        <source>--print-pdf was given an empty FILE name</source>
        <translation>--print-pdf wurde ein leerer DATEI-Name übergeben</translation>
    </message>
    <message>
        <source>--level is for new puzzles; the puzzles of FILE are printed as they are</source>
        <translation>--level gilt für neue Rätsel; die Rätsel aus DATEI werden gedruckt, wie sie sind</translation>
    </message>
    <message>
        <source>--print-pdf needs the name of the PDF file to write</source>
        <translation>--print-pdf braucht den Namen der zu schreibenden PDF-Datei</translation>
    </message>
    <message>
        <source>Write a booklet of puzzles to the PDF file OUT, with no display needed: new puzzles, or the puzzles of FILE.</source>
        <translation>Ein Rätselheft in die PDF-Datei AUS schreiben, ganz ohne Bildschirm: neue Rätsel oder die Rätsel aus DATEI.</translation>
    </message>
    <message>
        <source>OUT</source>
        <translation>AUS</translation>
    </message>
    <message>
        <source>With --print-pdf: how many new puzzles (1 to %1, %2 unless given), or the first N puzzles of FILE.</source>
        <translation>Mit --print-pdf: wie viele neue Rätsel (1 bis %1, sonst %2) oder die ersten N Rätsel aus DATEI.</translation>
    </message>
    <message>
        <source>With --print-pdf: the level of the new puzzles: easy, medium (unless given), hard or expert; several, joined by commas or given again, take turns.</source>
        <translation>Mit --print-pdf: die Stufe der neuen Rätsel: easy, medium (wenn nicht angegeben), hard oder expert; mehrere, durch Kommas verbunden oder wiederholt angegeben, wechseln sich ab.</translation>
    </message>
    <message>
        <source>LEVEL</source>
        <translation>STUFE</translation>
    </message>
    <message>
        <source>With --print-pdf: puzzles to a page: 1, 2, 4 or 6 (%1 unless given).</source>
        <translation>Mit --print-pdf: Rätsel pro Seite: 1, 2, 4 oder 6 (sonst %1).</translation>
    </message>
    <message>
        <source>With --print-pdf: the solutions at the end.</source>
        <translation>Mit --print-pdf: die Lösungen am Ende.</translation>
    </message>
    <message>
        <source>--%1 goes with --print-pdf OUT.pdf</source>
        <translation>--%1 gehört zu --print-pdf AUS.pdf</translation>
    </message>
    <message>
        <source>%1 puzzle</source>
        <translation>%1 Rätsel</translation>
    </message>
    <message>
        <source>%1 puzzles</source>
        <translation>%1 Rätsel</translation>
    </message>
    <message>
        <source>%1 page</source>
        <translation>%1 Seite</translation>
    </message>
    <message>
        <source>%1 pages</source>
        <translation>%1 Seiten</translation>
    </message>
    <message>
        <source>Wrote %1 on %2 to %3.</source>
        <translation>%1 auf %2 in %3 geschrieben.</translation>
    </message>
    <message>
        <source>Wrote %1 with solutions on %2 to %3.</source>
        <translation>%1 mit Lösungen auf %2 in %3 geschrieben.</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>Puzzle</source>
        <translation>Rätsel</translation>
    </message>
    <message>
        <source>Solution</source>
        <translation>Lösung</translation>
    </message>
    <message>
        <source>Making puzzle %1 of %2…</source>
        <translation>Rätsel %1 von %2 wird erstellt …</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Print New Puzzles</source>
        <translation>Neue Rätsel drucken</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <source>%1 could not be written: %2.</source>
        <translation>%1 konnte nicht geschrieben werden: %2.</translation>
    </message>
    <message>
        <source>Sudoku puzzles</source>
        <translation>Sudoku-Rätsel</translation>
    </message>
    <message>
        <source>%1 could not be written: the pages could not be drawn.</source>
        <translation>%1 konnte nicht geschrieben werden: Die Seiten ließen sich nicht zeichnen.</translation>
    </message>
    <message>
        <source>%1 could not be written: the picture could not be drawn.</source>
        <translation>%1 konnte nicht geschrieben werden: Das Bild ließ sich nicht zeichnen.</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Drucken …</translation>
    </message>
    <message>
        <source>Save as P&amp;DF…</source>
        <translation>Als P&amp;DF speichern …</translation>
    </message>
    <message>
        <source>At the &amp;end</source>
        <translation>Am &amp;Ende</translation>
    </message>
    <message>
        <source>&amp;How many:</source>
        <translation>&amp;Wie viele:</translation>
    </message>
    <message>
        <source>Levels:</source>
        <translation>Stufen:</translation>
    </message>
    <message>
        <source>&amp;To a page:</source>
        <translation>&amp;Pro Seite:</translation>
    </message>
    <message>
        <source>Solutions:</source>
        <translation>Lösungen:</translation>
    </message>
    <message>
        <source>Print Puzzle</source>
        <translation>Rätsel drucken</translation>
    </message>
    <message>
        <source>The puzzle &amp;alone: its givens</source>
        <translation>Nur das &amp;Rätsel: seine Vorgaben</translation>
    </message>
    <message>
        <source>As it &amp;stands: with your numbers and marks</source>
        <translation>Wie es &amp;steht: mit Ihren Zahlen und Notizen</translation>
    </message>
    <message>
        <source>Print Preview: %1</source>
        <translation>Druckvorschau: %1</translation>
    </message>
    <message>
        <source>%1 is of another version of Quilvane</source>
        <translation>%1 gehört zu einer anderen Version von Quilvane</translation>
    </message>
    <message>
        <source>Printing is not available: the print module could not be loaded (%1).</source>
        <translation>Drucken ist nicht möglich: Das Druckmodul konnte nicht geladen werden (%1).</translation>
    </message>
    <message>
        <source>Sudoku · %1</source>
        <translation>Sudoku · %1</translation>
    </message>
    <message>
        <source>P&amp;rint…</source>
        <translation>&amp;Drucken …</translation>
    </message>
    <message>
        <source>Print &amp;New Puzzles…</source>
        <translation>&amp;Neue Rätsel drucken …</translation>
    </message>
    <message>
        <source>&amp;Export Picture…</source>
        <translation>Bild e&amp;xportieren …</translation>
    </message>
    <message>
        <source>No new puzzles printed: cancelled</source>
        <translation>Keine neuen Rätsel gedruckt: abgebrochen</translation>
    </message>
    <message>
        <source>%1 Sudoku puzzles</source>
        <translation>%1 Sudoku-Rätsel</translation>
    </message>
    <message>
        <source>Export Picture</source>
        <translation>Bild exportieren</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>PNG-Bild (*.png)</translation>
    </message>
    <message>
        <source>SVG picture (*.svg)</source>
        <translation>SVG-Bild (*.svg)</translation>
    </message>
    <message>
        <source>Saved the grid as %1.</source>
        <translation>Gitter als %1 gespeichert.</translation>
    </message>
    <message>
        <source>Printed %1.</source>
        <translation>%1 gedruckt.</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Als PDF speichern</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>Saved %1.</source>
        <translation>%1 gespeichert.</translation>
    </message>
</context>
<context>
    <name>PuzzlePicker</name>
    <message>
        <source>%1 (line %2): %3</source>
        <translation>%1 (Zeile %2): %3</translation>
    </message>
    <message>
        <source>This file holds %1.</source>
        <translation>Diese Datei enthält %1.</translation>
    </message>
    <message>
        <source>Choose a Puzzle</source>
        <translation>Rätsel auswählen</translation>
    </message>
    <message>
        <source>%1 Choose one:</source>
        <translation>%1 Wählen Sie eines:</translation>
    </message>
</context>
<context>
    <name>Puzzles</name>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.webp *.bmp);;All files (*)</source>
        <translation>Bilder (*.png *.jpg *.jpeg *.webp *.bmp);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>No new puzzle: cancelled</source>
        <translation>Kein neues Rätsel: abgebrochen</translation>
    </message>
    <message>
        <source>Making a new %1 puzzle…</source>
        <translation>Neues Rätsel (%1) wird erstellt …</translation>
    </message>
    <message>
        <source>Sudoku puzzles (*.txt *.sdk *.ss *.sudoku *.opensudoku *.csv);;All files (*)</source>
        <translation>Sudoku-Rätsel (*.txt *.sdk *.ss *.sudoku *.opensudoku *.csv);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Quilvane game, to carry on (*.txt)</source>
        <translation>Quilvane-Spiel, zum Weiterspielen (*.txt)</translation>
    </message>
    <message>
        <source>Puzzle on one line (*.txt)</source>
        <translation>Rätsel in einer Zeile (*.txt)</translation>
    </message>
    <message>
        <source>SudoCue puzzle (*.sdk)</source>
        <translation>SudoCue-Rätsel (*.sdk)</translation>
    </message>
    <message>
        <source>Open Puzzle</source>
        <translation>Rätsel öffnen</translation>
    </message>
    <message>
        <source>Save Puzzle As</source>
        <translation>Rätsel speichern unter</translation>
    </message>
    <message>
        <source>Open Picture</source>
        <translation>Bild öffnen</translation>
    </message>
    <message>
        <source>&amp;Puzzle</source>
        <translation>&amp;Rätsel</translation>
    </message>
    <message>
        <source>New %1 Puzzle</source>
        <translation>Neues Rätsel (%1)</translation>
    </message>
    <message>
        <source>&amp;Resume Last Game</source>
        <translation>&amp;Letztes Spiel fortsetzen</translation>
    </message>
    <message>
        <source>&amp;Open Puzzle…</source>
        <translation>Rätsel ö&amp;ffnen …</translation>
    </message>
    <message>
        <source>Open P&amp;icture…</source>
        <translation>&amp;Bild öffnen …</translation>
    </message>
    <message>
        <source>&amp;Save Puzzle As…</source>
        <translation>Rätsel &amp;speichern unter …</translation>
    </message>
    <message>
        <source>&amp;Copy Puzzle</source>
        <translation>Rätsel &amp;kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste Puzzle</source>
        <translation>Rätsel &amp;einfügen</translation>
    </message>
    <message>
        <source>New %1 puzzle with %2 givens.</source>
        <translation>Neues Rätsel (%1) mit %2 Vorgaben.</translation>
    </message>
    <message>
        <source>Resumed your last game.</source>
        <translation>Ihr letztes Spiel geht weiter.</translation>
    </message>
    <message>
        <source>Resume Last Game</source>
        <translation>Letztes Spiel fortsetzen</translation>
    </message>
    <message>
        <source>Stopped reading %1.</source>
        <translation>Lesen von %1 abgebrochen.</translation>
    </message>
    <message>
        <source>Read the puzzle from %1.</source>
        <translation>Rätsel aus %1 gelesen.</translation>
    </message>
    <message>
        <source>Opened %1.</source>
        <translation>%1 geöffnet.</translation>
    </message>
    <message>
        <source>Stopped reading the puzzle.</source>
        <translation>Lesen des Rätsels abgebrochen.</translation>
    </message>
    <message>
        <source>The puzzle on the command line</source>
        <translation>Das Rätsel auf der Befehlszeile</translation>
    </message>
    <message>
        <source>Puzzle from the command line.</source>
        <translation>Rätsel von der Befehlszeile.</translation>
    </message>
    <message>
        <source>Saved %1.</source>
        <translation>%1 gespeichert.</translation>
    </message>
    <message>
        <source>Copied the puzzle.</source>
        <translation>Rätsel kopiert.</translation>
    </message>
    <message>
        <source>Read the puzzle from the pasted picture.</source>
        <translation>Rätsel aus dem eingefügten Bild gelesen.</translation>
    </message>
    <message>
        <source>The clipboard</source>
        <translation>Die Zwischenablage</translation>
    </message>
    <message>
        <source>Pasted a puzzle.</source>
        <translation>Rätsel eingefügt.</translation>
    </message>
    <message>
        <source>Paste Puzzle</source>
        <translation>Rätsel einfügen</translation>
    </message>
    <message>
        <source>Drop Puzzle</source>
        <translation>Rätsel ablegen</translation>
    </message>
    <message>
        <source>Read the puzzle from the dropped picture.</source>
        <translation>Rätsel aus dem abgelegten Bild gelesen.</translation>
    </message>
    <message>
        <source>The dropped text</source>
        <translation>Der abgelegte Text</translation>
    </message>
    <message>
        <source>Dropped a puzzle.</source>
        <translation>Rätsel abgelegt.</translation>
    </message>
    <message>
        <source>Puzzle %1 of %2. %3</source>
        <translation>Rätsel %1 von %2. %3</translation>
    </message>
    <message>
        <source>Stopped reading the picture.</source>
        <translation>Lesen des Bildes abgebrochen.</translation>
    </message>
    <message>
        <source>Picture Puzzle</source>
        <translation>Rätsel aus Bild</translation>
    </message>
    <message>
        <source>%1 holds no puzzle that can be read.

%2</source>
        <translation>%1 enthält kein lesbares Rätsel.

%2</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>ein Ordner</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>eine benannte Pipe</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>ein Socket</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>ein Gerät</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>%1 could not be opened: %2.</source>
        <translation>%1 konnte nicht geöffnet werden: %2.</translation>
    </message>
    <message>
        <source>%1 is %2, not a puzzle file; only regular files are read.</source>
        <translation>%1 ist %2, keine Rätseldatei; gelesen werden nur gewöhnliche Dateien.</translation>
    </message>
    <message>
        <source>%1 could not be read: %2.</source>
        <translation>%1 konnte nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>%1 could not be saved: %2. Nothing was changed.</source>
        <translation>%1 konnte nicht gespeichert werden: %2. Nichts wurde verändert.</translation>
    </message>
    <message>
        <source>Reading the puzzles…</source>
        <translation>Rätsel werden gelesen …</translation>
    </message>
    <message>
        <source>Reading the picture…</source>
        <translation>Bild wird gelesen …</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(keine)</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>&amp;Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>Making a puzzle to practise %1…</source>
        <translation>Rätsel zum Üben von %1 wird erstellt …</translation>
    </message>
    <message>
        <source>Practise a &amp;Technique</source>
        <translation>&amp;Technik üben</translation>
    </message>
    <message>
        <source>New puzzle to practise %1, with %2 givens.</source>
        <translation>Neues Rätsel zum Üben von %1, mit %2 Vorgaben.</translation>
    </message>
</context>
<context>
    <name>Reading</name>
    <message>
        <source>%1 cell in this row; a grid row needs 9</source>
        <translation>%1 Feld in dieser Zeile; eine Gitterzeile braucht 9</translation>
    </message>
    <message>
        <source>%1 cells in this row; a grid row needs 9</source>
        <translation>%1 Felder in dieser Zeile; eine Gitterzeile braucht 9</translation>
    </message>
    <message>
        <source>this game&apos;s data is not 81 digits</source>
        <translation>die Daten dieses Spiels sind nicht 81 Ziffern</translation>
    </message>
    <message>
        <source>No puzzle found: this OpenSudoku collection holds no game</source>
        <translation>Kein Rätsel gefunden: Diese OpenSudoku-Sammlung enthält kein Spiel</translation>
    </message>
    <message>
        <source>Line %1, column %2</source>
        <translation>Zeile %1, Spalte %2</translation>
    </message>
    <message>
        <source>Line %1</source>
        <translation>Zeile %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 is not a digit or an empty-cell mark</source>
        <translation>%1 ist weder eine Ziffer noch ein Zeichen für ein leeres Feld</translation>
    </message>
    <message>
        <source>%1 cell; a puzzle line needs 81</source>
        <translation>%1 Feld; eine Rätselzeile braucht 81</translation>
    </message>
    <message>
        <source>%1 cells; a puzzle line needs 81</source>
        <translation>%1 Felder; eine Rätselzeile braucht 81</translation>
    </message>
    <message>
        <source>No puzzle found: there is no line of 81 cells and no grid of nine rows</source>
        <translation>Kein Rätsel gefunden: Es gibt weder eine Zeile mit 81 Feldern noch ein Gitter aus neun Zeilen</translation>
    </message>
    <message>
        <source>%1 runs of 81 cells; which one is the puzzle is not plain</source>
        <translation>%1 Folgen von 81 Feldern; welche das Rätsel ist, ist unklar</translation>
    </message>
    <message>
        <source>nine dashes may be a row of empty cells or a ruling line, so the grid&apos;s rows are not plain; write its empty cells as &apos;.&apos; or &apos;0&apos;</source>
        <translation>neun Striche können eine Zeile leerer Felder oder eine Trennlinie sein, daher sind die Zeilen des Gitters unklar; schreiben Sie leere Felder als &apos;.&apos; oder &apos;0&apos;</translation>
    </message>
    <message>
        <source>the grid that starts here has %1 row; a grid needs 9</source>
        <translation>das hier beginnende Gitter hat %1 Zeile; ein Gitter braucht 9</translation>
    </message>
    <message>
        <source>the grid that starts here has %1 rows; a grid needs 9</source>
        <translation>das hier beginnende Gitter hat %1 Zeilen; ein Gitter braucht 9</translation>
    </message>
    <message>
        <source>%1 puzzle</source>
        <translation>%1 Rätsel</translation>
    </message>
    <message>
        <source>%1 puzzles</source>
        <translation>%1 Rätsel</translation>
    </message>
    <message>
        <source>column %1: %2</source>
        <translation>Spalte %1: %2</translation>
    </message>
    <message>
        <source>; line %1 skipped: %2</source>
        <translation>; Zeile %1 übersprungen: %2</translation>
    </message>
    <message>
        <source>; %1 skipped, the first on line %2: %3</source>
        <translation>; %1 übersprungen, das erste in Zeile %2: %3</translation>
    </message>
    <message>
        <source>; read both as one-line puzzles and as nine-line grids</source>
        <translation>; sowohl als einzeilige Rätsel als auch als neunzeilige Gitter gelesen</translation>
    </message>
    <message>
        <source>This is not a text file</source>
        <translation>Dies ist keine Textdatei</translation>
    </message>
    <message>
        <source>The file is larger than %1 MB</source>
        <translation>Die Datei ist größer als %1 MB</translation>
    </message>
    <message>
        <source>a space</source>
        <translation>ein Leerzeichen</translation>
    </message>
    <message>
        <source>a tab</source>
        <translation>ein Tabulator</translation>
    </message>
    <message>
        <source>the control character %1</source>
        <translation>das Steuerzeichen %1</translation>
    </message>
    <message>
        <source>Line %1: the statistics are damaged here: %2</source>
        <translation>Zeile %1: Die Statistik ist hier beschädigt: %2</translation>
    </message>
    <message>
        <source>counts are whole numbers of at most twelve digits</source>
        <translation>Zählungen sind ganze Zahlen mit höchstens zwölf Stellen</translation>
    </message>
    <message>
        <source>more puzzles solved than played</source>
        <translation>mehr Rätsel gelöst als gespielt</translation>
    </message>
    <message>
        <source>the last count says whether a puzzle is open: 0 or 1</source>
        <translation>die letzte Zählung sagt, ob ein Rätsel offen ist: 0 oder 1</translation>
    </message>
    <message>
        <source>a streak is longer than the best one, or than the puzzles solved</source>
        <translation>eine Serie ist länger als die beste oder als die gelösten Rätsel</translation>
    </message>
    <message>
        <source>a line reads %1</source>
        <translation>eine Zeile lautet %1</translation>
    </message>
    <message>
        <source>the level is easy, medium, hard or expert</source>
        <translation>die Stufe ist easy, medium, hard oder expert</translation>
    </message>
    <message>
        <source>%1 appears twice</source>
        <translation>%1 steht zweimal da</translation>
    </message>
    <message>
        <source>The statistics file is larger than 64 KB</source>
        <translation>Die Statistikdatei ist größer als 64 KB</translation>
    </message>
    <message>
        <source>the first line should read &quot;%1&quot;</source>
        <translation>die erste Zeile sollte „%1“ lauten</translation>
    </message>
    <message>
        <source>The statistics file is empty</source>
        <translation>Die Statistikdatei ist leer</translation>
    </message>
    <message>
        <source>the saved game is damaged here: %1</source>
        <translation>das gespeicherte Spiel ist hier beschädigt: %1</translation>
    </message>
    <message>
        <source>this game was saved in format %1, by a newer Quilvane; this version reads formats 1 to 3 only</source>
        <translation>dieses Spiel wurde im Format %1 von einem neueren Quilvane gespeichert; diese Version liest nur die Formate 1 bis 3</translation>
    </message>
    <message>
        <source>the line should read &quot;# Quilvane saved game, format 2&quot;</source>
        <translation>die Zeile sollte „# Quilvane saved game, format 2“ lauten</translation>
    </message>
    <message>
        <source>help appears twice</source>
        <translation>help steht zweimal da</translation>
    </message>
    <message>
        <source>the line reads &quot;# help&quot;</source>
        <translation>die Zeile lautet „# help“</translation>
    </message>
    <message>
        <source>the line reads &quot;# time SECONDS&quot; or &quot;# level NAME&quot;</source>
        <translation>die Zeile lautet „# time SEKUNDEN“ oder „# level NAME“</translation>
    </message>
    <message>
        <source>a level is named in lowercase letters</source>
        <translation>eine Stufe wird in Kleinbuchstaben genannt</translation>
    </message>
    <message>
        <source>the time is a whole number of seconds, at most nine digits</source>
        <translation>die Zeit ist eine ganze Zahl von Sekunden, höchstens neun Stellen</translation>
    </message>
    <message>
        <source>a cell line reads &quot;# KIND rRcC TEXT&quot;</source>
        <translation>eine Feldzeile lautet „# ART rRcC TEXT“</translation>
    </message>
    <message>
        <source>a cell is given, entry, temporary or empty</source>
        <translation>ein Feld ist given, entry, temporary oder empty</translation>
    </message>
    <message>
        <source>cells are named r1c1 to r9c9</source>
        <translation>Felder heißen r1c1 bis r9c9</translation>
    </message>
    <message>
        <source>the cell text is not escaped properly</source>
        <translation>der Text des Feldes ist nicht richtig maskiert</translation>
    </message>
    <message>
        <source>cell %1 appears twice</source>
        <translation>Feld %1 steht zweimal da</translation>
    </message>
    <message>
        <source>nothing may follow the end of the saved game on line %1</source>
        <translation>nach dem Ende des gespeicherten Spiels in Zeile %1 darf nichts mehr folgen</translation>
    </message>
    <message>
        <source>every line after the first starts with &apos;#&apos;</source>
        <translation>jede Zeile nach der ersten beginnt mit „#“</translation>
    </message>
    <message>
        <source>the saved game stops here, before its closing &quot;# end&quot; line; the file may have been cut short</source>
        <translation>das gespeicherte Spiel endet hier, vor seiner abschließenden Zeile „# end“; die Datei wurde vielleicht abgeschnitten</translation>
    </message>
    <message>
        <source>The cells hold too much text to save: the file would be larger than %1 MB, too large to open again</source>
        <translation>Die Felder enthalten zu viel Text zum Speichern: Die Datei wäre größer als %1 MB und ließe sich nicht wieder öffnen</translation>
    </message>
    <message>
        <source>The reading was stopped</source>
        <translation>Das Lesen wurde abgebrochen</translation>
    </message>
</context>
<context>
    <name>SearchRunner</name>
    <message>
        <source>Searching: %1 steps, %2, %3 of %4 cells filled</source>
        <translation>Suche: %1 Schritte, %2, %3 von %4 Feldern gefüllt</translation>
    </message>
    <message>
        <source>Solved in %1 steps (%2)</source>
        <translation>Gelöst in %1 Schritten (%2)</translation>
    </message>
    <message>
        <source>No solution: every number was tried (%1 steps, %2)</source>
        <translation>Keine Lösung: Jede Zahl wurde versucht (%1 Schritte, %2)</translation>
    </message>
</context>
<context>
    <name>SpeedMenu</name>
    <message>
        <source>Watch Every Try</source>
        <translation>Jeden Versuch zeigen</translation>
    </message>
    <message>
        <source>Gradual</source>
        <translation>Allmählich</translation>
    </message>
    <message>
        <source>Full Speed</source>
        <translation>Volle Geschwindigkeit</translation>
    </message>
    <message>
        <source>&amp;Speed</source>
        <translation>&amp;Geschwindigkeit</translation>
    </message>
</context>
<context>
    <name>StatisticsDialog</name>
    <message>
        <source>Played</source>
        <translation>Gespielt</translation>
    </message>
    <message>
        <source>Solved</source>
        <translation>Gelöst</translation>
    </message>
    <message>
        <source>Best Time</source>
        <translation>Bestzeit</translation>
    </message>
    <message>
        <source>Average Time</source>
        <translation>Durchschnitt</translation>
    </message>
    <message>
        <source>Solved Share</source>
        <translation>Anteil gelöst</translation>
    </message>
    <message>
        <source>Streak</source>
        <translation>Serie</translation>
    </message>
    <message>
        <source>Best Streak</source>
        <translation>Beste Serie</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
</context>
<context>
    <name>Technique with article</name>
    <message>
        <source>a pointing pair</source>
        <translation>ein Pointing-Paar</translation>
    </message>
    <message>
        <source>a box-line reduction</source>
        <translation>eine Block-Linien-Reduktion</translation>
    </message>
    <message>
        <source>a naked pair</source>
        <translation>ein nacktes Paar</translation>
    </message>
    <message>
        <source>a hidden pair</source>
        <translation>ein verstecktes Paar</translation>
    </message>
    <message>
        <source>a naked triple</source>
        <translation>einen nackten Dreier</translation>
    </message>
    <message>
        <source>a hidden triple</source>
        <translation>einen versteckten Dreier</translation>
    </message>
    <message>
        <source>a naked quad</source>
        <translation>einen nackten Vierer</translation>
    </message>
    <message>
        <source>a hidden quad</source>
        <translation>einen versteckten Vierer</translation>
    </message>
    <message>
        <source>an X-Wing</source>
        <translation>einen X-Wing</translation>
    </message>
    <message>
        <source>an XY-Wing</source>
        <translation>einen XY-Wing</translation>
    </message>
    <message>
        <source>an XYZ-Wing</source>
        <translation>einen XYZ-Wing</translation>
    </message>
    <message>
        <source>a W-Wing</source>
        <translation>einen W-Wing</translation>
    </message>
    <message>
        <source>a Swordfish</source>
        <translation>einen Swordfish</translation>
    </message>
    <message>
        <source>simple colouring</source>
        <translation>einfache Färbung</translation>
    </message>
    <message>
        <source>a unique rectangle</source>
        <translation>ein eindeutiges Rechteck</translation>
    </message>
    <message>
        <source>a BUG+1</source>
        <translation>ein BUG+1</translation>
    </message>
    <message>
        <source>a finned X-Wing</source>
        <translation>einen Finned X-Wing</translation>
    </message>
    <message>
        <source>a finned Swordfish</source>
        <translation>einen Finned Swordfish</translation>
    </message>
    <message>
        <source>a Jellyfish</source>
        <translation>einen Jellyfish</translation>
    </message>
    <message>
        <source>a finned Jellyfish</source>
        <translation>einen Finned Jellyfish</translation>
    </message>
    <message>
        <source>a Sue de Coq</source>
        <translation>einen Sue de Coq</translation>
    </message>
    <message>
        <source>an X-chain</source>
        <translation>eine X-Kette</translation>
    </message>
    <message>
        <source>an XY-chain</source>
        <translation>eine XY-Kette</translation>
    </message>
    <message>
        <source>an alternating inference chain</source>
        <translation>eine alternierende Inferenzkette</translation>
    </message>
    <message>
        <source>an ALS-XZ</source>
        <translation>ein ALS-XZ</translation>
    </message>
    <message>
        <source>an ALS-XY-Wing</source>
        <translation>einen ALS-XY-Wing</translation>
    </message>
    <message>
        <source>an ALS chain</source>
        <translation>eine ALS-Kette</translation>
    </message>
    <message>
        <source>a death blossom</source>
        <translation>eine Death Blossom</translation>
    </message>
    <message>
        <source>a Kraken fish</source>
        <translation>einen Kraken-Fisch</translation>
    </message>
    <message>
        <source>a forcing chain</source>
        <translation>eine Forcing Chain</translation>
    </message>
</context>
<context>
    <name>Techniques</name>
    <message>
        <source>pointing pair</source>
        <translation>Pointing-Paar</translation>
    </message>
    <message>
        <source>box-line reduction</source>
        <translation>Block-Linien-Reduktion</translation>
    </message>
    <message>
        <source>naked pair</source>
        <translation>nacktes Paar</translation>
    </message>
    <message>
        <source>hidden pair</source>
        <translation>verstecktes Paar</translation>
    </message>
    <message>
        <source>naked triple</source>
        <translation>nackter Dreier</translation>
    </message>
    <message>
        <source>hidden triple</source>
        <translation>versteckter Dreier</translation>
    </message>
    <message>
        <source>naked quad</source>
        <translation>nackter Vierer</translation>
    </message>
    <message>
        <source>hidden quad</source>
        <translation>versteckter Vierer</translation>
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
        <translation>einfache Färbung</translation>
    </message>
    <message>
        <source>unique rectangle</source>
        <translation>eindeutiges Rechteck</translation>
    </message>
    <message>
        <source>BUG+1</source>
        <translation>BUG+1</translation>
    </message>
    <message>
        <source>finned X-Wing</source>
        <translation>Finned X-Wing</translation>
    </message>
    <message>
        <source>finned Swordfish</source>
        <translation>Finned Swordfish</translation>
    </message>
    <message>
        <source>Jellyfish</source>
        <translation>Jellyfish</translation>
    </message>
    <message>
        <source>finned Jellyfish</source>
        <translation>Finned Jellyfish</translation>
    </message>
    <message>
        <source>Sue de Coq</source>
        <translation>Sue de Coq</translation>
    </message>
    <message>
        <source>X-chain</source>
        <translation>X-Kette</translation>
    </message>
    <message>
        <source>XY-chain</source>
        <translation>XY-Kette</translation>
    </message>
    <message>
        <source>alternating inference chain</source>
        <translation>alternierende Inferenzkette</translation>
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
        <translation>ALS-Kette</translation>
    </message>
    <message>
        <source>death blossom</source>
        <translation>Death Blossom</translation>
    </message>
    <message>
        <source>Kraken fish</source>
        <translation>Kraken-Fisch</translation>
    </message>
    <message>
        <source>forcing chain</source>
        <translation>Forcing Chain</translation>
    </message>
</context>
<context>
    <name>Undo</name>
    <message>
        <source>Validate</source>
        <translation>Prüfen</translation>
    </message>
    <message>
        <source>Computer Solution</source>
        <translation>Computerlösung</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Typing</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>Temporary Number</source>
        <translation>Vorläufige Zahl</translation>
    </message>
    <message>
        <source>Clearing</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Marking</source>
        <translation>Notiz</translation>
    </message>
    <message>
        <source>Fill In All Marks</source>
        <translation>Alle Notizen eintragen</translation>
    </message>
    <message>
        <source>New Puzzle</source>
        <translation>Neues Rätsel</translation>
    </message>
    <message>
        <source>Apply Hint</source>
        <translation>Tipp anwenden</translation>
    </message>
</context>
<context>
    <name>Verdicts</name>
    <message>
        <source>This puzzle has no solution</source>
        <translation>Dieses Rätsel hat keine Lösung</translation>
    </message>
    <message>
        <source>This puzzle has exactly one solution</source>
        <translation>Dieses Rätsel hat genau eine Lösung</translation>
    </message>
    <message>
        <source>This puzzle has more than one solution</source>
        <translation>Dieses Rätsel hat mehr als eine Lösung</translation>
    </message>
</context>
<context>
    <name>ViewMenu</name>
    <message>
        <source>&amp;Player&apos;s Board</source>
        <translation>&amp;Spielbrett</translation>
    </message>
    <message>
        <source>&amp;Classic Board</source>
        <translation>&amp;Klassisches Brett</translation>
    </message>
    <message>
        <source>Highlight Row, Column and &amp;Box</source>
        <translation>Zeile, Spalte und &amp;Block hervorheben</translation>
    </message>
    <message>
        <source>Highlight Same &amp;Digit</source>
        <translation>Gleiche &amp;Ziffer hervorheben</translation>
    </message>
    <message>
        <source>Show Re&amp;peats</source>
        <translation>&amp;Wiederholungen zeigen</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Marking Mode (N)</source>
        <translation>&amp;Notizmodus (N)</translation>
    </message>
    <message>
        <source>&amp;Remove Marks Automatically</source>
        <translation>Notizen automatisch &amp;entfernen</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Enter, check and solve 9 x 9 Sudoku puzzles.</source>
        <translation>Sudoku-Rätsel (9 × 9) eingeben, prüfen und lösen.</translation>
    </message>
    <message>
        <source>FILE | PUZZLE</source>
        <translation>DATEI | RÄTSEL</translation>
    </message>
    <message>
        <source>A puzzle file to open, or a puzzle of 81 cells (&apos;.&apos; or 0 for an empty cell).</source>
        <translation>Eine zu öffnende Rätseldatei oder ein Rätsel aus 81 Feldern (&apos;.&apos; oder 0 für ein leeres Feld).</translation>
    </message>
    <message>
        <source>[FILE | PUZZLE]</source>
        <translation>[DATEI | RÄTSEL]</translation>
    </message>
    <message>
        <source>The puzzle on the command line</source>
        <translation>Das Rätsel auf der Befehlszeile</translation>
    </message>
    <message>
        <source>no display to show the window on (neither DISPLAY nor WAYLAND_DISPLAY is set)</source>
        <translation>kein Bildschirm, auf dem das Fenster erscheinen kann (weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt)</translation>
    </message>
</context>
<context>
    <name>quilvane::FmSudoku</name>
    <message>
        <source>Enter the numbers of a new puzzle and validate the grid. If you do not find the solution by yourself, validate and let the computer do the rest. It is possible to put in temporary numbers by double clicking on the corresponding cell.</source>
        <translation>Geben Sie die Zahlen eines neuen Rätsels ein und prüfen Sie das Gitter. Finden Sie die Lösung nicht selbst, prüfen Sie und lassen Sie den Computer den Rest erledigen. Vorläufige Zahlen setzen Sie mit einem Doppelklick auf das betreffende Feld.</translation>
    </message>
    <message>
        <source>The game could not be kept: %1</source>
        <translation>Das Spiel konnte nicht gespeichert werden: %1</translation>
    </message>
</context>
</TS>
