#pragma once
// Checked access to the values of our JSON data files: every reader fails with a message that
// names the place and what is wrong, never with an exception of the JSON library.
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace kv::refprops::jsonfields {

using Json = nlohmann::json;

[[noreturn]] void fail(const std::string& where, const std::string& what);
const Json& member(const Json& obj, const char* key, const std::string& where);
double number(const Json& obj, const char* key, const std::string& where);
double positive(const Json& obj, const char* key, const std::string& where);
std::vector<double> numbers(const Json& obj, const char* key, const std::string& where,
                            std::size_t maxCount);
std::string text(const Json& obj, const char* key, const std::string& where);
// The named coefficient lists of one term block; all of the same, non-zero length.
std::vector<std::vector<double>> columns(const Json& term, std::initializer_list<const char*> keys,
                                         const std::string& where, std::size_t maxCount);
// The common head of our files: "format" and "version" 1, "name", "aliases", "citation" (joined
// by line feeds); parses the text first (at most 16 MiB).
Json parseDocument(std::string_view content, const char* format);
std::string nameOf(const Json& doc);
std::vector<std::string> aliasesOf(const Json& doc);
std::string citationOf(const Json& doc);

} // namespace kv::refprops::jsonfields
