#include "pictures/WmfObjectTable.h"

int WmfObjectTable::add(WmfObject object) {
    if (!m_free.empty()) {
        const int index = m_free.top();
        m_free.pop();
        m_slots[static_cast<size_t>(index)] = std::move(object);
        return index;
    }
    if (m_slots.size() >= static_cast<size_t>(MaxObjects))
        return -1;
    m_slots.emplace_back(std::move(object));
    return static_cast<int>(m_slots.size()) - 1;
}

const WmfObject* WmfObjectTable::at(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= m_slots.size())
        return nullptr;
    const auto& slot = m_slots[static_cast<size_t>(index)];
    return slot ? &*slot : nullptr;
}

void WmfObjectTable::remove(int index) {
    if (index < 0 || static_cast<size_t>(index) >= m_slots.size())
        return;
    auto& slot = m_slots[static_cast<size_t>(index)];
    if (!slot)
        return;
    slot.reset();
    m_free.push(index);
}
