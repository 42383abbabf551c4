// The binary object archive: a buffered little-endian byte stream over a file with
// its value encodings, head, class and library tables, references and object graph.
#pragma once

#include <bit>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "kfc_model/KxmSmartPtr.h"
#include "kfc_model/KxmVersion.h"
#include "kfc_utility/KxuBufferFile.h"
#include "kfc_utility/KxuException.h"
#include "kfc_utility/KxuFile.h"
#include "kfc_utility/KxuRefCountPtr.h"
#include "kfc_utility/KxuString.h"

namespace KxmArchive_h {
constexpr const char* kSrc = "src/kfc_model/KxmArchive";
}  // namespace KxmArchive_h

namespace kfc {

/// The all-ones pointer by which a reader stands in for what it cannot recreate
/// (an object of a class it lacks); compared, never dereferenced.
template <class T>
T* KxmUnknownPointer() {
  return reinterpret_cast<T*>(~std::uintptr_t{0});
}

class KxmArchiveMapper;
class KxmArchiveOutputRedirect;
class KxmModelSession;
class KxmObjectFamily;
class KxmRuntimeClass;
class KxmSymbolDefinable;

/// The buffered byte stream under the archive. Storing: the bytes before the
/// cursor wait for a flush. Loading: the bytes between cursor and limit are
/// unread. All I/O goes through the current file, which is the buffered file
/// over the caller's file unless a sized block or redirect has put a memory
/// file in its place.
class KxmArchiveBase {
 public:
  enum Mode : uint32_t {
    kModeStoring = 1,
    kModeLoading = 2,
    /// No head, class table or sized blocks: in-memory copies (undo records).
    kModeRaw = 4,
    /// The destructor does not close; the owner calls Close.
    kModeOwnerCloses = 8,
  };

  /// Wraps pzFile (not owned, never closed) in a buffered file of the same size.
  /// Throws "pzFile != NULL" and "nBufferSize > 0".
  KxmArchiveBase(KxuFile* pzFile, uint32_t nMode, int32_t nBufferSize);
  KxmArchiveBase(const KxmArchiveBase&) = delete;
  KxmArchiveBase& operator=(const KxmArchiveBase&) = delete;
  /// Closes unless the owner closes, then Abort; a failure is reported, not thrown.
  ~KxmArchiveBase();

  bool IsStoring() const { return (m_nMode & kModeStoring) != 0; }
  bool IsLoading() const { return (m_nMode & kModeLoading) != 0; }
  uint32_t GetMode() const { return m_nMode; }
  /// The path the file reported at construction.
  const std::string& GetFilePath() const { return m_strFilePath; }

  void Write(const void* pBytes, uint64_t nCount);
  /// Up to nCount bytes; fewer only at the end of the file.
  uint64_t Read(void* pBytes, uint64_t nCount);
  /// Storing: writes the pending bytes. Loading: gives the unread bytes back to
  /// the file, so that its position is the logical one.
  void Flush();
  /// Flush, then, when storing, the current file's own flush.
  void FlushForce();
  /// Makes at least nNeed more unread bytes available (nNeed no more than the
  /// buffer holds); fewer at the end of the file: the archive exception endOfFile.
  void FillBuffer(uint64_t nNeed);
  /// Flush, then drop the buffered file (which flushes into the caller's file).
  void Close();
  /// Drops the buffered file without flushing the archive's buffer; frees the
  /// buffer and the class schema table.
  void Abort();

  /// The file that flushes and fills use; null after Close.
  KxuFile* GetCurrentFile() const { return m_pzCurrentFile; }
  /// Sized blocks and redirects swap it; the buffer must be flushed first.
  void SetCurrentFile(KxuFile* pzFile) { m_pzCurrentFile = pzFile; }
  /// The logical position in the current file: loading, less the unread
  /// buffered bytes; storing, plus the pending ones.
  int64_t GetLogicalPosition() const;

 protected:
  /// Runtime class to the schema of its class-table record; made on first use.
  std::unique_ptr<std::map<const KxmRuntimeClass*, uint32_t>> m_pzClassSchemaTable;

