// ZQV_Person: registration and archive form.
#include "game/ZQV_Person.h"

#include "game/ZQV_Item.h"
#include "platform/afx/CArchive.h"

// Archives the four ints and then the item reference; loading must read them in the same order
// that storing wrote them.
IMPLEMENT_SERIAL(ZQV_Person, CObject, 1)

void ZQV_Person::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    for (int value : m_values) ar << value;
    ar.WriteObject(m_item);
  } else {
    for (int& value : m_values) ar >> value;
    m_item = static_cast<ZQV_Item*>(ar.ReadObject(RUNTIME_CLASS(ZQV_Item)));
  }
}
