/*
 * Implements the service interfaces without starting programs, sending mail or using the network.
 * The opener, the mailer and the downloader add each request to a public list before they answer,
 * so failed requests are recorded too. A test sets the public fields first, runs the code under
 * test and then reads the lists. The system information and the clock return stored values until
 * someone changes them.
 */
#pragma once
// Services for the scripted host and tests: they record what was asked and answer as set.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "platform/core/Time.h"
#include "platform/svc/Services.h"

namespace platform::svc {

class RecordingShellOpener : public ShellOpener {
  public:
    bool Open(const std::string& nativePath) override {
        opened.push_back(nativePath);
        return result;
    }
    // In call order, with repeated paths kept.
    std::vector<std::string> opened;
    bool result = true;
};

class RecordingMailer : public Mailer {
  public:
    struct Mail {
        std::string path;
        std::string subject;
    };
    bool SendWithAttachment(const std::string& nativePath, const std::string& subject) override {
        sent.push_back({nativePath, subject});
        return result;
    }
    std::vector<Mail> sent;
    bool result = true;
};

// Serves local files for URLs; a URL without a file (or whose file is missing) fails.
class FakeDownloader : public Downloader {
  public:
    void Serve(const std::string& url, const std::string& localNativePath) {
        // Serving a URL again replaces its file. The file is looked for only when requested, so it
        // may be created after this call.
        files[url] = localNativePath;
    }
    std::optional<std::string> DownloadToCache(const std::string& url) override {
        requests.push_back(url);
        auto it = files.find(url);
        std::error_code ec;
        // The error_code form reports a path that cannot be examined as a miss instead of
        // throwing.
        if (it == files.end() || !std::filesystem::is_regular_file(it->second, ec))
            return std::nullopt;
        // Gives the served file itself, not a copy, so a caller that changes or deletes the result
        // changes what later requests get.
        return it->second;
    }
    // A served file is the body of a 200 reply; any other URL gets a 404.
    HttpReply Get(const std::string& url, const HttpGetOptions& options) override {
        // Goes into the same list as the downloads, so the order across both methods is kept.
        requests.push_back(url);
        HttpReply reply;
        auto it = files.find(url);
        std::error_code ec;
        if (it == files.end() || !std::filesystem::is_regular_file(it->second, ec)) {
            reply.failure = HttpReply::Failure::Status;
            reply.status = 404;
            return reply;
        }
        std::ifstream in(it->second, std::ios::binary);
        std::string body((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        reply.status = 200;
        // The status stays 200 here, as only the size is at fault; a body of exactly maxBytes
        // passes.
        if (static_cast<std::int64_t>(body.size()) > options.maxBytes) {
            reply.failure = HttpReply::Failure::TooLarge;
            return reply;
        }
        reply.failure = HttpReply::Failure::None;
        reply.body = std::move(body);
        return reply;
    }
    std::map<std::string, std::string> files;
    std::vector<std::string> requests;
};

class FixedSystemInfo : public SystemInfo {
  public:
    std::string ModulePath() const override { return modulePath; }
    bool UserLanguageIsPolish() const override { return polish; }
    int LastError() const override { return lastError; }

    // Written with escaped backslashes: the value is a path in Windows form, not a native one.
    std::string modulePath = "\\usr\\lib\\veltrano\\veltrano";
    bool polish = true;
    int lastError = 0;
};

class FixedClock : public Clock {
  public:
    FixedClock() = default;
    explicit FixedClock(LocalTime t) : now(t) {}
    LocalTime Now() const override { return now; }
    void Set(LocalTime t) { now = t; }

    // Does not advance by itself, so repeated calls of Now give the same time until Set or a
    // direct assignment.
    LocalTime now{};
};

}  // namespace platform::svc
