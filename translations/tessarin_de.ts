<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CommandLine</name>
    <message>
        <source>A domino game: the double-six set against three computer players.</source>
        <translation>Ein Dominospiel: der Doppel-Sechs-Satz gegen drei Computerspieler.</translation>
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
        <translation>Am Zug</translation>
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
        <translation>Am Zug: du</translation>
    </message>
    <message>
        <source>Status: Computer%1</source>
        <translation>Am Zug: Computer %1</translation>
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
        <translation>kann die Kette eröffnen</translation>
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
        <translation>Computer %1 muss passen</translation>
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
    <message>
        <source>Left tail %1, right tail %2</source>
        <translation>Linkes Ende %1, rechtes Ende %2</translation>
    </message>
    <message>
        <source>The chain is empty. Your turn, any card leads</source>
        <translation>Die Kette ist leer. Du bist am Zug, jeder Stein darf beginnen</translation>
    </message>
    <message>
        <source>The chain is empty. Computer%1 leads</source>
        <translation>Die Kette ist leer. Computer %1 beginnt</translation>
    </message>
    <message>
        <source>You %1, Computer1 %2, Computer2 %3, Computer3 %4</source>
        <translation>Du %1, Computer 1 %2, Computer 2 %3, Computer 3 %4</translation>
    </message>
    <message>
        <source>You passed</source>
        <translation>Du hast gepasst</translation>
    </message>
    <message>
        <source>You led with %1</source>
        <translation>Du hast mit %1 begonnen</translation>
    </message>
    <message>
        <source>You played %1 at the left end</source>
        <translation>Du hast %1 ans linke Ende gelegt</translation>
    </message>
    <message>
        <source>You played %1 at the right end</source>
        <translation>Du hast %1 ans rechte Ende gelegt</translation>
    </message>
    <message>
        <source>Computer%1 passed</source>
        <translation>Computer %1 hat gepasst</translation>
    </message>
    <message>
        <source>Computer%1 led with %2</source>
        <translation>Computer %1 hat mit %2 begonnen</translation>
    </message>
    <message>
        <source>Computer%1 played %2 at the left end</source>
        <translation>Computer %1 hat %2 ans linke Ende gelegt</translation>
    </message>
    <message>
        <source>Computer%1 played %2 at the right end</source>
        <translation>Computer %1 hat %2 ans rechte Ende gelegt</translation>
    </message>
    <message>
        <source>Nothing since your move</source>
        <translation>Nichts seit deinem Zug</translation>
    </message>
    <message>
        <source>No move yet</source>
        <translation>Noch kein Zug</translation>
    </message>
    <message>
        <source>Game %1, your turn</source>
        <translation>Spiel %1, du bist am Zug</translation>
    </message>
    <message>
        <source>Game %1, Computer%2&apos;s turn</source>
        <translation>Spiel %1, Computer %2 ist am Zug</translation>
    </message>
    <message>
        <source>Game %1 is over</source>
        <translation>Spiel %1 ist vorbei</translation>
    </message>
    <message>
        <source>Points: you %1, Computer1 %2, Computer2 %3, Computer3 %4</source>
        <translation>Punkte: du %1, Computer 1 %2, Computer 2 %3, Computer 3 %4</translation>
    </message>
    <message>
        <source>No game scored yet</source>
        <translation>Noch kein Spiel gewertet</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <comment>what is told so far, then one more sentence</comment>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>Dominoes against three computer players</source>
        <translation>Domino gegen drei Computerspieler</translation>
    </message>
    <message>
        <source>Match an open end of the chain; play out all your cards to win.</source>
        <translation>Lege an ein offenes Ende der Kette an; wer zuerst alle Steine ablegt, gewinnt.</translation>
    </message>
    <message>
        <source>en</source>
        <comment>this catalogue&apos;s language code, which names the notice picture drawn in it</comment>
        <translation>de</translation>
    </message>
