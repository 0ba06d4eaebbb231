#pragma once
#include <string>
#include <vector>

#include "platform/ui/App.h"

namespace veltrano {

// The main program's application object: the profile key and recent files, one document
// template, the main window in the user's language, and the command line.
class CVeltranoApp : public platform::ui::App {
  public:
    // args: the command line after the program's name.
    explicit CVeltranoApp(std::vector<std::string> args);

    bool InitInstance() override;

    bool Polish() const { return polish_; }

  private:
    std::vector<std::string> args_;
    bool polish_ = false;
};

}  // namespace veltrano
