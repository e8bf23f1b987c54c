<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Cell lists</name>
    <message>
        <source>%1, and %2</source>
        <translation>%1, ainsi que %2</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1 ; %2</translation>
    </message>
</context>
<context>
    <name>ClassicBoard</name>
    <message>
        <source>Row %1, column %2</source>
        <translation>Ligne %1, colonne %2</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>EFFACER</translation>
    </message>
    <message>
        <source>VALIDATE THE GRID</source>
        <translation>VALIDER LA GRILLE</translation>
    </message>
    <message>
        <source>TEST YOUR SOLUTION</source>
        <translation>TESTER LA SOLUTION</translation>
    </message>
    <message>
        <source>COMPUTER SOLUTION</source>
        <translation>SOLUTION DE L’ORDINATEUR</translation>
    </message>
    <message>
        <source>QUIT</source>
        <translation>QUITTER</translation>
    </message>
</context>
<context>
    <name>DigitPad</name>
    <message>
        <source>Clear</source>
        <translation>Vider</translation>
    </message>
    <message>
        <source>Clear the selected cell (Delete)</source>
        <translation>Vider la case choisie (Suppr)</translation>
    </message>
    <message>
        <source>Marks</source>
        <translation>Candidats</translation>
    </message>
    <message>
        <source>Digits toggle marks (N)</source>
        <translation>Les chiffres ajoutent ou retirent des candidats (N)</translation>
    </message>
    <message>
        <source>%1, %2 to place</source>
        <translation>%1, encore %2 à placer</translation>
    </message>
    <message>
        <source>Place %1: %2 still to place</source>
        <translation>Placer %1 : encore %2 à placer</translation>
    </message>
</context>
<context>
    <name>EditMenu</name>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Édition</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>Copy as &amp;Picture</source>
        <translation>Copier comme &amp;image</translation>
    </message>
    <message>
        <source>&amp;Fill In All Marks</source>
        <translation>&amp;Noter tous les candidats</translation>
    </message>
    <message>
        <source>&amp;Apply Hint</source>
        <translation>Appli&amp;quer l’indice</translation>
    </message>
    <message>
        <source>&amp;Check</source>
        <translation>&amp;Vérifier</translation>
    </message>
    <message>
        <source>&amp;Pause (P)</source>
        <translation>&amp;Pause (P)</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Annuler : %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Rétablir : %1</translation>
    </message>
    <message>
        <source>This puzzle has no one solution to check the numbers against.</source>
        <translation>Cette grille n’a pas de solution unique à laquelle comparer les chiffres.</translation>
    </message>
    <message>
        <source>None of your numbers is wrong.</source>
        <translation>Aucun de vos chiffres n’est faux.</translation>
    </message>
    <message>
        <source>1 of your numbers is wrong.</source>
        <translation>1 de vos chiffres est faux.</translation>
    </message>
    <message>
        <source>%1 of your numbers are wrong.</source>
        <translation>%1 de vos chiffres sont faux.</translation>
    </message>
    <message>
        <source> Checking counts as help: no best time for this game.</source>
        <translation> La vérification compte comme une aide : pas de meilleur temps pour cette partie.</translation>
    </message>
    <message>
        <source>Applied: %1</source>
        <translation>Appliqué : %1</translation>
    </message>
</context>
<context>
    <name>FinishCard</name>
    <message>
        <source>Time %1</source>
        <translation>Temps %1</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Niveau %1</translation>
    </message>
    <message>
        <source>A new best time for %1!</source>
        <translation>Nouveau meilleur temps en %1 !</translation>
    </message>
    <message>
        <source>Best for %1 %2</source>
        <translation>Meilleur temps en %1 : %2</translation>
    </message>
    <message>
        <source>Solved with help: no best time</source>
        <translation>Résolue avec aide : pas de meilleur temps</translation>
    </message>
    <message>
        <source>Solved!</source>
        <translation>Résolue !</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>New %1 Puzzle</source>
        <translation>Nouvelle grille (%1)</translation>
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
        <translation>&amp;Recherche</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Indice</translation>
    </message>
    <message>
        <source>Show &amp;Mistakes</source>
        <translation>Afficher les &amp;erreurs</translation>
    </message>
    <message>
        <source>Mistakes are shown in red. Showing them counts as help: no best time for this game.</source>
        <translation>Les erreurs sont affichées en rouge. Cela compte comme une aide : pas de meilleur temps pour cette partie.</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;ide</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>&amp;Comment jouer</translation>
    </message>
    <message>
        <source>How to Play</source>
        <translation>Comment jouer</translation>
    </message>
    <message>
        <source>&amp;Keyboard</source>
        <translation>C&amp;lavier</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Clavier</translation>
    </message>
    <message>
        <source>&amp;Statistics</source>
        <translation>&amp;Statistiques</translation>
    </message>
    <message>
        <source>&amp;About Quilvane</source>
        <translation>À &amp;propos de Quilvane</translation>
    </message>
    <message>
        <source>About Quilvane</source>
        <translation>À propos de Quilvane</translation>
    </message>
    <message>
        <source>Your last game is kept: Puzzle &gt; Resume Last Game (Ctrl+R) brings it back.</source>
        <translation>Votre dernière partie est conservée : Grille &gt; Reprendre la dernière partie (Ctrl+R) la ramène.</translation>
    </message>
    <message>
        <source>Search stopped</source>
        <translation>Recherche arrêtée</translation>
    </message>
    <message>
        <source>Solved in %1, with help: no best time.</source>
        <translation>Résolue en %1, avec aide : pas de meilleur temps.</translation>
    </message>
    <message>
        <source>Solved in %1.</source>
        <translation>Résolue en %1.</translation>
    </message>
    <message>
        <source>&amp;Levels and Techniques</source>
        <translation>&amp;Niveaux et techniques</translation>
    </message>
    <message>
        <source>Levels and Techniques</source>
        <translation>Niveaux et techniques</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>The game is paused: press P to go on</source>
        <translation>La partie est en pause : appuyez sur P pour continuer</translation>
    </message>
