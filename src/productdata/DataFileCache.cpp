/*
 * Keeps the records of each data file in memory under its path, so that repeated loads read it
 * once. The free functions at the end choose between the cache and a direct read.
 */
#include "productdata/DataFileCache.h"

#include "productdata/CompressorFile.h"
#include "productdata/CondensingUnitFile.h"

DataFileCache::DataFileCache() = default;
DataFileCache::~DataFileCache() = default;

template <typename Record>
std::shared_ptr<DataFileCache::Entry<Record>> DataFileCache::entry(Entries<Record>& entries,
                                                                   const QString& path) {
    // The lock covers only the lookup, not the reading, so a slow file does not hold up threads
    // that need another one.
    const std::lock_guard<std::mutex> lock(m_mutex);
    std::shared_ptr<Entry<Record>>& e = entries[path];
    if (!e)
        e = std::make_shared<Entry<Record>>();
    return e;
}

bool DataFileCache::compressorRecords(const QString& path, QList<CompressorRecord>& records) {
    const auto e = entry(m_compressors, path);
    // Threads asking for the same path wait here until the first has read it. A failed read is
    // remembered too, with the records it got.
    std::call_once(e->Read, [&] { e->Complete = ReadCompressorRecords(path, e->Records); });
    records = e->Records;
    return e->Complete;
}

bool DataFileCache::unitRecords(const QString& path, QList<CondensingUnitRecord>& records) {
    const auto e = entry(m_units, path);
    std::call_once(e->Read, [&] { e->Complete = ReadUnitRecords(path, e->Records); });
    records = e->Records;
    return e->Complete;
}

bool ReadCompressorRecords(const QString& path, QList<CompressorRecord>& records,
                           DataFileCache* cache) {
    return cache ? cache->compressorRecords(path, records) : ReadCompressorRecords(path, records);
}

bool ReadUnitRecords(const QString& path, QList<CondensingUnitRecord>& records,
                     DataFileCache* cache) {
    return cache ? cache->unitRecords(path, records) : ReadUnitRecords(path, records);
}
