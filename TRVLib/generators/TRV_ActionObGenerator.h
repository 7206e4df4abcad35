// TRV_ActionObGenerator: a generator that also gives its objects shared actions and a caption.
#pragma once

#include "TRVLib/generators/TRV_StatusObGenerator.h"
#include "TRVLib/object/TRV_SharedObjects.h"

class TRV_Action;
class TRV_ActionObject;

class TRV_ActionObGenerator : public TRV_StatusObGenerator {
  DECLARE_SERIAL(TRV_ActionObGenerator)

 public:
  TRV_ActionObGenerator() = default;
  // Deletes the entries, none of the actions (they are shared, see TRV_Action).
  ~TRV_ActionObGenerator() override;
  // The status-object generator's form, caption, action array.
  void Serialize(CArchive& ar) override;

  // Makes a TRV_ActionObject; fills any action object.
  CObject* Generate(TRV_Random* pRandom, CObject* pObject) override;

  void SetCaption(const CString& strCaption) override { m_caption = strCaption; }
  const CString& GetCaption() const override { return m_caption; }
  // Appends a shared action (null ignored).
  void AddAction(TRV_Action* pAction);
  const CObArray& GetActions() const { return m_actions; }

 protected:
  // The status-object layer, then each action appended to the object's own, then the caption.
  void FillActions(TRV_ActionObject* pObject, TRV_Random* pRandom) const;

  TRV_SharedArray m_actions;  // TRV_Action
  CString m_caption;

 private:
  void ReleaseActions();
};
