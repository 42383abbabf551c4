// The chain of symbol tables that turns a symbol text read from an archive back
// into its object: the abstract table, the forwarding proxy and the pointer mapper.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "kfc_utility/KxuRefCountPointeeBase.h"
#include "kfc_utility/KxuRefCountPtr.h"
#include "kfc_utility/KxuString.h"

namespace kfc {

class KxmModelSession;
class KxmSymbolDefinable;

/// Counted in steps of 1 (KxuRefCountPtr); a table keeps a reference on the next
/// table of its chain, so releasing the head releases the rest nobody else holds.
class KxmPointerSymbolTable : public KxuRefCountPointeeBase {
 public:
  ~KxmPointerSymbolTable() override;

  /// The object of the symbol, null when the table (and the rest of the chain)
  /// does not know it.
  virtual KxmSymbolDefinable* OnFindPointer(const KxuString& strSymbol) = 0;
  /// The number of hatching-pattern symbols the table describes.
  virtual uint64_t OnGetHatchingPatternSymbolSize() = 0;
  /// Whether what the table describes still matches the session.
  virtual bool OnHasRecentStatus() = 0;
};

/// A table that forwards to the next table of the chain; without one it
/// answers null, 0 patterns and current.
class KxmSymbolTableProxy : public KxmPointerSymbolTable {
 public:
  KxmSymbolTableProxy() = default;
  ~KxmSymbolTableProxy() override;

  KxmSymbolDefinable* OnFindPointer(const KxuString& strSymbol) override;
  uint64_t OnGetHatchingPatternSymbolSize() override;
  bool OnHasRecentStatus() override;

  /// Takes a reference on the new next table (may be null), then releases the old.
  void SetNextTable(KxmSymbolTableProxy* pzNextTable);
  KxmSymbolTableProxy* GetNextTable() const { return m_pzNextTable.Get(); }
  /// Drops one reference; the last one deletes the table.
  void Release();

 private:
  KxuRefCountPtr<KxmSymbolTableProxy> m_pzNextTable;
};

/// The head of the chain an archive mapper keeps: symbols (by their UTF-8
/// bytes) to objects, filled while an archive is written or read.
class KxmPointerSymbolMapper : public KxmSymbolTableProxy {
 public:
  KxmPointerSymbolMapper() = default;
  ~KxmPointerSymbolMapper() override;

  /// Enters the symbol unless it is mapped already (the first mapping stays).
  /// Throws "!strSymbol.empty()".
  void MapPointerSymbol(const KxuString& strSymbol, KxmSymbolDefinable* pzObject);
  /// The mapped object; an unmapped symbol goes down the chain.
  /// Throws "!strSymbol.empty()".
  KxmSymbolDefinable* GetPointerFromSymbol(const KxuString& strSymbol);

  KxmSymbolDefinable* OnFindPointer(const KxuString& strSymbol) override;
  /// The mapped objects (not null) whose symbol type is hatching pattern.
  uint64_t OnGetHatchingPatternSymbolSize() override;
  /// Throws "not implemented": a pointer mapper cannot tell.
  bool OnHasRecentStatus() override;

 private:
  std::map<std::string, KxmSymbolDefinable*> m_mapSymbolToPointer;
};

/// Hatching-pattern symbols (by their UTF-8 bytes) to pattern ids, answered
/// from the session's hatching-pattern container, so that a representation
/// stored with symbols finds the patterns again when it is loaded later.
class KxmHatchingPatternSymbolMapper : public KxmSymbolTableProxy {
 public:
  /// The session is not counted; it must outlive the mapper's lookups.
  explicit KxmHatchingPatternSymbolMapper(KxmModelSession* pzModelSession);
  ~KxmHatchingPatternSymbolMapper() override;

  /// Enters the symbol unless it is mapped already. Throws "!strSymbol.empty()".
  void MapPointerSymbol(const KxuString& strSymbol, int32_t iPatternId);

  /// The container's pattern of the mapped id (null when the container has
  /// none); an unmapped symbol goes down the chain. Throws "!strSymbol.empty()"
  /// and "m_pzModel != NULL" without a session.
  KxmSymbolDefinable* OnFindPointer(const KxuString& strSymbol) override;
  /// The number of mapped symbols.
  uint64_t OnGetHatchingPatternSymbolSize() override;
  /// Whether the container holds exactly the mapped patterns, each still
  /// under its mapped symbol.
  bool OnHasRecentStatus() override;

 private:
  std::map<std::string, int32_t> m_mapSymbolToId;
  KxmModelSession* m_pzModelSession;  // not counted
};

}  // namespace kfc