 private:
  std::string m_strFilePath;
  uint32_t m_nMode;
  int32_t m_nBufferSize;
  KxuFile* m_pzCurrentFile = nullptr;
  std::unique_ptr<KxuBufferFile> m_pzBufferFile;
  std::unique_ptr<uint8_t[]> m_pBuffer;
  uint64_t m_uCursor = 0;
  uint64_t m_uLimit = 0;

  friend class KxmArchive;
};

/// The archive proper. Objects describe their data through the value operators
/// inside their serialisation hooks; the archive frames the stream, numbers
/// classes, objects and void pointers through its mapper and walks the object
/// graph (two passes in file archives, one in raw archives). Values are written
/// little-endian whatever the host; a stream marked big-endian is swapped on
/// reading. Everything read is checked before it sizes or indexes anything: a
/// damaged stream ends with KxmArchiveException (endOfFile, badIndex, badClass).
/// One thread at a time.
class KxmArchive : public KxmArchiveBase {
 public:
  /// A delayed serialisation step: called with its user data and the archive.
  using DelaySerializeFunc = void (*)(void* pUserData, KxmArchive& ar);
  /// Ends the contents records of a top object.
  static constexpr uint64_t kEndMarker = 0xFFFFFFFF00000001;

  /// Raw (mode 4): no head, library schema 2. Not raw with a mapper: the target
  /// table is the given one (storing; the latest table of the family when it is
  /// empty) and the head is written or read here. Without a mapper: no head,
  /// library schema 0 (plain values). The mapper is attached in every mode.
  KxmArchive(KxuFile* pzFile, uint32_t nMode, KxmArchiveMapper* pzMapper, KxmObjectFamily* pzFamily,
             int32_t iExtensionKind, const KxmLibInfoTable& zTargetLibInfoTable, int32_t nBufferSize,
             bool bCompaction);
  /// Detaches the mapper (loading: the objects nobody took over go), then closes
  /// unless the owner closes.
  virtual ~KxmArchive();

  // ---- Object references and the object graph ----

  /// TryToWriteXmObject; false fails "TryToWriteXmObject(pObject)".
  virtual void WriteXmObject(const KxmSmartPtr<KxmObject>& pObject);
  /// Reads an object (top object, or nested reference) of pzRequiredClass;
  /// what the reader cannot recreate reads as null.
  virtual void ReadXmObject(KxmSmartPtr<KxmObject>& rpObject, const KxmRuntimeClass* pzRequiredClass);
  /// Gives an object that is already present an index without writing it.
  virtual int64_t MapXmObject(const KxmSmartPtr<KxmObject>& pObject);

  /// At the top of a file archive, a whole top object with everything it
  /// reaches (both passes); nested or raw, the object or its reference.
  bool TryToWriteXmObject(const KxmSmartPtr<KxmObject>& pObject);
  /// Writes one object or its reference; false when a new object is met
  /// outside the contents phase of a file archive.
  bool TryToWriteObjectEx(KxmObject* pOb);
  /// Reads one object record (nBlockSize: the record's length read by the
  /// caller, 0 for nested reads) or a reference. The unknown marker for an
  /// object of a class the reader lacks; null for a null reference.
  KxmObject* ReadObjectEx(const KxmRuntimeClass* pzRequiredClass, uint64_t nBlockSize);
  void WriteTopXmObject(KxmObject* pOb);
  KxmObject* ReadTopXmObject();
  /// Contents, extension contents, OnPostSerializeContents.
  void SerializeContentsAtOnce(KxmObject* pOb);
  /// Generic relations and relations with their extensions, the delayed
  /// entries, OnPostSerializeAllRelations; nested.
  void SerializeRelationsAtOnce(KxmObject* pOb);
  /// Smart pointers and their extension; nested.
  void SerializeSmartPtrsAtOnce(KxmObject* pOb);

  /// The tag of a class: its index, or a new class record.
  void WriteClassEx(KxmRuntimeClass* pzClass);
  /// Reads a class tag or, when piReference is given, an object reference (its
  /// index goes there and null is returned). The unknown marker for a class
  /// the family lacks. *pnSchema: the schema of the class's record.
  KxmRuntimeClass* ReadClassEx(const KxmRuntimeClass* pzRequiredClass, uint32_t* pnSchema, int64_t* piReference);

