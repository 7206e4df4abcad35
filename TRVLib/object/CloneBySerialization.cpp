// CloneBySerialization: store into a memory file, seek to the start, load.
#include "TRVLib/object/CloneBySerialization.h"

#include "platform/afx/CArchive.h"
#include "platform/afx/CMemFile.h"

CObject* CloneBySerialization(const CObject* object) {
  if (!object) return nullptr;
  CMemFile file(1024);
  {
    CArchive store(&file, CArchive::store, 4096);
    store.WriteObject(object);
    store.Flush();
    store.Close();
  }
  file.SeekToBegin();
  CArchive load(&file, CArchive::load, 4096);
  CObject* copy = load.ReadObject(nullptr);
  load.Close();
  file.Close();
  return copy;
}
