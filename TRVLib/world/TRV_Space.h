// TRV_Space: the world object theSpace, owner of the pools, registries, calendar, clock and party.
#pragma once

#include "platform/afx/CMapStringToString.h"
#include "platform/afx/CObArray.h"
#include "platform/afx/CPtrArray.h"
#include "TRVLib/object/TRV_DayCountArray.h"
#include "TRVLib/object/TRV_DayNameArray.h"
#include "TRVLib/object/TRV_NameMap.h"
#include "TRVLib/object/TRV_Object.h"
#include "TRVLib/rules/TRV_AccomParam.h"
#include "TRVLib/rules/TRV_Status.h"

class TRV_ArrangeParty;
class TRV_FrameWork;
class TRV_PCMakingRequest;
class TRV_Party;
class TRV_PlaceObject;
class TRV_Time;

// Members are in construction order.  Collections marked owned delete their elements
// in Clear.  GUI thread only.
class TRV_Space : public TRV_Object {
  DECLARE_SERIAL(TRV_Space)

 public:
  static constexpr int kFolderCount = 7;

  // Builds the collections, the calendar, the pools (attached to the allocator only
  // for theSpace itself), the defaults, the frame work and an empty party.
  TRV_Space();
  // Clear, then the frame work, the party and every pool.  A pool that still holds
  // objects stays alive with the allocator, so those objects can be deleted later.
  ~TRV_Space() override;
  // Loading replaces the contents: Clear, then everything read back, then SetConstants.
  // A damaged archive raises CArchiveException and leaves the space partly loaded.
  void Serialize(CArchive& ar) override;

  void Reset();
  // Rebuilds the system variables (VERSION, REVISION, TRUE, FALSE, PARTY) and the time ones.
  void SetConstants();
  // YEAR, MONTH, DAY, HOUR, MINUTE, SECOND from the clock, and the party's place
  // variables.  A calendar with a unit that is not positive, or whose year does not fit
  // 64 bits, gives no time variables.
  void UpdateVariables();
  // Days of all months x hours x minutes x seconds, in seconds (wrapping, never trapping,
  // for a loaded calendar out of range).
  LONGLONG SecondsPerYear() const;
  // Deletes the registries' contents, the owned collections, the clock and the
  // formation; empties the variables and references.  The text map, the party, the
  // frame work, the pools and the pointer lists stay.  References into the deleted
  // place list (the archived place) are dropped with it.
  void Clear();
  // "#n" through the reference registry; a name through the local variables (a value
  // "#n"), the named references, then the system variables.  Null when nothing matches.
  CObject* FindObject(const CString& strText, const CMapStringToString* pLocals) const;
  // Forgets an object about to go: every local variable holding "#n" for it becomes "#0"
  // and every named reference to it becomes null (the names stay).  Null does nothing.
  void ClearReferences(CObject* pObject, CMapStringToString* pLocals);
  // A new empty request (state 0) appended to m_pointerList1, which owns it.  The list
  // keeps at most kMaxPCMakingRequests: a full list first deletes its oldest request.
  TRV_PCMakingRequest* AddPCMakingRequest();
  // Deletes every request of m_pointerList1.
  void DeletePCMakingRequests();
  static constexpr int kMaxPCMakingRequests = 16;
  // Deletes every pool of the array except those that serve the allocator and still
  // hold objects, and empties the array.
  static void RetirePools(CObArray& pools);

  int m_version = 1;
  int m_storedSetting = 2097152;  // archived; nothing reads it
  TRV_NameMap<TRV_AccomParam> m_declarations{10};     // owned
  TRV_NameMap<TRV_Status> m_statusDefinitions{10};    // owned
  CObArray m_collection1;  // owned; archived; nothing fills it
  CObArray m_collection2;  // as m_collection1
  CObArray m_collection3;  // as m_collection1
  CMapStringToString m_textMap{10};  // archived twice; never emptied by Clear
  CObArray m_currencies;   // TRV_Currency, owned
  int m_firstYear = 1;
  TRV_DayCountArray m_months;
  int m_hoursPerDay = 24;
  int m_minutesPerHour = 60;
  int m_secondsPerMinute = 60;
  TRV_DayNameArray m_weekdays;
  TRV_Time* m_clock = nullptr;       // owned; world time in seconds
  TRV_Party* m_party = nullptr;      // owned
  CObArray m_places;                 // TRV_PlaceObject, owned; positions archive indexes into it
  CObArray m_collection4;  // as m_collection1
  CObArray m_collection5;  // as m_collection1
  int m_storedValue = 0;   // archived; nothing reads it
  CMapStringToString m_variables{10};      // name to decimal text
  TRV_NameMap<CObject> m_references{10};   // not owned
  CMapStringToString m_systemVariables{10};
  CObArray m_collection6;  // as m_collection1
  CObArray m_collection7;  // as m_collection1
  TRV_PlaceObject* m_place = nullptr;            // archived; not owned
  TRV_ArrangeParty* m_arrangement = nullptr;     // owned
  CString m_folders[kFolderCount];  // sound, cg, maskcg, bgm, text, save, output
  int m_storedFlag = 0;    // archived; nothing reads it
  CPtrArray m_pointerList1;  // TRV_PCMakingRequest, owned; not archived
  CPtrArray m_pointerList2;  // not archived, never filled
  TRV_FrameWork* m_frameWork = nullptr;  // owned
  CObArray m_pools;  // TRV_SmallPool, owned

 private:
  void SerializeBody(CArchive& ar, TRV_PlaceObject*& pReadPlace);
  static void DeleteElements(CObArray& array);
  static CObject* ResolveReferenceText(const CString& strText);
};

// The one world object, built before main() and destroyed at exit.
extern TRV_Space theSpace;
