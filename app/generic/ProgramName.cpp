#include "app/MyApp.h"

// Built for wxMSW. The program gives Windows no name of its own, so there is
// nothing to set.
void SetProgramName() {}
