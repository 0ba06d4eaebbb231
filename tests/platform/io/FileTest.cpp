#include "platform/io/File.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <functional>

#include "TempDir.h"
#include "platform/io/TextFile.h"

namespace platform::io {
namespace {

using testing::TempDir;

FileCause CauseOfOpen(const std::string& winPath, unsigned mode) {
    File f;
    FileException e;
    if (f.Open(winPath, mode, &e)) return FileCause::None;
    EXPECT_EQ(e.fileName, winPath);
    return e.cause;
}

TEST(File, OpenFailureCauses) {
    TempDir dir;
    dir.Write("present.txt", "x");
    dir.Write("readonly.txt", "keep");
    ::chmod(dir.Native("readonly.txt").c_str(), 0444);
    ::mkdir(dir.Native("folder").c_str(), 0755);

    struct Case {
        std::string path;
        unsigned mode;
        FileCause want;
    };
    const Case cases[] = {
        {dir.Win("missing.txt"), File::OpenRead, FileCause::FileNotFound},
        {dir.Win("missing.txt"), File::OpenWrite, FileCause::FileNotFound},  // no create
        {dir.Win("nofolder\\a.txt"), File::OpenRead, FileCause::PathNotFound},
        {dir.Win("nofolder\\a.txt"), File::OpenWrite | File::OpenCreate, FileCause::PathNotFound},
        {dir.Win("present.txt\\a.txt"), File::OpenRead, FileCause::PathNotFound},
        {dir.Win("folder"), File::OpenRead, FileCause::AccessDenied},
        {dir.Win("folder"), File::OpenWrite | File::OpenCreate, FileCause::AccessDenied},
        // Read-only holds for every user, root included.
        {dir.Win("readonly.txt"), File::OpenWrite, FileCause::AccessDenied},
        {dir.Win("readonly.txt"), File::OpenReadWrite | File::OpenCreate, FileCause::AccessDenied},
        {dir.Win("readonly.txt"), File::OpenRead, FileCause::None},
        {dir.Win("present.txt"), File::OpenReadWrite, FileCause::None},
    };
    for (const Case& c : cases) EXPECT_EQ(CauseOfOpen(c.path, c.mode), c.want) << c.path;
    EXPECT_EQ(dir.Read("readonly.txt"), "keep");

    File f;
    try {
        f.OpenOrThrow(dir.Win("missing.txt"), File::OpenRead);
        FAIL() << "no exception";
    } catch (const FileException& e) {
        EXPECT_EQ(e.cause, FileCause::FileNotFound);
        EXPECT_EQ(e.osError, ENOENT);
    }
}

TEST(File, PermissionBitsDenyOrdinaryUsers) {
    if (::geteuid() == 0) GTEST_SKIP() << "root ignores permission bits";
    TempDir dir;
    dir.Write("secret.txt", "x");
    ::chmod(dir.Native("secret.txt").c_str(), 0200);  // writable, not readable
    EXPECT_EQ(CauseOfOpen(dir.Win("secret.txt"), File::OpenRead), FileCause::AccessDenied);
}

TEST(File, ModesCreateTruncateOrKeep) {
    TempDir dir;
    const std::string path = dir.Win("f.bin");
    File f;
    f.OpenOrThrow(path, File::OpenWrite | File::OpenCreate);
    f.Write("hello", 5);
    f.Close();

    f.OpenOrThrow(path, File::OpenWrite);  // an existing file, not emptied
    f.Write("J", 1);
    f.Close();
    EXPECT_EQ(dir.Read("f.bin"), "Jello");

    f.OpenOrThrow(path, File::OpenReadWrite | File::OpenCreate | File::OpenNoTruncate);
    EXPECT_EQ(f.SeekToEnd(), 5u);
    f.Write("!", 1);
    f.Close();
    EXPECT_EQ(dir.Read("f.bin"), "Jello!");

    f.OpenOrThrow(dir.Win("new.bin"), File::OpenWrite | File::OpenCreate | File::OpenNoTruncate);
    f.Close();
    EXPECT_EQ(dir.Read("new.bin"), "");

    f.OpenOrThrow(path, File::OpenReadWrite | File::OpenCreate);
    EXPECT_EQ(f.GetLength(), 0u);
}

TEST(File, OperationsAfterOpen) {
    TempDir dir;
    dir.Write("f.bin", "0123456789");
    File f;
    f.OpenOrThrow(dir.Win("f.bin"), File::OpenRead);
    char buf[16] = {};
    EXPECT_EQ(f.Seek(3, File::SeekFrom::Begin), 3u);
    EXPECT_EQ(f.Read(buf, 4), 4u);
    EXPECT_EQ(std::string(buf, 4), "3456");
    EXPECT_EQ(f.Seek(-2, File::SeekFrom::End), 8u);
    EXPECT_EQ(f.Read(buf, 16), 2u);  // short only at the end
    EXPECT_EQ(f.Read(buf, 16), 0u);
    EXPECT_EQ(f.GetLength(), 10u);

    const auto causeOf = [](const std::function<void()>& op) {
        try {
            op();
        } catch (const FileException& e) {
            return e.cause;
        }
        return FileCause::None;
    };
    EXPECT_EQ(causeOf([&] { f.Seek(-1, File::SeekFrom::Begin); }), FileCause::BadSeek);
    EXPECT_NE(causeOf([&] { f.Write("x", 1); }), FileCause::None);  // opened for reading
    f.Close();
    EXPECT_EQ(causeOf([&] { f.Read(buf, 1); }), FileCause::InvalidFile);
    EXPECT_EQ(causeOf([&] { f.GetLength(); }), FileCause::InvalidFile);

    File full;
    ASSERT_TRUE(full.Open(dir.Win("full.bin"), File::OpenWrite | File::OpenCreate));
    {
        const testing::FileSizeLimit noRoom(0);
        EXPECT_EQ(causeOf([&] { full.Write("x", 1); }), FileCause::DiskFull);
    }
}

TEST(File, ExclusiveOpensShutEachOtherOut) {
    TempDir dir;
    dir.Write("p.dat", "price list");
    const std::string path = dir.Win("p.dat");

    File first;
    ASSERT_TRUE(first.Open(path, File::OpenReadWrite | File::OpenExclusive));
    EXPECT_EQ(CauseOfOpen(path, File::OpenRead | File::OpenExclusive), FileCause::SharingViolation);
    // A refused exclusive create leaves the holder's contents alone.
    EXPECT_EQ(CauseOfOpen(path, File::OpenWrite | File::OpenCreate | File::OpenExclusive),
              FileCause::SharingViolation);
    EXPECT_EQ(dir.Read("p.dat"), "price list");
    EXPECT_FALSE(File::OpensExclusively(path));
    first.Close();

    EXPECT_TRUE(File::OpensExclusively(path));
    EXPECT_EQ(CauseOfOpen(path, File::OpenWrite | File::OpenCreate | File::OpenExclusive),
              FileCause::None);
    EXPECT_EQ(dir.Read("p.dat"), "");
}

TEST(File, ExclusiveOpenSeenAcrossProcesses) {
    TempDir dir;
    dir.Write("s.db", "x");
    const std::string path = dir.Win("s.db");
    int toParent[2], toChild[2];
    ASSERT_EQ(::pipe(toParent), 0);
    ASSERT_EQ(::pipe(toChild), 0);

    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        File f;
        const char ok = f.Open(path, File::OpenReadWrite | File::OpenExclusive) ? '1' : '0';
        (void)!::write(toParent[1], &ok, 1);
        char go = 0;
        (void)!::read(toChild[0], &go, 1);  // hold the file until the parent has tried
        ::_exit(0);
    }
    char ok = 0;
    ASSERT_EQ(::read(toParent[0], &ok, 1), 1);
    ASSERT_EQ(ok, '1');
    EXPECT_EQ(CauseOfOpen(path, File::OpenReadWrite | File::OpenExclusive),
              FileCause::SharingViolation);
    EXPECT_FALSE(File::OpensExclusively(path));
    EXPECT_EQ(CauseOfOpen(path, File::OpenRead), FileCause::None);  // plain opens still work

