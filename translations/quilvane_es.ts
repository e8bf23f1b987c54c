<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Cell lists</name>
    <message>
        <source>%1, and %2</source>
        <translation>%1, así como %2</translation>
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
        <translation>Fila %1, columna %2</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>BORRAR</translation>
    </message>
    <message>
        <source>VALIDATE THE GRID</source>
        <translation>VALIDAR LA CUADRÍCULA</translation>
    </message>
    <message>
        <source>TEST YOUR SOLUTION</source>
        <translation>COMPROBAR LA SOLUCIÓN</translation>
    </message>
    <message>
        <source>COMPUTER SOLUTION</source>
        <translation>SOLUCIÓN DEL ORDENADOR</translation>
    </message>
    <message>
        <source>QUIT</source>
        <translation>SALIR</translation>
    </message>
</context>
<context>
    <name>DigitPad</name>
    <message>
        <source>Clear</source>
        <translation>Vaciar</translation>
    </message>
    <message>
        <source>Clear the selected cell (Delete)</source>
        <translation>Vaciar la casilla elegida (Supr)</translation>
    </message>
    <message>
        <source>Marks</source>
        <translation>Candidatos</translation>
    </message>
    <message>
        <source>Digits toggle marks (N)</source>
        <translation>Los dígitos ponen o quitan candidatos (N)</translation>
    </message>
    <message>
        <source>%1, %2 to place</source>
        <translation>%1, faltan %2 por colocar</translation>
    </message>
    <message>
        <source>Place %1: %2 still to place</source>
        <translation>Colocar %1: faltan %2 por colocar</translation>
    </message>
</context>
<context>
    <name>EditMenu</name>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>Copy as &amp;Picture</source>
        <translation>Copiar como &amp;imagen</translation>
    </message>
    <message>
        <source>&amp;Fill In All Marks</source>
        <translation>A&amp;notar todos los candidatos</translation>
    </message>
    <message>
        <source>&amp;Apply Hint</source>
        <translation>&amp;Aplicar pista</translation>
    </message>
    <message>
        <source>&amp;Check</source>
        <translation>&amp;Comprobar</translation>
    </message>
    <message>
        <source>&amp;Pause (P)</source>
        <translation>&amp;Pausa (P)</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Deshacer: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Rehacer: %1</translation>
    </message>
    <message>
        <source>This puzzle has no one solution to check the numbers against.</source>
        <translation>Este sudoku no tiene una solución única con la que comparar los números.</translation>
    </message>
    <message>
        <source>None of your numbers is wrong.</source>
        <translation>Ninguno de sus números es incorrecto.</translation>
    </message>
    <message>
        <source>1 of your numbers is wrong.</source>
        <translation>1 de sus números es incorrecto.</translation>
    </message>
    <message>
        <source>%1 of your numbers are wrong.</source>
        <translation>%1 de sus números son incorrectos.</translation>
    </message>
    <message>
        <source> Checking counts as help: no best time for this game.</source>
        <translation> Comprobar cuenta como ayuda: no habrá mejor tiempo en esta partida.</translation>
    </message>
    <message>
        <source>Applied: %1</source>
        <translation>Aplicado: %1</translation>
    </message>
</context>
<context>
    <name>FinishCard</name>
    <message>
        <source>Time %1</source>
        <translation>Tiempo %1</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Nivel %1</translation>
    </message>
    <message>
        <source>A new best time for %1!</source>
        <translation>¡Nuevo mejor tiempo en %1!</translation>
    </message>
    <message>
        <source>Best for %1 %2</source>
        <translation>Mejor tiempo en %1: %2</translation>
    </message>
    <message>
        <source>Solved with help: no best time</source>
        <translation>Resuelto con ayuda: sin mejor tiempo</translation>
    </message>
    <message>
        <source>Solved!</source>
        <translation>¡Resuelto!</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>New %1 Puzzle</source>
        <translation>Nuevo sudoku (%1)</translation>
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
        <translation>&amp;Búsqueda</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Pista</translation>
    </message>
    <message>
        <source>Show &amp;Mistakes</source>
        <translation>Mostrar &amp;errores</translation>
    </message>
    <message>
        <source>Mistakes are shown in red. Showing them counts as help: no best time for this game.</source>
        <translation>Los errores se muestran en rojo. Mostrarlos cuenta como ayuda: no habrá mejor tiempo en esta partida.</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>&amp;Cómo jugar</translation>
    </message>
    <message>
        <source>How to Play</source>
        <translation>Cómo jugar</translation>
    </message>
    <message>
        <source>&amp;Keyboard</source>
        <translation>&amp;Teclado</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Teclado</translation>
    </message>
    <message>
        <source>&amp;Statistics</source>
        <translation>&amp;Estadísticas</translation>
    </message>
    <message>
        <source>&amp;About Quilvane</source>
        <translation>&amp;Acerca de Quilvane</translation>
    </message>
    <message>
        <source>About Quilvane</source>
        <translation>Acerca de Quilvane</translation>
    </message>
    <message>
        <source>Your last game is kept: Puzzle &gt; Resume Last Game (Ctrl+R) brings it back.</source>
        <translation>Su última partida está guardada: Sudoku &gt; Reanudar la última partida (Ctrl+R) la recupera.</translation>
    </message>
    <message>
        <source>Search stopped</source>
        <translation>Búsqueda detenida</translation>
    </message>
    <message>
        <source>Solved in %1, with help: no best time.</source>
        <translation>Resuelto en %1, con ayuda: sin mejor tiempo.</translation>
    </message>
    <message>
        <source>Solved in %1.</source>
        <translation>Resuelto en %1.</translation>
    </message>
    <message>
        <source>&amp;Levels and Techniques</source>
        <translation>&amp;Niveles y técnicas</translation>
    </message>
    <message>
        <source>Levels and Techniques</source>
        <translation>Niveles y técnicas</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>The game is paused: press P to go on</source>
        <translation>La partida está en pausa: pulse P para seguir</translation>
    </message>