</context>
<context>
    <name>GameFiles</name>
    <message>
        <source>it could not be renamed either</source>
        <translation>il n’a pas pu être renommé non plus</translation>
    </message>
    <message>
        <source>it was set aside as %1</source>
        <translation>il a été mis de côté sous le nom %1</translation>
    </message>
    <message>
        <source>%1 could not be read (%2); %3.</source>
        <translation>%1 n’a pas pu être lu (%2) ; %3.</translation>
    </message>
    <message>
        <source>The folder %1 could not be made.</source>
        <translation>Le dossier %1 n’a pas pu être créé.</translation>
    </message>
    <message>
        <source>The last game</source>
        <translation>La dernière partie</translation>
    </message>
    <message>
        <source>it holds no saved game</source>
        <translation>il ne contient aucune partie enregistrée</translation>
    </message>
    <message>
        <source>%1 could not be removed.</source>
        <translation>%1 n’a pas pu être supprimé.</translation>
    </message>
    <message>
        <source>The statistics</source>
        <translation>Les statistiques</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Enter a puzzle.&lt;/b&gt; Click a cell and type its number, or take one from the Puzzle menu: a new puzzle at one of four levels, a file, or the clipboard.&lt;/p&gt;&lt;p&gt;&lt;b&gt;VALIDATE THE GRID&lt;/b&gt; locks every cell that holds a number (the givens) and reports &quot;Input Error!&quot; if a number repeats in a row, column or box. The status line then says how many solutions the puzzle has and, with one, the hardest step the hints need for it.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Temporary numbers.&lt;/b&gt; Double-click a cell to show its number small, as a pencil mark: every check ignores it. Double clicks alternate between small and full size, whichever cells they hit.&lt;/p&gt;&lt;p&gt;&lt;b&gt;TEST YOUR SOLUTION&lt;/b&gt; judges the grid as it stands. &lt;b&gt;Search &amp;gt; Hint&lt;/b&gt; tells you what to do next and why, from singles to forcing chains, and rings the pattern in orange and the cells that lose a candidate in blue.&lt;/p&gt;&lt;p&gt;&lt;b&gt;COMPUTER SOLUTION&lt;/b&gt; fills the free cells by trying 1 to 9 in each and stepping back when a cell runs out. Search &amp;gt; Speed sets how fast you watch it. &lt;b&gt;RESET&lt;/b&gt; empties the grid; &lt;b&gt;QUIT&lt;/b&gt; ends the program.&lt;/p&gt;&lt;p&gt;&lt;b&gt;The Player&apos;s Board&lt;/b&gt; (View menu) keeps real pencil marks: Shift+digit, or N for marking mode, or a right click on a free cell. Edit &amp;gt; Fill In All Marks writes every candidate. Hints there work on your marks, one step at a time, and Edit &amp;gt; Apply Hint does what the hint says. A clock shows the time spent on the puzzle; &lt;b&gt;P&lt;/b&gt; pauses it, hiding the grid, and nothing changes until you go on. The game ends as soon as the grid is solved, with a card that tells your time and your best.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Help, honestly counted.&lt;/b&gt; A hint that tells a digit outright, Edit &amp;gt; Check, View &amp;gt; Show Mistakes and the computer&apos;s solution all count as help: such a game still ends, but earns no best time. Help &amp;gt; Statistics shows, for each level, the puzzles played and solved, the best and average times and your streaks. Your game is kept when you close the window and comes back with Puzzle &amp;gt; Resume Last Game.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Saisir une grille.&lt;/b&gt; Cliquez sur une case et tapez son chiffre, ou prenez-en une dans le menu Grille : une nouvelle grille de l’un des quatre niveaux, un fichier ou le presse-papiers.&lt;/p&gt;&lt;p&gt;&lt;b&gt;VALIDER LA GRILLE&lt;/b&gt; verrouille chaque case qui contient un chiffre (les chiffres donnés) et signale « Erreur de saisie ! » si un chiffre se répète dans une ligne, une colonne ou un bloc. La ligne d’état indique ensuite combien de solutions la grille a et, s’il n’y en a qu’une, l’étape la plus difficile dont les indices ont besoin.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Chiffres provisoires.&lt;/b&gt; Double-cliquez sur une case pour afficher son chiffre en petit, comme une note au crayon : aucune vérification n’en tient compte. Les doubles clics alternent entre petit et grand, quelle que soit la case touchée.&lt;/p&gt;&lt;p&gt;&lt;b&gt;TESTER LA SOLUTION&lt;/b&gt; juge la grille telle qu’elle est. &lt;b&gt;Recherche &amp;gt; Indice&lt;/b&gt; vous dit quoi faire ensuite et pourquoi, des singletons aux chaînes forcées, entoure le motif en orange et en bleu les cases qui perdent un candidat.&lt;/p&gt;&lt;p&gt;&lt;b&gt;SOLUTION DE L’ORDINATEUR&lt;/b&gt; remplit les cases libres en essayant 1 à 9 dans chacune et revient en arrière quand une case n’a plus de chiffre. Recherche &amp;gt; Vitesse règle la vitesse à laquelle vous la suivez. &lt;b&gt;EFFACER&lt;/b&gt; vide la grille ; &lt;b&gt;QUITTER&lt;/b&gt; ferme le programme.&lt;/p&gt;&lt;p&gt;Le &lt;b&gt;Plateau du joueur&lt;/b&gt; (menu Affichage) gère de vraies notes au crayon : Maj+chiffre, le mode candidats avec N, ou un clic droit sur une case libre. Édition &amp;gt; Noter tous les candidats écrit chaque candidat. Les indices y travaillent sur vos candidats, une étape à la fois, et Édition &amp;gt; Appliquer l’indice fait ce que dit l’indice. Un chronomètre montre le temps passé sur la grille ; &lt;b&gt;P&lt;/b&gt; le met en pause en cachant la grille, et rien ne change tant que vous ne reprenez pas. La partie se termine dès que la grille est résolue, avec une carte qui donne votre temps et votre meilleur temps.&lt;/p&gt;&lt;p&gt;&lt;b&gt;L’aide, comptée honnêtement.&lt;/b&gt; Un indice qui donne directement un chiffre, Édition &amp;gt; Vérifier, Affichage &amp;gt; Afficher les erreurs et la solution de l’ordinateur comptent comme une aide : la partie se termine quand même, mais sans meilleur temps. Aide &amp;gt; Statistiques montre, pour chaque niveau, les grilles jouées et résolues, le meilleur temps, le temps moyen et vos séries. Votre partie est conservée quand vous fermez la fenêtre et revient avec Grille &amp;gt; Reprendre la dernière partie.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Tab&lt;/b&gt; moves through the cells row by row, then COMPUTER SOLUTION (when available), RESET, QUIT, VALIDATE THE GRID and TEST YOUR SOLUTION. &lt;b&gt;Space&lt;/b&gt; or &lt;b&gt;Enter&lt;/b&gt; presses the focused button.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Up&lt;/b&gt; and &lt;b&gt;Down&lt;/b&gt; move to the free cell above or below. &lt;b&gt;Left&lt;/b&gt; and &lt;b&gt;Right&lt;/b&gt; move the caret, and past the ends of a cell&apos;s text to the previous or next free cell. Each move selects the cell&apos;s text, so a digit typed replaces it.&lt;/p&gt;&lt;p&gt;Only the digits 1 to 9 are expected in a cell: any other character brings up the warning &quot;Ceck Input !&quot;, and takes effect once you dismiss it.&lt;/p&gt;&lt;p&gt;On the &lt;b&gt;Player&apos;s Board&lt;/b&gt; (View menu) no key is warned about. Click a cell or use the &lt;b&gt;arrows&lt;/b&gt;, &lt;b&gt;Home&lt;/b&gt; and &lt;b&gt;End&lt;/b&gt; to select it; a digit replaces its number; &lt;b&gt;Backspace&lt;/b&gt;, &lt;b&gt;Delete&lt;/b&gt;, &lt;b&gt;0&lt;/b&gt; and &lt;b&gt;Space&lt;/b&gt; clear it. &lt;b&gt;Shift+digit&lt;/b&gt; toggles a mark, &lt;b&gt;N&lt;/b&gt; switches marking mode (digits then toggle marks), a right click opens a picker of marks, and &lt;b&gt;P&lt;/b&gt; pauses the clock, hiding the grid until you press it again.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Ctrl+1&lt;/b&gt; to &lt;b&gt;Ctrl+4&lt;/b&gt;: a new puzzle, Easy to Expert. &lt;b&gt;Ctrl+O&lt;/b&gt; open, &lt;b&gt;Ctrl+Shift+O&lt;/b&gt; read one from a picture, &lt;b&gt;Ctrl+S&lt;/b&gt; save, &lt;b&gt;Ctrl+Shift+C&lt;/b&gt; copy the puzzle, &lt;b&gt;Ctrl+Shift+V&lt;/b&gt; paste one (text or a picture), &lt;b&gt;Ctrl+P&lt;/b&gt; print. &lt;b&gt;Ctrl+H&lt;/b&gt;: a hint; &lt;b&gt;Ctrl+Shift+H&lt;/b&gt;: apply it; &lt;b&gt;Ctrl+K&lt;/b&gt;: check how many numbers are wrong.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Ctrl+Z&lt;/b&gt; undo, &lt;b&gt;Ctrl+Shift+Z&lt;/b&gt; or &lt;b&gt;Ctrl+Y&lt;/b&gt; redo, in a cell too. &lt;b&gt;Ctrl+R&lt;/b&gt;: resume the last game.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Tab&lt;/b&gt; parcourt les cases ligne par ligne, puis SOLUTION DE L’ORDINATEUR (si disponible), EFFACER, QUITTER, VALIDER LA GRILLE et TESTER LA SOLUTION. &lt;b&gt;Espace&lt;/b&gt; ou &lt;b&gt;Entrée&lt;/b&gt; appuie sur le bouton qui a le focus.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Haut&lt;/b&gt; et &lt;b&gt;Bas&lt;/b&gt; vont à la case libre au-dessus ou en dessous. &lt;b&gt;Gauche&lt;/b&gt; et &lt;b&gt;Droite&lt;/b&gt; déplacent le curseur et, au-delà du texte de la case, vont à la case libre précédente ou suivante. Chaque déplacement sélectionne le texte de la case : un chiffre tapé le remplace.&lt;/p&gt;&lt;p&gt;Seuls les chiffres 1 à 9 sont attendus dans une case : tout autre caractère fait apparaître l’avertissement « Vérifiez la saisie ! », puis prend effet une fois celui-ci fermé.&lt;/p&gt;&lt;p&gt;Sur le &lt;b&gt;Plateau du joueur&lt;/b&gt; (menu Affichage), aucune touche n’est signalée. Cliquez sur une case ou choisissez-la avec les &lt;b&gt;flèches&lt;/b&gt;, &lt;b&gt;Début&lt;/b&gt; et &lt;b&gt;Fin&lt;/b&gt; ; un chiffre remplace son contenu ; &lt;b&gt;Retour arrière&lt;/b&gt;, &lt;b&gt;Suppr&lt;/b&gt;, &lt;b&gt;0&lt;/b&gt; et &lt;b&gt;Espace&lt;/b&gt; la vident. &lt;b&gt;Maj+chiffre&lt;/b&gt; ajoute ou retire un candidat, &lt;b&gt;N&lt;/b&gt; bascule le mode candidats (les chiffres notent alors des candidats), un clic droit ouvre un sélecteur de candidats, et &lt;b&gt;P&lt;/b&gt; met le chronomètre en pause en cachant la grille jusqu’à ce que vous appuyiez de nouveau.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Ctrl+1&lt;/b&gt; à &lt;b&gt;Ctrl+4&lt;/b&gt; : une nouvelle grille, de Facile à Expert. &lt;b&gt;Ctrl+O&lt;/b&gt; ouvrir, &lt;b&gt;Ctrl+Maj+O&lt;/b&gt; lire une grille sur une image, &lt;b&gt;Ctrl+S&lt;/b&gt; enregistrer, &lt;b&gt;Ctrl+Maj+C&lt;/b&gt; copier la grille, &lt;b&gt;Ctrl+Maj+V&lt;/b&gt; en coller une (texte ou image), &lt;b&gt;Ctrl+P&lt;/b&gt; imprimer. &lt;b&gt;Ctrl+H&lt;/b&gt; : un indice ; &lt;b&gt;Ctrl+Maj+H&lt;/b&gt; : l’appliquer ; &lt;b&gt;Ctrl+K&lt;/b&gt; : compter les chiffres faux.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Ctrl+Z&lt;/b&gt; annuler, &lt;b&gt;Ctrl+Maj+Z&lt;/b&gt; ou &lt;b&gt;Ctrl+Y&lt;/b&gt; rétablir, aussi dans une case. &lt;b&gt;Ctrl+R&lt;/b&gt; : reprendre la dernière partie.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;New puzzles and the status line&apos;s rating use one scale: a puzzle&apos;s level is that of the hardest step the hints need for it. Puzzle &amp;gt; Practise a Technique makes a puzzle whose hardest step is the one you choose.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Les nouvelles grilles et l’évaluation de la ligne d’état suivent une même échelle : le niveau d’une grille est celui de l’étape la plus difficile dont les indices ont besoin. Grille &amp;gt; S’exercer à une technique crée une grille dont l’étape la plus difficile est celle que vous choisissez.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>singles only (naked and hidden)</source>
        <translation>les singletons seulement (nus et cachés)</translation>
    </message>
    <message>
        <source>what the levels below need, and %1</source>
        <translation>ce que demandent les niveaux inférieurs, et %1</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Quilvane %1&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Enter, check and solve 9 &amp;times; 9 Sudoku puzzles.&lt;/p&gt;&lt;p&gt;Free software under the GNU General Public License, version 3 or (at your option) any later version (GPL-3.0-or-later). It comes with no warranty.&lt;/p&gt;&lt;p&gt;New puzzles are made with qqwing, by Stephen Ostermiller (GPL-2.0-or-later), and rated by Quilvane&apos;s own hints.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Quilvane %1&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Saisir, vérifier et résoudre des grilles de sudoku 9 &amp;times; 9.&lt;/p&gt;&lt;p&gt;Logiciel libre sous la licence publique générale GNU, version 3 ou (à votre choix) toute version ultérieure (GPL-3.0-or-later). Il est fourni sans aucune garantie.&lt;/p&gt;&lt;p&gt;Les nouvelles grilles sont créées avec qqwing, de Stephen Ostermiller (GPL-2.0-or-later), et évaluées par les propres indices de Quilvane.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>HintActions</name>
    <message>
        <source>Details…</source>
        <translation>Détails…</translation>
    </message>
    <message>
        <source>Fill In Marks</source>
        <translation>Noter les candidats</translation>
    </message>
    <message>
        <source>Hint in Full</source>
        <translation>L’indice en entier</translation>
    </message>
