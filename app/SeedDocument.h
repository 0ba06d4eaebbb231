#pragma once
#include "platform/ui/Document.h"

namespace veltrano {

// Stands in for the drawing document until it exists: an empty document that stores nothing.
class SeedDocument : public platform::ui::Document {};

}  // namespace veltrano
