#ifndef LETTERFALL_GAME_WORD_H
#define LETTERFALL_GAME_WORD_H

#include <wx/string.h>

// Geometry of the play-field, in the picture's units: a unit is one pixel of
// the picture at scale 1, s device pixels at scale s.
constexpr int kFieldWidth = 300;
constexpr int kDeadLine = 280;  // y of the dead line; a word ends when its bottom reaches it

// One falling word: its text, top-left corner, direction and step length.
class Word {
public:
    // A word at the top edge, at a random x in 0..279 and a random downward
    // angle; draws two rand() values, x first, then the angle.
    Word(const wxString& text, double speed);
    // A word at a given place, for setting up a known state.
    Word(const wxString& text, double speed, double x, double y, double angle);

    // Takes one step, bouncing off the side walls, given the text's drawn
    // size. Returns false once the text's bottom edge has reached the dead line.
    bool Move(int width, int height);

    wxString GetText() const { return m_text; }
    double GetX() const { return m_x; }
    double GetY() const { return m_y; }
    double GetAngle() const { return m_angle; }
    double GetSpeed() const { return m_speed; }

private:
    double m_speed = 0.0;
    double m_x = 0.0;
    double m_y = 0.0;
    double m_angle = 0.0;  // radians; 0 points right, 0..pi points downward
    wxString m_text;
};

#endif
