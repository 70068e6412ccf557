#ifndef LETTERFALL_CANVAS_SCENE_H
#define LETTERFALL_CANVAS_SCENE_H

#include <wx/dc.h>

#include "game/Status.h"
#include "game/WordField.h"

// The parts of the game's picture, each drawn onto the picture's own DC, in
// the order the scene pass draws them.
namespace scene {

// The whole picture, in its own units (game/Word.h): as wide as the field,
// down past the panel.
const wxSize kSize(kFieldWidth, 360);

// The dead line, the pink band below it and the band's lower edge.
void DrawBand(wxDC& dc);
// Steps every word, drops the ones that reached the dead line (crediting
// their EXP) and draws the rest, all in the DC's current font and colour.
void MoveAndDrawWords(wxDC& dc, WordList& words, Status& status);
// "DEAD LINE" over the band.
void DrawLabel(wxDC& dc);
// LEVEL, EXP, LIFE and NEXT below the band.
void DrawPanel(wxDC& dc, const Status& status);

}  // namespace scene

#endif
