#pragma once
#include <cstdint>
#include <string>

#include "platform/svc/Services.h"

namespace platform::svc {

// Downloads over HTTPS only, with certificate and host name checks, at most 5 redirects (to
// HTTPS as well), 30 seconds and 10 MiB. The file is new in the cache folder each time; on any
// failure nothing is left behind.
//
// Get is stricter: https, or http to a loopback address only; certificate and host name
// checks always on; the given connect and total timeouts and size cap; at most one redirect,
// and only to the same scheme, host and port; any status but 2xx is a failure.
class CurlDownloader : public Downloader {
  public:
    static constexpr std::int64_t kMaxBytes = 10 * 1024 * 1024;
    static constexpr long kTimeoutSeconds = 30;
    static constexpr long kMaxRedirects = 5;

    // The default folder is $XDG_CACHE_HOME/veltrano.
    explicit CurlDownloader(std::string cacheFolderNative = {});

    std::optional<std::string> DownloadToCache(const std::string& url) override;
    HttpReply Get(const std::string& url, const HttpGetOptions& options) override;

    const std::string& CacheFolder() const { return folder_; }
    // Why the last download failed, for logs; empty after a success.
    const std::string& LastError() const { return lastError_; }

  private:
    std::string folder_;
    std::string lastError_;
};

}  // namespace platform::svc
