// TRV_Block: ownership of edges and lay, and the cell's archive form.
#include "TRVLib/maze/TRV_Block.h"

#include "platform/afx/CArchive.h"
#include "TRVLib/maze/TRV_Lay.h"
#include "TRVLib/maze/TRV_Threshold.h"
#include "TRVLib/object/TRV_SharedObjects.h"
#include "TRVLib/script/TRV_EventPoint.h"

IMPLEMENT_SERIAL(TRV_Block, CObject, 1)

TRV_Block::~TRV_Block() {
  delete m_north;
  delete m_west;
  delete m_lay;
}

void TRV_Block::Assign(const TRV_Block& other) {
  m_north = other.m_north;
  m_west = other.m_west;
  m_lay = other.m_lay;
  // The share the other cell holds is this one's too until the caller detaches a side.
  m_eventPoint.Detach();
  m_eventPoint.Adopt(other.m_eventPoint);
}

void TRV_Block::Detach() {
  m_north = nullptr;
  m_west = nullptr;
  m_lay = nullptr;
  m_eventPoint.Detach();
}

void TRV_Block::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar.WriteObject(m_north);
    ar.WriteObject(m_west);
    ar.WriteObject(m_lay);
    ar.WriteObject(m_eventPoint);
    return;
  }
  delete m_north;
  delete m_west;
  delete m_lay;
  m_eventPoint.Reset();
  Detach();
  m_north = ar.ReadOwned<TRV_Threshold>();
  m_west = ar.ReadOwned<TRV_Threshold>();
  m_lay = ar.ReadOwned<TRV_Lay>();
  m_eventPoint.Load(ar);
}