</context>
<context>
    <name>GameFiles</name>
    <message>
        <source>it could not be renamed either</source>
        <translation>tampoco se pudo cambiar de nombre</translation>
    </message>
    <message>
        <source>it was set aside as %1</source>
        <translation>se apartó como %1</translation>
    </message>
    <message>
        <source>%1 could not be read (%2); %3.</source>
        <translation>No se pudo leer %1 (%2); %3.</translation>
    </message>
    <message>
        <source>The folder %1 could not be made.</source>
        <translation>No se pudo crear la carpeta %1.</translation>
    </message>
    <message>
        <source>The last game</source>
        <translation>La última partida</translation>
    </message>
    <message>
        <source>it holds no saved game</source>
        <translation>no contiene ninguna partida guardada</translation>
    </message>
    <message>
        <source>%1 could not be removed.</source>
        <translation>No se pudo eliminar %1.</translation>
    </message>
    <message>
        <source>The statistics</source>
        <translation>Las estadísticas</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Enter a puzzle.&lt;/b&gt; Click a cell and type its number, or take one from the Puzzle menu: a new puzzle at one of four levels, a file, or the clipboard.&lt;/p&gt;&lt;p&gt;&lt;b&gt;VALIDATE THE GRID&lt;/b&gt; locks every cell that holds a number (the givens) and reports &quot;Input Error!&quot; if a number repeats in a row, column or box. The status line then says how many solutions the puzzle has and, with one, the hardest step the hints need for it.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Temporary numbers.&lt;/b&gt; Double-click a cell to show its number small, as a pencil mark: every check ignores it. Double clicks alternate between small and full size, whichever cells they hit.&lt;/p&gt;&lt;p&gt;&lt;b&gt;TEST YOUR SOLUTION&lt;/b&gt; judges the grid as it stands. &lt;b&gt;Search &amp;gt; Hint&lt;/b&gt; tells you what to do next and why, from singles to forcing chains, and rings the pattern in orange and the cells that lose a candidate in blue.&lt;/p&gt;&lt;p&gt;&lt;b&gt;COMPUTER SOLUTION&lt;/b&gt; fills the free cells by trying 1 to 9 in each and stepping back when a cell runs out. Search &amp;gt; Speed sets how fast you watch it. &lt;b&gt;RESET&lt;/b&gt; empties the grid; &lt;b&gt;QUIT&lt;/b&gt; ends the program.&lt;/p&gt;&lt;p&gt;&lt;b&gt;The Player&apos;s Board&lt;/b&gt; (View menu) keeps real pencil marks: Shift+digit, or N for marking mode, or a right click on a free cell. Edit &amp;gt; Fill In All Marks writes every candidate. Hints there work on your marks, one step at a time, and Edit &amp;gt; Apply Hint does what the hint says. A clock shows the time spent on the puzzle; &lt;b&gt;P&lt;/b&gt; pauses it, hiding the grid, and nothing changes until you go on. The game ends as soon as the grid is solved, with a card that tells your time and your best.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Help, honestly counted.&lt;/b&gt; A hint that tells a digit outright, Edit &amp;gt; Check, View &amp;gt; Show Mistakes and the computer&apos;s solution all count as help: such a game still ends, but earns no best time. Help &amp;gt; Statistics shows, for each level, the puzzles played and solved, the best and average times and your streaks. Your game is kept when you close the window and comes back with Puzzle &amp;gt; Resume Last Game.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Introducir un sudoku.&lt;/b&gt; Haga clic en una casilla y escriba su número, o tome uno del menú Sudoku: uno nuevo en uno de los cuatro niveles, un archivo o el portapapeles.&lt;/p&gt;&lt;p&gt;&lt;b&gt;VALIDAR LA CUADRÍCULA&lt;/b&gt; bloquea cada casilla que tiene un número (los números dados) y avisa con «¡Error de entrada!» si un número se repite en una fila, columna o bloque. La línea de estado dice entonces cuántas soluciones tiene el sudoku y, si tiene una, el paso más difícil que necesitan las pistas.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Números provisionales.&lt;/b&gt; Haga doble clic en una casilla para mostrar su número en pequeño, como una anotación a lápiz: ninguna comprobación lo tiene en cuenta. Los dobles clics alternan entre pequeño y normal, sea cual sea la casilla.&lt;/p&gt;&lt;p&gt;&lt;b&gt;COMPROBAR LA SOLUCIÓN&lt;/b&gt; juzga la cuadrícula tal como está. &lt;b&gt;Búsqueda &amp;gt; Pista&lt;/b&gt; le dice qué hacer a continuación y por qué, desde los singles hasta las cadenas forzadas, y rodea el patrón en naranja y en azul las casillas que pierden un candidato.&lt;/p&gt;&lt;p&gt;&lt;b&gt;SOLUCIÓN DEL ORDENADOR&lt;/b&gt; llena las casillas libres probando del 1 al 9 en cada una y retrocediendo cuando una casilla se queda sin números. Búsqueda &amp;gt; Velocidad fija a qué ritmo lo ve. &lt;b&gt;BORRAR&lt;/b&gt; vacía la cuadrícula; &lt;b&gt;SALIR&lt;/b&gt; cierra el programa.&lt;/p&gt;&lt;p&gt;El &lt;b&gt;Tablero del jugador&lt;/b&gt; (menú Ver) admite anotaciones a lápiz de verdad: Mayús+dígito, el modo candidatos con N o un clic derecho en una casilla libre. Editar &amp;gt; Anotar todos los candidatos escribe cada candidato. Allí las pistas trabajan con sus anotaciones, paso a paso, y Editar &amp;gt; Aplicar pista hace lo que dice la pista. Un reloj muestra el tiempo dedicado al sudoku; &lt;b&gt;P&lt;/b&gt; lo pausa y oculta la cuadrícula, y nada cambia hasta que siga. La partida termina en cuanto la cuadrícula está resuelta, con una tarjeta que da su tiempo y su mejor tiempo.&lt;/p&gt;&lt;p&gt;&lt;b&gt;La ayuda, contada con honradez.&lt;/b&gt; Una pista que dice un dígito directamente, Editar &amp;gt; Comprobar, Ver &amp;gt; Mostrar errores y la solución del ordenador cuentan como ayuda: la partida termina igualmente, pero sin mejor tiempo. Ayuda &amp;gt; Estadísticas muestra, para cada nivel, los sudokus jugados y resueltos, el mejor tiempo, el tiempo medio y sus rachas. Su partida se guarda al cerrar la ventana y vuelve con Sudoku &amp;gt; Reanudar la última partida.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Tab&lt;/b&gt; moves through the cells row by row, then COMPUTER SOLUTION (when available), RESET, QUIT, VALIDATE THE GRID and TEST YOUR SOLUTION. &lt;b&gt;Space&lt;/b&gt; or &lt;b&gt;Enter&lt;/b&gt; presses the focused button.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Up&lt;/b&gt; and &lt;b&gt;Down&lt;/b&gt; move to the free cell above or below. &lt;b&gt;Left&lt;/b&gt; and &lt;b&gt;Right&lt;/b&gt; move the caret, and past the ends of a cell&apos;s text to the previous or next free cell. Each move selects the cell&apos;s text, so a digit typed replaces it.&lt;/p&gt;&lt;p&gt;Only the digits 1 to 9 are expected in a cell: any other character brings up the warning &quot;Ceck Input !&quot;, and takes effect once you dismiss it.&lt;/p&gt;&lt;p&gt;On the &lt;b&gt;Player&apos;s Board&lt;/b&gt; (View menu) no key is warned about. Click a cell or use the &lt;b&gt;arrows&lt;/b&gt;, &lt;b&gt;Home&lt;/b&gt; and &lt;b&gt;End&lt;/b&gt; to select it; a digit replaces its number; &lt;b&gt;Backspace&lt;/b&gt;, &lt;b&gt;Delete&lt;/b&gt;, &lt;b&gt;0&lt;/b&gt; and &lt;b&gt;Space&lt;/b&gt; clear it. &lt;b&gt;Shift+digit&lt;/b&gt; toggles a mark, &lt;b&gt;N&lt;/b&gt; switches marking mode (digits then toggle marks), a right click opens a picker of marks, and &lt;b&gt;P&lt;/b&gt; pauses the clock, hiding the grid until you press it again.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Ctrl+1&lt;/b&gt; to &lt;b&gt;Ctrl+4&lt;/b&gt;: a new puzzle, Easy to Expert. &lt;b&gt;Ctrl+O&lt;/b&gt; open, &lt;b&gt;Ctrl+Shift+O&lt;/b&gt; read one from a picture, &lt;b&gt;Ctrl+S&lt;/b&gt; save, &lt;b&gt;Ctrl+Shift+C&lt;/b&gt; copy the puzzle, &lt;b&gt;Ctrl+Shift+V&lt;/b&gt; paste one (text or a picture), &lt;b&gt;Ctrl+P&lt;/b&gt; print. &lt;b&gt;Ctrl+H&lt;/b&gt;: a hint; &lt;b&gt;Ctrl+Shift+H&lt;/b&gt;: apply it; &lt;b&gt;Ctrl+K&lt;/b&gt;: check how many numbers are wrong.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Ctrl+Z&lt;/b&gt; undo, &lt;b&gt;Ctrl+Shift+Z&lt;/b&gt; or &lt;b&gt;Ctrl+Y&lt;/b&gt; redo, in a cell too. &lt;b&gt;Ctrl+R&lt;/b&gt;: resume the last game.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Tab&lt;/b&gt; recorre las casillas fila a fila y después SOLUCIÓN DEL ORDENADOR (si está disponible), BORRAR, SALIR, VALIDAR LA CUADRÍCULA y COMPROBAR LA SOLUCIÓN. &lt;b&gt;Espacio&lt;/b&gt; o &lt;b&gt;Intro&lt;/b&gt; pulsa el botón que tiene el foco.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Arriba&lt;/b&gt; y &lt;b&gt;Abajo&lt;/b&gt; van a la casilla libre de encima o de debajo. &lt;b&gt;Izquierda&lt;/b&gt; y &lt;b&gt;Derecha&lt;/b&gt; mueven el cursor y, pasado el final del texto de la casilla, van a la casilla libre anterior o siguiente. Cada movimiento selecciona el texto de la casilla, así que un dígito escrito lo sustituye.&lt;/p&gt;&lt;p&gt;En una casilla solo se esperan los dígitos del 1 al 9: cualquier otro carácter muestra el aviso «¡Revise la entrada!» y surte efecto en cuanto lo cierra.&lt;/p&gt;&lt;p&gt;En el &lt;b&gt;Tablero del jugador&lt;/b&gt; (menú Ver) no se avisa de ninguna tecla. Haga clic en una casilla o elíjala con las &lt;b&gt;flechas&lt;/b&gt;, &lt;b&gt;Inicio&lt;/b&gt; y &lt;b&gt;Fin&lt;/b&gt;; un dígito sustituye su número; &lt;b&gt;Retroceso&lt;/b&gt;, &lt;b&gt;Supr&lt;/b&gt;, &lt;b&gt;0&lt;/b&gt; y &lt;b&gt;Espacio&lt;/b&gt; la vacían. &lt;b&gt;Mayús+dígito&lt;/b&gt; pone o quita un candidato, &lt;b&gt;N&lt;/b&gt; cambia el modo candidatos (los dígitos ponen o quitan candidatos), un clic derecho abre un selector de candidatos y &lt;b&gt;P&lt;/b&gt; pausa el reloj y oculta la cuadrícula hasta que la vuelva a pulsar.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Ctrl+1&lt;/b&gt; a &lt;b&gt;Ctrl+4&lt;/b&gt;: un sudoku nuevo, de Fácil a Experto. &lt;b&gt;Ctrl+O&lt;/b&gt; abrir, &lt;b&gt;Ctrl+Mayús+O&lt;/b&gt; leer uno de una imagen, &lt;b&gt;Ctrl+S&lt;/b&gt; guardar, &lt;b&gt;Ctrl+Mayús+C&lt;/b&gt; copiar el sudoku, &lt;b&gt;Ctrl+Mayús+V&lt;/b&gt; pegar uno (texto o imagen), &lt;b&gt;Ctrl+P&lt;/b&gt; imprimir. &lt;b&gt;Ctrl+H&lt;/b&gt;: una pista; &lt;b&gt;Ctrl+Mayús+H&lt;/b&gt;: aplicarla; &lt;b&gt;Ctrl+K&lt;/b&gt;: comprobar cuántos números son incorrectos.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Ctrl+Z&lt;/b&gt; deshacer, &lt;b&gt;Ctrl+Mayús+Z&lt;/b&gt; o &lt;b&gt;Ctrl+Y&lt;/b&gt; rehacer, también dentro de una casilla. &lt;b&gt;Ctrl+R&lt;/b&gt;: reanudar la última partida.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;New puzzles and the status line&apos;s rating use one scale: a puzzle&apos;s level is that of the hardest step the hints need for it. Puzzle &amp;gt; Practise a Technique makes a puzzle whose hardest step is the one you choose.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Los sudokus nuevos y la clasificación de la línea de estado usan una misma escala: el nivel de un sudoku es el del paso más difícil que necesitan las pistas. Sudoku &amp;gt; Practicar una técnica crea un sudoku cuyo paso más difícil es el que usted elija.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>singles only (naked and hidden)</source>
        <translation>solo singles (desnudos y ocultos)</translation>
    </message>
    <message>
        <source>what the levels below need, and %1</source>
        <translation>lo que necesitan los niveles inferiores, y además %1</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Quilvane %1&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Enter, check and solve 9 &amp;times; 9 Sudoku puzzles.&lt;/p&gt;&lt;p&gt;Free software under the GNU General Public License, version 3 or (at your option) any later version (GPL-3.0-or-later). It comes with no warranty.&lt;/p&gt;&lt;p&gt;New puzzles are made with qqwing, by Stephen Ostermiller (GPL-2.0-or-later), and rated by Quilvane&apos;s own hints.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Quilvane %1&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Introducir, comprobar y resolver sudokus de 9 &amp;times; 9.&lt;/p&gt;&lt;p&gt;Software libre bajo la Licencia Pública General de GNU, versión 3 o (a su elección) cualquier versión posterior (GPL-3.0-or-later). Se ofrece sin ninguna garantía.&lt;/p&gt;&lt;p&gt;Los sudokus nuevos se crean con qqwing, de Stephen Ostermiller (GPL-2.0-or-later), y los clasifican las propias pistas de Quilvane.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>HintActions</name>
    <message>
        <source>Details…</source>
        <translation>Detalles…</translation>
    </message>
    <message>
        <source>Fill In Marks</source>
        <translation>Anotar candidatos</translation>
    </message>
    <message>
        <source>Hint in Full</source>
        <translation>La pista completa</translation>
    </message>
