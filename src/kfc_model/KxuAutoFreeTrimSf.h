// Owning holder of a trimmed-surface record of the geometry core, for the code
// that builds faces from trimmed surfaces and must free the record on every exit.
#pragma once

#include "geometry_core/nf_TrimSurface.h"
#include "kfc_model/KxuAutoFreePtr.h"

namespace kfc {

/// The holder's finaliser: frees the record through a copy of its pointer, so
/// the holder's own pointer is cleared by the holder, not by the free call.
inline void st_FreeNfTrimSf(_nf_trimsf* pzTrimSf) {
  _nf_trimsf* pzCopy = pzTrimSf;
  nfFreeTrimSf(&pzCopy);
}

/// Frees its trimmed-surface record when it goes; Release hands it over.
class KxuAutoFreeTrimSf : public KxuAutoFreeFuncPtr<_nf_trimsf> {
 public:
  explicit KxuAutoFreeTrimSf(_nf_trimsf* pzTrimSf)
      : KxuAutoFreeFuncPtr<_nf_trimsf>(pzTrimSf, &st_FreeNfTrimSf) {}
};

}  // namespace kfc
