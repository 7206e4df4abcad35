// TRV_Capacity: one statistic of an object (base value and bonus) under the limits of its declaration.
#pragma once

#include "TRVLib/object/TRV_SmallObject.h"

class TRV_AccomParam;
class TRV_Power;
class TRV_Random;
class TRV_ResultSet;

// Held by its owner under the declaration's name.  The declaration is a reference into
// theSpace's declaration map, never owned; a capacity without one (made by the creation
// function) reads its numbers unclamped and notifies nobody.  Sums wrap at 32 bits.
//
// pTarget and pResults are the caller's, passed through to TRV_AccomParam::OnChange
// (the results pass the object being changed and the set being applied).
class TRV_Capacity : public TRV_SmallObject {
  DECLARE_SERIAL(TRV_Capacity)

 public:
  TRV_Capacity() = default;
  ~TRV_Capacity() override = default;
  // Base value, bonus (32-bit each), then the declaration's name.  Storing without a
  // declaration writes the two integers and raises CArchiveException; loading a name
  // that theSpace does not declare leaves the declaration null and raises it.
  void Serialize(CArchive& ar) override;

  virtual void Notify(CObject* pTarget, TRV_ResultSet* pResults);
  // Base value = a roll of the power from pRandom (null: theRandom).
  virtual void RollValue(const TRV_Power& power, TRV_Random* pRandom = nullptr);
  // Base value += amount, lowered to the maximum base value (no lower bound); then Notify.
  virtual void AddValue(int nAmount, CObject* pTarget, TRV_ResultSet* pResults);
  // Base value + bonus within the declaration's value limits.  pRandom may be null.
  virtual int GetValue(TRV_Random* pRandom) const;
  virtual int GetBonus() const;
  // Bonus += amount (unclamped); then Notify.
  virtual void AddBonus(int nAmount, CObject* pTarget, TRV_ResultSet* pResults);
  // GetValue here; the current value of a condition.
  virtual int GetCurrent(TRV_Random* pRandom) const;
  virtual void SetCurrent(int nValue);
  // 0 and nothing here; the counter of a growth capacity.
  virtual int GetGrowth() const;
  virtual int AddGrowth(int nAmount);

  TRV_AccomParam* m_pDeclaration = nullptr;  // not owned
  int m_nBase = 0;
  int m_nBonus = 0;

 protected:
  int ClampBase(int nValue) const;
  int ClampValue(int nValue) const;
  // a + b with 32-bit wrap-around.
  static int WrapAdd(int a, int b) {
    return static_cast<int>(static_cast<unsigned int>(a) + static_cast<unsigned int>(b));
  }
};