</context>
<context>
    <name>Hints</name>
    <message>
        <source>rows %1</source>
        <translation>filas %1</translation>
    </message>
    <message>
        <source>columns %1</source>
        <translation>columnas %1</translation>
    </message>
    <message>
        <source>%1: in %2, %3 can only go in %4, so %5 cannot be %6</source>
        <translation>%1: en %2, %3 solo puede ir en %4, así que %5 no puede ser %6</translation>
    </message>
    <message>
        <source>, so no hint can be sure</source>
        <translation>, así que ninguna pista puede ser segura</translation>
    </message>
    <message>
        <source>The grid is complete: every number is right</source>
        <translation>La cuadrícula está completa: todos los números son correctos</translation>
    </message>
    <message>
        <source>%1 holds %2, but the solution has %3 there</source>
        <translation>%1 tiene un %2, pero la solución tiene un %3 ahí</translation>
    </message>
    <message>
        <source>No simple step is left: %1 is %2</source>
        <translation>No queda ningún paso sencillo: %1 es %2</translation>
    </message>
    <message>
        <source>No single is left: the next step needs %1; fill in the marks (Edit &gt; Fill In All Marks) to see it</source>
        <translation>No queda ningún single: el siguiente paso necesita %1; anote los candidatos (Editar &gt; Anotar todos los candidatos) para verlo</translation>
    </message>
    <message>
        <source>and</source>
        <translation>y</translation>
    </message>
    <message>
        <source>or</source>
        <translation>o</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>fila %1</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>columna %1</translation>
    </message>
    <message>
        <source>box %1</source>
        <translation>bloque %1</translation>
    </message>
    <message>
        <source>the digit %1</source>
        <translation>el dígito %1</translation>
    </message>
    <message>
        <source>the digits %1</source>
        <translation>los dígitos %1</translation>
    </message>
    <message>
        <source>%1 has no mark %2, but the solution has %2 there</source>
        <translation>%1 no tiene el candidato %2, pero la solución tiene un %2 ahí</translation>
    </message>
    <message>
        <source>%1 holds %2, so %3, which sees it, cannot be %2</source>
        <translation>%1 tiene un %2, así que %3, que la ve, no puede ser %2</translation>
    </message>
    <message>
        <source>%1 holds %2, so %3, which see it, cannot be %2</source>
        <translation>%1 tiene un %2, así que %3, que la ven, no pueden ser %2</translation>
    </message>
    <message>
        <source>Beyond the hints: needs a guess</source>
        <translation>Más allá de las pistas: hay que adivinar</translation>
    </message>
    <message>
        <source>%1: singles are enough</source>
        <translation>%1: bastan los singles</translation>
    </message>
    <message>
        <source>%1: needs %2</source>
        <translation>%1: necesita %2</translation>
    </message>
    <message>
        <source>In %1, %2 can only go in %3 (hidden single)</source>
        <translation>%1: %2 solo puede ir en %3 (single oculto)</translation>
    </message>
    <message>
        <source>%1 can only be %2: it has no other mark (naked single)</source>
        <translation>%1 solo puede ser %2: no tiene otro candidato (single desnudo)</translation>
    </message>
    <message>
        <source>%1 can only be %2: every other number is in its row, column or box (naked single)</source>
        <translation>%1 solo puede ser %2: todos los demás números ya están en su fila, columna o bloque (single desnudo)</translation>
    </message>
    <message>
        <source>the cells %1</source>
        <translation>las casillas %1</translation>
    </message>
    <message>
        <source>In %1, %2 can only be %3, so %4 cannot be %3 (%5)</source>
        <translation>%1: %2 solo pueden ser %3, así que %4 no puede ser %3 (%5)</translation>
    </message>
    <message>
        <source>In %1, %2 can only go in %3, so those cells cannot be %4 (%5)</source>
        <translation>%1: %2 solo pueden ir en %3, así que esas casillas no pueden ser %4 (%5)</translation>
    </message>
    <message>
        <source>In %1, %2 can only go in %3, so %4 cannot be %5 (%6)</source>
        <translation>%1: %2 solo puede ir en %3, así que %4 no puede ser %5 (%6)</translation>
    </message>
    <message>
        <source>box-line reduction</source>
        <translation>reducción bloque-línea</translation>
    </message>
    <message>
        <source>pointing pair</source>
        <translation>par señalador</translation>
    </message>
    <message>
        <source>pointing triple</source>
        <translation>trío señalador</translation>
    </message>
    <message>
        <source>%1 with pivot %2: if it is %3, %4 is %5; if %6, %7 is %5; else it is %5 itself; so %8, seeing all three, cannot be %5</source>
        <translation>%1 con pivote %2: si es %3, %4 es %5; si es %6, %7 es %5; si no, ella misma es %5; así que %8, que ve a las tres, no puede ser %5</translation>
    </message>
    <message>
        <source>%1 with pivot %2: if it is %3, %4 is %5; if %6, %7 is %5; so %8, seeing both, cannot be %5</source>
        <translation>%1 con pivote %2: si es %3, %4 es %5; si es %6, %7 es %5; así que %8, que ve a ambas, no puede ser %5</translation>
    </message>
    <message>
        <source>set %1 (%2: %3)</source>
        <translation>el conjunto %1 (%2: %3)</translation>
    </message>
    <message>
        <source>Set A: %1 hold only %2, %3 digits in %4 cells: without one of them, the others are all placed there.</source>
        <translation>Conjunto A: %1 solo contienen %2, %3 dígitos en %4 casillas: sin uno de ellos, todos los demás quedan colocados ahí.</translation>
    </message>
    <message>
        <source>Set B: %1 hold only %2, %3 digits in %4 cells: without one of them, the others are all placed there.</source>
        <translation>Conjunto B: %1 solo contienen %2, %3 dígitos en %4 casillas: sin uno de ellos, todos los demás quedan colocados ahí.</translation>
    </message>
    <message>
        <source>Every %1 of set A sees every %1 of set B, so at most one set holds %1; the other holds all its other digits, %2 among them.</source>
        <translation>Cada %1 del conjunto A ve cada %1 del conjunto B, así que como mucho un conjunto contiene el %1; el otro contiene todos sus demás dígitos, entre ellos el %2.</translation>
    </message>
    <message>
        <source>So set A or set B holds %1, and a cell seeing every %1 of both cannot be %1.</source>
        <translation>Así que el conjunto A o el conjunto B contiene el %1, y una casilla que ve cada %1 de ambos no puede ser %1.</translation>
    </message>
    <message>
        <source>ALS-XZ: set A (%1) and set B (%2) cannot both hold %3, so one of them holds %4: %5, seeing every %4 in them, cannot be %4</source>
        <translation>ALS-XZ: el conjunto A (%1) y el conjunto B (%2) no pueden contener ambos el %3, así que uno de ellos contiene el %4: %5, que ve cada %4 de ellos, no puede ser %4</translation>
    </message>
    <message>
        <source>%1 either way</source>
        <translation>%1 en cualquier caso</translation>
    </message>
    <message>
        <source>either %1 or %2</source>
        <translation>o bien %1 o bien %2</translation>
    </message>
    <message>
        <source>ALS chain: if %1, then %2; so %3, and %4</source>
        <translation>Cadena de ALS: si %1, entonces %2; así que %3, y %4</translation>
    </message>
    <message>
        <source>ALS-XY-Wing: %1, %2 and %3 each hold one digit more than they have cells; A and B cannot both hold %4, nor can B and C both hold %5; were %6 in neither A nor C, A would hold %4, B would then hold %5, and C would be left too few digits; so A or C holds %6, and %7, seeing every %6 in them, cannot be %6</source>
        <translation>ALS-XY-Wing: %1, %2 y %3 contienen cada uno un dígito más que casillas; A y B no pueden contener ambos el %4, ni B y C ambos el %5; si el %6 no estuviera ni en A ni en C, A contendría el %4, B contendría entonces el %5, y a C le quedarían demasiado pocos dígitos; así que A o C contiene el %6, y %7, que ve cada %6 de ellos, no puede ser %6</translation>
    </message>
    <message>
        <source>BUG+1: every empty cell but %1 holds two candidates, and every digit has two places in each row, column and box it is missing from, but %2, which has three around %1; if %1 were not %2, every cell and unit would be left a pair that could be filled in two ways, and the puzzle would have a second solution; so %1 is %2 and cannot be %3</source>
        <translation>BUG+1: todas las casillas vacías salvo %1 tienen dos candidatos, y cada dígito tiene dos sitios en cada fila, columna y bloque donde falta, salvo el %2, que tiene tres en torno a %1; si %1 no fuera %2, a cada casilla y unidad le quedaría un par que se podría llenar de dos formas, y el sudoku tendría una segunda solución; así que %1 es %2 y no puede ser %3</translation>
    </message>
    <message>
        <source>%1 is %2</source>
        <translation>%1 es %2</translation>
    </message>
    <message>
        <source>%1 is not %2</source>
        <translation>%1 no es %2</translation>
    </message>
    <message>
        <source>%1 is in %2</source>
        <translation>%1 está en %2</translation>
    </message>
    <message>
        <source>%1 is not in %2</source>
        <translation>%1 no está en %2</translation>
    </message>
    <message>
        <source>%1 is left with %2, so %3</source>
        <translation>%1 se queda con %2, así que %3</translation>
    </message>
    <message>
        <source>%1, so %2</source>
        <translation>%1, así que %2</translation>
    </message>
    <message>
        <source>%1 cannot be %2</source>
        <translation>%2 queda descartado en %1</translation>
    </message>
    <message>
        <source>the only candidates of %1 are %2</source>
        <translation>los únicos candidatos de %1 son %2</translation>
    </message>
    <message>
        <source>a cell holds one digit</source>
        <translation>una casilla tiene un solo dígito</translation>
    </message>
    <message>
        <source>the only places of %1 in %2</source>
        <translation>los únicos sitios del %1 en %2</translation>
    </message>
    <message>
        <source>both in %1</source>
        <translation>ambas en %1</translation>
    </message>
    <message>
        <source>each sees the other</source>
        <translation>se ven entre sí</translation>
    </message>
    <message>
        <source>%1, so %2 (%3).</source>
        <translation>%1, así que %2 (%3).</translation>
    </message>
    <message>
        <source>So either %1 or %2, and %3.</source>
        <translation>Así que o bien %1 o bien %2, y %3.</translation>
    </message>
    <message>
        <source>%1: either %2 or %3 (a chain of %4 links joins them), so %5</source>
        <translation>%1: o bien %2 o bien %3 (los une una cadena de %4 eslabones), así que %5</translation>
    </message>
    <message>
        <source>X-chain on %1</source>
        <translation>Cadena X del %1</translation>
    </message>
    <message>
        <source>The cells are joined by units where %1 has only two places, so they hold %1 by turns: every cell of colour A holds it, or every cell of colour B.</source>
        <translation>Las casillas están unidas por unidades donde el %1 solo tiene dos sitios, así que contienen el %1 por turnos: o todas las casillas del color A lo contienen, o todas las del color B.</translation>
    </message>
    <message>
        <source>Colour A: %1.</source>
        <translation>Color A: %1.</translation>
    </message>
    <message>
        <source>Colour B: %1.</source>
        <translation>Color B: %1.</translation>
    </message>
    <message>
        <source>Simple colouring on %1: two cells of colour %2, %3 and %4, see each other, so no cell of colour %2 can be %1</source>
        <translation>Coloreado simple del %1: dos casillas del color %2, %3 y %4, se ven entre sí, así que ninguna casilla del color %2 puede ser %1</translation>
    </message>
    <message>
        <source>%1 and %2 share %3, so colour %4 cannot hold %5, and colour %6 holds it.</source>
        <translation>%1 y %2 comparten %3, así que el color %4 no puede contener el %5, y el color %6 lo contiene.</translation>
    </message>
    <message>
        <source>%1 sees %2 (colour A) and %3 (colour B)</source>
        <translation>%1 ve %2 (color A) y %3 (color B)</translation>
    </message>
    <message>
        <source>Simple colouring on %1: %2, and one colour holds %1, so it cannot be %1</source>
        <translation>Coloreado simple del %1: %2, y uno de los colores contiene el %1, así que no puede ser %1</translation>
    </message>
    <message>
        <source>Simple colouring on %1: %2 each see a cell of colour A and one of colour B, and one colour holds %1, so they cannot be %1</source>
        <translation>Coloreado simple del %1: %2 ven cada una una casilla del color A y otra del color B, y uno de los colores contiene el %1, así que no pueden ser %1</translation>
    </message>
    <message>
        <source>%1.</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>were it %1, it would hold %1 itself</source>
        <translation>si fuera %1, ella misma contendría el %1</translation>
    </message>
    <message>
        <source>were it %1, %2 would lose %1 and hold %3</source>
        <translation>si fuera %1, %2 perdería el %1 y contendría el %3</translation>
    </message>
    <message>
        <source>Death blossom: %1 (%2) is the stem; %3; whichever it is, %4, seeing every %5 of those sets, cannot be %5</source>
        <translation>Death blossom: %1 (%2) es el tallo; %3; sea cual sea, %4, que ve cada %5 de esos conjuntos, no puede ser %5</translation>
    </message>
    <message>
        <source>Sashimi %1</source>
        <translation>%1 sashimi</translation>
    </message>
    <message>
        <source>Finned %1</source>
        <translation>%1 con aleta</translation>
    </message>
    <message>
        <source>%1 on %2 in %3, %4, with a fin in %5: either the fin holds %2, or it keeps to %4 in %6 and they lose it elsewhere; either way %7, in the fin&apos;s box, cannot be %2</source>
        <translation>%1 del %2 en %3, %4, con una aleta en %5: o la aleta contiene el %2, o este se limita a %4 en %6 y estas lo pierden en otro sitio; en cualquier caso, %7, en el bloque de la aleta, no puede ser %2</translation>
    </message>
    <message>
        <source>%1 on %2 in %3, %4, with fins in %5: either a fin holds %2, or it keeps to %4 in %6 and they lose it elsewhere; either way %7, in the fins&apos; box, cannot be %2</source>
        <translation>%1 del %2 en %3, %4, con aletas en %5: o una aleta contiene el %2, o este se limita a %4 en %6 y estas lo pierden en otro sitio; en cualquier caso, %7, en el bloque de las aletas, no puede ser %2</translation>
    </message>
    <message>
        <source>%1 with no candidate</source>
        <translation>%1 sin candidatos</translation>
    </message>
    <message>
        <source>no place for %1 in %2</source>
        <translation>%2 sin sitio para el %1</translation>
    </message>
    <message>
        <source>%1 can only be %2 (naked single)</source>
        <translation>%1 solo puede ser %2 (single desnudo)</translation>
    </message>
    <message>
        <source>Suppose %1 is %2: at once.</source>
        <translation>Supongamos que %1 es %2: de inmediato.</translation>
    </message>
    <message>
        <source>Suppose %1 is %2:</source>
        <translation>Supongamos que %1 es %2:</translation>
    </message>
    <message>
        <source>If %1 is %2: at once.</source>
        <translation>Si %1 es %2: de inmediato.</translation>
    </message>
    <message>
        <source>If %1 is %2:</source>
        <translation>Si %1 es %2:</translation>
    </message>
    <message>
        <source>%1 step</source>
        <translation>%1 paso</translation>
    </message>
    <message>
        <source>%1 steps</source>
        <translation>%1 pasos</translation>
    </message>
    <message>
        <source>Forcing chain: if %1 were %2, the singles that follow (%3) would leave %4, so %1 cannot be %2</source>
        <translation>Cadena forzada: si %1 fuera %2, los singles que siguen (%3) dejarían %4, así que %1 no puede ser %2</translation>
    </message>
    <message>
        <source>That leaves %1: so %2 cannot be %3.</source>
        <translation>Eso deja %1: así que %2 no puede ser %3.</translation>
    </message>
    <message>
        <source>from %1 (%2): whichever it holds</source>
        <translation>desde %1 (%2): contenga lo que contenga</translation>
    </message>
    <message>
        <source>from the places of %1 in %2 (%3): wherever %1 goes</source>
        <translation>desde los sitios del %1 en %2 (%3): vaya donde vaya el %1</translation>
    </message>
    <message>
        <source>Forcing chain %1, the singles that follow (%2) put %3 in %4, so that cell cannot be %5</source>
        <translation>Cadena forzada %1, los singles que siguen (%2) ponen el %3 en %4, así que esa casilla no puede ser %5</translation>
    </message>
    <message>
        <source>Either way %1 is %2, so it cannot be %3.</source>
        <translation>En cualquier caso, %1 es %2, así que no puede ser %3.</translation>
    </message>
    <message>
        <source>Forcing chain %1, the singles that follow (%2) take %3 from %4</source>
        <translation>Cadena forzada %1, los singles que siguen (%2) quitan %3 de %4</translation>
    </message>
    <message>
        <source>Either way %1 cannot be %2.</source>
        <translation>En cualquier caso, %1 no puede ser %2.</translation>
    </message>
    <message>
        <source>those rows</source>
        <translation>esas filas</translation>
    </message>
    <message>
        <source>those columns</source>
        <translation>esas columnas</translation>
    </message>
    <message>
        <source>if no fin holds %1, the digit keeps to %2 in %3, and %4 cannot be %1</source>
        <translation>si ninguna aleta contiene el %1, el dígito se limita a %2 en %3, y %4 no puede ser %1</translation>
    </message>
    <message>
        <source>if no fin holds %1, then %2 holds it on one of %3; so one of %4 is %1</source>
        <translation>si ninguna aleta contiene el %1, entonces %2 lo contiene en una de %3; así que una de las casillas %4 es %1</translation>
    </message>
    <message>
        <source>if %1 is %2, then %3</source>
        <translation>si %1 es %2, entonces %3</translation>
    </message>
    <message>
        <source>Kraken %1 on %2 in %3, %4, with a fin in %5: %6; so %7 cannot be %8</source>
        <translation>%1 Kraken del %2 en %3, %4, con una aleta en %5: %6; así que %7 no puede ser %8</translation>
    </message>
    <message>
        <source>Kraken %1 on %2 in %3, %4, with fins in %5: %6; so %7 cannot be %8</source>
        <translation>%1 Kraken del %2 en %3, %4, con aletas en %5: %6; así que %7 no puede ser %8</translation>
    </message>
    <message>
        <source>%1, and %2</source>
        <translation>%1, y %2</translation>
    </message>
    <message>
        <source>four</source>
        <translation>cuatro</translation>
    </message>
    <message>
        <source>five</source>
        <translation>cinco</translation>
    </message>
    <message>
        <source>six</source>
        <translation>seis</translation>
    </message>
    <message>
        <source>seven</source>
        <translation>siete</translation>
    </message>
    <message>
        <source>eight</source>
        <translation>ocho</translation>
    </message>
    <message>
        <source>nine</source>
        <translation>nueve</translation>
    </message>
    <message>
        <source>Sue de Coq where %1 meets %2: %3 hold %4; with %5 in the row and %6 in the box, these %7 cells hold the %7 digits %8, each once; so %9</source>
        <translation>Sue de Coq donde %1 se cruza con %2: %3 contienen %4; con %5 en la fila y %6 en el bloque, estas %7 casillas contienen los %7 dígitos %8, cada uno una vez; así que %9</translation>
    </message>
    <message>
        <source>Sue de Coq where %1 meets %2: %3 hold %4; with %5 in the column and %6 in the box, these %7 cells hold the %7 digits %8, each once; so %9</source>
        <translation>Sue de Coq donde %1 se cruza con %2: %3 contienen %4; con %5 en la columna y %6 en el bloque, estas %7 casillas contienen los %7 dígitos %8, cada uno una vez; así que %9</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 on %2 in %3, %4</source>
        <translation>%1 con %2 en %3, %4</translation>
    </message>
    <message>
        <source>Unique rectangle (type %1)</source>
        <translation>Rectángulo único (tipo %1)</translation>
    </message>
    <message>
        <source>A puzzle with one solution never leaves four cells of two rows, two columns and two boxes holding just the same two digits: they could swap them.</source>
        <translation>Un sudoku con una sola solución nunca deja cuatro casillas de dos filas, dos columnas y dos bloques con solo los mismos dos dígitos: podrían intercambiarlos.</translation>
    </message>
    <message>
        <source>%1: %2 cannot be %3, else the four cells could swap them</source>
        <translation>%1: %2 no puede ser %3, si no las cuatro casillas podrían intercambiarlos</translation>
    </message>
    <message>
        <source>%1: %2 or %3 must be %4, so %5, seeing both, cannot be %4</source>
        <translation>%1: %2 o %3 debe ser %4, así que %5, que ve a ambas, no puede ser %4</translation>
    </message>
    <message>
        <source>If neither were %1, the four cells would hold only %2 and could swap them for a second solution.</source>
        <translation>Si ninguna fuera %1, las cuatro casillas solo contendrían %2 y podrían intercambiarlos para dar una segunda solución.</translation>
    </message>
    <message>
        <source>%1: in %2, %3 can only go in %4, so neither can be %5, else the four cells could swap them</source>
        <translation>%1: en %2, %3 solo puede ir en %4, así que ninguna puede ser %5, si no las cuatro casillas podrían intercambiarlos</translation>
    </message>
    <message>
        <source>%1: with %2, its extra digits make a naked subset of %3 in %4, so %5 cannot be %6</source>
        <translation>%1: con %2, sus dígitos de más forman un subconjunto desnudo de %3 en %4, así que %5 no puede ser %6</translation>
    </message>
    <message>
        <source>%1 and %2 must hold %3 between them, else the four cells could swap them.</source>
        <translation>%1 y %2 deben contener %3 entre las dos, si no las cuatro casillas podrían intercambiarlos.</translation>
    </message>
    <message>
        <source>So they act as one cell holding %1: with %2, %3 digits keep to %3 places in %4.</source>
        <translation>Así que actúan como una sola casilla con %1: con %2, %3 dígitos se limitan a %3 sitios en %4.</translation>
    </message>
    <message>
        <source>%1: one of %2 must be %3, so %4, seeing all of them, cannot be %3</source>
        <translation>%1: una de las casillas %2 debe ser %3, así que %4, que las ve todas, no puede ser %3</translation>
    </message>
    <message>
        <source>If none of them were %1, the four cells would hold only %2 and could swap them for a second solution.</source>
        <translation>Si ninguna de ellas fuera %1, las cuatro casillas solo contendrían %2 y podrían intercambiarlos para dar una segunda solución.</translation>
    </message>
    <message>
        <source>%1: in %2, %3 can only go in the four cells, so neither %4 nor %5 can be %6, else the four cells could swap them</source>
        <translation>%1: en %2, %3 solo puede ir en las cuatro casillas, así que ni %4 ni %5 pueden ser %6, si no las cuatro casillas podrían intercambiarlos</translation>
    </message>
    <message>
        <source>So %1 fills two opposite corners of the four cells. Were it in %2 and %3, %4 and %5 could only be %6, and the four cells would hold only %7.</source>
        <translation>Así que el %1 ocupa dos esquinas opuestas de las cuatro casillas. Si estuviera en %2 y en %3, %4 y %5 solo podrían ser %6, y las cuatro casillas solo contendrían %7.</translation>
    </message>
    <message>
        <source>%1: %2 can only be %3, and in row %4 and in column %5, %6 can only go in the four cells, so %7 cannot be %8, else the four cells could swap them</source>
        <translation>%1: %2 solo puede ser %3, y en la fila %4 y en la columna %5, %6 solo puede ir en las cuatro casillas, así que %7 no puede ser %8, si no las cuatro casillas podrían intercambiarlos</translation>
    </message>
    <message>
        <source>Hidden rectangle</source>
        <translation>Rectángulo oculto</translation>
    </message>
    <message>
        <source>Were %1 %2, %3 would go in %4 and in %5, leaving %6 to be %2: the four cells would hold only %7.</source>
        <translation>Si %1 fuera %2, el %3 iría en %4 y en %5, y %6 tendría que ser %2: las cuatro casillas solo contendrían %7.</translation>
    </message>
    <message>
        <source>column %1 or %2</source>
        <translation>columna %1 o %2</translation>
    </message>
    <message>
        <source>row %1 or %2</source>
        <translation>fila %1 o %2</translation>
    </message>
    <message>
        <source>W-Wing: %1 and %2 can only be %3; the %4 of %5 (%6) sees one of them, which is then %7, so %8, seeing both, cannot be %7</source>
        <translation>W-Wing: %1 y %2 solo pueden ser %3; el %4 de %5 (%6) ve a una de ellas, que entonces es %7, así que %8, que ve a ambas, no puede ser %7</translation>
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
        <translation>Fácil</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medio</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Difícil</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Experto</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Ceck Input !</source>
        <translation>¡Revise la entrada!</translation>
    </message>
    <message>
        <source>Input Error</source>
        <translation>Error de entrada</translation>
    </message>
    <message>
        <source>Grid not complete !</source>
        <translation>¡Cuadrícula incompleta!</translation>
    </message>
    <message>
        <source>Bravo! The solution is correct.</source>
        <translation>¡Bravo! La solución es correcta.</translation>
    </message>
    <message>
        <source>The solution is not correct!</source>
        <translation>¡La solución no es correcta!</translation>
    </message>
    <message>
        <source>Check Input</source>
        <translation>Revise la entrada</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERROR</translation>
    </message>
    <message>
        <source>INPUT ERROR</source>
        <translation>ERROR DE ENTRADA</translation>
    </message>
    <message>
        <source>Input Error!</source>
        <translation>¡Error de entrada!</translation>
    </message>
