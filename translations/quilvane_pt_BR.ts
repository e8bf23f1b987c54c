<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Cell lists</name>
    <message>
        <source>%1, and %2</source>
        <translation>%1, bem como %2</translation>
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
        <translation>Linha %1, coluna %2</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>LIMPAR</translation>
    </message>
    <message>
        <source>VALIDATE THE GRID</source>
        <translation>VALIDAR A GRADE</translation>
    </message>
    <message>
        <source>TEST YOUR SOLUTION</source>
        <translation>TESTAR A SOLUÇÃO</translation>
    </message>
    <message>
        <source>COMPUTER SOLUTION</source>
        <translation>SOLUÇÃO DO COMPUTADOR</translation>
    </message>
    <message>
        <source>QUIT</source>
        <translation>SAIR</translation>
    </message>
</context>
<context>
    <name>DigitPad</name>
    <message>
        <source>Clear</source>
        <translation>Apagar</translation>
    </message>
    <message>
        <source>Clear the selected cell (Delete)</source>
        <translation>Esvaziar a célula escolhida (Delete)</translation>
    </message>
    <message>
        <source>Marks</source>
        <translation>Anotações</translation>
    </message>
    <message>
        <source>Digits toggle marks (N)</source>
        <translation>Os algarismos põem ou tiram anotações (N)</translation>
    </message>
    <message>
        <source>%1, %2 to place</source>
        <translation>%1, faltam %2</translation>
    </message>
    <message>
        <source>Place %1: %2 still to place</source>
        <translation>Pôr %1: ainda faltam %2</translation>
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
        <translation>&amp;Desfazer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Refazer</translation>
    </message>
    <message>
        <source>Copy as &amp;Picture</source>
        <translation>Copiar como &amp;imagem</translation>
    </message>
    <message>
        <source>&amp;Fill In All Marks</source>
        <translation>Preencher &amp;todas as anotações</translation>
    </message>
    <message>
        <source>&amp;Apply Hint</source>
        <translation>&amp;Aplicar dica</translation>
    </message>
    <message>
        <source>&amp;Check</source>
        <translation>&amp;Conferir</translation>
    </message>
    <message>
        <source>&amp;Pause (P)</source>
        <translation>&amp;Pausar (P)</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Desfazer: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Refazer: %1</translation>
    </message>
    <message>
        <source>This puzzle has no one solution to check the numbers against.</source>
        <translation>Este jogo não tem uma solução única com que comparar os números.</translation>
    </message>
    <message>
        <source>None of your numbers is wrong.</source>
        <translation>Nenhum dos seus números está errado.</translation>
    </message>
    <message>
        <source>1 of your numbers is wrong.</source>
        <translation>1 dos seus números está errado.</translation>
    </message>
    <message>
        <source>%1 of your numbers are wrong.</source>
        <translation>%1 dos seus números estão errados.</translation>
    </message>
    <message>
        <source> Checking counts as help: no best time for this game.</source>
        <translation> Conferir conta como ajuda: sem melhor tempo neste jogo.</translation>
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
        <translation>Tempo %1</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Nível %1</translation>
    </message>
    <message>
        <source>A new best time for %1!</source>
        <translation>Novo melhor tempo no %1!</translation>
    </message>
    <message>
        <source>Best for %1 %2</source>
        <translation>Melhor no %1: %2</translation>
    </message>
    <message>
        <source>Solved with help: no best time</source>
        <translation>Resolvido com ajuda: sem melhor tempo</translation>
    </message>
    <message>
        <source>Solved!</source>
        <translation>Resolvido!</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>New %1 Puzzle</source>
        <translation>Novo jogo (%1)</translation>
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
        <translation>&amp;Busca</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Dica</translation>
    </message>
    <message>
        <source>Show &amp;Mistakes</source>
        <translation>Mostrar &amp;erros</translation>
    </message>
    <message>
        <source>Mistakes are shown in red. Showing them counts as help: no best time for this game.</source>
        <translation>Os erros aparecem em vermelho. Mostrá-los conta como ajuda: sem melhor tempo neste jogo.</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>&amp;Como jogar</translation>
    </message>
    <message>
        <source>How to Play</source>
        <translation>Como jogar</translation>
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
        <translation>&amp;Estatísticas</translation>
    </message>
    <message>
        <source>&amp;About Quilvane</source>
        <translation>&amp;Sobre o Quilvane</translation>
    </message>
    <message>
        <source>About Quilvane</source>
        <translation>Sobre o Quilvane</translation>
    </message>
    <message>
        <source>Your last game is kept: Puzzle &gt; Resume Last Game (Ctrl+R) brings it back.</source>
        <translation>Seu último jogo está guardado: Jogo &gt; Retomar o último jogo (Ctrl+R) o traz de volta.</translation>
    </message>
    <message>
        <source>Search stopped</source>
        <translation>Busca interrompida</translation>
    </message>
    <message>
        <source>Solved in %1, with help: no best time.</source>
        <translation>Resolvido em %1, com ajuda: sem melhor tempo.</translation>
    </message>
    <message>
        <source>Solved in %1.</source>
        <translation>Resolvido em %1.</translation>
    </message>
    <message>
        <source>&amp;Levels and Techniques</source>
        <translation>&amp;Níveis e técnicas</translation>
    </message>
    <message>
        <source>Levels and Techniques</source>
        <translation>Níveis e técnicas</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>The game is paused: press P to go on</source>
        <translation>O jogo está pausado: pressione P para continuar</translation>
    </message>
