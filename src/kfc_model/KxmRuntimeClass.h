// The runtime-class record of a data-model class: its name, schema and library,
// creation by name, the walk to its base class and its tag in archives.
#pragma once

#include <cstdint>
#include <new>

#include "kfc_model/KxmLinkedList.h"
#include "kfc_model/KxmVersion.h"

namespace kfc {

class KxmArchive;
class KxmObjectBase;
class KxmRuntimeClass;
class KxmRuntimeClassList;

using KxmRuntimeClassListNode =
    KxmLinkedListNode<KxmRuntimeClassList, KxmRuntimeClass, KxmLinkedListNullObserver, 0>;

/// The process-wide list of every registered runtime class, the most recently
/// registered first.
class KxmRuntimeClassList
    : public KxmLinkedList<KxmRuntimeClassList, KxmRuntimeClass, KxmLinkedListNullObserver, 0> {};

using KxmRuntimeClassListIterator =
    KxmLinkedListIterator<KxmRuntimeClassList, KxmRuntimeClass, KxmLinkedListNullObserver, 0>;

/// One record per class, a static object built on first use and linked into
/// the runtime-class list by the class's registration (KxmRuntimeClassRegistration).
class KxmRuntimeClass : public KxmRuntimeClassListNode {
 public:
  using CreateObjectFunc = KxmObjectBase* (*)();
  using GetClassFunc = KxmRuntimeClass* (*)();
  using SchemaFromLibInfoFunc = uint32_t (*)(const KxmLibInfoTable&);

  /// Takes the next class id. A null factory marks a class that cannot be
  /// created by name; a null base-class getter marks the root.
  KxmRuntimeClass(const char* acClassName, int32_t iObjectSize, uint32_t nSchema,
                  const char* acLibraryName, int32_t iLibraryVersion,
                  SchemaFromLibInfoFunc pfnSchemaFromLibInfo, CreateObjectFunc pfnCreateObject,
                  GetClassFunc pfnGetBaseClass, GetClassFunc pfnGetRootConcreteClass);
  ~KxmRuntimeClass() override;

  const char* GetClassName() const { return m_acClassName; }
  int32_t GetObjectSize() const { return m_iObjectSize; }
  /// 0xFFFF for a class that cannot be serialised, else 0x80000000 | schema.
  uint32_t GetSchema() const { return m_nSchema; }
  const std::string& GetLibraryName() const { return m_strLibraryName; }
  int32_t GetLibraryVersion() const { return m_iLibraryVersion; }
  uint32_t GetClassId() const { return m_nClassId; }
  /// The base class's record, null for the root.
  KxmRuntimeClass* GetBaseClass() const;
  /// The schema an archive with this library table carries for the class.
  uint32_t GetSchemaFromLibInfoTable(const KxmLibInfoTable& zLibInfoTable) const;

  /// True for the record itself and every record up its base-class chain.
  bool IsDerivedFrom(const KxmRuntimeClass* pzRuntimeClass) const;
  /// A new instance owned by the caller; null without a factory or when the
  /// factory fails (reported, not thrown).
  KxmObjectBase* CreateObject() const;
  /// Throws "m_pfnGetRootConcreteClass != NULL" without a getter and
  /// "pzRuntimeClass != NULL" when it gives nothing.
  KxmRuntimeClass* GetRootConcreteClass() const;
  /// The name written into archives: that of the base class when the base
  /// class has been replaced, else this class's name.
  const char* GetSerializeClassName() const;

  /// Writes the class tag: schema (low 16 bits) and name, as compact counts and bytes.
  void Store(KxmArchive& ar) const;
  /// Reads a class tag; the stored schema goes to nSchema. Null for a name of
  /// 256 bytes or more, a short read or a class that is not registered.
  static KxmRuntimeClass* Load(KxmArchive& ar, uint32_t& nSchema);

  /// The last record of the replacement chain (the record itself without one).
  KxmRuntimeClass* GetFinalReplacement();
  void SetReplacementClass(KxmRuntimeClass* pzReplacement) { m_pzReplacement = pzReplacement; }
  /// Returns the replacement and clears it.
  KxmRuntimeClass* DetachReplacementClass();

  static uint32_t GetLastClassId();
  static uint32_t MakeNewClassId();
  /// Created on first use, thread-safely.
  static KxmRuntimeClassList& GetRuntimeClassList();
  /// Diagnostic walk of the list; the trace writes nothing.
  static void DumpRuntimeClasses();

 private:
  const char* m_acClassName;
  int32_t m_iObjectSize;
  uint32_t m_nSchema;
  CreateObjectFunc m_pfnCreateObject;
  GetClassFunc m_pfnGetBaseClass;
  GetClassFunc m_pfnGetRootConcreteClass;
  std::string m_strLibraryName;
  int32_t m_iLibraryVersion;
  SchemaFromLibInfoFunc m_pfnSchemaFromLibInfo;
  KxmRuntimeClass* m_pzReplacement = nullptr;
  uint32_t m_nClassId;
};

/// The registration's second step: a static object of each class's file whose
/// construction puts the class's record at the front of the runtime-class list.
class KxmRuntimeClassRegistration {
 public:
  explicit KxmRuntimeClassRegistration(KxmRuntimeClass::GetClassFunc pfnStaticRuntimeClass);
};

/// The factory of a class that can be created by name: a default-constructed
/// instance, null when no memory is had.
template <class T>
KxmObjectBase* KfxNewObjectOfClass() {
  return new (std::nothrow) T();
}

}  // namespace kfc

// Inside a registered class's body: its record accessor and the runtime-class slot.
#define KXM_DECLARE_RUNTIME_CLASS()                                  \
 public:                                                             \
  static ::kfc::KxmRuntimeClass* StaticRuntimeClass();               \
  ::kfc::KxmRuntimeClass* GetRuntimeClass() const override;

// In the class's .cpp, with the registration object beside it:
//   KXM_IMPLEMENT_KFC_RUNTIME_CLASS(KxmThing, KxmObject, &KfxNewObjectOfClass<KxmThing>)
//   namespace KxmThing_cpp {
//   const kfc::KxmRuntimeClassRegistration g_zRegistration(&kfc::KxmThing::StaticRuntimeClass);
//   }
// Factory: nullptr for a class that cannot be created by name.
#define KXM_IMPLEMENT_RUNTIME_CLASS(Class, Base, Factory, Schema, LibraryName, LibraryVersion, \
                                    SchemaFunc)                                               \
  ::kfc::KxmRuntimeClass* Class::StaticRuntimeClass() {                                       \
    static ::kfc::KxmRuntimeClass s_zRuntimeClass(                                            \
        #Class, static_cast<int32_t>(sizeof(Class)), (Schema), (LibraryName), (LibraryVersion), \
        (SchemaFunc), (Factory), &Base::StaticRuntimeClass, &Class::StaticRuntimeClass);      \
    return &s_zRuntimeClass;                                                                  \
  }                                                                                           \
  ::kfc::KxmRuntimeClass* Class::GetRuntimeClass() const { return Class::StaticRuntimeClass(); }

// A class of this library: "KFC", version 2, schema 60, the library's schema function.
#define KXM_IMPLEMENT_KFC_RUNTIME_CLASS(Class, Base, Factory)                                \
  KXM_IMPLEMENT_RUNTIME_CLASS(Class, Base, Factory, ::kfc::kKfcCurrentSchema,                \
                              ::kfc::kKfcLibraryName, ::kfc::kKfcLibraryVersion,             \
                              &::kfc::KfxGetSchemaFromLibInfoTable)
