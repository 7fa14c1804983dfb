// Plays many games between computer players and prints who won how often.
//
//   ovilane-selfplay [--games N] [--lineup BBBBB] [--seed S] [--keep-losers]
//
// The lineup gives each player's behaviour: 1 cautious, 2 normal, 3 aggressive,
// 0 absent. The default is all five players as the window sets them up.

#include "SelfPlay.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {
// Hands back the exit status 2, so main can report a bad option and leave in one return statement.
int Usage(const char* why)
{
    std::fprintf(stderr,
                 "ovilane-selfplay: %s\n"
                 "usage: ovilane-selfplay [--games N] [--lineup BBBBB] [--seed S] [--keep-losers]\n"
                 "  lineup: five digits, one per player: 1 cautious, 2 normal, 3 aggressive, 0 absent;\n"
                 "          at least two players\n",
                 why);
    return 2;
}

// Takes the whole text as one decimal number of zero or more; out is written only on success, so a
// failed parse leaves the caller's value as it was.
bool ParseCount(const char* text, long long& out)
{
    char* end = nullptr;
    // strtoll tells of overflow through errno but does not clear it on success, so an old error
    // would reject a good number.
    errno = 0;
    const long long v = std::strtoll(text, &end, 10);
    // end == text catches text without a number, and *end catches a tail: "12x" stops at the x and
    // is refused.
    if (errno != 0 || end == text || *end != '\0' || v < 0)
        return false;
    out = v;
    return true;
}
}  // namespace

int main(int argc, char** argv)
{
    long long games = 1000;
    long long seed = 1;
    bool removeLosers = true;
    Lineup lineup{0, 2, 2, 1, 1, 3};

    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--games" && hasValue) {
            if (!ParseCount(argv[++i], games) || games < 1 || games > 100000000)
                return Usage("--games wants a number from 1 to 100000000");
        } else if (arg == "--seed" && hasValue) {
            if (!ParseCount(argv[++i], seed) || seed > 0xFFFFFFFFLL)
                return Usage("--seed wants a number from 0 to 4294967295");
        } else if (arg == "--lineup" && hasValue) {
            const std::string text = argv[++i];
            int players = 0;
            if (text.size() != PlayerCount)
                return Usage("--lineup wants exactly five digits");
            for (int p = 1; p <= PlayerCount; ++p) {
                const char c = text[p - 1];
                if (c < '0' || c > '3')
                    return Usage("--lineup digits are 0 to 3");
                lineup[p] = c - '0';
                players += lineup[p] != 0;
            }
            if (players < 2)
                return Usage("--lineup needs at least two players");
        } else if (arg == "--keep-losers") {
            removeLosers = false;
        } else {
            return Usage(("unknown or incomplete option: " + arg).c_str());
        }
    }

    SeededRandom random(static_cast<uint32_t>(seed));
    SelfPlay play(random);
    long long byPlayer[PlayerCount + 1] = {};
    long long byBehaviour[4] = {};
    long long noWinner = 0, unfinished = 0, turns = 0;

    const auto start = std::chrono::steady_clock::now();
    for (long long g = 0; g < games; ++g) {
        const GameResult r = play.PlayGame(lineup, removeLosers);
        turns += r.Turns;
        if (!r.Finished)
            ++unfinished;
        else if (r.Winner == 0)
            ++noWinner;
        else {
            ++byPlayer[r.Winner];
            ++byBehaviour[lineup[r.Winner]];
        }
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    static const char* const names[] = {"", "cautious", "normal", "aggressive"};
    std::printf("games: %lld, lineup:", games);
    for (int p = 1; p <= PlayerCount; ++p)
        std::printf(" %d=%s", p, lineup[p] ? names[lineup[p]] : "absent");
    std::printf("\nwins by behaviour:");
    for (int b = 1; b <= 3; ++b)
        std::printf(" %s %lld", names[b], byBehaviour[b]);
    std::printf("\nwins by player:");
    for (int p = 1; p <= PlayerCount; ++p)
        std::printf(" %d: %lld", p, byPlayer[p]);
    std::printf("\nno winner: %lld, stopped at the turn limit: %lld\n", noWinner, unfinished);
    std::printf("average turns: %.2f\n", static_cast<double>(turns) / static_cast<double>(games));
    std::printf("games per second: %.1f (%.3f s)\n", static_cast<double>(games) / seconds, seconds);
    return 0;
}
