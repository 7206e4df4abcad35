// The one owner of objects that an archive made for reference fields, and reading such fields.
#pragma once

#include "platform/afx/CArchive.h"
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

// Archives a reference field of class T: storing writes it with WriteObject; loading drops
// the share held before, then reads an object of class T (null allowed, another class
// raises CArchiveException) and takes a share of it.  The holder releases that share with
// TRV_ReleaseShared when it goes.
template <class T>
void TRV_SerializeShared(CArchive& ar, T*& pField) {
  if (ar.IsStoring()) {
    ar.WriteObject(pField);
    return;
  }
  TRV_ReleaseShared(pField);
  pField = nullptr;
  pField = static_cast<T*>(TRV_ReadShared(ar, T::GetThisClass()));
}

// Reads a map of references in CMapStringToOb's form (count, then each key and object of
// class pClass), taking a share of each object as TRV_ReadShared does; a key met again
// drops the share of its earlier object.  Keys are upper-cased when bUpperCase (the name
// maps of the framework).  Release the shares with TRV_ReleaseSharedMap.
void TRV_LoadSharedMap(CArchive& ar, CMapStringToOb& map, const CRuntimeClass* pClass, BOOL bUpperCase);
// Drops the share of every value and empties the map.
void TRV_ReleaseSharedMap(CMapStringToOb& map);

// The registered class of that name, or, while no such class is registered, a stand-in
// from which no stored class derives, so that only a null reference of it loads.
const CRuntimeClass* TRV_ClassByName(LPCSTR lpszClassName);
