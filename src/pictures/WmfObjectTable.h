#pragma once

#include "pictures/WmfObjects.h"

#include <optional>
#include <queue>
#include <vector>

// The object table of a playing metafile: a created object takes the lowest free index, which
// the records that select and delete it refer to. Slots freed by deletion are reused lowest
// first; the table never grows beyond the 16-bit index range.
class WmfObjectTable {
public:
    static constexpr int MaxObjects = 65535;

    // The index the object was stored at, or -1 when the table is full.
    int add(WmfObject object);
    // Null when the index is out of range or its slot is empty.
    const WmfObject* at(int index) const;
    void remove(int index);
    int size() const { return static_cast<int>(m_slots.size()); }

private:
    std::vector<std::optional<WmfObject>> m_slots;
    std::priority_queue<int, std::vector<int>, std::greater<int>> m_free;
};
