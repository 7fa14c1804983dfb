#pragma once
// Rates every move of the player to move and picks the best one for its behaviour.

#include "Game.h"
#include "RandomSource.h"

#include <string>
#include <vector>

struct Candidate {
    CellPoint From;
    CellPoint To;
    int32_t Captured = 0;
    bool IsJump = false;
    bool Captures = false;
    bool Exposed = false;
    int32_t Score = 0;
    friend bool operator==(const Candidate&, const Candidate&) = default;
};

class MoveEvaluator {
public:
    explicit MoveEvaluator(RandomSource& random) : random(random) {}

    // Rates every legal move of game.CurrentPlayer; leaves trial mode off.
    void ChooseMove(Game& game);
    // The hint: the next candidate after HintIndex with the best score,
    // wrapping to the first; moves HintIndex, BestFrom and BestTo.
    void NextHint();

    // Index 1..CandidateCount; entry 0 is unused. Grows as needed.
    std::vector<Candidate> Candidates;
    int32_t CandidateCount = 0;
    CellPoint BestFrom;
    CellPoint BestTo;
    int32_t HintIndex = 0;
    int32_t BestScore = 0;
    int32_t Ties = 0;

    // The two statistics lines; empty until the first evaluation.
    std::string RatedText;  // "Рассмотрено N ходов"
    std::string TiesText;   // "Лучших вариантов: K шт."

private:
    RandomSource& random;
};
