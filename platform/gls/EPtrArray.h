// The kit's array of untyped pointers; it owns nothing it holds.
#pragma once

#include <cstddef>
#include <vector>

class EPtrArray {
 public:
  std::size_t GetSize() const { return m_items.size(); }
  void* GetAt(std::size_t index) const { return m_items[index]; }
  void* operator[](std::size_t index) const { return m_items[index]; }
  // index may equal the size (append); a larger index is clamped to the end.
  void InsertAt(std::size_t index, void* item);
  void RemoveAt(std::size_t index, std::size_t count = 1);
  void RemoveAll() { m_items.clear(); }

 private:
  std::vector<void*> m_items;
};
