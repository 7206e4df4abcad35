// Values kept by text keys within a budget of bytes, for the drawing layer's memos of text.
#pragma once

#include <QHash>
#include <QString>
#include <cstddef>

// An entry that would pass the budget empties the store first (screens show a few hundred
// texts at most, so only a resize or a long session of changing texts gets there). An
// entry's bytes count its key, the hash's node and the value's bytes as the caller reckons
// them. GUI thread only.
inline std::size_t KeptEntryBytes(const QString& key, std::size_t valueBytes) {
  constexpr std::size_t kNodeBytes = 48;  // a QHash node and its span slot, roughly
  return kNodeBytes + sizeof(QString) + static_cast<std::size_t>(key.capacity()) * sizeof(QChar) + valueBytes;
}

template <class Value>
struct KeptStore {
  QHash<QString, Value> entries;
  std::size_t bytes = 0;

  // Makes room for an entry of this many bytes, emptying the store when it would not fit.
  void Reserve(std::size_t entryBytes, std::size_t budget) {
    if (bytes + entryBytes > budget) {
      entries.clear();
      bytes = 0;
    }
    bytes += entryBytes;
  }
};
