<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>Cell lists</name>
    <message>
        <source>%1, and %2</source>
        <translation>%1, nonché %2</translation>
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
        <translation>Riga %1, colonna %2</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>AZZERA</translation>
    </message>
    <message>
        <source>VALIDATE THE GRID</source>
        <translation>CONVALIDA LO SCHEMA</translation>
    </message>
    <message>
        <source>TEST YOUR SOLUTION</source>
        <translation>VERIFICA LA SOLUZIONE</translation>
    </message>
    <message>
        <source>COMPUTER SOLUTION</source>
        <translation>SOLUZIONE DEL COMPUTER</translation>
    </message>
    <message>
        <source>QUIT</source>
        <translation>ESCI</translation>
    </message>
</context>
<context>
    <name>DigitPad</name>
    <message>
        <source>Clear</source>
        <translation>Svuota</translation>
    </message>
    <message>
        <source>Clear the selected cell (Delete)</source>
        <translation>Svuota la cella scelta (Canc)</translation>
    </message>
    <message>
        <source>Marks</source>
        <translation>Candidati</translation>
    </message>
    <message>
        <source>Digits toggle marks (N)</source>
        <translation>Le cifre mettono o tolgono candidati (N)</translation>
    </message>
    <message>
        <source>%1, %2 to place</source>
        <translation>%1, ancora %2 da inserire</translation>
    </message>
    <message>
        <source>Place %1: %2 still to place</source>
        <translation>Inserisci %1: ancora %2 da inserire</translation>
    </message>
</context>
<context>
    <name>EditMenu</name>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Ripeti</translation>
    </message>
    <message>
        <source>Copy as &amp;Picture</source>
        <translation>Copia come &amp;immagine</translation>
    </message>
    <message>
        <source>&amp;Fill In All Marks</source>
        <translation>Inserisci &amp;tutti i candidati</translation>
    </message>
    <message>
        <source>&amp;Apply Hint</source>
        <translation>Applica il &amp;suggerimento</translation>
    </message>
    <message>
        <source>&amp;Check</source>
        <translation>&amp;Controlla</translation>
    </message>
    <message>
        <source>&amp;Pause (P)</source>
        <translation>&amp;Pausa (P)</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Annulla: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Ripeti: %1</translation>
    </message>
    <message>
        <source>This puzzle has no one solution to check the numbers against.</source>
        <translation>Questo schema non ha una soluzione unica con cui confrontare i numeri.</translation>
    </message>
    <message>
        <source>None of your numbers is wrong.</source>
        <translation>Nessuno dei tuoi numeri è sbagliato.</translation>
    </message>
    <message>
        <source>1 of your numbers is wrong.</source>
        <translation>1 dei tuoi numeri è sbagliato.</translation>
    </message>
    <message>
        <source>%1 of your numbers are wrong.</source>
        <translation>%1 dei tuoi numeri sono sbagliati.</translation>
    </message>
    <message>
        <source> Checking counts as help: no best time for this game.</source>
        <translation> Il controllo conta come aiuto: niente tempo migliore per questa partita.</translation>
    </message>
    <message>
        <source>Applied: %1</source>
        <translation>Applicato: %1</translation>
    </message>
</context>
<context>
    <name>FinishCard</name>
    <message>
        <source>Time %1</source>
        <translation>Tempo %1</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Livello %1</translation>
    </message>
    <message>
        <source>A new best time for %1!</source>
        <translation>Nuovo tempo migliore per %1!</translation>
    </message>
    <message>
        <source>Best for %1 %2</source>
        <translation>Migliore per %1: %2</translation>
    </message>
    <message>
        <source>Solved with help: no best time</source>
        <translation>Risolto con aiuto: niente tempo migliore</translation>
    </message>
    <message>
        <source>Solved!</source>
        <translation>Risolto!</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>New %1 Puzzle</source>
        <translation>Nuovo schema (%1)</translation>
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
        <translation>&amp;Ricerca</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Suggerimento</translation>
    </message>
    <message>
        <source>Show &amp;Mistakes</source>
        <translation>Mostra gli &amp;errori</translation>
    </message>
    <message>
        <source>Mistakes are shown in red. Showing them counts as help: no best time for this game.</source>
        <translation>Gli errori sono mostrati in rosso. Mostrarli conta come aiuto: niente tempo migliore per questa partita.</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>&amp;Come si gioca</translation>
    </message>
    <message>
        <source>How to Play</source>
        <translation>Come si gioca</translation>
    </message>
    <message>
        <source>&amp;Keyboard</source>
        <translation>&amp;Tastiera</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Tastiera</translation>
    </message>
    <message>
        <source>&amp;Statistics</source>
        <translation>&amp;Statistiche</translation>
    </message>
    <message>
        <source>&amp;About Quilvane</source>
        <translation>&amp;Informazioni su Quilvane</translation>
    </message>
    <message>
        <source>About Quilvane</source>
        <translation>Informazioni su Quilvane</translation>
    </message>
    <message>
        <source>Your last game is kept: Puzzle &gt; Resume Last Game (Ctrl+R) brings it back.</source>
        <translation>La tua ultima partita è conservata: Schema &gt; Riprendi l’ultima partita (Ctrl+R) la riporta.</translation>
    </message>
    <message>
        <source>Search stopped</source>
        <translation>Ricerca interrotta</translation>
    </message>
    <message>
        <source>Solved in %1, with help: no best time.</source>
        <translation>Risolto in %1, con aiuto: niente tempo migliore.</translation>
    </message>
    <message>
        <source>Solved in %1.</source>
        <translation>Risolto in %1.</translation>
    </message>
    <message>
        <source>&amp;Levels and Techniques</source>
        <translation>&amp;Livelli e tecniche</translation>
    </message>
    <message>
        <source>Levels and Techniques</source>
        <translation>Livelli e tecniche</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>The game is paused: press P to go on</source>
        <translation>La partita è in pausa: premi P per continuare</translation>
    </message>
