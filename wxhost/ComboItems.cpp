#include "wxhost/ComboItems.h"

#include <dlfcn.h>
#include <glib-object.h>

#include <algorithm>

#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/fontutil.h>

namespace wxhost {

namespace {

// The two list-store calls, looked up in the toolkit the program already runs on (its headers
// are not part of the build).
using InsertWithValues = void (*)(void* store, void* iter, gint position, ...);
using ColumnType = GType (*)(void* model, gint column);

using SetModel = void (*)(void* combo, void* model);
using BinChild = void* (*)(void* bin);
using SetFitModel = void (*)(void* cellView, gboolean fit);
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

// An empty store with the columns of `model`; null where the calls are missing.
GObject* EmptyStoreLike(const StoreCalls& calls, GObject* model) {
    if (!calls.columnCount || !calls.newStore) return nullptr;
    const gint columns = calls.columnCount(model);
    if (columns <= 0) return nullptr;
    std::vector<GType> types(static_cast<std::size_t>(columns));
    for (gint i = 0; i < columns; ++i)
        types[static_cast<std::size_t>(i)] = calls.columnType(model, i);
    return static_cast<GObject*>(calls.newStore(columns, types.data()));
}

// A combo's popup menu makes a menu item for each entry, at the fill; a list this long pops up
// as a scrolled list instead, which makes no widget per entry.
constexpr std::size_t kMenuEntries = 100;

void ShowAsList(const StoreCalls& calls, GObject* widget) {
    if (!calls.listLook || !calls.styleContext || !calls.addProvider) return;
    if (g_object_get_data(widget, "veltrano-list-look")) return;
    g_object_set_data(widget, "veltrano-list-look", widget);
    // Above the theme; the combo changes its popup when its style is updated, here at once
    // (while it shows an empty store: the new popup has no rows to take over).
    calls.addProvider(calls.styleContext(widget), calls.listLook, 800);
    g_signal_emit_by_name(widget, "style-updated");
}

// The widget a combo pops up: in the list look a tree view in a window of its own, which takes
// none of the combo's style (the toolkit found through the combo's popup accessible, the one
// public way to it).
void* PopupWidget(void* combo) {
    using GetAccessible = void* (*)(void* combo);
    using AccessibleWidget = void* (*)(void* accessible);
    static const auto accessible =
        reinterpret_cast<GetAccessible>(dlsym(RTLD_DEFAULT, "gtk_combo_box_get_popup_accessible"));
    static const auto widgetOf =
        reinterpret_cast<AccessibleWidget>(dlsym(RTLD_DEFAULT, "gtk_accessible_get_widget"));
    if (!accessible || !widgetOf) return nullptr;
    void* a = accessible(combo);
    return a ? widgetOf(a) : nullptr;
}

void* PopupList(void* combo) {
    static const GType treeView = g_type_from_name("GtkTreeView");
    void* popup = PopupWidget(combo);
    return popup && treeView != 0 && g_type_is_a(G_OBJECT_TYPE(popup), treeView) ? popup : nullptr;
}

// The rows of a combo's popped-up list in the combo's own font (the dialog's), not the
// desktop's larger one, which made a long list's rows taller than the lists they belong to.
void ListTakesFont(wxChoice* combo) {
    using OverrideFont = void (*)(void* widget, const void* description);
    static const auto overrideFont =
        reinterpret_cast<OverrideFont>(dlsym(RTLD_DEFAULT, "gtk_widget_override_font"));
    void* list = PopupList(combo->GetHandle());
    const wxNativeFontInfo* info = combo->GetFont().GetNativeFontInfo();
    if (overrideFont && list && info && info->description) overrideFont(list, info->description);
}

bool SameColumns(const StoreCalls& calls, GObject* a, GObject* b) {
    const gint columns = calls.columnCount(a);
    if (columns != calls.columnCount(b)) return false;
    for (gint i = 0; i < columns; ++i)
        if (calls.columnType(a, i) != calls.columnType(b, i)) return false;
    return true;
}

}  // namespace

ComboStores::~ComboStores() {
    for (const Kept& k : kept_) g_object_unref(static_cast<GObject*>(k.store));
}

void* ComboStores::Find(const std::vector<std::string>& items) {
    // A store no list shows any more is let go (a list refilled with other entries left it).
    for (std::size_t i = kept_.size(); i-- > 0;) {
        auto* store = static_cast<GObject*>(kept_[i].store);
        if (store->ref_count > 1) continue;
        g_object_unref(store);
        kept_.erase(kept_.begin() + static_cast<std::ptrdiff_t>(i));
    }
    for (const Kept& k : kept_)
        if (k.items == items) return k.store;
    return nullptr;
}

bool ComboStores::Holds(const void* store) const {
    return std::any_of(kept_.begin(), kept_.end(),
                       [store](const Kept& k) { return k.store == store; });
}

void ComboStores::Keep(const std::vector<std::string>& items, void* store) {
    g_object_ref(static_cast<GObject*>(store));
    kept_.push_back({items, store});
}

bool FillComboItems(wxChoice* combo, const std::vector<std::string>& items, ComboStores* shared) {
    const StoreCalls& calls = Calls();
    if (!combo || !calls.insert || !calls.columnType || calls.store == 0) return false;
    auto* widget = reinterpret_cast<GObject*>(combo->GetHandle());
    if (!widget) return false;
    GObject* model = nullptr;
    g_object_get(widget, "model", &model, nullptr);
    if (!model) return false;
    const bool fits = g_type_is_a(G_OBJECT_TYPE(model), calls.store) &&
                      calls.columnType(model, 0) == G_TYPE_STRING;
    if (!fits) {
        g_object_unref(model);
        return false;
    }
    const bool swaps = calls.setModel && calls.columnCount && calls.newStore;
    // Only a drop-down list shares its store: a combo with an edit field is left its own.
    if (!swaps || dynamic_cast<wxComboBox*>(combo)) shared = nullptr;
    // A store of the combo's own is emptied the toolkit's way (which also forgets what the
    // toolkit keeps for each entry); a shared one stays as the other lists show it.
    const bool ownStore = !shared || !shared->Holds(model);
    if (ownStore) combo->Clear();
    if (items.empty() && ownStore) {
        g_object_unref(model);
        return true;
    }
    // The entries go into a store no combo shows: the combo's popup follows every row inserted
    // into a store it shows (a menu item made for each, in a search of the others); given the
    // filled store, it makes its list in one pass.
    GObject* fresh = nullptr;
    if (void* kept = shared ? shared->Find(items) : nullptr) {
        fresh = static_cast<GObject*>(kept);
        if (!SameColumns(calls, fresh, model)) fresh = nullptr;
        if (fresh) g_object_ref(fresh);
    }
    if (!fresh) {
        fresh = swaps ? EmptyStoreLike(calls, model) : nullptr;
        if (!fresh) {
            // No store to swap in (then none is shared either): filled in place.
            for (const std::string& item : items)
                calls.insert(model, nullptr, -1, 0, item.c_str(), -1);
            g_object_unref(model);
            return true;
        }
        for (const std::string& item : items) calls.insert(fresh, nullptr, -1, 0, item.c_str(), -1);
        if (shared) shared->Keep(items, fresh);
    }
    if (items.size() > kMenuEntries && !g_object_get_data(widget, "veltrano-list-look")) {
        // The popup changes while the combo shows no rows.
        if (!ownStore) {
            if (GObject* empty = EmptyStoreLike(calls, model)) {
                calls.setModel(widget, empty);
                g_object_unref(empty);
            }
        }
        ShowAsList(calls, widget);
        ListTakesFont(combo);
    }
    calls.setModel(widget, fresh);
    g_object_unref(fresh);
    g_object_unref(model);
    return true;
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

namespace {

// Adds the style to the screen, above the theme, once per style: a widget's own style does not
// reach the parts inside it. False when the toolkit's calls are missing.
bool AddScreenStyle(const char* css) {
    using DefaultScreen = void* (*)();
    using AddForScreen = void (*)(void* screen, void* provider, guint priority);
    const auto screen =
        reinterpret_cast<DefaultScreen>(dlsym(RTLD_DEFAULT, "gdk_screen_get_default"));
    const auto add = reinterpret_cast<AddForScreen>(
        dlsym(RTLD_DEFAULT, "gtk_style_context_add_provider_for_screen"));
    const auto newCss = reinterpret_cast<NewCss>(dlsym(RTLD_DEFAULT, "gtk_css_provider_new"));
    const auto loadCss =
        reinterpret_cast<LoadCss>(dlsym(RTLD_DEFAULT, "gtk_css_provider_load_from_data"));
    if (!screen || !add || !newCss || !loadCss || !screen()) return false;
    void* provider = newCss();
    if (!provider || !loadCss(provider, css, -1, nullptr)) return false;
    add(screen(), provider, 800);
    return true;
}

// Names the widget for a style added to the screen.
void NameForStyle(wxWindow* window, const char* name) {
    using SetName = void (*)(void* widget, const char* name);
    static const auto setName =
        reinterpret_cast<SetName>(dlsym(RTLD_DEFAULT, "gtk_widget_set_name"));
    if (window && setName && window->GetHandle()) setName(window->GetHandle(), name);
}

}  // namespace

void CompactClosedBox(wxWindow* combo) {
    // One style for every compact box.
    static const bool styled = AddScreenStyle(
        "#veltrano-closed-box button, #veltrano-closed-box entry {"
        " min-height: 0; padding-top: 0; padding-bottom: 0; }"
        "#veltrano-closed-box arrow { min-height: 10px; min-width: 10px; }");
    if (styled) NameForStyle(combo, "veltrano-closed-box");
}

void CompactPictureButton(wxWindow* button) {
    static const bool styled =
        AddScreenStyle("#veltrano-picture-button { min-width: 0; min-height: 0; padding: 0; }");
    if (styled) NameForStyle(button, "veltrano-picture-button");
}

int PopsUpAsList(wxChoice* combo) {
    using StyleGet = void (*)(void* widget, const char* first, ...);
    static const auto get = reinterpret_cast<StyleGet>(dlsym(RTLD_DEFAULT, "gtk_widget_style_get"));
    if (!combo || !get || !combo->GetHandle()) return -1;
    gboolean asList = FALSE;
    get(combo->GetHandle(), "appears-as-list", &asList, nullptr);
    return asList ? 1 : 0;
}

void* NativeStore(wxChoice* combo) {
    if (!combo || !combo->GetHandle()) return nullptr;
    GObject* model = nullptr;
    g_object_get(reinterpret_cast<GObject*>(combo->GetHandle()), "model", &model, nullptr);
    if (model) g_object_unref(model);  // the combo keeps it
    return model;
}

std::string PopupListFont(wxChoice* combo) {
    using StyleContext = void* (*)(void* widget);
    using ContextGet = void (*)(void* context, int state, const char* first, ...);
    using ToString = char* (*)(const void* description);
    using FreeDescription = void (*)(void* description);
    static const auto context =
        reinterpret_cast<StyleContext>(dlsym(RTLD_DEFAULT, "gtk_widget_get_style_context"));
    static const auto get =
        reinterpret_cast<ContextGet>(dlsym(RTLD_DEFAULT, "gtk_style_context_get"));
    static const auto toString =
        reinterpret_cast<ToString>(dlsym(RTLD_DEFAULT, "pango_font_description_to_string"));
    static const auto freeDescription =
        reinterpret_cast<FreeDescription>(dlsym(RTLD_DEFAULT, "pango_font_description_free"));
    void* list = combo && combo->GetHandle() ? PopupList(combo->GetHandle()) : nullptr;
    if (!list || !context || !get || !toString || !freeDescription) return {};
    void* description = nullptr;
    get(context(list), 0, "font", &description, nullptr);
    if (!description) return {};
    char* text = toString(description);
    std::string out = text ? text : "";
    g_free(text);
    freeDescription(description);
    return out;
}

}  // namespace wxhost
