// TRV_Generator: the name layer of every generator.
#include "TRVLib/generators/TRV_Generator.h"

#include "platform/afx/CArchive.h"
#include "TRVLib/object/TRV_GenerateObject.h"

// Supplies the base step of generation: an object is taken or made and given the generator's name,
// and one of another kind yields null.
IMPLEMENT_SERIAL(TRV_Generator, TRV_Object, 1)

CObject* TRV_Generator::Generate(TRV_Random*, CObject* pObject) {
  auto* object = TakeOrMake<TRV_GenerateObject>(pObject);
  if (object != nullptr) object->SetName(GetName());
  return object;
}