  // ---- Void pointers ----

  /// TryToWriteVoidPtr; false fails "TryToWriteVoidPtr(pVoid)".
  virtual void WriteVoidPointer(const void* pVoid);
  /// The pointer mapped at the index read; null or the unknown marker.
  virtual void* ReadVoidPointer();
  virtual int64_t MapVoidPointer(void* pVoid, bool bRemember);
  /// False (nothing written) for a pointer that was never mapped as remembered.
  bool TryToWriteVoidPtr(const void* pVoid);
  /// MapVoidPointer that also records, when loading, what kind of thing the
  /// pointer is (any address that identifies the kind, such as a relation's
  /// descriptor), so that ReadVoidPointerOfKind can refuse a stored index that
  /// names a thing of another kind.
  int64_t MapVoidPointerOfKind(void* pVoid, bool bRemember, const void* pzKind);
  /// ReadVoidPointer for a pointer mapped with MapVoidPointerOfKind(pzKind): one
  /// mapped otherwise or with another kind is the archive exception badClass.
  void* ReadVoidPointerOfKind(const void* pzKind);

  // ---- Meaning codes and pointer symbols ----

  virtual void WriteMeaningCode(int32_t iCode);
  /// A code not met before in this archive gets a new relation-key code of the
  /// session-wide registry.
  virtual int32_t ReadMeaningCode();
  /// The index of a meaning code in this archive, from the mapper.
  virtual int32_t MapMeaningCode(int32_t iCode);
  /// Nothing in a raw archive; else the object's symbol text.
  virtual void WritePointerAsSymbol(KxmSymbolDefinable* pzObject);
  /// Null in a raw archive; else the object of the symbol read (null for none).
  virtual KxmSymbolDefinable* ReadPointerAsSymbol();
  virtual void MapPointerSymbol(const KxuString& strSymbol, KxmSymbolDefinable* pzObject);
  virtual KxuString MakePointerSymbol(KxmSymbolDefinable* pzObject);
  /// Storing: the object's symbol; loading: reads a symbol and maps it to the object.
  virtual void SerializePointerSymbol(KxmSymbolDefinable* pzObject);
  /// As SerializePointerSymbol, but a loaded symbol is dropped.
  void SerializePointerSymbolForYrf3_3(KxmSymbolDefinable* pzObject);

  // ---- Forwarders to the mapper ----
  // Each throws "m_pArchiveMapper != NULL" without a mapper.

  virtual int64_t MapClass(KxmRuntimeClass* pzClass);
  virtual int64_t MapObject(KxmObject* pObject);
  virtual int64_t OnMapVoidPointer(void* pVoid, bool bRemember);
  virtual KxmRuntimeClass* GetClassByIndex(int64_t iIndex);
  virtual KxmObject* GetObjectByIndex(int64_t iIndex);
  virtual void* GetVoidPointerByIndex(int64_t iIndex);
  virtual int64_t GetClassIndex(const KxmRuntimeClass* pzClass);
  virtual int64_t GetObjectIndex(const KxmObject* pObject);
  virtual int64_t GetVoidPointerIndex(const void* pVoid);
  virtual int32_t GetMeaningCodeByIndex(int32_t iIndex);
  virtual int32_t GetMeaningCodeIndex(int32_t iCode);

  // ---- Delayed serialisation ----

  /// Registers a step that ExecDelaySerialize runs (relation serialisation).
  void AddDelaySerialize(DelaySerializeFunc pfnCallback, void* pUserData);
  /// Runs a copy of the registered steps in order.
  void ExecDelaySerialize();
  void ClearDelaySerialize() { m_vecDelayed.clear(); }
  uint64_t GetDelaySerializeCount() const { return m_vecDelayed.size(); }

  // ---- Head and tables ----

  void SerializeHeadInfo();
  void SerializeSystemInfo();
  void SerializeLibInfoTable();
  /// Writes or reads the class table once; nothing in a raw archive.
  void PrepareAllClassInfo();
  /// The schema of the class in the class table, 0 when absent.
  uint32_t GetObjectSchema(const KxmRuntimeClass* pzClass) const;
  /// Library name to library schema of every class of the family's table, the
  /// first class of a library deciding; empty without a family.
  KxmLibInfoTable GetLatestLibInfoTable() const;
  /// Throws "m_pzObjectFamily != NULL" and "pzSession != NULL".
  KxuRefCountPtr<KxmModelSession> GetModelSession() const;

