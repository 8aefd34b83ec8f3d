// CObject and the run-time class records that let the framework name a class, test
// derivation, create an instance by record and carry a schema number.
#pragma once

#include <zodorodu_types.h>

class CObject;
class CArchive;

// The schema number of a class that is not serializable.
inline constexpr UINT kNoSchema = 0xFFFF;

struct CRuntimeClass {
  LPCSTR m_lpszClassName;
  int m_nObjectSize;
  UINT m_wSchema;                  // kNoSchema unless the class is serializable
  CObject* (*m_pfnCreateObject)();  // null when the class has no factory
  CRuntimeClass* m_pBaseClass;
  CRuntimeClass* m_pNextClass;     // link of the framework's class list

  // A new instance through the factory; null when the class has none. Allocation failure
  // raises CMemoryException.
  CObject* CreateObject() const;
  BOOL IsDerivedFrom(const CRuntimeClass* pBaseClass) const;

  // The record of the linked class with this name, or null.
  static CRuntimeClass* FromName(LPCSTR lpszClassName);
};

// Links a record into the framework's class list (once; linking again does nothing).
void AfxClassInit(CRuntimeClass* pNewClass);
// The head of the class list, most recently linked first.
CRuntimeClass* AfxGetFirstClass();

struct AFX_CLASSINIT {
  explicit AFX_CLASSINIT(CRuntimeClass* pNewClass) { AfxClassInit(pNewClass); }
};

#define RUNTIME_CLASS(class_name) (&class_name::class##class_name)

class CObject {
 public:
  virtual ~CObject() = default;
  virtual CRuntimeClass* GetRuntimeClass() const;
  // Storing or loading is the archive's choice; the base stores nothing.
  virtual void Serialize(CArchive& ar);

  BOOL IsKindOf(const CRuntimeClass* pClass) const;
  BOOL IsSerializable() const;

  static CRuntimeClass classCObject;

 protected:
  CObject() = default;
  CObject(const CObject&) = default;
  CObject& operator=(const CObject&) = default;
};

#define DECLARE_DYNAMIC(class_name) \
 public:                            \
  static CRuntimeClass class##class_name; \
  CRuntimeClass* GetRuntimeClass() const override;

#define DECLARE_DYNCREATE(class_name) \
  DECLARE_DYNAMIC(class_name)         \
  static CObject* CreateObject();

#define DECLARE_SERIAL(class_name) DECLARE_DYNCREATE(class_name)

#define IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, wSchema, pfnNew)                  \
  CRuntimeClass class_name::class##class_name = {#class_name, (int)sizeof(class_name), wSchema, \
                                                 pfnNew, RUNTIME_CLASS(base_class_name),       \
                                                 nullptr};                                     \
  CRuntimeClass* class_name::GetRuntimeClass() const { return RUNTIME_CLASS(class_name); }

#define IMPLEMENT_DYNAMIC(class_name, base_class_name) \
  IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, kNoSchema, nullptr)

#define IMPLEMENT_DYNCREATE(class_name, base_class_name)                 \
  CObject* class_name::CreateObject() { return new class_name; }         \
  IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, kNoSchema, class_name::CreateObject)

#define IMPLEMENT_SERIAL(class_name, base_class_name, wSchema)           \
  CObject* class_name::CreateObject() { return new class_name; }         \
  IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, wSchema, class_name::CreateObject)
