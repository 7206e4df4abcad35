// TRV_Bag: the size counts the contents.
#include "TRVLib/rules/TRV_Bag.h"

#include "platform/afx/CArchive.h"
#include "TRVLib/formula/TRV_Formulate.h"

// Adds the sizes of the contents recursively, so a bag inside a bag counts with everything that it
// holds.
IMPLEMENT_SERIAL(TRV_Bag, TRV_Container, 1)

int TRV_Bag::GetSize() {
  const TRV_FormulaWork work;
  int size = m_nSize;
  for (INT_PTR i = 0; i < m_contents.GetSize(); ++i) size = TRV_WrapAdd(size, ItemAt(i)->GetSize());
  return TRV_FormulaWork::Spent() ? 0 : size;
}
