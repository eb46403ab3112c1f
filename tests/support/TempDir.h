#pragma once

#include <filesystem>
#include <string>

namespace kvtest {

// A fresh folder below the system temporary folder, removed with its content on destruction.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return m_path; }
    std::filesystem::path file(const std::string& name) const { return m_path / name; }
    std::string str() const { return m_path.string(); }

    // Writes bytes to a file inside the folder and returns its path.
    std::filesystem::path write(const std::string& name, const std::string& bytes) const;

    // Places at `name` what a hostile or damaged installation may hold instead of a file: a FIFO
    // nobody writes into, or a link to another path. Returns the path.
    std::filesystem::path makeFifo(const std::string& name) const;
    std::filesystem::path link(const std::string& name, const std::filesystem::path& target) const;
    // A device at `name` that never ends when read, like /dev/zero.
    std::filesystem::path endlessDevice(const std::string& name) const;

private:
    std::filesystem::path m_path;
};

std::string readAll(const std::filesystem::path& file);

} // namespace kvtest