</context>
<context>
    <name>GameFiles</name>
    <message>
        <source>it could not be renamed either</source>
        <translation>non è stato possibile nemmeno rinominarlo</translation>
    </message>
    <message>
        <source>it was set aside as %1</source>
        <translation>è stato messo da parte come %1</translation>
    </message>
    <message>
        <source>%1 could not be read (%2); %3.</source>
        <translation>Impossibile leggere %1 (%2); %3.</translation>
    </message>
    <message>
        <source>The folder %1 could not be made.</source>
        <translation>Impossibile creare la cartella %1.</translation>
    </message>
    <message>
        <source>The last game</source>
        <translation>L’ultima partita</translation>
    </message>
    <message>
        <source>it holds no saved game</source>
        <translation>non contiene alcuna partita salvata</translation>
    </message>
    <message>
        <source>%1 could not be removed.</source>
        <translation>Impossibile rimuovere %1.</translation>
    </message>
    <message>
        <source>The statistics</source>
        <translation>Le statistiche</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Enter a puzzle.&lt;/b&gt; Click a cell and type its number, or take one from the Puzzle menu: a new puzzle at one of four levels, a file, or the clipboard.&lt;/p&gt;&lt;p&gt;&lt;b&gt;VALIDATE THE GRID&lt;/b&gt; locks every cell that holds a number (the givens) and reports &quot;Input Error!&quot; if a number repeats in a row, column or box. The status line then says how many solutions the puzzle has and, with one, the hardest step the hints need for it.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Temporary numbers.&lt;/b&gt; Double-click a cell to show its number small, as a pencil mark: every check ignores it. Double clicks alternate between small and full size, whichever cells they hit.&lt;/p&gt;&lt;p&gt;&lt;b&gt;TEST YOUR SOLUTION&lt;/b&gt; judges the grid as it stands. &lt;b&gt;Search &amp;gt; Hint&lt;/b&gt; tells you what to do next and why, from singles to forcing chains, and rings the pattern in orange and the cells that lose a candidate in blue.&lt;/p&gt;&lt;p&gt;&lt;b&gt;COMPUTER SOLUTION&lt;/b&gt; fills the free cells by trying 1 to 9 in each and stepping back when a cell runs out. Search &amp;gt; Speed sets how fast you watch it. &lt;b&gt;RESET&lt;/b&gt; empties the grid; &lt;b&gt;QUIT&lt;/b&gt; ends the program.&lt;/p&gt;&lt;p&gt;&lt;b&gt;The Player&apos;s Board&lt;/b&gt; (View menu) keeps real pencil marks: Shift+digit, or N for marking mode, or a right click on a free cell. Edit &amp;gt; Fill In All Marks writes every candidate. Hints there work on your marks, one step at a time, and Edit &amp;gt; Apply Hint does what the hint says. A clock shows the time spent on the puzzle; &lt;b&gt;P&lt;/b&gt; pauses it, hiding the grid, and nothing changes until you go on. The game ends as soon as the grid is solved, with a card that tells your time and your best.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Help, honestly counted.&lt;/b&gt; A hint that tells a digit outright, Edit &amp;gt; Check, View &amp;gt; Show Mistakes and the computer&apos;s solution all count as help: such a game still ends, but earns no best time. Help &amp;gt; Statistics shows, for each level, the puzzles played and solved, the best and average times and your streaks. Your game is kept when you close the window and comes back with Puzzle &amp;gt; Resume Last Game.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Inserire uno schema.&lt;/b&gt; Fai clic su una cella e digita il suo numero, oppure prendine uno dal menu Schema: un nuovo schema di uno dei quattro livelli, un file o gli appunti.&lt;/p&gt;&lt;p&gt;&lt;b&gt;CONVALIDA LO SCHEMA&lt;/b&gt; blocca ogni cella che contiene un numero (i numeri dati) e segnala «Errore di input!» se un numero si ripete in una riga, colonna o riquadro. La riga di stato dice poi quante soluzioni ha lo schema e, se ne ha una, il passo più difficile che serve ai suggerimenti.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Numeri provvisori.&lt;/b&gt; Fai doppio clic su una cella per mostrarne il numero in piccolo, come un’annotazione a matita: nessun controllo ne tiene conto. I doppi clic alternano tra piccolo e normale, qualunque cella colpiscano.&lt;/p&gt;&lt;p&gt;&lt;b&gt;VERIFICA LA SOLUZIONE&lt;/b&gt; giudica lo schema così com’è. &lt;b&gt;Ricerca &amp;gt; Suggerimento&lt;/b&gt; ti dice cosa fare dopo e perché, dai single alle catene forzate, e cerchia lo schema in arancione e in blu le celle che perdono un candidato.&lt;/p&gt;&lt;p&gt;&lt;b&gt;SOLUZIONE DEL COMPUTER&lt;/b&gt; riempie le celle libere provando da 1 a 9 in ciascuna e tornando indietro quando una cella resta senza numeri. Ricerca &amp;gt; Velocità stabilisce quanto velocemente la segui. &lt;b&gt;AZZERA&lt;/b&gt; svuota lo schema; &lt;b&gt;ESCI&lt;/b&gt; chiude il programma.&lt;/p&gt;&lt;p&gt;La &lt;b&gt;Tavola del giocatore&lt;/b&gt; (menu Visualizza) ha vere annotazioni a matita: Maiusc+cifra, la modalità candidati con N o un clic destro su una cella libera. Modifica &amp;gt; Inserisci tutti i candidati scrive ogni candidato. Lì i suggerimenti lavorano sui tuoi candidati, un passo alla volta, e Modifica &amp;gt; Applica il suggerimento fa ciò che dice il suggerimento. Un orologio mostra il tempo speso sullo schema; &lt;b&gt;P&lt;/b&gt; lo mette in pausa nascondendo lo schema, e nulla cambia finché non riprendi. La partita finisce appena lo schema è risolto, con una scheda che indica il tuo tempo e il tuo migliore.&lt;/p&gt;&lt;p&gt;&lt;b&gt;L’aiuto, contato onestamente.&lt;/b&gt; Un suggerimento che dice direttamente una cifra, Modifica &amp;gt; Controlla, Visualizza &amp;gt; Mostra gli errori e la soluzione del computer contano come aiuto: la partita finisce comunque, ma senza tempo migliore. Aiuto &amp;gt; Statistiche mostra, per ogni livello, gli schemi giocati e risolti, il tempo migliore e quello medio e le tue serie. La partita viene conservata quando chiudi la finestra e torna con Schema &amp;gt; Riprendi l’ultima partita.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Tab&lt;/b&gt; moves through the cells row by row, then COMPUTER SOLUTION (when available), RESET, QUIT, VALIDATE THE GRID and TEST YOUR SOLUTION. &lt;b&gt;Space&lt;/b&gt; or &lt;b&gt;Enter&lt;/b&gt; presses the focused button.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Up&lt;/b&gt; and &lt;b&gt;Down&lt;/b&gt; move to the free cell above or below. &lt;b&gt;Left&lt;/b&gt; and &lt;b&gt;Right&lt;/b&gt; move the caret, and past the ends of a cell&apos;s text to the previous or next free cell. Each move selects the cell&apos;s text, so a digit typed replaces it.&lt;/p&gt;&lt;p&gt;Only the digits 1 to 9 are expected in a cell: any other character brings up the warning &quot;Ceck Input !&quot;, and takes effect once you dismiss it.&lt;/p&gt;&lt;p&gt;On the &lt;b&gt;Player&apos;s Board&lt;/b&gt; (View menu) no key is warned about. Click a cell or use the &lt;b&gt;arrows&lt;/b&gt;, &lt;b&gt;Home&lt;/b&gt; and &lt;b&gt;End&lt;/b&gt; to select it; a digit replaces its number; &lt;b&gt;Backspace&lt;/b&gt;, &lt;b&gt;Delete&lt;/b&gt;, &lt;b&gt;0&lt;/b&gt; and &lt;b&gt;Space&lt;/b&gt; clear it. &lt;b&gt;Shift+digit&lt;/b&gt; toggles a mark, &lt;b&gt;N&lt;/b&gt; switches marking mode (digits then toggle marks), a right click opens a picker of marks, and &lt;b&gt;P&lt;/b&gt; pauses the clock, hiding the grid until you press it again.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Ctrl+1&lt;/b&gt; to &lt;b&gt;Ctrl+4&lt;/b&gt;: a new puzzle, Easy to Expert. &lt;b&gt;Ctrl+O&lt;/b&gt; open, &lt;b&gt;Ctrl+Shift+O&lt;/b&gt; read one from a picture, &lt;b&gt;Ctrl+S&lt;/b&gt; save, &lt;b&gt;Ctrl+Shift+C&lt;/b&gt; copy the puzzle, &lt;b&gt;Ctrl+Shift+V&lt;/b&gt; paste one (text or a picture), &lt;b&gt;Ctrl+P&lt;/b&gt; print. &lt;b&gt;Ctrl+H&lt;/b&gt;: a hint; &lt;b&gt;Ctrl+Shift+H&lt;/b&gt;: apply it; &lt;b&gt;Ctrl+K&lt;/b&gt;: check how many numbers are wrong.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Ctrl+Z&lt;/b&gt; undo, &lt;b&gt;Ctrl+Shift+Z&lt;/b&gt; or &lt;b&gt;Ctrl+Y&lt;/b&gt; redo, in a cell too. &lt;b&gt;Ctrl+R&lt;/b&gt;: resume the last game.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Tab&lt;/b&gt; percorre le celle riga per riga, poi SOLUZIONE DEL COMPUTER (se disponibile), AZZERA, ESCI, CONVALIDA LO SCHEMA e VERIFICA LA SOLUZIONE. &lt;b&gt;Spazio&lt;/b&gt; o &lt;b&gt;Invio&lt;/b&gt; preme il pulsante con il focus.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Su&lt;/b&gt; e &lt;b&gt;Giù&lt;/b&gt; vanno alla cella libera sopra o sotto. &lt;b&gt;Sinistra&lt;/b&gt; e &lt;b&gt;Destra&lt;/b&gt; spostano il cursore e, oltre la fine del testo della cella, vanno alla cella libera precedente o successiva. Ogni spostamento seleziona il testo della cella, così una cifra digitata lo sostituisce.&lt;/p&gt;&lt;p&gt;In una cella sono attese solo le cifre da 1 a 9: qualsiasi altro carattere fa comparire l’avviso «Controlla l’input !» e ha effetto appena lo chiudi.&lt;/p&gt;&lt;p&gt;Sulla &lt;b&gt;Tavola del giocatore&lt;/b&gt; (menu Visualizza) nessun tasto viene segnalato. Fai clic su una cella o sceglila con le &lt;b&gt;frecce&lt;/b&gt;, &lt;b&gt;Home&lt;/b&gt; e &lt;b&gt;Fine&lt;/b&gt;; una cifra sostituisce il suo numero; &lt;b&gt;Backspace&lt;/b&gt;, &lt;b&gt;Canc&lt;/b&gt;, &lt;b&gt;0&lt;/b&gt; e &lt;b&gt;Spazio&lt;/b&gt; la svuotano. &lt;b&gt;Maiusc+cifra&lt;/b&gt; mette o toglie un candidato, &lt;b&gt;N&lt;/b&gt; cambia la modalità candidati (le cifre mettono o tolgono candidati), un clic destro apre un selettore di candidati e &lt;b&gt;P&lt;/b&gt; mette in pausa l’orologio, nascondendo lo schema finché non lo premi di nuovo.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Ctrl+1&lt;/b&gt; a &lt;b&gt;Ctrl+4&lt;/b&gt;: un nuovo schema, da Facile a Esperto. &lt;b&gt;Ctrl+O&lt;/b&gt; apri, &lt;b&gt;Ctrl+Maiusc+O&lt;/b&gt; leggine uno da un’immagine, &lt;b&gt;Ctrl+S&lt;/b&gt; salva, &lt;b&gt;Ctrl+Maiusc+C&lt;/b&gt; copia lo schema, &lt;b&gt;Ctrl+Maiusc+V&lt;/b&gt; incollane uno (testo o immagine), &lt;b&gt;Ctrl+P&lt;/b&gt; stampa. &lt;b&gt;Ctrl+H&lt;/b&gt;: un suggerimento; &lt;b&gt;Ctrl+Maiusc+H&lt;/b&gt;: applicalo; &lt;b&gt;Ctrl+K&lt;/b&gt;: controlla quanti numeri sono sbagliati.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Ctrl+Z&lt;/b&gt; annulla, &lt;b&gt;Ctrl+Maiusc+Z&lt;/b&gt; o &lt;b&gt;Ctrl+Y&lt;/b&gt; ripeti, anche in una cella. &lt;b&gt;Ctrl+R&lt;/b&gt;: riprendi l’ultima partita.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;New puzzles and the status line&apos;s rating use one scale: a puzzle&apos;s level is that of the hardest step the hints need for it. Puzzle &amp;gt; Practise a Technique makes a puzzle whose hardest step is the one you choose.&lt;/p&gt;</source>
        <translation>&lt;p&gt;I nuovi schemi e la valutazione nella riga di stato usano un’unica scala: il livello di uno schema è quello del passo più difficile che serve ai suggerimenti. Schema &amp;gt; Esercitati su una tecnica crea uno schema il cui passo più difficile è quello che scegli.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>singles only (naked and hidden)</source>
        <translation>solo single (nudi e nascosti)</translation>
    </message>
    <message>
        <source>what the levels below need, and %1</source>
        <translation>ciò che richiedono i livelli inferiori, e inoltre %1</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Quilvane %1&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Enter, check and solve 9 &amp;times; 9 Sudoku puzzles.&lt;/p&gt;&lt;p&gt;Free software under the GNU General Public License, version 3 or (at your option) any later version (GPL-3.0-or-later). It comes with no warranty.&lt;/p&gt;&lt;p&gt;New puzzles are made with qqwing, by Stephen Ostermiller (GPL-2.0-or-later), and rated by Quilvane&apos;s own hints.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Quilvane %1&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Inserisci, controlla e risolvi sudoku 9 &amp;times; 9.&lt;/p&gt;&lt;p&gt;Software libero distribuito secondo la GNU General Public License, versione 3 o (a tua scelta) qualsiasi versione successiva (GPL-3.0-or-later). Non ha alcuna garanzia.&lt;/p&gt;&lt;p&gt;I nuovi schemi sono creati con qqwing, di Stephen Ostermiller (GPL-2.0-or-later), e valutati dai suggerimenti di Quilvane.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>HintActions</name>
    <message>
        <source>Details…</source>
        <translation>Dettagli…</translation>
    </message>
    <message>
        <source>Fill In Marks</source>
        <translation>Inserisci i candidati</translation>
    </message>
    <message>
        <source>Hint in Full</source>
        <translation>Il suggerimento completo</translation>
    </message>