</context>
<context>
    <name>GameFiles</name>
    <message>
        <source>it could not be renamed either</source>
        <translation>também não foi possível renomeá-lo</translation>
    </message>
    <message>
        <source>it was set aside as %1</source>
        <translation>ele foi posto de lado como %1</translation>
    </message>
    <message>
        <source>%1 could not be read (%2); %3.</source>
        <translation>Não foi possível ler %1 (%2); %3.</translation>
    </message>
    <message>
        <source>The folder %1 could not be made.</source>
        <translation>Não foi possível criar a pasta %1.</translation>
    </message>
    <message>
        <source>The last game</source>
        <translation>O último jogo</translation>
    </message>
    <message>
        <source>it holds no saved game</source>
        <translation>ele não contém nenhum jogo salvo</translation>
    </message>
    <message>
        <source>%1 could not be removed.</source>
        <translation>Não foi possível remover %1.</translation>
    </message>
    <message>
        <source>The statistics</source>
        <translation>As estatísticas</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Enter a puzzle.&lt;/b&gt; Click a cell and type its number, or take one from the Puzzle menu: a new puzzle at one of four levels, a file, or the clipboard.&lt;/p&gt;&lt;p&gt;&lt;b&gt;VALIDATE THE GRID&lt;/b&gt; locks every cell that holds a number (the givens) and reports &quot;Input Error!&quot; if a number repeats in a row, column or box. The status line then says how many solutions the puzzle has and, with one, the hardest step the hints need for it.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Temporary numbers.&lt;/b&gt; Double-click a cell to show its number small, as a pencil mark: every check ignores it. Double clicks alternate between small and full size, whichever cells they hit.&lt;/p&gt;&lt;p&gt;&lt;b&gt;TEST YOUR SOLUTION&lt;/b&gt; judges the grid as it stands. &lt;b&gt;Search &amp;gt; Hint&lt;/b&gt; tells you what to do next and why, from singles to forcing chains, and rings the pattern in orange and the cells that lose a candidate in blue.&lt;/p&gt;&lt;p&gt;&lt;b&gt;COMPUTER SOLUTION&lt;/b&gt; fills the free cells by trying 1 to 9 in each and stepping back when a cell runs out. Search &amp;gt; Speed sets how fast you watch it. &lt;b&gt;RESET&lt;/b&gt; empties the grid; &lt;b&gt;QUIT&lt;/b&gt; ends the program.&lt;/p&gt;&lt;p&gt;&lt;b&gt;The Player&apos;s Board&lt;/b&gt; (View menu) keeps real pencil marks: Shift+digit, or N for marking mode, or a right click on a free cell. Edit &amp;gt; Fill In All Marks writes every candidate. Hints there work on your marks, one step at a time, and Edit &amp;gt; Apply Hint does what the hint says. A clock shows the time spent on the puzzle; &lt;b&gt;P&lt;/b&gt; pauses it, hiding the grid, and nothing changes until you go on. The game ends as soon as the grid is solved, with a card that tells your time and your best.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Help, honestly counted.&lt;/b&gt; A hint that tells a digit outright, Edit &amp;gt; Check, View &amp;gt; Show Mistakes and the computer&apos;s solution all count as help: such a game still ends, but earns no best time. Help &amp;gt; Statistics shows, for each level, the puzzles played and solved, the best and average times and your streaks. Your game is kept when you close the window and comes back with Puzzle &amp;gt; Resume Last Game.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Digitar um jogo.&lt;/b&gt; Clique numa célula e digite o número dela, ou pegue um no menu Jogo: um jogo novo de um dos quatro níveis, um arquivo ou a área de transferência.&lt;/p&gt;&lt;p&gt;&lt;b&gt;VALIDAR A GRADE&lt;/b&gt; trava cada célula que tem um número (os números iniciais) e avisa “Erro de entrada!” se um número se repete numa linha, coluna ou quadrante. A linha de status diz então quantas soluções o jogo tem e, com uma só, o passo mais difícil de que as dicas precisam.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Números provisórios.&lt;/b&gt; Dê um clique duplo numa célula para mostrar o número dela pequeno, como uma anotação a lápis: nenhuma conferência o leva em conta. Os cliques duplos alternam entre pequeno e normal, seja qual for a célula.&lt;/p&gt;&lt;p&gt;&lt;b&gt;TESTAR A SOLUÇÃO&lt;/b&gt; julga a grade como está. &lt;b&gt;Busca &amp;gt; Dica&lt;/b&gt; diz o que fazer a seguir e por quê, dos singles às cadeias forçadas, e circula o padrão em laranja e em azul as células que perdem um candidato.&lt;/p&gt;&lt;p&gt;&lt;b&gt;SOLUÇÃO DO COMPUTADOR&lt;/b&gt; preenche as células livres tentando de 1 a 9 em cada uma e voltando atrás quando uma célula fica sem números. Busca &amp;gt; Velocidade define com que rapidez você acompanha. &lt;b&gt;LIMPAR&lt;/b&gt; esvazia a grade; &lt;b&gt;SAIR&lt;/b&gt; fecha o programa.&lt;/p&gt;&lt;p&gt;O &lt;b&gt;Tabuleiro do jogador&lt;/b&gt; (menu Exibir) tem anotações a lápis de verdade: Shift+algarismo, o modo de anotação com N ou um clique direito numa célula livre. Editar &amp;gt; Preencher todas as anotações escreve cada candidato. Lá as dicas trabalham com suas anotações, um passo por vez, e Editar &amp;gt; Aplicar dica faz o que a dica diz. Um relógio mostra o tempo gasto no jogo; &lt;b&gt;P&lt;/b&gt; o pausa, escondendo a grade, e nada muda até você continuar. O jogo termina assim que a grade é resolvida, com um cartão que mostra seu tempo e seu melhor tempo.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Ajuda, contada com honestidade.&lt;/b&gt; Uma dica que diz um algarismo diretamente, Editar &amp;gt; Conferir, Exibir &amp;gt; Mostrar erros e a solução do computador contam como ajuda: o jogo termina mesmo assim, mas sem melhor tempo. Ajuda &amp;gt; Estatísticas mostra, para cada nível, os jogos jogados e resolvidos, o melhor tempo, o tempo médio e suas sequências. Seu jogo fica guardado quando você fecha a janela e volta com Jogo &amp;gt; Retomar o último jogo.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Tab&lt;/b&gt; moves through the cells row by row, then COMPUTER SOLUTION (when available), RESET, QUIT, VALIDATE THE GRID and TEST YOUR SOLUTION. &lt;b&gt;Space&lt;/b&gt; or &lt;b&gt;Enter&lt;/b&gt; presses the focused button.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Up&lt;/b&gt; and &lt;b&gt;Down&lt;/b&gt; move to the free cell above or below. &lt;b&gt;Left&lt;/b&gt; and &lt;b&gt;Right&lt;/b&gt; move the caret, and past the ends of a cell&apos;s text to the previous or next free cell. Each move selects the cell&apos;s text, so a digit typed replaces it.&lt;/p&gt;&lt;p&gt;Only the digits 1 to 9 are expected in a cell: any other character brings up the warning &quot;Ceck Input !&quot;, and takes effect once you dismiss it.&lt;/p&gt;&lt;p&gt;On the &lt;b&gt;Player&apos;s Board&lt;/b&gt; (View menu) no key is warned about. Click a cell or use the &lt;b&gt;arrows&lt;/b&gt;, &lt;b&gt;Home&lt;/b&gt; and &lt;b&gt;End&lt;/b&gt; to select it; a digit replaces its number; &lt;b&gt;Backspace&lt;/b&gt;, &lt;b&gt;Delete&lt;/b&gt;, &lt;b&gt;0&lt;/b&gt; and &lt;b&gt;Space&lt;/b&gt; clear it. &lt;b&gt;Shift+digit&lt;/b&gt; toggles a mark, &lt;b&gt;N&lt;/b&gt; switches marking mode (digits then toggle marks), a right click opens a picker of marks, and &lt;b&gt;P&lt;/b&gt; pauses the clock, hiding the grid until you press it again.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Ctrl+1&lt;/b&gt; to &lt;b&gt;Ctrl+4&lt;/b&gt;: a new puzzle, Easy to Expert. &lt;b&gt;Ctrl+O&lt;/b&gt; open, &lt;b&gt;Ctrl+Shift+O&lt;/b&gt; read one from a picture, &lt;b&gt;Ctrl+S&lt;/b&gt; save, &lt;b&gt;Ctrl+Shift+C&lt;/b&gt; copy the puzzle, &lt;b&gt;Ctrl+Shift+V&lt;/b&gt; paste one (text or a picture), &lt;b&gt;Ctrl+P&lt;/b&gt; print. &lt;b&gt;Ctrl+H&lt;/b&gt;: a hint; &lt;b&gt;Ctrl+Shift+H&lt;/b&gt;: apply it; &lt;b&gt;Ctrl+K&lt;/b&gt;: check how many numbers are wrong.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Ctrl+Z&lt;/b&gt; undo, &lt;b&gt;Ctrl+Shift+Z&lt;/b&gt; or &lt;b&gt;Ctrl+Y&lt;/b&gt; redo, in a cell too. &lt;b&gt;Ctrl+R&lt;/b&gt;: resume the last game.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Tab&lt;/b&gt; percorre as células linha por linha, depois SOLUÇÃO DO COMPUTADOR (quando disponível), LIMPAR, SAIR, VALIDAR A GRADE e TESTAR A SOLUÇÃO. &lt;b&gt;Espaço&lt;/b&gt; ou &lt;b&gt;Enter&lt;/b&gt; aciona o botão em foco.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Para cima&lt;/b&gt; e &lt;b&gt;Para baixo&lt;/b&gt; vão à célula livre acima ou abaixo. &lt;b&gt;Esquerda&lt;/b&gt; e &lt;b&gt;Direita&lt;/b&gt; movem o cursor e, passando do fim do texto da célula, vão à célula livre anterior ou seguinte. Cada movimento seleciona o texto da célula, então um algarismo digitado o substitui.&lt;/p&gt;&lt;p&gt;Numa célula só se esperam os algarismos de 1 a 9: qualquer outro caractere mostra o aviso “Verifique a entrada !” e tem efeito assim que você o fecha.&lt;/p&gt;&lt;p&gt;No &lt;b&gt;Tabuleiro do jogador&lt;/b&gt; (menu Exibir) nenhuma tecla gera aviso. Clique numa célula ou escolha-a com as &lt;b&gt;setas&lt;/b&gt;, &lt;b&gt;Home&lt;/b&gt; e &lt;b&gt;End&lt;/b&gt;; um algarismo substitui o número dela; &lt;b&gt;Backspace&lt;/b&gt;, &lt;b&gt;Delete&lt;/b&gt;, &lt;b&gt;0&lt;/b&gt; e &lt;b&gt;Espaço&lt;/b&gt; a esvaziam. &lt;b&gt;Shift+algarismo&lt;/b&gt; põe ou tira uma anotação, &lt;b&gt;N&lt;/b&gt; alterna o modo de anotação (os algarismos passam a pôr ou tirar anotações), um clique direito abre um seletor de anotações e &lt;b&gt;P&lt;/b&gt; pausa o relógio, escondendo a grade até você pressionar de novo.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Ctrl+1&lt;/b&gt; a &lt;b&gt;Ctrl+4&lt;/b&gt;: um jogo novo, de Fácil a Especialista. &lt;b&gt;Ctrl+O&lt;/b&gt; abrir, &lt;b&gt;Ctrl+Shift+O&lt;/b&gt; ler um de uma imagem, &lt;b&gt;Ctrl+S&lt;/b&gt; salvar, &lt;b&gt;Ctrl+Shift+C&lt;/b&gt; copiar o jogo, &lt;b&gt;Ctrl+Shift+V&lt;/b&gt; colar um (texto ou imagem), &lt;b&gt;Ctrl+P&lt;/b&gt; imprimir. &lt;b&gt;Ctrl+H&lt;/b&gt;: uma dica; &lt;b&gt;Ctrl+Shift+H&lt;/b&gt;: aplicá-la; &lt;b&gt;Ctrl+K&lt;/b&gt;: conferir quantos números estão errados.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Ctrl+Z&lt;/b&gt; desfazer, &lt;b&gt;Ctrl+Shift+Z&lt;/b&gt; ou &lt;b&gt;Ctrl+Y&lt;/b&gt; refazer, também numa célula. &lt;b&gt;Ctrl+R&lt;/b&gt;: retomar o último jogo.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;New puzzles and the status line&apos;s rating use one scale: a puzzle&apos;s level is that of the hardest step the hints need for it. Puzzle &amp;gt; Practise a Technique makes a puzzle whose hardest step is the one you choose.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Os jogos novos e a classificação na linha de status usam uma só escala: o nível de um jogo é o do passo mais difícil de que as dicas precisam. Jogo &amp;gt; Praticar uma técnica cria um jogo cujo passo mais difícil é o que você escolher.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>singles only (naked and hidden)</source>
        <translation>só singles (nus e ocultos)</translation>
    </message>
    <message>
        <source>what the levels below need, and %1</source>
        <translation>o que os níveis abaixo precisam, e mais %1</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Quilvane %1&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Enter, check and solve 9 &amp;times; 9 Sudoku puzzles.&lt;/p&gt;&lt;p&gt;Free software under the GNU General Public License, version 3 or (at your option) any later version (GPL-3.0-or-later). It comes with no warranty.&lt;/p&gt;&lt;p&gt;New puzzles are made with qqwing, by Stephen Ostermiller (GPL-2.0-or-later), and rated by Quilvane&apos;s own hints.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Quilvane %1&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Digite, confira e resolva jogos de sudoku 9 &amp;times; 9.&lt;/p&gt;&lt;p&gt;Software livre sob a Licença Pública Geral GNU, versão 3 ou (a seu critério) qualquer versão posterior (GPL-3.0-or-later). Não tem nenhuma garantia.&lt;/p&gt;&lt;p&gt;Os jogos novos são criados com o qqwing, de Stephen Ostermiller (GPL-2.0-or-later), e classificados pelas próprias dicas do Quilvane.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>HintActions</name>
    <message>
        <source>Details…</source>
        <translation>Detalhes…</translation>
    </message>
    <message>
        <source>Fill In Marks</source>
        <translation>Preencher anotações</translation>
    </message>
    <message>
        <source>Hint in Full</source>
        <translation>A dica completa</translation>
    </message>
