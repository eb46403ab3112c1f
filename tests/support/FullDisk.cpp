#include "support/FullDisk.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>
#include <vector>

namespace kvtest {

namespace {

// Mounts stay private to this process: none reaches the machine's own mount table.
bool privateMounts() {
    static const bool entered = ::unshare(CLONE_NEWNS) == 0 &&
                                ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
    return entered;
}

} // namespace

FullDisk::FullDisk() {
    m_mounted = privateMounts() &&
                ::mount("tmpfs", m_dir.str().c_str(), "tmpfs", 0, "size=512k,mode=0755") == 0;
    std::filesystem::create_directory(folder());
}

FullDisk::~FullDisk() {
    if (m_limited) {
        ::setrlimit(RLIMIT_FSIZE, &m_oldLimit);
        std::signal(SIGXFSZ, m_oldHandler);
    }
    if (m_mounted)
        ::umount2(m_dir.str().c_str(), MNT_DETACH);
}

void FullDisk::fill(long long limit) {
    if (m_mounted) {
        // Page by page, then byte by byte, until the disk takes no more.
        const int fd = ::open(m_dir.file("filler").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
        const std::vector<char> page(4096, 'f');
        while (fd >= 0 && ::write(fd, page.data(), page.size()) > 0) {
        }
        while (fd >= 0 && ::write(fd, page.data(), 1) > 0) {
        }
        if (fd >= 0)
            ::close(fd);
        return;
    }
    if (m_limited)
        return;
    ::getrlimit(RLIMIT_FSIZE, &m_oldLimit);
    m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit lowered = m_oldLimit;
    lowered.rlim_cur = rlim_t(limit);
    m_limited = ::setrlimit(RLIMIT_FSIZE, &lowered) == 0;
}

} // namespace kvtest
