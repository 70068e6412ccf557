/*
 * Keeps level, EXP, NEXT and life as plain numbers, with each level's NEXT taken from a table of
 * twice the level.
 */
#include "game/Status.h"

#include <cstdlib>

Status::Status(int startLevel) {
    for (int i = 1; i <= kMaxLevel; ++i) m_nextTable[i] = 2 * i;
    m_level = startLevel;
    m_next = m_nextTable[m_level];
    m_exp = 0;
    m_life = 3;
}

std::int64_t Status::AddExp(int amount) {
    m_exp += amount;
    m_next -= amount;
    if (m_next <= 0) {
        AddLevel(1);
        if (m_level > kMaxLevel) m_level = kMaxLevel;
        // At level 20 with NEXT 1, one EXP gives level 21 and NEXT 0 + 42.
        m_next += m_nextTable[m_level];
    }
    return m_exp;
}

int Status::AddLevel(int amount) {
    m_level += amount;
    return m_level;
}

double Status::GetSpeed() const {
    const double base = 1.0 + m_level * 0.1;
    const double factor = (std::rand() % 5 + 8) * 0.1;
    return base * factor;
}
