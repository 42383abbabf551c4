// The classes a model session knows: runtime-class records indexed by class id,
// filled with this library's classes and the kernel's.
#pragma once

#include <cstdint>
#include <vector>

#include "kfc_utility/KxuRefCountPointeeBase.h"
#include "kfc_utility/KxuRefCountPtr.h"

namespace kfc {

class KxmRuntimeClass;

/// Counted in steps of 1 (KxuRefCountPtr). Entries of ids never added are null;
/// the array only grows. The records are static and not owned.
class KxmRuntimeClassTable : public KxuRefCountPointeeBase {
 public:
  KxmRuntimeClassTable() = default;
  ~KxmRuntimeClassTable() override = default;

  /// Stores the record at its class id, growing the array with null entries;
  /// a record already there is replaced. Throws "pzRuntimeClass != NULL".
  void AddRuntimeClass(KxmRuntimeClass* pzRuntimeClass);
  /// Throws "m_zRuntimeClassArray.size() > nClassID" for an id outside the
  /// array and "pzRuntimeClass != NULL" for an empty entry.
  KxmRuntimeClass* GetRuntimeClass(uint32_t nClassID) const;
  /// The same lookup; null instead of throwing.
  KxmRuntimeClass* FindRuntimeClass(uint32_t nClassID) const;
  /// Appends the non-null entries in id order to *pvecClasses (cleared first;
  /// may be null) and returns their number.
  uint64_t GetAllRuntimeClass(std::vector<KxmRuntimeClass*>* pvecClasses) const;

  /// Adds this library's classes to the table.
  static void RegisterRuntimeClassOfKfcClass(KxuRefCountPtr<KxmRuntimeClassTable> pzTable);

 private:
  std::vector<KxmRuntimeClass*> m_zRuntimeClassArray;
};

}  // namespace kfc