</context>
<context>
    <name>Hints</name>
    <message>
        <source>rows %1</source>
        <translation>linhas %1</translation>
    </message>
    <message>
        <source>columns %1</source>
        <translation>colunas %1</translation>
    </message>
    <message>
        <source>%1: in %2, %3 can only go in %4, so %5 cannot be %6</source>
        <translation>%1: nas %2, %3 só pode ir nas %4, então %5 não pode ser %6</translation>
    </message>
    <message>
        <source>, so no hint can be sure</source>
        <translation>, então nenhuma dica pode ser certa</translation>
    </message>
    <message>
        <source>The grid is complete: every number is right</source>
        <translation>A grade está completa: todos os números estão certos</translation>
    </message>
    <message>
        <source>%1 holds %2, but the solution has %3 there</source>
        <translation>%1 tem %2, mas a solução tem %3 ali</translation>
    </message>
    <message>
        <source>No simple step is left: %1 is %2</source>
        <translation>Não resta nenhum passo simples: %1 é %2</translation>
    </message>
    <message>
        <source>No single is left: the next step needs %1; fill in the marks (Edit &gt; Fill In All Marks) to see it</source>
        <translation>Não resta nenhum single: o próximo passo precisa de %1; preencha as anotações (Editar &gt; Preencher todas as anotações) para vê-lo</translation>
    </message>
    <message>
        <source>and</source>
        <translation>e</translation>
    </message>
    <message>
        <source>or</source>
        <translation>ou</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>linha %1</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>coluna %1</translation>
    </message>
    <message>
        <source>box %1</source>
        <translation>quadrante %1</translation>
    </message>
    <message>
        <source>the digit %1</source>
        <translation>o algarismo %1</translation>
    </message>
    <message>
        <source>the digits %1</source>
        <translation>os algarismos %1</translation>
    </message>
    <message>
        <source>%1 has no mark %2, but the solution has %2 there</source>
        <translation>%1 não tem a anotação %2, mas a solução tem %2 ali</translation>
    </message>
    <message>
        <source>%1 holds %2, so %3, which sees it, cannot be %2</source>
        <translation>%1 tem %2, então %3, que a vê, não pode ser %2</translation>
    </message>
    <message>
        <source>%1 holds %2, so %3, which see it, cannot be %2</source>
        <translation>%1 tem %2, então %3, que a veem, não podem ser %2</translation>
    </message>
    <message>
        <source>Beyond the hints: needs a guess</source>
        <translation>Além das dicas: é preciso chutar</translation>
    </message>
    <message>
        <source>%1: singles are enough</source>
        <translation>%1: os singles bastam</translation>
    </message>
    <message>
        <source>%1: needs %2</source>
        <translation>%1: precisa de %2</translation>
    </message>
    <message>
        <source>In %1, %2 can only go in %3 (hidden single)</source>
        <translation>%1: %2 só pode ir em %3 (single oculto)</translation>
    </message>
    <message>
        <source>%1 can only be %2: it has no other mark (naked single)</source>
        <translation>%1 só pode ser %2: não tem outra anotação (single nu)</translation>
    </message>
    <message>
        <source>%1 can only be %2: every other number is in its row, column or box (naked single)</source>
        <translation>%1 só pode ser %2: todos os outros números já estão na sua linha, coluna ou quadrante (single nu)</translation>
    </message>
    <message>
        <source>the cells %1</source>
        <translation>as células %1</translation>
    </message>
    <message>
        <source>In %1, %2 can only be %3, so %4 cannot be %3 (%5)</source>
        <translation>%1: %2 só podem ter %3, então %4 não pode ser %3 (%5)</translation>
    </message>
    <message>
        <source>In %1, %2 can only go in %3, so those cells cannot be %4 (%5)</source>
        <translation>%1: %2 só podem ir em %3, então essas células não podem ser %4 (%5)</translation>
    </message>
    <message>
        <source>In %1, %2 can only go in %3, so %4 cannot be %5 (%6)</source>
        <translation>%1: %2 só pode ir em %3, então %4 não pode ser %5 (%6)</translation>
    </message>
    <message>
        <source>box-line reduction</source>
        <translation>redução bloco-linha</translation>
    </message>
    <message>
        <source>pointing pair</source>
        <translation>par apontador</translation>
    </message>
    <message>
        <source>pointing triple</source>
        <translation>trio apontador</translation>
    </message>
    <message>
        <source>%1 with pivot %2: if it is %3, %4 is %5; if %6, %7 is %5; else it is %5 itself; so %8, seeing all three, cannot be %5</source>
        <translation>%1 com pivô %2: se for %3, %4 é %5; se for %6, %7 é %5; senão ela mesma é %5; então %8, que vê as três, não pode ser %5</translation>
    </message>
    <message>
        <source>%1 with pivot %2: if it is %3, %4 is %5; if %6, %7 is %5; so %8, seeing both, cannot be %5</source>
        <translation>%1 com pivô %2: se for %3, %4 é %5; se for %6, %7 é %5; então %8, que vê as duas, não pode ser %5</translation>
    </message>
    <message>
        <source>set %1 (%2: %3)</source>
        <translation>o conjunto %1 (%2: %3)</translation>
    </message>
    <message>
        <source>Set A: %1 hold only %2, %3 digits in %4 cells: without one of them, the others are all placed there.</source>
        <translation>Conjunto A: %1 só têm %2, %3 algarismos em %4 células: sem um deles, todos os outros ficam ali.</translation>
    </message>
    <message>
        <source>Set B: %1 hold only %2, %3 digits in %4 cells: without one of them, the others are all placed there.</source>
        <translation>Conjunto B: %1 só têm %2, %3 algarismos em %4 células: sem um deles, todos os outros ficam ali.</translation>
    </message>
    <message>
        <source>Every %1 of set A sees every %1 of set B, so at most one set holds %1; the other holds all its other digits, %2 among them.</source>
        <translation>Cada %1 do conjunto A vê cada %1 do conjunto B, então no máximo um conjunto tem o %1; o outro tem todos os seus outros algarismos, entre eles o %2.</translation>
    </message>
    <message>
        <source>So set A or set B holds %1, and a cell seeing every %1 of both cannot be %1.</source>
        <translation>Então o conjunto A ou o conjunto B tem o %1, e uma célula que vê cada %1 dos dois não pode ser %1.</translation>
    </message>
    <message>
        <source>ALS-XZ: set A (%1) and set B (%2) cannot both hold %3, so one of them holds %4: %5, seeing every %4 in them, cannot be %4</source>
        <translation>ALS-XZ: o conjunto A (%1) e o conjunto B (%2) não podem ter ambos o %3, então um deles tem o %4: %5, que vê cada %4 deles, não pode ser %4</translation>
    </message>
    <message>
        <source>%1 either way</source>
        <translation>%1 de qualquer forma</translation>
    </message>
    <message>
        <source>either %1 or %2</source>
        <translation>ou %1 ou %2</translation>
    </message>
    <message>
        <source>ALS chain: if %1, then %2; so %3, and %4</source>
        <translation>Cadeia de ALS: se %1, então %2; então %3, e %4</translation>
    </message>
    <message>
        <source>ALS-XY-Wing: %1, %2 and %3 each hold one digit more than they have cells; A and B cannot both hold %4, nor can B and C both hold %5; were %6 in neither A nor C, A would hold %4, B would then hold %5, and C would be left too few digits; so A or C holds %6, and %7, seeing every %6 in them, cannot be %6</source>
        <translation>ALS-XY-Wing: %1, %2 e %3 têm cada um um algarismo a mais do que células; A e B não podem ter ambos o %4, nem B e C ambos o %5; se o %6 não estivesse nem em A nem em C, A teria o %4, B teria então o %5, e C ficaria com algarismos de menos; então A ou C tem o %6, e %7, que vê cada %6 deles, não pode ser %6</translation>
    </message>
    <message>
        <source>BUG+1: every empty cell but %1 holds two candidates, and every digit has two places in each row, column and box it is missing from, but %2, which has three around %1; if %1 were not %2, every cell and unit would be left a pair that could be filled in two ways, and the puzzle would have a second solution; so %1 is %2 and cannot be %3</source>
        <translation>BUG+1: toda célula vazia exceto %1 tem dois candidatos, e cada algarismo tem dois lugares em cada linha, coluna e quadrante em que falta, exceto o %2, que tem três em volta de %1; se %1 não fosse %2, cada célula e unidade ficaria com um par que poderia ser preenchido de duas formas, e o jogo teria uma segunda solução; então %1 é %2 e não pode ser %3</translation>
    </message>
    <message>
        <source>%1 is %2</source>
        <translation>%1 é %2</translation>
    </message>
    <message>
        <source>%1 is not %2</source>
        <translation>%1 não é %2</translation>
    </message>
    <message>
        <source>%1 is in %2</source>
        <translation>%1 está em %2</translation>
    </message>
    <message>
        <source>%1 is not in %2</source>
        <translation>%1 não está em %2</translation>
    </message>
    <message>
        <source>%1 is left with %2, so %3</source>
        <translation>%1 fica com %2, então %3</translation>
    </message>
    <message>
        <source>%1, so %2</source>
        <translation>%1, então %2</translation>
    </message>
    <message>
        <source>%1 cannot be %2</source>
        <translation>%2 fica excluído em %1</translation>
    </message>
    <message>
        <source>the only candidates of %1 are %2</source>
        <translation>os únicos candidatos de %1 são %2</translation>
    </message>
    <message>
        <source>a cell holds one digit</source>
        <translation>uma célula tem um só algarismo</translation>
    </message>
    <message>
        <source>the only places of %1 in %2</source>
        <translation>os únicos lugares do %1 em %2</translation>
    </message>
    <message>
        <source>both in %1</source>
        <translation>ambas em %1</translation>
    </message>
    <message>
        <source>each sees the other</source>
        <translation>elas se veem</translation>
    </message>
    <message>
        <source>%1, so %2 (%3).</source>
        <translation>%1, então %2 (%3).</translation>
    </message>
    <message>
        <source>So either %1 or %2, and %3.</source>
        <translation>Então ou %1 ou %2, e %3.</translation>
    </message>
    <message>
        <source>%1: either %2 or %3 (a chain of %4 links joins them), so %5</source>
        <translation>%1: ou %2 ou %3 (uma cadeia de %4 elos os liga), então %5</translation>
    </message>
    <message>
        <source>X-chain on %1</source>
        <translation>Cadeia X do %1</translation>
    </message>
    <message>
        <source>The cells are joined by units where %1 has only two places, so they hold %1 by turns: every cell of colour A holds it, or every cell of colour B.</source>
        <translation>As células estão ligadas por unidades onde o %1 só tem dois lugares, então elas têm o %1 alternadamente: ou toda célula da cor A o tem, ou toda célula da cor B.</translation>
    </message>
    <message>
        <source>Colour A: %1.</source>
        <translation>Cor A: %1.</translation>
    </message>
    <message>
        <source>Colour B: %1.</source>
        <translation>Cor B: %1.</translation>
    </message>
    <message>
        <source>Simple colouring on %1: two cells of colour %2, %3 and %4, see each other, so no cell of colour %2 can be %1</source>
        <translation>Coloração simples do %1: duas células da cor %2, %3 e %4, se veem, então nenhuma célula da cor %2 pode ser %1</translation>
    </message>
    <message>
        <source>%1 and %2 share %3, so colour %4 cannot hold %5, and colour %6 holds it.</source>
        <translation>%1 e %2 compartilham %3, então a cor %4 não pode ter o %5, e a cor %6 o tem.</translation>
    </message>
    <message>
        <source>%1 sees %2 (colour A) and %3 (colour B)</source>
        <translation>%1 vê %2 (cor A) e %3 (cor B)</translation>
    </message>
    <message>
        <source>Simple colouring on %1: %2, and one colour holds %1, so it cannot be %1</source>
        <translation>Coloração simples do %1: %2, e uma das cores tem o %1, então ela não pode ser %1</translation>
    </message>
    <message>
        <source>Simple colouring on %1: %2 each see a cell of colour A and one of colour B, and one colour holds %1, so they cannot be %1</source>
        <translation>Coloração simples do %1: %2 veem cada uma uma célula da cor A e uma da cor B, e uma das cores tem o %1, então elas não podem ser %1</translation>
    </message>
    <message>
        <source>%1.</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>were it %1, it would hold %1 itself</source>
        <translation>se fosse %1, ela mesma teria o %1</translation>
    </message>
    <message>
        <source>were it %1, %2 would lose %1 and hold %3</source>
        <translation>se fosse %1, %2 perderia o %1 e teria o %3</translation>
    </message>
    <message>
        <source>Death blossom: %1 (%2) is the stem; %3; whichever it is, %4, seeing every %5 of those sets, cannot be %5</source>
        <translation>Death blossom: %1 (%2) é o caule; %3; seja qual for, %4, que vê cada %5 desses conjuntos, não pode ser %5</translation>
    </message>
    <message>
        <source>Sashimi %1</source>
        <translation>%1 sashimi</translation>
    </message>
    <message>
        <source>Finned %1</source>
        <translation>%1 com barbatana</translation>
    </message>
    <message>
        <source>%1 on %2 in %3, %4, with a fin in %5: either the fin holds %2, or it keeps to %4 in %6 and they lose it elsewhere; either way %7, in the fin&apos;s box, cannot be %2</source>
        <translation>%1 do %2 nas %3, %4, com uma barbatana em %5: ou a barbatana tem o %2, ou ele fica nas %4 dentro de %6 e elas o perdem em outro lugar; de qualquer forma, %7, no quadrante da barbatana, não pode ser %2</translation>
    </message>
    <message>
        <source>%1 on %2 in %3, %4, with fins in %5: either a fin holds %2, or it keeps to %4 in %6 and they lose it elsewhere; either way %7, in the fins&apos; box, cannot be %2</source>
        <translation>%1 do %2 nas %3, %4, com barbatanas em %5: ou uma barbatana tem o %2, ou ele fica nas %4 dentro de %6 e elas o perdem em outro lugar; de qualquer forma, %7, no quadrante das barbatanas, não pode ser %2</translation>
    </message>
    <message>
        <source>%1 with no candidate</source>
        <translation>%1 sem candidatos</translation>
    </message>
    <message>
        <source>no place for %1 in %2</source>
        <translation>%2 sem lugar para o %1</translation>
    </message>
    <message>
        <source>%1 can only be %2 (naked single)</source>
        <translation>%1 só pode ser %2 (single nu)</translation>
    </message>
    <message>
        <source>Suppose %1 is %2: at once.</source>
        <translation>Suponha que %1 seja %2: de imediato.</translation>
    </message>
    <message>
        <source>Suppose %1 is %2:</source>
        <translation>Suponha que %1 seja %2:</translation>
    </message>
    <message>
        <source>If %1 is %2: at once.</source>
        <translation>Se %1 for %2: de imediato.</translation>
    </message>
    <message>
        <source>If %1 is %2:</source>
        <translation>Se %1 for %2:</translation>
    </message>
    <message>
        <source>%1 step</source>
        <translation>%1 passo</translation>
    </message>
    <message>
        <source>%1 steps</source>
        <translation>%1 passos</translation>
    </message>
    <message>
        <source>Forcing chain: if %1 were %2, the singles that follow (%3) would leave %4, so %1 cannot be %2</source>
        <translation>Cadeia forçada: se %1 fosse %2, os singles seguintes (%3) deixariam %4, então %1 não pode ser %2</translation>
    </message>
    <message>
        <source>That leaves %1: so %2 cannot be %3.</source>
        <translation>Isso deixa %1: então %2 não pode ser %3.</translation>
    </message>
    <message>
        <source>from %1 (%2): whichever it holds</source>
        <translation>a partir de %1 (%2): seja qual for o algarismo</translation>
    </message>
    <message>
        <source>from the places of %1 in %2 (%3): wherever %1 goes</source>
        <translation>a partir dos lugares do %1 em %2 (%3): onde quer que o %1 vá</translation>
    </message>
    <message>
        <source>Forcing chain %1, the singles that follow (%2) put %3 in %4, so that cell cannot be %5</source>
        <translation>Cadeia forçada %1, os singles seguintes (%2) põem o %3 em %4, então essa célula não pode ser %5</translation>
    </message>
    <message>
        <source>Either way %1 is %2, so it cannot be %3.</source>
        <translation>De qualquer forma, %1 é %2, então não pode ser %3.</translation>
    </message>
    <message>
        <source>Forcing chain %1, the singles that follow (%2) take %3 from %4</source>
        <translation>Cadeia forçada %1, os singles seguintes (%2) tiram %3 de %4</translation>
    </message>
    <message>
        <source>Either way %1 cannot be %2.</source>
        <translation>De qualquer forma, %1 não pode ser %2.</translation>
    </message>
    <message>
        <source>those rows</source>
        <translation>essas linhas</translation>
    </message>
    <message>
        <source>those columns</source>
        <translation>essas colunas</translation>
    </message>
    <message>
        <source>if no fin holds %1, the digit keeps to %2 in %3, and %4 cannot be %1</source>
        <translation>se nenhuma barbatana tem o %1, o algarismo fica em %2 dentro de %3, e %4 não pode ser %1</translation>
    </message>
    <message>
        <source>if no fin holds %1, then %2 holds it on one of %3; so one of %4 is %1</source>
        <translation>se nenhuma barbatana tem o %1, então %2 o tem em uma de %3; então uma das células %4 é %1</translation>
    </message>
    <message>
        <source>if %1 is %2, then %3</source>
        <translation>se %1 for %2, então %3</translation>
    </message>
    <message>
        <source>Kraken %1 on %2 in %3, %4, with a fin in %5: %6; so %7 cannot be %8</source>
        <translation>%1 Kraken do %2 nas %3, %4, com uma barbatana em %5: %6; então %7 não pode ser %8</translation>
    </message>
    <message>
        <source>Kraken %1 on %2 in %3, %4, with fins in %5: %6; so %7 cannot be %8</source>
        <translation>%1 Kraken do %2 nas %3, %4, com barbatanas em %5: %6; então %7 não pode ser %8</translation>
    </message>
    <message>
        <source>%1, and %2</source>
        <translation>%1, e %2</translation>
    </message>
    <message>
        <source>four</source>
        <translation>quatro</translation>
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
        <translation>sete</translation>
    </message>
    <message>
        <source>eight</source>
        <translation>oito</translation>
    </message>
    <message>
        <source>nine</source>
        <translation>nove</translation>
    </message>
    <message>
        <source>Sue de Coq where %1 meets %2: %3 hold %4; with %5 in the row and %6 in the box, these %7 cells hold the %7 digits %8, each once; so %9</source>
        <translation>Sue de Coq onde %1 encontra %2: %3 têm %4; com %5 na linha e %6 no quadrante, estas %7 células têm os %7 algarismos %8, cada um uma vez; então %9</translation>
    </message>
    <message>
        <source>Sue de Coq where %1 meets %2: %3 hold %4; with %5 in the column and %6 in the box, these %7 cells hold the %7 digits %8, each once; so %9</source>
        <translation>Sue de Coq onde %1 encontra %2: %3 têm %4; com %5 na coluna e %6 no quadrante, estas %7 células têm os %7 algarismos %8, cada um uma vez; então %9</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 on %2 in %3, %4</source>
        <translation>%1 com %2 nas %3, %4</translation>
    </message>
    <message>
        <source>Unique rectangle (type %1)</source>
        <translation>Retângulo único (tipo %1)</translation>
    </message>
    <message>
        <source>A puzzle with one solution never leaves four cells of two rows, two columns and two boxes holding just the same two digits: they could swap them.</source>
        <translation>Um jogo com uma só solução nunca deixa quatro células de duas linhas, duas colunas e dois quadrantes só com os mesmos dois algarismos: elas poderiam trocá-los.</translation>
    </message>
    <message>
        <source>%1: %2 cannot be %3, else the four cells could swap them</source>
        <translation>%1: %2 não pode ser %3, senão as quatro células poderiam trocá-los</translation>
    </message>
    <message>
        <source>%1: %2 or %3 must be %4, so %5, seeing both, cannot be %4</source>
        <translation>%1: %2 ou %3 deve ser %4, então %5, que vê as duas, não pode ser %4</translation>
    </message>
    <message>
        <source>If neither were %1, the four cells would hold only %2 and could swap them for a second solution.</source>
        <translation>Se nenhuma fosse %1, as quatro células só teriam %2 e poderiam trocá-los para uma segunda solução.</translation>
    </message>
    <message>
        <source>%1: in %2, %3 can only go in %4, so neither can be %5, else the four cells could swap them</source>
        <translation>%1: em %2, %3 só pode ir em %4, então nenhuma pode ser %5, senão as quatro células poderiam trocá-los</translation>
    </message>
    <message>
        <source>%1: with %2, its extra digits make a naked subset of %3 in %4, so %5 cannot be %6</source>
        <translation>%1: com %2, seus algarismos extras formam um subconjunto nu de %3 em %4, então %5 não pode ser %6</translation>
    </message>
    <message>
        <source>%1 and %2 must hold %3 between them, else the four cells could swap them.</source>
        <translation>%1 e %2 devem ter %3 entre as duas, senão as quatro células poderiam trocá-los.</translation>
    </message>
    <message>
        <source>So they act as one cell holding %1: with %2, %3 digits keep to %3 places in %4.</source>
        <translation>Então elas agem como uma só célula com %1: com %2, %3 algarismos ficam em %3 lugares em %4.</translation>
    </message>
    <message>
        <source>%1: one of %2 must be %3, so %4, seeing all of them, cannot be %3</source>
        <translation>%1: uma das células %2 deve ser %3, então %4, que vê todas elas, não pode ser %3</translation>
    </message>
    <message>
        <source>If none of them were %1, the four cells would hold only %2 and could swap them for a second solution.</source>
        <translation>Se nenhuma delas fosse %1, as quatro células só teriam %2 e poderiam trocá-los para uma segunda solução.</translation>
    </message>
    <message>
        <source>%1: in %2, %3 can only go in the four cells, so neither %4 nor %5 can be %6, else the four cells could swap them</source>
        <translation>%1: nas %2, %3 só pode ir nas quatro células, então nem %4 nem %5 pode ser %6, senão as quatro células poderiam trocá-los</translation>
    </message>
    <message>
        <source>So %1 fills two opposite corners of the four cells. Were it in %2 and %3, %4 and %5 could only be %6, and the four cells would hold only %7.</source>
        <translation>Então o %1 ocupa dois cantos opostos das quatro células. Se estivesse em %2 e em %3, %4 e %5 só poderiam ser %6, e as quatro células só teriam %7.</translation>
    </message>
    <message>
        <source>%1: %2 can only be %3, and in row %4 and in column %5, %6 can only go in the four cells, so %7 cannot be %8, else the four cells could swap them</source>
        <translation>%1: %2 só pode ser %3, e na linha %4 e na coluna %5, %6 só pode ir nas quatro células, então %7 não pode ser %8, senão as quatro células poderiam trocá-los</translation>
    </message>
    <message>
        <source>Hidden rectangle</source>
        <translation>Retângulo oculto</translation>
    </message>
    <message>
        <source>Were %1 %2, %3 would go in %4 and in %5, leaving %6 to be %2: the four cells would hold only %7.</source>
        <translation>Se %1 fosse %2, o %3 iria em %4 e em %5, e %6 teria de ser %2: as quatro células só teriam %7.</translation>
    </message>
    <message>
        <source>column %1 or %2</source>
        <translation>coluna %1 ou %2</translation>
    </message>
    <message>
        <source>row %1 or %2</source>
        <translation>linha %1 ou %2</translation>
    </message>
    <message>
        <source>W-Wing: %1 and %2 can only be %3; the %4 of %5 (%6) sees one of them, which is then %7, so %8, seeing both, cannot be %7</source>
        <translation>W-Wing: %1 e %2 só podem ser %3; o %4 de %5 (%6) vê uma delas, que então é %7, então %8, que vê as duas, não pode ser %7</translation>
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
        <translation>Médio</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Difícil</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Especialista</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Ceck Input !</source>
        <translation>Verifique a entrada !</translation>
    </message>
    <message>
        <source>Input Error</source>
        <translation>Erro de entrada</translation>
    </message>
    <message>
        <source>Grid not complete !</source>
        <translation>Grade incompleta !</translation>
    </message>
    <message>
        <source>Bravo! The solution is correct.</source>
        <translation>Parabéns! A solução está correta.</translation>
    </message>
    <message>
        <source>The solution is not correct!</source>
        <translation>A solução não está correta!</translation>
    </message>
    <message>
        <source>Check Input</source>
        <translation>Verifique a entrada</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERRO</translation>
    </message>
    <message>
        <source>INPUT ERROR</source>
        <translation>ERRO DE ENTRADA</translation>
    </message>
    <message>
        <source>Input Error!</source>
        <translation>Erro de entrada!</translation>
    </message>
