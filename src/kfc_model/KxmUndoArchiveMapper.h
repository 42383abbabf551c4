// The archive mapper of undo records: objects travel as their holders (object
// headers) and other values as themselves, so a record names live objects.
#pragma once

#include <cstdint>

#include "kfc_model/KxmDocArchiveMapper.h"

namespace kfc {

/// An undo record is written and read back in the same process while the
/// holders it names are kept alive by the undo storage, so a stored holder
/// pointer needs no table to be resolved. Classes and pointer symbols are
/// numbered as in a document.
class KxmUndoArchiveMapper : public KxmDocArchiveMapper {
 public:
  KxmUndoArchiveMapper();
  ~KxmUndoArchiveMapper() override;

  /// The document mapper's registration, then the object's holder (null for
  /// null, the unknown marker or an object without a holder).
  int64_t OnMapObject(KxmObject* pObject) override;
  /// The pointer itself.
  int64_t OnMapVoidPointer(void* pVoid, bool bRemember) override;

  /// The object of the holder stored; null for null, the unknown marker as it is.
  KxmObject* OnGetObject(int64_t iIndex) override;
  /// The value itself.
  void* OnGetVoidPointer(int64_t iIndex) override;

  /// The document mapper's index (its own lookup goes through the void-pointer
  /// slot, which answers differently here).
  int64_t OnGetClassIndex(const KxmRuntimeClass* pzClass) override;
  /// The holder; null when the archive's mode is exactly storing and the
  /// object was not registered, or when the object has no holder.
  int64_t OnGetObjectIndex(const KxmObject* pObject) override;
  /// The pointer itself.
  int64_t OnGetVoidPointerIndex(const void* pVoid) override;

  /// Meaning codes stand for themselves.
  int32_t OnMapMeaningCode(int32_t iCode) override;
  int32_t OnGetMeaningCode(int32_t iIndex) override;
  int32_t OnGetMeaningCodeIndex(int32_t iCode) override;

 private:
  static int64_t HolderValue(const KxmObject* pObject);
};

}  // namespace kfc
