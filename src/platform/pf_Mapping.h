// Memory mappings of open files, standing in for the file-mapping objects and
// views that the mapped scratch files of the data-model library use.
#pragma once

#include <cstdint>

#include "platform/pf_File.h"

/// View offsets are multiples of this on every platform, so that a file laid
/// out through views is the same whichever system wrote it.
inline constexpr uint64_t kPfAllocationGranularity = 65536;

/// The granularity that view offsets must keep (kPfAllocationGranularity).
uint64_t pfGetAllocationGranularity();

/// A mapping of one file; opaque, made by pfCreateFileMapping.
struct PfFileMapping;

/// Maps hFile for views of at most nSize bytes (0: the file's current size,
/// which must not be 0). A writable mapping grows the file to nSize with its
/// space reserved, so that writing through a view cannot fail for want of disk;
/// a read-only mapping needs a file of at least nSize bytes.
/// Status: 0 ok; 1 null argument or invalid handle; 2 *ppMapping not null;
/// 3 the file cannot be sized or grown; 4 no memory.
int32_t pfCreateFileMapping(PfFileHandle hFile, uint64_t nSize, bool bReadOnly,
                            PfFileMapping** ppMapping);

/// Ends the mapping (views already made stay valid until unmapped) and clears
/// *ppMapping; null at either level does nothing.
void pfCloseFileMapping(PfFileMapping** ppMapping);

/// Maps nLength bytes from uOffset, a multiple of the granularity.
/// Status: 0 ok; 1 null argument or zero length; 2 offset not a multiple of the
/// granularity or the range beyond the mapping; 3 a writable view of a
/// read-only mapping; 4 the system refused.
int32_t pfMapView(const PfFileMapping* pzMapping, uint64_t uOffset, uint64_t nLength,
                  bool bReadOnly, void** ppBase);

/// Unmaps a view made by pfMapView with the same length; null does nothing.
void pfUnmapView(void* pBase, uint64_t nLength);