</context>
<context>
    <name>Hints</name>
    <message>
        <source>rows %1</source>
        <translation>lignes %1</translation>
    </message>
    <message>
        <source>columns %1</source>
        <translation>colonnes %1</translation>
    </message>
    <message>
        <source>%1: in %2, %3 can only go in %4, so %5 cannot be %6</source>
        <translation>%1 : en %2, %3 ne peut aller qu’en %4, donc %6 est exclu de %5</translation>
    </message>
    <message>
        <source>, so no hint can be sure</source>
        <translation>, donc aucun indice ne peut être sûr</translation>
    </message>
    <message>
        <source>The grid is complete: every number is right</source>
        <translation>La grille est complète : tous les chiffres sont justes</translation>
    </message>
    <message>
        <source>%1 holds %2, but the solution has %3 there</source>
        <translation>%1 contient %2, mais la solution y a %3</translation>
    </message>
    <message>
        <source>No simple step is left: %1 is %2</source>
        <translation>Plus aucune étape simple : %1 vaut %2</translation>
    </message>
    <message>
        <source>No single is left: the next step needs %1; fill in the marks (Edit &gt; Fill In All Marks) to see it</source>
        <translation>Plus de singleton : l’étape suivante demande %1 ; notez les candidats (Édition &gt; Noter tous les candidats) pour la voir</translation>
    </message>
    <message>
        <source>and</source>
        <translation>et</translation>
    </message>
    <message>
        <source>or</source>
        <translation>ou</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>ligne %1</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>colonne %1</translation>
    </message>
    <message>
        <source>box %1</source>
        <translation>bloc %1</translation>
    </message>
    <message>
        <source>the digit %1</source>
        <translation>le chiffre %1</translation>
    </message>
    <message>
        <source>the digits %1</source>
        <translation>les chiffres %1</translation>
    </message>
    <message>
        <source>%1 has no mark %2, but the solution has %2 there</source>
        <translation>%1 n’a pas de candidat %2, mais la solution y a un %2</translation>
    </message>
    <message>
        <source>%1 holds %2, so %3, which sees it, cannot be %2</source>
        <translation>%1 contient %2, donc %2 est exclu de %3, qui le voit</translation>
    </message>
    <message>
        <source>%1 holds %2, so %3, which see it, cannot be %2</source>
        <translation>%1 contient %2, donc %2 est exclu de %3, qui le voient</translation>
    </message>
    <message>
        <source>Beyond the hints: needs a guess</source>
        <translation>Au-delà des indices : il faut deviner</translation>
    </message>
    <message>
        <source>%1: singles are enough</source>
        <translation>%1 : les singletons suffisent</translation>
    </message>
    <message>
        <source>%1: needs %2</source>
        <translation>%1 : demande %2</translation>
    </message>
    <message>
        <source>In %1, %2 can only go in %3 (hidden single)</source>
        <translation>%1 : %2 ne peut aller qu’en %3 (singleton caché)</translation>
    </message>
    <message>
        <source>%1 can only be %2: it has no other mark (naked single)</source>
        <translation>%1 ne peut être que %2 : la case n’a pas d’autre candidat (singleton nu)</translation>
    </message>
    <message>
        <source>%1 can only be %2: every other number is in its row, column or box (naked single)</source>
        <translation>%1 ne peut être que %2 : tous les autres chiffres sont déjà dans sa ligne, sa colonne ou son bloc (singleton nu)</translation>
    </message>
    <message>
        <source>the cells %1</source>
        <translation>les cases %1</translation>
    </message>
    <message>
        <source>In %1, %2 can only be %3, so %4 cannot be %3 (%5)</source>
        <translation>%1 : %2 ne peuvent contenir que %3, donc %3 est exclu de %4 (%5)</translation>
    </message>
    <message>
        <source>In %1, %2 can only go in %3, so those cells cannot be %4 (%5)</source>
        <translation>%1 : %2 ne peuvent aller qu’en %3, donc %4 est exclu de ces cases (%5)</translation>
    </message>
    <message>
        <source>In %1, %2 can only go in %3, so %4 cannot be %5 (%6)</source>
        <translation>%1 : %2 ne peut aller qu’en %3, donc %5 est exclu de %4 (%6)</translation>
    </message>
    <message>
        <source>box-line reduction</source>
        <translation>réduction bloc-ligne</translation>
    </message>
    <message>
        <source>pointing pair</source>
        <translation>paire pointante</translation>
    </message>
    <message>
        <source>pointing triple</source>
        <translation>triplet pointant</translation>
    </message>
    <message>
        <source>%1 with pivot %2: if it is %3, %4 is %5; if %6, %7 is %5; else it is %5 itself; so %8, seeing all three, cannot be %5</source>
        <translation>%1 de pivot %2 : s’il vaut %3, %4 vaut %5 ; s’il vaut %6, %7 vaut %5 ; sinon il vaut lui-même %5 ; donc %5 est exclu de %8, qui voit les trois</translation>
    </message>
    <message>
        <source>%1 with pivot %2: if it is %3, %4 is %5; if %6, %7 is %5; so %8, seeing both, cannot be %5</source>
        <translation>%1 de pivot %2 : s’il vaut %3, %4 vaut %5 ; s’il vaut %6, %7 vaut %5 ; donc %5 est exclu de %8, qui voit les deux</translation>
    </message>
    <message>
        <source>set %1 (%2: %3)</source>
        <translation>l’ensemble %1 (%2 : %3)</translation>
    </message>
    <message>
        <source>Set A: %1 hold only %2, %3 digits in %4 cells: without one of them, the others are all placed there.</source>
        <translation>Ensemble A : %1 ne contiennent que %2, soit %3 chiffres pour %4 cases : sans l’un d’eux, tous les autres y sont placés.</translation>
    </message>
    <message>
        <source>Set B: %1 hold only %2, %3 digits in %4 cells: without one of them, the others are all placed there.</source>
        <translation>Ensemble B : %1 ne contiennent que %2, soit %3 chiffres pour %4 cases : sans l’un d’eux, tous les autres y sont placés.</translation>
    </message>
    <message>
        <source>Every %1 of set A sees every %1 of set B, so at most one set holds %1; the other holds all its other digits, %2 among them.</source>
        <translation>Chaque %1 de l’ensemble A voit chaque %1 de l’ensemble B, donc un ensemble au plus contient le %1 ; l’autre contient tous ses autres chiffres, dont le %2.</translation>
    </message>
    <message>
        <source>So set A or set B holds %1, and a cell seeing every %1 of both cannot be %1.</source>
        <translation>Donc l’ensemble A ou l’ensemble B contient le %1, et le %1 est exclu de toute case qui voit chaque %1 des deux.</translation>
    </message>
    <message>
        <source>ALS-XZ: set A (%1) and set B (%2) cannot both hold %3, so one of them holds %4: %5, seeing every %4 in them, cannot be %4</source>
        <translation>ALS-XZ : l’ensemble A (%1) et l’ensemble B (%2) ne peuvent pas contenir tous deux le %3, donc l’un d’eux contient le %4 : le %4 est exclu de %5, qui voit chaque %4 qu’ils contiennent</translation>
    </message>
    <message>
        <source>%1 either way</source>
        <translation>%1 dans tous les cas</translation>
    </message>
    <message>
        <source>either %1 or %2</source>
        <translation>soit %1, soit %2</translation>
    </message>
    <message>
        <source>ALS chain: if %1, then %2; so %3, and %4</source>
        <translation>Chaîne d’ALS : si %1, alors %2 ; donc %3, et %4</translation>
    </message>
    <message>
        <source>ALS-XY-Wing: %1, %2 and %3 each hold one digit more than they have cells; A and B cannot both hold %4, nor can B and C both hold %5; were %6 in neither A nor C, A would hold %4, B would then hold %5, and C would be left too few digits; so A or C holds %6, and %7, seeing every %6 in them, cannot be %6</source>
        <translation>ALS-XY-Wing : %1, %2 et %3 contiennent chacun un chiffre de plus qu’ils n’ont de cases ; A et B ne peuvent pas contenir tous deux le %4, ni B et C tous deux le %5 ; si le %6 n’était ni dans A ni dans C, A contiendrait le %4, B contiendrait alors le %5, et il resterait trop peu de chiffres à C ; donc A ou C contient le %6, et le %6 est exclu de %7, qui voit chaque %6 qu’ils contiennent</translation>
    </message>
    <message>
        <source>BUG+1: every empty cell but %1 holds two candidates, and every digit has two places in each row, column and box it is missing from, but %2, which has three around %1; if %1 were not %2, every cell and unit would be left a pair that could be filled in two ways, and the puzzle would have a second solution; so %1 is %2 and cannot be %3</source>
        <translation>BUG+1 : toutes les cases vides sauf %1 ont deux candidats, et chaque chiffre a deux places dans chaque ligne, colonne et bloc où il manque, sauf le %2, qui en a trois autour de %1 ; si %1 ne valait pas %2, chaque case et chaque unité garderait une paire à remplir de deux façons, et la grille aurait une seconde solution ; donc %1 vaut %2 et %3 y est exclu</translation>
    </message>
    <message>
        <source>%1 is %2</source>
        <translation>%1 vaut %2</translation>
    </message>
    <message>
        <source>%1 is not %2</source>
        <translation>%1 ne vaut pas %2</translation>
    </message>
    <message>
        <source>%1 is in %2</source>
        <translation>%1 est en %2</translation>
    </message>
    <message>
        <source>%1 is not in %2</source>
        <translation>%1 n’est pas en %2</translation>
    </message>
    <message>
        <source>%1 is left with %2, so %3</source>
        <translation>%1 ne garde que %2, donc %3</translation>
    </message>
    <message>
        <source>%1, so %2</source>
        <translation>%1, donc %2</translation>
    </message>
    <message>
        <source>%1 cannot be %2</source>
        <translation>%2 est exclu de %1</translation>
    </message>
    <message>
        <source>the only candidates of %1 are %2</source>
        <translation>les seuls candidats de %1 sont %2</translation>
    </message>
    <message>
        <source>a cell holds one digit</source>
        <translation>une case ne contient qu’un chiffre</translation>
    </message>
    <message>
        <source>the only places of %1 in %2</source>
        <translation>les seules places du %1 en %2</translation>
    </message>
    <message>
        <source>both in %1</source>
        <translation>toutes deux en %1</translation>
    </message>
    <message>
        <source>each sees the other</source>
        <translation>elles se voient</translation>
    </message>
    <message>
        <source>%1, so %2 (%3).</source>
        <translation>%1, donc %2 (%3).</translation>
    </message>
    <message>
        <source>So either %1 or %2, and %3.</source>
        <translation>Donc soit %1, soit %2, et %3.</translation>
    </message>
    <message>
        <source>%1: either %2 or %3 (a chain of %4 links joins them), so %5</source>
        <translation>%1 : soit %2, soit %3 (une chaîne de %4 maillons les relie), donc %5</translation>
    </message>
    <message>
        <source>X-chain on %1</source>
        <translation>X-chaîne sur le %1</translation>
    </message>
    <message>
        <source>The cells are joined by units where %1 has only two places, so they hold %1 by turns: every cell of colour A holds it, or every cell of colour B.</source>
        <translation>Les cases sont reliées par des unités où le %1 n’a que deux places, donc elles contiennent le %1 en alternance : soit toutes les cases de la couleur A le contiennent, soit toutes celles de la couleur B.</translation>
    </message>
    <message>
        <source>Colour A: %1.</source>
        <translation>Couleur A : %1.</translation>
    </message>
    <message>
        <source>Colour B: %1.</source>
        <translation>Couleur B : %1.</translation>
    </message>
    <message>
        <source>Simple colouring on %1: two cells of colour %2, %3 and %4, see each other, so no cell of colour %2 can be %1</source>
        <translation>Coloriage simple sur le %1 : deux cases de la couleur %2, %3 et %4, se voient, donc le %1 est exclu de toutes les cases de la couleur %2</translation>
    </message>
    <message>
        <source>%1 and %2 share %3, so colour %4 cannot hold %5, and colour %6 holds it.</source>
        <translation>%1 et %2 sont toutes deux en %3, donc la couleur %4 ne peut pas contenir le %5, et c’est la couleur %6 qui le contient.</translation>
    </message>
    <message>
        <source>%1 sees %2 (colour A) and %3 (colour B)</source>
        <translation>%1 voit %2 (couleur A) et %3 (couleur B)</translation>
    </message>
    <message>
        <source>Simple colouring on %1: %2, and one colour holds %1, so it cannot be %1</source>
        <translation>Coloriage simple sur le %1 : %2, et l’une des couleurs contient le %1, donc le %1 y est exclu</translation>
    </message>
    <message>
        <source>Simple colouring on %1: %2 each see a cell of colour A and one of colour B, and one colour holds %1, so they cannot be %1</source>
        <translation>Coloriage simple sur le %1 : %2 voient chacune une case de la couleur A et une de la couleur B, et l’une des couleurs contient le %1, donc le %1 y est exclu</translation>
    </message>
    <message>
        <source>%1.</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>were it %1, it would hold %1 itself</source>
        <translation>si elle valait %1, elle contiendrait elle-même le %1</translation>
    </message>
    <message>
        <source>were it %1, %2 would lose %1 and hold %3</source>
        <translation>si elle valait %1, %2 perdrait le %1 et contiendrait le %3</translation>
    </message>
    <message>
        <source>Death blossom: %1 (%2) is the stem; %3; whichever it is, %4, seeing every %5 of those sets, cannot be %5</source>
        <translation>Death blossom : %1 (%2) est la tige ; %3 ; quoi qu’elle vaille, le %5 est exclu de %4, qui voit chaque %5 de ces ensembles</translation>
    </message>
    <message>
        <source>Sashimi %1</source>
        <translation>%1 sashimi</translation>
    </message>
    <message>
        <source>Finned %1</source>
        <translation>%1 à nageoire</translation>
    </message>
    <message>
        <source>%1 on %2 in %3, %4, with a fin in %5: either the fin holds %2, or it keeps to %4 in %6 and they lose it elsewhere; either way %7, in the fin&apos;s box, cannot be %2</source>
        <translation>%1 sur le %2 en %3, %4, avec une nageoire en %5 : soit la nageoire contient le %2, soit il reste en %4 dans %6 et elles le perdent ailleurs ; dans les deux cas, le %2 est exclu de %7, dans le bloc de la nageoire</translation>
    </message>
    <message>
        <source>%1 on %2 in %3, %4, with fins in %5: either a fin holds %2, or it keeps to %4 in %6 and they lose it elsewhere; either way %7, in the fins&apos; box, cannot be %2</source>
        <translation>%1 sur le %2 en %3, %4, avec des nageoires en %5 : soit une nageoire contient le %2, soit il reste en %4 dans %6 et elles le perdent ailleurs ; dans les deux cas, le %2 est exclu de %7, dans le bloc des nageoires</translation>
    </message>
    <message>
        <source>%1 with no candidate</source>
        <translation>%1 sans candidat</translation>
    </message>
    <message>
        <source>no place for %1 in %2</source>
        <translation>%2 sans place pour le %1</translation>
    </message>
    <message>
        <source>%1 can only be %2 (naked single)</source>
        <translation>%1 ne peut être que %2 (singleton nu)</translation>
    </message>
    <message>
        <source>Suppose %1 is %2: at once.</source>
        <translation>Supposons que %1 vaille %2 : aussitôt.</translation>
    </message>
    <message>
        <source>Suppose %1 is %2:</source>
        <translation>Supposons que %1 vaille %2 :</translation>
    </message>
    <message>
        <source>If %1 is %2: at once.</source>
        <translation>Si %1 vaut %2 : aussitôt.</translation>
    </message>
    <message>
        <source>If %1 is %2:</source>
        <translation>Si %1 vaut %2 :</translation>
    </message>
    <message>
        <source>%1 step</source>
        <translation>%1 étape</translation>
    </message>
    <message>
        <source>%1 steps</source>
        <translation>%1 étapes</translation>
    </message>
    <message>
        <source>Forcing chain: if %1 were %2, the singles that follow (%3) would leave %4, so %1 cannot be %2</source>
        <translation>Chaîne forcée : si %1 valait %2, les singletons qui suivent (%3) laisseraient %4, donc le %2 est exclu de %1</translation>
    </message>
    <message>
        <source>That leaves %1: so %2 cannot be %3.</source>
        <translation>Cela laisse %1 : donc le %3 est exclu de %2.</translation>
    </message>
    <message>
        <source>from %1 (%2): whichever it holds</source>
        <translation>à partir de %1 (%2) : quoi qu’elle contienne</translation>
    </message>
    <message>
        <source>from the places of %1 in %2 (%3): wherever %1 goes</source>
        <translation>à partir des places du %1 en %2 (%3) : où que le %1 aille</translation>
    </message>
    <message>
        <source>Forcing chain %1, the singles that follow (%2) put %3 in %4, so that cell cannot be %5</source>
        <translation>Chaîne forcée %1, les singletons qui suivent (%2) placent le %3 en %4, donc %5 est exclu de cette case</translation>
    </message>
    <message>
        <source>Either way %1 is %2, so it cannot be %3.</source>
        <translation>Dans tous les cas, %1 vaut %2, donc %3 y est exclu.</translation>
    </message>
    <message>
        <source>Forcing chain %1, the singles that follow (%2) take %3 from %4</source>
        <translation>Chaîne forcée %1, les singletons qui suivent (%2) retirent %3 de %4</translation>
    </message>
    <message>
        <source>Either way %1 cannot be %2.</source>
        <translation>Dans tous les cas, %2 est exclu de %1.</translation>
    </message>
    <message>
        <source>those rows</source>
        <translation>ces lignes</translation>
    </message>
    <message>
        <source>those columns</source>
        <translation>ces colonnes</translation>
    </message>
    <message>
        <source>if no fin holds %1, the digit keeps to %2 in %3, and %4 cannot be %1</source>
        <translation>si aucune nageoire ne contient le %1, le chiffre reste dans %2 sur %3, et le %1 est exclu de %4</translation>
    </message>
    <message>
        <source>if no fin holds %1, then %2 holds it on one of %3; so one of %4 is %1</source>
        <translation>si aucune nageoire ne contient le %1, alors %2 le contient sur l’une de %3 ; donc l’une des cases %4 vaut %1</translation>
    </message>
    <message>
        <source>if %1 is %2, then %3</source>
        <translation>si %1 vaut %2, alors %3</translation>
    </message>
    <message>
        <source>Kraken %1 on %2 in %3, %4, with a fin in %5: %6; so %7 cannot be %8</source>
        <translation>%1 Kraken sur le %2 en %3, %4, avec une nageoire en %5 : %6 ; donc le %8 est exclu de %7</translation>
    </message>
    <message>
        <source>Kraken %1 on %2 in %3, %4, with fins in %5: %6; so %7 cannot be %8</source>
        <translation>%1 Kraken sur le %2 en %3, %4, avec des nageoires en %5 : %6 ; donc le %8 est exclu de %7</translation>
    </message>
    <message>
        <source>%1, and %2</source>
        <translation>%1, et %2</translation>
    </message>
    <message>
        <source>four</source>
        <translation>quatre</translation>
    </message>
    <message>
        <source>five</source>
        <translation>cinq</translation>
    </message>
    <message>
        <source>six</source>
        <translation>six</translation>
    </message>
    <message>
        <source>seven</source>
        <translation>sept</translation>
    </message>
    <message>
        <source>eight</source>
        <translation>huit</translation>
    </message>
    <message>
        <source>nine</source>
        <translation>neuf</translation>
    </message>
    <message>
        <source>Sue de Coq where %1 meets %2: %3 hold %4; with %5 in the row and %6 in the box, these %7 cells hold the %7 digits %8, each once; so %9</source>
        <translation>Sue de Coq à la rencontre de %1 et de %2 : %3 contiennent %4 ; avec %5 dans la ligne et %6 dans le bloc, ces %7 cases contiennent les %7 chiffres %8, chacun une fois ; donc %9</translation>
    </message>
    <message>
        <source>Sue de Coq where %1 meets %2: %3 hold %4; with %5 in the column and %6 in the box, these %7 cells hold the %7 digits %8, each once; so %9</source>
        <translation>Sue de Coq à la rencontre de %1 et de %2 : %3 contiennent %4 ; avec %5 dans la colonne et %6 dans le bloc, ces %7 cases contiennent les %7 chiffres %8, chacun une fois ; donc %9</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 on %2 in %3, %4</source>
        <translation>%1 sur %2 en %3, %4</translation>
    </message>
    <message>
        <source>Unique rectangle (type %1)</source>
        <translation>Rectangle unique (type %1)</translation>
    </message>
    <message>
        <source>A puzzle with one solution never leaves four cells of two rows, two columns and two boxes holding just the same two digits: they could swap them.</source>
        <translation>Une grille à solution unique ne laisse jamais quatre cases de deux lignes, deux colonnes et deux blocs contenant seulement les deux mêmes chiffres : elles pourraient les échanger.</translation>
    </message>
    <message>
        <source>%1: %2 cannot be %3, else the four cells could swap them</source>
        <translation>%1 : %2 ne peut valoir %3, sinon les quatre cases pourraient les échanger</translation>
    </message>
    <message>
        <source>%1: %2 or %3 must be %4, so %5, seeing both, cannot be %4</source>
        <translation>%1 : %2 ou %3 doit valoir %4, donc le %4 est exclu de %5, qui voit les deux</translation>
    </message>
    <message>
        <source>If neither were %1, the four cells would hold only %2 and could swap them for a second solution.</source>
        <translation>Si aucune des deux ne valait %1, les quatre cases ne contiendraient que %2 et pourraient les échanger pour une seconde solution.</translation>
    </message>
    <message>
        <source>%1: in %2, %3 can only go in %4, so neither can be %5, else the four cells could swap them</source>
        <translation>%1 : en %2, %3 ne peut aller qu’en %4, donc aucune des deux ne peut valoir %5, sinon les quatre cases pourraient les échanger</translation>
    </message>
    <message>
        <source>%1: with %2, its extra digits make a naked subset of %3 in %4, so %5 cannot be %6</source>
        <translation>%1 : avec %2, ses chiffres en plus forment un sous-ensemble nu de %3 en %4, donc %6 est exclu de %5</translation>
    </message>
    <message>
        <source>%1 and %2 must hold %3 between them, else the four cells could swap them.</source>
        <translation>%1 et %2 doivent contenir %3 à elles deux, sinon les quatre cases pourraient les échanger.</translation>
    </message>
    <message>
        <source>So they act as one cell holding %1: with %2, %3 digits keep to %3 places in %4.</source>
        <translation>Elles agissent donc comme une seule case contenant %1 : avec %2, %3 chiffres restent sur %3 places en %4.</translation>
    </message>
    <message>
        <source>%1: one of %2 must be %3, so %4, seeing all of them, cannot be %3</source>
        <translation>%1 : l’une des cases %2 doit valoir %3, donc le %3 est exclu de %4, qui les voit toutes</translation>
    </message>
    <message>
        <source>If none of them were %1, the four cells would hold only %2 and could swap them for a second solution.</source>
        <translation>Si aucune d’elles ne valait %1, les quatre cases ne contiendraient que %2 et pourraient les échanger pour une seconde solution.</translation>
    </message>
    <message>
        <source>%1: in %2, %3 can only go in the four cells, so neither %4 nor %5 can be %6, else the four cells could swap them</source>
        <translation>%1 : en %2, %3 ne peut aller que dans les quatre cases, donc ni %4 ni %5 ne peut valoir %6, sinon les quatre cases pourraient les échanger</translation>
    </message>
    <message>
        <source>So %1 fills two opposite corners of the four cells. Were it in %2 and %3, %4 and %5 could only be %6, and the four cells would hold only %7.</source>
        <translation>Le %1 occupe donc deux coins opposés des quatre cases. S’il était en %2 et en %3, %4 et %5 ne pourraient valoir que %6, et les quatre cases ne contiendraient que %7.</translation>
    </message>
    <message>
        <source>%1: %2 can only be %3, and in row %4 and in column %5, %6 can only go in the four cells, so %7 cannot be %8, else the four cells could swap them</source>
        <translation>%1 : %2 ne peut valoir que %3, et en ligne %4 comme en colonne %5, %6 ne peut aller que dans les quatre cases, donc %7 ne peut valoir %8, sinon les quatre cases pourraient les échanger</translation>
    </message>
    <message>
        <source>Hidden rectangle</source>
        <translation>Rectangle caché</translation>
    </message>
    <message>
        <source>Were %1 %2, %3 would go in %4 and in %5, leaving %6 to be %2: the four cells would hold only %7.</source>
        <translation>Si %1 valait %2, le %3 irait en %4 et en %5, et %6 devrait valoir %2 : les quatre cases ne contiendraient que %7.</translation>
    </message>
    <message>
        <source>column %1 or %2</source>
        <translation>colonne %1 ou %2</translation>
    </message>
    <message>
        <source>row %1 or %2</source>
        <translation>ligne %1 ou %2</translation>
    </message>
    <message>
        <source>W-Wing: %1 and %2 can only be %3; the %4 of %5 (%6) sees one of them, which is then %7, so %8, seeing both, cannot be %7</source>
        <translation>W-Wing : %1 et %2 ne peuvent valoir que %3 ; le %4 de %5 (%6) voit l’une d’elles, qui vaut alors %7, donc le %7 est exclu de %8, qui voit les deux</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1 ; %2</translation>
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
        <translation>Moyen</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Difficile</translation>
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
        <translation>Vérifiez la saisie !</translation>
    </message>
    <message>
        <source>Input Error</source>
        <translation>Erreur de saisie</translation>
    </message>
    <message>
        <source>Grid not complete !</source>
        <translation>Grille incomplète !</translation>
    </message>
    <message>
        <source>Bravo! The solution is correct.</source>
        <translation>Bravo ! La solution est correcte.</translation>
    </message>
    <message>
        <source>The solution is not correct!</source>
        <translation>La solution n’est pas correcte !</translation>
    </message>
    <message>
        <source>Check Input</source>
        <translation>Vérifiez la saisie</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERREUR</translation>
    </message>
    <message>
        <source>INPUT ERROR</source>
        <translation>ERREUR DE SAISIE</translation>
    </message>
    <message>
        <source>Input Error!</source>
        <translation>Erreur de saisie !</translation>
    </message>
