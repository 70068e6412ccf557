#ifndef LETTERFALL_GAME_WORDFIELD_H
#define LETTERFALL_GAME_WORDFIELD_H

#include <list>

#include "game/Status.h"
#include "game/Word.h"

// The words on the field, in spawn order: later words are drawn over earlier ones.
using WordList = std::list<Word>;

// Drawn size of a text, in units (Word.h).
struct TextExtent {
    int width = 0;
    int height = 0;
};

// Words allowed on the field at once.
inline int WordLimit(const Status& status) { return status.m_level + 3; }

// Once per tick: appends one random capital letter while the field holds
// fewer words than the level allows. Draws four rand() values, in this order:
// speed factor, letter, x, angle. Returns whether a word was spawned.
bool SpawnWord(WordList& words, const Status& status);

// Once per scene pass: steps every word once, in list order. A word that has
// reached the dead line leaves the list and credits one EXP; every other word
// is drawn at its position truncated to whole units.
//   measure(text) -> TextExtent: the text's size where it will be drawn;
//   draw(text, x, y): draws the text with its top-left corner at (x, y).
template <typename Measure, typename Draw>
void PassWords(WordList& words, Status& status, Measure&& measure, Draw&& draw) {
    for (auto it = words.begin(); it != words.end();) {
        const wxString text = it->GetText();
        const TextExtent size = measure(text);
        if (!it->Move(size.width, size.height)) {
            it = words.erase(it);
            status.AddExp(1);
            continue;
        }
        draw(text, static_cast<int>(it->GetX()), static_cast<int>(it->GetY()));
        ++it;
    }
}

#endif
