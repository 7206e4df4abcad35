// TRV_AccomParam: a parameter declaration, the shared limits of the capacities made from it,
// and the three declarations that add nothing but the kind of capacity they make.
#pragma once

#include "platform/afx/AfxTypes.h"
#include "TRVLib/object/TRV_Object.h"

class TRV_Capacity;
class TRV_ResultSet;

// Declarations live in theSpace's declaration map under their upper-cased names and are
// owned by it; capacities refer to them and find them again by name when loaded.  All
// clamps take the maximum first and then the minimum, so a minimum above the maximum wins.
class TRV_AccomParam : public TRV_Object {
  DECLARE_SERIAL(TRV_AccomParam)

 public:
  TRV_AccomParam() = default;
  ~TRV_AccomParam() override = default;
  // Name, label, then the five integers (32-bit each) in field order.
  void Serialize(CArchive& ar) override;

  // A new capacity of this declaration's kind bound to it, owned by the caller; null here.
  virtual TRV_Capacity* CreateCapacity();
  // The growth the capacity needs to have reached its growth; 0 here.  pObject is the
  // holder the growth formulas see as their current object.
  virtual LONGLONG EvaluateGrowth(TRV_Capacity* pCapacity, CObject* pObject);
  // 1 when the capacity's growth counter is at least EvaluateGrowth (signed), else 0.
  virtual int HasReachedGrowth(TRV_Capacity* pCapacity, CObject* pObject);
  // Called by every change of a capacity's base value or bonus with the caller's two
  // arguments; does nothing.
  virtual void OnChange(TRV_Capacity* pCapacity, CObject* pTarget, TRV_ResultSet* pResults);

  int ClampBase(int nValue) const { return Clamp(nValue, m_nMaxBase, m_nMinBase); }
  int ClampValue(int nValue) const { return Clamp(nValue, m_nMaxValue, m_nMinValue); }

  CString m_label;  // archived; nothing reads it
  int m_nMaxBase = 0;
  int m_nMinBase = 0;
  int m_nMaxValue = 0;
  int m_nMinValue = 0;
  int m_nFifth = 1;  // archived; nothing reads it

 private:
  static int Clamp(int nValue, int nMax, int nMin) {
    if (nValue > nMax) nValue = nMax;
    if (nValue < nMin) nValue = nMin;
    return nValue;
  }
};

// Makes plain TRV_Capacity objects.
class TRV_AccomCapaParam : public TRV_AccomParam {
  DECLARE_SERIAL(TRV_AccomCapaParam)

 public:
  TRV_Capacity* CreateCapacity() override;
};

// Makes TRV_Condition objects.
class TRV_AccomConParam : public TRV_AccomParam {
  DECLARE_SERIAL(TRV_AccomConParam)

 public:
  TRV_Capacity* CreateCapacity() override;
};

// Makes TRV_PowerCapacity objects.
class TRV_AccomPowerCapaParam : public TRV_AccomParam {
  DECLARE_SERIAL(TRV_AccomPowerCapaParam)

 public:
  TRV_Capacity* CreateCapacity() override;
};
