// CObject, the run-time class record CRuntimeClass, and the DECLARE_/IMPLEMENT_ class macros.
#pragma once

#include "platform/afx/AfxTypes.h"

class CArchive;
class CObject;

// One record per class, built by the IMPLEMENT_ macros as a constant (so it exists
// before any dynamic initialisation).  Serialisable classes are also entered in a
// by-name registry before main() runs; the registry lives in a function-local static,
// so registrations from any translation unit are safe in any static-init order.
struct CRuntimeClass {
  LPCSTR m_lpszClassName;
  int m_nObjectSize;
  UINT m_wSchema;  // 0xFFFF for classes that are not serialisable
  CObject* (*m_pfnCreateObject)();  // null for abstract or DECLARE_DYNAMIC classes
  const CRuntimeClass* m_pBaseClass;  // null only for CObject

  // A new default object (through the class's own operator new), or null when the
  // class has no creation function.
  CObject* CreateObject() const;
  BOOL IsDerivedFrom(const CRuntimeClass* pBaseClass) const;
  BOOL IsSerializable() const { return m_wSchema != 0xFFFF && m_pfnCreateObject != nullptr; }

  // The registered serialisable class of that exact name, or null.
  static const CRuntimeClass* FromName(LPCSTR lpszClassName);
  // Enters a class in the registry (done by IMPLEMENT_SERIAL; a repeated name keeps the first).
  static void Register(const CRuntimeClass* pClass);
};

// Entry of one class in the registry, made by a static object of IMPLEMENT_SERIAL.
struct AFX_CLASSINIT {
  explicit AFX_CLASSINIT(const CRuntimeClass* pNewClass) { CRuntimeClass::Register(pNewClass); }
};

class CObject {
 public:
  static const CRuntimeClass classCObject;
  static const CRuntimeClass* GetThisClass() { return &classCObject; }
  virtual const CRuntimeClass* GetRuntimeClass() const;
  virtual ~CObject() = default;
  // Writes or reads the object's own data; CObject has none.
  virtual void Serialize(CArchive& ar);

  BOOL IsKindOf(const CRuntimeClass* pClass) const;
  BOOL IsSerializable() const;

  CObject(const CObject&) = delete;
  CObject& operator=(const CObject&) = delete;

 protected:
  CObject() = default;
};

#define RUNTIME_CLASS(class_name) (&class_name::class##class_name)

#define DECLARE_DYNAMIC(class_name)                           \
 public:                                                      \
  static const CRuntimeClass class##class_name;               \
  static const CRuntimeClass* GetThisClass() { return &class##class_name; } \
  const CRuntimeClass* GetRuntimeClass() const override;

#define DECLARE_DYNCREATE(class_name) \
  DECLARE_DYNAMIC(class_name)         \
  static CObject* CreateObject();

// Also declares the typed reading operator `ar >> pObject` (a typed ReadObject).
#define DECLARE_SERIAL(class_name) \
  DECLARE_DYNCREATE(class_name)    \
  friend CArchive& operator>>(CArchive& ar, class_name*& pOb);

#define AFX_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, wSchema, pfnNew)          \
  const CRuntimeClass class_name::class##class_name = {#class_name,                       \
                                                       static_cast<int>(sizeof(class_name)), \
                                                       (wSchema), (pfnNew),               \
                                                       RUNTIME_CLASS(base_class_name)};   \
  const CRuntimeClass* class_name::GetRuntimeClass() const { return RUNTIME_CLASS(class_name); }

#define IMPLEMENT_DYNAMIC(class_name, base_class_name) \
  AFX_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, 0xFFFF, nullptr)

#define IMPLEMENT_DYNCREATE(class_name, base_class_name)                 \
  CObject* class_name::CreateObject() { return new class_name; }        \
  AFX_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, 0xFFFF, class_name::CreateObject)

// Needs "platform/afx/CArchive.h" at the point of use.
#define IMPLEMENT_SERIAL(class_name, base_class_name, wSchema)                             \
  CObject* class_name::CreateObject() { return new class_name; }                          \
  AFX_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, wSchema, class_name::CreateObject) \
  static const AFX_CLASSINIT afx_init_##class_name(RUNTIME_CLASS(class_name));             \
  CArchive& operator>>(CArchive& ar, class_name*& pOb) {                                   \
    pOb = static_cast<class_name*>(ar.ReadObject(RUNTIME_CLASS(class_name)));              \
    return ar;                                                                             \
  }
