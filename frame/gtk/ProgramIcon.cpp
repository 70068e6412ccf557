#include <gtk/gtk.h>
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
//
// Where GTK decorates the window itself (on Wayland), its header bar shows
// the window's icon beside the title, 16 units wide. For it GTK 3 asks for
// the icon of 16 units times the window's scale, but takes the first icon of
// the window's list whatever its size, if it is no larger (gtkwindow.c's
// icon_from_list looks at the list's head only): the 16-pixel icon, 16
// device pixels at every scale. So the list starts with the icon of the
// window's scale, 32 pixels at scale 2, and is given again when the scale
// changes. The order counts for nothing else: X11 window managers choose by
// size.
namespace {

constexpr int kHeaderBarIcon = 16;

// The icons, the one that the header bar draws at this scale first.
wxIconBundle StartingWith(const wxIconBundle& icons, int scale) {
    wxIconBundle ordered;
    const wxSize size(kHeaderBarIcon * scale, kHeaderBarIcon * scale);
    const wxIcon first = icons.GetIcon(size, wxIconBundle::FALLBACK_NONE);
    if (first.IsOk()) ordered.AddIcon(first);
    // AddIcon puts an icon of a size already there in its place.
    for (size_t i = 0; i < icons.GetIconCount(); ++i) ordered.AddIcon(icons.GetIconByIndex(i));
    return ordered;
}

int ScaleOf(GtkWidget* window) { return gtk_widget_get_scale_factor(window); }

extern "C" void OnScaleChanged(GtkWidget* window, GParamSpec*, gpointer frame) {
    wxTopLevelWindow* shown = static_cast<wxTopLevelWindow*>(frame);
    shown->SetIcons(StartingWith(shown->GetIcons(), ScaleOf(window)));
}

}  // namespace

void MyFrame::SetProgramIcon() {
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
    wxIconBundle icons;
    for (const program_icon::Png& png : program_icon::kPngs) {
        wxIcon icon;
        icon.CopyFromBitmap(wxBitmap::NewFromPNGData(png.data, png.size));
        icons.AddIcon(icon);
    }
    GtkWidget* window = GetHandle();
    SetIcons(StartingWith(icons, ScaleOf(window)));
    g_signal_connect(window, "notify::scale-factor", G_CALLBACK(OnScaleChanged), this);
}
