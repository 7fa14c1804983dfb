#!/bin/sh
# Prints the README's table of the three behaviours' strength, in Markdown,
# from computer-only games of the headless player:
#   - the five players as a new game sets them up (lineup 22113: players 1
#     and 2 normal, 3 and 4 cautious, 5 aggressive);
#   - each pairing of two behaviours as players 1 and 2 (opposite corners;
#     player 1 moves first and wins a full board's tie), in both orders.
#
#   scripts/behaviour-table.sh [GAMES [SELFPLAY]]
#
# GAMES per lineup (default 20000), SELFPLAY the headless player (default
# build/bench/ovilane-selfplay). Every lineup runs with seed 1, so the
# table comes out the same each time.
set -eu

games=${1:-20000}
selfplay=${2:-build/bench/ovilane-selfplay}
if [ ! -x "$selfplay" ]; then
    echo "behaviour-table.sh: no headless player at $selfplay (build the project first)" >&2
    exit 1
fi

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

# The seven lineups, at most four at a time.
printf '%s\n' 22113 12000 21000 13000 31000 23000 32000 |
    xargs -P 4 -I LINEUP sh -c '"$1" --games "$2" --seed 1 --lineup LINEUP > "$3/LINEUP"' sh "$selfplay" "$games" "$out"

# "wins by player: 1: W1 2: W2 ..." -> W of the given player.
wins_of() {
    sed -n 's/^wins by player://p' "$out/$1" | awk -v p="$2" '{ for (i = 1; i < NF; i += 2) if ($i == p ":") print $(i + 1) }'
}
# share WINS [PLAYERS]: the percentage of the games won, per player when asked.
share() {
    awk -v w="$1" -v k="${2:-1}" -v n="$games" 'BEGIN { printf "%.1f %%", 100 * w / k / n }'
}
name() {
    case $1 in 1) echo "Осторожное (cautious)" ;; 2) echo "Нормальное (normal)" ;; 3) echo "Агрессивное (aggressive)" ;; esac
}

echo "Five players, $games games (\`--lineup 22113\`):"
echo
echo "| behaviour | players | share of wins | share per player |"
echo "|---|---|---|---|"
for row in "2 1 2" "1 3 4" "3 5"; do
    set -- $row
    behaviour=$1
    shift
    total=0
    for p in "$@"; do
        total=$((total + $(wins_of 22113 "$p")))
    done
    players=$(echo "$*" | sed 's/ /, /g')
    echo "| $(name "$behaviour") | $players | $(share "$total") | $(share "$total" $#) |"
done
none=$(sed -n 's/^no winner: \([0-9]*\),.*/\1/p' "$out/22113")
echo
echo "Head to head, $games games for each order (players 1 and 2; \`--lineup AB000\`):"
echo
echo "| A against B | A's wins moving first | A's wins moving second | A's wins over both orders |"
echo "|---|---|---|---|"
for pair in "1 2" "1 3" "2 3"; do
    set -- $pair
    first=$(wins_of "${1}${2}000" 1)
    second=$(wins_of "${2}${1}000" 2)
    both=$(share $((first + second)) 2)
    echo "| $(name "$1") against $(name "$2") | $(share "$first") | $(share "$second") | $both |"
    for lineup in "${1}${2}000" "${2}${1}000"; do
        none=$((none + $(sed -n 's/^no winner: \([0-9]*\),.*/\1/p' "$out/$lineup")))
    done
done
unfinished=0
for lineup in 22113 12000 21000 13000 31000 23000 32000; do
    unfinished=$((unfinished + $(sed -n 's/.*stopped at the turn limit: \([0-9]*\)$/\1/p' "$out/$lineup")))
done
echo
echo "Games without a winner: $none; stopped at the turn limit: $unfinished."
