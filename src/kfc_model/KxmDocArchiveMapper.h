// The archive mapper of model documents: running indices for classes, objects and
// void pointers, file-local meaning-code indices, and the archive's symbol table.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "kfc_model/KxmArchiveMapper.h"
#include "kfc_model/KxmPointerSymbolTable.h"
#include "kfc_utility/KxuRefCountPtr.h"

namespace kfc {

/// Storing or loading follows the attached archive's mode at each call. While
/// loading, every object mapped holds one reference taken by the mapper, which
/// DetachArchive gives back (from the last object read to the first), so a
/// loaded object that nobody took over goes with the archive.
class KxmDocArchiveMapper : public KxmArchiveMapper {
 public:
  /// Entry kinds of the loading tables.
  enum EntryKind : uint8_t { kKindNull = 0, kKindVoidPointer = 1, kKindClass = 2, kKindObject = 3 };
  /// The next index may not reach this: the archive exception badIndex.
  static constexpr int64_t kIndexLimit = 0x3FFFFFFFFFFFFFFE;

  KxmDocArchiveMapper();
  ~KxmDocArchiveMapper() override;

  /// Remembers the archive, pre-maps meaning code 0 to index 0 and makes a new
  /// symbol table current; loading chains the table set for loading behind it.
  void AttachArchive(KxmArchive* pzArchive) override;
  /// Loading: releases the mapper's references on the objects read (last read
  /// first) and unlinks the symbol table from the table behind it.
  void DetachArchive() override;

  int64_t OnMapClass(KxmRuntimeClass* pzClass) override;
  /// Loading: takes one reference on the object (not on the unknown marker).
  int64_t OnMapObject(KxmObject* pObject) override;
  int64_t OnMapVoidPointer(void* pVoid, bool bRemember) override;

  /// Index 0 gives null, the unknown marker is given as it is. Any index
  /// outside the table, or naming an entry of another kind, is the archive
  /// exception badIndex. A void pointer may name a void-pointer or an object entry.
  KxmRuntimeClass* OnGetClass(int64_t iIndex) override;
  KxmObject* OnGetObject(int64_t iIndex) override;
  void* OnGetVoidPointer(int64_t iIndex) override;

  int64_t OnGetClassIndex(const KxmRuntimeClass* pzClass) override;
  int64_t OnGetObjectIndex(const KxmObject* pObject) override;
  int64_t OnGetVoidPointerIndex(const void* pVoid) override;

  int32_t OnMapMeaningCode(int32_t iCode) override;
  int32_t OnGetMeaningCode(int32_t iIndex) override;
  int32_t OnGetMeaningCodeIndex(int32_t iCode) override;

  /// An empty symbol is never registered.
  void OnMapPointerSymbol(const KxuString& strSymbol, KxmSymbolDefinable* pzObject) override;
  KxuString OnMapPointerSymbol(KxmSymbolDefinable* pzObject) override;
  KxuString OnGetPointerSymbol(KxmSymbolDefinable* pzObject) override;
  KxmSymbolDefinable* OnGetPointerFromSymbol(const KxuString& strSymbol) override;

  /// The object's own symbol (KxmSymbolDefinable::MakeSymbol); empty for null.
  static KxuString MakePointerSymbol(KxmSymbolDefinable* pzObject);

  /// The table a later loading attach chains behind the mapper's own (may be null).
  void SetSymbolTableForLoading(KxmSymbolTableProxy* pzTable);
  /// The symbol table of the last attach; null before the first.
  KxmPointerSymbolMapper* GetSymbolTable() const { return m_pzSymbolTable.Get(); }
  /// The next index to hand out (1 once the tables exist).
  int64_t GetMapCount() const { return m_nMapCount; }

 private:
  bool IsLoadingArchive() const;
  int64_t MapPointer(void* pPointer, EntryKind eKind, bool bRegister);
  // The loading entry at iIndex when its kind is one of the two given.
  void* GetEntry(int64_t iIndex, EntryKind eKind, EntryKind eOtherKind) const;
  void ReleaseLoadedObjects();

  int64_t m_nMapCount = 0;
  bool m_bTablesMade = false;
  // Loading: index to pointer and kind.
  std::vector<void*> m_vecPointers;
  std::vector<uint8_t> m_vecKinds;
  // Storing: pointer to index.
  std::map<const void*, int64_t> m_mapPointerToIndex;
  uint32_t m_nCodeCount = 0;
  std::vector<int32_t> m_vecCodes;
  std::map<int32_t, uint32_t> m_mapCodeToIndex;
  KxuRefCountPtr<KxmPointerSymbolMapper> m_pzSymbolTable;
  KxuRefCountPtr<KxmSymbolTableProxy> m_pzSymbolTableForLoading;
};

}  // namespace kfc
