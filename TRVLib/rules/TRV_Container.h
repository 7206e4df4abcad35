// TRV_Container: an item that holds an ordered list of items, with limits and the searches of the object protocol.
#pragma once

#include "platform/afx/CObArray.h"
#include "TRVLib/rules/TRV_Item.h"

// Owns its contents (the destructor deletes them); each content's holder is this
// container from AddContent until it is removed.  A container never holds itself or a
// container that holds it, so nesting has no cycles.  Limits are negative for none.
class TRV_Container : public TRV_Item {
  DECLARE_SERIAL(TRV_Container)

 public:
  TRV_Container() = default;
  // Deletes every content.
  ~TRV_Container() override;
  // The item's form, maximum size, weight and count, the fifth number (32-bit each), then
  // the contents (count, then each item, owned).  Loading replaces the contents and makes
  // this container their holder.
  void Serialize(CArchive& ar) override;

  // *after* resumes a search after that content (null: from the first); a resumed search
  // whose *after* is not found answers null.  The direct searches look at the direct
  // contents only.
  CObject* FindContentByClass(const CRuntimeClass* pClass, CObject* pAfter) override;
  CObject* FindContentWithStatus(const CString& strName, CObject* pAfter) override;
  // The deep searches walk the contents in order and enter every nested container that is
  // not exempt right after testing it (depth first, each content before its own contents),
  // so resuming after the last answer yields every match once.  *ppHolder, when given,
  // receives the container that directly holds the match.  The formula test is the
  // formula's result with FormulaCurrentObject set to the content (nonzero passes).
  CObject* FindContentByForm(TRV_Formulate* pFormula, CMapStringToString* pNames, TRV_GenerateObject** ppHolder,
                             TRV_Random* pRandom, CObject* pAfter) override;
  CObject* FindContentDeepByClass(const CRuntimeClass* pClass, TRV_GenerateObject** ppHolder,
                                  CObject* pAfter) override;
  // The first purse (TRV_MoneyItem), in the deep search's order, whose value is at least the
  // amount; null for a negative amount or an exempt container.
  CObject* FindMoneyAtLeast(LONGLONG nAmount) override;

  CObject* GetContent(int nIndex) override;
  // Appends an item and makes this container its holder and its one owner, taking it out
  // of its earlier holder first (a creature gives up its inventory) and out of the shared
  // keeper (equipment slots that owned it only refer to it then); answers its index.  -1
  // for null, a non-item, this container or one that holds it.  CanAdd is not consulted.
  int AddContent(CObject* pObject) override;
  // Take the content out (not deleted) and clear its holder; 1, or 0 when absent.
  int RemoveContentAt(int nIndex) override;
  int RemoveContent(CObject* pObject) override;
  int GetContentCount() override { return static_cast<int>(m_contents.GetSize()); }
  void CopyContents(CObArray& contents) override;

  // The own size field; the own weight plus each content's GetWeight (32-bit, wrapping).
  // The contents' formula sums share one TRV_FormulaWork budget; spending it gives 0.
  int GetSize() override;
  int GetWeight() override;
  // 0 when the item may be added; else the first limit it breaks: 3 count, 1 weight, 2
  // size (against GetSize and GetWeight of both sides); 0 at once when exempt.
  virtual int CanAdd(TRV_Item* pItem);
  // Every framework container answers 0.  An exempt container would accept anything, not
  // be searched into, and hold no money for FindMoneyAtLeast.
  virtual int IsExempt() { return 0; }

  int m_nMaxSize = -1;
  int m_nMaxWeight = -1;
  int m_nMaxCount = -1;
  int m_nGeneratorValue = 0;  // set by the container generator; nothing reads it

 protected:
  TRV_Item* ItemAt(INT_PTR i) const { return static_cast<TRV_Item*>(m_contents[i]); }
  void DeleteContents();

  CObArray m_contents;  // TRV_Item, owned
};
