#pragma once
#include <memory>
#include <optional>
#include <string>

#include "doc/DocEnvironment.h"
#include "doc/Records.h"

namespace veltrano {

class CVeltranoApp;

// The documents' environment in the running program: real files through the platform's file
// layer, bitmaps through the BMP reader, and the folders and language of the application and
// its main frame as they stand at each call (the settings may move the folders).
class ProgramEnvironment : public doc::DocEnvironment, public doc::BitmapLoader {
  public:
    explicit ProgramEnvironment(const CVeltranoApp& app) : app_(app) {}

    std::string ProgramFolder() const override;
    std::string DatabaseFolder() const override;
    std::string ImportedBitmapsFolder() const override;
    std::optional<std::string> ReadFile(const std::string& windowsPath) const override;
    const doc::BitmapLoader* Bitmaps() const override { return this; }
    bool UserLanguageIsPolish() const override;

    std::shared_ptr<const platform::gfx::Image> Load(const std::string& path) const override;

  private:
    const CVeltranoApp& app_;
};

}  // namespace veltrano
