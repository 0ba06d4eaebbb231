// What a page switch of a dialog costs in the real wx host: every list of the page emptied and
// filled again one entry at a time, as the costing dialog fills its price lists, until the
// native controls hold what the dialog model holds (the focus moved to the first list brings
// them up to date). Six lists: two drop-down lists, two editable combos, two list boxes.
//
// Needs an X display: xvfb-run -a build/bench/dialog_host_bench
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "platform/text/Format.h"
#include "platform/ui/App.h"
#include "platform/ui/Dialog.h"
#include "wxhost/WxHost.h"

namespace {

namespace res = platform::res;
namespace st = platform::res::style;
namespace ui = platform::ui;

constexpr int kFirstList = 1000, kLists = 6;

res::DialogTemplate PageTemplate() {
    res::DialogTemplate t;
    t.id = 950;
    t.caption = "Page switch";
    t.cx = 400;
    t.cy = 200;
    for (int i = 0; i < kLists; ++i) {
        res::ControlTemplate c;
        c.id = kFirstList + i;
        c.kind = i < 4 ? res::ControlKind::ComboBox : res::ControlKind::ListBox;
        c.style = st::TabStop | (i < 2 ? st::DropDownList : 0u) | (i >= 4 ? st::VScroll : 0u);
        c.x = 10 + (i % 3) * 130;
        c.y = 10 + (i / 3) * 90;
        c.cx = 120;
        c.cy = 80;
        t.controls.push_back(c);
    }
    res::ControlTemplate ok;
    ok.id = 1;
    ok.kind = res::ControlKind::Button;
    ok.text = "OK";
    ok.x = 340, ok.y = 180, ok.cx = 50, ok.cy = 14;
    ok.style = st::TabStop | st::DefaultButton;
    t.controls.push_back(ok);
    return t;
}

class PageDialog : public ui::Dialog {
  public:
    explicit PageDialog(const res::DialogTemplate& t) : Dialog(t) {}

    // The lists filled again with the entries they held (as the costing dialog's page
    // switch does), or with other entries each time (variant).
    void SwitchPage(int entries, int variant) {
        for (int i = 0; i < kLists; ++i) {
            const int id = kFirstList + i;
            ResetContent(id);
            for (int e = 0; e < entries; ++e)
                AddString(id,
                          platform::text::Format("Print entry %d/%d, 350 x 500 mm", e, variant));
            SetCurSel(id, entries / 2);
        }
        GotoControl(kFirstList);
        GotoControl(1);
    }

  protected:
    // The first paint comes once the host's window of the dialog stands: the benchmarks run
    // there, and the dialog ends.
    void OnPaint(platform::gfx::Canvas&) override {
        if (ran_) return;
        ran_ = true;
        current = this;
        benchmark::RunSpecifiedBenchmarks();
        current = nullptr;
        EndDialog(ui::kOk);
    }

  public:
    static PageDialog* current;

  private:
    bool ran_ = false;
};

PageDialog* PageDialog::current = nullptr;

// The same entries again: the page switch of the costing dialog.
void BM_PageSwitch(benchmark::State& state) {
    const int entries = static_cast<int>(state.range(0));
    PageDialog::current->SwitchPage(entries, 0);
    for (auto _ : state) PageDialog::current->SwitchPage(entries, 0);
    state.SetItemsProcessed(state.iterations() * entries * kLists);
}
BENCHMARK(BM_PageSwitch)
    ->Arg(100)
    ->Arg(300)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(0.5);

// Other entries every time: every native list is filled anew, as when a dialog opens.
void BM_NewEntries(benchmark::State& state) {
    const int entries = static_cast<int>(state.range(0));
    int variant = 1;
    for (auto _ : state) PageDialog::current->SwitchPage(entries, ++variant);
    state.SetItemsProcessed(state.iterations() * entries * kLists);
}
BENCHMARK(BM_NewEntries)
    ->Arg(100)
    ->Arg(300)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(0.5);

class BenchApp : public ui::App {
  public:
    bool InitInstance() override {
        const res::DialogTemplate t = PageTemplate();
        PageDialog dialog(t);
        dialog.DoModal();
        return false;
    }
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    wxhost::WxHost host(argc, argv);
    if (!host.Started()) {
        std::fprintf(stderr, "dialog_host_bench: no display; run it under xvfb-run\n");
        return 0;
    }
    ui::SetCurrentHost(&host);
    int code = 0;
    {
        BenchApp app;
        code = host.Run(app);
    }
    ui::SetCurrentHost(nullptr);
    return code;
}