  // ---- Bytes to and from files ----

  /// Copies n bytes from pzSource (at its position) to pzDestination in pieces
  /// of at most 1024; a source that ends early is the archive exception endOfFile.
  void CopyFileBytes(KxuFile* pzDestination, KxuFile* pzSource, uint64_t nCount);
  /// Reads n bytes from the archive in pieces of at most 256 into the file.
  void LoadBytesToFile(KxuFile* pzFile, uint64_t nCount);
  /// Reads and drops n bytes in pieces of at most 256.
  void SkipBytes(uint64_t nCount);
  /// Exactly n bytes, or the archive exception endOfFile.
  void ReadExact(void* pBytes, uint64_t nCount);

  // ---- Values ----

  void WriteByte(uint8_t nByte);
  uint8_t ReadByte();
  /// Fixed-width integers and floating-point values in the stream's byte order.
  template <class T>
  void WriteValue(T value);
  template <class T>
  T ReadValue();

  /// Compact counts: with compaction on, a value below 255 is one byte and any
  /// other the byte 255 and the full width; with compaction off the full width.
  void WriteCompactCount16(uint16_t nCount);
  uint16_t ReadCompactCount16();
  void WriteCompactCount(uint32_t nCount);
  uint32_t ReadCompactCount();
  void WriteCompactCount64(uint64_t nCount);
  uint64_t ReadCompactCount64();

  // ---- State ----

  bool IsRawArchive() const { return m_bRaw; }
  bool IsCompactMode() const { return m_bCompactionOn; }
  bool IsSerializeContentsPhase() const { return m_bSerializeContentsPhase; }
  KxmArchiveMapper* GetArchiveMapper() const { return m_pArchiveMapper; }
  KxmObjectFamily* GetObjectFamily() const { return m_pzObjectFamily; }
  const KxmLibInfoTable& GetTargetLibInfoTable() const { return m_zTargetLibInfoTable; }
  /// 2 for current archives, 1 for format 1000, 0 without a mapper.
  int32_t GetLibrarySchema() const { return m_iLibrarySchema; }
  int32_t GetArchiveVersion() const { return m_iArchiveVersion; }
  int32_t GetExtensionKind() const { return m_iExtensionKind; }
  bool IsReadInMachineOrder() const { return m_bReadInMachineOrder; }
  const std::string& GetSystemName() const { return m_strSystemName; }
  const int32_t* GetSystemVersion() const { return m_aiSystemVersion; }
  /// The objects of the current top object in stream order (unknown markers included).
  const std::vector<KxmObject*>& GetObjectList() const { return m_vecObjects; }

 protected:
  /// For archives that walk objects without writing them (object collection):
  /// relation serializers then hand the objects they reach to WriteXmObject.
  void SetSerializeContentsPhase(bool bOn) { m_bSerializeContentsPhase = bOn; }

 private:
  struct DelayedEntry {
    DelaySerializeFunc m_pfnCallback;
    void* m_pUserData;
  };
  // What one reference word (and its escape) says.
  struct Reference {
    enum Kind { kObject, kClass, kNewClass } m_eKind;
    int64_t m_iIndex;
  };

  KxmArchiveMapper& Mapper() const;
  Reference ReadReference();
  void WriteReferenceIndex(int64_t iIndex, bool bClass);
  KxmObject* ReadObjectRecord(const KxmRuntimeClass* pzRequiredClass, uint64_t nBlockSize, bool bReferenceAllowed);
  KxmObject* ReadUnknownObjectRest();
  void MapUnknownEntries(uint64_t nCount);
  void WriteCountByte(uint64_t nCount);
  void WriteRelationBlocks(KxmObject* pOb);
  void ReadRelationBlocks(KxmObject* pOb);
  void WriteModelContentsHead(KxmObject* pOb);
  void SerializeSessionContents(bool bWithHatching);
  void ReadModelContentsHead();
  static bool IsKnown(const void* p) { return p != nullptr && p != KxmUnknownPointer<void>(); }

