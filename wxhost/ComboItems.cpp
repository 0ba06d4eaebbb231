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
using ColumnCount = gint (*)(void* model);
using NewStore = void* (*)(gint columns, GType* types);
using StyleContext = void* (*)(void* widget);
using AddProvider = void (*)(void* context, void* provider, guint priority);
using NewCss = void* (*)();
using LoadCss = gboolean (*)(void* provider, const gchar* data, gssize length, GError** error);

struct StoreCalls {
    InsertWithValues insert = nullptr;
    ColumnType columnType = nullptr;
    GType store = 0;
    SetModel setModel = nullptr;
    BinChild binChild = nullptr;
    SetFitModel setFitModel = nullptr;
    PreferredHeight preferredHeight = nullptr;
    GType cellView = 0;
    ColumnCount columnCount = nullptr;
    NewStore newStore = nullptr;
    StyleContext styleContext = nullptr;
    AddProvider addProvider = nullptr;
    void* listLook = nullptr;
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
        c.columnCount =
            reinterpret_cast<ColumnCount>(dlsym(RTLD_DEFAULT, "gtk_tree_model_get_n_columns"));
        c.newStore = reinterpret_cast<NewStore>(dlsym(RTLD_DEFAULT, "gtk_list_store_newv"));
        c.styleContext =
            reinterpret_cast<StyleContext>(dlsym(RTLD_DEFAULT, "gtk_widget_get_style_context"));
        c.addProvider =
            reinterpret_cast<AddProvider>(dlsym(RTLD_DEFAULT, "gtk_style_context_add_provider"));
        auto newCss = reinterpret_cast<NewCss>(dlsym(RTLD_DEFAULT, "gtk_css_provider_new"));
        auto loadCss =
            reinterpret_cast<LoadCss>(dlsym(RTLD_DEFAULT, "gtk_css_provider_load_from_data"));
        if (newCss && loadCss) {
            c.listLook = newCss();
            static const char css[] = "combobox { -GtkComboBox-appears-as-list: 1; }";
            if (c.listLook && !loadCss(c.listLook, css, -1, nullptr)) c.listLook = nullptr;
        }
        return c;
    }();
    return calls;
}

// Gives the combo an empty store with the columns of `model` in its place; null where there is
// nothing to fill or the calls are missing.
GObject* Detach(const StoreCalls& calls, GObject* widget, GObject* model, std::size_t count) {
    if (count == 0 || !calls.setModel || !calls.columnCount || !calls.newStore) return nullptr;
    const gint columns = calls.columnCount(model);
    if (columns <= 0) return nullptr;
    std::vector<GType> types(static_cast<std::size_t>(columns));
    for (gint i = 0; i < columns; ++i)
        types[static_cast<std::size_t>(i)] = calls.columnType(model, i);
    auto* standIn = static_cast<GObject*>(calls.newStore(columns, types.data()));
    if (!standIn) return nullptr;
    calls.setModel(widget, standIn);
    return standIn;
}

// A combo's popup menu makes a menu item for each entry, at the fill; a list this long pops up
// as a scrolled list instead, which makes no widget per entry.
constexpr std::size_t kMenuEntries = 100;

void ShowAsList(const StoreCalls& calls, GObject* widget) {
    if (!calls.listLook || !calls.styleContext || !calls.addProvider) return;
    if (g_object_get_data(widget, "veltrano-list-look")) return;
    g_object_set_data(widget, "veltrano-list-look", widget);
    // Above the theme; the combo changes its popup when its style is updated, here at once
    // (while it shows the empty stand-in store).
    calls.addProvider(calls.styleContext(widget), calls.listLook, 800);
    g_signal_emit_by_name(widget, "style-updated");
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
        // Taken from the combo while it is filled: the combo's popup menu follows every row
        // inserted into a store it shows (a menu item made for each, in a search of the
        // others); given the filled store, it makes its list in one pass. The combo is given
        // an empty store of the same columns meanwhile, not none: with none its menu keeps
        // following the old store.
        GObject* standIn = Detach(calls, widget, model, items.size());
        if (standIn && items.size() > kMenuEntries) ShowAsList(calls, widget);
        for (const std::string& item : items) calls.insert(model, nullptr, -1, 0, item.c_str(), -1);
        if (standIn) {
            calls.setModel(widget, model);
            g_object_unref(standIn);
        }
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

int PopsUpAsList(wxChoice* combo) {
    using StyleGet = void (*)(void* widget, const char* first, ...);
    static const auto get = reinterpret_cast<StyleGet>(dlsym(RTLD_DEFAULT, "gtk_widget_style_get"));
    if (!combo || !get || !combo->GetHandle()) return -1;
    gboolean asList = FALSE;
    get(combo->GetHandle(), "appears-as-list", &asList, nullptr);
    return asList ? 1 : 0;
}

}  // namespace wxhost