</context>
<context>
    <name>RecordTexts</name>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Matches played</source>
        <translation>Gespielte Partien</translation>
    </message>
    <message>
        <source>Matches won</source>
        <translation>Gewonnene Partien</translation>
    </message>
    <message>
        <source>Games played</source>
        <translation>Gespielte Spiele</translation>
    </message>
    <message>
        <source>Games won</source>
        <translation>Gewonnene Spiele</translation>
    </message>
    <message>
        <source>Games lost</source>
        <translation>Verlorene Spiele</translation>
    </message>
    <message>
        <source>Blocked games</source>
        <translation>Blockierte Spiele</translation>
    </message>
    <message>
        <source>Points per game</source>
        <translation>Punkte pro Spiel</translation>
    </message>
    <message>
        <source>Best run of won games</source>
        <translation>Längste Serie gewonnener Spiele</translation>
    </message>
    <message>
        <source>Current run of won games</source>
        <translation>Aktuelle Serie gewonnener Spiele</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Clear your statistics at every level? This cannot be undone.</source>
        <translation>Deine Statistik auf allen Stufen löschen? Das lässt sich nicht rückgängig machen.</translation>
    </message>
    <message>
        <source>Your statistics in %1 could not be read. The file was kept as %2, and new statistics begin.</source>
        <translation>Deine Statistik in %1 konnte nicht gelesen werden. Die Datei wurde als %2 aufbewahrt, und eine neue Statistik beginnt.</translation>
    </message>
    <message>
        <source>Your statistics cannot be saved in %1 now. The game goes on and keeps them until they can be saved.</source>
        <translation>Deine Statistik kann jetzt nicht in %1 gespeichert werden. Das Spiel geht weiter und behält sie, bis sie gespeichert werden kann.</translation>
    </message>
    <message>
        <source>Computers&apos; pace</source>
        <translation>Tempo der Computer</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Langsam</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Schnell</translation>
    </message>
    <message>
        <source>Show playable cards</source>
        <translation>Spielbare Steine zeigen</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>tessarin: no display to open the game on: neither DISPLAY nor WAYLAND_DISPLAY is set.</source>
        <translation>tessarin: keine Anzeige, auf der das Spiel sich öffnen kann: weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt.</translation>
    </message>
    <message>
        <source>tessarin: cannot open the Wayland display: Qt&apos;s Wayland platform (qt6-wayland) is not installed.</source>
        <translation>tessarin: die Wayland-Anzeige lässt sich nicht öffnen: die Wayland-Plattform von Qt (qt6-wayland) ist nicht installiert.</translation>
    </message>
    <message>
        <source>tessarin: QT_SCALE_FACTOR is &apos;%1&apos;; it must be a number of 0.01 or more.</source>
        <translation>tessarin: QT_SCALE_FACTOR ist &apos;%1&apos;; es muss eine Zahl ab 0.01 sein.</translation>
    </message>
    <message>
        <source>the X display &apos;%1&apos;</source>
        <translation>die X-Anzeige &apos;%1&apos;</translation>
    </message>
    <message>
        <source>the Wayland display &apos;%1&apos;</source>
        <translation>die Wayland-Anzeige &apos;%1&apos;</translation>
    </message>
    <message>
        <source>a display on the platform &apos;%1&apos;, which Qt does not have</source>
        <translation>eine Anzeige auf der Plattform &apos;%1&apos;, die Qt nicht hat</translation>
    </message>
    <message>
        <source>tessarin: cannot open %1.</source>
        <translation>tessarin: %1 lässt sich nicht öffnen.</translation>
    </message>
    <message>
        <source>, nor </source>
        <translation>, noch </translation>
    </message>
    <message>
        <source>tessarin: the screens are scaled by %1; the game needs a scale of 0.01 or more.</source>
        <translation>tessarin: die Bildschirme sind um %1 skaliert; das Spiel braucht eine Skalierung ab 0.01.</translation>
    </message>
    <message>
        <source>tessarin: scaled by %1 the window would be larger than every screen; use a smaller QT_SCALE_FACTOR or QT_SCREEN_SCALE_FACTORS.</source>
        <translation>tessarin: um %1 skaliert wäre das Fenster größer als jeder Bildschirm; wählen Sie ein kleineres QT_SCALE_FACTOR oder QT_SCREEN_SCALE_FACTORS.</translation>
    </message>
    <message>
        <source>tessarin: scaled by %1 the playing field would need %2 MB, more than half of the %3 MB the program may use.</source>
        <translation>tessarin: um %1 skaliert bräuchte das Spielfeld %2 MB, mehr als die Hälfte der %3 MB, die das Programm nutzen darf.</translation>
    </message>
</context>
</TS>
