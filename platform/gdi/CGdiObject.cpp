// Ownership of created GDI objects.
#include "platform/gdi/CGdiObject.h"

// Keeps the shared data's owner pointer in step with its wrapper: Adopt sets it, and letting go
// clears it only if it names this wrapper, so shared data never points at a destroyed one.
CGdiObject::~CGdiObject() { DeleteObject(); }

BOOL CGdiObject::DeleteObject() {
  if (!m_data) return FALSE;
  if (m_data->owner == this) m_data->owner = nullptr;
  m_data.reset();
  return TRUE;
}

void CGdiObject::Adopt(std::shared_ptr<GdiObjectData> data) {
  DeleteObject();
  m_data = std::move(data);
  if (m_data) m_data->owner = this;
}

void CGdiObject::Borrow(std::shared_ptr<GdiObjectData> data) {
  if (m_data && m_data->owner == this) m_data->owner = nullptr;
  m_data = std::move(data);
}