</context>
<context>
    <name>PictureCheckDialog</name>
    <message>
        <source>The grid as photographed, straightened</source>
        <translation>A grade como foi fotografada, endireitada</translation>
    </message>
    <message>
        <source>Check the Puzzle Read from the Picture</source>
        <translation>Conferir o jogo lido da imagem</translation>
    </message>
    <message>
        <source>Compare the grid with the picture and correct any cell by typing a digit, or clear it. Cells in yellow were hard to read.</source>
        <translation>Compare a grade com a imagem e corrija qualquer célula digitando um algarismo, ou esvazie-a. As células em amarelo foram difíceis de ler.</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Carregar</translation>
    </message>
    <message>
        <source>Row %1, column %2</source>
        <translation>Linha %1, coluna %2</translation>
    </message>
    <message>
        <source>Hard to read: check it against the picture.</source>
        <translation>Difícil de ler: compare com a imagem.</translation>
    </message>
    <message>
        <source>Digits in &lt;span style=&quot;color:%1&quot;&gt;blue&lt;/span&gt; were taken for your own numbers: they load as yours, the others as the puzzle&apos;s givens. Right-click a cell to switch it.</source>
        <translation>Os dígitos em &lt;span style=&quot;color:%1&quot;&gt;azul&lt;/span&gt; foram tomados como seus próprios números: são carregados como seus, os outros como dados do quebra-cabeça. Clique com o botão direito numa casa para trocá-la.</translation>
    </message>
    <message>
        <source>All Givens</source>
        <translation>Todos dados</translation>
    </message>
    <message>
        <source>Take every digit for one of the puzzle&apos;s givens.</source>
        <translation>Tomar cada dígito como um dado do quebra-cabeça.</translation>
    </message>
    <message>
        <source>Your number</source>
        <translation>Seu número</translation>
    </message>
    <message>
        <source>Given</source>
        <translation>Dado</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>The image file is too large to read (over 64 MB).</source>
        <translation>O arquivo de imagem é grande demais para ler (mais de 64 MB).</translation>
    </message>
    <message>
        <source>The image is damaged or incomplete and could not be decoded.</source>
        <translation>A imagem está danificada ou incompleta e não pôde ser decodificada.</translation>
    </message>
    <message>
        <source>The file %1 could not be opened.</source>
        <translation>Não foi possível abrir o arquivo %1.</translation>
    </message>
    <message>
        <source>The file %1 could not be read.</source>
        <translation>Não foi possível ler o arquivo %1.</translation>
    </message>
    <message>
        <source>The image could not be taken: it is empty or damaged.</source>
        <translation>Não foi possível usar a imagem: ela está vazia ou danificada.</translation>
    </message>
    <message>
        <source>%1 belongs to another build of Quilvane</source>
        <translation>%1 pertence a outra compilação do Quilvane</translation>
    </message>
    <message>
        <source>it is in none of %1</source>
        <translation>ele não está em nenhuma de %1</translation>
    </message>
    <message>
        <source>The picture reader could not be loaded: %1.</source>
        <translation>Não foi possível carregar o leitor de imagens: %1.</translation>
    </message>
    <message>
        <source>The image is damaged: its header gives no size.</source>
        <translation>A imagem está danificada: o cabeçalho não informa nenhum tamanho.</translation>
    </message>
    <message>
        <source>The image is too small to hold a readable puzzle (%1 × %2 pixels; at least %3 × %3 needed).</source>
        <translation>A imagem é pequena demais para conter um jogo legível (%1 × %2 pixels; são necessários pelo menos %3 × %3).</translation>
    </message>
    <message>
        <source>The image is too large to read (%1 × %2 pixels; at most %3 megapixels and %4 pixels a side).</source>
        <translation>A imagem é grande demais para ler (%1 × %2 pixels; no máximo %3 megapixels e %4 pixels por lado).</translation>
    </message>
    <message>
        <source>This is not a picture Quilvane can read: PNG, JPEG, WebP and BMP images are.</source>
        <translation>Esta não é uma imagem que o Quilvane consiga ler: ele lê imagens PNG, JPEG, WebP e BMP.</translation>
    </message>
    <message>
        <source>No Sudoku grid was found in the picture: the largest square in it holds too few digits.</source>
        <translation>Nenhuma grade de sudoku foi encontrada na imagem: o maior quadrado nela tem algarismos de menos.</translation>
    </message>
    <message>
        <source>The digit reader is missing: %1 could not be loaded.</source>
        <translation>O leitor de algarismos está faltando: não foi possível carregar %1.</translation>
    </message>
    <message>
        <source>No Sudoku grid was found in the picture.</source>
        <translation>Nenhuma grade de sudoku foi encontrada na imagem.</translation>
    </message>
    <message>
        <source>The picture could not be read: %1</source>
        <translation>Não foi possível ler a imagem: %1</translation>
    </message>
