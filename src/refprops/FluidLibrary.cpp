#include "refprops/FluidLibrary.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>
#include <system_error>

#include "refprops/FluidFile.h"
#include "refprops/FluidFileHead.h"
#include "refprops/JsonFields.h"
#include "refprops/MixtureFile.h"

namespace kv::refprops {

namespace {

char upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

std::string upperCase(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        c = upper(c);
    return out;
}

// Compares an upper-case key with a name of any case.
int compareKey(std::string_view key, std::string_view name) {
    const std::size_t n = std::min(key.size(), name.size());
    for (std::size_t i = 0; i < n; ++i) {
        const char a = key[i], b = upper(name[i]);
        if (a != b)
            return a < b ? -1 : 1;
    }
    if (key.size() == name.size())
        return 0;
    return key.size() < name.size() ? -1 : 1;
}

} // namespace

int FluidLibrary::ILK_Set_Fluids(const std::string& folder) {
    fluids_.clear();
    sources_.clear();
    loadErrors_.clear();
    namespace fs = std::filesystem;
    std::error_code ec;
    std::vector<fs::path> files;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path& p = it->path();
        std::string ext = upperCase(p.extension().string());
        std::error_code fec;
        if (ext == ".JSON" && it->is_regular_file(fec))
            files.push_back(p);
    }
    if (ec)
        loadErrors_.push_back(folder + ": " + ec.message());
    std::sort(files.begin(), files.end());
    // Only the heads are read here; a fluid is read whole and prepared at its first use, so that
    // a call that needs one refrigerant pays for that one.
    std::vector<Source> pure, blends;
    for (const fs::path& p : files) {
        try {
            Source s;
            s.path = p.string();
            s.content = std::make_shared<const std::string>(readFluidFileText(s.path));
            FluidFileHead head = readFluidFileHead(*s.content);
            s.mixture = head.mixture;
            s.entry = std::make_unique<FluidEntry>(head.name, std::move(head.aliases),
                                                   makeFluid(s, head.name));
            (s.mixture ? blends : pure).push_back(std::move(s));
        } catch (const std::exception& ex) {
            const std::string what = ex.what();
            // (the reader's own messages name the file already)
            loadErrors_.push_back(what.rfind(p.string(), 0) == 0 ? what : p.string() + ": " + what);
        }
    }
    // pure fluids first: a blend of the same name replaces one
    for (std::vector<Source>* list : {&pure, &blends})
        for (Source& s : *list) {
            std::unique_ptr<FluidEntry> e = std::move(s.entry);
            // A file that would replace another of the same name does so only when it reads
            // well (rare enough to read it whole here).
            const std::string key = upperCase(e->name());
            if (std::any_of(fluids_.begin(), fluids_.end(),
                            [&](const auto& f) { return upperCase(f->name()) == key; })) {
                std::string why = check(s, *e);
                if (!why.empty()) {
                    loadErrors_.push_back(std::move(why));
                    continue;
                }
            }
            if (s.mixture)
                e->setMassFractions(blendMassFractions(*s.content));
            s.added = e.get();
            sources_.push_back(std::move(s));
            addEntry(std::move(e));
        }
    return static_cast<int>(fluids_.size());
}

std::function<std::unique_ptr<Fluid>()> FluidLibrary::makeFluid(const Source& source,
                                                                const std::string& name) const {
    const std::shared_ptr<const std::string> content = source.content;
    const std::string path = source.path;
    // A file that does not read leaves its refrigerant unknown, as a missing one.
    const auto unknown = [path](const std::exception& ex) {
        return RefpropsError(ErrorCode::UnknownFluid, path + ": " + ex.what());
    };
    const auto checkName = [path, name](const std::string& read) {
        if (read != name)
            throw RefpropsError(ErrorCode::UnknownFluid, path + ": file: names differ");
    };
    if (!source.mixture)
        return [content, unknown, checkName]() -> std::unique_ptr<Fluid> {
            std::unique_ptr<Fluid> fluid;
            try {
                fluid = parseFluidFile(*content);
            } catch (const std::exception& ex) {
                throw unknown(ex);
            }
            checkName(fluid->name);
            return fluid;
        };
    // (a blend is never a component)
    const ComponentLookup pureFluid = [this](std::string_view component) -> const Fluid* {
        const FluidEntry* e = entry(component);
        if (!e || isBlend(e))
            return nullptr;
        try {
            return &e->fluid();
        } catch (const RefpropsError&) {
            return nullptr;
        }
    };
    return [content, unknown, checkName, pureFluid]() -> std::unique_ptr<Fluid> {
        std::optional<MixtureDefinition> def;
        try {
            def.emplace(parseMixtureDefinition(*content, pureFluid));
        } catch (const std::exception& ex) {
            throw unknown(ex);
        }
        checkName(def->name);
        return prepareMixture(*def);
    };
}

std::vector<std::pair<std::string, double>>
FluidLibrary::blendMassFractions(std::string_view content) const {
    // The components as the blend file defines them, without preparing any fluid (the file is
    // small); none when they do not pass the checks of the blend's reader.
    namespace jf = jsonfields;
    std::vector<std::pair<std::string, double>> out;
    try {
        const jf::Json j = jf::parseDocument(content, "kryonvel-mixture");
        const jf::Json& comps = jf::member(j, "components", "file");
        if (!comps.is_array())
            return {};
        double sum = 0;
        for (const jf::Json& c : comps) {
            const std::string name = nameOf(jf::text(c, "fluid", "components"));
            const double w = jf::positive(c, "massFraction", "components");
            if (name.empty() || w > 1 ||
                std::any_of(out.begin(), out.end(), [&](const auto& o) { return o.first == name; }))
                return {};
            out.emplace_back(name, w);
            sum += w;
        }
        if (out.size() < 2 || std::abs(sum - 1.0) > 1e-9)
            return {};
    } catch (const std::exception&) {
        return {};
    }
    return out;
}

