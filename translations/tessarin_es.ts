<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>CommandLine</name>
    <message>
        <source>A domino game: the double-six set against three computer players.</source>
        <translation>Un juego de dominó: el doble seis contra tres jugadores de la computadora.</translation>
    </message>
    <message>
        <source>Print this help and exit.</source>
        <translation>Muestra esta ayuda y sale.</translation>
    </message>
    <message>
        <source>Print the version and exit.</source>
        <translation>Muestra la versión y sale.</translation>
    </message>
    <message>
        <source>Usage: tessarin [options]</source>
        <translation>Uso: tessarin [opciones]</translation>
    </message>
    <message>
        <source>Qt&apos;s own options, such as -platform, -display and -style, are accepted too.</source>
        <translation>También se aceptan las opciones propias de Qt, como -platform, -display y -style.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argumento inesperado «%1».</translation>
    </message>
</context>
<context>
    <name>GameTexts</name>
    <message>
        <source>Status</source>
        <translation>Turno</translation>
    </message>
    <message>
        <source>LeftTail:</source>
        <translation>Extremo izquierdo:</translation>
    </message>
    <message>
        <source>RightTail:</source>
        <translation>Extremo derecho:</translation>
    </message>
    <message>
        <source>Pass</source>
        <translation>Pasar</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Juego</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Computer players</source>
        <translation>Jugadores del ordenador</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Estándar</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Bueno</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Experto</translation>
    </message>
    <message>
        <source>Could not keep the computer players&apos; level in %1</source>
        <translation>No se pudo guardar el nivel de los jugadores del ordenador en %1</translation>
    </message>
    <message>
        <source>Score</source>
        <comment>menu</comment>
        <translation>Puntuación</translation>
    </message>
    <message>
        <source>Status: Your Turn</source>
        <translation>Turno: tú</translation>
    </message>
    <message>
        <source>Status: Computer%1</source>
        <translation>Turno: Computadora %1</translation>
    </message>
    <message>
        <source>LeftTail: %1</source>
        <translation>Extremo izquierdo: %1</translation>
    </message>
    <message>
        <source>RightTail: %1</source>
        <translation>Extremo derecho: %1</translation>
    </message>
    <message>
        <source>Unable to move this card</source>
        <translation>No puedes jugar esta ficha</translation>
    </message>
    <message>
        <source>Congratulations, you won</source>
        <translation>¡Enhorabuena, has ganado!</translation>
    </message>
    <message>
        <source>Computer%1 won</source>
        <translation>Ha ganado la Computadora %1</translation>
    </message>
    <message>
        <source>No one can move</source>
        <translation>Nadie puede jugar</translation>
    </message>
    <message>
        <source>Choose tail</source>
        <translation>Elige extremo</translation>
    </message>
    <message>
        <source>Type 1 to put your card on left tail<byte value="xd"/>
 or type 2 to put your card on right tail</source>
        <translation>Escribe 1 para poner tu ficha en el extremo izquierdo<byte value="xd"/>
