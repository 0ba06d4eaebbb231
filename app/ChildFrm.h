#pragma once
#include "platform/ui/ChildFrame.h"

namespace veltrano {

// The frame of every document window; always shown maximised, one drawing at a time.
class CChildFrame : public platform::ui::ChildFrame {};

}  // namespace veltrano