bool FluidLibrary::isBlend(const FluidEntry* e) const {
    return std::any_of(sources_.begin(), sources_.end(),
                       [e](const Source& s) { return s.mixture && s.added == e; });
}

std::string FluidLibrary::check(const Source& source, const FluidEntry& e) const {
    if (!source.mixture)
        return e.failure();
    // only the file: its saturation lines still wait for its first call
    try {
        parseMixtureDefinition(*source.content, [this](std::string_view component) {
            const FluidEntry* c = entry(component);
            return c && !isBlend(c) && c->failure().empty() ? &c->fluid() : nullptr;
        });
    } catch (const std::exception& ex) {
        return source.path + ": " + ex.what();
    }
    return std::string();
}

int FluidLibrary::readAll() {
    std::vector<const FluidEntry*> failed;
    for (const Source& s : sources_) {
        const std::string why = check(s, *s.added);
        if (!why.empty()) {
            loadErrors_.push_back(why);
            failed.push_back(s.added);
        }
    }
    fluids_.erase(std::remove_if(fluids_.begin(), fluids_.end(),
                                 [&](const auto& f) {
                                     return std::find(failed.begin(), failed.end(), f.get()) !=
                                            failed.end();
                                 }),
                  fluids_.end());
    sources_.erase(std::remove_if(sources_.begin(), sources_.end(),
                                  [&](const Source& s) {
                                      return std::find(failed.begin(), failed.end(), s.added) !=
                                             failed.end();
                                  }),
                   sources_.end());
    rebuildIndex();
    return static_cast<int>(fluids_.size());
}

void FluidLibrary::add(std::unique_ptr<Fluid> fluid) {
    addEntry(std::make_unique<FluidEntry>(std::move(fluid)));
}

void FluidLibrary::addEntry(std::unique_ptr<FluidEntry> added) {
    const std::string key = upperCase(added->name());
    const auto replaced = [&](const FluidEntry* f) {
        return f != added.get() && upperCase(f->name()) == key;
    };
    sources_.erase(std::remove_if(sources_.begin(), sources_.end(),
                                  [&](const Source& s) { return replaced(s.added); }),
                   sources_.end());
    fluids_.erase(
        std::remove_if(fluids_.begin(), fluids_.end(),
                       [&](const std::unique_ptr<FluidEntry>& f) { return replaced(f.get()); }),
        fluids_.end());
    fluids_.push_back(std::move(added));
    rebuildIndex();
}

void FluidLibrary::rebuildIndex() {
    exact_.clear();
    for (const auto& f : fluids_)
        exact_.emplace_back(f->name(), f.get());
    std::sort(exact_.begin(), exact_.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    index_.clear();
    // Names first, then aliases, so that an alias never hides another fluid's name.
    for (const auto& f : fluids_)
        index_.emplace_back(upperCase(f->name()), f.get());
    for (const auto& f : fluids_)
        for (const std::string& a : f->aliases()) {
            const std::string key = upperCase(a);
            if (std::none_of(index_.begin(), index_.end(),
                             [&](const auto& e) { return e.first == key; }))
                index_.emplace_back(key, f.get());
        }
    std::sort(index_.begin(), index_.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
}

std::string FluidLibrary::nameOf(std::string_view name) const {
    const FluidEntry* e = entry(name);
    return e ? e->name() : std::string();
}

std::vector<std::pair<std::string, double>>
FluidLibrary::massFractions(std::string_view name) const {
    const FluidEntry* e = entry(name);
    return e ? e->massFractions() : std::vector<std::pair<std::string, double>>{};
}

const FluidEntry* FluidLibrary::entry(std::string_view name) const {
    // The program passes the names exactly as the files spell them; try those first.
    auto exact = std::lower_bound(exact_.begin(), exact_.end(), name,
                                  [](const auto& e, std::string_view n) { return e.first < n; });
    if (exact != exact_.end() && exact->first == name)
        return exact->second;
    std::size_t lo = 0, hi = index_.size();
    while (lo < hi) {
        const std::size_t mid = (lo + hi) / 2;
        const int c = compareKey(index_[mid].first, name);
        if (c == 0)
            return index_[mid].second;
        if (c < 0)
            lo = mid + 1;
        else
            hi = mid;
    }
    return nullptr;
}

const Fluid* FluidLibrary::find(std::string_view name) const {
    const FluidEntry* e = entry(name);
    return e ? &e->fluid() : nullptr;
}

const Fluid& FluidLibrary::get(std::string_view name) const {
    const FluidEntry* e = entry(name);
    if (!e)
        throw RefpropsError(ErrorCode::UnknownFluid,
                            "unknown refrigerant \"" + std::string(name) + "\"");
    return e->fluid();
}

std::vector<std::string> FluidLibrary::aliases(std::string_view name) const {
    const FluidEntry* e = entry(name);
    return e ? e->aliases() : std::vector<std::string>();
}

double FluidLibrary::TC(const std::string& fluid) const {
    const FluidEntry* e = entry(fluid);
    if (!e)
        return -1000.0;
    try {
        return e->fluid().criticalTemperature();
    } catch (const RefpropsError&) {
        return -1000.0; // a blend that could not be prepared is as good as unknown
    }
}

std::vector<std::string> FluidLibrary::names() const {
    std::vector<std::string> out;
    for (const auto& f : fluids_)
        out.push_back(f->name());
    std::sort(out.begin(), out.end());
    return out;
}

} // namespace kv::refprops
