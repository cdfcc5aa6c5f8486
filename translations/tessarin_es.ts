<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>CommandLine</name>
    <message>
        <source>A domino game: the double-six set against three computer players.</source>
        <translation>Un juego de dominó: el juego del doble seis contra tres jugadores del ordenador.</translation>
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
        <translation>Estado</translation>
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
        <translation>Estado: tu turno</translation>
    </message>
    <message>
        <source>Status: Computer%1</source>
        <translation>Estado: Ordenador %1</translation>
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
        <translation>Ha ganado el Ordenador %1</translation>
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
        <translation>Ordenador %1</translation>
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
        <translation>Juego %1. Sale el Ordenador %2</translation>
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
        <translation>El Ordenador %1 sale con %2</translation>
    </message>
    <message>
        <source>Computer%1 plays %2 at the left end</source>
        <translation>El Ordenador %1 juega %2 en el extremo izquierdo</translation>
    </message>
    <message>
        <source>Computer%1 plays %2 at the right end</source>
        <translation>El Ordenador %1 juega %2 en el extremo derecho</translation>
    </message>
    <message>
        <source>Computer%1 cannot move</source>
        <translation>El Ordenador %1 no puede jugar</translation>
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
        <translation>%1 %2</translation>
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
        <translation>Tessarin: dominó contra tres jugadores del ordenador. Juega en un extremo abierto de la cadena; gana quien coloca todas sus fichas. Fichas de dominó sobre tapete verde.</translation>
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
</context>
</TS>
