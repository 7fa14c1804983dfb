<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en">
<context>
    <name>AccessText</name>
    <message>
        <source>ABCDEFGHIJ</source>
        <comment>the board&apos;s ten column letters from the left, as the reader expects them</comment>
        <translation>ABCDEFGHIJ</translation>
    </message>
    <message>
        <source>empty</source>
        <comment>a cell without a piece</comment>
        <translation>empty</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a cell: its place, what it holds</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Game over.</source>
        <translation>Game over.</translation>
    </message>
    <message>
        <source>%1 to move.</source>
        <translation>%1 to move.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a player and their number of pieces</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>, took %1</source>
        <comment>after a move: the pieces it turned</comment>
        <translation>, took %1</translation>
    </message>
    <message>
        <source>%1: jump %2–%3</source>
        <translation>%1: jump %2–%3</translation>
    </message>
    <message>
        <source>%1: copy %2–%3</source>
        <translation>%1: copy %2–%3</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a player and the cell its move landed on</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 to move</source>
        <comment>said when a person&apos;s turn comes</comment>
        <translation>%1 to move</translation>
    </message>
    <message>
        <source>Press</source>
        <comment>the action of a cell or a picture, as a click</comment>
        <translation>Press</translation>
    </message>
    <message>
        <source>To move: %1</source>
        <translation>To move: %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a player&apos;s score as the panel shows it</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Player %1, %2</source>
        <comment>the player&apos;s number and colour</comment>
        <translation>Player %1, %2</translation>
    </message>
    <message>
        <source>Player %1: computer</source>
        <translation>Player %1: computer</translation>
    </message>
    <message>
        <source>Player %1: person</source>
        <translation>Player %1: person</translation>
    </message>
    <message>
        <source>Player %1: not playing</source>
        <translation>Player %1: not playing</translation>
    </message>
    <message>
        <source>Player %1 behaviour</source>
        <translation>Player %1 behaviour</translation>
    </message>
</context>
<context>
    <name>BoardAccess</name>
    <message>
        <source>selected</source>
        <comment>the selected piece</comment>
        <translation>selected</translation>
    </message>
    <message>
        <source>suggested</source>
        <comment>the suggested landing cell</comment>
        <translation>suggested</translation>
    </message>
    <message>
        <source>copy here</source>
        <translation>copy here</translation>
    </message>
    <message>
        <source>jump here</source>
        <translation>jump here</translation>
    </message>
</context>
<context>
    <name>BoardAccessNews</name>
    <message>
        <source>Moves: %1</source>
        <comment>more moves than are told one by one</comment>
        <translation>Moves: %1</translation>
    </message>
</context>
<context>
    <name>BoardAccessible</name>
    <message>
        <source>Press the cell as a click does</source>
        <translation>Press the cell as a click does</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Board</translation>
    </message>
</context>
<context>
    <name>BoardBanners</name>
    <message>
        <source>%1 is shut in!</source>
        <translation>%1 is shut in!</translation>
    </message>
    <message>
        <source>%1 is smashed!</source>
        <translation>%1 is smashed!</translation>
    </message>
    <message>
        <source>Winner:</source>
        <comment>title over the full board</comment>
        <translation>Winner:</translation>
    </message>
    <message>
        <source>Winner:</source>
        <translation>Winner:</translation>
    </message>
    <message>
        <source>%1!</source>
        <comment>the winner&apos;s name under the title</comment>
        <translation>%1!</translation>
    </message>
</context>
<context>
    <name>BoardView</name>
    <message numerus="yes">
        <source>%n move(s) considered</source>
        <translation>
            <numerusform>%n move considered</numerusform>
            <numerusform>%n moves considered</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n best-rated move(s)</source>
        <translation>
            <numerusform>%n best-rated move</numerusform>
            <numerusform>%n best-rated moves</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>display %1</source>
        <translation>display %1</translation>
    </message>
    <message>
        <source>Wayland display %1</source>
        <translation>Wayland display %1</translation>
    </message>
    <message>
        <source>platform %1</source>
        <translation>platform %1</translation>
    </message>
    <message>
        <source>ovilane: cannot open %1
</source>
        <translation>ovilane: cannot open %1
</translation>
    </message>
    <message>
        <source> or </source>
        <translation> or </translation>
    </message>
    <message>
        <source>-h, --help  Show this help and exit.</source>
        <translation>-h, --help  Show this help and exit.</translation>
    </message>
    <message>
        <source>-v, --version  Show the version and exit.</source>
        <translation>-v, --version  Show the version and exit.</translation>
    </message>
    <message>
        <source>--platform &lt;name&gt;  Qt&apos;s window system plugin.</source>
        <translation>--platform &lt;name&gt;  Qt&apos;s window system plugin.</translation>
    </message>
    <message>
        <source>--display &lt;display&gt;  The X display to open.</source>
        <translation>--display &lt;display&gt;  The X display to open.</translation>
    </message>
    <message>
        <source>Usage: ovilane [options]
Ovilane, a board game for two to five players, people or the computer,
on a board of ten by ten cells. Settings are made in the game window.

Options:
</source>
        <translation>Usage: ovilane [options]
Ovilane, a board game for two to five players, people or the computer,
on a board of ten by ten cells. Settings are made in the game window.

Options:
</translation>
    </message>
    <message>
        <source>&apos;%1&apos;</source>
        <translation>&apos;%1&apos;</translation>
    </message>
    <message>
        <source>Unexpected argument %1.</source>
        <translation>Unexpected argument %1.</translation>
    </message>
    <message>
        <source>Unknown option %1.</source>
        <translation>Unknown option %1.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Unknown options: %1.</translation>
    </message>
    <message>
        <source>Missing value after %1.</source>
        <translation>Missing value after %1.</translation>
    </message>
    <message>
        <source>Unexpected value after %1.</source>
        <translation>Unexpected value after %1.</translation>
    </message>
    <message>
        <source>ovilane: needs a graphical session: neither DISPLAY nor WAYLAND_DISPLAY is set
</source>
        <translation>ovilane: needs a graphical session: neither DISPLAY nor WAYLAND_DISPLAY is set
</translation>
    </message>
</context>
<context>
    <name>DialogTitleBar</name>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Playing</source>
        <comment>caption over the piece of the player to move</comment>
        <translation>Playing</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Hint</translation>
    </message>
    <message>
        <source>Do you want to quit the game?</source>
        <translation>Do you want to quit the game?</translation>
    </message>
</context>
<context>
    <name>MessageBoxButtons</name>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>PlayerWords</name>
    <message>
        <source>Blue</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Purple</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Yellow</translation>
    </message>
    <message>
        <source>blue piece</source>
        <translation>blue piece</translation>
    </message>
    <message>
        <source>red piece</source>
        <translation>red piece</translation>
    </message>
    <message>
        <source>purple piece</source>
        <translation>purple piece</translation>
    </message>
    <message>
        <source>green piece</source>
        <translation>green piece</translation>
    </message>
    <message>
        <source>yellow piece</source>
        <translation>yellow piece</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Player settings</source>
        <translation>Player settings</translation>
    </message>
    <message>
        <source>Behaviour</source>
        <translation>Behaviour</translation>
    </message>
    <message>
        <source>Take the losers off the board?</source>
        <translation>Take the losers off the board?</translation>
    </message>
    <message>
        <source>Cautious</source>
        <translation>Cautious</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Aggressive</source>
        <translation>Aggressive</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>New game</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>At least two players must play!</source>
        <translation>At least two players must play!</translation>
    </message>
</context>
</TS>
