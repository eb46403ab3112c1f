#pragma once
// Rows of the reference tables in tests/data/refprops (CoolProp values, copied from its tables).
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "TestConfig.h"

namespace kv::refprops::test {

inline std::string reflibsDir() {
    return KV_TEST_SOURCE_DIR "/../data/program/Reflibs";
}

// One table: rows as column name -> text.
class RefTable {
public:
    explicit RefTable(const std::string& file) {
        std::ifstream in(std::string(KV_TEST_DATA_DIR) + "/refprops/" + file);
        std::string line;
        std::vector<std::string> header;
        while (std::getline(in, line)) {
            if (line.empty() || line[0] == '#')
                continue;
            std::vector<std::string> cells;
            std::stringstream ss(line);
            std::string cell;
            while (std::getline(ss, cell, ','))
                cells.push_back(cell);
            if (line.back() == ',')
                cells.emplace_back();
            if (header.empty()) {
                header = cells;
                continue;
            }
            std::map<std::string, std::string> row;
            for (std::size_t i = 0; i < header.size() && i < cells.size(); ++i)
                row[header[i]] = cells[i];
            rows_.push_back(std::move(row));
        }
    }
    std::vector<std::map<std::string, std::string>> rowsOf(const std::string& fluid) const {
        std::vector<std::map<std::string, std::string>> out;
        for (const auto& r : rows_)
            if (r.at("fluid") == fluid)
                out.push_back(r);
        return out;
    }
    const std::vector<std::map<std::string, std::string>>& rows() const { return rows_; }
    std::size_t size() const { return rows_.size(); }

private:
    std::vector<std::map<std::string, std::string>> rows_;
};

inline bool has(const std::map<std::string, std::string>& row, const std::string& key) {
    auto it = row.find(key);
    return it != row.end() && !it->second.empty();
}
inline double num(const std::map<std::string, std::string>& row, const std::string& key) {
    return std::stod(row.at(key));
}

} // namespace kv::refprops::test