</context>
<context>
    <name>Hints</name>
    <message>
        <source>rows %1</source>
        <translation>righe %1</translation>
    </message>
    <message>
        <source>columns %1</source>
        <translation>colonne %1</translation>
    </message>
    <message>
        <source>%1: in %2, %3 can only go in %4, so %5 cannot be %6</source>
        <translation>%1: nelle %2, %3 può andare solo nelle %4, quindi %5 non può essere %6</translation>
    </message>
    <message>
        <source>, so no hint can be sure</source>
        <translation>, quindi nessun suggerimento può essere sicuro</translation>
    </message>
    <message>
        <source>The grid is complete: every number is right</source>
        <translation>Lo schema è completo: ogni numero è giusto</translation>
    </message>
    <message>
        <source>%1 holds %2, but the solution has %3 there</source>
        <translation>%1 contiene %2, ma la soluzione lì ha %3</translation>
    </message>
    <message>
        <source>No simple step is left: %1 is %2</source>
        <translation>Non resta alcun passo semplice: %1 è %2</translation>
    </message>
    <message>
        <source>No single is left: the next step needs %1; fill in the marks (Edit &gt; Fill In All Marks) to see it</source>
        <translation>Non resta alcun single: il passo successivo richiede %1; inserisci i candidati (Modifica &gt; Inserisci tutti i candidati) per vederlo</translation>
    </message>
    <message>
        <source>and</source>
        <translation>e</translation>
    </message>
    <message>
        <source>or</source>
        <translation>o</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>riga %1</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>colonna %1</translation>
    </message>
    <message>
        <source>box %1</source>
        <translation>riquadro %1</translation>
    </message>
    <message>
        <source>the digit %1</source>
        <translation>la cifra %1</translation>
    </message>
    <message>
        <source>the digits %1</source>
        <translation>le cifre %1</translation>
    </message>
    <message>
        <source>%1 has no mark %2, but the solution has %2 there</source>
        <translation>%1 non ha il candidato %2, ma la soluzione lì ha %2</translation>
    </message>
    <message>
        <source>%1 holds %2, so %3, which sees it, cannot be %2</source>
        <translation>%1 contiene %2, quindi %3, che la vede, non può essere %2</translation>
    </message>
    <message>
        <source>%1 holds %2, so %3, which see it, cannot be %2</source>
        <translation>%1 contiene %2, quindi %3, che la vedono, non possono essere %2</translation>
    </message>
    <message>
        <source>Beyond the hints: needs a guess</source>
        <translation>Oltre i suggerimenti: bisogna tirare a indovinare</translation>
    </message>
    <message>
        <source>%1: singles are enough</source>
        <translation>%1: bastano i single</translation>
    </message>
    <message>
        <source>%1: needs %2</source>
        <translation>%1: richiede %2</translation>
    </message>
    <message>
        <source>In %1, %2 can only go in %3 (hidden single)</source>
        <translation>%1: %2 può andare solo in %3 (single nascosto)</translation>
    </message>
    <message>
        <source>%1 can only be %2: it has no other mark (naked single)</source>
        <translation>%1 può essere solo %2: non ha altri candidati (single nudo)</translation>
    </message>
    <message>
        <source>%1 can only be %2: every other number is in its row, column or box (naked single)</source>
        <translation>%1 può essere solo %2: ogni altro numero è già nella sua riga, colonna o riquadro (single nudo)</translation>
    </message>
    <message>
        <source>the cells %1</source>
        <translation>le celle %1</translation>
    </message>
    <message>
        <source>In %1, %2 can only be %3, so %4 cannot be %3 (%5)</source>
        <translation>%1: %2 possono contenere solo %3, quindi %4 non può essere %3 (%5)</translation>
    </message>
    <message>
        <source>In %1, %2 can only go in %3, so those cells cannot be %4 (%5)</source>
        <translation>%1: %2 possono andare solo in %3, quindi quelle celle non possono essere %4 (%5)</translation>
    </message>
    <message>
        <source>In %1, %2 can only go in %3, so %4 cannot be %5 (%6)</source>
        <translation>%1: %2 può andare solo in %3, quindi %4 non può essere %5 (%6)</translation>
    </message>
    <message>
        <source>box-line reduction</source>
        <translation>riduzione riquadro-linea</translation>
    </message>
    <message>
        <source>pointing pair</source>
        <translation>coppia puntante</translation>
    </message>
    <message>
        <source>pointing triple</source>
        <translation>tripla puntante</translation>
    </message>
    <message>
        <source>%1 with pivot %2: if it is %3, %4 is %5; if %6, %7 is %5; else it is %5 itself; so %8, seeing all three, cannot be %5</source>
        <translation>%1 con perno %2: se vale %3, %4 vale %5; se vale %6, %7 vale %5; altrimenti vale %5 essa stessa; quindi %8, che le vede tutte e tre, non può essere %5</translation>
    </message>
    <message>
        <source>%1 with pivot %2: if it is %3, %4 is %5; if %6, %7 is %5; so %8, seeing both, cannot be %5</source>
        <translation>%1 con perno %2: se vale %3, %4 vale %5; se vale %6, %7 vale %5; quindi %8, che le vede entrambe, non può essere %5</translation>
    </message>
    <message>
        <source>set %1 (%2: %3)</source>
        <translation>l’insieme %1 (%2: %3)</translation>
    </message>
    <message>
        <source>Set A: %1 hold only %2, %3 digits in %4 cells: without one of them, the others are all placed there.</source>
        <translation>Insieme A: %1 contengono solo %2, %3 cifre in %4 celle: senza una di esse, tutte le altre vi sono collocate.</translation>
    </message>
    <message>
        <source>Set B: %1 hold only %2, %3 digits in %4 cells: without one of them, the others are all placed there.</source>
        <translation>Insieme B: %1 contengono solo %2, %3 cifre in %4 celle: senza una di esse, tutte le altre vi sono collocate.</translation>
    </message>
    <message>
        <source>Every %1 of set A sees every %1 of set B, so at most one set holds %1; the other holds all its other digits, %2 among them.</source>
        <translation>Ogni %1 dell’insieme A vede ogni %1 dell’insieme B, quindi al più un insieme contiene %1; l’altro contiene tutte le sue altre cifre, tra cui %2.</translation>
    </message>
    <message>
        <source>So set A or set B holds %1, and a cell seeing every %1 of both cannot be %1.</source>
        <translation>Quindi l’insieme A o l’insieme B contiene %1, e una cella che vede ogni %1 di entrambi non può essere %1.</translation>
    </message>
    <message>
        <source>ALS-XZ: set A (%1) and set B (%2) cannot both hold %3, so one of them holds %4: %5, seeing every %4 in them, cannot be %4</source>
        <translation>ALS-XZ: l’insieme A (%1) e l’insieme B (%2) non possono contenere entrambi %3, quindi uno dei due contiene %4: %5, che vede ogni %4 al loro interno, non può essere %4</translation>
    </message>
    <message>
        <source>%1 either way</source>
        <translation>%1 in ogni caso</translation>
    </message>
    <message>
        <source>either %1 or %2</source>
        <translation>o %1 o %2</translation>
    </message>
    <message>
        <source>ALS chain: if %1, then %2; so %3, and %4</source>
        <translation>Catena di ALS: se %1, allora %2; quindi %3, e %4</translation>
    </message>
    <message>
        <source>ALS-XY-Wing: %1, %2 and %3 each hold one digit more than they have cells; A and B cannot both hold %4, nor can B and C both hold %5; were %6 in neither A nor C, A would hold %4, B would then hold %5, and C would be left too few digits; so A or C holds %6, and %7, seeing every %6 in them, cannot be %6</source>
        <translation>ALS-XY-Wing: %1, %2 e %3 contengono ciascuno una cifra in più delle celle che hanno; A e B non possono contenere entrambi %4, né B e C entrambi %5; se %6 non fosse né in A né in C, A conterrebbe %4, B conterrebbe allora %5, e a C resterebbero troppo poche cifre; quindi A o C contiene %6, e %7, che vede ogni %6 al loro interno, non può essere %6</translation>
    </message>
    <message>
        <source>BUG+1: every empty cell but %1 holds two candidates, and every digit has two places in each row, column and box it is missing from, but %2, which has three around %1; if %1 were not %2, every cell and unit would be left a pair that could be filled in two ways, and the puzzle would have a second solution; so %1 is %2 and cannot be %3</source>
        <translation>BUG+1: ogni cella vuota tranne %1 ha due candidati, e ogni cifra ha due posti in ogni riga, colonna e riquadro in cui manca, tranne %2, che ne ha tre attorno a %1; se %1 non fosse %2, a ogni cella e unità resterebbe una coppia da riempire in due modi, e lo schema avrebbe una seconda soluzione; quindi %1 è %2 e non può essere %3</translation>
    </message>
    <message>
        <source>%1 is %2</source>
        <translation>%1 è %2</translation>
    </message>
    <message>
        <source>%1 is not %2</source>
        <translation>%1 non è %2</translation>
    </message>
    <message>
        <source>%1 is in %2</source>
        <translation>%1 è in %2</translation>
    </message>
    <message>
        <source>%1 is not in %2</source>
        <translation>%1 non è in %2</translation>
    </message>
    <message>
        <source>%1 is left with %2, so %3</source>
        <translation>%1 resta con %2, quindi %3</translation>
    </message>
    <message>
        <source>%1, so %2</source>
        <translation>%1, quindi %2</translation>
    </message>
    <message>
        <source>%1 cannot be %2</source>
        <translation>%2 è escluso in %1</translation>
    </message>
    <message>
        <source>the only candidates of %1 are %2</source>
        <translation>gli unici candidati di %1 sono %2</translation>
    </message>
    <message>
        <source>a cell holds one digit</source>
        <translation>una cella contiene una sola cifra</translation>
    </message>
    <message>
        <source>the only places of %1 in %2</source>
        <translation>le uniche posizioni di %1 in %2</translation>
    </message>
    <message>
        <source>both in %1</source>
        <translation>entrambe in %1</translation>
    </message>
    <message>
        <source>each sees the other</source>
        <translation>si vedono a vicenda</translation>
    </message>
    <message>
        <source>%1, so %2 (%3).</source>
        <translation>%1, quindi %2 (%3).</translation>
    </message>
    <message>
        <source>So either %1 or %2, and %3.</source>
        <translation>Quindi o %1 o %2, e %3.</translation>
    </message>
    <message>
        <source>%1: either %2 or %3 (a chain of %4 links joins them), so %5</source>
        <translation>%1: o %2 o %3 (li unisce una catena di %4 anelli), quindi %5</translation>
    </message>
    <message>
        <source>X-chain on %1</source>
        <translation>Catena X su %1</translation>
    </message>
    <message>
        <source>The cells are joined by units where %1 has only two places, so they hold %1 by turns: every cell of colour A holds it, or every cell of colour B.</source>
        <translation>Le celle sono collegate da unità in cui %1 ha solo due posti, quindi contengono %1 a turno: o ogni cella del colore A lo contiene, o ogni cella del colore B.</translation>
    </message>
    <message>
        <source>Colour A: %1.</source>
        <translation>Colore A: %1.</translation>
    </message>
    <message>
        <source>Colour B: %1.</source>
        <translation>Colore B: %1.</translation>
    </message>
    <message>
        <source>Simple colouring on %1: two cells of colour %2, %3 and %4, see each other, so no cell of colour %2 can be %1</source>
        <translation>Colorazione semplice su %1: due celle del colore %2, %3 e %4, si vedono, quindi nessuna cella del colore %2 può essere %1</translation>
    </message>
    <message>
        <source>%1 and %2 share %3, so colour %4 cannot hold %5, and colour %6 holds it.</source>
        <translation>%1 e %2 condividono %3, quindi il colore %4 non può contenere %5, e il colore %6 lo contiene.</translation>
    </message>
    <message>
        <source>%1 sees %2 (colour A) and %3 (colour B)</source>
        <translation>%1 vede %2 (colore A) e %3 (colore B)</translation>
    </message>
    <message>
        <source>Simple colouring on %1: %2, and one colour holds %1, so it cannot be %1</source>
        <translation>Colorazione semplice su %1: %2, e uno dei colori contiene %1, quindi non può essere %1</translation>
    </message>
    <message>
        <source>Simple colouring on %1: %2 each see a cell of colour A and one of colour B, and one colour holds %1, so they cannot be %1</source>
        <translation>Colorazione semplice su %1: %2 vedono ciascuna una cella del colore A e una del colore B, e uno dei colori contiene %1, quindi non possono essere %1</translation>
    </message>
    <message>
        <source>%1.</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>were it %1, it would hold %1 itself</source>
        <translation>se fosse %1, conterrebbe essa stessa %1</translation>
    </message>
    <message>
        <source>were it %1, %2 would lose %1 and hold %3</source>
        <translation>se fosse %1, %2 perderebbe %1 e conterrebbe %3</translation>
    </message>
    <message>
        <source>Death blossom: %1 (%2) is the stem; %3; whichever it is, %4, seeing every %5 of those sets, cannot be %5</source>
        <translation>Death blossom: %1 (%2) è lo stelo; %3; qualunque cifra sia, %4, che vede ogni %5 di quegli insiemi, non può essere %5</translation>
    </message>
    <message>
        <source>Sashimi %1</source>
        <translation>%1 sashimi</translation>
    </message>
    <message>
        <source>Finned %1</source>
        <translation>%1 con pinna</translation>
    </message>
    <message>
        <source>%1 on %2 in %3, %4, with a fin in %5: either the fin holds %2, or it keeps to %4 in %6 and they lose it elsewhere; either way %7, in the fin&apos;s box, cannot be %2</source>
        <translation>%1 su %2 nelle %3, %4, con una pinna in %5: o la pinna contiene %2, o la cifra resta nelle %4 in %6 e queste lo perdono altrove; in ogni caso %7, nel riquadro della pinna, non può essere %2</translation>
    </message>
    <message>
        <source>%1 on %2 in %3, %4, with fins in %5: either a fin holds %2, or it keeps to %4 in %6 and they lose it elsewhere; either way %7, in the fins&apos; box, cannot be %2</source>
        <translation>%1 su %2 nelle %3, %4, con pinne in %5: o una pinna contiene %2, o la cifra resta nelle %4 in %6 e queste lo perdono altrove; in ogni caso %7, nel riquadro delle pinne, non può essere %2</translation>
    </message>
    <message>
        <source>%1 with no candidate</source>
        <translation>%1 senza candidati</translation>
    </message>
    <message>
        <source>no place for %1 in %2</source>
        <translation>%2 senza posto per %1</translation>
    </message>
    <message>
        <source>%1 can only be %2 (naked single)</source>
        <translation>%1 può essere solo %2 (single nudo)</translation>
    </message>
    <message>
        <source>Suppose %1 is %2: at once.</source>
        <translation>Supponiamo che %1 sia %2: subito.</translation>
    </message>
    <message>
        <source>Suppose %1 is %2:</source>
        <translation>Supponiamo che %1 sia %2:</translation>
    </message>
    <message>
        <source>If %1 is %2: at once.</source>
        <translation>Se %1 è %2: subito.</translation>
    </message>
    <message>
        <source>If %1 is %2:</source>
        <translation>Se %1 è %2:</translation>
    </message>
    <message>
        <source>%1 step</source>
        <translation>%1 passo</translation>
    </message>
    <message>
        <source>%1 steps</source>
        <translation>%1 passi</translation>
    </message>
    <message>
        <source>Forcing chain: if %1 were %2, the singles that follow (%3) would leave %4, so %1 cannot be %2</source>
        <translation>Catena forzante: se %1 fosse %2, i single che seguono (%3) lascerebbero %4, quindi %1 non può essere %2</translation>
    </message>
    <message>
        <source>That leaves %1: so %2 cannot be %3.</source>
        <translation>Questo lascia %1: quindi %2 non può essere %3.</translation>
    </message>
    <message>
        <source>from %1 (%2): whichever it holds</source>
        <translation>a partire da %1 (%2): qualunque cifra contenga</translation>
    </message>
    <message>
        <source>from the places of %1 in %2 (%3): wherever %1 goes</source>
        <translation>a partire dalle posizioni di %1 in %2 (%3): ovunque vada %1</translation>
    </message>
    <message>
        <source>Forcing chain %1, the singles that follow (%2) put %3 in %4, so that cell cannot be %5</source>
        <translation>Catena forzante %1, i single che seguono (%2) mettono %3 in %4, quindi quella cella non può essere %5</translation>
    </message>
    <message>
        <source>Either way %1 is %2, so it cannot be %3.</source>
        <translation>In ogni caso %1 è %2, quindi non può essere %3.</translation>
    </message>
    <message>
        <source>Forcing chain %1, the singles that follow (%2) take %3 from %4</source>
        <translation>Catena forzante %1, i single che seguono (%2) tolgono %3 da %4</translation>
    </message>
    <message>
        <source>Either way %1 cannot be %2.</source>
        <translation>In ogni caso %1 non può essere %2.</translation>
    </message>
    <message>
        <source>those rows</source>
        <translation>quelle righe</translation>
    </message>
    <message>
        <source>those columns</source>
        <translation>quelle colonne</translation>
    </message>
    <message>
        <source>if no fin holds %1, the digit keeps to %2 in %3, and %4 cannot be %1</source>
        <translation>se nessuna pinna contiene %1, la cifra resta in %2 su %3, e %4 non può essere %1</translation>
    </message>
    <message>
        <source>if no fin holds %1, then %2 holds it on one of %3; so one of %4 is %1</source>
        <translation>se nessuna pinna contiene %1, allora %2 lo contiene su una di %3; quindi una delle celle %4 è %1</translation>
    </message>
    <message>
        <source>if %1 is %2, then %3</source>
        <translation>se %1 è %2, allora %3</translation>
    </message>
    <message>
        <source>Kraken %1 on %2 in %3, %4, with a fin in %5: %6; so %7 cannot be %8</source>
        <translation>%1 Kraken su %2 nelle %3, %4, con una pinna in %5: %6; quindi %7 non può essere %8</translation>
    </message>
    <message>
        <source>Kraken %1 on %2 in %3, %4, with fins in %5: %6; so %7 cannot be %8</source>
        <translation>%1 Kraken su %2 nelle %3, %4, con pinne in %5: %6; quindi %7 non può essere %8</translation>
    </message>
    <message>
        <source>%1, and %2</source>
        <translation>%1, e %2</translation>
    </message>
    <message>
        <source>four</source>
        <translation>quattro</translation>
    </message>
    <message>
        <source>five</source>
        <translation>cinque</translation>
    </message>
    <message>
        <source>six</source>
        <translation>sei</translation>
    </message>
    <message>
        <source>seven</source>
        <translation>sette</translation>
    </message>
    <message>
        <source>eight</source>
        <translation>otto</translation>
    </message>
    <message>
        <source>nine</source>
        <translation>nove</translation>
    </message>
    <message>
        <source>Sue de Coq where %1 meets %2: %3 hold %4; with %5 in the row and %6 in the box, these %7 cells hold the %7 digits %8, each once; so %9</source>
        <translation>Sue de Coq dove %1 incontra %2: %3 contengono %4; con %5 nella riga e %6 nel riquadro, queste %7 celle contengono le %7 cifre %8, ciascuna una volta; quindi %9</translation>
    </message>
    <message>
        <source>Sue de Coq where %1 meets %2: %3 hold %4; with %5 in the column and %6 in the box, these %7 cells hold the %7 digits %8, each once; so %9</source>
        <translation>Sue de Coq dove %1 incontra %2: %3 contengono %4; con %5 nella colonna e %6 nel riquadro, queste %7 celle contengono le %7 cifre %8, ciascuna una volta; quindi %9</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 on %2 in %3, %4</source>
        <translation>%1 con %2 nelle %3, %4</translation>
    </message>
    <message>
        <source>Unique rectangle (type %1)</source>
        <translation>Rettangolo unico (tipo %1)</translation>
    </message>
    <message>
        <source>A puzzle with one solution never leaves four cells of two rows, two columns and two boxes holding just the same two digits: they could swap them.</source>
        <translation>Uno schema con una sola soluzione non lascia mai quattro celle di due righe, due colonne e due riquadri con le sole stesse due cifre: potrebbero scambiarsele.</translation>
    </message>
    <message>
        <source>%1: %2 cannot be %3, else the four cells could swap them</source>
        <translation>%1: %2 non può essere %3, altrimenti le quattro celle potrebbero scambiarsele</translation>
    </message>
    <message>
        <source>%1: %2 or %3 must be %4, so %5, seeing both, cannot be %4</source>
        <translation>%1: %2 o %3 deve essere %4, quindi %5, che le vede entrambe, non può essere %4</translation>
    </message>
    <message>
        <source>If neither were %1, the four cells would hold only %2 and could swap them for a second solution.</source>
        <translation>Se nessuna delle due fosse %1, le quattro celle conterrebbero solo %2 e potrebbero scambiarsele per una seconda soluzione.</translation>
    </message>
    <message>
        <source>%1: in %2, %3 can only go in %4, so neither can be %5, else the four cells could swap them</source>
        <translation>%1: in %2, %3 può andare solo in %4, quindi nessuna delle due può essere %5, altrimenti le quattro celle potrebbero scambiarsele</translation>
    </message>
    <message>
        <source>%1: with %2, its extra digits make a naked subset of %3 in %4, so %5 cannot be %6</source>
        <translation>%1: con %2, le sue cifre in più formano un sottoinsieme nudo di %3 in %4, quindi %5 non può essere %6</translation>
    </message>
    <message>
        <source>%1 and %2 must hold %3 between them, else the four cells could swap them.</source>
        <translation>%1 e %2 devono contenere %3 tra loro due, altrimenti le quattro celle potrebbero scambiarsele.</translation>
    </message>
    <message>
        <source>So they act as one cell holding %1: with %2, %3 digits keep to %3 places in %4.</source>
        <translation>Quindi agiscono come una sola cella che contiene %1: con %2, %3 cifre restano in %3 posti in %4.</translation>
    </message>
    <message>
        <source>%1: one of %2 must be %3, so %4, seeing all of them, cannot be %3</source>
        <translation>%1: una delle celle %2 deve essere %3, quindi %4, che le vede tutte, non può essere %3</translation>
    </message>
    <message>
        <source>If none of them were %1, the four cells would hold only %2 and could swap them for a second solution.</source>
        <translation>Se nessuna di esse fosse %1, le quattro celle conterrebbero solo %2 e potrebbero scambiarsele per una seconda soluzione.</translation>
    </message>
    <message>
        <source>%1: in %2, %3 can only go in the four cells, so neither %4 nor %5 can be %6, else the four cells could swap them</source>
        <translation>%1: nelle %2, %3 può andare solo nelle quattro celle, quindi né %4 né %5 può essere %6, altrimenti le quattro celle potrebbero scambiarsele</translation>
    </message>
    <message>
        <source>So %1 fills two opposite corners of the four cells. Were it in %2 and %3, %4 and %5 could only be %6, and the four cells would hold only %7.</source>
        <translation>Quindi la cifra %1 occupa due angoli opposti delle quattro celle. Se fosse in %2 e in %3, %4 e %5 potrebbero essere solo %6, e le quattro celle conterrebbero solo %7.</translation>
    </message>
    <message>
        <source>%1: %2 can only be %3, and in row %4 and in column %5, %6 can only go in the four cells, so %7 cannot be %8, else the four cells could swap them</source>
        <translation>%1: %2 può essere solo %3, e nella riga %4 e nella colonna %5, %6 può andare solo nelle quattro celle, quindi %7 non può essere %8, altrimenti le quattro celle potrebbero scambiarsele</translation>
    </message>
    <message>
        <source>Hidden rectangle</source>
        <translation>Rettangolo nascosto</translation>
    </message>
    <message>
        <source>Were %1 %2, %3 would go in %4 and in %5, leaving %6 to be %2: the four cells would hold only %7.</source>
        <translation>Se %1 fosse %2, la cifra %3 andrebbe in %4 e in %5, e %6 dovrebbe essere %2: le quattro celle conterrebbero solo %7.</translation>
    </message>
    <message>
        <source>column %1 or %2</source>
        <translation>colonna %1 o %2</translation>
    </message>
    <message>
        <source>row %1 or %2</source>
        <translation>riga %1 o %2</translation>
    </message>
    <message>
        <source>W-Wing: %1 and %2 can only be %3; the %4 of %5 (%6) sees one of them, which is then %7, so %8, seeing both, cannot be %7</source>
        <translation>W-Wing: %1 e %2 possono essere solo %3; la cifra %4 di %5 (%6) vede una delle due, che allora è %7, quindi %8, che le vede entrambe, non può essere %7</translation>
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
        <translation>Facile</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medio</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Difficile</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Esperto</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Ceck Input !</source>
        <translation>Controlla l’input !</translation>
    </message>
    <message>
        <source>Input Error</source>
        <translation>Errore di input</translation>
    </message>
    <message>
        <source>Grid not complete !</source>
        <translation>Schema non completo !</translation>
    </message>
    <message>
        <source>Bravo! The solution is correct.</source>
        <translation>Bravo! La soluzione è corretta.</translation>
    </message>
    <message>
        <source>The solution is not correct!</source>
        <translation>La soluzione non è corretta!</translation>
    </message>
    <message>
        <source>Check Input</source>
        <translation>Controlla l’input</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERRORE</translation>
    </message>
    <message>
        <source>INPUT ERROR</source>
        <translation>ERRORE DI INPUT</translation>
    </message>
    <message>
        <source>Input Error!</source>
        <translation>Errore di input!</translation>
    </message>
