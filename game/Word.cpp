#include "game/Word.h"

#include <cmath>
#include <cstdlib>

namespace {
// A bounce mirrors the angle about the vertical with this value, not full-precision pi.
constexpr double kMirror = 3.14159;
// A new word starts at an x of 0 to 279.
constexpr int kSpawnRange = 280;
}  // namespace

Word::Word(const wxString& text, double speed) : m_speed(speed), m_text(text) {
    // Two separate statements: x is drawn before the angle.
    m_x = std::rand() % kSpawnRange;
    m_angle = (std::rand() % 28 + 2) * 0.1;
}

Word::Word(const wxString& text, double speed, double x, double y, double angle)
    : m_speed(speed), m_x(x), m_y(y), m_angle(angle), m_text(text) {}

bool Word::Move(int width, int height) {
    m_x += std::cos(m_angle) * m_speed;
    m_y += std::sin(m_angle) * m_speed;
    // Touching a wall exactly counts as hitting it.
    if (m_x >= kFieldWidth - width || m_x <= 0) m_angle = kMirror - m_angle;
    return kDeadLine - height > m_y;
}
