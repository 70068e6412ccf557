#include "app/MyApp.h"

// Built for wxMSW, which loads no GL of its own accord: nothing to do.
void DisableUnusedGl() {}
