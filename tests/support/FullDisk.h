#pragma once

#include "support/TempDir.h"

#include <string>
#include <sys/resource.h>

namespace kvtest {

// A folder on a disk that can be filled up. Where the test may mount (root, in a mount
// namespace of the test process's own, so nothing shows outside and nothing outlives it), the
// folder is a small tmpfs; elsewhere every file this process writes is limited in size, so that
// a write past the limit fails as on a full disk.
class FullDisk {
public:
    FullDisk();
    ~FullDisk();
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    // The folder to write into; it holds nothing but what the test puts there.
    std::string folder() const { return (m_dir.path() / "files").string(); }
    std::string file(const std::string& name) const { return folder() + "/" + name; }
    // Which of the two ran, for the test output: "tmpfs" or "file size limit".
    std::string kind() const { return m_mounted ? "tmpfs" : "file size limit"; }

    // From here on no further byte fits (with the size limit: files stay at most `limit` bytes
    // long, enough for none of the test's outputs). Files written before stay as they are.
    void fill(long long limit = 16);

private:
    TempDir m_dir;
    bool m_mounted = false;
    bool m_limited = false;
    rlimit m_oldLimit{};
    void (*m_oldHandler)(int) = nullptr;
};

} // namespace kvtest
