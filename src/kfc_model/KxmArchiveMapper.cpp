// The base archive mapper: it only remembers the archive it serves.
#include "kfc_model/KxmArchiveMapper.h"

namespace kfc {

KxmArchiveMapper::~KxmArchiveMapper() = default;

void KxmArchiveMapper::AttachArchive(KxmArchive* pzArchive) { m_pzArchive = pzArchive; }

void KxmArchiveMapper::DetachArchive() {}

}  // namespace kfc
