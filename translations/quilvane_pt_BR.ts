<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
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
        <source>%1: %2 cannot be %3</source>
        <translation>%1: %2 não pode ser %3</translation>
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