  std::vector<DelayedEntry> m_vecDelayed;
  KxmArchiveMapper* m_pArchiveMapper;
  int32_t m_nDepth = 0;
  bool m_bClassInfoPrepared = false;
  KxmObjectFamily* m_pzObjectFamily;
  bool m_bRaw;
  bool m_bWriteInMachineOrder = true;
  bool m_bReadInMachineOrder = true;
  int32_t m_iArchiveVersion = 1200;
  bool m_bSystemFlag = true;
  std::vector<KxmObject*> m_vecObjects;
  bool m_bSerializeContentsPhase = false;
  KxmLibInfoTable m_zTargetLibInfoTable;
  int32_t m_iLibrarySchema = 0;
  int32_t m_nTopObjectCount = 0;
  int32_t m_iExtensionKind;
  bool m_bCompactionWanted;
  bool m_bCompactionOn = false;
  std::string m_strSystemName;
  int32_t m_aiSystemVersion[3] = {0, 0, 0};
  // Loading: the kind recorded for a void-pointer index by MapVoidPointerOfKind.
  std::unordered_map<int64_t, const void*> m_mapVoidPointerKinds;
};

/// A part of the stream framed by its length, so that a reader can skip what it
/// does not consume: 32-bit compact length. Open it at the start of the part and
/// End it after; blocks nest. Nothing happens in a raw archive. Storing gathers
/// the part in a memory file and writes its length before it; a part of 4 GiB
/// or more is refused. Loading checks at End that no more than the length was
/// consumed ("nCurrentPos - m_nHeadPos <= m_nSerialSize") and skips the rest; a
/// length of 0 is never checked.
class KxmArchiveSizedBlock {
 public:
  explicit KxmArchiveSizedBlock(KxmArchive& ar);
  KxmArchiveSizedBlock(const KxmArchiveSizedBlock&) = delete;
  KxmArchiveSizedBlock& operator=(const KxmArchiveSizedBlock&) = delete;
  /// A block left without End (a failure on the way) gives the archive its file
  /// back and writes nothing.
  ~KxmArchiveSizedBlock();

  void End();
  /// Loading: the length read (or given).
  uint64_t GetSerialSize() const { return m_nSerialSize; }

 protected:
  /// b64: compact 64-bit length. bGiven: loading takes nLength instead of reading it.
  KxmArchiveSizedBlock(KxmArchive& ar, bool b64, bool bGiven, uint64_t nLength);

