<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en">
<context>
    <name>AccessText</name>
    <message>
        <source>ABCDEFGHIJ</source>
        <comment>the board&apos;s ten column letters from the left, as the reader expects them</comment>
        <translation>АБВГДЕЖЗИК</translation>
    </message>
    <message>
        <source>empty</source>
        <comment>a cell without a piece</comment>
        <translation>пусто</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a cell: its place, what it holds</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Game over.</source>
        <translation>Игра окончена.</translation>
    </message>
    <message>
        <source>%1 to move.</source>
        <translation>Ходят %1.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a player and their number of pieces</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>, took %1</source>
        <comment>after a move: the pieces it turned</comment>
        <translation>, взяли %1</translation>
    </message>
    <message>
        <source>%1: jump %2–%3</source>
        <translation>%1: прыжок %2–%3</translation>
    </message>
    <message>
        <source>%1: copy %2–%3</source>
        <translation>%1: копия %2–%3</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a player and the cell its move landed on</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 to move</source>
        <comment>said when a person&apos;s turn comes</comment>
        <translation>Ходят %1</translation>
    </message>
    <message>
        <source>Press</source>
        <comment>the action of a cell or a picture, as a click</comment>
        <translation>Нажать</translation>
    </message>
    <message>
        <source>To move: %1</source>
        <translation>Ходят: %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a player&apos;s score as the panel shows it</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Player %1, %2</source>
        <comment>the player&apos;s number and colour</comment>
        <translation>Игрок %1, %2</translation>
    </message>
    <message>
        <source>Player %1: computer</source>
        <translation>Игрок %1: компьютер</translation>
    </message>
    <message>
        <source>Player %1: person</source>
        <translation>Игрок %1: человек</translation>
    </message>
    <message>
        <source>Player %1: not playing</source>
        <translation>Игрок %1: не играет</translation>
    </message>
    <message>
        <source>Player %1 behaviour</source>
        <translation>Поведение игрока %1</translation>
    </message>
</context>
<context>
    <name>BoardAccess</name>
    <message>
        <source>selected</source>
        <comment>the selected piece</comment>
        <translation>выбрана</translation>
    </message>
    <message>
        <source>suggested</source>
        <comment>the suggested landing cell</comment>
        <translation>подсказка</translation>
    </message>
    <message>
        <source>copy here</source>
        <translation>копия сюда</translation>
    </message>
    <message>
        <source>jump here</source>
        <translation>прыжок сюда</translation>
    </message>
</context>
<context>
    <name>BoardAccessNews</name>
    <message>
        <source>Moves: %1</source>
        <comment>more moves than are told one by one</comment>
        <translation>Ходов: %1</translation>
    </message>
</context>
<context>
    <name>BoardAccessible</name>
    <message>
        <source>Press the cell as a click does</source>
        <translation>Нажать на клетку, как мышью</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Доска</translation>
    </message>
</context>
<context>
    <name>BoardBanners</name>
    <message>
        <source>%1 is shut in!</source>
        <translation>%1 закрыты!</translation>
    </message>
    <message>
        <source>%1 is smashed!</source>
        <translation>%1 разбиты!</translation>
    </message>
    <message>
        <source>Winner:</source>
        <comment>title over the full board</comment>
        <translation>Победили </translation>
    </message>
    <message>
        <source>Winner:</source>
        <translation>Победили</translation>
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
            <numerusform>Рассмотрено %n ходов</numerusform>
            <numerusform>Рассмотрено %n ходов</numerusform>
            <numerusform>Рассмотрено %n ходов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n best-rated move(s)</source>
        <translation>
            <numerusform>Лучших вариантов: %n шт.</numerusform>
            <numerusform>Лучших вариантов: %n шт.</numerusform>
            <numerusform>Лучших вариантов: %n шт.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>display %1</source>
        <translation>дисплей %1</translation>
    </message>
    <message>
        <source>Wayland display %1</source>
        <translation>дисплей Wayland %1</translation>
    </message>
    <message>
        <source>platform %1</source>
        <translation>платформу %1</translation>
    </message>
    <message>
        <source>ovilane: cannot open %1
