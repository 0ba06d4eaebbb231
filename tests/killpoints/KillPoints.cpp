#include "tests/killpoints/KillPoints.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/syscall.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdarg>
#include <cstdio>

// The calls below stand in for the C library's in this test program, so that a child can be
// killed between any two changes to the file system. Outside a kill-point run they only
// pass the call on to the system.

namespace {

// -1 outside a run; else the number of changes the child may still make before it is killed.
long g_changesLeft = -1;

void BeforeChange() {
    if (g_changesLeft < 0) return;
    if (g_changesLeft == 0) ::syscall(SYS_kill, ::syscall(SYS_getpid), SIGKILL);
    --g_changesLeft;
}

}  // namespace

extern "C" {

int open(const char* path, int flags, ...) {
    mode_t mode = 0;
    if ((flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE) {
        va_list ap;
        va_start(ap, flags);
        mode = static_cast<mode_t>(va_arg(ap, int));
        va_end(ap);
    }
    if (flags & (O_CREAT | O_TRUNC)) BeforeChange();
    return static_cast<int>(::syscall(SYS_openat, AT_FDCWD, path, flags, mode));
}

int openat(int dirfd, const char* path, int flags, ...) {
    mode_t mode = 0;
    if ((flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE) {
        va_list ap;
        va_start(ap, flags);
        mode = static_cast<mode_t>(va_arg(ap, int));
        va_end(ap);
    }
    if (flags & (O_CREAT | O_TRUNC)) BeforeChange();
    return static_cast<int>(::syscall(SYS_openat, dirfd, path, flags, mode));
}

ssize_t write(int fd, const void* buffer, size_t count) {
    BeforeChange();
    return ::syscall(SYS_write, fd, buffer, count);
}

ssize_t pwrite(int fd, const void* buffer, size_t count, off_t offset) {
    BeforeChange();
    return ::syscall(SYS_pwrite64, fd, buffer, count, offset);
}

int ftruncate(int fd, off_t length) {
    BeforeChange();
    return static_cast<int>(::syscall(SYS_ftruncate, fd, length));
}

int truncate(const char* path, off_t length) {
    BeforeChange();
    return static_cast<int>(::syscall(SYS_truncate, path, length));
}

int rename(const char* from, const char* to) {
    BeforeChange();
    return static_cast<int>(::syscall(SYS_renameat2, AT_FDCWD, from, AT_FDCWD, to, 0));
}

int renameat(int fromDir, const char* from, int toDir, const char* to) {
    BeforeChange();
    return static_cast<int>(::syscall(SYS_renameat2, fromDir, from, toDir, to, 0));
}

int renameat2(int fromDir, const char* from, int toDir, const char* to, unsigned flags) {
    BeforeChange();
    return static_cast<int>(::syscall(SYS_renameat2, fromDir, from, toDir, to, flags));
}

int unlink(const char* path) {
    BeforeChange();
    return static_cast<int>(::syscall(SYS_unlinkat, AT_FDCWD, path, 0));
}

int unlinkat(int dirfd, const char* path, int flags) {
    BeforeChange();
    return static_cast<int>(::syscall(SYS_unlinkat, dirfd, path, flags));
}

int rmdir(const char* path) {
    BeforeChange();
    return static_cast<int>(::syscall(SYS_unlinkat, AT_FDCWD, path, AT_REMOVEDIR));
}

}  // extern "C"

namespace veltrano::testing {

int ForEachKillPoint(const std::function<void()>& setup, const std::function<void()>& step,
                     const std::function<void(int, bool)>& check) {
    for (int n = 0;; ++n) {
        setup();
        std::fflush(nullptr);
        const pid_t child = ::fork();
        if (child < 0) return -1;
        if (child == 0) {
            g_changesLeft = n;
            step();
            ::_exit(0);
        }
        int status = 0;
        while (::waitpid(child, &status, 0) < 0) {
        }
        const bool killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
        // A step that failed in another way says nothing about kill points.
        if (!killed && !(WIFEXITED(status) && WEXITSTATUS(status) == 0)) return -1;
        check(n, !killed);
        if (!killed) return n;
    }
}

}  // namespace veltrano::testing
