#pragma once
#include <optional>
#include <string>
#include <utility>

#include "platform/core/Time.h"

namespace doc {

class BitmapLoader;

// What a document needs of the program around it: its folders, its small files, the bitmap
// loader and the clock. The programs install one over the platform's file layer; tests use
// their own. Paths are in Windows form (backslashes, folders ending in a backslash).
class DocEnvironment {
  public:
    virtual ~DocEnvironment() = default;

    // The program folder, ending in a backslash.
    virtual std::string ProgramFolder() const = 0;
    // The frame's database folder, ending in a backslash ("Database\" under the program folder
    // by default); known from construction on so generators without a view find the symbols.
    virtual std::string DatabaseFolder() const = 0;
    // The whole content of a file, or nothing when it cannot be read.
    virtual std::optional<std::string> ReadFile(const std::string& windowsPath) const = 0;
    virtual const BitmapLoader* Bitmaps() const { return nullptr; }
    // The settings' folder of bitmaps for import, as it stands now (picture paths in files
    // hold it as a token); by default "BitmapsForImport\" in the database folder.
    virtual std::string ImportedBitmapsFolder() const {
        const std::string db = DatabaseFolder();
        return db.empty() ? std::string() : db + "BitmapsForImport\\";
    }
    // The language of the program's own messages.
    virtual bool UserLanguageIsPolish() const { return false; }
    virtual const platform::Clock& Clock() const;
};

// Reads real files: backslashes become slashes; nothing else is mapped.
class PlainDocEnvironment : public DocEnvironment {
  public:
    PlainDocEnvironment(std::string programFolder = {}, std::string databaseFolder = {})
        : programFolder_(std::move(programFolder)), databaseFolder_(std::move(databaseFolder)) {}
    std::string ProgramFolder() const override { return programFolder_; }
    std::string DatabaseFolder() const override { return databaseFolder_; }
    std::optional<std::string> ReadFile(const std::string& windowsPath) const override;

  private:
    std::string programFolder_;
    std::string databaseFolder_;
};

// The environment documents made without one use; the program installs its own at start.
void SetDefaultDocEnvironment(const DocEnvironment* env);
const DocEnvironment& DefaultDocEnvironment();

}  // namespace doc