</context>
<context>
    <name>PictureCheckDialog</name>
    <message>
        <source>The grid as photographed, straightened</source>
        <translation>La grille photographiée, redressée</translation>
    </message>
    <message>
        <source>Check the Puzzle Read from the Picture</source>
        <translation>Vérifier la grille lue sur l’image</translation>
    </message>
    <message>
        <source>Compare the grid with the picture and correct any cell by typing a digit, or clear it. Cells in yellow were hard to read.</source>
        <translation>Comparez la grille avec l’image et corrigez une case en tapant un chiffre, ou videz-la. Les cases en jaune étaient difficiles à lire.</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Charger</translation>
    </message>
    <message>
        <source>Row %1, column %2</source>
        <translation>Ligne %1, colonne %2</translation>
    </message>
    <message>
        <source>Hard to read: check it against the picture.</source>
        <translation>Difficile à lire : comparez avec l’image.</translation>
    </message>
    <message>
        <source>Digits in &lt;span style=&quot;color:%1&quot;&gt;blue&lt;/span&gt; were taken for your own numbers: they load as yours, the others as the puzzle&apos;s givens. Right-click a cell to switch it.</source>
        <translation>Les chiffres en &lt;span style=&quot;color:%1&quot;&gt;bleu&lt;/span&gt; ont été pris pour vos propres nombres : ils sont chargés comme les vôtres, les autres comme les données de la grille. Cliquez avec le bouton droit sur une case pour la changer.</translation>
    </message>
    <message>
        <source>All Givens</source>
        <translation>Tout en données</translation>
    </message>
    <message>
        <source>Take every digit for one of the puzzle&apos;s givens.</source>
        <translation>Prendre chaque chiffre pour une donnée de la grille.</translation>
    </message>
    <message>
        <source>Your number</source>
        <translation>Votre nombre</translation>
    </message>
    <message>
        <source>Given</source>
        <translation>Donnée</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>The image file is too large to read (over 64 MB).</source>
        <translation>Le fichier image est trop grand pour être lu (plus de 64 Mo).</translation>
    </message>
    <message>
        <source>The image is damaged or incomplete and could not be decoded.</source>
        <translation>L’image est abîmée ou incomplète et n’a pas pu être décodée.</translation>
    </message>
    <message>
        <source>The file %1 could not be opened.</source>
        <translation>Le fichier %1 n’a pas pu être ouvert.</translation>
    </message>
    <message>
        <source>The file %1 could not be read.</source>
        <translation>Le fichier %1 n’a pas pu être lu.</translation>
    </message>
    <message>
        <source>The image could not be taken: it is empty or damaged.</source>
        <translation>L’image n’a pas pu être prise : elle est vide ou abîmée.</translation>
    </message>
    <message>
        <source>%1 belongs to another build of Quilvane</source>
        <translation>%1 appartient à une autre compilation de Quilvane</translation>
    </message>
    <message>
        <source>it is in none of %1</source>
        <translation>il ne se trouve dans aucun de %1</translation>
    </message>
    <message>
        <source>The picture reader could not be loaded: %1.</source>
        <translation>Le lecteur d’images n’a pas pu être chargé : %1.</translation>
    </message>
    <message>
        <source>The image is damaged: its header gives no size.</source>
        <translation>L’image est abîmée : son en-tête ne donne aucune taille.</translation>
    </message>
    <message>
        <source>The image is too small to hold a readable puzzle (%1 × %2 pixels; at least %3 × %3 needed).</source>
        <translation>L’image est trop petite pour contenir une grille lisible (%1 × %2 pixels ; il en faut au moins %3 × %3).</translation>
    </message>
    <message>
        <source>The image is too large to read (%1 × %2 pixels; at most %3 megapixels and %4 pixels a side).</source>
        <translation>L’image est trop grande pour être lue (%1 × %2 pixels ; au plus %3 mégapixels et %4 pixels de côté).</translation>
    </message>
    <message>
        <source>This is not a picture Quilvane can read: PNG, JPEG, WebP and BMP images are.</source>
        <translation>Ce n’est pas une image que Quilvane sait lire : il lit les images PNG, JPEG, WebP et BMP.</translation>
    </message>
    <message>
        <source>No Sudoku grid was found in the picture: the largest square in it holds too few digits.</source>
        <translation>Aucune grille de sudoku n’a été trouvée dans l’image : le plus grand carré qu’elle contient a trop peu de chiffres.</translation>
    </message>
    <message>
        <source>The digit reader is missing: %1 could not be loaded.</source>
        <translation>Le lecteur de chiffres manque : %1 n’a pas pu être chargé.</translation>
    </message>
    <message>
        <source>No Sudoku grid was found in the picture.</source>
        <translation>Aucune grille de sudoku n’a été trouvée dans l’image.</translation>
    </message>
    <message>
        <source>The picture could not be read: %1</source>
        <translation>L’image n’a pas pu être lue : %1</translation>
    </message>
