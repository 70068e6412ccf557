#include <wx/iconbndl.h>

#include "frame/MyFrame.h"

// wxMSW gives its windows no icon of their own, and Windows would show its
// generic one. The program's icon is in its resources (app/msw/letterfall.rc),
// in every size it comes in: the caption takes the small one, Alt+Tab and the
// taskbar the large one.
void MyFrame::SetProgramIcon() { SetIcons(wxIconBundle("letterfall", nullptr)); }
