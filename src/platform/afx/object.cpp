/*
 * Answers questions about an object's class by walking two chains of CRuntimeClass records: base
 * links for derivation, and next links for lookup by name. The virtual GetRuntimeClass supplies
 * the record where an object's query starts. A record joins the name list only through
 * AfxClassInit, so FromName cannot find a class before that call, while derivation tests work
 * without it.
 */
#include "platform/afx/object.h"

#include <cstring>
#include <new>

#include "platform/afx/exceptions.h"

// The null base pointer ends the walk in IsDerivedFrom.
CRuntimeClass CObject::classCObject = {"CObject", (int)sizeof(CObject), kNoSchema, nullptr,
                                       nullptr, nullptr};

namespace {
// Records are linked from static initializers, so the head must be constant-initialized.
CRuntimeClass* g_pFirstClass = nullptr;
}  // namespace

CRuntimeClass* CObject::GetRuntimeClass() const { return &classCObject; }

void CObject::Serialize(CArchive&) {}

BOOL CObject::IsKindOf(const CRuntimeClass* pClass) const {
  return GetRuntimeClass()->IsDerivedFrom(pClass);
}

BOOL CObject::IsSerializable() const { return GetRuntimeClass()->m_wSchema != kNoSchema; }

CObject* CRuntimeClass::CreateObject() const {
  if (!m_pfnCreateObject) return nullptr;
  try {
    return m_pfnCreateObject();
  } catch (const std::bad_alloc&) {
    AfxThrowMemoryException();
  }
}

BOOL CRuntimeClass::IsDerivedFrom(const CRuntimeClass* pBaseClass) const {
  if (!pBaseClass) return FALSE;
  // The walk starts at this record, so a class counts as derived from itself.
  for (const CRuntimeClass* c = this; c; c = c->m_pBaseClass)
    if (c == pBaseClass) return TRUE;
  return FALSE;
}

CRuntimeClass* CRuntimeClass::FromName(LPCSTR lpszClassName) {
  if (!lpszClassName) return nullptr;
  for (CRuntimeClass* c = g_pFirstClass; c; c = c->m_pNextClass)
    if (std::strcmp(c->m_lpszClassName, lpszClassName) == 0) return c;
  return nullptr;
}

void AfxClassInit(CRuntimeClass* pNewClass) {
  if (!pNewClass) return;
  // Linking a record twice would overwrite its next link and could turn the list into a loop.
  for (CRuntimeClass* c = g_pFirstClass; c; c = c->m_pNextClass)
    if (c == pNewClass) return;
  pNewClass->m_pNextClass = g_pFirstClass;
  g_pFirstClass = pNewClass;
}

CRuntimeClass* AfxGetFirstClass() { return g_pFirstClass; }
