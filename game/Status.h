#ifndef LETTERFALL_GAME_STATUS_H
#define LETTERFALL_GAME_STATUS_H

#include <cstdint>

// The numbers of the status panel and the rule by which EXP raises the level.
class Status {
public:
    static constexpr int kMaxLevel = 99;

    explicit Status(int startLevel);

    // Credits EXP; when NEXT runs out the level rises by one (never past
    // kMaxLevel) and whatever overshoot is left carries into the next level.
    // Returns the running EXP total.
    std::int64_t AddExp(int amount);
    int AddLevel(int amount);

    // Step length of a newly spawned word, in units (Word.h); draws one rand().
    double GetSpeed() const;

    int m_level = 0;
    // About one EXP a tick at high levels: 64 bits so that it never wraps.
    std::int64_t m_exp = 0;
    int m_next = 0;
    int m_life = 0;

private:
    int m_nextTable[kMaxLevel + 1] = {};
};

#endif
