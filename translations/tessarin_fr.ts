<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>CommandLine</name>
    <message>
        <source>A domino game: the double-six set against three computer players.</source>
        <translation>Un jeu de dominos&#xa0;: le double-six contre trois ordinateurs.</translation>
    </message>
    <message>
        <source>Print this help and exit.</source>
        <translation>Afficher cette aide et quitter.</translation>
    </message>
    <message>
        <source>Print the version and exit.</source>
        <translation>Afficher la version et quitter.</translation>
    </message>
    <message>
        <source>Usage: tessarin [options]</source>
        <translation>Utilisation&#xa0;: tessarin [options]</translation>
    </message>
    <message>
        <source>Qt&apos;s own options, such as -platform, -display and -style, are accepted too.</source>
        <translation>Les options propres à Qt, comme -platform, -display et -style, sont aussi acceptées.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argument inattendu &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>GameTexts</name>
    <message>
        <source>Status</source>
        <translation>Tour</translation>
    </message>
    <message>
        <source>LeftTail:</source>
        <translation>Bout gauche&#xa0;:</translation>
    </message>
    <message>
        <source>RightTail:</source>
        <translation>Bout droit&#xa0;:</translation>
    </message>
    <message>
        <source>Pass</source>
        <translation>Passer</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Partie</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouvelle</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Computer players</source>
        <translation>Joueurs ordinateur</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Bon</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Expert</translation>
    </message>
    <message>
        <source>Could not keep the computer players&apos; level in %1</source>
        <translation>Impossible d’enregistrer le niveau des joueurs ordinateur dans %1</translation>
    </message>
    <message>
        <source>Score</source>
        <comment>menu</comment>
        <translation>Scores</translation>
    </message>
    <message>
        <source>Status: Your Turn</source>
        <translation>Tour&#xa0;: à vous</translation>
    </message>
    <message>
        <source>Status: Computer%1</source>
        <translation>Tour&#xa0;: Ordinateur&#xa0;%1</translation>
    </message>
    <message>
        <source>LeftTail: %1</source>
        <translation>Bout gauche&#xa0;: %1</translation>
    </message>
    <message>
        <source>RightTail: %1</source>
        <translation>Bout droit&#xa0;: %1</translation>
    </message>
    <message>
        <source>Unable to move this card</source>
        <translation>Impossible de poser ce domino</translation>
    </message>
    <message>
        <source>Congratulations, you won</source>
        <translation>Félicitations, vous avez gagné</translation>
    </message>
    <message>
        <source>Computer%1 won</source>
        <translation>Ordinateur&#xa0;%1 a gagné</translation>
    </message>
    <message>
        <source>No one can move</source>
        <translation>Plus personne ne peut jouer</translation>
    </message>
    <message>
        <source>Choose tail</source>
        <translation>Choisir le bout</translation>
    </message>
    <message>
        <source>Type 1 to put your card on left tail<byte value="xd"/>
 or type 2 to put your card on right tail</source>
        <translation>Tapez 1 pour poser votre domino au bout gauche<byte value="xd"/>
