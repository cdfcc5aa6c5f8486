<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CommandLine</name>
    <message>
        <source>A domino game: the double-six set against three computer players.</source>
        <translation>Ein Dominospiel: das Doppel-Sechs-Spiel gegen drei Computerspieler.</translation>
    </message>
    <message>
        <source>Print this help and exit.</source>
        <translation>Diese Hilfe ausgeben und beenden.</translation>
    </message>
    <message>
        <source>Print the version and exit.</source>
        <translation>Die Version ausgeben und beenden.</translation>
    </message>
    <message>
        <source>Usage: tessarin [options]</source>
        <translation>Aufruf: tessarin [Optionen]</translation>
    </message>
    <message>
        <source>Qt&apos;s own options, such as -platform, -display and -style, are accepted too.</source>
        <translation>Die Optionen von Qt selbst, etwa -platform, -display und -style, werden ebenfalls angenommen.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Unerwartetes Argument &apos;%1&apos;.</translation>
    </message>
</context>
<context>
    <name>GameTexts</name>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>LeftTail:</source>
        <translation>Linkes Ende:</translation>
    </message>
    <message>
        <source>RightTail:</source>
        <translation>Rechtes Ende:</translation>
    </message>
    <message>
        <source>Pass</source>
        <translation>Passen</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Spiel</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Computer players</source>
        <translation>Computerspieler</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Gut</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Experte</translation>
    </message>
    <message>
        <source>Could not keep the computer players&apos; level in %1</source>
        <translation>Die Stufe der Computerspieler konnte nicht in %1 gespeichert werden</translation>
    </message>
    <message>
        <source>Score</source>
        <comment>menu</comment>
        <translation>Spielstand</translation>
    </message>
    <message>
        <source>Status: Your Turn</source>
        <translation>Status: Du bist am Zug</translation>
    </message>
    <message>
        <source>Status: Computer%1</source>
        <translation>Status: Computer %1</translation>
    </message>
    <message>
        <source>LeftTail: %1</source>
        <translation>Linkes Ende: %1</translation>
    </message>
    <message>
        <source>RightTail: %1</source>
        <translation>Rechtes Ende: %1</translation>
    </message>
    <message>
        <source>Unable to move this card</source>
        <translation>Diesen Stein kannst du nicht anlegen</translation>
    </message>
    <message>
        <source>Congratulations, you won</source>
        <translation>Glückwunsch, du hast gewonnen</translation>
    </message>
    <message>
        <source>Computer%1 won</source>
        <translation>Computer %1 hat gewonnen</translation>
    </message>
    <message>
        <source>No one can move</source>
        <translation>Niemand kann mehr anlegen</translation>
    </message>
    <message>
        <source>Choose tail</source>
        <translation>Ende wählen</translation>
    </message>
    <message>
        <source>Type 1 to put your card on left tail<byte value="xd"/>
 or type 2 to put your card on right tail</source>
        <translation>Gib 1 ein, um deinen Stein links anzulegen,<byte value="xd"/>
 oder 2, um ihn rechts anzulegen</translation>
    </message>
    <message>
        <source>Score</source>
        <comment>window</comment>
        <translation>Spielstand</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Computer%1</source>
        <translation>Computer %1</translation>
    </message>
    <message>
        <source>Game %1</source>
        <translation>Spiel %1</translation>
    </message>
    <message>
        <source>Win</source>
        <translation>Sieg</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Spielfeld</translation>
    </message>
    <message>
        <source>Your hand</source>
        <translation>Deine Steine</translation>
    </message>
    <message>
        <source>Chain</source>
        <translation>Kette</translation>
    </message>
    <message>
        <source>face down</source>
        <translation>verdeckt</translation>
    </message>
    <message>
        <source>%1:%2</source>
        <comment>a card&apos;s two values</comment>
        <translation>%1:%2</translation>
    </message>
    <message>
        <source>leads the chain</source>
        <translation>beginnt die Kette</translation>
    </message>
    <message>
        <source>fits the left tail</source>
        <translation>passt ans linke Ende</translation>
    </message>
    <message>
        <source>fits the right tail</source>
        <translation>passt ans rechte Ende</translation>
    </message>
    <message>
        <source>fits both tails</source>
        <translation>passt an beide Enden</translation>
    </message>
    <message>
        <source>fits no tail</source>
        <translation>passt an kein Ende</translation>
    </message>
    <message>
        <source>Game %1. Your turn, any card leads</source>
        <translation>Spiel %1. Du bist am Zug, jeder Stein darf beginnen</translation>
    </message>
    <message>
        <source>Game %1. Computer%2 leads</source>
        <translation>Spiel %1. Computer %2 beginnt</translation>
    </message>
    <message>
        <source>You lead with %1</source>
        <translation>Du beginnst mit %1</translation>
    </message>
    <message>
        <source>You play %1 at the left end</source>
        <translation>Du legst %1 ans linke Ende</translation>
    </message>
    <message>
        <source>You play %1 at the right end</source>
        <translation>Du legst %1 ans rechte Ende</translation>
    </message>
    <message>
        <source>Computer%1 leads with %2</source>
        <translation>Computer %1 beginnt mit %2</translation>
    </message>
    <message>
        <source>Computer%1 plays %2 at the left end</source>
        <translation>Computer %1 legt %2 ans linke Ende</translation>
    </message>
    <message>
        <source>Computer%1 plays %2 at the right end</source>
        <translation>Computer %1 legt %2 ans rechte Ende</translation>
    </message>
    <message>
        <source>Computer%1 cannot move</source>
        <translation>Computer %1 kann nicht legen</translation>
    </message>
    <message>
        <source>You pass</source>
        <translation>Du passt</translation>
    </message>
    <message>
        <source>Your turn. Left tail %1, right tail %2</source>
        <translation>Du bist am Zug. Linkes Ende %1, rechtes Ende %2</translation>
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
        <translation>Tessarin-Hinweis</translation>
    </message>
    <message>
        <source>Tessarin: dominoes against three computer players. Match an open end of the chain; play out all your cards to win. Domino cards on green baize.</source>
        <translation>Tessarin: Domino gegen drei Computerspieler. Lege an ein offenes Ende der Kette an; wer zuerst alle Steine ablegt, gewinnt. Dominosteine auf grünem Filz.</translation>
    </message>
    <message>
        <source>closes the notice</source>
        <translation>schließt den Hinweis</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <comment>the score window&apos;s name or what is read of it so far, then one more game</comment>
        <translation>%1. %2</translation>
    </message>
</context>
</TS>
