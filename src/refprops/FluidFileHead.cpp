#include "refprops/FluidFileHead.h"

#include <cctype>
#include <stdexcept>

#include "refprops/JsonFields.h"

namespace kv::refprops {

namespace {

using namespace jsonfields;

// A scanner over the top-level object that steps over values without decoding them.
class HeadScanner {
public:
    explicit HeadScanner(std::string_view text) : t_(text) {}

    void expect(char c) {
        skipSpace();
        if (pos_ >= t_.size() || t_[pos_] != c)
            fail("file", "not valid JSON");
        ++pos_;
    }
    bool next(char c) {
        skipSpace();
        if (pos_ < t_.size() && t_[pos_] == c) {
            ++pos_;
            return true;
        }
        return false;
    }
    // The text of one value, from its first to its last character.
    std::string_view value() {
        skipSpace();
        const std::size_t start = pos_;
        int depth = 0;
        while (pos_ < t_.size()) {
            const char c = t_[pos_];
            if (c == '"') {
                skipString();
                if (depth == 0)
                    return t_.substr(start, pos_ - start);
                continue;
            }
            if (c == '{' || c == '[') {
                ++depth;
            } else if (c == '}' || c == ']') {
                if (depth == 0)
                    break;
                if (--depth == 0) {
                    ++pos_;
                    return t_.substr(start, pos_ - start);
                }
            } else if (depth == 0 && (c == ',' || std::isspace(static_cast<unsigned char>(c)))) {
                break;
            }
            ++pos_;
        }
        if (depth != 0 || pos_ == start)
            fail("file", "not valid JSON");
        return t_.substr(start, pos_ - start);
    }

private:
    void skipSpace() {
        while (pos_ < t_.size() && std::isspace(static_cast<unsigned char>(t_[pos_])))
            ++pos_;
    }
    void skipString() {
        ++pos_; // the opening quote
        while (pos_ < t_.size() && t_[pos_] != '"')
            pos_ += t_[pos_] == '\\' ? 2 : 1;
        if (pos_ >= t_.size())
            fail("file", "not valid JSON");
        ++pos_;
    }

    std::string_view t_;
    std::size_t pos_ = 0;
};

Json parse(std::string_view text) {
    return Json::parse(text.begin(), text.end(), nullptr, false);
}

} // namespace

FluidFileHead readFluidFileHead(std::string_view content) {
    HeadScanner s(content);
    Json head = Json::object();
    const char* const keys[] = {"format", "version", "name", "aliases"};
    s.expect('{');
    std::size_t found = 0;
    if (!s.next('}')) {
        do {
            const Json key = parse(s.value());
            if (!key.is_string())
                fail("file", "not valid JSON");
            s.expect(':');
            const std::string_view value = s.value();
            for (const char* k : keys)
                if (key.get<std::string>() == k && !head.contains(k)) {
                    head[k] = parse(value);
                    if (head[k].is_discarded())
                        fail("file", "not valid JSON");
                    ++found;
                }
        } while (found < std::size(keys) && s.next(','));
    }
    FluidFileHead out;
    const std::string format = text(head, "format", "file");
    if (format != "kryonvel-fluid" && format != "kryonvel-mixture")
        fail("file", "not a file of the format kryonvel-fluid or kryonvel-mixture");
    out.mixture = format == "kryonvel-mixture";
    const Json& version = member(head, "version", "file");
    if (!version.is_number_integer() || version.get<long long>() != 1)
        fail("file", "unsupported version");
    out.name = nameOf(head);
    out.aliases = aliasesOf(head);
    return out;
}

} // namespace kv::refprops