ou tapez 2 pour le poser au bout droit</translation>
    </message>
    <message>
        <source>Score</source>
        <comment>window</comment>
        <translation>Scores</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Joueur</translation>
    </message>
    <message>
        <source>Computer%1</source>
        <translation>Ordinateur&#xa0;%1</translation>
    </message>
    <message>
        <source>Game %1</source>
        <translation>Partie %1</translation>
    </message>
    <message>
        <source>Win</source>
        <translation>Gagné</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Table de jeu</translation>
    </message>
    <message>
        <source>Your hand</source>
        <translation>Votre main</translation>
    </message>
    <message>
        <source>Chain</source>
        <translation>Chaîne</translation>
    </message>
    <message>
        <source>face down</source>
        <translation>face cachée</translation>
    </message>
    <message>
        <source>%1:%2</source>
        <comment>a card&apos;s two values</comment>
        <translation>%1:%2</translation>
    </message>
    <message>
        <source>leads the chain</source>
        <translation>ouvre la chaîne</translation>
    </message>
    <message>
        <source>fits the left tail</source>
        <translation>se pose au bout gauche</translation>
    </message>
    <message>
        <source>fits the right tail</source>
        <translation>se pose au bout droit</translation>
    </message>
    <message>
        <source>fits both tails</source>
        <translation>se pose aux deux bouts</translation>
    </message>
    <message>
        <source>fits no tail</source>
        <translation>ne se pose à aucun bout</translation>
    </message>
    <message>
        <source>Game %1. Your turn, any card leads</source>
        <translation>Partie %1. À vous de jouer, n’importe quel domino peut ouvrir</translation>
    </message>
    <message>
        <source>Game %1. Computer%2 leads</source>
        <translation>Partie %1. Ordinateur&#xa0;%2 ouvre</translation>
    </message>
    <message>
        <source>You lead with %1</source>
        <translation>Vous ouvrez avec %1</translation>
    </message>
    <message>
        <source>You play %1 at the left end</source>
        <translation>Vous posez %1 au bout gauche</translation>
    </message>
    <message>
        <source>You play %1 at the right end</source>
        <translation>Vous posez %1 au bout droit</translation>
    </message>
    <message>
        <source>Computer%1 leads with %2</source>
        <translation>Ordinateur&#xa0;%1 ouvre avec %2</translation>
    </message>
    <message>
        <source>Computer%1 plays %2 at the left end</source>
        <translation>Ordinateur&#xa0;%1 pose %2 au bout gauche</translation>
    </message>
    <message>
        <source>Computer%1 plays %2 at the right end</source>
        <translation>Ordinateur&#xa0;%1 pose %2 au bout droit</translation>
    </message>
    <message>
        <source>Computer%1 cannot move</source>
        <translation>Ordinateur&#xa0;%1 passe</translation>
    </message>
    <message>
        <source>You pass</source>
        <translation>Vous passez</translation>
    </message>
    <message>
        <source>Your turn. Left tail %1, right tail %2</source>
        <translation>À vous de jouer. Bout gauche %1, bout droit %2</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a player and the result</comment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a game and its results</comment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Tessarin notice</source>
        <translation>Avis de Tessarin</translation>
    </message>
    <message>
        <source>Tessarin: dominoes against three computer players. Match an open end of the chain; play out all your cards to win. Domino cards on green baize.</source>
        <translation>Tessarin&#xa0;: dominos contre trois ordinateurs. Posez un domino à un bout libre de la chaîne&#xa0;; le premier à poser tous ses dominos gagne. Des dominos sur un tapis vert.</translation>
    </message>
    <message>
        <source>closes the notice</source>
        <translation>ferme l’avis</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <comment>the score window&apos;s name or what is read of it so far, then one more game</comment>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>Left tail %1, right tail %2</source>
        <translation>Bout gauche %1, bout droit %2</translation>
    </message>
    <message>
        <source>The chain is empty. Your turn, any card leads</source>
        <translation>La chaîne est vide. À vous de jouer, n’importe quel domino peut ouvrir</translation>
    </message>
    <message>
        <source>The chain is empty. Computer%1 leads</source>
        <translation>La chaîne est vide. Ordinateur&#xa0;%1 ouvre</translation>
    </message>
    <message>
        <source>You %1, Computer1 %2, Computer2 %3, Computer3 %4</source>
        <translation>Vous %1, Ordinateur&#xa0;1 %2, Ordinateur&#xa0;2 %3, Ordinateur&#xa0;3 %4</translation>
    </message>
    <message>
        <source>You passed</source>
        <translation>Vous avez passé</translation>
    </message>
    <message>
        <source>You led with %1</source>
        <translation>Vous avez ouvert avec %1</translation>
    </message>
    <message>
        <source>You played %1 at the left end</source>
        <translation>Vous avez posé %1 au bout gauche</translation>
    </message>
    <message>
        <source>You played %1 at the right end</source>
        <translation>Vous avez posé %1 au bout droit</translation>
    </message>
    <message>
        <source>Computer%1 passed</source>
        <translation>Ordinateur&#xa0;%1 a passé</translation>
    </message>
    <message>
        <source>Computer%1 led with %2</source>
        <translation>Ordinateur&#xa0;%1 a ouvert avec %2</translation>
    </message>
    <message>
        <source>Computer%1 played %2 at the left end</source>
        <translation>Ordinateur&#xa0;%1 a posé %2 au bout gauche</translation>
    </message>
    <message>
        <source>Computer%1 played %2 at the right end</source>
        <translation>Ordinateur&#xa0;%1 a posé %2 au bout droit</translation>
    </message>
    <message>
        <source>Nothing since your move</source>
        <translation>Rien depuis votre coup</translation>
    </message>
    <message>
        <source>No move yet</source>
        <translation>Aucun coup pour l’instant</translation>
    </message>
    <message>
        <source>Game %1, your turn</source>
        <translation>Partie %1, à vous de jouer</translation>
    </message>
    <message>
        <source>Game %1, Computer%2&apos;s turn</source>
        <translation>Partie %1, au tour d’Ordinateur&#xa0;%2</translation>
    </message>
    <message>
        <source>Game %1 is over</source>
        <translation>La partie %1 est terminée</translation>
    </message>
    <message>
        <source>Points: you %1, Computer1 %2, Computer2 %3, Computer3 %4</source>
        <translation>Points&#xa0;: vous %1, Ordinateur&#xa0;1 %2, Ordinateur&#xa0;2 %3, Ordinateur&#xa0;3 %4</translation>
    </message>
    <message>
        <source>No game scored yet</source>
        <translation>Aucune partie comptée pour l’instant</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <comment>what is told so far, then one more sentence</comment>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>Dominoes against three computer players</source>
        <translation>Dominos contre trois ordinateurs</translation>
    </message>
    <message>
        <source>Match an open end of the chain; play out all your cards to win.</source>
        <translation>Posez un domino à un bout libre de la chaîne&#xa0;; le premier à poser tous ses dominos gagne.</translation>
    </message>
    <message>
        <source>en</source>
        <comment>this catalogue&apos;s language code, which names the notice picture drawn in it</comment>
        <translation>fr</translation>
    </message>
