#pragma once
#include <string>

namespace corvesta {

// The add-on's trace "Log3.txt" in the program folder: the whole trace of the run, rewritten at
// every step in UTF-16LE with no byte-order mark and no terminator. A file that cannot be
// written is left as it is, without a message.
class TraceLog {
  public:
    explicit TraceLog(std::string programFolder) : path_(std::move(programFolder) + "Log3.txt") {}

    // The first step of a run: the trace becomes "PaletDlg01.\r\n" (26 bytes on disk).
    void Start();
    // Appends a step (the caller gives its line ends) and rewrites the file.
    void Append(const std::string& step);

    const std::string& Text() const { return text_; }
    const std::string& Path() const { return path_; }

  private:
    void Write() const;

    std::string path_;
    std::string text_;
};

}  // namespace corvesta
