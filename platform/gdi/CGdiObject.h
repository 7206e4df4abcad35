// Base of the GDI object wrappers: owns one created object until DeleteObject or destruction.
#pragma once

#include <memory>

#include "platform/gdi/GdiHandles.h"

class CGdiObject {
 public:
  CGdiObject() = default;
  CGdiObject(const CGdiObject&) = delete;
  CGdiObject& operator=(const CGdiObject&) = delete;
  virtual ~CGdiObject();

  // FALSE when nothing was created. A DC that still has the object selected keeps drawing
  // with it until something else is selected.
  BOOL DeleteObject();
  void* GetSafeHandle() const { return m_data.get(); }

  const std::shared_ptr<GdiObjectData>& Data() const { return m_data; }

 protected:
  void Adopt(std::shared_ptr<GdiObjectData> data);
  // Wraps data owned elsewhere (a DC's answer for an object whose wrapper is gone).
  void Borrow(std::shared_ptr<GdiObjectData> data);

 private:
  std::shared_ptr<GdiObjectData> m_data;
  friend class CDC;
};
