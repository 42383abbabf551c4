// The hatching patterns of one model: numbered by an id the container hands out,
// found by name or content, and written to and read from the object archive.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "kfc_model/KxmHatchingPattern.h"
#include "kfc_utility/KxuRefCountPtr.h"

namespace kfc {

class KxmArchive;
class KxmObject;
class KxmSymbolTableProxy;

/// Every pattern in the map is filed under its own id; ids are unique and no
/// id is above the counter. The owner (not counted) gives the model session of
/// new patterns; without one they are made detached.
///
/// Reading refuses a pattern whose id is not positive or is filed already
/// ("duplicate hatching pattern id"), and raises the counter to the highest id
/// read, so that a later CreatePattern never hands out an id in use.
class KxmHatchingPatternContainer {
 public:
  using PatternMap = std::map<int32_t, KxmHatchingPatternPtr>;

  explicit KxmHatchingPatternContainer(KxmObject* pzOwner = nullptr);
  KxmHatchingPatternContainer(const KxmHatchingPatternContainer&) = delete;
  KxmHatchingPatternContainer& operator=(const KxmHatchingPatternContainer&) = delete;
  ~KxmHatchingPatternContainer();

  KxmObject* GetOwner() const { return m_pzOwner; }
  void SetOwner(KxmObject* pzOwner) { m_pzOwner = pzOwner; }
  int32_t GetIdCounter() const { return m_iIdCounter; }
  const PatternMap& GetPatternMap() const { return m_mapPatterns; }

  /// A new pattern with the next id and the name, filed here.
  KxmHatchingPatternPtr CreatePattern(const char* acName);
  /// CreatePattern with pzPattern's name, then its subpatterns copied in.
  KxmHatchingPatternPtr CopyPattern(const KxmHatchingPatternPtr& pzPattern);
  /// The first pattern (ascending ids) whose name has the same bytes; null when none.
  KxmHatchingPatternPtr Find(const char* acName) const;
  std::vector<KxmHatchingPatternPtr> FindAll(const char* acName) const;
  /// The first pattern with pzPattern's name and the same content; null when none.
  KxmHatchingPatternPtr FindSamePattern(const KxmHatchingPatternPtr& pzPattern) const;
  /// The pattern filed under the id; null when none.
  KxmHatchingPatternPtr GetPattern(int32_t iId) const;
  /// Whether this very pattern is filed here.
  bool Holds(const KxmHatchingPattern* pzPattern) const;
  /// Without a vector: the number of patterns. Otherwise the vector is
  /// replaced by the patterns in id order and its size returned.
  int64_t GetAllHatchingPattern(std::vector<KxmHatchingPatternPtr>* pvecPatterns) const;
  /// Removes the entry of the pattern's id ("Container don't have the target
  /// HatchingPattern" when none) and detaches the pattern passed in.
  void RemoveHatchingPatternFromMap(const KxmHatchingPatternPtr& pzHatchingPattern);
  /// Empties the map and sets the counter to 0.
  void Clear();
  /// The counter and a copy of the map (the patterns are shared, not copied).
  void CopyFrom(const KxmHatchingPatternContainer& zSource);

  /// A hatching-pattern symbol mapper of the owner's session that maps every
  /// pattern's symbol to its id. Throws "pzModelSession != NULL".
  KxuRefCountPtr<KxmSymbolTableProxy> MakeHatchingPatternSymbolMapper() const;
  /// Storing: each pattern's symbol in id order. Loading: reads and drops as
  /// many symbols as pzSymbolTable describes patterns; the table must describe
  /// the patterns that were written. Throws "!pzSymbolTable.IsNull()" when loading.
  void SerializeAsSymbol(KxmArchive& ar, const KxuRefCountPtr<KxmSymbolTableProxy>& pzSymbolTable) const;

  /// The archive writer when storing, else the reader.
  void Serialize(KxmArchive& ar);
  /// Reads one container's record and drops it; neither the container nor the
  /// archive's symbols change.
  void DeserializeWithoutRestore(KxmArchive& ar);

 private:
  friend KxmArchive& operator<<(KxmArchive& ar, const KxmHatchingPatternContainer& zContainer);
  friend KxmArchive& operator>>(KxmArchive& ar, KxmHatchingPatternContainer& zContainer);

  KxmModelSession* GetOwnerModelSession() const;

  int32_t m_iIdCounter = 0;
  PatternMap m_mapPatterns;
  KxmObject* m_pzOwner;  // not counted
};

/// The count (64-bit compact), each pattern with its symbol, the id counter.
KxmArchive& operator<<(KxmArchive& ar, const KxmHatchingPatternContainer& zContainer);
/// Replaces the contents by the record read; a pattern equal to one read before
/// is not filed again, and its symbol names the earlier one.
KxmArchive& operator>>(KxmArchive& ar, KxmHatchingPatternContainer& zContainer);

}  // namespace kfc
