#include "app/MyApp.h"

// Ports without a program name of their own for desktops need nothing here.
void NameProgramForDesktops() {}