</context>
<context>
    <name>PictureCheckDialog</name>
    <message>
        <source>The grid as photographed, straightened</source>
        <translation>La cuadrícula fotografiada, enderezada</translation>
    </message>
    <message>
        <source>Check the Puzzle Read from the Picture</source>
        <translation>Revisar el sudoku leído de la imagen</translation>
    </message>
    <message>
        <source>Compare the grid with the picture and correct any cell by typing a digit, or clear it. Cells in yellow were hard to read.</source>
        <translation>Compare la cuadrícula con la imagen y corrija cualquier casilla escribiendo un dígito, o vacíela. Las casillas en amarillo eran difíciles de leer.</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Cargar</translation>
    </message>
    <message>
        <source>Row %1, column %2</source>
        <translation>Fila %1, columna %2</translation>
    </message>
    <message>
        <source>Hard to read: check it against the picture.</source>
        <translation>Difícil de leer: compárela con la imagen.</translation>
    </message>
    <message>
        <source>Digits in &lt;span style=&quot;color:%1&quot;&gt;blue&lt;/span&gt; were taken for your own numbers: they load as yours, the others as the puzzle&apos;s givens. Right-click a cell to switch it.</source>
        <translation>Los dígitos en &lt;span style=&quot;color:%1&quot;&gt;azul&lt;/span&gt; se tomaron por sus propios números: se cargan como suyos y los demás como pistas del sudoku. Haga clic derecho en una casilla para cambiarla.</translation>
    </message>
    <message>
        <source>All Givens</source>
        <translation>Todo pistas</translation>
    </message>
    <message>
        <source>Take every digit for one of the puzzle&apos;s givens.</source>
        <translation>Tomar cada dígito como una pista del sudoku.</translation>
    </message>
    <message>
        <source>Your number</source>
        <translation>Su número</translation>
    </message>
    <message>
        <source>Given</source>
        <translation>Pista</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>The image file is too large to read (over 64 MB).</source>
        <translation>El archivo de imagen es demasiado grande para leerlo (más de 64 MB).</translation>
    </message>
    <message>
        <source>The image is damaged or incomplete and could not be decoded.</source>
        <translation>La imagen está dañada o incompleta y no se pudo decodificar.</translation>
    </message>
    <message>
        <source>The file %1 could not be opened.</source>
        <translation>No se pudo abrir el archivo %1.</translation>
    </message>
    <message>
        <source>The file %1 could not be read.</source>
        <translation>No se pudo leer el archivo %1.</translation>
    </message>
    <message>
        <source>The image could not be taken: it is empty or damaged.</source>
        <translation>No se pudo tomar la imagen: está vacía o dañada.</translation>
    </message>
    <message>
        <source>%1 belongs to another build of Quilvane</source>
        <translation>%1 pertenece a otra compilación de Quilvane</translation>
    </message>
    <message>
        <source>it is in none of %1</source>
        <translation>no está en ninguna de %1</translation>
    </message>
    <message>
        <source>The picture reader could not be loaded: %1.</source>
        <translation>No se pudo cargar el lector de imágenes: %1.</translation>
    </message>
    <message>
        <source>The image is damaged: its header gives no size.</source>
        <translation>La imagen está dañada: su cabecera no indica ningún tamaño.</translation>
    </message>
    <message>
        <source>The image is too small to hold a readable puzzle (%1 × %2 pixels; at least %3 × %3 needed).</source>
        <translation>La imagen es demasiado pequeña para contener un sudoku legible (%1 × %2 píxeles; se necesitan al menos %3 × %3).</translation>
    </message>
    <message>
        <source>The image is too large to read (%1 × %2 pixels; at most %3 megapixels and %4 pixels a side).</source>
        <translation>La imagen es demasiado grande para leerla (%1 × %2 píxeles; como máximo %3 megapíxeles y %4 píxeles por lado).</translation>
    </message>
    <message>
        <source>This is not a picture Quilvane can read: PNG, JPEG, WebP and BMP images are.</source>
        <translation>Esta no es una imagen que Quilvane pueda leer: lee imágenes PNG, JPEG, WebP y BMP.</translation>
    </message>
    <message>
        <source>No Sudoku grid was found in the picture: the largest square in it holds too few digits.</source>
        <translation>No se encontró ninguna cuadrícula de sudoku en la imagen: el cuadrado más grande que contiene tiene muy pocos dígitos.</translation>
    </message>
    <message>
        <source>The digit reader is missing: %1 could not be loaded.</source>
        <translation>Falta el lector de dígitos: no se pudo cargar %1.</translation>
    </message>
    <message>
        <source>No Sudoku grid was found in the picture.</source>
        <translation>No se encontró ninguna cuadrícula de sudoku en la imagen.</translation>
    </message>
    <message>
        <source>The picture could not be read: %1</source>
        <translation>No se pudo leer la imagen: %1</translation>
    </message>