</context>
<context>
    <name>PictureCheckDialog</name>
    <message>
        <source>The grid as photographed, straightened</source>
        <translation>Lo schema come fotografato, raddrizzato</translation>
    </message>
    <message>
        <source>Check the Puzzle Read from the Picture</source>
        <translation>Controlla lo schema letto dall’immagine</translation>
    </message>
    <message>
        <source>Compare the grid with the picture and correct any cell by typing a digit, or clear it. Cells in yellow were hard to read.</source>
        <translation>Confronta lo schema con l’immagine e correggi una cella digitando una cifra, oppure svuotala. Le celle in giallo erano difficili da leggere.</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Carica</translation>
    </message>
    <message>
        <source>Row %1, column %2</source>
        <translation>Riga %1, colonna %2</translation>
    </message>
    <message>
        <source>Hard to read: check it against the picture.</source>
        <translation>Difficile da leggere: confrontala con l’immagine.</translation>
    </message>
    <message>
        <source>Digits in &lt;span style=&quot;color:%1&quot;&gt;blue&lt;/span&gt; were taken for your own numbers: they load as yours, the others as the puzzle&apos;s givens. Right-click a cell to switch it.</source>
        <translation>Le cifre in &lt;span style=&quot;color:%1&quot;&gt;blu&lt;/span&gt; sono state prese per i tuoi numeri: vengono caricate come tue, le altre come numeri dati del rompicapo. Fai clic destro su una casella per cambiarla.</translation>
    </message>
    <message>
        <source>All Givens</source>
        <translation>Tutti dati</translation>
    </message>
    <message>
        <source>Take every digit for one of the puzzle&apos;s givens.</source>
        <translation>Prendi ogni cifra come numero dato del rompicapo.</translation>
    </message>
    <message>
        <source>Your number</source>
        <translation>Il tuo numero</translation>
    </message>
    <message>
        <source>Given</source>
        <translation>Dato</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>The image file is too large to read (over 64 MB).</source>
        <translation>Il file immagine è troppo grande da leggere (oltre 64 MB).</translation>
    </message>
    <message>
        <source>The image is damaged or incomplete and could not be decoded.</source>
        <translation>L’immagine è danneggiata o incompleta e non è stato possibile decodificarla.</translation>
    </message>
    <message>
        <source>The file %1 could not be opened.</source>
        <translation>Impossibile aprire il file %1.</translation>
    </message>
    <message>
        <source>The file %1 could not be read.</source>
        <translation>Impossibile leggere il file %1.</translation>
    </message>
    <message>
        <source>The image could not be taken: it is empty or damaged.</source>
        <translation>Impossibile prendere l’immagine: è vuota o danneggiata.</translation>
    </message>
    <message>
        <source>%1 belongs to another build of Quilvane</source>
        <translation>%1 appartiene a un’altra compilazione di Quilvane</translation>
    </message>
    <message>
        <source>it is in none of %1</source>
        <translation>non si trova in nessuna di %1</translation>
    </message>
    <message>
        <source>The picture reader could not be loaded: %1.</source>
        <translation>Impossibile caricare il lettore di immagini: %1.</translation>
    </message>
    <message>
        <source>The image is damaged: its header gives no size.</source>
        <translation>L’immagine è danneggiata: la sua intestazione non indica alcuna dimensione.</translation>
    </message>
    <message>
        <source>The image is too small to hold a readable puzzle (%1 × %2 pixels; at least %3 × %3 needed).</source>
        <translation>L’immagine è troppo piccola per contenere uno schema leggibile (%1 × %2 pixel; ne servono almeno %3 × %3).</translation>
    </message>
    <message>
        <source>The image is too large to read (%1 × %2 pixels; at most %3 megapixels and %4 pixels a side).</source>
        <translation>L’immagine è troppo grande da leggere (%1 × %2 pixel; al massimo %3 megapixel e %4 pixel per lato).</translation>
    </message>
    <message>
        <source>This is not a picture Quilvane can read: PNG, JPEG, WebP and BMP images are.</source>
        <translation>Questa non è un’immagine che Quilvane sa leggere: legge immagini PNG, JPEG, WebP e BMP.</translation>
    </message>
    <message>
        <source>No Sudoku grid was found in the picture: the largest square in it holds too few digits.</source>
        <translation>Nell’immagine non è stato trovato alcuno schema di Sudoku: il quadrato più grande che contiene ha troppo poche cifre.</translation>
    </message>
    <message>
        <source>The digit reader is missing: %1 could not be loaded.</source>
        <translation>Manca il lettore di cifre: impossibile caricare %1.</translation>
    </message>
    <message>
        <source>No Sudoku grid was found in the picture.</source>
        <translation>Nell’immagine non è stato trovato alcuno schema di Sudoku.</translation>
    </message>
    <message>
        <source>The picture could not be read: %1</source>
        <translation>Impossibile leggere l’immagine: %1</translation>
    </message>
