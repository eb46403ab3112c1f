#include "refprops/JsonFields.h"

#include <cmath>
#include <stdexcept>

namespace kv::refprops::jsonfields {

namespace {
constexpr std::size_t kMaxFileSize = 16u << 20;
}

void fail(const std::string& where, const std::string& what) {
    throw std::runtime_error(where + ": " + what);
}

const Json& member(const Json& obj, const char* key, const std::string& where) {
    if (!obj.is_object())
        fail(where, "not an object");
    auto it = obj.find(key);
    if (it == obj.end())
        fail(where, std::string("missing \"") + key + "\"");
    return *it;
}

double number(const Json& obj, const char* key, const std::string& where) {
    const Json& v = member(obj, key, where);
    if (!v.is_number())
        fail(where, std::string("\"") + key + "\" is not a number");
    const double x = v.get<double>();
    if (!std::isfinite(x))
        fail(where, std::string("\"") + key + "\" is not finite");
    return x;
}

double positive(const Json& obj, const char* key, const std::string& where) {
    const double x = number(obj, key, where);
    if (!(x > 0))
        fail(where, std::string("\"") + key + "\" must be positive");
    return x;
}

std::vector<double> numbers(const Json& obj, const char* key, const std::string& where,
                            std::size_t maxCount) {
    const Json& v = member(obj, key, where);
    if (!v.is_array())
        fail(where, std::string("\"") + key + "\" is not a list");
    if (v.size() > maxCount)
        fail(where, std::string("\"") + key + "\" has too many entries");
    std::vector<double> out;
    out.reserve(v.size());
    for (const Json& e : v) {
        if (!e.is_number())
            fail(where, std::string("\"") + key + "\" holds a value that is not a number");
        const double x = e.get<double>();
        if (!std::isfinite(x))
            fail(where, std::string("\"") + key + "\" holds a value that is not finite");
        out.push_back(x);
    }
    return out;
}

std::string text(const Json& obj, const char* key, const std::string& where) {
    const Json& v = member(obj, key, where);
    if (!v.is_string())
        fail(where, std::string("\"") + key + "\" is not a text");
    return v.get<std::string>();
}

std::vector<std::vector<double>> columns(const Json& term, std::initializer_list<const char*> keys,
                                         const std::string& where, std::size_t maxCount) {
    std::vector<std::vector<double>> out;
    for (const char* k : keys) {
        out.push_back(numbers(term, k, where, maxCount));
        if (out.back().size() != out.front().size())
            fail(where, std::string("\"") + k + "\" differs in length");
    }
    if (out.front().empty())
        fail(where, "term block without coefficients");
    return out;
}

Json parseDocument(std::string_view content, const char* format) {
    if (content.size() > kMaxFileSize)
        fail("file", "too large");
    Json j = Json::parse(content.begin(), content.end(), nullptr, false);
    if (j.is_discarded())
        fail("file", "not valid JSON");
    if (!j.is_object())
        fail("file", "not a JSON object");
    if (text(j, "format", "file") != format)
        fail("file", std::string("not a file of the format ") + format);
    const Json& version = member(j, "version", "file");
    if (!version.is_number_integer() || version.get<long long>() != 1)
        fail("file", "unsupported version");
    return j;
}

std::string nameOf(const Json& doc) {
    std::string name = text(doc, "name", "file");
    if (name.empty() || name.size() > 64)
        fail("file", "name empty or too long");
    return name;
}

std::vector<std::string> aliasesOf(const Json& doc) {
    const Json& aliases = member(doc, "aliases", "file");
    if (!aliases.is_array() || aliases.size() > 20)
        fail("file", "\"aliases\" is not a list");
    std::vector<std::string> out;
    for (const Json& a : aliases) {
        if (!a.is_string() || a.get<std::string>().empty() || a.get<std::string>().size() > 64)
            fail("file", "alias is not a text");
        out.push_back(a.get<std::string>());
    }
    return out;
}

std::string citationOf(const Json& doc) {
    const Json& citation = member(doc, "citation", "file");
    if (!citation.is_array())
        fail("file", "\"citation\" is not a list");
    std::string out;
    for (const Json& c : citation) {
        if (!c.is_string())
            fail("file", "citation is not a text");
        if (!out.empty())
            out += "\n";
        out += c.get<std::string>();
    }
    return out;
}

} // namespace kv::refprops::jsonfields
