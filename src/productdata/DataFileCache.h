#pragma once

#include "productdata/CompressorRecord.h"
#include "productdata/CondensingUnitRecord.h"

#include <QList>
#include <QString>

#include <map>
#include <memory>
#include <mutex>

// The records of the data files a run of many selections reads (a batch of design points in
// one program folder): each file is read once, at its first use, and then handed out from
// memory. What a file holds depends on its path alone (supply, units and language are applied
// to the copies afterwards), so the path is the key. Files changed on disk during the run are
// not read again. Safe to use from several threads at once; the records handed out share their
// data with the cache until the caller writes to them.
class DataFileCache {
public:
    DataFileCache();
    ~DataFileCache();
    DataFileCache(const DataFileCache&) = delete;
    DataFileCache& operator=(const DataFileCache&) = delete;

    // What ReadCompressorRecords and ReadUnitRecords give for the file.
    bool compressorRecords(const QString& path, QList<CompressorRecord>& records);
    bool unitRecords(const QString& path, QList<CondensingUnitRecord>& records);

private:
    template <typename Record> struct Entry {
        std::once_flag Read;
        bool Complete = false;
        QList<Record> Records;
    };
    template <typename Record> using Entries = std::map<QString, std::shared_ptr<Entry<Record>>>;
    template <typename Record>
    std::shared_ptr<Entry<Record>> entry(Entries<Record>& entries, const QString& path);

    std::mutex m_mutex; // guards the maps; each entry is read under its own once_flag
    Entries<CompressorRecord> m_compressors;
    Entries<CondensingUnitRecord> m_units;
};

// The records of a data file as stored: from the cache when there is one, else read now.
bool ReadCompressorRecords(const QString& path, QList<CompressorRecord>& records,
                           DataFileCache* cache);
bool ReadUnitRecords(const QString& path, QList<CondensingUnitRecord>& records,
                     DataFileCache* cache);