</context>
<context>
    <name>PlayerBoard</name>
    <message>
        <source>Paused</source>
        <translation>En pause</translation>
    </message>
    <message>
        <source>Time %1</source>
        <translation>Temps %1</translation>
    </message>
    <message>
        <source>Marks</source>
        <translation>Candidats</translation>
    </message>
    <message>
        <source>Sudoku grid</source>
        <translation>Grille de sudoku</translation>
    </message>
    <message>
        <source>Paused
Press P to go on</source>
        <translation>En pause
Appuyez sur P pour continuer</translation>
    </message>
    <message>
        <source>note %1</source>
        <translation>note %1</translation>
    </message>
    <message>
        <source>marks %1</source>
        <translation>candidats %1</translation>
    </message>
    <message>
        <source>Row %1, column %2</source>
        <translation>Ligne %1, colonne %2</translation>
    </message>
    <message>
        <source>paused</source>
        <translation>en pause</translation>
    </message>
    <message>
        <source>Type a digit to put it in the selected cell; Shift+digit, or N for marking mode, toggles a mark. P pauses the clock. VALIDATE THE GRID locks a puzzle you typed in.</source>
        <translation>Tapez un chiffre pour le mettre dans la case choisie ; Maj+chiffre, ou N pour le mode candidats, ajoute ou retire un candidat. P met le chronomètre en pause. VALIDER LA GRILLE verrouille une grille que vous avez saisie.</translation>
    </message>
