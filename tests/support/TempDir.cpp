#include "support/TempDir.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace kvtest {

TempDir::TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "kvtest-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot create a temporary folder");
    m_path = pattern;
}

TempDir::~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(m_path, ec);
}

std::filesystem::path TempDir::write(const std::string& name, const std::string& bytes) const {
    const auto p = m_path / name;
    std::filesystem::create_directories(p.parent_path());
    std::ofstream out(p, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return p;
}

std::filesystem::path TempDir::makeFifo(const std::string& name) const {
    const auto p = m_path / name;
    std::filesystem::create_directories(p.parent_path());
    std::filesystem::remove(p);
    if (mkfifo(p.c_str(), 0600) != 0)
        throw std::runtime_error("cannot create a FIFO");
    return p;
}

std::filesystem::path TempDir::link(const std::string& name,
                                    const std::filesystem::path& target) const {
    const auto p = m_path / name;
    std::filesystem::create_directories(p.parent_path());
    std::filesystem::remove(p);
    std::filesystem::create_symlink(target, p);
    return p;
}

std::filesystem::path TempDir::endlessDevice(const std::string& name) const {
    // A device node of its own (the zero device), so that the test does not depend on what
    // /dev holds; where nodes cannot be made, a link to /dev/zero when that is a device.
    const auto p = m_path / name;
    std::filesystem::create_directories(p.parent_path());
    std::filesystem::remove(p);
    if (mknod(p.c_str(), S_IFCHR | 0600, makedev(1, 5)) == 0)
        return p;
    if (std::filesystem::is_character_file("/dev/zero"))
        return link(name, "/dev/zero");
    throw std::runtime_error("no device that never ends can be made here");
}

std::string readAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

} // namespace kvtest
