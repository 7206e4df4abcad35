// CObject and CRuntimeClass: the class records, the by-name registry and IsKindOf.
#include "platform/afx/CObject.h"

#include <cstring>
#include <string>
#include <unordered_map>

#include "platform/afx/CArchive.h"

namespace {

// Built on first use, so registrations from any static initialiser find it ready.
// Never destroyed: registrations are never undone and may be looked up during exit.
std::unordered_map<std::string, const CRuntimeClass*>& Registry() {
  static auto* registry = new std::unordered_map<std::string, const CRuntimeClass*>();
  return *registry;
}

}  // namespace

const CRuntimeClass CObject::classCObject = {"CObject", static_cast<int>(sizeof(CObject)), 0xFFFF, nullptr, nullptr};

const CRuntimeClass* CObject::GetRuntimeClass() const { return &classCObject; }

void CObject::Serialize(CArchive&) {}

BOOL CObject::IsKindOf(const CRuntimeClass* pClass) const { return GetRuntimeClass()->IsDerivedFrom(pClass); }

BOOL CObject::IsSerializable() const { return GetRuntimeClass()->IsSerializable(); }

CObject* CRuntimeClass::CreateObject() const { return m_pfnCreateObject ? m_pfnCreateObject() : nullptr; }

BOOL CRuntimeClass::IsDerivedFrom(const CRuntimeClass* pBaseClass) const {
  for (const CRuntimeClass* p = this; p; p = p->m_pBaseClass)
    if (p == pBaseClass) return TRUE;
  return FALSE;
}

const CRuntimeClass* CRuntimeClass::FromName(LPCSTR lpszClassName) {
  if (!lpszClassName) return nullptr;
  auto& registry = Registry();
  auto it = registry.find(lpszClassName);
  return it == registry.end() ? nullptr : it->second;
}

void CRuntimeClass::Register(const CRuntimeClass* pClass) { Registry().emplace(pClass->m_lpszClassName, pClass); }