</context>
<context>
    <name>PlayerBoard</name>
    <message>
        <source>Paused</source>
        <translation>In pausa</translation>
    </message>
    <message>
        <source>Time %1</source>
        <translation>Tempo %1</translation>
    </message>
    <message>
        <source>Marks</source>
        <translation>Candidati</translation>
    </message>
    <message>
        <source>Sudoku grid</source>
        <translation>Schema del sudoku</translation>
    </message>
    <message>
        <source>Paused
Press P to go on</source>
        <translation>In pausa
Premi P per continuare</translation>
    </message>
    <message>
        <source>note %1</source>
        <translation>nota %1</translation>
    </message>
    <message>
        <source>marks %1</source>
        <translation>candidati %1</translation>
    </message>
    <message>
        <source>Row %1, column %2</source>
        <translation>Riga %1, colonna %2</translation>
    </message>
    <message>
        <source>paused</source>
        <translation>in pausa</translation>
    </message>
    <message>
        <source>Type a digit to put it in the selected cell; Shift+digit, or N for marking mode, toggles a mark. P pauses the clock. VALIDATE THE GRID locks a puzzle you typed in.</source>
        <translation>Digita una cifra per metterla nella cella scelta; Maiusc+cifra, o N per la modalità candidati, mette o toglie un candidato. P mette in pausa l’orologio. CONVALIDA LO SCHEMA blocca uno schema che hai digitato.</translation>
    </message>
