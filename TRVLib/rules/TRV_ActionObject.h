// TRV_ActionObject: a parameter object with shared actions, a caption and a link to its holder.
#pragma once

#include "platform/afx/CObArray.h"
#include "TRVLib/object/TRV_SharedObjects.h"
#include "TRVLib/rules/TRV_ParamObject.h"

class TRV_Action;

// Every item and creature is one.  The actions are shared (see TRV_Action); the holder is
// the container, party or creature that holds this object, set when it is taken in and
// cleared when it leaves, never owned.
class TRV_ActionObject : public TRV_ParamObject {
  DECLARE_SERIAL(TRV_ActionObject)

 public:
  TRV_ActionObject() = default;
  // Deletes the capacities and statuses, none of the actions.
  ~TRV_ActionObject() override;
  // The parameter object's form, caption, holder, action array.  The holder is written
  // only as a back-reference to an object that this archive holds already (else null), and
  // read only as one: a holder stored whole (a second copy) or the object itself is refused.
  void Serialize(CArchive& ar) override;

  void SetCaption(const CString& strCaption) override { m_caption = strCaption; }
  const CString& GetCaption() const override { return m_caption; }
  void SetParent(TRV_GenerateObject* pParent) override { m_pHolder = pParent; }
  TRV_GenerateObject* GetParent() override { return m_pHolder; }

  // Appends a shared action (null ignored).
  void AddAction(TRV_Action* pAction);
  const CObArray& GetActions() const { return m_actions; }

 protected:
  TRV_SharedArray m_actions;  // TRV_Action
  CString m_caption;
  TRV_GenerateObject* m_pHolder = nullptr;  // not owned

 private:
  void ReleaseActions();
};