</context>
<context>
    <name>PlayerBoard</name>
    <message>
        <source>Paused</source>
        <translation>Pausado</translation>
    </message>
    <message>
        <source>Time %1</source>
        <translation>Tempo %1</translation>
    </message>
    <message>
        <source>Marks</source>
        <translation>Anotações</translation>
    </message>
    <message>
        <source>Sudoku grid</source>
        <translation>Grade do sudoku</translation>
    </message>
    <message>
        <source>Paused
Press P to go on</source>
        <translation>Pausado
Pressione P para continuar</translation>
    </message>
    <message>
        <source>note %1</source>
        <translation>nota %1</translation>
    </message>
    <message>
        <source>marks %1</source>
        <translation>anotações %1</translation>
    </message>
    <message>
        <source>Row %1, column %2</source>
        <translation>Linha %1, coluna %2</translation>
    </message>
    <message>
        <source>paused</source>
        <translation>pausado</translation>
    </message>
    <message>
        <source>Type a digit to put it in the selected cell; Shift+digit, or N for marking mode, toggles a mark. P pauses the clock. VALIDATE THE GRID locks a puzzle you typed in.</source>
        <translation>Digite um algarismo para pô-lo na célula escolhida; Shift+algarismo, ou N para o modo de anotação, põe ou tira uma anotação. P pausa o relógio. VALIDAR A GRADE trava um jogo que você digitou.</translation>
    </message>
