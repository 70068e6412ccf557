#include "app/MyApp.h"

// Taken by every port that has no file of its own for this piece
// (docs/ports.md): today wxMSW. The program gives Windows no name of its own,
// so there is nothing to set.
void SetProgramName() {}
