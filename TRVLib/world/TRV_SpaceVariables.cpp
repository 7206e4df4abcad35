// TRV_Space: the system variables, the calendar arithmetic and FindObject.
#include <cstdint>

#include "TRVLib/maze/TRV_Place.h"
#include "TRVLib/object/TRV_Reference.h"
#include "TRVLib/object/TRV_Time.h"
#include "TRVLib/rules/TRV_Party.h"
#include "TRVLib/world/TRV_Space.h"

namespace {

// Publishes clock, calendar and party position as text variables, and turns names or "#n" texts
// back into objects. SetConstants empties the table and then calls UpdateVariables, which
// overwrites only the entries it can calculate.
bool IsAsciiLetter(char ch) { return (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z'); }

}  // namespace

void TRV_Space::SetConstants() {
  // Emptying first also drops time variables of an earlier calendar; UpdateVariables alone would
  // leave them standing when the present calendar is unusable.
  m_systemVariables.RemoveAll();
  m_systemVariables.SetAt("VERSION", "0");
  m_systemVariables.SetAt("REVISION", "0");
  m_systemVariables.SetAt("TRUE", "1");
  m_systemVariables.SetAt("FALSE", "0");
  // Stored as reference text, so FindObject can resolve the name PARTY to the object.
  m_systemVariables.SetAt("PARTY", FormatReference(m_party));
  UpdateVariables();
}

LONGLONG TRV_Space::SecondsPerYear() const {
  std::uint64_t days = 0;
  // Widening through LONGLONG keeps the sign, and unsigned sums wrap without undefined behaviour.
  // With 365 days of 24 x 60 x 60 the result is 31536000.
  for (INT_PTR i = 0; i < m_months.GetSize(); ++i) days += static_cast<std::uint64_t>(static_cast<LONGLONG>(m_months.GetAt(i)));
  std::uint64_t seconds = days * static_cast<std::uint64_t>(static_cast<LONGLONG>(m_hoursPerDay)) *
                          static_cast<std::uint64_t>(static_cast<LONGLONG>(m_minutesPerHour)) *
                          static_cast<std::uint64_t>(static_cast<LONGLONG>(m_secondsPerMinute));
  return static_cast<LONGLONG>(seconds);
}

void TRV_Space::UpdateVariables() {
  if (m_clock != nullptr) {
    // A loaded calendar may hold any values; only one whose units are positive and
    // whose year fits 64 bits is used, so no division by zero or overflow can occur.
    LONGLONG s = m_secondsPerMinute;
    // Seconds per hour, day and year: with 60, 60, 24 and 365 days they become 3600, 86400 and
    // 31536000.
    LONGLONG h = 0, d = 0, y = 0;
    bool usable = m_secondsPerMinute > 0 && m_minutesPerHour > 0 && m_hoursPerDay > 0 &&
                  !__builtin_mul_overflow(static_cast<LONGLONG>(m_minutesPerHour), s, &h) &&
                  !__builtin_mul_overflow(static_cast<LONGLONG>(m_hoursPerDay), h, &d);
    LONGLONG days = 0;
    for (INT_PTR i = 0; usable && i < m_months.GetSize(); ++i) {
      // A negative month is refused even if the total would be positive, since the month walk
      // below subtracts each length in turn.
      if (m_months.GetAt(i) < 0) usable = false;
      days += m_months.GetAt(i);
    }
    usable = usable && days > 0 && !__builtin_mul_overflow(days, d, &y);
    if (usable) {
      LONGLONG t = m_clock->GetValue();
      m_systemVariables.SetAt("YEAR", FormatInt(static_cast<int>(t / y + m_firstYear)));
      LONGLONG r = t % y;
      // Zero-based month index. With months of 31 and 28 days, a remainder of 40 days loses 31,
      // leaving 9 in the second month: MONTH 2, DAY 10.
      INT_PTR month = 0;
      // Each month's length in seconds is at most the year's, so it cannot overflow.
      while (month < m_months.GetSize() && r >= m_months.GetAt(month) * d) {
        r -= m_months.GetAt(month) * d;
        ++month;
      }
      m_systemVariables.SetAt("MONTH", FormatInt(static_cast<int>(month + 1)));
      m_systemVariables.SetAt("DAY", FormatInt(static_cast<int>(r / d + 1)));
      // The time of day comes straight from t, because a year is a whole number of days. For t =
      // 90061, the hour, minute and second are each 1.
      m_systemVariables.SetAt("HOUR", FormatInt(static_cast<int>((t % d) / h)));
      m_systemVariables.SetAt("MINUTE", FormatInt(static_cast<int>((t % h) / s)));
      m_systemVariables.SetAt("SECOND", FormatInt(static_cast<int>(t % s)));
    }
  }
  // Separate from the clock, so the place variables are refreshed even when the calendar is
  // unusable.
  if (m_party != nullptr) {
    const TRV_Position& position = m_party->m_position;
    m_systemVariables.SetAt("PLACE", FormatReference(position.m_place));
    m_systemVariables.SetAt("FLOOR", FormatInt(position.m_floor));
    m_systemVariables.SetAt("XPOS", FormatInt(position.m_gridPos.m_x));
    m_systemVariables.SetAt("YPOS", FormatInt(position.m_gridPos.m_y));
    m_systemVariables.SetAt("DIR", FormatInt(static_cast<int>(position.m_gridPos.m_heading)));
  }
}

CObject* TRV_Space::ResolveReferenceText(const CString& strText) {
  // The text after "#": an optional sign and decimal digits, stopping at anything else.
  const char* p = strText.GetString() + 1;
  bool negative = false;
  if (*p == '+' || *p == '-') negative = *p++ == '-';
  std::uint64_t value = 0;
  for (; *p >= '0' && *p <= '9'; ++p) {
    value = value * 10 + static_cast<std::uint64_t>(*p - '0');
    // Checked after each digit, so value stays below 2^32 before the next multiplication and
    // cannot overflow 64 bits. "#4294967295" passes, "#4294967296" gives null.
    if (value > 0xFFFFFFFFu) return nullptr;
  }
  // Covers "#0", the text ClearReferences leaves in locals, and a "#" with no digits.
  if (negative || value == 0) return nullptr;
  return TRV_LookupReference(static_cast<DWORD>(value));
}

CObject* TRV_Space::FindObject(const CString& strText, const CMapStringToString* pLocals) const {
  if (strText.IsEmpty()) return nullptr;
  if (strText[0] == '#') return ResolveReferenceText(strText);
  if (!IsAsciiLetter(strText[0]) && strText[0] != '_') return nullptr;
  CString name(strText);
  name.MakeUpper();
  CString value;
  // A local holding "#n" ends the search even if it resolves to null; one holding other text is
  // passed over.
  if (pLocals != nullptr && pLocals->Lookup(name, value) && !value.IsEmpty() && value[0] == '#')
    return ResolveReferenceText(value);
  CObject* pObject = nullptr;
  // The key's presence decides: a reference cleared to null returns null and still hides a system
  // variable of that name.
  if (m_references.CMapStringToOb::Lookup(name, pObject)) return pObject;
  if (m_systemVariables.Lookup(name, value) && !value.IsEmpty() && value[0] == '#')
    return ResolveReferenceText(value);
  return nullptr;
}