</context>
<context>
    <name>PrintCommand</name>
    <message>
        <source>the new puzzles could not be made</source>
        <translation>impossibile creare i nuovi schemi</translation>
    </message>
    <message>
        <source>The puzzle on the command line</source>
        <translation>Lo schema sulla riga di comando</translation>
    </message>
    <message>
        <source>%1 holds %2 puzzles; --count N prints the first N (at most %3)</source>
        <translation>%1 contiene %2 schemi; --count N stampa i primi N (al massimo %3)</translation>
    </message>
    <message>
        <source>puzzle %1 has no single solution; none is printed for it</source>
        <translation>lo schema %1 non ha una soluzione unica; per esso non ne viene stampata nessuna</translation>
    </message>
    <message>
        <source>--level takes easy, medium, hard or expert, not %1</source>
        <translation>--level accetta easy, medium, hard o expert, non %1</translation>
    </message>
    <message>
        <source>--count takes a number from 1 to %1, not %2</source>
        <translation>--count accetta un numero da 1 a %1, non %2</translation>
    </message>
    <message>
        <source>--per-page takes 1, 2, 4 or 6, not %1</source>
        <translation>--per-page accetta 1, 2, 4 o 6, non %1</translation>
    </message>
    <message>
        <source>--print-pdf prints one FILE at a time, not %1</source>
        <translation>--print-pdf stampa un FILE alla volta, non %1</translation>
    </message>
    <message>
        <source>--print-pdf was given an empty FILE name</source>
        <translation>--print-pdf ha ricevuto un nome di FILE vuoto</translation>
    </message>
    <message>
        <source>--level is for new puzzles; the puzzles of FILE are printed as they are</source>
        <translation>--level vale per i nuovi schemi; gli schemi di FILE sono stampati così come sono</translation>
    </message>
    <message>
        <source>--print-pdf needs the name of the PDF file to write</source>
        <translation>--print-pdf richiede il nome del file PDF da scrivere</translation>
    </message>
    <message>
        <source>Write a booklet of puzzles to the PDF file OUT, with no display needed: new puzzles, or the puzzles of FILE.</source>
        <translation>Scrive un libretto di schemi nel file PDF USCITA, senza bisogno di schermo: nuovi schemi o gli schemi di FILE.</translation>
    </message>
    <message>
        <source>OUT</source>
        <translation>USCITA</translation>
    </message>
    <message>
        <source>With --print-pdf: how many new puzzles (1 to %1, %2 unless given), or the first N puzzles of FILE.</source>
        <translation>Con --print-pdf: quanti nuovi schemi (da 1 a %1, %2 se non indicato) o i primi N schemi di FILE.</translation>
    </message>
    <message>
        <source>With --print-pdf: the level of the new puzzles: easy, medium (unless given), hard or expert; several, joined by commas or given again, take turns.</source>
        <translation>Con --print-pdf: il livello dei nuovi schemi: easy, medium (se non indicato), hard o expert; più livelli, separati da virgole o ripetuti, si alternano.</translation>
    </message>
    <message>
        <source>LEVEL</source>
        <translation>LIVELLO</translation>
    </message>
    <message>
        <source>With --print-pdf: puzzles to a page: 1, 2, 4 or 6 (%1 unless given).</source>
        <translation>Con --print-pdf: schemi per pagina: 1, 2, 4 o 6 (%1 se non indicato).</translation>
    </message>
    <message>
        <source>With --print-pdf: the solutions at the end.</source>
        <translation>Con --print-pdf: le soluzioni alla fine.</translation>
    </message>
    <message>
        <source>--%1 goes with --print-pdf OUT.pdf</source>
        <translation>--%1 va usato con --print-pdf USCITA.pdf</translation>
    </message>
    <message>
        <source>%1 puzzle</source>
        <translation>%1 schema</translation>
    </message>
    <message>
        <source>%1 puzzles</source>
        <translation>%1 schemi</translation>
    </message>
    <message>
        <source>%1 page</source>
        <translation>%1 pagina</translation>
    </message>
    <message>
        <source>%1 pages</source>
        <translation>%1 pagine</translation>
    </message>
    <message>
        <source>Wrote %1 on %2 to %3.</source>
        <translation>File %3 scritto: %1 su %2.</translation>
    </message>
    <message>
        <source>Wrote %1 with solutions on %2 to %3.</source>
        <translation>File %3 scritto: %1 con le soluzioni su %2.</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>Puzzle</source>
        <translation>Schema</translation>
    </message>
    <message>
        <source>Solution</source>
        <translation>Soluzione</translation>
    </message>
    <message>
        <source>Making puzzle %1 of %2…</source>
        <translation>Creazione dello schema %1 di %2…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Print New Puzzles</source>
        <translation>Stampa nuovi schemi</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Pagina %1 di %2</translation>
    </message>
    <message>
        <source>%1 could not be written: %2.</source>
        <translation>Impossibile scrivere %1: %2.</translation>
    </message>
    <message>
        <source>Sudoku puzzles</source>
        <translation>Schemi di sudoku</translation>
    </message>
    <message>
        <source>%1 could not be written: the pages could not be drawn.</source>
        <translation>Impossibile scrivere %1: non è stato possibile disegnare le pagine.</translation>
    </message>
    <message>
        <source>%1 could not be written: the picture could not be drawn.</source>
        <translation>Impossibile scrivere %1: non è stato possibile disegnare l’immagine.</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Stampa…</translation>
    </message>
    <message>
        <source>Save as P&amp;DF…</source>
        <translation>Salva come P&amp;DF…</translation>
    </message>
    <message>
        <source>At the &amp;end</source>
        <translation>Alla &amp;fine</translation>
    </message>
    <message>
        <source>&amp;How many:</source>
        <translation>&amp;Quanti:</translation>
    </message>
    <message>
        <source>Levels:</source>
        <translation>Livelli:</translation>
    </message>
    <message>
        <source>&amp;To a page:</source>
        <translation>&amp;Per pagina:</translation>
    </message>
    <message>
        <source>Solutions:</source>
        <translation>Soluzioni:</translation>
    </message>
    <message>
        <source>Print Puzzle</source>
        <translation>Stampa lo schema</translation>
    </message>
    <message>
        <source>The puzzle &amp;alone: its givens</source>
        <translation>Solo lo &amp;schema: i numeri dati</translation>
    </message>
    <message>
        <source>As it &amp;stands: with your numbers and marks</source>
        <translation>&amp;Così com’è: con i tuoi numeri e candidati</translation>
    </message>
    <message>
        <source>Print Preview: %1</source>
        <translation>Anteprima di stampa: %1</translation>
    </message>
    <message>
        <source>%1 is of another version of Quilvane</source>
        <translation>%1 è di un’altra versione di Quilvane</translation>
    </message>
    <message>
        <source>Printing is not available: the print module could not be loaded (%1).</source>
        <translation>La stampa non è disponibile: impossibile caricare il modulo di stampa (%1).</translation>
    </message>
    <message>
        <source>Sudoku · %1</source>
        <translation>Sudoku · %1</translation>
    </message>
    <message>
        <source>P&amp;rint…</source>
        <translation>Stam&amp;pa…</translation>
    </message>
    <message>
        <source>Print &amp;New Puzzles…</source>
        <translation>Stampa &amp;nuovi schemi…</translation>
    </message>
    <message>
        <source>&amp;Export Picture…</source>
        <translation>&amp;Esporta immagine…</translation>
    </message>
    <message>
        <source>No new puzzles printed: cancelled</source>
        <translation>Nessun nuovo schema stampato: annullato</translation>
    </message>
    <message>
        <source>%1 Sudoku puzzles</source>
        <translation>%1 schemi di sudoku</translation>
    </message>
    <message>
        <source>Export Picture</source>
        <translation>Esporta immagine</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>Immagine PNG (*.png)</translation>
    </message>
    <message>
        <source>SVG picture (*.svg)</source>
        <translation>Immagine SVG (*.svg)</translation>
    </message>
    <message>
        <source>Saved the grid as %1.</source>
        <translation>Schema salvato come %1.</translation>
    </message>
    <message>
        <source>Printed %1.</source>
        <translation>%1 stampato.</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Salva come PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>File PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Saved %1.</source>
        <translation>%1 salvato.</translation>
    </message>
</context>
<context>
    <name>PuzzlePicker</name>
    <message>
        <source>%1 (line %2): %3</source>
        <translation>%1 (riga %2): %3</translation>
    </message>
    <message>
        <source>This file holds %1.</source>
        <translation>Questo file contiene %1.</translation>
    </message>
    <message>
        <source>Choose a Puzzle</source>
        <translation>Scegli uno schema</translation>
    </message>
    <message>
        <source>%1 Choose one:</source>
        <translation>%1 Scegline uno:</translation>
    </message>
</context>
<context>
    <name>Puzzles</name>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.webp *.bmp);;All files (*)</source>
        <translation>Immagini (*.png *.jpg *.jpeg *.webp *.bmp);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>No new puzzle: cancelled</source>
        <translation>Nessun nuovo schema: annullato</translation>
    </message>
    <message>
        <source>Making a new %1 puzzle…</source>
        <translation>Creazione di un nuovo schema (%1)…</translation>
    </message>
    <message>
        <source>Sudoku puzzles (*.txt *.sdk *.ss *.sudoku *.opensudoku *.csv);;All files (*)</source>
        <translation>Schemi di sudoku (*.txt *.sdk *.ss *.sudoku *.opensudoku *.csv);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Quilvane game, to carry on (*.txt)</source>
        <translation>Partita di Quilvane, da continuare (*.txt)</translation>
    </message>
    <message>
        <source>Puzzle on one line (*.txt)</source>
        <translation>Schema su una riga (*.txt)</translation>
    </message>
    <message>
        <source>SudoCue puzzle (*.sdk)</source>
        <translation>Schema SudoCue (*.sdk)</translation>
    </message>
    <message>
        <source>Open Puzzle</source>
        <translation>Apri schema</translation>
    </message>
    <message>
        <source>Save Puzzle As</source>
        <translation>Salva schema come</translation>
    </message>
    <message>
        <source>Open Picture</source>
        <translation>Apri immagine</translation>
    </message>
    <message>
        <source>&amp;Puzzle</source>
        <translation>&amp;Schema</translation>
    </message>
    <message>
        <source>New %1 Puzzle</source>
        <translation>Nuovo schema (%1)</translation>
    </message>
    <message>
        <source>&amp;Resume Last Game</source>
        <translation>&amp;Riprendi l’ultima partita</translation>
    </message>
    <message>
        <source>&amp;Open Puzzle…</source>
        <translation>&amp;Apri schema…</translation>
    </message>
    <message>
        <source>Open P&amp;icture…</source>
        <translation>Apri &amp;immagine…</translation>
    </message>
    <message>
        <source>&amp;Save Puzzle As…</source>
        <translation>&amp;Salva schema come…</translation>
    </message>
    <message>
        <source>&amp;Copy Puzzle</source>
        <translation>&amp;Copia schema</translation>
    </message>
    <message>
        <source>&amp;Paste Puzzle</source>
        <translation>Inco&amp;lla schema</translation>
    </message>
    <message>
        <source>New %1 puzzle with %2 givens.</source>
        <translation>Nuovo schema (%1) con %2 numeri dati.</translation>
    </message>
    <message>
        <source>Resumed your last game.</source>
        <translation>La tua ultima partita è ripresa.</translation>
    </message>
    <message>
        <source>Resume Last Game</source>
        <translation>Riprendi l’ultima partita</translation>
    </message>
    <message>
        <source>Stopped reading %1.</source>
        <translation>Lettura di %1 interrotta.</translation>
    </message>
    <message>
        <source>Read the puzzle from %1.</source>
        <translation>Schema letto da %1.</translation>
    </message>
    <message>
        <source>Opened %1.</source>
        <translation>%1 aperto.</translation>
    </message>
    <message>
        <source>Stopped reading the puzzle.</source>
        <translation>Lettura dello schema interrotta.</translation>
    </message>
    <message>
        <source>The puzzle on the command line</source>
        <translation>Lo schema sulla riga di comando</translation>
    </message>
    <message>
        <source>Puzzle from the command line.</source>
        <translation>Schema dalla riga di comando.</translation>
    </message>
    <message>
        <source>Saved %1.</source>
        <translation>%1 salvato.</translation>
    </message>
    <message>
        <source>Copied the puzzle.</source>
        <translation>Schema copiato.</translation>
    </message>
    <message>
        <source>Read the puzzle from the pasted picture.</source>
        <translation>Schema letto dall’immagine incollata.</translation>
    </message>
    <message>
        <source>The clipboard</source>
        <translation>Gli appunti</translation>
    </message>
    <message>
        <source>Pasted a puzzle.</source>
        <translation>Schema incollato.</translation>
    </message>
    <message>
        <source>Paste Puzzle</source>
        <translation>Incolla schema</translation>
    </message>
    <message>
        <source>Drop Puzzle</source>
        <translation>Rilascia schema</translation>
    </message>
    <message>
        <source>Read the puzzle from the dropped picture.</source>
        <translation>Schema letto dall’immagine rilasciata.</translation>
    </message>
    <message>
        <source>The dropped text</source>
        <translation>Il testo rilasciato</translation>
    </message>
    <message>
        <source>Dropped a puzzle.</source>
        <translation>Schema rilasciato.</translation>
    </message>
    <message>
        <source>Puzzle %1 of %2. %3</source>
        <translation>Schema %1 di %2. %3</translation>
    </message>
    <message>
        <source>Stopped reading the picture.</source>
        <translation>Lettura dell’immagine interrotta.</translation>
    </message>
    <message>
        <source>Picture Puzzle</source>
        <translation>Schema da immagine</translation>
    </message>
    <message>
        <source>%1 holds no puzzle that can be read.

