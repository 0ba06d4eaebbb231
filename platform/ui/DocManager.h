#pragma once
#include <exception>
#include <memory>
#include <string>
#include <vector>

namespace platform::ui {

class DocTemplate;
class Document;
class ChildFrame;
class MainFrame;
class View;
class RecentFileList;

// Opens, saves and closes documents: New with untitled numbering, Open through the file
// dialog or by path, Save and Save As, Close with the save prompt, drag-and-drop open, the
// recent-file list. Owns the documents with their frames and views; errors of loading and
// saving are reported here with a message box and leave nothing half done.
class DocManager {
  public:
    DocManager();
    ~DocManager();
    DocManager(const DocManager&) = delete;
    DocManager& operator=(const DocManager&) = delete;

    void AddTemplate(std::unique_ptr<DocTemplate> docTemplate);
    DocTemplate* Template(int index = 0) const;  // nullptr when absent
    int TemplateCount() const { return static_cast<int>(templates_.size()); }

    // The frame new child frames join (may be nullptr: documents then have frames nobody
    // shows) and the list Open and Save add to (may be nullptr).
    void SetMainFrame(MainFrame* frame) { frame_ = frame; }
    MainFrame* Frame() const { return frame_; }
    void SetRecentFiles(RecentFileList* list) { recent_ = list; }
    RecentFileList* RecentFiles() const { return recent_; }

    // File > New: a document titled "Veltrano<n>" with its frame and view, activated.
    Document* NewDocument();
    // File > Open: the file dialog, then OpenDocumentFile. nullptr when cancelled or failed.
    Document* OpenDocument();
    // Opens the file; a file already open activates its frame and returns its document. On
    // failure the error is reported and nothing stays open.
    Document* OpenDocumentFile(const std::string& path, bool addToMru = true);
    // Each dropped file is opened in turn; returns the documents opened or activated.
    std::vector<Document*> OpenDroppedFiles(const std::vector<std::string>& paths);

    // File > Save: an untitled document, or a path that is not on disk, goes through Save As
    // proposing that path. False when cancelled or failed (the document stays modified).
    bool Save(Document& document);
    // File > Save As: the file dialog with the overwrite prompt, then the save.
    bool SaveAs(Document& document);
    // Writes the document to path (the save proper): reports a failure, keeps the old file
    // and the modified flag. On success the path, title and recent list follow path.
    bool SaveTo(Document& document, const std::string& path);

    // Another frame of an open document showing the view, shown and initialised; activated
    // when asked, else the active frame stays. The frame is the document's until it or the
    // document closes. nullptr when the document is not open here.
    ChildFrame* AddFrame(Document& document, std::unique_ptr<ChildFrame> frame,
                         std::unique_ptr<View> view, bool activate = true);

    // Asks to save a modified document, then closes it. False when the user cancelled.
    bool CloseDocument(Document& document);
    // Closes one frame of a document; its last frame closes the document (with the prompt), and
    // so does the last one that is not a companion (ChildFrame::IsCompanion).
    bool CloseFrame(ChildFrame& frame);
    // Closes without asking.
    void DestroyDocument(Document& document);
    // Asks for every modified document; false as soon as one is cancelled.
    bool SaveAllModified();
    void CloseAllDocuments();
    // SaveAllModified, then CloseAllDocuments.
    bool CloseAll();

    std::vector<Document*> Documents() const;
    int DocumentCount() const { return static_cast<int>(docs_.size()); }
    // The open document with this path, or nullptr.
    Document* FindDocument(const std::string& path) const;
    std::vector<ChildFrame*> FramesOf(const Document& document) const;

  private:
    struct OpenDoc {
        std::unique_ptr<Document> doc;
        std::vector<std::unique_ptr<ChildFrame>> frames;
    };
    OpenDoc* Find(const Document& document);
    std::unique_ptr<ChildFrame> MakeFrame(DocTemplate& docTemplate, Document& document);
    void ShowFrame(ChildFrame& frame);
    void DetachFrame(ChildFrame& frame);
    void ReportOpenError(const std::exception_ptr& error, const std::string& path);
    void ReportSaveError(const std::exception_ptr& error, const std::string& path);

    std::vector<std::unique_ptr<DocTemplate>> templates_;
    std::vector<OpenDoc> docs_;
    MainFrame* frame_ = nullptr;
    RecentFileList* recent_ = nullptr;
};

}  // namespace platform::ui
