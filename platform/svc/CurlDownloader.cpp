#include "platform/svc/CurlDownloader.h"

#include <curl/curl.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <mutex>

#include "platform/svc/XdgFolders.h"

namespace platform::svc {
namespace {

void GlobalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

bool IsHttps(const std::string& url) {
    constexpr std::string_view scheme = "https://";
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
    if (clean.size() > 64) clean.erase(0, clean.size() - 64);
    return clean.empty() ? std::string("download") : clean;
}

struct Sink {
    int fd = -1;
    std::int64_t written = 0;
    bool tooLarge = false;
    bool writeFailed = false;
};

size_t OnData(char* data, size_t size, size_t count, void* user) {
    auto* sink = static_cast<Sink*>(user);
    const size_t bytes = size * count;
    if (sink->written + static_cast<std::int64_t>(bytes) > CurlDownloader::kMaxBytes) {
        sink->tooLarge = true;
        return 0;  // stops the transfer
    }
    size_t done = 0;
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

}  // namespace

CurlDownloader::CurlDownloader(std::string cacheFolderNative)
    : folder_(cacheFolderNative.empty() ? DefaultCacheFolder() : std::move(cacheFolderNative)) {}

std::optional<std::string> CurlDownloader::DownloadToCache(const std::string& url) {
    lastError_.clear();
    if (!IsHttps(url)) {
        lastError_ = "Only https addresses are downloaded.";
        return std::nullopt;
    }
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);

    const std::string name = NameFromUrl(url);
    const std::size_t dot = name.find_last_of('.');
    const std::string stem = dot == std::string::npos ? name : name.substr(0, dot);
    const std::string ext = dot == std::string::npos ? std::string() : name.substr(dot);
    std::string path = folder_ + "/" + stem + "-XXXXXX" + ext;
    Sink sink;
    sink.fd = ::mkstemps(path.data(), static_cast<int>(ext.size()));
    if (sink.fd < 0) {
        lastError_ = "The cache folder cannot be written.";
        return std::nullopt;
    }

    GlobalInit();
    CURL* curl = curl_easy_init();
    CURLcode rc = CURLE_FAILED_INIT;
    char errorText[CURL_ERROR_SIZE] = {0};
    if (curl) {
        curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
        curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "https");
        curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "https");
        curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kMaxRedirects);
        curl_easy_setopt(curl, CURLOPT_TIMEOUT, kTimeoutSeconds);
        curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
        curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(kMaxBytes));
        curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
        curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, OnData);
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, &sink);
        rc = curl_easy_perform(curl);
        curl_easy_cleanup(curl);
    }
    const bool closed = ::close(sink.fd) == 0;
    if (rc != CURLE_OK || !closed) {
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
