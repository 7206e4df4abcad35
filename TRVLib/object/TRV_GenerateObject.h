// TRV_GenerateObject: the named object that answers the whole object protocol with harmless defaults.
#pragma once

#include "platform/afx/AfxTypes.h"
#include "TRVLib/object/TRV_Object.h"

class CObArray;
class CMapStringToString;
class TRV_Capacity;
class TRV_Formulate;
class TRV_Random;
class TRV_ResultSet;
class TRV_Status;

// Capacities, statuses, contents, equipment and the holder link.  A class that holds
// none of these answers null, 0, -1 or leaves the array untouched; subclasses override
// the groups they hold.  Objects returned are never owned by the caller unless the
// operation says it detaches them.  pResults is what the caller passes on to the
// status's attach and detach hooks (the result set being applied, or null).
class TRV_GenerateObject : public TRV_Object {
  DECLARE_SERIAL(TRV_GenerateObject)

 public:
  TRV_GenerateObject() = default;
  // Clears FormulaCurrentObject when it is this object.
  ~TRV_GenerateObject() override;

  virtual TRV_Capacity* GetCapacity(const CString& strName);
  virtual int AddCapacity(TRV_Capacity* pCapacity);
  virtual TRV_Capacity* DetachCapacity(const CString& strName);
  virtual TRV_Status* GetStatus(const CString& strName);
  // 1 added, 0 refused (the caller still owns a refused status).
  virtual int AddStatus(TRV_Status* pStatus, TRV_ResultSet* pResults);
  virtual int PutStatus(TRV_Status* pStatus);
  // 1 removed, 0 not found.
  virtual int RemoveStatus(const CString& strName, TRV_ResultSet* pResults);
  virtual TRV_Status* DetachStatus(const CString& strName);
  virtual void GetCapacities(CObArray& capacities);
  virtual void GetStatuses(CObArray& statuses);

  // The searches resume after pAfter (null: from the first content); ppHolder, when
  // given, receives the container that directly holds the match.
  virtual CObject* FindContentByClass(const CRuntimeClass* pClass, CObject* pAfter);
  virtual CObject* FindContentWithStatus(const CString& strName, CObject* pAfter);
  virtual CObject* FindContentByForm(TRV_Formulate* pFormula, CMapStringToString* pNames,
                                     TRV_GenerateObject** ppHolder, TRV_Random* pRandom,
                                     CObject* pAfter);
  virtual CObject* FindContentDeepByClass(const CRuntimeClass* pClass, TRV_GenerateObject** ppHolder,
                                          CObject* pAfter);
  virtual CObject* FindContentDeepWithStatus(const CString& strName, TRV_GenerateObject** ppHolder,
                                             CObject* pAfter);

  virtual CObject* GetEquipment(const CString& strSlot);
  virtual CObject* GetEquipmentAt(const CString& strSlot, int nIndex);
  virtual int PutEquipment(CObject* pItem, const CString& strSlot);
  virtual CObject* RemoveEquipment(const CString& strSlot);
  virtual void GetEquipmentItems(CObArray& items);

  virtual CObject* FindMoneyAtLeast(LONGLONG nAmount);
  virtual CObject* GetContent(int nIndex);
  // Index of the new content, -1 refused.
  virtual int AddContent(CObject* pObject);
  virtual int RemoveContentAt(int nIndex);
  virtual int RemoveContent(CObject* pObject);
  virtual int GetContentCount();
  virtual void CopyContents(CObArray& contents);

  virtual void SetParent(TRV_GenerateObject* pParent);
  virtual TRV_GenerateObject* GetParent();
};