</context>
<context>
    <name>PrintCommand</name>
    <message>
        <source>the new puzzles could not be made</source>
        <translation>não foi possível criar os novos jogos</translation>
    </message>
    <message>
        <source>The puzzle on the command line</source>
        <translation>O jogo na linha de comando</translation>
    </message>
    <message>
        <source>%1 holds %2 puzzles; --count N prints the first N (at most %3)</source>
        <translation>%1 contém %2 jogos; --count N imprime os N primeiros (no máximo %3)</translation>
    </message>
    <message>
        <source>puzzle %1 has no single solution; none is printed for it</source>
        <translation>o jogo %1 não tem solução única; nenhuma é impressa para ele</translation>
    </message>
    <message>
        <source>--level takes easy, medium, hard or expert, not %1</source>
        <translation>--level aceita easy, medium, hard ou expert, não %1</translation>
    </message>
    <message>
        <source>--count takes a number from 1 to %1, not %2</source>
        <translation>--count aceita um número de 1 a %1, não %2</translation>
    </message>
    <message>
        <source>--per-page takes 1, 2, 4 or 6, not %1</source>
        <translation>--per-page aceita 1, 2, 4 ou 6, não %1</translation>
    </message>
    <message>
        <source>--print-pdf prints one FILE at a time, not %1</source>
        <translation>--print-pdf imprime um ARQUIVO por vez, não %1</translation>
    </message>
    <message>
        <source>--print-pdf was given an empty FILE name</source>
        <translation>--print-pdf recebeu um nome de ARQUIVO vazio</translation>
    </message>
    <message>
        <source>--level is for new puzzles; the puzzles of FILE are printed as they are</source>
        <translation>--level é para jogos novos; os jogos de ARQUIVO são impressos como estão</translation>
    </message>
    <message>
        <source>--print-pdf needs the name of the PDF file to write</source>
        <translation>--print-pdf precisa do nome do arquivo PDF a gravar</translation>
    </message>
    <message>
        <source>Write a booklet of puzzles to the PDF file OUT, with no display needed: new puzzles, or the puzzles of FILE.</source>
        <translation>Grava um livreto de jogos no arquivo PDF SAÍDA, sem precisar de tela: jogos novos ou os jogos de ARQUIVO.</translation>
    </message>
    <message>
        <source>OUT</source>
        <translation>SAÍDA</translation>
    </message>
    <message>
        <source>With --print-pdf: how many new puzzles (1 to %1, %2 unless given), or the first N puzzles of FILE.</source>
        <translation>Com --print-pdf: quantos jogos novos (1 a %1, %2 se não informado) ou os N primeiros jogos de ARQUIVO.</translation>
    </message>
    <message>
        <source>With --print-pdf: the level of the new puzzles: easy, medium (unless given), hard or expert; several, joined by commas or given again, take turns.</source>
        <translation>Com --print-pdf: o nível dos jogos novos: easy, medium (se não informado), hard ou expert; vários, unidos por vírgulas ou repetidos, se alternam.</translation>
    </message>
    <message>
        <source>LEVEL</source>
        <translation>NÍVEL</translation>
    </message>
    <message>
        <source>With --print-pdf: puzzles to a page: 1, 2, 4 or 6 (%1 unless given).</source>
        <translation>Com --print-pdf: jogos por página: 1, 2, 4 ou 6 (%1 se não informado).</translation>
    </message>
    <message>
        <source>With --print-pdf: the solutions at the end.</source>
        <translation>Com --print-pdf: as soluções no final.</translation>
    </message>
    <message>
        <source>--%1 goes with --print-pdf OUT.pdf</source>
        <translation>--%1 acompanha --print-pdf SAÍDA.pdf</translation>
    </message>
    <message>
        <source>%1 puzzle</source>
        <translation>%1 jogo</translation>
    </message>
    <message>
        <source>%1 puzzles</source>
        <translation>%1 jogos</translation>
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
        <translation>Arquivo %3 gravado: %1 em %2.</translation>
    </message>
    <message>
        <source>Wrote %1 with solutions on %2 to %3.</source>
        <translation>Arquivo %3 gravado: %1 com as soluções em %2.</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>Puzzle</source>
        <translation>Jogo</translation>
    </message>
    <message>
        <source>Solution</source>
        <translation>Solução</translation>
    </message>
    <message>
        <source>Making puzzle %1 of %2…</source>
        <translation>Criando o jogo %1 de %2…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Print New Puzzles</source>
        <translation>Imprimir jogos novos</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Página %1 de %2</translation>
    </message>
    <message>
        <source>%1 could not be written: %2.</source>
        <translation>Não foi possível gravar %1: %2.</translation>
    </message>
    <message>
        <source>Sudoku puzzles</source>
        <translation>Jogos de sudoku</translation>
    </message>
    <message>
        <source>%1 could not be written: the pages could not be drawn.</source>
        <translation>Não foi possível gravar %1: as páginas não puderam ser desenhadas.</translation>
    </message>
    <message>
        <source>%1 could not be written: the picture could not be drawn.</source>
        <translation>Não foi possível gravar %1: a imagem não pôde ser desenhada.</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Imprimir…</translation>
    </message>
    <message>
        <source>Save as P&amp;DF…</source>
        <translation>Salvar como P&amp;DF…</translation>
    </message>
    <message>
        <source>At the &amp;end</source>
        <translation>No &amp;final</translation>
    </message>
    <message>
        <source>&amp;How many:</source>
        <translation>&amp;Quantos:</translation>
    </message>
    <message>
        <source>Levels:</source>
        <translation>Níveis:</translation>
    </message>
    <message>
        <source>&amp;To a page:</source>
        <translation>&amp;Por página:</translation>
    </message>
    <message>
        <source>Solutions:</source>
        <translation>Soluções:</translation>
    </message>
    <message>
        <source>Print Puzzle</source>
        <translation>Imprimir o jogo</translation>
    </message>
    <message>
        <source>The puzzle &amp;alone: its givens</source>
        <translation>Só o &amp;jogo: os números iniciais</translation>
    </message>
    <message>
        <source>As it &amp;stands: with your numbers and marks</source>
        <translation>&amp;Como está: com seus números e anotações</translation>
    </message>
    <message>
        <source>Print Preview: %1</source>
        <translation>Visualizar impressão: %1</translation>
    </message>
    <message>
        <source>%1 is of another version of Quilvane</source>
        <translation>%1 é de outra versão do Quilvane</translation>
    </message>
    <message>
        <source>Printing is not available: the print module could not be loaded (%1).</source>
        <translation>A impressão não está disponível: não foi possível carregar o módulo de impressão (%1).</translation>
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
        <translation>Imprimir jogos &amp;novos…</translation>
    </message>
    <message>
        <source>&amp;Export Picture…</source>
        <translation>&amp;Exportar imagem…</translation>
    </message>
    <message>
        <source>No new puzzles printed: cancelled</source>
        <translation>Nenhum jogo novo impresso: cancelado</translation>
    </message>
    <message>
        <source>%1 Sudoku puzzles</source>
        <translation>%1 jogos de sudoku</translation>
    </message>
    <message>
        <source>Export Picture</source>
        <translation>Exportar imagem</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>Imagem PNG (*.png)</translation>
    </message>
    <message>
        <source>SVG picture (*.svg)</source>
        <translation>Imagem SVG (*.svg)</translation>
    </message>
    <message>
        <source>Saved the grid as %1.</source>
        <translation>Grade salva como %1.</translation>
    </message>
    <message>
        <source>Printed %1.</source>
        <translation>%1 impresso.</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Salvar como PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Arquivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Saved %1.</source>
        <translation>%1 salvo.</translation>
    </message>
</context>
<context>
    <name>PuzzlePicker</name>
    <message>
        <source>%1 (line %2): %3</source>
        <translation>%1 (linha %2): %3</translation>
    </message>
    <message>
        <source>This file holds %1.</source>
        <translation>Este arquivo contém %1.</translation>
    </message>
    <message>
        <source>Choose a Puzzle</source>
        <translation>Escolher um jogo</translation>
    </message>
    <message>
        <source>%1 Choose one:</source>
        <translation>%1 Escolha um:</translation>
    </message>
</context>
<context>
    <name>Puzzles</name>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.webp *.bmp);;All files (*)</source>
        <translation>Imagens (*.png *.jpg *.jpeg *.webp *.bmp);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>No new puzzle: cancelled</source>
        <translation>Nenhum jogo novo: cancelado</translation>
    </message>
    <message>
        <source>Making a new %1 puzzle…</source>
        <translation>Criando um jogo novo (%1)…</translation>
    </message>
    <message>
        <source>Sudoku puzzles (*.txt *.sdk *.ss *.sudoku *.opensudoku *.csv);;All files (*)</source>
        <translation>Jogos de sudoku (*.txt *.sdk *.ss *.sudoku *.opensudoku *.csv);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Quilvane game, to carry on (*.txt)</source>
        <translation>Jogo do Quilvane, para continuar (*.txt)</translation>
    </message>
    <message>
        <source>Puzzle on one line (*.txt)</source>
        <translation>Jogo em uma linha (*.txt)</translation>
    </message>
    <message>
        <source>SudoCue puzzle (*.sdk)</source>
        <translation>Jogo do SudoCue (*.sdk)</translation>
    </message>
    <message>
        <source>Open Puzzle</source>
        <translation>Abrir jogo</translation>
    </message>
    <message>
        <source>Save Puzzle As</source>
        <translation>Salvar jogo como</translation>
    </message>
    <message>
        <source>Open Picture</source>
        <translation>Abrir imagem</translation>
    </message>
    <message>
        <source>&amp;Puzzle</source>
        <translation>&amp;Jogo</translation>
    </message>
    <message>
        <source>New %1 Puzzle</source>
        <translation>Novo jogo (%1)</translation>
    </message>
    <message>
        <source>&amp;Resume Last Game</source>
        <translation>&amp;Retomar o último jogo</translation>
    </message>
    <message>
        <source>&amp;Open Puzzle…</source>
        <translation>&amp;Abrir jogo…</translation>
    </message>
    <message>
        <source>Open P&amp;icture…</source>
        <translation>Abrir &amp;imagem…</translation>
    </message>
    <message>
        <source>&amp;Save Puzzle As…</source>
        <translation>&amp;Salvar jogo como…</translation>
    </message>
    <message>
        <source>&amp;Copy Puzzle</source>
        <translation>&amp;Copiar jogo</translation>
    </message>
    <message>
        <source>&amp;Paste Puzzle</source>
        <translation>Co&amp;lar jogo</translation>
    </message>
    <message>
        <source>New %1 puzzle with %2 givens.</source>
        <translation>Jogo novo (%1) com %2 números iniciais.</translation>
    </message>
    <message>
        <source>Resumed your last game.</source>
        <translation>Seu último jogo foi retomado.</translation>
    </message>
    <message>
        <source>Resume Last Game</source>
        <translation>Retomar o último jogo</translation>
    </message>
    <message>
        <source>Stopped reading %1.</source>
        <translation>Leitura de %1 interrompida.</translation>
    </message>
    <message>
        <source>Read the puzzle from %1.</source>
        <translation>Jogo lido de %1.</translation>
    </message>
    <message>
        <source>Opened %1.</source>
        <translation>%1 aberto.</translation>
    </message>
    <message>
        <source>Stopped reading the puzzle.</source>
        <translation>Leitura do jogo interrompida.</translation>
    </message>
    <message>
        <source>The puzzle on the command line</source>
        <translation>O jogo na linha de comando</translation>
    </message>
    <message>
        <source>Puzzle from the command line.</source>
        <translation>Jogo da linha de comando.</translation>
    </message>
    <message>
        <source>Saved %1.</source>
        <translation>%1 salvo.</translation>
    </message>
    <message>
        <source>Copied the puzzle.</source>
        <translation>Jogo copiado.</translation>
    </message>
    <message>
        <source>Read the puzzle from the pasted picture.</source>
        <translation>Jogo lido da imagem colada.</translation>
    </message>
    <message>
        <source>The clipboard</source>
        <translation>A área de transferência</translation>
    </message>
    <message>
        <source>Pasted a puzzle.</source>
        <translation>Jogo colado.</translation>
    </message>
    <message>
        <source>Paste Puzzle</source>
        <translation>Colar jogo</translation>
    </message>
    <message>
        <source>Drop Puzzle</source>
        <translation>Soltar jogo</translation>
    </message>
    <message>
        <source>Read the puzzle from the dropped picture.</source>
        <translation>Jogo lido da imagem solta.</translation>
    </message>
    <message>
        <source>The dropped text</source>
        <translation>O texto solto</translation>
    </message>
    <message>
        <source>Dropped a puzzle.</source>
        <translation>Jogo solto.</translation>
    </message>
    <message>
        <source>Puzzle %1 of %2. %3</source>
        <translation>Jogo %1 de %2. %3</translation>
    </message>
    <message>
        <source>Stopped reading the picture.</source>
        <translation>Leitura da imagem interrompida.</translation>
    </message>
    <message>
        <source>Picture Puzzle</source>
        <translation>Jogo de imagem</translation>
    </message>
    <message>
        <source>%1 holds no puzzle that can be read.

