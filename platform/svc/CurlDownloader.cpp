/*
 * Fetches URLs with libcurl in two ways. DownloadToCache streams into a new file in the cache
 * folder and lets curl follow redirects, while Get gathers the body in memory and checks a
 * redirect itself before following it. In both, a write callback counts the bytes and stops the
 * transfer at the cap, leaving a flag that tells this apart from other write errors. Each call
 * clears lastError_ first and leaves the reason there when it fails.
 */
#include "platform/svc/CurlDownloader.h"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <optional>

#include "platform/svc/XdgFolders.h"

namespace platform::svc {
namespace {

// Must run before the first easy handle: curl_easy_init would otherwise do the global set-up
// itself, which is not thread-safe with every libcurl. With call_once, threads that arrive
// together wait for the one doing it.
void GlobalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

bool IsHttps(const std::string& url) {
    constexpr std::string_view scheme = "https://";
    // The bare scheme with nothing after it is refused too.
    if (url.size() <= scheme.size()) return false;
    for (std::size_t i = 0; i < scheme.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(url[i])) != scheme[i]) return false;
    return true;
}

// A file name taken from the URL's last path part, kept to harmless characters.
std::string NameFromUrl(const std::string& url) {
    std::string path = url.substr(0, url.find_first_of("?#"));
    const std::size_t slash = path.find_last_of('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    std::string clean;
    for (char c : name)
        if (std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '_' || c == '-')
            clean += c;
    while (!clean.empty() && clean[0] == '.') clean.erase(0, 1);
    // Cuts from the front, so the extension at the end survives: a name of 70 characters loses its
    // first 6.
    if (clean.size() > 64) clean.erase(0, clean.size() - 64);
    // Nothing is left when the URL ends in a slash, for example.
    return clean.empty() ? std::string("download") : clean;
}

// State shared between DownloadToCache and its write callback. The descriptor is opened and closed
// by DownloadToCache, not here.
struct Sink {
    int fd = -1;
    std::int64_t written = 0;
    bool tooLarge = false;
    bool writeFailed = false;
};

// Curl takes a return value other than the number of bytes offered as an error and ends the
// transfer. The cap is counted here as well as set on the handle, because a server need not
// announce the length beforehand.
size_t OnData(char* data, size_t size, size_t count, void* user) {
    auto* sink = static_cast<Sink*>(user);
    const size_t bytes = size * count;
    if (sink->written + static_cast<std::int64_t>(bytes) > CurlDownloader::kMaxBytes) {
        sink->tooLarge = true;
        return 0;  // stops the transfer
    }
    size_t done = 0;
    // A write may take only part of the data, so the loop goes on from where the last one stopped.
    while (done < bytes) {
        const ssize_t n = ::write(sink->fd, data + done, bytes - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            sink->writeFailed = true;
            return 0;
        }
        done += static_cast<size_t>(n);
    }
    sink->written += static_cast<std::int64_t>(bytes);
    return bytes;
}

// Where a Get may go: the parts of a URL that decide it.
struct Target {
    std::string scheme;  // lower case
    std::string host;    // lower case, IPv6 in brackets
    std::string port;    // always set (the scheme's default when the URL has none)
};

std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Uses curl's own URL parser, so that the checks and the transfer agree on what the host is. Gives
// nothing for a URL that does not parse, including one without a scheme, since no flag lets curl
// guess it.
std::optional<Target> ParseTarget(const std::string& url) {
    CURLU* u = curl_url();
    if (!u) return std::nullopt;
    std::optional<Target> target;
    if (curl_url_set(u, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK) {
        char* scheme = nullptr;
        char* host = nullptr;
        char* port = nullptr;
        if (curl_url_get(u, CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK &&
            curl_url_get(u, CURLUPART_HOST, &host, 0) == CURLUE_OK &&
            curl_url_get(u, CURLUPART_PORT, &port, CURLU_DEFAULT_PORT) == CURLUE_OK)
            target = Target{Lower(scheme), Lower(host), port};
        // Target holds copies by now. Those that were not fetched are still null, which curl_free
        // accepts.
        curl_free(scheme);
        curl_free(host);
        curl_free(port);
    }
    curl_url_cleanup(u);
    return target;
}

// Only an address literal counts ("127.0.0.1.example.com" is somebody else's host).
bool IsLoopbackHost(const std::string& host) {
    if (host == "localhost" || host == "[::1]") return true;
    in_addr v4{};
    return ::inet_pton(AF_INET, host.c_str(), &v4) == 1 && (ntohl(v4.s_addr) >> 24) == 127;
}

bool Allowed(const Target& t) {
    if (t.host.empty()) return false;
    return t.scheme == "https" || (t.scheme == "http" && IsLoopbackHost(t.host));
}

struct MemorySink {
    std::string body;
    std::int64_t max = 0;
    bool tooLarge = false;
};

// The memory counterpart of OnData: a body of exactly max bytes passes, and the chunk that would
// exceed it is dropped whole.
size_t OnMemoryData(char* data, size_t size, size_t count, void* user) {
    auto* sink = static_cast<MemorySink*>(user);
    const size_t bytes = size * count;
    if (static_cast<std::int64_t>(sink->body.size() + bytes) > sink->max) {
        sink->tooLarge = true;
        return 0;  // stops the transfer
    }
    sink->body.append(data, bytes);
    return bytes;
}

// Sorts curl's codes into the causes a caller can tell apart. A body stopped by OnMemoryData
// arrives as a write error, which would land in Other, so Get looks at the sink's flag before
// asking here.
HttpReply::Failure FailureOf(CURLcode rc) {
    switch (rc) {
        case CURLE_COULDNT_CONNECT:
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_RESOLVE_PROXY:
            return HttpReply::Failure::Connect;
        case CURLE_OPERATION_TIMEDOUT:
            return HttpReply::Failure::Timeout;
        case CURLE_FILESIZE_EXCEEDED:
            return HttpReply::Failure::TooLarge;
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CACERT_BADFILE:
        case CURLE_SSL_CERTPROBLEM:
        case CURLE_SSL_ISSUER_ERROR:
            return HttpReply::Failure::Certificate;
        default:
            return HttpReply::Failure::Other;
    }
}

}  // namespace

HttpReply CurlDownloader::Get(const std::string& url, const HttpGetOptions& options) {
    HttpReply reply;
    lastError_.clear();
    // Kept for the whole call: it decides whether the address is allowed at all, and a redirect is
    // later compared with it.
    const std::optional<Target> first = ParseTarget(url);
    if (!first || !Allowed(*first)) {
        reply.failure = HttpReply::Failure::Address;
        reply.error = "Only https addresses (or http to this computer) are fetched.";
        lastError_ = reply.error;
        return reply;
    }
    GlobalInit();
    std::string current = url;
    // The first round fetches the given URL, the second the target of its redirect; a redirect in
    // the second round fails.
    for (int hop = 0; hop < 2; ++hop) {
        CURL* curl = curl_easy_init();
        if (!curl) {
            reply.failure = HttpReply::Failure::Other;
            reply.error = "The transfer could not start.";
            break;
        }
        // New in each round, so the body of a redirect reply never mixes with the final one.
        MemorySink sink;
        sink.max = options.maxBytes;
        char errorText[CURL_ERROR_SIZE] = {0};
        curl_easy_setopt(curl, CURLOPT_URL, current.c_str());
        curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, first->scheme.c_str());
        // Curl must not follow redirects itself, or the new address would be contacted before it
        // is compared with the first.
        curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
        curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, options.connectTimeoutMs);
        curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, options.totalTimeoutMs);
        curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
        if (!options.caFileNative.empty())
            curl_easy_setopt(curl, CURLOPT_CAINFO, options.caFileNative.c_str());
        // This computer is never reached through a proxy.
        if (IsLoopbackHost(first->host)) curl_easy_setopt(curl, CURLOPT_NOPROXY, "*");
        curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE,
                         static_cast<curl_off_t>(options.maxBytes));
        // Keeps curl from using signals for its timeouts, which would disturb a program with
        // several threads.
        curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, OnMemoryData);
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, &sink);
        const CURLcode rc = curl_easy_perform(curl);
        // Stays 0 when no response arrived, for example after a failed connection.
        long status = 0;
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
        char* location = nullptr;
        curl_easy_getinfo(curl, CURLINFO_REDIRECT_URL, &location);
        // The string belongs to the handle, so it is copied before the cleanup frees it. Curl
        // gives the address in absolute form even when the server sent a relative one.
        const std::string next = location ? location : "";
        curl_easy_cleanup(curl);
        reply.status = status;
        if (rc != CURLE_OK) {
            reply.failure = sink.tooLarge ? HttpReply::Failure::TooLarge : FailureOf(rc);
            reply.error = errorText[0] ? errorText : curl_easy_strerror(rc);
            break;
        }
        // A 3xx reply that names no new address, such as 304, goes on to the status check below
        // and fails there.
        if (status >= 300 && status < 400 && !next.empty()) {
            const std::optional<Target> to = ParseTarget(next);
            if (hop > 0 || !to || to->scheme != first->scheme || to->host != first->host ||
                to->port != first->port) {
                reply.failure = HttpReply::Failure::Redirect;
                reply.error = "Redirected to " + next;
                break;
            }
            current = next;
            continue;
        }
        if (status < 200 || status >= 300) {
            reply.failure = HttpReply::Failure::Status;
            reply.error = "The server answered " + std::to_string(status) + ".";
            break;
        }
        reply.failure = HttpReply::Failure::None;
        reply.body = std::move(sink.body);
        break;
    }
    // Empty after a success, since reply.error is set only on the failing paths.
    lastError_ = reply.error;
    return reply;
}

