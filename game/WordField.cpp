/*
 * Tops up the field by one letter per call; a full field returns before any rand() is drawn.
 */
#include "game/WordField.h"

#include <cstdlib>

bool SpawnWord(WordList& words, const Status& status) {
    if (static_cast<int>(words.size()) >= WordLimit(status)) return false;
    const double speed = status.GetSpeed();
    const wxString text(static_cast<wxUniChar>('A' + std::rand() % 26));
    words.emplace_back(text, speed);
    return true;
}
