#pragma once
#include "view/EntityClipboard.h"

namespace veltrano {

// The frame keeps the program's copy buffer; the drawing views reach it through their frame.
using EntityClipboard = view::EntityClipboard;

}  // namespace veltrano