CurlDownloader::CurlDownloader(std::string cacheFolderNative)
    : folder_(cacheFolderNative.empty() ? DefaultCacheFolder() : std::move(cacheFolderNative)) {}

std::optional<std::string> CurlDownloader::DownloadToCache(const std::string& url) {
    lastError_.clear();
    if (!IsHttps(url)) {
        lastError_ = "Only https addresses are downloaded.";
        return std::nullopt;
    }
    std::error_code ec;
    // An error here is not looked at, because a folder that cannot be used makes mkstemps fail
    // just below.
    std::filesystem::create_directories(folder_, ec);

    const std::string name = NameFromUrl(url);
    // The name is split so that the random part goes before the extension: "pic.png" becomes
    // "pic-XXXXXX.png", and the file keeps its type.
    const std::size_t dot = name.find_last_of('.');
    const std::string stem = dot == std::string::npos ? name : name.substr(0, dot);
    const std::string ext = dot == std::string::npos ? std::string() : name.substr(dot);
    std::string path = folder_ + "/" + stem + "-XXXXXX" + ext;
    Sink sink;
    // Replaces the X's inside path itself, so path then holds the real name. The suffix length
    // tells it where they end: 4 for ".png". The file is created new, so two downloads of one URL
    // never share a file.
    sink.fd = ::mkstemps(path.data(), static_cast<int>(ext.size()));
    if (sink.fd < 0) {
        lastError_ = "The cache folder cannot be written.";
        return std::nullopt;
    }

    GlobalInit();
    CURL* curl = curl_easy_init();
    // Keeps this value when no handle could be made, so that case takes the same failure path and
    // the empty file is removed.
    CURLcode rc = CURLE_FAILED_INIT;
    char errorText[CURL_ERROR_SIZE] = {0};
    if (curl) {
        curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
        curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "https");
        // Holds for every redirect curl follows, so an https address cannot lead to a plain http
        // one.
        curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "https");
        curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kMaxRedirects);
        curl_easy_setopt(curl, CURLOPT_TIMEOUT, kTimeoutSeconds);
        curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
        curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(kMaxBytes));
        // Turns a status of 400 or more into a curl error; otherwise the server's error page would
        // be stored as the download.
        curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
        curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, OnData);
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, &sink);
        rc = curl_easy_perform(curl);
        curl_easy_cleanup(curl);
    }
    // Closed whatever the outcome. The result counts because some file systems report a failed
    // write only at the close.
    const bool closed = ::close(sink.fd) == 0;
    if (rc != CURLE_OK || !closed) {
        // Asked first, since curl's own message would speak only of a failed write.
        if (sink.tooLarge)
            lastError_ = "The download is larger than allowed.";
        else if (errorText[0])
            lastError_ = errorText;
        else
            lastError_ = curl_easy_strerror(rc);
        ::unlink(path.c_str());
        return std::nullopt;
    }
    return path;
}

}  // namespace platform::svc
