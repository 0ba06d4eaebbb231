#pragma once
// Servers for the download tests, all on 127.0.0.1 and started by the test itself: an
// in-process HTTP server that answers every request with one canned reply (or never answers),
// and an HTTPS server (python3's http.server with ssl) with a certificate openssl makes for
// the test. Nothing leaves the machine.
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <thread>

namespace costingtest {

inline int BindLoopback(int& port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    const int one = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
        ::close(fd);
        return -1;
    }
    socklen_t len = sizeof addr;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    port = ntohs(addr.sin_port);
    return fd;
}

// A port that nothing listens on: bound, then closed at once.
inline int ClosedPort() {
    int port = 0;
    const int fd = BindLoopback(port);
    if (fd >= 0) ::close(fd);
    return port;
}

// Answers each connection with reply(path of the request); an empty reply means: read the
// request and never answer (until the server stops).
class HttpServer {
  public:
    using Reply = std::function<std::string(const std::string& path, int port)>;

    explicit HttpServer(Reply reply) : reply_(std::move(reply)) {
        listen_ = BindLoopback(port_);
        if (listen_ >= 0 && ::listen(listen_, 8) == 0) thread_ = std::thread([this] { Run(); });
    }
    ~HttpServer() {
        stop_ = true;
        if (thread_.joinable()) thread_.join();
        if (listen_ >= 0) ::close(listen_);
    }
    int Port() const { return port_; }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_); }
    int Requests() const { return requests_; }

    static std::string Ok(const std::string& body) {
        return "HTTP/1.1 200 OK\r\nContent-Type: text/xml\r\nContent-Length: " +
               std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
    }
    static std::string Status(int code, const std::string& text) {
        const std::string body = "<html>" + text + "</html>";
        return "HTTP/1.1 " + std::to_string(code) + " " + text +
               "\r\nContent-Length: " + std::to_string(body.size()) +
               "\r\nConnection: close\r\n\r\n" + body;
    }
    static std::string Redirect(const std::string& location) {
        return "HTTP/1.1 302 Found\r\nLocation: " + location +
               "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
    }

  private:
    bool Wait(int fd, short events) {
        while (!stop_) {
            pollfd p{fd, events, 0};
            const int n = ::poll(&p, 1, 20);
            if (n > 0) return true;
        }
        return false;
    }

    void Run() {
        while (Wait(listen_, POLLIN)) {
            const int c = ::accept4(listen_, nullptr, nullptr, SOCK_CLOEXEC);
            if (c < 0) continue;
            ++requests_;
            std::string request;
            char buf[4096];
            while (request.find("\r\n\r\n") == std::string::npos && Wait(c, POLLIN)) {
                const ssize_t n = ::recv(c, buf, sizeof buf, 0);
                if (n <= 0) break;
                request.append(buf, static_cast<std::size_t>(n));
            }
            std::string path;
            const std::size_t sp = request.find(' ');
            if (sp != std::string::npos)
                path = request.substr(sp + 1, request.find(' ', sp + 1) - sp - 1);
            const std::string answer = reply_(path, port_);
            if (answer.empty()) {
                Wait(c, 0);  // never answers: holds the line until the client gives up
            } else {
                std::size_t sent = 0;
                while (sent < answer.size() && Wait(c, POLLOUT)) {
                    const ssize_t n =
                        ::send(c, answer.data() + sent, answer.size() - sent, MSG_NOSIGNAL);
                    if (n <= 0) break;  // the client hung up
                    sent += static_cast<std::size_t>(n);
                }
            }
            ::close(c);
        }
    }

    Reply reply_;
    int listen_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<int> requests_{0};
    std::thread thread_;
};

// Runs a program and waits for it; true when it exited with 0.
inline bool RunQuietly(const std::string& command) {
    return std::system((command + " >/dev/null 2>&1").c_str()) == 0;
}

// python3's HTTPS server on 127.0.0.1 serving a folder with a certificate made for the test.
// Usable() is false when python3 or openssl is missing on the machine.
class HttpsServer {
  public:
    // certName is what the certificate is made out to: "127.0.0.1" matches, anything else
    // does not.
    HttpsServer(const std::string& folder, const std::string& certName) {
        const std::string dir = folder;
        cert_ = dir + "cert.pem";
        const std::string key = dir + "key.pem";
        const std::string san = certName == "127.0.0.1" ? "IP:127.0.0.1" : "DNS:" + certName;
        if (!RunQuietly("openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 "
                        "-nodes -days 1 -subj /CN=" +
                        certName + " -addext subjectAltName=" + san + " -keyout '" + key +
                        "' -out '" + cert_ + "'"))
            return;
        const std::string script = dir + "serve.py";
        std::ofstream(script) << "import http.server, ssl, sys, os\n"
                                 "os.chdir(sys.argv[1])\n"
                                 "class H(http.server.SimpleHTTPRequestHandler):\n"
                                 "    def log_message(self, *a): pass\n"
                                 "s = http.server.HTTPServer(('127.0.0.1', 0), H)\n"
                                 "c = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)\n"
                                 "c.load_cert_chain(sys.argv[2], sys.argv[3])\n"
                                 "s.socket = c.wrap_socket(s.socket, server_side=True)\n"
                                 "print(s.server_address[1], flush=True)\n"
                                 "s.serve_forever()\n";
        int out[2];
        if (::pipe2(out, O_CLOEXEC) != 0) return;
        const std::string root = dir + "www";
        pid_ = ::fork();
        if (pid_ == 0) {
            ::dup2(out[1], 1);
            const int devnull = ::open("/dev/null", O_WRONLY);
            if (devnull >= 0) ::dup2(devnull, 2);
            ::execl("/usr/bin/python3", "python3", script.c_str(), root.c_str(), cert_.c_str(),
                    key.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(out[1]);
        std::string line;
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (line.find('\n') == std::string::npos && std::chrono::steady_clock::now() < until) {
            pollfd p{out[0], POLLIN, 0};
            if (::poll(&p, 1, 100) <= 0) continue;
            char buf[64];
            const ssize_t n = ::read(out[0], buf, sizeof buf);
            if (n <= 0) break;
            line.append(buf, static_cast<std::size_t>(n));
        }
        ::close(out[0]);
        if (line.find('\n') != std::string::npos) port_ = std::atoi(line.c_str());
    }
    ~HttpsServer() {
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
            int status = 0;
            ::waitpid(pid_, &status, 0);
        }
    }
    bool Usable() const { return port_ > 0; }
    std::string Url() const { return "https://127.0.0.1:" + std::to_string(port_); }
    const std::string& CaFile() const { return cert_; }

  private:
    pid_t pid_ = -1;
    int port_ = 0;
    std::string cert_;
};

}  // namespace costingtest
