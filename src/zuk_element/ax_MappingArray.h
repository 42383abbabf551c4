// The old-to-new table of a body copy: for each copied kind, the id of a source
// element mapped to the element that stands for it in the copy.
#pragma once

#include <array>
#include <cstdint>
#include <map>

/// Six ordered maps from a source element's id (ax_getidx) to the handle of
/// its copy. Ids are unique within one body, so one array serves the sources
/// of one body. The array names elements; it never owns, deletes or locks
/// them. A stored null handle reads as absent.
struct AX_MAPPING_ARRAY {
  /// The maps, in their fixed order.
  enum Kind { kAttribute = 0, kVolume, kFace, kTSur, kEdge, kVertex, kKindCount };

  /// The map of an element type code: vertex 0, edge 2, trimmed surface 4,
  /// face 6, volume 9, attribute 14; kKindCount for kinds without a map.
  static Kind KindOfElementType(uint8_t eType);

  /// The copy stored under the id, null when none.
  void* Lookup(Kind eKind, int32_t iId) const;
  /// The entry for the id now holds pElement (created or replaced).
  void Store(Kind eKind, int32_t iId, void* pElement);

  std::array<std::map<int32_t, void*>, kKindCount> aMaps;
};

/// *ppzArray := a new array with six empty maps; the old value is overwritten
/// without being released. Status: 0; 1 "NULL pointer"; 2 "new"; 99.
int ax_InitMappingArray(AX_MAPPING_ARRAY** ppzArray);
/// Releases the array (the elements it names are not touched) and nulls the
/// pointer; a null array is a successful no-op. Status: 0; 1 "NULL pointer".
int ax_FreeMappingArray(AX_MAPPING_ARRAY** ppzArray);
