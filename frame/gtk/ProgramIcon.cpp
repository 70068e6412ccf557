#include <gtk/gtk.h>
#include <wx/bitmap.h>
#include <wx/iconbndl.h>
#include <wx/image.h>
#include <wx/utils.h>

#include "frame/MyFrame.h"
#include "frame/ProgramIconPngs.h"

// X11 window managers and taskbars show the icon a window carries itself
// (_NET_WM_ICON), and GTK would give it its generic one. The program's icon
// is built into it in every size it comes in, so that the window has it also
// when the program runs from a build folder; each desktop picks the size it
// shows. Wayland compositors take the icon of the desktop entry that the
// app id names (app/gtk/ProgramName.cpp) instead.
//
// On X11 the window gets its icon just after its first picture. Given
// before, it holds the first picture back: every size together is a large
// _NET_WM_ICON, which the X server takes in and the window manager reads
// before it maps the window (docs/measuring.md has the times). Given after,
// the window manager takes it up while the game runs, as it does when any
// window changes its icon. A window that is not drawn soon (started
// minimized, on another desktop) gets it all the same, kLatestIconMs after
// it is shown.
//
// Where GTK decorates the window itself (on Wayland), its header bar shows
// the window's icon beside the title, 16 units wide, in the window's first
// frame: there the icon is given before the window is shown. For it GTK 3
// asks for the icon of 16 units times the window's scale, but takes the
// first icon of the window's list whatever its size, if it is no larger
// (gtkwindow.c's icon_from_list looks at the list's head only): the 16-pixel
// icon, 16 device pixels at every scale. So the list starts with the icon of
// the window's scale, 32 pixels at scale 2, and is given again when the
// scale changes. The order counts for nothing else: X11 window managers
// choose by size.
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

// Half a second: long after any first picture of a window that is drawn.
constexpr guint kLatestIconMs = 500;

wxIconBundle ProgramIcons() {
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
    wxIconBundle icons;
    for (const program_icon::Png& png : program_icon::kPngs) {
        wxIcon icon;
        icon.CopyFromBitmap(wxBitmap::NewFromPNGData(png.data, png.size));
        icons.AddIcon(icon);
    }
    return icons;
}

extern "C" void OnScaleChanged(GtkWidget* window, GParamSpec*, gpointer frame) {
    wxTopLevelWindow* shown = static_cast<wxTopLevelWindow*>(frame);
    shown->SetIcons(StartingWith(shown->GetIcons(), ScaleOf(window)));
}

void GiveIcons(wxTopLevelWindow& frame) {
    GtkWidget* window = frame.GetHandle();
    frame.SetIcons(StartingWith(ProgramIcons(), ScaleOf(window)));
    g_signal_connect(window, "notify::scale-factor", G_CALLBACK(OnScaleChanged), &frame);
}

// Waits on X11 for the window's first picture, or for kLatestIconMs after the
// window is shown; whichever comes first gives the icon. It belongs to the
// window and goes with it.
class LateIcon {
public:
    explicit LateIcon(wxTopLevelWindow& frame) : m_frame(frame) {
        GtkWidget* window = frame.GetHandle();
        m_drawn = g_signal_connect_after(window, "draw", G_CALLBACK(OnDrawn), this);
        g_signal_connect(window, "map", G_CALLBACK(OnMapped), this);
        g_object_set_data_full(G_OBJECT(window), "letterfall-late-icon", this, Forget);
    }

private:
    // The canvas has drawn its picture in the window's draw; the picture
    // reaches the screen as the paint ends. The icon goes after it.
    static gboolean OnDrawn(GtkWidget*, cairo_t*, gpointer self) {
        LateIcon& late = *static_cast<LateIcon*>(self);
        late.Stop();
        late.m_frame.CallAfter([&frame = late.m_frame] { GiveIcons(frame); });
        return FALSE;
    }
    static void OnMapped(GtkWidget*, gpointer self) {
        LateIcon& late = *static_cast<LateIcon*>(self);
        if (late.m_drawn && !late.m_timeout)
            late.m_timeout = g_timeout_add(kLatestIconMs, OnLatest, self);
    }
    static gboolean OnLatest(gpointer self) {
        LateIcon& late = *static_cast<LateIcon*>(self);
        late.m_timeout = 0;
        late.Stop();
        GiveIcons(late.m_frame);
        return G_SOURCE_REMOVE;
    }
    static void Forget(gpointer self) {
        LateIcon* late = static_cast<LateIcon*>(self);
        if (late->m_timeout) g_source_remove(late->m_timeout);
        delete late;
    }
    void Stop() {
        GtkWidget* window = m_frame.GetHandle();
        if (m_drawn) g_signal_handler_disconnect(window, m_drawn);
        m_drawn = 0;
        if (m_timeout) g_source_remove(m_timeout);
        m_timeout = 0;
    }

    wxTopLevelWindow& m_frame;
    gulong m_drawn = 0;
    guint m_timeout = 0;
};

}  // namespace

void MyFrame::SetProgramIcon() {
    if (wxGetDisplayInfo().type == wxDisplayWayland)
        GiveIcons(*this);
    else
        new LateIcon(*this);
}
