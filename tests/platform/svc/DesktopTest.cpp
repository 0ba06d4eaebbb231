/*
 * Runs the desktop services against real child processes and files. The FakeDesktop tests let the
 * opener and mailer find scripts through PATH, and ArgsOf then reads back from disk what each
 * script was given, so an argument is checked as the child saw it. The remaining tests need no
 * fixture: they check the locale rule, the mapped fake downloader and the refusals of the curl
 * downloader, with files kept in a TempFolder.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/svc/CurlDownloader.h"
#include "platform/svc/Fakes.h"
#include "platform/svc/LinuxSystemInfo.h"
#include "platform/svc/XdgMailer.h"
#include "platform/svc/XdgShellOpener.h"
#include "tests/platform/svc/TempFolder.h"

namespace platform::svc {
namespace {

using svctest::TempFolder;

// Puts stand-ins for xdg-open and xdg-email first on PATH; each writes its arguments,
// separated by NUL bytes, to <name>.args in the folder.
class FakeDesktop : public ::testing::Test {
  protected:
    void SetUp() override {
        // The text is copied before setenv runs, because changing the environment can invalidate
        // the pointer from getenv.
        const char* path = std::getenv("PATH");
        savedPath_ = path ? path : "";
        for (const char* name : {"xdg-open", "xdg-email"}) {
            const std::string script = bin_ / name;
            // The unnamed stream closes at the end of this statement, so the script is complete
            // and no longer open for writing when it is started; Linux refuses to execute a file
            // that is still open for writing. The script itself writes to a .tmp name and renames
            // it, so the .args file appears in one step and ArgsOf cannot read half a list.
            std::ofstream(script)
                << "#!/bin/sh\n"
                   "out=\""
                << bin_.Path()
                << "/$(basename \"$0\").args\"\n"
                   "printf '%s\\0' \"$@\" > \"$out.tmp\" && mv \"$out.tmp\" \"$out\"\n";
            // The execute bit is what lets a PATH search start the script.
            std::filesystem::permissions(script, std::filesystem::perms::owner_all);
        }
        ::setenv("PATH", (bin_.Path() + ":" + savedPath_).c_str(), 1);
    }
    void TearDown() override { ::setenv("PATH", savedPath_.c_str(), 1); }

    // The arguments the fake program got, waiting for it to run.
    std::vector<std::string> ArgsOf(const std::string& name) {
        const std::string file = bin_ / (name + ".args");
        // Polls up to 1000 times at 10 ms, about 10 seconds. If the file never appears, the stream
        // below fails to open and the result is empty, so the test fails instead of hanging.
        for (int i = 0; i < 1000 && !std::filesystem::exists(file); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::ifstream in(file, std::ios::binary);
        std::vector<std::string> args;
        // Each argument ends with NUL, so "a\0b\0" gives two entries with no empty one after them,
        // and an argument may itself hold spaces or newlines.
        for (std::string arg; std::getline(in, arg, '\0');) args.push_back(arg);
        return args;
    }

    // Destroyed with the fixture, after TearDown has taken the folder off PATH again.
    TempFolder bin_;
    std::string savedPath_;
};

TEST_F(FakeDesktop, ShellOpenPassesAnyPathAsOneArgument) {
    // A shell that got this text would split it at the semicolon and run touch, leaving pwned, and
    // would run the $( ) part, leaving pwned2. Both names lie in the test's folder, where they are
    // looked for below.
    const std::string path = bin_.Path() + "/My Docs/a b; touch " + bin_.Path() +
                             "/pwned $(touch " + bin_.Path() +
                             "/pwned2) `id` & | > 'q' \"d\" *.pdf";
    XdgShellOpener shell;
    ASSERT_TRUE(shell.Open(path));
    EXPECT_EQ(ArgsOf("xdg-open"), std::vector<std::string>{path});
    EXPECT_FALSE(std::filesystem::exists(bin_ / "pwned"));
    EXPECT_FALSE(std::filesystem::exists(bin_ / "pwned2"));
}

TEST_F(FakeDesktop, ARelativeNameStartingWithADashIsNotAnOption) {
    XdgShellOpener shell;
    ASSERT_TRUE(shell.Open("--help"));
    // The "./" in front names the same file but no longer starts with a dash.
    EXPECT_EQ(ArgsOf("xdg-open"), std::vector<std::string>{"./--help"});
}

TEST_F(FakeDesktop, MailAttachesTheFileWithTheSubject) {
    XdgMailer mail;
    ASSERT_TRUE(mail.SendWithAttachment("/tmp/a b/box;1.veltra", "Projekt \"pudło\" $HOME"));
    // The spaces, semicolon, quotes and $HOME must arrive unexpanded, each text as a single
    // argument.
    EXPECT_EQ(ArgsOf("xdg-email"),
              (std::vector<std::string>{"--attach", "/tmp/a b/box;1.veltra", "--subject",
                                        "Projekt \"pudło\" $HOME"}));
}

TEST_F(FakeDesktop, AMissingProgramIsAFailure) {
    // With an empty folder as the whole PATH, neither program can be found. TearDown puts the
    // saved PATH back.
    TempFolder empty;
    ::setenv("PATH", empty.Path().c_str(), 1);
    EXPECT_FALSE(XdgShellOpener().Open("/tmp/x.pdf"));
    EXPECT_FALSE(XdgMailer().SendWithAttachment("/tmp/x.pdf", "s"));
    EXPECT_FALSE(XdgShellOpener().Open(""));
}

TEST(LinuxSystemInfo, ModulePathInWindowsFormAndTheLanguageRule) {
    const std::string path = LinuxSystemInfo().ModulePath();
    // Every '/' has become a backslash, the leading one too. The last part is the name of the
    // running program, so the test binary has to be called platform_svc_tests.
    EXPECT_EQ(path.find('/'), std::string::npos);
    EXPECT_TRUE(path.ends_with("\\platform_svc_tests")) << path;
    EXPECT_EQ(path[0], '\\');

    // The first variable with text decides, in the order of the columns. In the third row the
    // empty one is passed over and "pl_PL" decides, although the last column says "en_US".
    const struct {
        const char *all, *messages, *lang;
        bool polish;
    } cases[] = {
        {nullptr, nullptr, "pl_PL.UTF-8", true},
        {nullptr, nullptr, "en_US.UTF-8", false},
        {"", "pl_PL", "en_US", true},    // an empty variable does not count
        {"C", "pl_PL", "pl_PL", false},  // LC_ALL wins
        {nullptr, "en_GB", "pl_PL", false},
        {nullptr, nullptr, nullptr, false},
    };
    // A null pointer must not be streamed as text, so it is shown as "-".
    for (const auto& c : cases)
        EXPECT_EQ(LocaleIsPolish(c.all, c.messages, c.lang), c.polish)
            << (c.all ? c.all : "-") << " " << (c.messages ? c.messages : "-") << " "
            << (c.lang ? c.lang : "-");
}

TEST(FakeDownloader, ServesMappedFilesAndFailsOtherwise) {
    TempFolder dir;
    std::ofstream(dir / "exrates.db") << "rates";
    FakeDownloader download;
    download.Serve("https://example.invalid/exrates.db", dir / "exrates.db");
    // Mapping a URL does not need the file to exist; the missing file shows up as a failure when
    // the URL is asked for.
    download.Serve("https://example.invalid/gone", dir / "gone");
    EXPECT_EQ(download.DownloadToCache("https://example.invalid/exrates.db"), dir / "exrates.db");
    EXPECT_FALSE(download.DownloadToCache("https://example.invalid/gone"));
    EXPECT_FALSE(download.DownloadToCache("https://example.invalid/other"));
    // Failed requests are recorded as well: one served, one with its file missing, one not mapped.
    EXPECT_EQ(download.requests.size(), 3u);
    const HttpReply served = download.Get("https://example.invalid/exrates.db", {});
    EXPECT_TRUE(served.Ok());
    EXPECT_EQ(served.body, "rates");
    const HttpReply other = download.Get("https://example.invalid/other", {});
    // A URL without a mapping looks like a server's answer with status 404, not like a broken
    // connection.
    EXPECT_EQ(other.failure, HttpReply::Failure::Status);
    EXPECT_EQ(other.status, 404);
}

TEST(CurlDownloader, RefusesAnythingButHttpsAndLeavesNothingOnFailure) {
    TempFolder cache;
    CurlDownloader download(cache / "veltrano");
    for (const char* url : {"http://example.com/exrates.db", "file:///etc/passwd",
                            "ftp://example.com/x", "HTTPS:", "exrates.db", ""}) {
        // Each refusal must also leave an error text, including the bare scheme, the name without
        // a scheme and the empty string.
        EXPECT_FALSE(download.DownloadToCache(url)) << url;
        EXPECT_FALSE(download.LastError().empty());
    }
    // Nothing listens on port 1: the connection fails at once, without a network.
    EXPECT_FALSE(download.DownloadToCache("https://127.0.0.1:1/exrates.db"));
    EXPECT_FALSE(download.LastError().empty());
    std::error_code ec;
    // The folder may never have been created, in which case is_empty sets ec. No folder and an
    // empty folder both pass.
    EXPECT_TRUE(std::filesystem::is_empty(cache / "veltrano", ec) || ec);
}

}  // namespace
}  // namespace platform::svc
