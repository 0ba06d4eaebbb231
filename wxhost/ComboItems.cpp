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

struct StoreCalls {
    InsertWithValues insert = nullptr;
    ColumnType columnType = nullptr;
    GType store = 0;
};

const StoreCalls& Calls() {
    static const StoreCalls calls = [] {
        StoreCalls c;
        c.insert = reinterpret_cast<InsertWithValues>(
            dlsym(RTLD_DEFAULT, "gtk_list_store_insert_with_values"));
        c.columnType =
            reinterpret_cast<ColumnType>(dlsym(RTLD_DEFAULT, "gtk_tree_model_get_column_type"));
        c.store = g_type_from_name("GtkListStore");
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
        for (const std::string& item : items) calls.insert(model, nullptr, -1, 0, item.c_str(), -1);
    }
    g_object_unref(model);
    return fits;
}

}  // namespace wxhost