</context>
<context>
    <name>RecordTexts</name>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Matches played</source>
        <translation>Matchs joués</translation>
    </message>
    <message>
        <source>Matches won</source>
        <translation>Matchs gagnés</translation>
    </message>
    <message>
        <source>Games played</source>
        <translation>Parties jouées</translation>
    </message>
    <message>
        <source>Games won</source>
        <translation>Parties gagnées</translation>
    </message>
    <message>
        <source>Games lost</source>
        <translation>Parties perdues</translation>
    </message>
    <message>
        <source>Blocked games</source>
        <translation>Parties bloquées</translation>
    </message>
    <message>
        <source>Points per game</source>
        <translation>Points par partie</translation>
    </message>
    <message>
        <source>Best run of won games</source>
        <translation>Meilleure série de parties gagnées</translation>
    </message>
    <message>
        <source>Current run of won games</source>
        <translation>Série actuelle de manches gagnées</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Clear your statistics at every level? This cannot be undone.</source>
        <translation>Effacer vos statistiques à tous les niveaux ? Cette action est irréversible.</translation>
    </message>
    <message>
        <source>Your statistics in %1 could not be read. The file was kept as %2, and new statistics begin.</source>
        <translation>Vos statistiques dans %1 n’ont pas pu être lues. Le fichier a été conservé sous %2, et de nouvelles statistiques commencent.</translation>
    </message>
    <message>
        <source>Your statistics cannot be saved in %1 now. The game goes on and keeps them until they can be saved.</source>
        <translation>Vos statistiques ne peuvent pas être enregistrées dans %1 pour l’instant. Le jeu continue et les garde jusqu’à ce qu’elles puissent l’être.</translation>
    </message>
    <message>
        <source>Computers&apos; pace</source>
        <translation>Rythme des ordinateurs</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Lent</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rapide</translation>
    </message>
    <message>
        <source>Show playable cards</source>
        <translation>Montrer les dominos jouables</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>tessarin: no display to open the game on: neither DISPLAY nor WAYLAND_DISPLAY is set.</source>
        <translation>tessarin: aucun écran où ouvrir le jeu&#xa0;: ni DISPLAY ni WAYLAND_DISPLAY n’est défini.</translation>
    </message>
    <message>
        <source>tessarin: cannot open the Wayland display: Qt&apos;s Wayland platform (qt6-wayland) is not installed.</source>
        <translation>tessarin: impossible d’ouvrir l’écran Wayland&#xa0;: la plateforme Wayland de Qt (qt6-wayland) n’est pas installée.</translation>
    </message>
    <message>
        <source>tessarin: QT_SCALE_FACTOR is &apos;%1&apos;; it must be a number of 0.01 or more.</source>
        <translation>tessarin: QT_SCALE_FACTOR vaut «&#xa0;%1&#xa0;»&#xa0;; ce doit être un nombre d’au moins 0.01.</translation>
    </message>
    <message>
        <source>the X display &apos;%1&apos;</source>
        <translation>l’écran X «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>the Wayland display &apos;%1&apos;</source>
        <translation>l’écran Wayland «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>a display on the platform &apos;%1&apos;, which Qt does not have</source>
        <translation>un écran sur la plateforme &apos;%1&apos;, que Qt n’a pas</translation>
    </message>
    <message>
        <source>tessarin: cannot open %1.</source>
        <translation>tessarin: impossible d’ouvrir %1.</translation>
    </message>
    <message>
        <source>, nor </source>
        <translation>, ni </translation>
    </message>
    <message>
        <source>tessarin: the screens are scaled by %1; the game needs a scale of 0.01 or more.</source>
        <translation>tessarin: les écrans sont mis à l’échelle %1&#xa0;; le jeu a besoin d’une échelle de 0.01 ou plus.</translation>
    </message>
    <message>
        <source>tessarin: scaled by %1 the window would be larger than every screen; use a smaller QT_SCALE_FACTOR or QT_SCREEN_SCALE_FACTORS.</source>
        <translation>tessarin: à l’échelle %1, la fenêtre serait plus grande que tout écran&#xa0;; choisissez un QT_SCALE_FACTOR ou QT_SCREEN_SCALE_FACTORS plus petit.</translation>
    </message>
    <message>
        <source>tessarin: scaled by %1 the playing field would need %2 MB, more than half of the %3 MB the program may use.</source>
        <translation>tessarin: à l’échelle %1, le terrain de jeu demanderait %2 Mo, plus de la moitié des %3 Mo que le programme peut utiliser.</translation>
    </message>
</context>
</TS>