o escribe 2 para ponerla en el extremo derecho</translation>
    </message>
    <message>
        <source>Score</source>
        <comment>window</comment>
        <translation>Puntuación</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Jugador</translation>
    </message>
    <message>
        <source>Computer%1</source>
        <translation>Computadora %1</translation>
    </message>
    <message>
        <source>Game %1</source>
        <translation>Juego %1</translation>
    </message>
    <message>
        <source>Win</source>
        <translation>Victoria</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Mesa</translation>
    </message>
    <message>
        <source>Your hand</source>
        <translation>Tu mano</translation>
    </message>
    <message>
        <source>Chain</source>
        <translation>Cadena</translation>
    </message>
    <message>
        <source>face down</source>
        <translation>boca abajo</translation>
    </message>
    <message>
        <source>%1:%2</source>
        <comment>a card&apos;s two values</comment>
        <translation>%1:%2</translation>
    </message>
    <message>
        <source>leads the chain</source>
        <translation>abre la cadena</translation>
    </message>
    <message>
        <source>fits the left tail</source>
        <translation>encaja en el extremo izquierdo</translation>
    </message>
    <message>
        <source>fits the right tail</source>
        <translation>encaja en el extremo derecho</translation>
    </message>
    <message>
        <source>fits both tails</source>
        <translation>encaja en ambos extremos</translation>
    </message>
    <message>
        <source>fits no tail</source>
        <translation>no encaja en ningún extremo</translation>
    </message>
    <message>
        <source>Game %1. Your turn, any card leads</source>
        <translation>Juego %1. Tu turno, puedes salir con cualquier ficha</translation>
    </message>
    <message>
        <source>Game %1. Computer%2 leads</source>
        <translation>Juego %1. Sale la Computadora %2</translation>
    </message>
    <message>
        <source>You lead with %1</source>
        <translation>Sales con %1</translation>
    </message>
    <message>
        <source>You play %1 at the left end</source>
        <translation>Juegas %1 en el extremo izquierdo</translation>
    </message>
    <message>
        <source>You play %1 at the right end</source>
        <translation>Juegas %1 en el extremo derecho</translation>
    </message>
    <message>
        <source>Computer%1 leads with %2</source>
        <translation>La Computadora %1 sale con %2</translation>
    </message>
    <message>
        <source>Computer%1 plays %2 at the left end</source>
        <translation>La Computadora %1 juega %2 en el extremo izquierdo</translation>
    </message>
    <message>
        <source>Computer%1 plays %2 at the right end</source>
        <translation>La Computadora %1 juega %2 en el extremo derecho</translation>
    </message>
    <message>
        <source>Computer%1 cannot move</source>
        <translation>La Computadora %1 pasa</translation>
    </message>
    <message>
        <source>You pass</source>
        <translation>Pasas</translation>
    </message>
    <message>
        <source>Your turn. Left tail %1, right tail %2</source>
        <translation>Tu turno. Extremo izquierdo %1, extremo derecho %2</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a player and the result</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a game and its results</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Tessarin notice</source>
        <translation>Aviso de Tessarin</translation>
    </message>
    <message>
        <source>Tessarin: dominoes against three computer players. Match an open end of the chain; play out all your cards to win. Domino cards on green baize.</source>
        <translation>Tessarin: dominó contra tres jugadores de la computadora. Juega en un extremo abierto de la cadena; gana quien coloca todas sus fichas. Fichas de dominó sobre tapete verde.</translation>
    </message>
    <message>
        <source>closes the notice</source>
        <translation>cierra el aviso</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <comment>the score window&apos;s name or what is read of it so far, then one more game</comment>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>Left tail %1, right tail %2</source>
        <translation>Extremo izquierdo %1, extremo derecho %2</translation>
    </message>
    <message>
        <source>The chain is empty. Your turn, any card leads</source>
        <translation>La cadena está vacía. Tu turno, puedes salir con cualquier ficha</translation>
    </message>
    <message>
        <source>The chain is empty. Computer%1 leads</source>
        <translation>La cadena está vacía. Sale la Computadora %1</translation>
    </message>
    <message>
        <source>You %1, Computer1 %2, Computer2 %3, Computer3 %4</source>
        <translation>Tú %1, Computadora 1 %2, Computadora 2 %3, Computadora 3 %4</translation>
    </message>
    <message>
        <source>You passed</source>
        <translation>Pasaste</translation>
    </message>
    <message>
        <source>You led with %1</source>
        <translation>Saliste con %1</translation>
    </message>
    <message>
        <source>You played %1 at the left end</source>
        <translation>Jugaste %1 en el extremo izquierdo</translation>
    </message>
    <message>
        <source>You played %1 at the right end</source>
        <translation>Jugaste %1 en el extremo derecho</translation>
    </message>
    <message>
        <source>Computer%1 passed</source>
        <translation>La Computadora %1 pasó</translation>
    </message>
    <message>
        <source>Computer%1 led with %2</source>
        <translation>La Computadora %1 salió con %2</translation>
    </message>
    <message>
        <source>Computer%1 played %2 at the left end</source>
        <translation>La Computadora %1 jugó %2 en el extremo izquierdo</translation>
    </message>
    <message>
        <source>Computer%1 played %2 at the right end</source>
        <translation>La Computadora %1 jugó %2 en el extremo derecho</translation>
    </message>
    <message>
        <source>Nothing since your move</source>
        <translation>Nada desde tu jugada</translation>
    </message>
    <message>
        <source>No move yet</source>
        <translation>Aún no hay jugadas</translation>
    </message>
    <message>
        <source>Game %1, your turn</source>
        <translation>Juego %1, tu turno</translation>
    </message>
    <message>
        <source>Game %1, Computer%2&apos;s turn</source>
        <translation>Juego %1, turno de la Computadora %2</translation>
    </message>
    <message>
        <source>Game %1 is over</source>
        <translation>El juego %1 ha terminado</translation>
    </message>
    <message>
        <source>Points: you %1, Computer1 %2, Computer2 %3, Computer3 %4</source>
        <translation>Puntos: tú %1, Computadora 1 %2, Computadora 2 %3, Computadora 3 %4</translation>
    </message>
    <message>
        <source>No game scored yet</source>
        <translation>Aún no hay juegos puntuados</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <comment>what is told so far, then one more sentence</comment>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>Dominoes against three computer players</source>
        <translation>Dominó contra tres jugadores de la computadora</translation>
    </message>
    <message>
        <source>Match an open end of the chain; play out all your cards to win.</source>
        <translation>Juega en un extremo abierto de la cadena; gana quien coloca todas sus fichas.</translation>
    </message>
    <message>
        <source>en</source>
        <comment>this catalogue&apos;s language code, which names the notice picture drawn in it</comment>
        <translation>es</translation>
    </message>
