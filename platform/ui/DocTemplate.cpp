#include "platform/ui/DocTemplate.h"

#include "platform/ui/ChildFrame.h"
#include "platform/ui/Document.h"
#include "platform/ui/FrameworkTexts.h"
#include "platform/ui/View.h"

namespace platform::ui {

std::string UntitledTitle(const DocStrings& strings, int number) {
    const std::string& base = strings.fileNewName.empty() ? strings.docName : strings.fileNewName;
    return base + std::to_string(number);
}

DocTemplate::DocTemplate(DocStrings strings, const res::Menu* menu,
                         const res::AcceleratorTable* accelerators, DocumentFactory makeDocument,
                         FrameFactory makeFrame, ViewFactory makeView)
    : strings_(std::move(strings)),
      menu_(menu),
      accelerators_(accelerators),
      makeDocument_(std::move(makeDocument)),
      makeFrame_(std::move(makeFrame)),
      makeView_(std::move(makeView)) {}

DocTemplate::~DocTemplate() = default;

void DocTemplate::SetMenu(const res::Menu* menu, const res::AcceleratorTable* accelerators) {
    menu_ = menu;
    accelerators_ = accelerators;
}

std::string DocTemplate::Filter() const {
    std::string filter;
    if (!strings_.filterName.empty() && !strings_.filterExt.empty())
        filter = strings_.filterName + "|*" + strings_.filterExt + "|";
    return filter + CurrentFrameworkTexts().allFilesFilter + "|";
}

std::string DocTemplate::DefaultExt() const {
    const std::string& ext = strings_.filterExt;
    return !ext.empty() && ext[0] == '.' ? ext.substr(1) : ext;
}

std::unique_ptr<Document> DocTemplate::CreateDocument() const {
    return makeDocument_ ? makeDocument_() : std::make_unique<Document>();
}

std::unique_ptr<ChildFrame> DocTemplate::CreateFrame() const {
    return makeFrame_ ? makeFrame_() : std::make_unique<ChildFrame>();
}

std::unique_ptr<View> DocTemplate::CreateView() const {
    return makeView_ ? makeView_() : std::make_unique<View>();
}

}  // namespace platform::ui
