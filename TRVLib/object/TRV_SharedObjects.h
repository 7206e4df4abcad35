// The one owner of objects that an archive made for reference fields, and reading such fields.
#pragma once

#include "platform/afx/CArchive.h"
#include "platform/afx/CObArray.h"
#include "platform/afx/CMapStringToOb.h"
#include "platform/afx/CObject.h"

// Some fields only refer to an object that belongs elsewhere (a shared action, an event
// point, a harness value): their holders never delete it.  Loading, though, makes a new
// object wherever the archive holds one rather than a back-reference, and nobody else owns
// that one.  Such an object is kept here on behalf of the holders that read it or took it
// over later: each holds one share, and the object is deleted when the last share is
// released.  An object that was never entered (made by code, or owned by its maker) is
// counted by nobody and never deleted here.  GUI thread only.

// Enters pObject with one share when bCreated (the read made it); otherwise adds a share
// when it is entered already. Null is ignored.
void TRV_HoldShared(CObject* pObject, BOOL bCreated = FALSE);
// Drops one share of an entered object, deleting it with the last; anything else is left.
void TRV_ReleaseShared(CObject* pObject);
// Drops one share without deleting: with the last share the object leaves the keeper and
// belongs to the caller (an equipment slot handing back what it held).
void TRV_HandOverShared(CObject* pObject);
// Leaves the keeper without being deleted: every named framework object calls it as it is
// destroyed, so an entered object deleted by anyone else leaves no stale entry.
void TRV_ForgetShared(const CObject* pObject);
// Whether the keeper owns the object (for tests and diagnostics).
int TRV_SharedCount(const CObject* pObject);

// Reads a reference field of class pClass (null allowed, back-references allowed) and
// takes a share of what it gives, as TRV_HoldShared does.
CObject* TRV_ReadShared(CArchive& ar, const CRuntimeClass* pClass);

// How a reference is read: TRV_ReadShared, or a reader that refuses more (it still returns
// with one share taken).
using TRV_SharedReader = CObject* (*)(CArchive& ar, const CRuntimeClass* pClass);

// A reference field that holds one share of what it refers to.  Setting it takes a share
// (TRV_HoldShared) and drops the share of the object before; resetting or destroying it
// drops its share (TRV_ReleaseShared).  An object the keeper does not know passes through
// untouched, so a field set by code to its maker's object never deletes it.  Move-only: the
// share travels with a move and the handle moved from is null.  T need be complete only
// where the handle is set or loaded.
template <class T>
class TRV_SharedRef {
 public:
  TRV_SharedRef() = default;
  TRV_SharedRef(const TRV_SharedRef&) = delete;
  TRV_SharedRef& operator=(const TRV_SharedRef&) = delete;
  TRV_SharedRef(TRV_SharedRef&& other) noexcept : m_pObject(other.m_pObject), m_pShare(other.m_pShare) {
    other.m_pObject = nullptr;
    other.m_pShare = nullptr;
  }
  TRV_SharedRef& operator=(TRV_SharedRef&& other) noexcept {
    if (this != &other) {
      CObject* share = other.m_pShare;
      Replace(other.Detach(), share);
    }
    return *this;
  }
  ~TRV_SharedRef() { TRV_ReleaseShared(m_pShare); }

  // Holds pObject, then drops the share of the object before; the same object again
  // changes nothing.
  TRV_SharedRef& operator=(T* pObject) {
    if (pObject != m_pObject) {
      TRV_HoldShared(pObject);
      Adopt(pObject);
    }
    return *this;
  }
  // Takes over the share the caller took of pObject (what a read returns), dropping the
  // share held before.
  void Adopt(T* pObject) { Replace(pObject, pObject); }
  // Drops the share and becomes null.
  void Reset() { Replace(nullptr, nullptr); }
  // Drops the share, then reads a reference of class pClass through read and adopts it.
  // Null while the read runs, so a read that throws leaves the handle null.
  void Load(CArchive& ar, const CRuntimeClass* pClass = T::GetThisClass(), TRV_SharedReader read = TRV_ReadShared) {
    Reset();
    Adopt(static_cast<T*>(read(ar, pClass)));
  }
  // Becomes null without dropping the share, which passes to the caller.
  T* Detach() {
    T* object = m_pObject;
    m_pObject = nullptr;
    m_pShare = nullptr;
    return object;
  }

  T* Get() const { return m_pObject; }
  operator T*() const { return m_pObject; }
  T* operator->() const { return m_pObject; }

 private:
  void Replace(T* pObject, CObject* pShare) {
    CObject* old = m_pShare;
    m_pObject = pObject;
    m_pShare = pShare;
    TRV_ReleaseShared(old);
  }

  T* m_pObject = nullptr;
  // The same object as the keeper sees it: dropping the share needs no complete T.
  CObject* m_pShare = nullptr;
};

// A CObArray of references, each element holding one share as TRV_SharedRef does.  Null
// elements are kept (an archive may hold them).  Stored in CObArray's form.
class TRV_SharedArray {
 public:
  TRV_SharedArray() = default;
  TRV_SharedArray(const TRV_SharedArray&) = delete;
  TRV_SharedArray& operator=(const TRV_SharedArray&) = delete;
  ~TRV_SharedArray() { RemoveAll(); }

  // Appends pObject and holds it.
  void Add(CObject* pObject);
  // Drops the share of every element and empties the array.
  void RemoveAll();
  // Writes the array in CObArray's form.
  void Store(CArchive& ar) { m_objects.Serialize(ar); }
  // Drops the elements held, then reads CObArray's form, each element of class pClass
  // through read (a count beyond what the archive can hold raises CArchiveException).  An
  // element read before a read throws keeps its share until the array goes.
  void Load(CArchive& ar, const CRuntimeClass* pClass, TRV_SharedReader read = TRV_ReadShared);

  INT_PTR GetSize() const { return m_objects.GetSize(); }
  CObject* operator[](INT_PTR nIndex) const { return m_objects[nIndex]; }
  operator const CObArray&() const { return m_objects; }

 private:
  CObArray m_objects;
};

// Archives a reference field of class T: storing writes it with WriteObject; loading drops
// the share held before, then reads an object of class T (null allowed, another class
// raises CArchiveException) and takes a share of it.
template <class T>
void TRV_SerializeShared(CArchive& ar, TRV_SharedRef<T>& field) {
  if (ar.IsStoring()) {
    ar.WriteObject(field);
    return;
  }
  field.Load(ar);
}

// Reads a map of references in CMapStringToOb's form (count, then each key and object of
// class pClass), taking a share of each object through read; a key met again drops the
// share of its earlier object.  Keys are upper-cased when bUpperCase (the name maps of the
// framework).  Release the shares with TRV_ReleaseSharedMap.
void TRV_LoadSharedMap(CArchive& ar, CMapStringToOb& map, const CRuntimeClass* pClass, BOOL bUpperCase,
                       TRV_SharedReader read = TRV_ReadShared);
// Sets the value of strKey in a map whose values each hold one share: holds pObject, drops
// the share of the value before and removes the key when pObject is null.  The same object
// again changes nothing.  strKey is taken as it is: a name map's holder passes its KeyOf.
void TRV_SetSharedAt(CMapStringToOb& map, const CString& strKey, CObject* pObject);
// Drops the share of every value and empties the map.
void TRV_ReleaseSharedMap(CMapStringToOb& map);

// The registered class of that name, or, while no such class is registered, a stand-in
// from which no stored class derives, so that only a null reference of it loads.
const CRuntimeClass* TRV_ClassByName(LPCSTR lpszClassName);
