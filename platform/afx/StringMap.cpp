// The key hash of the string maps.
#include "platform/afx/StringMap.h"

#include "platform/afx/Cp932.h"

UINT afx::HashStringKey(LPCTSTR key) {
  std::string cp932 = afx::Utf8ToCp932(key ? key : "");
  UINT nHash = 0;
  for (char c : cp932) nHash = (nHash << 5) + nHash + static_cast<UINT>(static_cast<int>(static_cast<signed char>(c)));
  return nHash;
}