 private:
  KxmArchive& m_zArchive;
  bool m_b64;
  bool m_bActive;
  uint64_t m_nSerialSize = 0;
  int64_t m_nHeadPos = 0;
  std::unique_ptr<KxmArchiveOutputRedirect> m_pzRedirect;
};

/// The same with a compact 64-bit length (object records).
class KxmArchiveSizedBlock64 : public KxmArchiveSizedBlock {
 public:
  explicit KxmArchiveSizedBlock64(KxmArchive& ar) : KxmArchiveSizedBlock(ar, true, false, 0) {}
  /// Loading with the length its caller has read already (0: nothing checked).
  KxmArchiveSizedBlock64(KxmArchive& ar, uint64_t nLength) : KxmArchiveSizedBlock(ar, true, true, nLength) {}
};

/// The name under which the data model's geometry records know the 32-bit block.
using KxmArchiveSerialBlock = KxmArchiveSizedBlock;

template <class T>
void KxmArchive::WriteValue(T value) {
  static_assert(std::is_arithmetic_v<T> && sizeof(T) <= 8, "fixed-width values only");
  using U = std::conditional_t<sizeof(T) == 1, uint8_t,
                               std::conditional_t<sizeof(T) == 2, uint16_t,
                                                  std::conditional_t<sizeof(T) == 4, uint32_t, uint64_t>>>;
  const U bits = std::bit_cast<U>(value);
  uint8_t acBytes[sizeof(T)];
  for (std::size_t i = 0; i < sizeof(T); ++i) {
    const std::size_t nShift = 8 * (m_bWriteInMachineOrder ? i : sizeof(T) - 1 - i);
    acBytes[i] = static_cast<uint8_t>(bits >> nShift);
  }
  Write(acBytes, sizeof(T));
}

template <class T>
T KxmArchive::ReadValue() {
  static_assert(std::is_arithmetic_v<T> && sizeof(T) <= 8, "fixed-width values only");
  using U = std::conditional_t<sizeof(T) == 1, uint8_t,
                               std::conditional_t<sizeof(T) == 2, uint16_t,
                                                  std::conditional_t<sizeof(T) == 4, uint32_t, uint64_t>>>;
  uint8_t acBytes[sizeof(T)];
  if (m_uLimit - m_uCursor >= sizeof(T)) {
    for (std::size_t i = 0; i < sizeof(T); ++i) acBytes[i] = m_pBuffer[m_uCursor + i];
    m_uCursor += sizeof(T);
  } else {
    ReadExact(acBytes, sizeof(T));
  }
  U bits = 0;
  for (std::size_t i = 0; i < sizeof(T); ++i) {
    const std::size_t nShift = 8 * (m_bReadInMachineOrder ? i : sizeof(T) - 1 - i);
    bits = static_cast<U>(bits | (static_cast<U>(acBytes[i]) << nShift));
  }
  return std::bit_cast<T>(bits);
}

// Fixed-width values.
#define KXM_ARCHIVE_VALUE_OPERATORS(T)                                                   \
  inline KxmArchive& operator<<(KxmArchive& ar, T value) {                               \
    ar.WriteValue<T>(value);                                                             \
    return ar;                                                                           \
  }                                                                                      \
  inline KxmArchive& operator>>(KxmArchive& ar, T& value) {                              \
    value = ar.ReadValue<T>();                                                           \
    return ar;                                                                           \
  }
KXM_ARCHIVE_VALUE_OPERATORS(int8_t)
KXM_ARCHIVE_VALUE_OPERATORS(uint8_t)
KXM_ARCHIVE_VALUE_OPERATORS(int16_t)
KXM_ARCHIVE_VALUE_OPERATORS(uint16_t)
KXM_ARCHIVE_VALUE_OPERATORS(int32_t)
KXM_ARCHIVE_VALUE_OPERATORS(uint32_t)
KXM_ARCHIVE_VALUE_OPERATORS(int64_t)
KXM_ARCHIVE_VALUE_OPERATORS(uint64_t)
KXM_ARCHIVE_VALUE_OPERATORS(float)
KXM_ARCHIVE_VALUE_OPERATORS(double)
#undef KXM_ARCHIVE_VALUE_OPERATORS

/// Strings: a count of bytes and the bytes; with compaction on, a leading byte
/// names a known "$" prefix (0 to 9, or 255 for none) that is then left out.
KxmArchive& operator<<(KxmArchive& ar, const std::string& s);
KxmArchive& operator>>(KxmArchive& ar, std::string& s);
/// A KxuString travels as its UTF-8 text and is read back as UTF-8.
KxmArchive& operator<<(KxmArchive& ar, const KxuString& s);
KxmArchive& operator>>(KxmArchive& ar, KxuString& s);

/// Typed object references.
template <class T>
KxmArchive& operator<<(KxmArchive& ar, const KxmSmartPtr<T>& pObject) {
  ar.WriteXmObject(KxmSmartPtr<KxmObject>(pObject));
  return ar;
}

/// Reads an object reference into a reference of class T. An object that is not
/// a T leaves the reference null and throws "!rpObject.IsNull() || pObject.IsNull()".
template <class T>
KxmArchive& operator>>(KxmArchive& ar, KxmSmartPtr<T>& rpObject) {
  using namespace KxmArchive_h;
  KxmSmartPtr<KxmObject> pObject;
  ar.ReadXmObject(pObject, KxmObject::StaticRuntimeClass());
  rpObject.Release();
  if (!pObject.IsNull() && pObject->IsKindOf(T::StaticRuntimeClass()))
    rpObject = static_cast<T*>(pObject.GetPointer());
  if (rpObject.IsNull() && !pObject.IsNull())
    throw KxuRuntimeError("!rpObject.IsNull() || pObject.IsNull()", kSrc, __LINE__);
  return ar;
}

}  // namespace kfc