</context>
<context>
    <name>PlayerBoard</name>
    <message>
        <source>Paused</source>
        <translation>En pausa</translation>
    </message>
    <message>
        <source>Time %1</source>
        <translation>Tiempo %1</translation>
    </message>
    <message>
        <source>Marks</source>
        <translation>Candidatos</translation>
    </message>
    <message>
        <source>Sudoku grid</source>
        <translation>Cuadrícula de sudoku</translation>
    </message>
    <message>
        <source>Paused
Press P to go on</source>
        <translation>En pausa
Pulse P para seguir</translation>
    </message>
    <message>
        <source>note %1</source>
        <translation>nota %1</translation>
    </message>
    <message>
        <source>marks %1</source>
        <translation>candidatos %1</translation>
    </message>
    <message>
        <source>Row %1, column %2</source>
        <translation>Fila %1, columna %2</translation>
    </message>
    <message>
        <source>paused</source>
        <translation>en pausa</translation>
    </message>
    <message>
        <source>Type a digit to put it in the selected cell; Shift+digit, or N for marking mode, toggles a mark. P pauses the clock. VALIDATE THE GRID locks a puzzle you typed in.</source>
        <translation>Escriba un dígito para ponerlo en la casilla elegida; Mayús+dígito, o N para el modo candidatos, pone o quita un candidato. P pausa el reloj. VALIDAR LA CUADRÍCULA bloquea un sudoku que haya escrito.</translation>
    </message>