</source>
        <translation>ovilane: не удаётся открыть %1
</translation>
    </message>
    <message>
        <source> or </source>
        <translation> или </translation>
    </message>
    <message>
        <source>-h, --help  Show this help and exit.</source>
        <translation>-h, --help  Показать эту справку и выйти.</translation>
    </message>
    <message>
        <source>-v, --version  Show the version and exit.</source>
        <translation>-v, --version  Показать версию и выйти.</translation>
    </message>
    <message>
        <source>--platform &lt;name&gt;  Qt&apos;s window system plugin.</source>
        <translation>--platform &lt;имя&gt;  Модуль оконной системы Qt.</translation>
    </message>
    <message>
        <source>--display &lt;display&gt;  The X display to open.</source>
        <translation>--display &lt;дисплей&gt;  X-дисплей, на котором открыть окно.</translation>
    </message>
    <message>
        <source>Usage: ovilane [options]
Ovilane, a board game for two to five players, people or the computer,
on a board of ten by ten cells. Settings are made in the game window.

Options:
</source>
        <translation>Использование: ovilane [параметры]
Ovilane — настольная игра для двух–пяти игроков, людей или компьютера,
на поле десять на десять клеток. Настройки делаются в окне игры.

Параметры:
</translation>
    </message>
    <message>
        <source>&apos;%1&apos;</source>
        <translation>«%1»</translation>
    </message>
    <message>
        <source>Unexpected argument %1.</source>
        <translation>Лишний аргумент %1.</translation>
    </message>
    <message>
        <source>Unknown option %1.</source>
        <translation>Неизвестный параметр %1.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Неизвестные параметры: %1.</translation>
    </message>
    <message>
        <source>Missing value after %1.</source>
        <translation>Нет значения после %1.</translation>
    </message>
    <message>
        <source>Unexpected value after %1.</source>
        <translation>Лишнее значение после %1.</translation>
    </message>
    <message>
        <source>ovilane: needs a graphical session: neither DISPLAY nor WAYLAND_DISPLAY is set
</source>
        <translation>ovilane: нужен графический сеанс: не заданы ни DISPLAY, ни WAYLAND_DISPLAY
</translation>
    </message>
</context>
<context>
    <name>DialogTitleBar</name>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Playing</source>
        <comment>caption over the piece of the player to move</comment>
        <translation>Играют</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройка</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Счёт</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Подсказка</translation>
    </message>
    <message>
        <source>Do you want to quit the game?</source>
        <translation>Желаете выйти из программы?</translation>
    </message>
</context>
<context>
    <name>MessageBoxButtons</name>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>PlayerWords</name>
    <message>
        <source>Blue</source>
        <translation>Синие</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Красные</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Фиолетовые</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Зелёные</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Жёлтые</translation>
    </message>
    <message>
        <source>blue piece</source>
        <translation>синяя фишка</translation>
    </message>
    <message>
        <source>red piece</source>
        <translation>красная фишка</translation>
    </message>
    <message>
        <source>purple piece</source>
        <translation>фиолетовая фишка</translation>
    </message>
    <message>
        <source>green piece</source>
        <translation>зелёная фишка</translation>
    </message>
    <message>
        <source>yellow piece</source>
        <translation>жёлтая фишка</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Player settings</source>
        <translation>Настройка игроков</translation>
    </message>
    <message>
        <source>Behaviour</source>
        <translation>Поведение</translation>
    </message>
    <message>
        <source>Take the losers off the board?</source>
        <translation>Выносить проигравших с поля?</translation>
    </message>
    <message>
        <source>Cautious</source>
        <translation>Осторожное</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Нормальное</translation>
    </message>
    <message>
        <source>Aggressive</source>
        <translation>Агрессивное</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Новая игра</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>At least two players must play!</source>
        <translation>Играть должны не менее 2-х игроков!</translation>
    </message>
</context>
</TS>
