<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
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
        <source>%1: %2 cannot be %3</source>
        <translation>%1: %2 no puede ser %3</translation>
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