</context>
<context>
    <name>RecordTexts</name>
    <message>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>Matches played</source>
        <translation>Partidas jugadas</translation>
    </message>
    <message>
        <source>Matches won</source>
        <translation>Partidas ganadas</translation>
    </message>
    <message>
        <source>Games played</source>
        <translation>Juegos jugados</translation>
    </message>
    <message>
        <source>Games won</source>
        <translation>Juegos ganados</translation>
    </message>
    <message>
        <source>Games lost</source>
        <translation>Juegos perdidos</translation>
    </message>
    <message>
        <source>Blocked games</source>
        <translation>Juegos bloqueados</translation>
    </message>
    <message>
        <source>Points per game</source>
        <translation>Puntos por juego</translation>
    </message>
    <message>
        <source>Best run of won games</source>
        <translation>Mejor racha de juegos ganados</translation>
    </message>
    <message>
        <source>Current run of won games</source>
        <translation>Racha actual de manos ganadas</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Clear your statistics at every level? This cannot be undone.</source>
        <translation>¿Borrar tus estadísticas en todos los niveles? No se puede deshacer.</translation>
    </message>
    <message>
        <source>Your statistics in %1 could not be read. The file was kept as %2, and new statistics begin.</source>
        <translation>No se pudieron leer tus estadísticas en %1. El archivo se guardó como %2 y empiezan unas estadísticas nuevas.</translation>
    </message>
    <message>
        <source>Your statistics cannot be saved in %1 now. The game goes on and keeps them until they can be saved.</source>
        <translation>Ahora no se pueden guardar tus estadísticas en %1. El juego sigue y las conserva hasta que se puedan guardar.</translation>
    </message>
    <message>
        <source>Computers&apos; pace</source>
        <translation>Ritmo de los ordenadores</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Lento</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rápido</translation>
    </message>
    <message>
        <source>Show playable cards</source>
        <translation>Mostrar las fichas jugables</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>tessarin: no display to open the game on: neither DISPLAY nor WAYLAND_DISPLAY is set.</source>
        <translation>tessarin: no hay pantalla donde abrir el juego: no está definida ni DISPLAY ni WAYLAND_DISPLAY.</translation>
    </message>
    <message>
        <source>tessarin: cannot open the Wayland display: Qt&apos;s Wayland platform (qt6-wayland) is not installed.</source>
        <translation>tessarin: no se puede abrir la pantalla Wayland: la plataforma Wayland de Qt (qt6-wayland) no está instalada.</translation>
    </message>
    <message>
        <source>tessarin: QT_SCALE_FACTOR is &apos;%1&apos;; it must be a number of 0.01 or more.</source>
        <translation>tessarin: QT_SCALE_FACTOR vale «%1»; debe ser un número de 0.01 o más.</translation>
    </message>
    <message>
        <source>the X display &apos;%1&apos;</source>
        <translation>la pantalla X &apos;%1&apos;</translation>
    </message>
    <message>
        <source>the Wayland display &apos;%1&apos;</source>
        <translation>la pantalla Wayland &apos;%1&apos;</translation>
    </message>
    <message>
        <source>a display on the platform &apos;%1&apos;, which Qt does not have</source>
        <translation>una pantalla en la plataforma &apos;%1&apos;, que Qt no tiene</translation>
    </message>
    <message>
        <source>tessarin: cannot open %1.</source>
        <translation>tessarin: no se puede abrir %1.</translation>
    </message>
    <message>
        <source>, nor </source>
        <translation>, ni </translation>
    </message>
    <message>
        <source>tessarin: the screens are scaled by %1; the game needs a scale of 0.01 or more.</source>
        <translation>tessarin: las pantallas están escaladas por %1; el juego necesita una escala de 0.01 o más.</translation>
    </message>
    <message>
        <source>tessarin: scaled by %1 the window would be larger than every screen; use a smaller QT_SCALE_FACTOR or QT_SCREEN_SCALE_FACTORS.</source>
        <translation>tessarin: escalada por %1 la ventana sería mayor que cualquier pantalla; use un QT_SCALE_FACTOR o QT_SCREEN_SCALE_FACTORS menor.</translation>
    </message>
    <message>
        <source>tessarin: scaled by %1 the playing field would need %2 MB, more than half of the %3 MB the program may use.</source>
        <translation>tessarin: escalado por %1 el campo de juego necesitaría %2 MB, más de la mitad de los %3 MB que el programa puede usar.</translation>
    </message>
</context>
</TS>
