// TRV_Item: an action object that can be carried, with a size, a weight and a 64-bit value.
#pragma once

#include "platform/afx/AfxTypes.h"
#include "TRVLib/rules/TRV_ActionObject.h"

class TRV_Random;

class TRV_Item : public TRV_ActionObject {
  DECLARE_SERIAL(TRV_Item)

 public:
  TRV_Item() = default;
  ~TRV_Item() override = default;
  // The action object's form, item code, size, weight (32-bit each), value (8 bytes, low
  // half first).
  void Serialize(CArchive& ar) override;

  virtual void SetSize(int nSize) { m_nSize = nSize; }
  virtual void SetWeight(int nWeight) { m_nWeight = nWeight; }
  virtual void SetValue(LONGLONG nValue) { m_nValue = nValue; }
  virtual int GetSize() { return m_nSize; }
  virtual int GetWeight() { return m_nWeight; }
  virtual LONGLONG GetValue() { return m_nValue; }
  // The use operations of consumption items: a plain item cannot be consumed (0), leaves
  // nothing (null) and is not used up by consuming (1).  pRandom is the random source of
  // whatever a use leaves behind.
  virtual int CanConsume(int nCount) { return 0; }
  virtual CObject* ApplyEffect(TRV_Random* pRandom) { return nullptr; }
  virtual int Consume(int nCount) { return 1; }

  int GetItemCode() const { return m_nItemCode; }
  void SetItemCode(int nCode) { m_nItemCode = nCode; }
  // The item's own size and weight fields, whatever its class adds to them.
  int GetOwnSize() const { return m_nSize; }
  int GetOwnWeight() const { return m_nWeight; }

 protected:
  int m_nItemCode = 0;  // copied from the generator; nothing reads it
  int m_nSize = 0;
  int m_nWeight = 0;
  LONGLONG m_nValue = 0;
};

// The item attributes of formulas: "WEIGHT" GetWeight, "SIZE" GetSize (keywords ignore
// case).  False for any other keyword.  The harness and container rules start with it.
bool TRV_ItemAttribute(TRV_Item* pItem, const CString& strKeyword, CString& strAnswer);

// a + b wrapping at 32 bits, as the framework's size and weight sums do.
inline int TRV_WrapAdd(int a, int b) {
  return static_cast<int>(static_cast<unsigned int>(a) + static_cast<unsigned int>(b));
}
