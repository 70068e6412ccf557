#include "frame/MyFrame.h"

// The desktop gives the window its icon: on Linux desktops the one of the
// program's desktop entry (data/), which names the window's class.
void MyFrame::SetProgramIcon() {}