</context>
<context>
    <name>PrintCommand</name>
    <message>
        <source>the new puzzles could not be made</source>
        <translation>no se pudieron crear los sudokus nuevos</translation>
    </message>
    <message>
        <source>The puzzle on the command line</source>
        <translation>El sudoku de la línea de órdenes</translation>
    </message>
    <message>
        <source>%1 holds %2 puzzles; --count N prints the first N (at most %3)</source>
        <translation>%1 contiene %2 sudokus; --count N imprime los N primeros (como mucho %3)</translation>
    </message>
    <message>
        <source>puzzle %1 has no single solution; none is printed for it</source>
        <translation>el sudoku %1 no tiene solución única; no se imprime ninguna para él</translation>
    </message>
    <message>
        <source>--level takes easy, medium, hard or expert, not %1</source>
        <translation>--level admite easy, medium, hard o expert, no %1</translation>
    </message>
    <message>
        <source>--count takes a number from 1 to %1, not %2</source>
        <translation>--count admite un número de 1 a %1, no %2</translation>
    </message>
    <message>
        <source>--per-page takes 1, 2, 4 or 6, not %1</source>
        <translation>--per-page admite 1, 2, 4 o 6, no %1</translation>
    </message>
    <message>
        <source>--print-pdf prints one FILE at a time, not %1</source>
        <translation>--print-pdf imprime un solo ARCHIVO cada vez, no %1</translation>
    </message>
    <message>
        <source>--print-pdf was given an empty FILE name</source>
        <translation>--print-pdf recibió un nombre de ARCHIVO vacío</translation>
    </message>
    <message>
        <source>--level is for new puzzles; the puzzles of FILE are printed as they are</source>
        <translation>--level es para sudokus nuevos; los de ARCHIVO se imprimen tal como están</translation>
    </message>
    <message>
        <source>--print-pdf needs the name of the PDF file to write</source>
        <translation>--print-pdf necesita el nombre del archivo PDF que escribir</translation>
    </message>
    <message>
        <source>Write a booklet of puzzles to the PDF file OUT, with no display needed: new puzzles, or the puzzles of FILE.</source>
        <translation>Escribe un cuadernillo de sudokus en el archivo PDF SALIDA, sin necesidad de pantalla: sudokus nuevos o los de ARCHIVO.</translation>
    </message>
    <message>
        <source>OUT</source>
        <translation>SALIDA</translation>
    </message>
    <message>
        <source>With --print-pdf: how many new puzzles (1 to %1, %2 unless given), or the first N puzzles of FILE.</source>
        <translation>Con --print-pdf: cuántos sudokus nuevos (de 1 a %1, %2 si no se indica) o los N primeros de ARCHIVO.</translation>
    </message>
    <message>
        <source>With --print-pdf: the level of the new puzzles: easy, medium (unless given), hard or expert; several, joined by commas or given again, take turns.</source>
        <translation>Con --print-pdf: el nivel de los sudokus nuevos: easy, medium (si no se indica), hard o expert; varios, unidos por comas o repetidos, se alternan.</translation>
    </message>
    <message>
        <source>LEVEL</source>
        <translation>NIVEL</translation>
    </message>
    <message>
        <source>With --print-pdf: puzzles to a page: 1, 2, 4 or 6 (%1 unless given).</source>
        <translation>Con --print-pdf: sudokus por página: 1, 2, 4 o 6 (%1 si no se indica).</translation>
    </message>
    <message>
        <source>With --print-pdf: the solutions at the end.</source>
        <translation>Con --print-pdf: las soluciones al final.</translation>
    </message>
    <message>
        <source>--%1 goes with --print-pdf OUT.pdf</source>
        <translation>--%1 va con --print-pdf SALIDA.pdf</translation>
    </message>
    <message>
        <source>%1 puzzle</source>
        <translation>%1 sudoku</translation>
    </message>
    <message>
        <source>%1 puzzles</source>
        <translation>%1 sudokus</translation>
    </message>
    <message>
        <source>%1 page</source>
        <translation>%1 página</translation>
    </message>
    <message>
        <source>%1 pages</source>
        <translation>%1 páginas</translation>
    </message>
    <message>
        <source>Wrote %1 on %2 to %3.</source>
        <translation>Archivo %3 escrito: %1 en %2.</translation>
    </message>
    <message>
        <source>Wrote %1 with solutions on %2 to %3.</source>
        <translation>Archivo %3 escrito: %1 con las soluciones en %2.</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>Puzzle</source>
        <translation>Sudoku</translation>
    </message>
    <message>
        <source>Solution</source>
        <translation>Solución</translation>
    </message>
    <message>
        <source>Making puzzle %1 of %2…</source>
        <translation>Creando el sudoku %1 de %2…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Print New Puzzles</source>
        <translation>Imprimir sudokus nuevos</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Página %1 de %2</translation>
    </message>
    <message>
        <source>%1 could not be written: %2.</source>
        <translation>No se pudo escribir %1: %2.</translation>
    </message>
    <message>
        <source>Sudoku puzzles</source>
        <translation>Sudokus</translation>
    </message>
    <message>
        <source>%1 could not be written: the pages could not be drawn.</source>
        <translation>No se pudo escribir %1: no se pudieron dibujar las páginas.</translation>
    </message>
    <message>
        <source>%1 could not be written: the picture could not be drawn.</source>
        <translation>No se pudo escribir %1: no se pudo dibujar la imagen.</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Imprimir…</translation>
    </message>
    <message>
        <source>Save as P&amp;DF…</source>
        <translation>Guardar como P&amp;DF…</translation>
    </message>
    <message>
        <source>At the &amp;end</source>
        <translation>Al &amp;final</translation>
    </message>
    <message>
        <source>&amp;How many:</source>
        <translation>&amp;Cuántos:</translation>
    </message>
    <message>
        <source>Levels:</source>
        <translation>Niveles:</translation>
    </message>
    <message>
        <source>&amp;To a page:</source>
        <translation>&amp;Por página:</translation>
    </message>
    <message>
        <source>Solutions:</source>
        <translation>Soluciones:</translation>
    </message>
    <message>
        <source>Print Puzzle</source>
        <translation>Imprimir el sudoku</translation>
    </message>
    <message>
        <source>The puzzle &amp;alone: its givens</source>
        <translation>Solo el &amp;sudoku: sus números dados</translation>
    </message>
    <message>
        <source>As it &amp;stands: with your numbers and marks</source>
        <translation>&amp;Tal como está: con sus números y candidatos</translation>
    </message>
    <message>
        <source>Print Preview: %1</source>
        <translation>Vista previa de impresión: %1</translation>
    </message>
    <message>
        <source>%1 is of another version of Quilvane</source>
        <translation>%1 es de otra versión de Quilvane</translation>
    </message>
    <message>
        <source>Printing is not available: the print module could not be loaded (%1).</source>
        <translation>La impresión no está disponible: no se pudo cargar el módulo de impresión (%1).</translation>
    </message>
    <message>
        <source>Sudoku · %1</source>
        <translation>Sudoku · %1</translation>
    </message>
    <message>
        <source>P&amp;rint…</source>
        <translation>Imp&amp;rimir…</translation>
    </message>
    <message>
        <source>Print &amp;New Puzzles…</source>
        <translation>Imprimir sudokus &amp;nuevos…</translation>
    </message>
    <message>
        <source>&amp;Export Picture…</source>
        <translation>&amp;Exportar imagen…</translation>
    </message>
    <message>
        <source>No new puzzles printed: cancelled</source>
        <translation>No se imprimieron sudokus nuevos: cancelado</translation>
    </message>
    <message>
        <source>%1 Sudoku puzzles</source>
        <translation>%1 sudokus</translation>
    </message>
    <message>
        <source>Export Picture</source>
        <translation>Exportar imagen</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>Imagen PNG (*.png)</translation>
    </message>
    <message>
        <source>SVG picture (*.svg)</source>
        <translation>Imagen SVG (*.svg)</translation>
    </message>
    <message>
        <source>Saved the grid as %1.</source>
        <translation>Cuadrícula guardada como %1.</translation>
    </message>
    <message>
        <source>Printed %1.</source>
        <translation>%1 impreso.</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Guardar como PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Saved %1.</source>
        <translation>%1 guardado.</translation>
    </message>
</context>
<context>
    <name>PuzzlePicker</name>
    <message>
        <source>%1 (line %2): %3</source>
        <translation>%1 (línea %2): %3</translation>
    </message>
    <message>
        <source>This file holds %1.</source>
        <translation>Este archivo contiene %1.</translation>
    </message>
    <message>
        <source>Choose a Puzzle</source>
        <translation>Elegir un sudoku</translation>
    </message>
    <message>
        <source>%1 Choose one:</source>
        <translation>%1 Elija uno:</translation>
    </message>
</context>
<context>
    <name>Puzzles</name>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.webp *.bmp);;All files (*)</source>
        <translation>Imágenes (*.png *.jpg *.jpeg *.webp *.bmp);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>No new puzzle: cancelled</source>
        <translation>Ningún sudoku nuevo: cancelado</translation>
    </message>
    <message>
        <source>Making a new %1 puzzle…</source>
        <translation>Creando un sudoku nuevo (%1)…</translation>
    </message>
    <message>
        <source>Sudoku puzzles (*.txt *.sdk *.ss *.sudoku *.opensudoku *.csv);;All files (*)</source>
        <translation>Sudokus (*.txt *.sdk *.ss *.sudoku *.opensudoku *.csv);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Quilvane game, to carry on (*.txt)</source>
        <translation>Partida de Quilvane, para continuar (*.txt)</translation>
    </message>
    <message>
        <source>Puzzle on one line (*.txt)</source>
        <translation>Sudoku en una línea (*.txt)</translation>
    </message>
    <message>
        <source>SudoCue puzzle (*.sdk)</source>
        <translation>Sudoku de SudoCue (*.sdk)</translation>
    </message>
    <message>
        <source>Open Puzzle</source>
        <translation>Abrir sudoku</translation>
    </message>
    <message>
        <source>Save Puzzle As</source>
        <translation>Guardar sudoku como</translation>
    </message>
    <message>
        <source>Open Picture</source>
        <translation>Abrir imagen</translation>
    </message>
    <message>
        <source>&amp;Puzzle</source>
        <translation>&amp;Sudoku</translation>
    </message>
    <message>
        <source>New %1 Puzzle</source>
        <translation>Nuevo sudoku (%1)</translation>
    </message>
    <message>
        <source>&amp;Resume Last Game</source>
        <translation>&amp;Reanudar la última partida</translation>
    </message>
    <message>
        <source>&amp;Open Puzzle…</source>
        <translation>&amp;Abrir sudoku…</translation>
    </message>
    <message>
        <source>Open P&amp;icture…</source>
        <translation>Abrir &amp;imagen…</translation>
    </message>
    <message>
        <source>&amp;Save Puzzle As…</source>
        <translation>&amp;Guardar sudoku como…</translation>
    </message>
    <message>
        <source>&amp;Copy Puzzle</source>
        <translation>&amp;Copiar sudoku</translation>
    </message>
    <message>
        <source>&amp;Paste Puzzle</source>
        <translation>&amp;Pegar sudoku</translation>
    </message>
    <message>
        <source>New %1 puzzle with %2 givens.</source>
        <translation>Sudoku nuevo (%1) con %2 números dados.</translation>
    </message>
    <message>
        <source>Resumed your last game.</source>
        <translation>Se reanudó su última partida.</translation>
    </message>
    <message>
        <source>Resume Last Game</source>
        <translation>Reanudar la última partida</translation>
    </message>
    <message>
        <source>Stopped reading %1.</source>
        <translation>Se dejó de leer %1.</translation>
    </message>
    <message>
        <source>Read the puzzle from %1.</source>
        <translation>Sudoku leído de %1.</translation>
    </message>
    <message>
        <source>Opened %1.</source>
        <translation>%1 abierto.</translation>
    </message>
    <message>
        <source>Stopped reading the puzzle.</source>
        <translation>Se dejó de leer el sudoku.</translation>
    </message>
    <message>
        <source>The puzzle on the command line</source>
        <translation>El sudoku de la línea de órdenes</translation>
    </message>
    <message>
        <source>Puzzle from the command line.</source>
        <translation>Sudoku de la línea de órdenes.</translation>
    </message>
    <message>
        <source>Saved %1.</source>
        <translation>%1 guardado.</translation>
    </message>
    <message>
        <source>Copied the puzzle.</source>
        <translation>Sudoku copiado.</translation>
    </message>
    <message>
        <source>Read the puzzle from the pasted picture.</source>
        <translation>Sudoku leído de la imagen pegada.</translation>
    </message>
    <message>
        <source>The clipboard</source>
        <translation>El portapapeles</translation>
    </message>
    <message>
        <source>Pasted a puzzle.</source>
        <translation>Sudoku pegado.</translation>
    </message>
    <message>
        <source>Paste Puzzle</source>
        <translation>Pegar sudoku</translation>
    </message>
    <message>
        <source>Drop Puzzle</source>
        <translation>Soltar sudoku</translation>
    </message>
    <message>
        <source>Read the puzzle from the dropped picture.</source>
        <translation>Sudoku leído de la imagen soltada.</translation>
    </message>
    <message>
        <source>The dropped text</source>
        <translation>El texto soltado</translation>
    </message>
    <message>
        <source>Dropped a puzzle.</source>
        <translation>Sudoku soltado.</translation>
    </message>
    <message>
        <source>Puzzle %1 of %2. %3</source>
        <translation>Sudoku %1 de %2. %3</translation>
    </message>
    <message>
        <source>Stopped reading the picture.</source>
        <translation>Se dejó de leer la imagen.</translation>
    </message>
    <message>
        <source>Picture Puzzle</source>
        <translation>Sudoku de imagen</translation>
    </message>
    <message>
        <source>%1 holds no puzzle that can be read.

