#pragma once
#include <string>
#include <vector>

#include "platform/ui/Command.h"

namespace platform::io {
class Archive;
}

namespace platform::ui {

class View;
class DocTemplate;
class DocManager;
class ChildFrame;

// File > Close, Save and Save As, which a document binds: the Polish menu's ids here; a program
// with an English menu binds the English ones in its document.
inline constexpr res::CommandIds FileClose{57602, 57611}, FileSave{57603, 57613},
    FileSaveAs{57604, 57614};

// A document: contents that load from and store to an archive, a title and path, the
// modified flag and its views. Created and destroyed by the DocManager.
class Document : public CmdTarget {
  public:
    Document();
    ~Document() override;

    // Loads (archive in load mode) or stores the contents.
    virtual void Serialize(io::Archive& archive);
    // A new empty document: DeleteContents, clear the modified flag. False cancels New.
    virtual bool OnNewDocument();
    // Reads the file: DeleteContents, then Serialize from a read-only file. File and archive
    // errors are thrown to the caller (the manager reports them); false means the override
    // has already told the user.
    virtual bool OnOpenDocument(const std::string& path);
    // Writes the file through a temporary file in the same folder renamed over the target, so
    // a failed save keeps the old file. Errors are thrown to the caller.
    virtual bool OnSaveDocument(const std::string& path);
    // Empties the contents before a load and before the document goes.
    virtual void DeleteContents() {}
    // Asks "Save changes to <title>?" (in the framework's language) when modified: Yes saves
    // (false when the save failed or was cancelled), No goes on, Cancel returns false.
    virtual bool SaveModified();

    const std::string& Title() const { return title_; }
    virtual void SetTitle(std::string title);
    const std::string& PathName() const { return path_; }
    // Sets the path (Windows form); the title becomes the file name with its extension.
    void SetPathName(const std::string& path, bool addToMru = true);

    bool IsModified() const { return modified_; }
    void SetModifiedFlag(bool modified = true) { modified_ = modified; }

    const std::vector<View*>& Views() const { return views_; }
    View* GetFirstView() const { return views_.empty() ? nullptr : views_.front(); }
    // Every view except the sender gets OnUpdate(sender, hint).
    void UpdateAllViews(View* sender, long hint = 0);

    DocTemplate* Template() const { return template_; }
    DocManager* Manager() const { return manager_; }

  protected:
    // The framework's file commands; programs bind their English ids to these too.
    void OnFileSave();
    void OnFileSaveAs();
    void OnFileClose();

  private:
    friend class DocManager;
    friend class View;
    void AddView(View* view);
    void RemoveView(View* view);

    std::string title_;
    std::string path_;
    bool modified_ = false;
    std::vector<View*> views_;
    DocTemplate* template_ = nullptr;
    DocManager* manager_ = nullptr;
};

// The file name part of a Windows-form path ("C:\a\box.veltra" -> "box.veltra").
std::string FileNameOfPath(const std::string& path);

}  // namespace platform::ui
