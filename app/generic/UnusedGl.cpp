#include "app/MyApp.h"

// Taken by every port that has no file of its own for this piece
// (docs/ports.md): today wxMSW, which loads no GL of its own accord: nothing to
// do.
void DisableUnusedGl() {}
