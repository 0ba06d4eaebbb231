#include "wxhost/ComboItems.h"

#include <dlfcn.h>
#include <glib-object.h>

#include <wx/choice.h>

namespace wxhost {

namespace {

// The two list-store calls, looked up in the toolkit the program already runs on (its headers
// are not part of the build).
using InsertWithValues = void (*)(void* store, void* iter, gint position, ...);
using ColumnType = GType (*)(void* model, gint column);

using SetModel = void (*)(void* combo, void* model);
using BinChild = void* (*)(void* bin);
using SetFitModel = void (*)(void* cellView, gboolean fit);
using PreferredHeight = void (*)(void* widget, gint* minimum, gint* natural);

struct StoreCalls {
    InsertWithValues insert = nullptr;
    ColumnType columnType = nullptr;
    GType store = 0;
    SetModel setModel = nullptr;
    BinChild binChild = nullptr;
    SetFitModel setFitModel = nullptr;
    PreferredHeight preferredHeight = nullptr;
    GType cellView = 0;
};

const StoreCalls& Calls() {
    static const StoreCalls calls = [] {
        StoreCalls c;
        c.insert = reinterpret_cast<InsertWithValues>(
            dlsym(RTLD_DEFAULT, "gtk_list_store_insert_with_values"));
        c.columnType =
            reinterpret_cast<ColumnType>(dlsym(RTLD_DEFAULT, "gtk_tree_model_get_column_type"));
        c.store = g_type_from_name("GtkListStore");
        c.setModel = reinterpret_cast<SetModel>(dlsym(RTLD_DEFAULT, "gtk_combo_box_set_model"));
        c.binChild = reinterpret_cast<BinChild>(dlsym(RTLD_DEFAULT, "gtk_bin_get_child"));
        c.setFitModel =
            reinterpret_cast<SetFitModel>(dlsym(RTLD_DEFAULT, "gtk_cell_view_set_fit_model"));
        c.preferredHeight = reinterpret_cast<PreferredHeight>(
            dlsym(RTLD_DEFAULT, "gtk_widget_get_preferred_height"));
        return c;
    }();
    return calls;
}

}  // namespace

bool FillComboItems(wxChoice* combo, const std::vector<std::string>& items) {
    const StoreCalls& calls = Calls();
    if (!combo || !calls.insert || !calls.columnType || calls.store == 0) return false;
    auto* widget = reinterpret_cast<GObject*>(combo->GetHandle());
    if (!widget) return false;
    GObject* model = nullptr;
    g_object_get(widget, "model", &model, nullptr);
    if (!model) return false;
    const bool fits = g_type_is_a(G_OBJECT_TYPE(model), calls.store) &&
                      calls.columnType(model, 0) == G_TYPE_STRING;
    if (fits) {
        combo->Clear();
        // Taken from the combo while it is filled: the combo's list follows every row inserted
        // into a store it shows (a menu item made for each, in a search of the others); given
        // the filled store, it makes its list in one pass.
        if (calls.setModel && !items.empty()) calls.setModel(widget, nullptr);
        for (const std::string& item : items) calls.insert(model, nullptr, -1, 0, item.c_str(), -1);
        if (calls.setModel && !items.empty()) calls.setModel(widget, model);
    }
    g_object_unref(model);
    return fits;
}

void MeasureShownEntryOnly(wxChoice* combo) {
    const StoreCalls& calls = Calls();
    if (!combo || !calls.binChild || !calls.setFitModel) return;
    void* widget = combo->GetHandle();
    if (!widget) return;
    // The type is registered once the first combo exists.
    static const GType cellView = g_type_from_name("GtkCellView");
    void* child = calls.binChild(widget);
    if (child && cellView != 0 && g_type_is_a(G_OBJECT_TYPE(child), cellView))
        calls.setFitModel(child, FALSE);
}

int ClosedComboHeight(wxChoice* combo) {
    const StoreCalls& calls = Calls();
    if (!combo || !calls.preferredHeight || !combo->GetHandle()) return 0;
    gint minimum = 0, natural = 0;
    calls.preferredHeight(combo->GetHandle(), &minimum, &natural);
    return natural;
}

}  // namespace wxhost
