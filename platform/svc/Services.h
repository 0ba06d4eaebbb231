#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Services of the desktop: the profile store, the shell, downloads, mail and facts about the
// system. Interfaces here; implementations for the real programs and in-memory ones for tests.
namespace platform::svc {

// Small named values that outlive a run (recent files, bar layouts, print settings), by
// section and entry.
class ProfileStore {
  public:
    virtual ~ProfileStore() = default;
    virtual std::optional<std::string> GetString(const std::string& section,
                                                 const std::string& entry) const = 0;
    virtual void WriteString(const std::string& section, const std::string& entry,
                             const std::string& value) = 0;
    virtual void Remove(const std::string& section, const std::string& entry) = 0;
    // The file the profile is kept in (native form), empty for one kept in memory alone: the
    // start names it when it cannot be read.
    virtual std::string FilePath() const { return {}; }

    int GetInt(const std::string& section, const std::string& entry, int fallback) const;
    void WriteInt(const std::string& section, const std::string& entry, int value);
};

// Opens a document or folder with the desktop's program for it; false when that failed.
class ShellOpener {
  public:
    virtual ~ShellOpener() = default;
    virtual bool Open(const std::string& nativePath) = 0;
};

// The bounds of one GET whose reply is kept in memory.
struct HttpGetOptions {
    long connectTimeoutMs = 5000;
    long totalTimeoutMs = 15000;
    std::int64_t maxBytes = 1024 * 1024;
    // A file of certificate authorities to trust in place of the system's (tests give their
    // own); the peer's certificate and host name are checked either way.
    std::string caFileNative;
};

struct HttpReply {
    enum class Failure {
        None,
        Address,      // not https (http only to a loopback address), or no host
        Connect,      // refused, unreachable, name not found
        Timeout,      // no connection or no whole reply in time
        TooLarge,     // the body passed maxBytes
        Status,       // the server answered with a status other than 2xx
        Redirect,     // sent elsewhere than the same scheme, host and port, or more than once
        Certificate,  // the peer's certificate or host name did not verify
        Other,
    };
    Failure failure = Failure::Other;
    long status = 0;    // the last HTTP status received, 0 when none
    std::string body;   // only when failure is None
    std::string error;  // why it failed, for logs

    bool Ok() const { return failure == Failure::None; }
};

// Downloads a URL into a local file of the cache folder; returns its native path, or nothing.
// Get fetches a small reply into memory within the given bounds.
class Downloader {
  public:
    virtual ~Downloader() = default;
    virtual std::optional<std::string> DownloadToCache(const std::string& url) = 0;
    virtual HttpReply Get(const std::string& url, const HttpGetOptions& options) = 0;
};

// Hands a file to the desktop's mail program as an attachment of a new message.
class Mailer {
  public:
    virtual ~Mailer() = default;
    virtual bool SendWithAttachment(const std::string& nativePath, const std::string& subject) = 0;
};

class SystemInfo {
  public:
    virtual ~SystemInfo() = default;
    // Full path of the running program, in Windows form ("\usr\lib\veltrano\veltrano").
    virtual std::string ModulePath() const = 0;
    // True when the user's language is Polish.
    virtual bool UserLanguageIsPolish() const = 0;
    // The last system error code, for logs.
    virtual int LastError() const = 0;
};

}  // namespace platform::svc
