// Insertion and removal of EPtrArray.
#include "platform/gls/EPtrArray.h"

#include <algorithm>

// Inserts and removes raw pointers by index, bending out-of-range requests to the array's bounds.
void EPtrArray::InsertAt(std::size_t index, void* item) {
  index = std::min(index, m_items.size());
  m_items.insert(m_items.begin() + static_cast<std::ptrdiff_t>(index), item);
}

void EPtrArray::RemoveAt(std::size_t index, std::size_t count) {
  if (index >= m_items.size()) return;
  // Size 5, index 3 and count 9 remove 2 items; index + count is never formed.
  count = std::min(count, m_items.size() - index);
  const auto first = m_items.begin() + static_cast<std::ptrdiff_t>(index);
  m_items.erase(first, first + static_cast<std::ptrdiff_t>(count));
}