    (void)!::write(toChild[1], "g", 1);
    int status = 0;
    ::waitpid(pid, &status, 0);
    EXPECT_TRUE(File::OpensExclusively(path));
    for (int fd : {toParent[0], toParent[1], toChild[0], toChild[1]}) ::close(fd);
}

TEST(File, PresenceTest) {
    TempDir dir;
    dir.Write("ok.db", "x");
    dir.Write("ro.db", "x");
    ::chmod(dir.Native("ro.db").c_str(), 0444);
    EXPECT_TRUE(File::OpensExclusively(dir.Win("ok.db")));
    EXPECT_FALSE(File::OpensExclusively(dir.Win("ro.db")));
    EXPECT_FALSE(File::OpensExclusively(dir.Win("missing.db")));
    EXPECT_FALSE(File::OpensExclusively(dir.Win()));
}

// A pipe, a device or a socket is no file of the programs: every open refuses it as it refuses
// a folder, at once and without reading a byte. The pipe has a writer here, so that an open
// that waited for one would not hang the test; without one, a blocking open would wait for
// ever.
TEST(File, PipesDevicesAndSocketsAreRefusedAtOnce) {
    TempDir dir;
    ASSERT_EQ(::mkfifo(dir.Native("pipe.db").c_str(), 0600), 0);
    const int writer = ::open(dir.Native("pipe.db").c_str(), O_RDWR | O_NONBLOCK);
    ASSERT_GE(writer, 0);
    ASSERT_EQ(::write(writer, "bytes", 5), 5);
    const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(sock, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string socketPath = dir.Native("socket.db");
    ASSERT_LT(socketPath.size(), sizeof address.sun_path);
    std::memcpy(address.sun_path, socketPath.c_str(), socketPath.size() + 1);
    ASSERT_EQ(::bind(sock, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);

    for (const std::string& path : {dir.Win("pipe.db"), dir.Win("socket.db"),
                                    std::string("\\dev\\null"), std::string("\\dev\\zero")}) {
        for (unsigned mode : {unsigned{File::OpenRead}, unsigned{File::OpenWrite},
                              unsigned{File::OpenReadWrite | File::OpenExclusive},
                              unsigned{File::OpenWrite | File::OpenCreate}})
            EXPECT_EQ(CauseOfOpen(path, mode), FileCause::AccessDenied) << path << " " << mode;
        EXPECT_FALSE(ReadWholeFile(path)) << path;
        EXPECT_FALSE(File::OpensExclusively(path)) << path;
    }
    // Nothing was read from the pipe, and it is still a pipe.
    char got[8] = {};
    EXPECT_EQ(::read(writer, got, sizeof got), 5);
    struct stat st {};
    ASSERT_EQ(::stat(dir.Native("pipe.db").c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    ::close(writer);
    ::close(sock);
}

}  // namespace
}  // namespace platform::io
