#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/res/Resources.h"

namespace platform::ui {

class MainFrame;

using res::CommandIds;

// The state of one menu item, toolbar button or status pane, as an update handler decides it.
struct CmdUI {
    res::CommandId id = 0;
    bool enabled = false;
    bool checked = false;
    bool handled = false;   // some target of the chain decided the state
    bool checkSet = false;  // SetCheck ran: otherwise a button keeps the check the code gave it
    std::optional<std::string> text;

    void Enable(bool on = true) { enabled = on; }
    void SetCheck(bool on = true) {
        checked = on;
        checkSet = true;
    }
    void SetText(std::string t) { text = std::move(t); }
};

// Something that handles commands: its own map of ids to handlers and update handlers.
class CmdTarget {
  public:
    using Handler = std::function<void()>;
    using RangeHandler = std::function<void(res::CommandId)>;
    using Update = std::function<void(CmdUI&)>;

    CmdTarget() = default;
    virtual ~CmdTarget();
    CmdTarget(const CmdTarget&) = delete;
    CmdTarget& operator=(const CmdTarget&) = delete;

    // Binds a handler and an optional update handler; an empty handler with an update handler
    // only decides the state (status panes). A later binding of the same id replaces it.
    void On(res::CommandId id, Handler handler, Update update = {});
    // Binds both ids of a command to one handler (the English id only when it differs and is
    // not 0).
    void On(CommandIds ids, Handler handler, Update update = {});
    // Every id of first..last inclusive; the handler receives the id.
    void OnRange(res::CommandId first, res::CommandId last, RangeHandler handler,
                 Update update = {});

    // Runs the bound handler; false when this target has none for the id.
    virtual bool OnCommand(res::CommandId id);
    // Decides the state when this target binds the id: an update handler decides (starting
    // from enabled when there is a handler), a handler alone enables. False: not bound here.
    virtual bool OnUpdate(CmdUI& ui);

    // Whether the target handles the id: bound here, or (a target that passes commands on)
    // bound where it passes them.
    virtual bool Binds(res::CommandId id) const;

  private:
    struct Entry {
        RangeHandler handler;
        Update update;
    };
    struct RangeEntry {
        res::CommandId first = 0, last = 0;
        Entry entry;
    };
    const Entry* Find(res::CommandId id) const;

    std::map<res::CommandId, Entry> entries_;
    std::vector<RangeEntry> ranges_;
};

// Runs fn inside the guard every handler runs in: an escaped std::exception is reported through
// CurrentHost().ReportException and the program goes on. False when fn threw.
bool RunGuarded(const std::function<void()>& fn);

// Routes commands along a chain of targets: view, document, child frame, main frame,
// application. The main frame gives the chain from its active child at every use.
class CommandRouter {
  public:
    using ChainSource = std::function<std::vector<CmdTarget*>()>;

    void SetChain(std::vector<CmdTarget*> chain);
    void SetChainSource(ChainSource source);
    std::vector<CmdTarget*> Chain() const;

    // Runs the first handler of the chain inside the guard; true when a handler ran (also
    // when it threw and was reported).
    bool Execute(res::CommandId id);
    // The first target that binds the id decides; no target: disabled.
    void Update(CmdUI& ui) const;
    bool IsEnabled(res::CommandId id) const;
    bool IsChecked(res::CommandId id) const;

    // The frame whose menu, toolbars and status panes IdleUpdate refreshes.
    void AttachFrame(MainFrame* frame) { frame_ = frame; }
    // The idle pass of the attached frame (MainFrame::IdleUpdate): menu items, toolbar
    // buttons and status panes are refreshed, and the host hears of it only when something
    // changed. True when something changed.
    bool IdleUpdate();
    // The refresh alone, without telling the host; true when any state changed.
    bool RefreshFrame();

  private:
    std::vector<CmdTarget*> chain_;
    ChainSource source_;
    MainFrame* frame_ = nullptr;
};

}  // namespace platform::ui