%2</source>
        <translation>%1 non contiene alcuno schema leggibile.

%2</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>una cartella</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>una pipe con nome</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>un socket</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>un dispositivo</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>non un file normale</translation>
    </message>
    <message>
        <source>%1 could not be opened: %2.</source>
        <translation>Impossibile aprire %1: %2.</translation>
    </message>
    <message>
        <source>%1 is %2, not a puzzle file; only regular files are read.</source>
        <translation>%1 è %2, non un file di schemi; si leggono solo file normali.</translation>
    </message>
    <message>
        <source>%1 could not be read: %2.</source>
        <translation>Impossibile leggere %1: %2.</translation>
    </message>
    <message>
        <source>%1 could not be saved: %2. Nothing was changed.</source>
        <translation>Impossibile salvare %1: %2. Non è stato cambiato nulla.</translation>
    </message>
    <message>
        <source>Reading the puzzles…</source>
        <translation>Lettura degli schemi…</translation>
    </message>
    <message>
        <source>Reading the picture…</source>
        <translation>Lettura dell’immagine…</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(nessuno)</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Apri &amp;recenti</translation>
    </message>
    <message>
        <source>Making a puzzle to practise %1…</source>
        <translation>Creazione di uno schema per esercitarsi su: %1…</translation>
    </message>
    <message>
        <source>Practise a &amp;Technique</source>
        <translation>Esercitati su una &amp;tecnica</translation>
    </message>
    <message>
        <source>New puzzle to practise %1, with %2 givens.</source>
        <translation>Nuovo schema per esercitarsi su: %1, con %2 numeri dati.</translation>
    </message>
</context>
<context>
    <name>Reading</name>
    <message>
        <source>%1 cell in this row; a grid row needs 9</source>
        <translation>%1 cella in questa riga; una riga dello schema ne richiede 9</translation>
    </message>
    <message>
        <source>%1 cells in this row; a grid row needs 9</source>
        <translation>%1 celle in questa riga; una riga dello schema ne richiede 9</translation>
    </message>
    <message>
        <source>this game&apos;s data is not 81 digits</source>
        <translation>i dati di questa partita non sono 81 cifre</translation>
    </message>
    <message>
        <source>No puzzle found: this OpenSudoku collection holds no game</source>
        <translation>Nessuno schema trovato: questa raccolta OpenSudoku non contiene partite</translation>
    </message>
    <message>
        <source>Line %1, column %2</source>
        <translation>Riga %1, colonna %2</translation>
    </message>
    <message>
        <source>Line %1</source>
        <translation>Riga %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 is not a digit or an empty-cell mark</source>
        <translation>%1 non è una cifra né un segno di cella vuota</translation>
    </message>
    <message>
        <source>%1 cell; a puzzle line needs 81</source>
        <translation>%1 cella; una riga di schema ne richiede 81</translation>
    </message>
    <message>
        <source>%1 cells; a puzzle line needs 81</source>
        <translation>%1 celle; una riga di schema ne richiede 81</translation>
    </message>
    <message>
        <source>No puzzle found: there is no line of 81 cells and no grid of nine rows</source>
        <translation>Nessuno schema trovato: non c’è né una riga di 81 celle né una griglia di nove righe</translation>
    </message>
    <message>
        <source>%1 runs of 81 cells; which one is the puzzle is not plain</source>
        <translation>%1 sequenze di 81 celle; non è chiaro quale sia lo schema</translation>
    </message>
    <message>
        <source>nine dashes may be a row of empty cells or a ruling line, so the grid&apos;s rows are not plain; write its empty cells as &apos;.&apos; or &apos;0&apos;</source>
        <translation>nove trattini possono essere una riga di celle vuote o una linea di separazione, quindi le righe dello schema non sono chiare; scrivi le celle vuote come &apos;.&apos; o &apos;0&apos;</translation>
    </message>
    <message>
        <source>the grid that starts here has %1 row; a grid needs 9</source>
        <translation>la griglia che inizia qui ha %1 riga; una griglia ne richiede 9</translation>
    </message>
    <message>
        <source>the grid that starts here has %1 rows; a grid needs 9</source>
        <translation>la griglia che inizia qui ha %1 righe; una griglia ne richiede 9</translation>
    </message>
    <message>
        <source>%1 puzzle</source>
        <translation>%1 schema</translation>
    </message>
    <message>
        <source>%1 puzzles</source>
        <translation>%1 schemi</translation>
    </message>
    <message>
        <source>column %1: %2</source>
        <translation>colonna %1: %2</translation>
    </message>
    <message>
        <source>; line %1 skipped: %2</source>
        <translation>; riga %1 saltata: %2</translation>
    </message>
    <message>
        <source>; %1 skipped, the first on line %2: %3</source>
        <translation>; %1 saltate, la prima alla riga %2: %3</translation>
    </message>
    <message>
        <source>; read both as one-line puzzles and as nine-line grids</source>
        <translation>; letti sia come schemi su una riga sia come griglie di nove righe</translation>
    </message>
    <message>
        <source>This is not a text file</source>
        <translation>Questo non è un file di testo</translation>
    </message>
    <message>
        <source>The file is larger than %1 MB</source>
        <translation>Il file supera %1 MB</translation>
    </message>
    <message>
        <source>a space</source>
        <translation>uno spazio</translation>
    </message>
    <message>
        <source>a tab</source>
        <translation>una tabulazione</translation>
    </message>
    <message>
        <source>the control character %1</source>
        <translation>il carattere di controllo %1</translation>
    </message>
    <message>
        <source>Line %1: the statistics are damaged here: %2</source>
        <translation>Riga %1: qui le statistiche sono danneggiate: %2</translation>
    </message>
    <message>
        <source>counts are whole numbers of at most twelve digits</source>
        <translation>i conteggi sono numeri interi di al massimo dodici cifre</translation>
    </message>
    <message>
        <source>more puzzles solved than played</source>
        <translation>più schemi risolti che giocati</translation>
    </message>
    <message>
        <source>the last count says whether a puzzle is open: 0 or 1</source>
        <translation>l’ultimo conteggio dice se uno schema è aperto: 0 o 1</translation>
    </message>
    <message>
        <source>a streak is longer than the best one, or than the puzzles solved</source>
        <translation>una serie è più lunga della migliore, o degli schemi risolti</translation>
    </message>
    <message>
        <source>a line reads %1</source>
        <translation>una riga è della forma %1</translation>
    </message>
    <message>
        <source>the level is easy, medium, hard or expert</source>
        <translation>il livello è easy, medium, hard o expert</translation>
    </message>
    <message>
        <source>%1 appears twice</source>
        <translation>%1 compare due volte</translation>
    </message>
    <message>
        <source>The statistics file is larger than 64 KB</source>
        <translation>Il file delle statistiche supera 64 KB</translation>
    </message>
    <message>
        <source>the first line should read &quot;%1&quot;</source>
        <translation>la prima riga dovrebbe essere «%1»</translation>
    </message>
    <message>
        <source>The statistics file is empty</source>
        <translation>Il file delle statistiche è vuoto</translation>
    </message>
    <message>
        <source>the saved game is damaged here: %1</source>
        <translation>qui la partita salvata è danneggiata: %1</translation>
    </message>
    <message>
        <source>this game was saved in format %1, by a newer Quilvane; this version reads formats 1 to 3 only</source>
        <translation>questa partita è stata salvata nel formato %1 da un Quilvane più recente; questa versione legge solo i formati da 1 a 3</translation>
    </message>
    <message>
        <source>the line should read &quot;# Quilvane saved game, format 2&quot;</source>
        <translation>la riga dovrebbe essere «# Quilvane saved game, format 2»</translation>
    </message>
    <message>
        <source>help appears twice</source>
        <translation>help compare due volte</translation>
    </message>
    <message>
        <source>the line reads &quot;# help&quot;</source>
        <translation>la riga è «# help»</translation>
    </message>
    <message>
        <source>the line reads &quot;# time SECONDS&quot; or &quot;# level NAME&quot;</source>
        <translation>la riga è «# time SECONDI» o «# level NOME»</translation>
    </message>
    <message>
        <source>a level is named in lowercase letters</source>
        <translation>un livello si scrive in lettere minuscole</translation>
    </message>
    <message>
        <source>the time is a whole number of seconds, at most nine digits</source>
        <translation>il tempo è un numero intero di secondi, di al massimo nove cifre</translation>
    </message>
    <message>
        <source>a cell line reads &quot;# KIND rRcC TEXT&quot;</source>
        <translation>una riga di cella è «# TIPO rRcC TESTO»</translation>
    </message>
    <message>
        <source>a cell is given, entry, temporary or empty</source>
        <translation>una cella è given, entry, temporary o empty</translation>
    </message>
    <message>
        <source>cells are named r1c1 to r9c9</source>
        <translation>le celle si chiamano da r1c1 a r9c9</translation>
    </message>
    <message>
        <source>the cell text is not escaped properly</source>
        <translation>il testo della cella non è stato protetto correttamente</translation>
    </message>
    <message>
        <source>cell %1 appears twice</source>
        <translation>la cella %1 compare due volte</translation>
    </message>
    <message>
        <source>nothing may follow the end of the saved game on line %1</source>
        <translation>nulla può seguire la fine della partita salvata, alla riga %1</translation>
    </message>
    <message>
        <source>every line after the first starts with &apos;#&apos;</source>
        <translation>ogni riga dopo la prima inizia con «#»</translation>
    </message>
    <message>
        <source>the saved game stops here, before its closing &quot;# end&quot; line; the file may have been cut short</source>
        <translation>la partita salvata si interrompe qui, prima della riga finale «# end»; il file potrebbe essere stato troncato</translation>
    </message>
    <message>
        <source>The cells hold too much text to save: the file would be larger than %1 MB, too large to open again</source>
        <translation>Le celle contengono troppo testo per salvarle: il file supererebbe %1 MB, troppo per riaprirlo</translation>
    </message>
    <message>
        <source>The reading was stopped</source>
        <translation>La lettura è stata interrotta</translation>
    </message>
</context>
<context>
    <name>SearchRunner</name>
    <message>
        <source>Searching: %1 steps, %2, %3 of %4 cells filled</source>
        <translation>Ricerca: %1 passi, %2, %3 di %4 celle riempite</translation>
    </message>
    <message>
        <source>Solved in %1 steps (%2)</source>
        <translation>Risolto in %1 passi (%2)</translation>
    </message>
    <message>
        <source>No solution: every number was tried (%1 steps, %2)</source>
        <translation>Nessuna soluzione: provati tutti i numeri (%1 passi, %2)</translation>
    </message>
