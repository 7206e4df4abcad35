// TRV_PCMakingScenario and TRV_PCMakingFactor: the records from which a character is made.
#pragma once

#include "platform/afx/CObArray.h"
#include "platform/afx/CString.h"
#include "TRVLib/formula/TRV_StatusObForm.h"
#include "TRVLib/object/TRV_SharedObjects.h"

class TRV_EventPoint;

class CArchive;

// A list of objects that the factor refers to, a name, two formulas, an event point and an
// int.  The framework keeps and archives them; nothing reads them.  The listed objects and
// the event point belong elsewhere; those that loading made belong to the shared keeper,
// whose shares the factor holds.
class TRV_PCMakingFactor : public CObArray {
  DECLARE_SERIAL(TRV_PCMakingFactor)

 public:
  TRV_PCMakingFactor();
  // Releases its shares of the listed objects and the event point; deletes none itself.
  ~TRV_PCMakingFactor() override;
  // The list (count, then each object as a reference), the name, the event point (a
  // reference read as a TRV_EventPoint), the int, the first
  // formula's text, the second formula's text (formulas are translated again on loading).
  void Serialize(CArchive& ar) override;

  // Empties the list, releasing the shares of its objects.
  void ReleaseObjects();

  CString m_name;
  TRV_StatusObForm m_firstFormula;   // "1" when made
  TRV_StatusObForm m_secondFormula;  // empty when made
  TRV_SharedRef<TRV_EventPoint> m_pEventPoint;  // not owned; holds a keeper share
  int m_nValue = 0;
};

// The factors in order, owned; then a name and an int.
class TRV_PCMakingScenario : public CObArray {
  DECLARE_SERIAL(TRV_PCMakingScenario)

 public:
  TRV_PCMakingScenario() = default;
  // Deletes every factor.
  ~TRV_PCMakingScenario() override;
  // The factors (count, then each as an object), the name, the int.  Loading deletes the
  // factors held before; anything but a factor (or null) raises CArchiveException.
  void Serialize(CArchive& ar) override;

  void DeleteFactors();

  CString m_name;
  int m_nValue = 1;
};
