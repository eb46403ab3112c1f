#include "refprops/FluidLibrary.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "refprops/FluidFile.h"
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
    // pure fluids first: the blend files name them as their components
    std::vector<std::pair<std::string, std::string>> blends; // path, content
    for (const fs::path& p : files) {
        std::string content;
        try {
            content = readFluidFileText(p.string());
            add(parseFluidFile(content));
        } catch (const std::exception& ex) {
            if (!content.empty() && isMixtureFile(content))
                blends.emplace_back(p.string(), std::move(content));
            else
                loadErrors_.push_back(content.empty() ? std::string(ex.what())
                                                      : p.string() + ": " + ex.what());
        }
    }
    // (only fluids prepared already: a blend is never a component)
    const ComponentLookup pureFluid = [this](std::string_view name) -> const Fluid* {
        const FluidEntry* e = entry(name);
        return e && !e->deferred() && !e->fluid().isMixture() ? &e->fluid() : nullptr;
    };
    for (const auto& [path, content] : blends) {
        try {
            addEntry(readMixtureEntry(content, pureFluid));
        } catch (const std::exception& ex) {
            loadErrors_.push_back(path + ": " + ex.what());
        }
    }
    rebuildIndex();
    return static_cast<int>(fluids_.size());
}

void FluidLibrary::add(std::unique_ptr<Fluid> fluid) {
    addEntry(std::make_unique<FluidEntry>(std::move(fluid)));
}

void FluidLibrary::addEntry(std::unique_ptr<FluidEntry> added) {
    const std::string key = upperCase(added->name());
    fluids_.erase(std::remove_if(fluids_.begin(), fluids_.end(),
                                 [&](const std::unique_ptr<FluidEntry>& f) {
                                     return upperCase(f->name()) == key;
                                 }),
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
