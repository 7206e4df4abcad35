// TRV_ActionObGenerator: the action and caption layer of generators.
#include "TRVLib/generators/TRV_ActionObGenerator.h"

#include "platform/afx/CArchive.h"
#include "TRVLib/object/TRV_SharedObjects.h"
#include "TRVLib/rules/TRV_Action.h"
#include "TRVLib/rules/TRV_ActionObject.h"

// Adds a list of shared actions and a caption to what the status-object layer fills in. Generate
// takes or makes the object and hands it to FillActions, which the item and battle creature
// generators also call as the first step of their own filling.
IMPLEMENT_SERIAL(TRV_ActionObGenerator, TRV_StatusObGenerator, 1)

TRV_ActionObGenerator::~TRV_ActionObGenerator() { ReleaseActions(); }

void TRV_ActionObGenerator::ReleaseActions() {
  m_actions.RemoveAll();
}

void TRV_ActionObGenerator::AddAction(TRV_Action* pAction) {
  if (pAction == nullptr) return;
  m_actions.Add(pAction);
}

void TRV_ActionObGenerator::Serialize(CArchive& ar) {
  TRV_StatusObGenerator::Serialize(ar);
  if (ar.IsStoring()) {
    ar << m_caption;
    m_actions.Store(ar);
    return;
  }
  ar >> m_caption;
  m_actions.Load(ar, RUNTIME_CLASS(TRV_Action));
}

void TRV_ActionObGenerator::FillActions(TRV_ActionObject* pObject, TRV_Random* pRandom) const {
  FillParams(pObject, pRandom);
  // The generator hands over its own action pointers, not copies, so the objects it fills share
  // the same actions.
  for (INT_PTR i = 0; i < m_actions.GetSize(); ++i) pObject->AddAction(static_cast<TRV_Action*>(m_actions[i]));
  pObject->SetCaption(m_caption);
}

CObject* TRV_ActionObGenerator::Generate(TRV_Random* pRandom, CObject* pObject) {
  auto* object = TakeOrMake<TRV_ActionObject>(pObject);
  // Null means pObject was of another kind; nothing has been filled in and the caller gets null.
  if (object != nullptr) FillActions(object, pRandom);
  return object;
}
