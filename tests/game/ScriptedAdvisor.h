#pragma once
// Advisor and player stand-ins for the match's tests: the suggestion is the
// first move of the player's first piece that has one (a copy before a jump,
// in reading order) unless the test fixes it; the player writes down what it
// was handed.

#include "Players.h"

#include <optional>
#include <vector>

struct ScriptedAdvisor : Advisor {
    std::optional<Move> fixed;  // suggested whatever the position
    std::vector<int> asked;     // the players rated, in order

    Move Suggest(const Board& position, int player, Behaviour) override
    {
        asked.push_back(player);
        if (fixed)
            return *fixed;
        for (int32_t y = 1; y <= BoardSize; ++y)
            for (int32_t x = 1; x <= BoardSize; ++x) {
                if (position.At(x, y) != player)
                    continue;
                if (const CellList steps = position.Steps({x, y}); steps.size() > 0)
                    return {{x, y}, steps[0]};
                if (const CellList jumps = position.Jumps({x, y}); jumps.size() > 0)
                    return {{x, y}, jumps[0]};
            }
        return NoMove;
    }
};

struct RecordingPlayer : Player {
    std::vector<Move> taken;
    int stopped = 0;

    void TakeTurn(Move suggestion) override { taken.push_back(suggestion); }
    void StopTurn() override { ++stopped; }
};