%2</source>
        <translation>%1 no contiene ningún sudoku legible.

%2</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>una carpeta</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>una tubería con nombre</translation>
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
        <translation>no un archivo normal</translation>
    </message>
    <message>
        <source>%1 could not be opened: %2.</source>
        <translation>No se pudo abrir %1: %2.</translation>
    </message>
    <message>
        <source>%1 is %2, not a puzzle file; only regular files are read.</source>
        <translation>%1 es %2, no un archivo de sudokus; solo se leen archivos normales.</translation>
    </message>
    <message>
        <source>%1 could not be read: %2.</source>
        <translation>No se pudo leer %1: %2.</translation>
    </message>
    <message>
        <source>%1 could not be saved: %2. Nothing was changed.</source>
        <translation>No se pudo guardar %1: %2. No se cambió nada.</translation>
    </message>
    <message>
        <source>Reading the puzzles…</source>
        <translation>Leyendo los sudokus…</translation>
    </message>
    <message>
        <source>Reading the picture…</source>
        <translation>Leyendo la imagen…</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(ninguno)</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Abrir &amp;reciente</translation>
    </message>
    <message>
        <source>Making a puzzle to practise %1…</source>
        <translation>Creando un sudoku para practicar %1…</translation>
    </message>
    <message>
        <source>Practise a &amp;Technique</source>
        <translation>Practicar una &amp;técnica</translation>
    </message>
    <message>
        <source>New puzzle to practise %1, with %2 givens.</source>
        <translation>Sudoku nuevo para practicar %1, con %2 números dados.</translation>
    </message>
</context>
<context>
    <name>Reading</name>
    <message>
        <source>%1 cell in this row; a grid row needs 9</source>
        <translation>%1 casilla en esta fila; una fila de la cuadrícula necesita 9</translation>
    </message>
    <message>
        <source>%1 cells in this row; a grid row needs 9</source>
        <translation>%1 casillas en esta fila; una fila de la cuadrícula necesita 9</translation>
    </message>
    <message>
        <source>this game&apos;s data is not 81 digits</source>
        <translation>los datos de esta partida no son 81 dígitos</translation>
    </message>
    <message>
        <source>No puzzle found: this OpenSudoku collection holds no game</source>
        <translation>No se encontró ningún sudoku: esta colección de OpenSudoku no contiene ninguna partida</translation>
    </message>
    <message>
        <source>Line %1, column %2</source>
        <translation>Línea %1, columna %2</translation>
    </message>
    <message>
        <source>Line %1</source>
        <translation>Línea %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 is not a digit or an empty-cell mark</source>
        <translation>%1 no es un dígito ni una marca de casilla vacía</translation>
    </message>
    <message>
        <source>%1 cell; a puzzle line needs 81</source>
        <translation>%1 casilla; una línea de sudoku necesita 81</translation>
    </message>
    <message>
        <source>%1 cells; a puzzle line needs 81</source>
        <translation>%1 casillas; una línea de sudoku necesita 81</translation>
    </message>
    <message>
        <source>No puzzle found: there is no line of 81 cells and no grid of nine rows</source>
        <translation>No se encontró ningún sudoku: no hay ninguna línea de 81 casillas ni ninguna cuadrícula de nueve filas</translation>
    </message>
    <message>
        <source>%1 runs of 81 cells; which one is the puzzle is not plain</source>
        <translation>%1 series de 81 casillas; no está claro cuál es el sudoku</translation>
    </message>
    <message>
        <source>nine dashes may be a row of empty cells or a ruling line, so the grid&apos;s rows are not plain; write its empty cells as &apos;.&apos; or &apos;0&apos;</source>
        <translation>nueve guiones pueden ser una fila de casillas vacías o una línea divisoria, así que las filas de la cuadrícula no están claras; escriba sus casillas vacías como &apos;.&apos; o &apos;0&apos;</translation>
    </message>
    <message>
        <source>the grid that starts here has %1 row; a grid needs 9</source>
        <translation>la cuadrícula que empieza aquí tiene %1 fila; una cuadrícula necesita 9</translation>
    </message>
    <message>
        <source>the grid that starts here has %1 rows; a grid needs 9</source>
        <translation>la cuadrícula que empieza aquí tiene %1 filas; una cuadrícula necesita 9</translation>
    </message>
    <message>
        <source>%1 puzzle</source>
        <translation>%1 sudoku</translation>
    </message>
    <message>
        <source>%1 puzzles</source>
        <translation>%1 sudokus</translation>
    </message>
    <message>
        <source>column %1: %2</source>
        <translation>columna %1: %2</translation>
    </message>
    <message>
        <source>; line %1 skipped: %2</source>
        <translation>; línea %1 omitida: %2</translation>
    </message>
    <message>
        <source>; %1 skipped, the first on line %2: %3</source>
        <translation>; %1 omitidas, la primera en la línea %2: %3</translation>
    </message>
    <message>
        <source>; read both as one-line puzzles and as nine-line grids</source>
        <translation>; leídos a la vez como sudokus de una línea y como cuadrículas de nueve líneas</translation>
    </message>
    <message>
        <source>This is not a text file</source>
        <translation>Esto no es un archivo de texto</translation>
    </message>
    <message>
        <source>The file is larger than %1 MB</source>
        <translation>El archivo ocupa más de %1 MB</translation>
    </message>
    <message>
        <source>a space</source>
        <translation>un espacio</translation>
    </message>
    <message>
        <source>a tab</source>
        <translation>un tabulador</translation>
    </message>
    <message>
        <source>the control character %1</source>
        <translation>el carácter de control %1</translation>
    </message>
    <message>
        <source>Line %1: the statistics are damaged here: %2</source>
        <translation>Línea %1: las estadísticas están dañadas aquí: %2</translation>
    </message>
    <message>
        <source>counts are whole numbers of at most twelve digits</source>
        <translation>los recuentos son números enteros de doce cifras como máximo</translation>
    </message>
    <message>
        <source>more puzzles solved than played</source>
        <translation>más sudokus resueltos que jugados</translation>
    </message>
    <message>
        <source>the last count says whether a puzzle is open: 0 or 1</source>
        <translation>el último recuento indica si hay un sudoku abierto: 0 o 1</translation>
    </message>
    <message>
        <source>a streak is longer than the best one, or than the puzzles solved</source>
        <translation>una racha es más larga que la mejor, o que los sudokus resueltos</translation>
    </message>
    <message>
        <source>a line reads %1</source>
        <translation>una línea dice %1</translation>
    </message>
    <message>
        <source>the level is easy, medium, hard or expert</source>
        <translation>el nivel es easy, medium, hard o expert</translation>
    </message>
    <message>
        <source>%1 appears twice</source>
        <translation>%1 aparece dos veces</translation>
    </message>
    <message>
        <source>The statistics file is larger than 64 KB</source>
        <translation>El archivo de estadísticas ocupa más de 64 KB</translation>
    </message>
    <message>
        <source>the first line should read &quot;%1&quot;</source>
        <translation>la primera línea debería decir «%1»</translation>
    </message>
    <message>
        <source>The statistics file is empty</source>
        <translation>El archivo de estadísticas está vacío</translation>
    </message>
    <message>
        <source>the saved game is damaged here: %1</source>
        <translation>la partida guardada está dañada aquí: %1</translation>
    </message>
    <message>
        <source>this game was saved in format %1, by a newer Quilvane; this version reads formats 1 to 3 only</source>
        <translation>esta partida se guardó en el formato %1, con un Quilvane más reciente; esta versión solo lee los formatos 1 a 3</translation>
    </message>
    <message>
        <source>the line should read &quot;# Quilvane saved game, format 2&quot;</source>
        <translation>la línea debería decir «# Quilvane saved game, format 2»</translation>
    </message>
    <message>
        <source>help appears twice</source>
        <translation>help aparece dos veces</translation>
    </message>
    <message>
        <source>the line reads &quot;# help&quot;</source>
        <translation>la línea dice «# help»</translation>
    </message>
    <message>
        <source>the line reads &quot;# time SECONDS&quot; or &quot;# level NAME&quot;</source>
        <translation>la línea dice «# time SEGUNDOS» o «# level NOMBRE»</translation>
    </message>
    <message>
        <source>a level is named in lowercase letters</source>
        <translation>un nivel se escribe en minúsculas</translation>
    </message>
    <message>
        <source>the time is a whole number of seconds, at most nine digits</source>
        <translation>el tiempo es un número entero de segundos, de nueve cifras como máximo</translation>
    </message>
    <message>
        <source>a cell line reads &quot;# KIND rRcC TEXT&quot;</source>
        <translation>una línea de casilla dice «# TIPO rRcC TEXTO»</translation>
    </message>
    <message>
        <source>a cell is given, entry, temporary or empty</source>
        <translation>una casilla es given, entry, temporary o empty</translation>
    </message>
    <message>
        <source>cells are named r1c1 to r9c9</source>
        <translation>las casillas se llaman r1c1 a r9c9</translation>
    </message>
    <message>
        <source>the cell text is not escaped properly</source>
        <translation>el texto de la casilla no está bien escapado</translation>
    </message>
    <message>
        <source>cell %1 appears twice</source>
        <translation>la casilla %1 aparece dos veces</translation>
    </message>
    <message>
        <source>nothing may follow the end of the saved game on line %1</source>
        <translation>nada puede seguir al final de la partida guardada, en la línea %1</translation>
    </message>
    <message>
        <source>every line after the first starts with &apos;#&apos;</source>
        <translation>cada línea después de la primera empieza por «#»</translation>
    </message>
    <message>
        <source>the saved game stops here, before its closing &quot;# end&quot; line; the file may have been cut short</source>
        <translation>la partida guardada se detiene aquí, antes de su línea final «# end»; puede que el archivo se haya cortado</translation>
    </message>
    <message>
        <source>The cells hold too much text to save: the file would be larger than %1 MB, too large to open again</source>
        <translation>Las casillas contienen demasiado texto para guardarlas: el archivo ocuparía más de %1 MB, demasiado para volver a abrirlo</translation>
    </message>
    <message>
        <source>The reading was stopped</source>
        <translation>Se detuvo la lectura</translation>
    </message>
