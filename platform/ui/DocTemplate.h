#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/res/Resources.h"

namespace platform::ui {

class Document;
class ChildFrame;
class View;

// The document strings of a template.
struct DocStrings {
    std::string docName = "Veltra";                      // the document kind
    std::string fileNewName = "Veltrano";                // untitled documents: "Veltrano1", ...
    std::string filterName = "Veltra Files (*.veltra)";  // the file dialogs' filter name
    std::string filterExt = ".veltra";                   // with the dot
    std::string regFileTypeId = "Veltrano.Document";
    std::string regFileTypeName = "Veltrano Project";
};

// The title of the n-th untitled document of a template: file-new name and running number.
std::string UntitledTitle(const DocStrings& strings, int number);

// One document type: its strings, the menu and accelerators shown while a document is open,
// and the factories of its document, child frame and view.
class DocTemplate {
  public:
    using DocumentFactory = std::function<std::unique_ptr<Document>()>;
    using FrameFactory = std::function<std::unique_ptr<ChildFrame>()>;
    using ViewFactory = std::function<std::unique_ptr<View>()>;

    // menu and accelerators may be nullptr; they must outlive the template. An empty frame
    // factory makes plain ChildFrames.
    DocTemplate(DocStrings strings, const res::Menu* menu,
                const res::AcceleratorTable* accelerators, DocumentFactory makeDocument,
                FrameFactory makeFrame, ViewFactory makeView);
    virtual ~DocTemplate();

    const DocStrings& Strings() const { return strings_; }
    const res::Menu* Menu() const { return menu_; }
    const res::AcceleratorTable* Accelerators() const { return accelerators_; }
    void SetMenu(const res::Menu* menu, const res::AcceleratorTable* accelerators);

    // "Veltra Files (*.veltra)|*.veltra|All Files (*.*)|*.*||"
    std::string Filter() const;
    // "veltra": the extension appended to a typed name without one.
    std::string DefaultExt() const;

    std::unique_ptr<Document> CreateDocument() const;
    std::unique_ptr<ChildFrame> CreateFrame() const;
    std::unique_ptr<View> CreateView() const;

    // The number the next untitled document gets; Take... consumes it.
    int NextUntitledNumber() const { return untitledCount_ + 1; }
    int TakeUntitledNumber() { return ++untitledCount_; }

  private:
    DocStrings strings_;
    const res::Menu* menu_;
    const res::AcceleratorTable* accelerators_;
    DocumentFactory makeDocument_;
    FrameFactory makeFrame_;
    ViewFactory makeView_;
    int untitledCount_ = 0;
};

}  // namespace platform::ui