</context>
<context>
    <name>SpeedMenu</name>
    <message>
        <source>Watch Every Try</source>
        <translation>Mostra ogni tentativo</translation>
    </message>
    <message>
        <source>Gradual</source>
        <translation>Graduale</translation>
    </message>
    <message>
        <source>Full Speed</source>
        <translation>Massima velocità</translation>
    </message>
    <message>
        <source>&amp;Speed</source>
        <translation>&amp;Velocità</translation>
    </message>
</context>
<context>
    <name>StatisticsDialog</name>
    <message>
        <source>Played</source>
        <translation>Giocati</translation>
    </message>
    <message>
        <source>Solved</source>
        <translation>Risolti</translation>
    </message>
    <message>
        <source>Best Time</source>
        <translation>Tempo migliore</translation>
    </message>
    <message>
        <source>Average Time</source>
        <translation>Tempo medio</translation>
    </message>
    <message>
        <source>Solved Share</source>
        <translation>Quota risolti</translation>
    </message>
    <message>
        <source>Streak</source>
        <translation>Serie</translation>
    </message>
    <message>
        <source>Best Streak</source>
        <translation>Serie migliore</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiche</translation>
    </message>
</context>
<context>
    <name>Technique with article</name>
    <message>
        <source>a pointing pair</source>
        <translation>una coppia puntante</translation>
    </message>
    <message>
        <source>a box-line reduction</source>
        <translation>una riduzione riquadro-linea</translation>
    </message>
    <message>
        <source>a naked pair</source>
        <translation>una coppia nuda</translation>
    </message>
    <message>
        <source>a hidden pair</source>
        <translation>una coppia nascosta</translation>
    </message>
    <message>
        <source>a naked triple</source>
        <translation>una tripla nuda</translation>
    </message>
    <message>
        <source>a hidden triple</source>
        <translation>una tripla nascosta</translation>
    </message>
    <message>
        <source>a naked quad</source>
        <translation>una quartina nuda</translation>
    </message>
    <message>
        <source>a hidden quad</source>
        <translation>una quartina nascosta</translation>
    </message>
    <message>
        <source>an X-Wing</source>
        <translation>un X-Wing</translation>
    </message>
    <message>
        <source>an XY-Wing</source>
        <translation>un XY-Wing</translation>
    </message>
    <message>
        <source>an XYZ-Wing</source>
        <translation>un XYZ-Wing</translation>
    </message>
    <message>
        <source>a W-Wing</source>
        <translation>un W-Wing</translation>
    </message>
    <message>
        <source>a Swordfish</source>
        <translation>uno Swordfish</translation>
    </message>
    <message>
        <source>simple colouring</source>
        <translation>una colorazione semplice</translation>
    </message>
    <message>
        <source>a unique rectangle</source>
        <translation>un rettangolo unico</translation>
    </message>
    <message>
        <source>a BUG+1</source>
        <translation>un BUG+1</translation>
    </message>
    <message>
        <source>a finned X-Wing</source>
        <translation>un X-Wing con pinna</translation>
    </message>
    <message>
        <source>a finned Swordfish</source>
        <translation>uno Swordfish con pinna</translation>
    </message>
    <message>
        <source>a Jellyfish</source>
        <translation>un Jellyfish</translation>
    </message>
    <message>
        <source>a finned Jellyfish</source>
        <translation>un Jellyfish con pinna</translation>
    </message>
    <message>
        <source>a Sue de Coq</source>
        <translation>un Sue de Coq</translation>
    </message>
    <message>
        <source>an X-chain</source>
        <translation>una catena X</translation>
    </message>
    <message>
        <source>an XY-chain</source>
        <translation>una catena XY</translation>
    </message>
    <message>
        <source>an alternating inference chain</source>
        <translation>una catena a inferenze alternate</translation>
    </message>
    <message>
        <source>an ALS-XZ</source>
        <translation>un ALS-XZ</translation>
    </message>
    <message>
        <source>an ALS-XY-Wing</source>
        <translation>un ALS-XY-Wing</translation>
    </message>
    <message>
        <source>an ALS chain</source>
        <translation>una catena di ALS</translation>
    </message>
    <message>
        <source>a death blossom</source>
        <translation>un death blossom</translation>
    </message>
    <message>
        <source>a Kraken fish</source>
        <translation>un pesce Kraken</translation>
    </message>
    <message>
        <source>a forcing chain</source>
        <translation>una catena forzante</translation>
    </message>
</context>
<context>
    <name>Techniques</name>
    <message>
        <source>pointing pair</source>
        <translation>coppia puntante</translation>
    </message>
    <message>
        <source>box-line reduction</source>
        <translation>riduzione riquadro-linea</translation>
    </message>
    <message>
        <source>naked pair</source>
        <translation>coppia nuda</translation>
    </message>
    <message>
        <source>hidden pair</source>
        <translation>coppia nascosta</translation>
    </message>
    <message>
        <source>naked triple</source>
        <translation>tripla nuda</translation>
    </message>
    <message>
        <source>hidden triple</source>
        <translation>tripla nascosta</translation>
    </message>
    <message>
        <source>naked quad</source>
        <translation>quartina nuda</translation>
    </message>
    <message>
        <source>hidden quad</source>
        <translation>quartina nascosta</translation>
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
        <translation>colorazione semplice</translation>
    </message>
    <message>
        <source>unique rectangle</source>
        <translation>rettangolo unico</translation>
    </message>
    <message>
        <source>BUG+1</source>
        <translation>BUG+1</translation>
    </message>
    <message>
        <source>finned X-Wing</source>
        <translation>X-Wing con pinna</translation>
    </message>
    <message>
        <source>finned Swordfish</source>
        <translation>Swordfish con pinna</translation>
    </message>
    <message>
        <source>Jellyfish</source>
        <translation>Jellyfish</translation>
    </message>
    <message>
        <source>finned Jellyfish</source>
        <translation>Jellyfish con pinna</translation>
    </message>
    <message>
        <source>Sue de Coq</source>
        <translation>Sue de Coq</translation>
    </message>
    <message>
        <source>X-chain</source>
        <translation>catena X</translation>
    </message>
    <message>
        <source>XY-chain</source>
        <translation>catena XY</translation>
    </message>
    <message>
        <source>alternating inference chain</source>
        <translation>catena a inferenze alternate</translation>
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
        <translation>catena di ALS</translation>
    </message>
    <message>
        <source>death blossom</source>
        <translation>death blossom</translation>
    </message>
    <message>
        <source>Kraken fish</source>
        <translation>pesce Kraken</translation>
    </message>
    <message>
        <source>forcing chain</source>
        <translation>catena forzante</translation>
    </message>
</context>
<context>
    <name>Undo</name>
    <message>
        <source>Validate</source>
        <translation>Convalida</translation>
    </message>
    <message>
        <source>Computer Solution</source>
        <translation>Soluzione del computer</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>Azzeramento</translation>
    </message>
    <message>
        <source>Typing</source>
        <translation>Digitazione</translation>
    </message>
    <message>
        <source>Temporary Number</source>
        <translation>Numero provvisorio</translation>
    </message>
    <message>
        <source>Clearing</source>
        <translation>Cancellazione</translation>
    </message>
    <message>
        <source>Marking</source>
        <translation>Candidato</translation>
    </message>
    <message>
        <source>Fill In All Marks</source>
        <translation>Inserisci tutti i candidati</translation>
    </message>
    <message>
        <source>New Puzzle</source>
        <translation>Nuovo schema</translation>
    </message>
    <message>
        <source>Apply Hint</source>
        <translation>Applica il suggerimento</translation>
    </message>
</context>
<context>
    <name>Verdicts</name>
    <message>
        <source>This puzzle has no solution</source>
        <translation>Questo schema non ha soluzione</translation>
    </message>
    <message>
        <source>This puzzle has exactly one solution</source>
        <translation>Questo schema ha esattamente una soluzione</translation>
    </message>
    <message>
        <source>This puzzle has more than one solution</source>
        <translation>Questo schema ha più di una soluzione</translation>
    </message>
</context>
<context>
    <name>ViewMenu</name>
    <message>
        <source>&amp;Player&apos;s Board</source>
        <translation>&amp;Tavola del giocatore</translation>
    </message>
    <message>
        <source>&amp;Classic Board</source>
        <translation>Tavola &amp;classica</translation>
    </message>
    <message>
        <source>Highlight Row, Column and &amp;Box</source>
        <translation>Evidenzia riga, colonna e &amp;riquadro</translation>
    </message>
    <message>
        <source>Highlight Same &amp;Digit</source>
        <translation>Evidenzia la stessa &amp;cifra</translation>
    </message>
    <message>
        <source>Show Re&amp;peats</source>
        <translation>Mostra le ri&amp;petizioni</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Visualizza</translation>
    </message>
    <message>
        <source>&amp;Marking Mode (N)</source>
        <translation>Modalità &amp;candidati (N)</translation>
    </message>
    <message>
        <source>&amp;Remove Marks Automatically</source>
        <translation>&amp;Rimuovi i candidati automaticamente</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Enter, check and solve 9 x 9 Sudoku puzzles.</source>
        <translation>Inserisci, controlla e risolvi sudoku 9 × 9.</translation>
    </message>
    <message>
        <source>FILE | PUZZLE</source>
        <translation>FILE | SCHEMA</translation>
    </message>
    <message>
        <source>A puzzle file to open, or a puzzle of 81 cells (&apos;.&apos; or 0 for an empty cell).</source>
        <translation>Un file di schemi da aprire, o uno schema di 81 celle (&apos;.&apos; o 0 per una cella vuota).</translation>
    </message>
    <message>
        <source>[FILE | PUZZLE]</source>
        <translation>[FILE | SCHEMA]</translation>
    </message>
    <message>
        <source>The puzzle on the command line</source>
        <translation>Lo schema sulla riga di comando</translation>
    </message>
    <message>
        <source>no display to show the window on (neither DISPLAY nor WAYLAND_DISPLAY is set)</source>
        <translation>nessuno schermo su cui mostrare la finestra (né DISPLAY né WAYLAND_DISPLAY è impostata)</translation>
    </message>
</context>
<context>
    <name>quilvane::FmSudoku</name>
    <message>
        <source>Enter the numbers of a new puzzle and validate the grid. If you do not find the solution by yourself, validate and let the computer do the rest. It is possible to put in temporary numbers by double clicking on the corresponding cell.</source>
        <translation>Inserisci i numeri di un nuovo schema e convalidalo. Se non trovi la soluzione da solo, convalida e lascia che il computer faccia il resto. Con un doppio clic su una cella puoi inserire numeri provvisori.</translation>
    </message>
    <message>
        <source>The game could not be kept: %1</source>
        <translation>Impossibile conservare la partita: %1</translation>
    </message>
</context>
</TS>