%2</source>
        <translation>%1 não contém nenhum jogo legível.

%2</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>uma pasta</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>um pipe nomeado</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>um socket</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>um dispositivo</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>não um arquivo comum</translation>
    </message>
    <message>
        <source>%1 could not be opened: %2.</source>
        <translation>Não foi possível abrir %1: %2.</translation>
    </message>
    <message>
        <source>%1 is %2, not a puzzle file; only regular files are read.</source>
        <translation>%1 é %2, não um arquivo de jogos; só arquivos comuns são lidos.</translation>
    </message>
    <message>
        <source>%1 could not be read: %2.</source>
        <translation>Não foi possível ler %1: %2.</translation>
    </message>
    <message>
        <source>%1 could not be saved: %2. Nothing was changed.</source>
        <translation>Não foi possível salvar %1: %2. Nada foi alterado.</translation>
    </message>
    <message>
        <source>Reading the puzzles…</source>
        <translation>Lendo os jogos…</translation>
    </message>
    <message>
        <source>Reading the picture…</source>
        <translation>Lendo a imagem…</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(nenhum)</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Abrir &amp;recente</translation>
    </message>
    <message>
        <source>Making a puzzle to practise %1…</source>
        <translation>Criando um jogo para praticar %1…</translation>
    </message>
    <message>
        <source>Practise a &amp;Technique</source>
        <translation>Praticar uma &amp;técnica</translation>
    </message>
    <message>
        <source>New puzzle to practise %1, with %2 givens.</source>
        <translation>Jogo novo para praticar %1, com %2 números iniciais.</translation>
    </message>
</context>
<context>
    <name>Reading</name>
    <message>
        <source>%1 cell in this row; a grid row needs 9</source>
        <translation>%1 célula nesta linha; uma linha da grade precisa de 9</translation>
    </message>
    <message>
        <source>%1 cells in this row; a grid row needs 9</source>
        <translation>%1 células nesta linha; uma linha da grade precisa de 9</translation>
    </message>
    <message>
        <source>this game&apos;s data is not 81 digits</source>
        <translation>os dados deste jogo não são 81 algarismos</translation>
    </message>
    <message>
        <source>No puzzle found: this OpenSudoku collection holds no game</source>
        <translation>Nenhum jogo encontrado: esta coleção do OpenSudoku não contém nenhum jogo</translation>
    </message>
    <message>
        <source>Line %1, column %2</source>
        <translation>Linha %1, coluna %2</translation>
    </message>
    <message>
        <source>Line %1</source>
        <translation>Linha %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 is not a digit or an empty-cell mark</source>
        <translation>%1 não é um algarismo nem uma marca de célula vazia</translation>
    </message>
    <message>
        <source>%1 cell; a puzzle line needs 81</source>
        <translation>%1 célula; uma linha de jogo precisa de 81</translation>
    </message>
    <message>
        <source>%1 cells; a puzzle line needs 81</source>
        <translation>%1 células; uma linha de jogo precisa de 81</translation>
    </message>
    <message>
        <source>No puzzle found: there is no line of 81 cells and no grid of nine rows</source>
        <translation>Nenhum jogo encontrado: não há nenhuma linha de 81 células nem grade de nove linhas</translation>
    </message>
    <message>
        <source>%1 runs of 81 cells; which one is the puzzle is not plain</source>
        <translation>%1 sequências de 81 células; não está claro qual é o jogo</translation>
    </message>
    <message>
        <source>nine dashes may be a row of empty cells or a ruling line, so the grid&apos;s rows are not plain; write its empty cells as &apos;.&apos; or &apos;0&apos;</source>
        <translation>nove traços podem ser uma linha de células vazias ou uma linha divisória, então as linhas da grade não estão claras; escreva as células vazias como &apos;.&apos; ou &apos;0&apos;</translation>
    </message>
    <message>
        <source>the grid that starts here has %1 row; a grid needs 9</source>
        <translation>a grade que começa aqui tem %1 linha; uma grade precisa de 9</translation>
    </message>
    <message>
        <source>the grid that starts here has %1 rows; a grid needs 9</source>
        <translation>a grade que começa aqui tem %1 linhas; uma grade precisa de 9</translation>
    </message>
    <message>
        <source>%1 puzzle</source>
        <translation>%1 jogo</translation>
    </message>
    <message>
        <source>%1 puzzles</source>
        <translation>%1 jogos</translation>
    </message>
    <message>
        <source>column %1: %2</source>
        <translation>coluna %1: %2</translation>
    </message>
    <message>
        <source>; line %1 skipped: %2</source>
        <translation>; linha %1 ignorada: %2</translation>
    </message>
    <message>
        <source>; %1 skipped, the first on line %2: %3</source>
        <translation>; %1 ignoradas, a primeira na linha %2: %3</translation>
    </message>
    <message>
        <source>; read both as one-line puzzles and as nine-line grids</source>
        <translation>; lidos tanto como jogos de uma linha quanto como grades de nove linhas</translation>
    </message>
    <message>
        <source>This is not a text file</source>
        <translation>Este não é um arquivo de texto</translation>
    </message>
    <message>
        <source>The file is larger than %1 MB</source>
        <translation>O arquivo tem mais de %1 MB</translation>
    </message>
    <message>
        <source>a space</source>
        <translation>um espaço</translation>
    </message>
    <message>
        <source>a tab</source>
        <translation>uma tabulação</translation>
    </message>
    <message>
        <source>the control character %1</source>
        <translation>o caractere de controle %1</translation>
    </message>
    <message>
        <source>Line %1: the statistics are damaged here: %2</source>
        <translation>Linha %1: as estatísticas estão danificadas aqui: %2</translation>
    </message>
    <message>
        <source>counts are whole numbers of at most twelve digits</source>
        <translation>as contagens são números inteiros de no máximo doze algarismos</translation>
    </message>
    <message>
        <source>more puzzles solved than played</source>
        <translation>mais jogos resolvidos do que jogados</translation>
    </message>
    <message>
        <source>the last count says whether a puzzle is open: 0 or 1</source>
        <translation>a última contagem diz se um jogo está aberto: 0 ou 1</translation>
    </message>
    <message>
        <source>a streak is longer than the best one, or than the puzzles solved</source>
        <translation>uma sequência é mais longa que a melhor, ou que os jogos resolvidos</translation>
    </message>
    <message>
        <source>a line reads %1</source>
        <translation>uma linha tem a forma %1</translation>
    </message>
    <message>
        <source>the level is easy, medium, hard or expert</source>
        <translation>o nível é easy, medium, hard ou expert</translation>
    </message>
    <message>
        <source>%1 appears twice</source>
        <translation>%1 aparece duas vezes</translation>
    </message>
    <message>
        <source>The statistics file is larger than 64 KB</source>
        <translation>O arquivo de estatísticas tem mais de 64 KB</translation>
    </message>
    <message>
        <source>the first line should read &quot;%1&quot;</source>
        <translation>a primeira linha deveria ser “%1”</translation>
    </message>
    <message>
        <source>The statistics file is empty</source>
        <translation>O arquivo de estatísticas está vazio</translation>
    </message>
    <message>
        <source>the saved game is damaged here: %1</source>
        <translation>o jogo salvo está danificado aqui: %1</translation>
    </message>
    <message>
        <source>this game was saved in format %1, by a newer Quilvane; this version reads formats 1 to 3 only</source>
        <translation>este jogo foi salvo no formato %1 por um Quilvane mais novo; esta versão só lê os formatos 1 a 3</translation>
    </message>
    <message>
        <source>the line should read &quot;# Quilvane saved game, format 2&quot;</source>
        <translation>a linha deveria ser “# Quilvane saved game, format 2”</translation>
    </message>
    <message>
        <source>help appears twice</source>
        <translation>help aparece duas vezes</translation>
    </message>
    <message>
        <source>the line reads &quot;# help&quot;</source>
        <translation>a linha é “# help”</translation>
    </message>
    <message>
        <source>the line reads &quot;# time SECONDS&quot; or &quot;# level NAME&quot;</source>
        <translation>a linha é “# time SEGUNDOS” ou “# level NOME”</translation>
    </message>
    <message>
        <source>a level is named in lowercase letters</source>
        <translation>um nível é escrito em letras minúsculas</translation>
    </message>
    <message>
        <source>the time is a whole number of seconds, at most nine digits</source>
        <translation>o tempo é um número inteiro de segundos, de no máximo nove algarismos</translation>
    </message>
    <message>
        <source>a cell line reads &quot;# KIND rRcC TEXT&quot;</source>
        <translation>uma linha de célula é “# TIPO rRcC TEXTO”</translation>
    </message>
    <message>
        <source>a cell is given, entry, temporary or empty</source>
        <translation>uma célula é given, entry, temporary ou empty</translation>
    </message>
    <message>
        <source>cells are named r1c1 to r9c9</source>
        <translation>as células se chamam r1c1 a r9c9</translation>
    </message>
    <message>
        <source>the cell text is not escaped properly</source>
        <translation>o texto da célula não está escapado corretamente</translation>
    </message>
    <message>
        <source>cell %1 appears twice</source>
        <translation>a célula %1 aparece duas vezes</translation>
    </message>
    <message>
        <source>nothing may follow the end of the saved game on line %1</source>
        <translation>nada pode vir depois do fim do jogo salvo, na linha %1</translation>
    </message>
    <message>
        <source>every line after the first starts with &apos;#&apos;</source>
        <translation>toda linha depois da primeira começa com “#”</translation>
    </message>
    <message>
        <source>the saved game stops here, before its closing &quot;# end&quot; line; the file may have been cut short</source>
        <translation>o jogo salvo para aqui, antes da linha final “# end”; o arquivo pode ter sido cortado</translation>
    </message>
    <message>
        <source>The cells hold too much text to save: the file would be larger than %1 MB, too large to open again</source>
        <translation>As células têm texto demais para salvar: o arquivo teria mais de %1 MB, grande demais para abrir de novo</translation>
    </message>
    <message>
        <source>The reading was stopped</source>
        <translation>A leitura foi interrompida</translation>
    </message>
</context>
<context>
    <name>SearchRunner</name>
    <message>
        <source>Searching: %1 steps, %2, %3 of %4 cells filled</source>
        <translation>Buscando: %1 passos, %2, %3 de %4 células preenchidas</translation>
    </message>
    <message>
        <source>Solved in %1 steps (%2)</source>
        <translation>Resolvido em %1 passos (%2)</translation>
    </message>
    <message>
        <source>No solution: every number was tried (%1 steps, %2)</source>
        <translation>Sem solução: todos os números foram tentados (%1 passos, %2)</translation>
    </message>