</context>
<context>
    <name>SearchRunner</name>
    <message>
        <source>Searching: %1 steps, %2, %3 of %4 cells filled</source>
        <translation>Buscando: %1 pasos, %2, %3 de %4 casillas llenas</translation>
    </message>
    <message>
        <source>Solved in %1 steps (%2)</source>
        <translation>Resuelto en %1 pasos (%2)</translation>
    </message>
    <message>
        <source>No solution: every number was tried (%1 steps, %2)</source>
        <translation>Sin solución: se probaron todos los números (%1 pasos, %2)</translation>
    </message>
</context>
<context>
    <name>SpeedMenu</name>
    <message>
        <source>Watch Every Try</source>
        <translation>Ver cada intento</translation>
    </message>
    <message>
        <source>Gradual</source>
        <translation>Gradual</translation>
    </message>
    <message>
        <source>Full Speed</source>
        <translation>Máxima velocidad</translation>
    </message>
    <message>
        <source>&amp;Speed</source>
        <translation>&amp;Velocidad</translation>
    </message>
</context>
<context>
    <name>StatisticsDialog</name>
    <message>
        <source>Played</source>
        <translation>Jugados</translation>
    </message>
    <message>
        <source>Solved</source>
        <translation>Resueltos</translation>
    </message>
    <message>
        <source>Best Time</source>
        <translation>Mejor tiempo</translation>
    </message>
    <message>
        <source>Average Time</source>
        <translation>Tiempo medio</translation>
    </message>
    <message>
        <source>Solved Share</source>
        <translation>Resueltos (%)</translation>
    </message>
    <message>
        <source>Streak</source>
        <translation>Racha</translation>
    </message>
    <message>
        <source>Best Streak</source>
        <translation>Mejor racha</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
</context>
<context>
    <name>Technique with article</name>
    <message>
        <source>a pointing pair</source>
        <translation>un par señalador</translation>
    </message>
    <message>
        <source>a box-line reduction</source>
        <translation>una reducción bloque-línea</translation>
    </message>
    <message>
        <source>a naked pair</source>
        <translation>un par desnudo</translation>
    </message>
    <message>
        <source>a hidden pair</source>
        <translation>un par oculto</translation>
    </message>
    <message>
        <source>a naked triple</source>
        <translation>un trío desnudo</translation>
    </message>
    <message>
        <source>a hidden triple</source>
        <translation>un trío oculto</translation>
    </message>
    <message>
        <source>a naked quad</source>
        <translation>un cuarteto desnudo</translation>
    </message>
    <message>
        <source>a hidden quad</source>
        <translation>un cuarteto oculto</translation>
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
        <translation>un coloreado simple</translation>
    </message>
    <message>
        <source>a unique rectangle</source>
        <translation>un rectángulo único</translation>
    </message>
    <message>
        <source>a BUG+1</source>
        <translation>un BUG+1</translation>
    </message>
    <message>
        <source>a finned X-Wing</source>
        <translation>un X-Wing con aleta</translation>
    </message>
    <message>
        <source>a finned Swordfish</source>
        <translation>un Swordfish con aleta</translation>
    </message>
    <message>
        <source>a Jellyfish</source>
        <translation>un Jellyfish</translation>
    </message>
    <message>
        <source>a finned Jellyfish</source>
        <translation>un Jellyfish con aleta</translation>
    </message>
    <message>
        <source>a Sue de Coq</source>
        <translation>un Sue de Coq</translation>
    </message>
    <message>
        <source>an X-chain</source>
        <translation>una cadena X</translation>
    </message>
    <message>
        <source>an XY-chain</source>
        <translation>una cadena XY</translation>
    </message>
    <message>
        <source>an alternating inference chain</source>
        <translation>una cadena de inferencias alternas</translation>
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
        <translation>una cadena de ALS</translation>
    </message>
    <message>
        <source>a death blossom</source>
        <translation>un death blossom</translation>
    </message>
    <message>
        <source>a Kraken fish</source>
        <translation>un pez Kraken</translation>
    </message>
    <message>
        <source>a forcing chain</source>
        <translation>una cadena forzada</translation>
    </message>
</context>
<context>
    <name>Techniques</name>
    <message>
        <source>pointing pair</source>
        <translation>par señalador</translation>
    </message>
    <message>
        <source>box-line reduction</source>
        <translation>reducción bloque-línea</translation>
    </message>
    <message>
        <source>naked pair</source>
        <translation>par desnudo</translation>
    </message>
    <message>
        <source>hidden pair</source>
        <translation>par oculto</translation>
    </message>
    <message>
        <source>naked triple</source>
        <translation>trío desnudo</translation>
    </message>
    <message>
        <source>hidden triple</source>
        <translation>trío oculto</translation>
    </message>
    <message>
        <source>naked quad</source>
        <translation>cuarteto desnudo</translation>
    </message>
    <message>
        <source>hidden quad</source>
        <translation>cuarteto oculto</translation>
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
        <translation>coloreado simple</translation>
    </message>
    <message>
        <source>unique rectangle</source>
        <translation>rectángulo único</translation>
    </message>
    <message>
        <source>BUG+1</source>
        <translation>BUG+1</translation>
    </message>
    <message>
        <source>finned X-Wing</source>
        <translation>X-Wing con aleta</translation>
    </message>
    <message>
        <source>finned Swordfish</source>
        <translation>Swordfish con aleta</translation>
    </message>
    <message>
        <source>Jellyfish</source>
        <translation>Jellyfish</translation>
    </message>
    <message>
        <source>finned Jellyfish</source>
        <translation>Jellyfish con aleta</translation>
    </message>
    <message>
        <source>Sue de Coq</source>
        <translation>Sue de Coq</translation>
    </message>
    <message>
        <source>X-chain</source>
        <translation>cadena X</translation>
    </message>
    <message>
        <source>XY-chain</source>
        <translation>cadena XY</translation>
    </message>
    <message>
        <source>alternating inference chain</source>
        <translation>cadena de inferencias alternas</translation>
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
        <translation>cadena de ALS</translation>
    </message>
    <message>
        <source>death blossom</source>
        <translation>death blossom</translation>
    </message>
    <message>
        <source>Kraken fish</source>
        <translation>pez Kraken</translation>
    </message>
    <message>
        <source>forcing chain</source>
        <translation>cadena forzada</translation>
    </message>
</context>
<context>
    <name>Undo</name>
    <message>
        <source>Validate</source>
        <translation>Validar</translation>
    </message>
    <message>
        <source>Computer Solution</source>
        <translation>Solución del ordenador</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Typing</source>
        <translation>Escritura</translation>
    </message>
    <message>
        <source>Temporary Number</source>
        <translation>Número provisional</translation>
    </message>
    <message>
        <source>Clearing</source>
        <translation>Vaciado</translation>
    </message>
    <message>
        <source>Marking</source>
        <translation>Candidato</translation>
    </message>
    <message>
        <source>Fill In All Marks</source>
        <translation>Anotar todos los candidatos</translation>
    </message>
    <message>
        <source>New Puzzle</source>
        <translation>Sudoku nuevo</translation>
    </message>
    <message>
        <source>Apply Hint</source>
        <translation>Aplicar pista</translation>
    </message>
</context>
<context>
    <name>Verdicts</name>
    <message>
        <source>This puzzle has no solution</source>
        <translation>Este sudoku no tiene solución</translation>
    </message>
    <message>
        <source>This puzzle has exactly one solution</source>
        <translation>Este sudoku tiene exactamente una solución</translation>
    </message>
    <message>
        <source>This puzzle has more than one solution</source>
        <translation>Este sudoku tiene más de una solución</translation>
    </message>
</context>
<context>
    <name>ViewMenu</name>
    <message>
        <source>&amp;Player&apos;s Board</source>
        <translation>&amp;Tablero del jugador</translation>
    </message>
    <message>
        <source>&amp;Classic Board</source>
        <translation>Tablero &amp;clásico</translation>
    </message>
    <message>
        <source>Highlight Row, Column and &amp;Box</source>
        <translation>Resaltar fila, columna y &amp;bloque</translation>
    </message>
    <message>
        <source>Highlight Same &amp;Digit</source>
        <translation>Resaltar el mismo &amp;dígito</translation>
    </message>
    <message>
        <source>Show Re&amp;peats</source>
        <translation>Mostrar re&amp;peticiones</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Marking Mode (N)</source>
        <translation>Modo &amp;candidatos (N)</translation>
    </message>
    <message>
        <source>&amp;Remove Marks Automatically</source>
        <translation>&amp;Quitar candidatos automáticamente</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Enter, check and solve 9 x 9 Sudoku puzzles.</source>
        <translation>Introducir, comprobar y resolver sudokus de 9 × 9.</translation>
    </message>
    <message>
        <source>FILE | PUZZLE</source>
        <translation>ARCHIVO | SUDOKU</translation>
    </message>
    <message>
        <source>A puzzle file to open, or a puzzle of 81 cells (&apos;.&apos; or 0 for an empty cell).</source>
        <translation>Un archivo de sudokus que abrir, o un sudoku de 81 casillas (&apos;.&apos; o 0 para una casilla vacía).</translation>
    </message>
    <message>
        <source>[FILE | PUZZLE]</source>
        <translation>[ARCHIVO | SUDOKU]</translation>
    </message>
    <message>
        <source>The puzzle on the command line</source>
        <translation>El sudoku de la línea de órdenes</translation>
    </message>
    <message>
        <source>no display to show the window on (neither DISPLAY nor WAYLAND_DISPLAY is set)</source>
        <translation>no hay pantalla en la que mostrar la ventana (no está definida ni DISPLAY ni WAYLAND_DISPLAY)</translation>
    </message>
</context>
<context>
    <name>quilvane::FmSudoku</name>
    <message>
        <source>Enter the numbers of a new puzzle and validate the grid. If you do not find the solution by yourself, validate and let the computer do the rest. It is possible to put in temporary numbers by double clicking on the corresponding cell.</source>
        <translation>Introduzca los números de un sudoku nuevo y valide la cuadrícula. Si no encuentra la solución por sí mismo, valide y deje que el ordenador haga el resto. Con un doble clic en una casilla puede poner números provisionales.</translation>
    </message>
    <message>
        <source>The game could not be kept: %1</source>
        <translation>No se pudo guardar la partida: %1</translation>
    </message>
</context>
</TS>
