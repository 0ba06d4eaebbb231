/*
 * Measures how wide a title is and adjusts toolkit dialogs at the moment they are shown. Both
 * classes work alike: the constructor puts an emission hook on GtkWidget's "show" signal and the
 * destructor removes it. The hook sees widgets of other types too, so each callback filters by
 * type, then reads its settings through a pointer into the living object.
 */
#include "wxhost/CaptionRoom.h"

#include <glib-object.h>

#include <wx/dcscreen.h>
#include <wx/font.h>
#include <wx/settings.h>

namespace wxhost {

namespace {

// The window icon, the iconify, maximise and close buttons, and the title's margins.
constexpr int kTitleBarButtons = 112;

// A GTK message dialog being shown gets its smallest width; every other widget is let be.
gboolean WidenMessageBox(GSignalInvocationHint*, guint count, const GValue* params, gpointer data) {
    if (count < 1 || !G_VALUE_HOLDS_OBJECT(&params[0])) return TRUE;
    GObject* widget = static_cast<GObject*>(g_value_get_object(&params[0]));
    // Looked up at each call, since GTK registers the type only on first use; until then the name
    // gives 0.
    const GType box = g_type_from_name("GtkMessageDialog");
    if (!widget || box == 0 || !g_type_is_a(G_OBJECT_TYPE(widget), box)) return TRUE;
    const int width = *static_cast<const int*>(data);
    gint request = -1;
    g_object_get(widget, "width-request", &request, nullptr);
    // An unset request is -1, so with a width of 420 both -1 and 300 become 420, while 500 stays.
    if (request < width) g_object_set(widget, "width-request", width, nullptr);
    // TRUE keeps the hook installed; FALSE would remove it after one emission.
    return TRUE;
}

// A toolkit dialog of the wanted type being shown gets the wanted title.
gboolean RetitleDialog(GSignalInvocationHint*, guint count, const GValue* params, gpointer data) {
    if (count < 1 || !G_VALUE_HOLDS_OBJECT(&params[0])) return TRUE;
    GObject* widget = static_cast<GObject*>(g_value_get_object(&params[0]));
    const auto* wanted = static_cast<const ToolkitDialogTitle::Wanted*>(data);
    const GType type = g_type_from_name(wanted->typeName);
    if (!widget || type == 0 || !g_type_is_a(G_OBJECT_TYPE(widget), type)) return TRUE;
    g_object_set(widget, "title", wanted->title.c_str(), nullptr);
    return TRUE;
}

}  // namespace

int CaptionRoom(const wxString& caption) {
    if (caption.empty()) return 0;
    wxScreenDC dc;
    dc.SetFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT).Bold());
    // A caption 200 pixels wide gives 312.
    return dc.GetTextExtent(caption).x + kTitleBarButtons;
}

MessageBoxWidth::MessageBoxWidth(int width) : width_(width) {
    const GType widget = g_type_from_name("GtkWidget");
    // Without a hook, hook_ stays 0 and the destructor does nothing.
    if (widget == 0 || width_ <= 0) return;
    signal_ = g_signal_lookup("show", widget);
    if (signal_ != 0)
        hook_ = g_signal_add_emission_hook(signal_, 0, WidenMessageBox, &width_, nullptr);
}

MessageBoxWidth::~MessageBoxWidth() {
    if (hook_ != 0) g_signal_remove_emission_hook(signal_, hook_);
}

// Only the pointer typeName is kept, so its string must outlive this object; the title is copied
// as UTF-8.
ToolkitDialogTitle::ToolkitDialogTitle(const char* typeName, const wxString& title)
    : wanted_{typeName, std::string(title.utf8_str())} {
    const GType widget = g_type_from_name("GtkWidget");
    if (widget == 0 || title.empty()) return;
    signal_ = g_signal_lookup("show", widget);
    if (signal_ != 0)
        hook_ = g_signal_add_emission_hook(signal_, 0, RetitleDialog, &wanted_, nullptr);
}

ToolkitDialogTitle::~ToolkitDialogTitle() {
    // After this no callback can reach wanted_, which is about to be destroyed.
    if (hook_ != 0) g_signal_remove_emission_hook(signal_, hook_);
}

}  // namespace wxhost