</context>
<context>
    <name>SpeedMenu</name>
    <message>
        <source>Watch Every Try</source>
        <translation>Ver cada tentativa</translation>
    </message>
    <message>
        <source>Gradual</source>
        <translation>Gradual</translation>
    </message>
    <message>
        <source>Full Speed</source>
        <translation>Velocidade máxima</translation>
    </message>
    <message>
        <source>&amp;Speed</source>
        <translation>&amp;Velocidade</translation>
    </message>
</context>
<context>
    <name>StatisticsDialog</name>
    <message>
        <source>Played</source>
        <translation>Jogados</translation>
    </message>
    <message>
        <source>Solved</source>
        <translation>Resolvidos</translation>
    </message>
    <message>
        <source>Best Time</source>
        <translation>Melhor tempo</translation>
    </message>
    <message>
        <source>Average Time</source>
        <translation>Tempo médio</translation>
    </message>
    <message>
        <source>Solved Share</source>
        <translation>Taxa resolvida</translation>
    </message>
    <message>
        <source>Streak</source>
        <translation>Sequência</translation>
    </message>
    <message>
        <source>Best Streak</source>
        <translation>Melhor sequência</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estatísticas</translation>
    </message>
</context>
<context>
    <name>Technique with article</name>
    <message>
        <source>a pointing pair</source>
        <translation>um par apontador</translation>
    </message>
    <message>
        <source>a box-line reduction</source>
        <translation>uma redução bloco-linha</translation>
    </message>
    <message>
        <source>a naked pair</source>
        <translation>um par nu</translation>
    </message>
    <message>
        <source>a hidden pair</source>
        <translation>um par oculto</translation>
    </message>
    <message>
        <source>a naked triple</source>
        <translation>um trio nu</translation>
    </message>
    <message>
        <source>a hidden triple</source>
        <translation>um trio oculto</translation>
    </message>
    <message>
        <source>a naked quad</source>
        <translation>um quarteto nu</translation>
    </message>
    <message>
        <source>a hidden quad</source>
        <translation>um quarteto oculto</translation>
    </message>
    <message>
        <source>an X-Wing</source>
        <translation>um X-Wing</translation>
    </message>
    <message>
        <source>an XY-Wing</source>
        <translation>um XY-Wing</translation>
    </message>
    <message>
        <source>an XYZ-Wing</source>
        <translation>um XYZ-Wing</translation>
    </message>
    <message>
        <source>a W-Wing</source>
        <translation>um W-Wing</translation>
    </message>
    <message>
        <source>a Swordfish</source>
        <translation>um Swordfish</translation>
    </message>
    <message>
        <source>simple colouring</source>
        <translation>uma coloração simples</translation>
    </message>
    <message>
        <source>a unique rectangle</source>
        <translation>um retângulo único</translation>
    </message>
    <message>
        <source>a BUG+1</source>
        <translation>um BUG+1</translation>
    </message>
    <message>
        <source>a finned X-Wing</source>
        <translation>um X-Wing com barbatana</translation>
    </message>
    <message>
        <source>a finned Swordfish</source>
        <translation>um Swordfish com barbatana</translation>
    </message>
    <message>
        <source>a Jellyfish</source>
        <translation>um Jellyfish</translation>
    </message>
    <message>
        <source>a finned Jellyfish</source>
        <translation>um Jellyfish com barbatana</translation>
    </message>
    <message>
        <source>a Sue de Coq</source>
        <translation>um Sue de Coq</translation>
    </message>
    <message>
        <source>an X-chain</source>
        <translation>uma cadeia X</translation>
    </message>
    <message>
        <source>an XY-chain</source>
        <translation>uma cadeia XY</translation>
    </message>
    <message>
        <source>an alternating inference chain</source>
        <translation>uma cadeia de inferências alternadas</translation>
    </message>
    <message>
        <source>an ALS-XZ</source>
        <translation>um ALS-XZ</translation>
    </message>
    <message>
        <source>an ALS-XY-Wing</source>
        <translation>um ALS-XY-Wing</translation>
    </message>
    <message>
        <source>an ALS chain</source>
        <translation>uma cadeia de ALS</translation>
    </message>
    <message>
        <source>a death blossom</source>
        <translation>um death blossom</translation>
    </message>
    <message>
        <source>a Kraken fish</source>
        <translation>um peixe Kraken</translation>
    </message>
    <message>
        <source>a forcing chain</source>
        <translation>uma cadeia forçada</translation>
    </message>
</context>
<context>
    <name>Techniques</name>
    <message>
        <source>pointing pair</source>
        <translation>par apontador</translation>
    </message>
    <message>
        <source>box-line reduction</source>
        <translation>redução bloco-linha</translation>
    </message>
    <message>
        <source>naked pair</source>
        <translation>par nu</translation>
    </message>
    <message>
        <source>hidden pair</source>
        <translation>par oculto</translation>
    </message>
    <message>
        <source>naked triple</source>
        <translation>trio nu</translation>
    </message>
    <message>
        <source>hidden triple</source>
        <translation>trio oculto</translation>
    </message>
    <message>
        <source>naked quad</source>
        <translation>quarteto nu</translation>
    </message>
    <message>
        <source>hidden quad</source>
        <translation>quarteto oculto</translation>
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
        <translation>coloração simples</translation>
    </message>
    <message>
        <source>unique rectangle</source>
        <translation>retângulo único</translation>
    </message>
    <message>
        <source>BUG+1</source>
        <translation>BUG+1</translation>
    </message>
    <message>
        <source>finned X-Wing</source>
        <translation>X-Wing com barbatana</translation>
    </message>
    <message>
        <source>finned Swordfish</source>
        <translation>Swordfish com barbatana</translation>
    </message>
    <message>
        <source>Jellyfish</source>
        <translation>Jellyfish</translation>
    </message>
    <message>
        <source>finned Jellyfish</source>
        <translation>Jellyfish com barbatana</translation>
    </message>
    <message>
        <source>Sue de Coq</source>
        <translation>Sue de Coq</translation>
    </message>
    <message>
        <source>X-chain</source>
        <translation>cadeia X</translation>
    </message>
    <message>
        <source>XY-chain</source>
        <translation>cadeia XY</translation>
    </message>
    <message>
        <source>alternating inference chain</source>
        <translation>cadeia de inferências alternadas</translation>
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
        <translation>cadeia de ALS</translation>
    </message>
    <message>
        <source>death blossom</source>
        <translation>death blossom</translation>
    </message>
    <message>
        <source>Kraken fish</source>
        <translation>peixe Kraken</translation>
    </message>
    <message>
        <source>forcing chain</source>
        <translation>cadeia forçada</translation>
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
        <translation>Solução do computador</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Typing</source>
        <translation>Digitação</translation>
    </message>
    <message>
        <source>Temporary Number</source>
        <translation>Número provisório</translation>
    </message>
    <message>
        <source>Clearing</source>
        <translation>Apagar</translation>
    </message>
    <message>
        <source>Marking</source>
        <translation>Anotação</translation>
    </message>
    <message>
        <source>Fill In All Marks</source>
        <translation>Preencher todas as anotações</translation>
    </message>
    <message>
        <source>New Puzzle</source>
        <translation>Jogo novo</translation>
    </message>
    <message>
        <source>Apply Hint</source>
        <translation>Aplicar dica</translation>
    </message>
</context>
<context>
    <name>Verdicts</name>
    <message>
        <source>This puzzle has no solution</source>
        <translation>Este jogo não tem solução</translation>
    </message>
    <message>
        <source>This puzzle has exactly one solution</source>
        <translation>Este jogo tem exatamente uma solução</translation>
    </message>
    <message>
        <source>This puzzle has more than one solution</source>
        <translation>Este jogo tem mais de uma solução</translation>
    </message>
</context>
<context>
    <name>ViewMenu</name>
    <message>
        <source>&amp;Player&apos;s Board</source>
        <translation>Tabuleiro do &amp;jogador</translation>
    </message>
    <message>
        <source>&amp;Classic Board</source>
        <translation>Tabuleiro &amp;clássico</translation>
    </message>
    <message>
        <source>Highlight Row, Column and &amp;Box</source>
        <translation>Destacar linha, coluna e &amp;quadrante</translation>
    </message>
    <message>
        <source>Highlight Same &amp;Digit</source>
        <translation>Destacar o mesmo &amp;algarismo</translation>
    </message>
    <message>
        <source>Show Re&amp;peats</source>
        <translation>Mostrar re&amp;petições</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>E&amp;xibir</translation>
    </message>
    <message>
        <source>&amp;Marking Mode (N)</source>
        <translation>Modo de &amp;anotação (N)</translation>
    </message>
    <message>
        <source>&amp;Remove Marks Automatically</source>
        <translation>&amp;Remover anotações automaticamente</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Enter, check and solve 9 x 9 Sudoku puzzles.</source>
        <translation>Digite, confira e resolva jogos de sudoku 9 × 9.</translation>
    </message>
    <message>
        <source>FILE | PUZZLE</source>
        <translation>ARQUIVO | JOGO</translation>
    </message>
    <message>
        <source>A puzzle file to open, or a puzzle of 81 cells (&apos;.&apos; or 0 for an empty cell).</source>
        <translation>Um arquivo de jogos para abrir, ou um jogo de 81 células (&apos;.&apos; ou 0 para uma célula vazia).</translation>
    </message>
    <message>
        <source>[FILE | PUZZLE]</source>
        <translation>[ARQUIVO | JOGO]</translation>
    </message>
    <message>
        <source>The puzzle on the command line</source>
        <translation>O jogo na linha de comando</translation>
    </message>
    <message>
        <source>no display to show the window on (neither DISPLAY nor WAYLAND_DISPLAY is set)</source>
        <translation>nenhuma tela para mostrar a janela (nem DISPLAY nem WAYLAND_DISPLAY está definida)</translation>
    </message>
</context>
<context>
    <name>quilvane::FmSudoku</name>
    <message>
        <source>Enter the numbers of a new puzzle and validate the grid. If you do not find the solution by yourself, validate and let the computer do the rest. It is possible to put in temporary numbers by double clicking on the corresponding cell.</source>
        <translation>Digite os números de um jogo novo e valide a grade. Se você não encontrar a solução sozinho, valide e deixe o computador fazer o resto. Com um clique duplo numa célula você pode pôr números provisórios.</translation>
    </message>
    <message>
        <source>The game could not be kept: %1</source>
        <translation>Não foi possível guardar o jogo: %1</translation>
    </message>
</context>
</TS>
