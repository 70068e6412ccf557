#include "app/MyApp.h"

// Ports that load no GL of their own accord need nothing here.
void DisableUnusedGl() {}
