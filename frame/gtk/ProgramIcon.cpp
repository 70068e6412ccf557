#include <wx/bitmap.h>
#include <wx/iconbndl.h>
#include <wx/image.h>

#include "frame/MyFrame.h"
#include "frame/ProgramIconPngs.h"

// X11 window managers and taskbars show the icon a window carries itself
// (_NET_WM_ICON), and GTK would give it its generic one. The program's icon
// is built into it in every size it comes in, so that the window has it also
// when the program runs from a build folder; each desktop picks the size it
// shows. Wayland compositors take the icon of the desktop entry that the
// app id names (app/gtk/ProgramName.cpp) instead.
void MyFrame::SetProgramIcon() {
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
    wxIconBundle icons;
    for (const program_icon::Png& png : program_icon::kPngs) {
        wxIcon icon;
        icon.CopyFromBitmap(wxBitmap::NewFromPNGData(png.data, png.size));
        icons.AddIcon(icon);
    }
    SetIcons(icons);
}
