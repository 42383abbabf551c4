// Base of archive mappers, which number what an archive writes (classes, objects,
// void pointers, meaning codes) and resolve it again, and keep the pointer symbols.
#pragma once

#include <cstdint>

#include "kfc_utility/KxuString.h"

namespace kfc {

class KxmArchive;
class KxmObject;
class KxmRuntimeClass;
class KxmSymbolDefinable;

/// Classes, objects and void pointers share one sequence of indices per archive;
/// index 0 is null and is reserved by the first mapping call of any kind (a
/// mapping call with null gives the last index handed out and changes nothing).
/// Meaning codes have their own sequence, whose index 0 is the code 0.
class KxmArchiveMapper {
 public:
  KxmArchiveMapper() = default;
  KxmArchiveMapper(const KxmArchiveMapper&) = delete;
  KxmArchiveMapper& operator=(const KxmArchiveMapper&) = delete;
  virtual ~KxmArchiveMapper();

  /// Called by the archive's constructor; the base remembers the archive.
  virtual void AttachArchive(KxmArchive* pzArchive);
  /// Called by the archive's destructor; the base does nothing.
  virtual void DetachArchive();

  /// Each gives the pointer the next index and returns it; a null pointer
  /// returns the last index handed out. When storing, a void pointer is entered
  /// for later lookups only when bRemember is set.
  virtual int64_t OnMapClass(KxmRuntimeClass* pzClass) = 0;
  virtual int64_t OnMapObject(KxmObject* pObject) = 0;
  virtual int64_t OnMapVoidPointer(void* pVoid, bool bRemember) = 0;

  /// Loading: what was mapped at the index. An index that names no entry of the
  /// kind asked for is refused.
  virtual KxmRuntimeClass* OnGetClass(int64_t iIndex) = 0;
  virtual KxmObject* OnGetObject(int64_t iIndex) = 0;
  virtual void* OnGetVoidPointer(int64_t iIndex) = 0;

  /// Storing: the index of a pointer, 0 when it has none yet.
  virtual int64_t OnGetClassIndex(const KxmRuntimeClass* pzClass) = 0;
  virtual int64_t OnGetObjectIndex(const KxmObject* pObject) = 0;
  virtual int64_t OnGetVoidPointerIndex(const void* pVoid) = 0;

  /// Gives the code the next meaning-code index and returns it.
  virtual int32_t OnMapMeaningCode(int32_t iCode) = 0;
  /// The code at the index, 0 when unknown.
  virtual int32_t OnGetMeaningCode(int32_t iIndex) = 0;
  /// The index of the code, 0 when unknown.
  virtual int32_t OnGetMeaningCodeIndex(int32_t iCode) = 0;

  /// Registers the symbol for the object.
  virtual void OnMapPointerSymbol(const KxuString& strSymbol, KxmSymbolDefinable* pzObject) = 0;
  /// Makes the object's symbol, registers and returns it.
  virtual KxuString OnMapPointerSymbol(KxmSymbolDefinable* pzObject) = 0;
  /// The object's symbol (registered), empty for an object without one.
  virtual KxuString OnGetPointerSymbol(KxmSymbolDefinable* pzObject) = 0;
  /// The object of the symbol; null for an empty or unknown symbol.
  virtual KxmSymbolDefinable* OnGetPointerFromSymbol(const KxuString& strSymbol) = 0;

  KxmArchive* GetArchive() const { return m_pzArchive; }

 protected:
  KxmArchive* m_pzArchive = nullptr;
};

}  // namespace kfc
