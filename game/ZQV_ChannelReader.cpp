// ZQV_ChannelReader: looking ahead at a message, and the checked readers of its fields.
#include "game/ZQV_ChannelReader.h"

#include <algorithm>
#include <string>

#include "game/SaveFileCheck.h"
#include "game/TRV_DLay.h"
#include "game/ZQV_Enemy.h"
#include "platform/afx/CArchive.h"
#include "platform/afx/Cp932.h"

namespace {

bool IsLeadByte(BYTE b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }

// Where the bytes must reach before the message being looked at can be whole: set by the
// readers that know a length ahead. The game thread alone reads channels.
ULONGLONG g_needed = 0;

// Notes that the message reaches at least nBytes past the position; raises endOfFile
// unless they have all come.
void Need(CArchive& ar, ULONGLONG nBytes) {
  g_needed = std::max(g_needed, ar.GetLoadMark().nPosition + nBytes);
  if (nBytes > ar.GetBytesLeft()) AfxThrowArchiveException(CArchiveException::endOfFile, ar.m_strFileName);
}

[[noreturn]] void Refuse(const CArchive& ar) { AfxThrowArchiveException(CArchiveException::genericException, ar.m_strFileName); }

// A monster the floor can hold: a known kind (and a valid hint, should it carry one),
// standing inside the floor.
bool FitsFloor(ZQV_Enemy* enemy, int width, int height) {
  if (enemy->m_position.m_x < 0 || enemy->m_position.m_x >= width) return false;
  if (enemy->m_position.m_y < 0 || enemy->m_position.m_y >= height) return false;
  TRV_DLay probe;  // the save files' own check of a cell's monster
  probe.m_enemy = enemy;
  const bool valid = SaveFileCheck::IsValidLay(&probe);
  probe.m_enemy = nullptr;
  return valid;
}

}  // namespace

bool ZQV_ChannelReader::IsAllowed(WORD type, int state) {
  switch (type) {
    case ChannelVersionCheck: return state == ChannelAwaitingVersion;
    case ChannelLogin: return state == ChannelVersionAccepted;
    case ChannelSetName:
    case ChannelTokenRequest:
    case ChannelTokenRelease:
    case ChannelFloorOccupants: return state == ChannelLoggedIn;
    default: return false;
  }
}

ZQV_ChannelReader::Result ZQV_ChannelReader::Peek(CArchive& ar, int state, const FloorShape& shape, WORD& type,
                                                  ULONGLONG& nEnd) {
  const CArchive::LoadMark start = ar.GetLoadMark();
  Result result = Complete;
  type = 0;
  g_needed = 0;
  try {
    ar >> type;
    if (IsAllowed(type, state)) {
      SkipBody(ar, type, shape);
      nEnd = ar.GetLoadMark().nPosition;
    } else {
      result = Damaged;
    }
  } catch (const CArchiveException& e) {
    result = e.m_cause == CArchiveException::endOfFile ? Incomplete : Damaged;
  } catch (const CException&) {
    result = Damaged;
  }
  if (result == Incomplete) nEnd = std::max(g_needed, ar.GetLoadMark().nPosition + ar.GetBytesLeft() + 1);
  ar.RewindLoad(start);
  return result;
}

void ZQV_ChannelReader::SkipBody(CArchive& ar, WORD type, const FloorShape& shape) {
  switch (type) {
    case ChannelVersionCheck: {
      DWORD first = 0, second = 0;
      ar >> first >> second;
      break;
    }
    case ChannelLogin:
    case ChannelSetName: ReadText(ar); break;
    case ChannelFloorOccupants: {
      DWORD floor = 0;
      ar >> floor;
      int width = 0, height = 0;
      if (!shape || !shape(floor, width, height)) AfxThrowArchiveException(CArchiveException::badIndex, ar.m_strFileName);
      std::vector<std::unique_ptr<ZQV_Enemy>> cells;
      ReadOccupants(ar, width, height, cells);
      break;
    }
    default: break;
  }
}

CString ZQV_ChannelReader::ReadText(CArchive& ar) {
  ULONGLONG length = 0;
  BYTE b = 0;
  ar >> b;
  if (b < 0xFF) {
    length = b;
  } else {
    WORD w = 0;
    ar >> w;
    if (w == 0xFFFE) Refuse(ar);  // a UTF-16 text: the protocol carries CP932 only
    if (w < 0xFFFF) {
      length = w;
    } else {
      DWORD dw = 0;
      ar >> dw;
      length = dw;
    }
  }
  if (length > ChannelInputLimit) Refuse(ar);
  Need(ar, length);
  std::string bytes(static_cast<std::size_t>(length), '\0');
  ar.ReadExact(bytes.data(), static_cast<UINT>(length));
  return CString(afx::Cp932ToUtf8(bytes));
}

CString ZQV_ChannelReader::CutName(const CString& name) {
  const std::string bytes = afx::Utf8ToCp932(name.Str());
  if (bytes.size() <= static_cast<std::size_t>(ChannelNameBytes)) return name;
  std::size_t end = 0;
  while (end < bytes.size()) {
    const std::size_t next = end + (IsLeadByte(static_cast<BYTE>(bytes[end])) ? 2 : 1);
    if (next > static_cast<std::size_t>(ChannelNameBytes)) break;
    end = next;
  }
  return CString(afx::Cp932ToUtf8(bytes.substr(0, end)));
}

void ZQV_ChannelReader::ReadOccupants(CArchive& ar, int width, int height,
                                      std::vector<std::unique_ptr<ZQV_Enemy>>& cells) {
  cells.clear();
  if (width <= 0 || height <= 0) Refuse(ar);
  const ULONGLONG count = static_cast<ULONGLONG>(width) * static_cast<ULONGLONG>(height);
  constexpr UINT kNullTagBytes = 2;  // the least an object can take
  if (count > ChannelInputLimit / kNullTagBytes) Refuse(ar);
  Need(ar, count * kNullTagBytes);
  cells.reserve(static_cast<std::size_t>(count));
  for (ULONGLONG i = 0; i < count; ++i) {
    Need(ar, (count - i) * kNullTagBytes);
    cells.emplace_back(ar.ReadOwned<ZQV_Enemy>());
    if (cells.back() && !FitsFloor(cells.back().get(), width, height)) Refuse(ar);
  }
}

bool ZQV_ChannelReader::SameWord(const CString& a, const CString& b) {
  const std::string x = afx::Utf8ToCp932(a.Str());
  const std::string y = afx::Utf8ToCp932(b.Str());
  const std::size_t n = std::max(x.size(), y.size());
  std::size_t difference = x.size() ^ y.size();
  for (std::size_t i = 0; i < n; ++i) {
    const BYTE p = i < x.size() ? static_cast<BYTE>(x[i]) : 0;
    const BYTE q = i < y.size() ? static_cast<BYTE>(y[i]) : 0;
    difference |= static_cast<std::size_t>(p ^ q);
  }
  return difference == 0;
}
