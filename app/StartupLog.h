#pragma once
#include <string>
#include <string_view>

namespace veltrano {

inline constexpr const char* kStartupLogFileName = "Log1.txt";

// "Log1.txt" in the program folder: the lines of this start, each ended by CR LF. The whole
// text is written again after every step, so after a failed start the last line names the
// step reached. A file that will not open (read-only, say) is skipped without a word, and the
// line of that step is lost for good.
class StartupLog {
  public:
    explicit StartupLog(std::string programFolder);

    // The first line: the text starts afresh and the file is created or emptied.
    void Begin(std::string_view line);
    // Any later line; the line ends up in the text only when the file opened.
    void Append(std::string_view line);

    const std::string& Text() const { return text_; }

  private:
    std::string path_;
    std::string text_;
};

}  // namespace veltrano