</context>
<context>
    <name>PrintCommand</name>
    <message>
        <source>the new puzzles could not be made</source>
        <translation>les nouvelles grilles n’ont pas pu être créées</translation>
    </message>
    <message>
        <source>The puzzle on the command line</source>
        <translation>La grille de la ligne de commande</translation>
    </message>
    <message>
        <source>%1 holds %2 puzzles; --count N prints the first N (at most %3)</source>
        <translation>%1 contient %2 grilles ; --count N imprime les N premières (au plus %3)</translation>
    </message>
    <message>
        <source>puzzle %1 has no single solution; none is printed for it</source>
        <translation>la grille %1 n’a pas de solution unique ; aucune n’est imprimée pour elle</translation>
    </message>
    <message>
        <source>--level takes easy, medium, hard or expert, not %1</source>
        <translation>--level accepte easy, medium, hard ou expert, pas %1</translation>
    </message>
    <message>
        <source>--count takes a number from 1 to %1, not %2</source>
        <translation>--count accepte un nombre de 1 à %1, pas %2</translation>
    </message>
    <message>
        <source>--per-page takes 1, 2, 4 or 6, not %1</source>
        <translation>--per-page accepte 1, 2, 4 ou 6, pas %1</translation>
    </message>
    <message>
        <source>--print-pdf prints one FILE at a time, not %1</source>
        <translation>--print-pdf imprime un seul FICHIER à la fois, pas %1</translation>
    </message>
    <message>
        <source>--print-pdf was given an empty FILE name</source>
        <translation>--print-pdf a reçu un nom de FICHIER vide</translation>
    </message>
    <message>
        <source>--level is for new puzzles; the puzzles of FILE are printed as they are</source>
        <translation>--level vaut pour les nouvelles grilles ; celles de FICHIER sont imprimées telles quelles</translation>
    </message>
    <message>
        <source>--print-pdf needs the name of the PDF file to write</source>
        <translation>--print-pdf a besoin du nom du fichier PDF à écrire</translation>
    </message>
    <message>
        <source>Write a booklet of puzzles to the PDF file OUT, with no display needed: new puzzles, or the puzzles of FILE.</source>
        <translation>Écrit un livret de grilles dans le fichier PDF SORTIE, sans écran : de nouvelles grilles, ou celles de FICHIER.</translation>
    </message>
    <message>
        <source>OUT</source>
        <translation>SORTIE</translation>
    </message>
    <message>
        <source>With --print-pdf: how many new puzzles (1 to %1, %2 unless given), or the first N puzzles of FILE.</source>
        <translation>Avec --print-pdf : combien de nouvelles grilles (1 à %1, %2 par défaut), ou les N premières grilles de FICHIER.</translation>
    </message>
    <message>
        <source>With --print-pdf: the level of the new puzzles: easy, medium (unless given), hard or expert; several, joined by commas or given again, take turns.</source>
        <translation>Avec --print-pdf : le niveau des nouvelles grilles : easy, medium (par défaut), hard ou expert ; plusieurs, séparés par des virgules ou répétés, alternent.</translation>
    </message>
    <message>
        <source>LEVEL</source>
        <translation>NIVEAU</translation>
    </message>
    <message>
        <source>With --print-pdf: puzzles to a page: 1, 2, 4 or 6 (%1 unless given).</source>
        <translation>Avec --print-pdf : grilles par page : 1, 2, 4 ou 6 (%1 par défaut).</translation>
    </message>
    <message>
        <source>With --print-pdf: the solutions at the end.</source>
        <translation>Avec --print-pdf : les solutions à la fin.</translation>
    </message>
    <message>
        <source>--%1 goes with --print-pdf OUT.pdf</source>
        <translation>--%1 s’emploie avec --print-pdf SORTIE.pdf</translation>
    </message>
    <message>
        <source>%1 puzzle</source>
        <translation>%1 grille</translation>
    </message>
    <message>
        <source>%1 puzzles</source>
        <translation>%1 grilles</translation>
    </message>
    <message>
        <source>%1 page</source>
        <translation>%1 page</translation>
    </message>
    <message>
        <source>%1 pages</source>
        <translation>%1 pages</translation>
    </message>
    <message>
        <source>Wrote %1 on %2 to %3.</source>
        <translation>Fichier %3 écrit : %1 sur %2.</translation>
    </message>
    <message>
        <source>Wrote %1 with solutions on %2 to %3.</source>
        <translation>Fichier %3 écrit : %1 avec les solutions sur %2.</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>Puzzle</source>
        <translation>Grille</translation>
    </message>
    <message>
        <source>Solution</source>
        <translation>Solution</translation>
    </message>
    <message>
        <source>Making puzzle %1 of %2…</source>
        <translation>Création de la grille %1 sur %2…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Print New Puzzles</source>
        <translation>Imprimer de nouvelles grilles</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Page %1 sur %2</translation>
    </message>
    <message>
        <source>%1 could not be written: %2.</source>
        <translation>%1 n’a pas pu être écrit : %2.</translation>
    </message>
    <message>
        <source>Sudoku puzzles</source>
        <translation>Grilles de sudoku</translation>
    </message>
    <message>
        <source>%1 could not be written: the pages could not be drawn.</source>
        <translation>%1 n’a pas pu être écrit : les pages n’ont pas pu être dessinées.</translation>
    </message>
    <message>
        <source>%1 could not be written: the picture could not be drawn.</source>
        <translation>%1 n’a pas pu être écrit : l’image n’a pas pu être dessinée.</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Imprimer…</translation>
    </message>
    <message>
        <source>Save as P&amp;DF…</source>
        <translation>Enregistrer en P&amp;DF…</translation>
    </message>
    <message>
        <source>At the &amp;end</source>
        <translation>À la &amp;fin</translation>
    </message>
    <message>
        <source>&amp;How many:</source>
        <translation>&amp;Combien :</translation>
    </message>
    <message>
        <source>Levels:</source>
        <translation>Niveaux :</translation>
    </message>
    <message>
        <source>&amp;To a page:</source>
        <translation>&amp;Par page :</translation>
    </message>
    <message>
        <source>Solutions:</source>
        <translation>Solutions :</translation>
    </message>
    <message>
        <source>Print Puzzle</source>
        <translation>Imprimer la grille</translation>
    </message>
    <message>
        <source>The puzzle &amp;alone: its givens</source>
        <translation>La grille &amp;seule : ses chiffres donnés</translation>
    </message>
    <message>
        <source>As it &amp;stands: with your numbers and marks</source>
        <translation>&amp;Telle quelle : avec vos chiffres et candidats</translation>
    </message>
    <message>
        <source>Print Preview: %1</source>
        <translation>Aperçu avant impression : %1</translation>
    </message>
    <message>
        <source>%1 is of another version of Quilvane</source>
        <translation>%1 provient d’une autre version de Quilvane</translation>
    </message>
    <message>
        <source>Printing is not available: the print module could not be loaded (%1).</source>
        <translation>L’impression n’est pas disponible : le module d’impression n’a pas pu être chargé (%1).</translation>
    </message>
    <message>
        <source>Sudoku · %1</source>
        <translation>Sudoku · %1</translation>
    </message>
    <message>
        <source>P&amp;rint…</source>
        <translation>Imp&amp;rimer…</translation>
    </message>
    <message>
        <source>Print &amp;New Puzzles…</source>
        <translation>Imprimer de &amp;nouvelles grilles…</translation>
    </message>
    <message>
        <source>&amp;Export Picture…</source>
        <translation>&amp;Exporter une image…</translation>
    </message>
    <message>
        <source>No new puzzles printed: cancelled</source>
        <translation>Aucune nouvelle grille imprimée : annulé</translation>
    </message>
    <message>
        <source>%1 Sudoku puzzles</source>
        <translation>%1 grilles de sudoku</translation>
    </message>
    <message>
        <source>Export Picture</source>
        <translation>Exporter une image</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>Image PNG (*.png)</translation>
    </message>
    <message>
        <source>SVG picture (*.svg)</source>
        <translation>Image SVG (*.svg)</translation>
    </message>
    <message>
        <source>Saved the grid as %1.</source>
        <translation>Grille enregistrée sous %1.</translation>
    </message>
    <message>
        <source>Printed %1.</source>
        <translation>%1 imprimé.</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Enregistrer en PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Saved %1.</source>
        <translation>%1 enregistré.</translation>
    </message>
</context>
<context>
    <name>PuzzlePicker</name>
    <message>
        <source>%1 (line %2): %3</source>
        <translation>%1 (ligne %2) : %3</translation>
    </message>
    <message>
        <source>This file holds %1.</source>
        <translation>Ce fichier contient %1.</translation>
    </message>
    <message>
        <source>Choose a Puzzle</source>
        <translation>Choisir une grille</translation>
    </message>
    <message>
        <source>%1 Choose one:</source>
        <translation>%1 Choisissez-en une :</translation>
    </message>
</context>
<context>
    <name>Puzzles</name>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.webp *.bmp);;All files (*)</source>
        <translation>Images (*.png *.jpg *.jpeg *.webp *.bmp);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>No new puzzle: cancelled</source>
        <translation>Pas de nouvelle grille : annulé</translation>
    </message>
    <message>
        <source>Making a new %1 puzzle…</source>
        <translation>Création d’une nouvelle grille (%1)…</translation>
    </message>
    <message>
        <source>Sudoku puzzles (*.txt *.sdk *.ss *.sudoku *.opensudoku *.csv);;All files (*)</source>
        <translation>Grilles de sudoku (*.txt *.sdk *.ss *.sudoku *.opensudoku *.csv);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Quilvane game, to carry on (*.txt)</source>
        <translation>Partie Quilvane, à poursuivre (*.txt)</translation>
    </message>
    <message>
        <source>Puzzle on one line (*.txt)</source>
        <translation>Grille sur une ligne (*.txt)</translation>
    </message>
    <message>
        <source>SudoCue puzzle (*.sdk)</source>
        <translation>Grille SudoCue (*.sdk)</translation>
    </message>
    <message>
        <source>Open Puzzle</source>
        <translation>Ouvrir une grille</translation>
    </message>
    <message>
        <source>Save Puzzle As</source>
        <translation>Enregistrer la grille sous</translation>
    </message>
    <message>
        <source>Open Picture</source>
        <translation>Ouvrir une image</translation>
    </message>
    <message>
        <source>&amp;Puzzle</source>
        <translation>&amp;Grille</translation>
    </message>
    <message>
        <source>New %1 Puzzle</source>
        <translation>Nouvelle grille (%1)</translation>
    </message>
    <message>
        <source>&amp;Resume Last Game</source>
        <translation>&amp;Reprendre la dernière partie</translation>
    </message>
    <message>
        <source>&amp;Open Puzzle…</source>
        <translation>&amp;Ouvrir une grille…</translation>
    </message>
    <message>
        <source>Open P&amp;icture…</source>
        <translation>Ouvrir une &amp;image…</translation>
    </message>
    <message>
        <source>&amp;Save Puzzle As…</source>
        <translation>Enregistrer la grille &amp;sous…</translation>
    </message>
    <message>
        <source>&amp;Copy Puzzle</source>
        <translation>&amp;Copier la grille</translation>
    </message>
    <message>
        <source>&amp;Paste Puzzle</source>
        <translation>Co&amp;ller une grille</translation>
    </message>
    <message>
        <source>New %1 puzzle with %2 givens.</source>
        <translation>Nouvelle grille (%1) avec %2 chiffres donnés.</translation>
    </message>
    <message>
        <source>Resumed your last game.</source>
        <translation>Votre dernière partie reprend.</translation>
    </message>
    <message>
        <source>Resume Last Game</source>
        <translation>Reprendre la dernière partie</translation>
    </message>
    <message>
        <source>Stopped reading %1.</source>
        <translation>Lecture de %1 arrêtée.</translation>
    </message>
    <message>
        <source>Read the puzzle from %1.</source>
        <translation>Grille lue depuis %1.</translation>
    </message>
    <message>
        <source>Opened %1.</source>
        <translation>%1 ouvert.</translation>
    </message>
    <message>
        <source>Stopped reading the puzzle.</source>
        <translation>Lecture de la grille arrêtée.</translation>
    </message>
    <message>
        <source>The puzzle on the command line</source>
        <translation>La grille de la ligne de commande</translation>
    </message>
    <message>
        <source>Puzzle from the command line.</source>
        <translation>Grille de la ligne de commande.</translation>
    </message>
    <message>
        <source>Saved %1.</source>
        <translation>%1 enregistré.</translation>
    </message>
    <message>
        <source>Copied the puzzle.</source>
        <translation>Grille copiée.</translation>
    </message>
    <message>
        <source>Read the puzzle from the pasted picture.</source>
        <translation>Grille lue sur l’image collée.</translation>
    </message>
    <message>
        <source>The clipboard</source>
        <translation>Le presse-papiers</translation>
    </message>
    <message>
        <source>Pasted a puzzle.</source>
        <translation>Grille collée.</translation>
    </message>
    <message>
        <source>Paste Puzzle</source>
        <translation>Coller une grille</translation>
    </message>
    <message>
        <source>Drop Puzzle</source>
        <translation>Déposer une grille</translation>
    </message>
    <message>
        <source>Read the puzzle from the dropped picture.</source>
        <translation>Grille lue sur l’image déposée.</translation>
    </message>
    <message>
        <source>The dropped text</source>
        <translation>Le texte déposé</translation>
    </message>
    <message>
        <source>Dropped a puzzle.</source>
        <translation>Grille déposée.</translation>
    </message>
    <message>
        <source>Puzzle %1 of %2. %3</source>
        <translation>Grille %1 sur %2. %3</translation>
    </message>
    <message>
        <source>Stopped reading the picture.</source>
        <translation>Lecture de l’image arrêtée.</translation>
    </message>
    <message>
        <source>Picture Puzzle</source>
        <translation>Grille d’une image</translation>
    </message>
    <message>
        <source>%1 holds no puzzle that can be read.

