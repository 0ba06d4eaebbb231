#include "platform/ui/ChildFrame.h"

#include "platform/ui/DocManager.h"
#include "platform/ui/Document.h"
#include "platform/ui/View.h"

namespace platform::ui {

ChildFrame::ChildFrame() = default;

ChildFrame::~ChildFrame() = default;

Document* ChildFrame::GetDocument() const {
    return view_ ? view_->GetDocument() : nullptr;
}

std::string ChildFrame::Caption() const {
    Document* doc = GetDocument();
    return doc ? doc->Title() : Window::Caption();
}

bool ChildFrame::UserCloses() {
    Document* doc = GetDocument();
    if (!doc || !doc->Manager()) return true;
    return doc->Manager()->CloseFrame(*this);
}

}  // namespace platform::ui