%2</source>
        <translation>%1 ne contient aucune grille lisible.

%2</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>un dossier</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>un tube nommé</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>une socket</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>un périphérique</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>%1 could not be opened: %2.</source>
        <translation>%1 n’a pas pu être ouvert : %2.</translation>
    </message>
    <message>
        <source>%1 is %2, not a puzzle file; only regular files are read.</source>
        <translation>%1 est %2, pas un fichier de grilles ; seuls les fichiers ordinaires sont lus.</translation>
    </message>
    <message>
        <source>%1 could not be read: %2.</source>
        <translation>%1 n’a pas pu être lu : %2.</translation>
    </message>
    <message>
        <source>%1 could not be saved: %2. Nothing was changed.</source>
        <translation>%1 n’a pas pu être enregistré : %2. Rien n’a été modifié.</translation>
    </message>
    <message>
        <source>Reading the puzzles…</source>
        <translation>Lecture des grilles…</translation>
    </message>
    <message>
        <source>Reading the picture…</source>
        <translation>Lecture de l’image…</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(aucun)</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Fichiers &amp;récents</translation>
    </message>
    <message>
        <source>Making a puzzle to practise %1…</source>
        <translation>Création d’une grille pour s’exercer à : %1…</translation>
    </message>
    <message>
        <source>Practise a &amp;Technique</source>
        <translation>S’exercer à une &amp;technique</translation>
    </message>
    <message>
        <source>New puzzle to practise %1, with %2 givens.</source>
        <translation>Nouvelle grille pour s’exercer à : %1, avec %2 chiffres donnés.</translation>
    </message>
</context>
<context>
    <name>Reading</name>
    <message>
        <source>%1 cell in this row; a grid row needs 9</source>
        <translation>%1 case dans cette ligne ; une ligne de grille en demande 9</translation>
    </message>
    <message>
        <source>%1 cells in this row; a grid row needs 9</source>
        <translation>%1 cases dans cette ligne ; une ligne de grille en demande 9</translation>
    </message>
    <message>
        <source>this game&apos;s data is not 81 digits</source>
        <translation>les données de cette partie ne sont pas 81 chiffres</translation>
    </message>
    <message>
        <source>No puzzle found: this OpenSudoku collection holds no game</source>
        <translation>Aucune grille trouvée : cette collection OpenSudoku ne contient aucune partie</translation>
    </message>
    <message>
        <source>Line %1, column %2</source>
        <translation>Ligne %1, colonne %2</translation>
    </message>
    <message>
        <source>Line %1</source>
        <translation>Ligne %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>%1 is not a digit or an empty-cell mark</source>
        <translation>%1 n’est ni un chiffre ni une marque de case vide</translation>
    </message>
    <message>
        <source>%1 cell; a puzzle line needs 81</source>
        <translation>%1 case ; une ligne de grille en demande 81</translation>
    </message>
    <message>
        <source>%1 cells; a puzzle line needs 81</source>
        <translation>%1 cases ; une ligne de grille en demande 81</translation>
    </message>
    <message>
        <source>No puzzle found: there is no line of 81 cells and no grid of nine rows</source>
        <translation>Aucune grille trouvée : il n’y a ni ligne de 81 cases ni grille de neuf lignes</translation>
    </message>
    <message>
        <source>%1 runs of 81 cells; which one is the puzzle is not plain</source>
        <translation>%1 suites de 81 cases ; on ne voit pas laquelle est la grille</translation>
    </message>
    <message>
        <source>nine dashes may be a row of empty cells or a ruling line, so the grid&apos;s rows are not plain; write its empty cells as &apos;.&apos; or &apos;0&apos;</source>
        <translation>neuf tirets peuvent être une ligne de cases vides ou un trait de séparation, les lignes de la grille ne sont donc pas claires ; écrivez ses cases vides &apos;.&apos; ou &apos;0&apos;</translation>
    </message>
    <message>
        <source>the grid that starts here has %1 row; a grid needs 9</source>
        <translation>la grille qui commence ici a %1 ligne ; une grille en demande 9</translation>
    </message>
    <message>
        <source>the grid that starts here has %1 rows; a grid needs 9</source>
        <translation>la grille qui commence ici a %1 lignes ; une grille en demande 9</translation>
    </message>
    <message>
        <source>%1 puzzle</source>
        <translation>%1 grille</translation>
    </message>
    <message>
        <source>%1 puzzles</source>
        <translation>%1 grilles</translation>
    </message>
    <message>
        <source>column %1: %2</source>
        <translation>colonne %1 : %2</translation>
    </message>
    <message>
        <source>; line %1 skipped: %2</source>
        <translation> ; ligne %1 ignorée : %2</translation>
    </message>
    <message>
        <source>; %1 skipped, the first on line %2: %3</source>
        <translation> ; %1 ignorées, la première à la ligne %2 : %3</translation>
    </message>
    <message>
        <source>; read both as one-line puzzles and as nine-line grids</source>
        <translation> ; lues à la fois comme grilles sur une ligne et comme grilles de neuf lignes</translation>
    </message>
    <message>
        <source>This is not a text file</source>
        <translation>Ce n’est pas un fichier texte</translation>
    </message>
    <message>
        <source>The file is larger than %1 MB</source>
        <translation>Le fichier dépasse %1 Mo</translation>
    </message>
    <message>
        <source>a space</source>
        <translation>une espace</translation>
    </message>
    <message>
        <source>a tab</source>
        <translation>une tabulation</translation>
    </message>
    <message>
        <source>the control character %1</source>
        <translation>le caractère de contrôle %1</translation>
    </message>
    <message>
        <source>Line %1: the statistics are damaged here: %2</source>
        <translation>Ligne %1 : les statistiques sont abîmées ici : %2</translation>
    </message>
    <message>
        <source>counts are whole numbers of at most twelve digits</source>
        <translation>les comptes sont des nombres entiers d’au plus douze chiffres</translation>
    </message>
    <message>
        <source>more puzzles solved than played</source>
        <translation>plus de grilles résolues que jouées</translation>
    </message>
    <message>
        <source>the last count says whether a puzzle is open: 0 or 1</source>
        <translation>le dernier compte dit si une grille est en cours : 0 ou 1</translation>
    </message>
    <message>
        <source>a streak is longer than the best one, or than the puzzles solved</source>
        <translation>une série est plus longue que la meilleure, ou que les grilles résolues</translation>
    </message>
    <message>
        <source>a line reads %1</source>
        <translation>une ligne s’écrit %1</translation>
    </message>
    <message>
        <source>the level is easy, medium, hard or expert</source>
        <translation>le niveau est easy, medium, hard ou expert</translation>
    </message>
    <message>
        <source>%1 appears twice</source>
        <translation>%1 figure deux fois</translation>
    </message>
    <message>
        <source>The statistics file is larger than 64 KB</source>
        <translation>Le fichier des statistiques dépasse 64 Ko</translation>
    </message>
    <message>
        <source>the first line should read &quot;%1&quot;</source>
        <translation>la première ligne devrait être « %1 »</translation>
    </message>
    <message>
        <source>The statistics file is empty</source>
        <translation>Le fichier des statistiques est vide</translation>
    </message>
    <message>
        <source>the saved game is damaged here: %1</source>
        <translation>la partie enregistrée est abîmée ici : %1</translation>
    </message>
    <message>
        <source>this game was saved in format %1, by a newer Quilvane; this version reads formats 1 to 3 only</source>
        <translation>cette partie a été enregistrée au format %1 par un Quilvane plus récent ; cette version ne lit que les formats 1 à 3</translation>
    </message>
    <message>
        <source>the line should read &quot;# Quilvane saved game, format 2&quot;</source>
        <translation>la ligne devrait être « # Quilvane saved game, format 2 »</translation>
    </message>
    <message>
        <source>help appears twice</source>
        <translation>help figure deux fois</translation>
    </message>
    <message>
        <source>the line reads &quot;# help&quot;</source>
        <translation>la ligne s’écrit « # help »</translation>
    </message>
    <message>
        <source>the line reads &quot;# time SECONDS&quot; or &quot;# level NAME&quot;</source>
        <translation>la ligne s’écrit « # time SECONDES » ou « # level NOM »</translation>
    </message>
    <message>
        <source>a level is named in lowercase letters</source>
        <translation>un niveau s’écrit en minuscules</translation>
    </message>
    <message>
        <source>the time is a whole number of seconds, at most nine digits</source>
        <translation>le temps est un nombre entier de secondes, de neuf chiffres au plus</translation>
    </message>
    <message>
        <source>a cell line reads &quot;# KIND rRcC TEXT&quot;</source>
        <translation>une ligne de case s’écrit « # TYPE rRcC TEXTE »</translation>
    </message>
    <message>
        <source>a cell is given, entry, temporary or empty</source>
        <translation>une case est given, entry, temporary ou empty</translation>
    </message>
    <message>
        <source>cells are named r1c1 to r9c9</source>
        <translation>les cases se nomment r1c1 à r9c9</translation>
    </message>
    <message>
        <source>the cell text is not escaped properly</source>
        <translation>le texte de la case n’est pas correctement échappé</translation>
    </message>
    <message>
        <source>cell %1 appears twice</source>
        <translation>la case %1 figure deux fois</translation>
    </message>
    <message>
        <source>nothing may follow the end of the saved game on line %1</source>
        <translation>rien ne doit suivre la fin de la partie enregistrée, ligne %1</translation>
    </message>
    <message>
        <source>every line after the first starts with &apos;#&apos;</source>
        <translation>chaque ligne après la première commence par « # »</translation>
    </message>
    <message>
        <source>the saved game stops here, before its closing &quot;# end&quot; line; the file may have been cut short</source>
        <translation>la partie enregistrée s’arrête ici, avant sa ligne finale « # end » ; le fichier a peut-être été tronqué</translation>
    </message>
    <message>
        <source>The cells hold too much text to save: the file would be larger than %1 MB, too large to open again</source>
        <translation>Les cases contiennent trop de texte pour être enregistrées : le fichier dépasserait %1 Mo, trop pour être rouvert</translation>
    </message>
    <message>
        <source>The reading was stopped</source>
        <translation>La lecture a été interrompue</translation>
    </message>
</context>
<context>
    <name>SearchRunner</name>
    <message>
        <source>Searching: %1 steps, %2, %3 of %4 cells filled</source>
        <translation>Recherche : %1 étapes, %2, %3 cases remplies sur %4</translation>
    </message>
    <message>
        <source>Solved in %1 steps (%2)</source>
        <translation>Résolue en %1 étapes (%2)</translation>
    </message>
    <message>
        <source>No solution: every number was tried (%1 steps, %2)</source>
        <translation>Pas de solution : tous les chiffres ont été essayés (%1 étapes, %2)</translation>
    </message>
</context>
<context>
    <name>SpeedMenu</name>
    <message>
        <source>Watch Every Try</source>
        <translation>Voir chaque essai</translation>
    </message>
    <message>
        <source>Gradual</source>
        <translation>Progressive</translation>
    </message>
    <message>
        <source>Full Speed</source>
        <translation>Pleine vitesse</translation>
    </message>
    <message>
        <source>&amp;Speed</source>
        <translation>&amp;Vitesse</translation>
    </message>
</context>
<context>
    <name>StatisticsDialog</name>
    <message>
        <source>Played</source>
        <translation>Jouées</translation>
    </message>
    <message>
        <source>Solved</source>
        <translation>Résolues</translation>
    </message>
    <message>
        <source>Best Time</source>
        <translation>Meilleur temps</translation>
    </message>
    <message>
        <source>Average Time</source>
        <translation>Temps moyen</translation>
    </message>
    <message>
        <source>Solved Share</source>
        <translation>Part résolue</translation>
    </message>
    <message>
        <source>Streak</source>
        <translation>Série</translation>
    </message>
    <message>
        <source>Best Streak</source>
        <translation>Meilleure série</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
</context>
<context>
    <name>Technique with article</name>
    <message>
        <source>a pointing pair</source>
        <translation>une paire pointante</translation>
    </message>
    <message>
        <source>a box-line reduction</source>
        <translation>une réduction bloc-ligne</translation>
    </message>
    <message>
        <source>a naked pair</source>
        <translation>une paire nue</translation>
    </message>
    <message>
        <source>a hidden pair</source>
        <translation>une paire cachée</translation>
    </message>
    <message>
        <source>a naked triple</source>
        <translation>un triplet nu</translation>
    </message>
    <message>
        <source>a hidden triple</source>
        <translation>un triplet caché</translation>
    </message>
    <message>
        <source>a naked quad</source>
        <translation>un quadruplet nu</translation>
    </message>
    <message>
        <source>a hidden quad</source>
        <translation>un quadruplet caché</translation>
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
        <translation>un Swordfish</translation>
    </message>
    <message>
        <source>simple colouring</source>
        <translation>un coloriage simple</translation>
    </message>
    <message>
        <source>a unique rectangle</source>
        <translation>un rectangle unique</translation>
    </message>
    <message>
        <source>a BUG+1</source>
        <translation>un BUG+1</translation>
    </message>
    <message>
        <source>a finned X-Wing</source>
        <translation>un X-Wing à nageoire</translation>
    </message>
    <message>
        <source>a finned Swordfish</source>
        <translation>un Swordfish à nageoire</translation>
    </message>
    <message>
        <source>a Jellyfish</source>
        <translation>un Jellyfish</translation>
    </message>
    <message>
        <source>a finned Jellyfish</source>
        <translation>un Jellyfish à nageoire</translation>
    </message>
    <message>
        <source>a Sue de Coq</source>
        <translation>un Sue de Coq</translation>
    </message>
    <message>
        <source>an X-chain</source>
        <translation>une X-chaîne</translation>
    </message>
    <message>
        <source>an XY-chain</source>
        <translation>une XY-chaîne</translation>
    </message>
    <message>
        <source>an alternating inference chain</source>
        <translation>une chaîne d’inférences alternées</translation>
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
        <translation>une chaîne d’ALS</translation>
    </message>
    <message>
        <source>a death blossom</source>
        <translation>un death blossom</translation>
    </message>
    <message>
        <source>a Kraken fish</source>
        <translation>un poisson Kraken</translation>
    </message>
    <message>
        <source>a forcing chain</source>
        <translation>une chaîne forcée</translation>
    </message>
</context>
<context>
    <name>Techniques</name>
    <message>
        <source>pointing pair</source>
        <translation>paire pointante</translation>
    </message>
    <message>
        <source>box-line reduction</source>
        <translation>réduction bloc-ligne</translation>
    </message>
    <message>
        <source>naked pair</source>
        <translation>paire nue</translation>
    </message>
    <message>
        <source>hidden pair</source>
        <translation>paire cachée</translation>
    </message>
    <message>
        <source>naked triple</source>
        <translation>triplet nu</translation>
    </message>
    <message>
        <source>hidden triple</source>
        <translation>triplet caché</translation>
    </message>
    <message>
        <source>naked quad</source>
        <translation>quadruplet nu</translation>
    </message>
    <message>
        <source>hidden quad</source>
        <translation>quadruplet caché</translation>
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
        <translation>coloriage simple</translation>
    </message>
    <message>
        <source>unique rectangle</source>
        <translation>rectangle unique</translation>
    </message>
    <message>
        <source>BUG+1</source>
        <translation>BUG+1</translation>
    </message>
    <message>
        <source>finned X-Wing</source>
        <translation>X-Wing à nageoire</translation>
    </message>
    <message>
        <source>finned Swordfish</source>
        <translation>Swordfish à nageoire</translation>
    </message>
    <message>
        <source>Jellyfish</source>
        <translation>Jellyfish</translation>
    </message>
    <message>
        <source>finned Jellyfish</source>
        <translation>Jellyfish à nageoire</translation>
    </message>
    <message>
        <source>Sue de Coq</source>
        <translation>Sue de Coq</translation>
    </message>
    <message>
        <source>X-chain</source>
        <translation>X-chaîne</translation>
    </message>
    <message>
        <source>XY-chain</source>
        <translation>XY-chaîne</translation>
    </message>
    <message>
        <source>alternating inference chain</source>
        <translation>chaîne d’inférences alternées</translation>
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
        <translation>chaîne d’ALS</translation>
    </message>
    <message>
        <source>death blossom</source>
        <translation>death blossom</translation>
    </message>
    <message>
        <source>Kraken fish</source>
        <translation>poisson Kraken</translation>
    </message>
    <message>
        <source>forcing chain</source>
        <translation>chaîne forcée</translation>
    </message>
</context>
<context>
    <name>Undo</name>
    <message>
        <source>Validate</source>
        <translation>Validation</translation>
    </message>
    <message>
        <source>Computer Solution</source>
        <translation>Solution de l’ordinateur</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>Effacement</translation>
    </message>
    <message>
        <source>Typing</source>
        <translation>Saisie</translation>
    </message>
    <message>
        <source>Temporary Number</source>
        <translation>Chiffre provisoire</translation>
    </message>
    <message>
        <source>Clearing</source>
        <translation>Effacement de case</translation>
    </message>
    <message>
        <source>Marking</source>
        <translation>Candidat</translation>
    </message>
    <message>
        <source>Fill In All Marks</source>
        <translation>Noter tous les candidats</translation>
    </message>
    <message>
        <source>New Puzzle</source>
        <translation>Nouvelle grille</translation>
    </message>
    <message>
        <source>Apply Hint</source>
        <translation>Appliquer l’indice</translation>
    </message>
</context>
<context>
    <name>Verdicts</name>
    <message>
        <source>This puzzle has no solution</source>
        <translation>Cette grille n’a aucune solution</translation>
    </message>
    <message>
        <source>This puzzle has exactly one solution</source>
        <translation>Cette grille a exactement une solution</translation>
    </message>
    <message>
        <source>This puzzle has more than one solution</source>
        <translation>Cette grille a plus d’une solution</translation>
    </message>
</context>
<context>
    <name>ViewMenu</name>
    <message>
        <source>&amp;Player&apos;s Board</source>
        <translation>&amp;Plateau du joueur</translation>
    </message>
    <message>
        <source>&amp;Classic Board</source>
        <translation>Plateau &amp;classique</translation>
    </message>
    <message>
        <source>Highlight Row, Column and &amp;Box</source>
        <translation>Surligner ligne, colonne et &amp;bloc</translation>
    </message>
    <message>
        <source>Highlight Same &amp;Digit</source>
        <translation>Surligner le même &amp;chiffre</translation>
    </message>
    <message>
        <source>Show Re&amp;peats</source>
        <translation>Afficher les ré&amp;pétitions</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;Marking Mode (N)</source>
        <translation>Mode &amp;candidats (N)</translation>
    </message>
    <message>
        <source>&amp;Remove Marks Automatically</source>
        <translation>&amp;Retirer les candidats automatiquement</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Enter, check and solve 9 x 9 Sudoku puzzles.</source>
        <translation>Saisir, vérifier et résoudre des grilles de sudoku 9 × 9.</translation>
    </message>
    <message>
        <source>FILE | PUZZLE</source>
        <translation>FICHIER | GRILLE</translation>
    </message>
    <message>
        <source>A puzzle file to open, or a puzzle of 81 cells (&apos;.&apos; or 0 for an empty cell).</source>
        <translation>Un fichier de grilles à ouvrir, ou une grille de 81 cases (&apos;.&apos; ou 0 pour une case vide).</translation>
    </message>
    <message>
        <source>[FILE | PUZZLE]</source>
        <translation>[FICHIER | GRILLE]</translation>
    </message>
    <message>
        <source>The puzzle on the command line</source>
        <translation>La grille de la ligne de commande</translation>
    </message>
    <message>
        <source>no display to show the window on (neither DISPLAY nor WAYLAND_DISPLAY is set)</source>
        <translation>aucun écran pour afficher la fenêtre (ni DISPLAY ni WAYLAND_DISPLAY n’est défini)</translation>
    </message>
</context>
<context>
    <name>quilvane::FmSudoku</name>
    <message>
        <source>Enter the numbers of a new puzzle and validate the grid. If you do not find the solution by yourself, validate and let the computer do the rest. It is possible to put in temporary numbers by double clicking on the corresponding cell.</source>
        <translation>Saisissez les chiffres d’une nouvelle grille et validez-la. Si vous ne trouvez pas la solution vous-même, validez et laissez l’ordinateur faire le reste. Un double clic sur une case permet d’y mettre un chiffre provisoire.</translation>
    </message>
    <message>
        <source>The game could not be kept: %1</source>
        <translation>La partie n’a pas pu être conservée : %1</translation>
    </message>
</context>
</TS>
