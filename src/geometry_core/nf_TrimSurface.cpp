#include "geometry_core/nf_TrimSurface.h"

#include "geometry_core/bf_Memory.h"
#include "geometry_core/er_ErrorStack.h"

int nfAllocTrimSf(int32_t nloop, _nf_trimsf** out) {
  constexpr const char* kName = "nfAllocTrimSf";
  if (out == nullptr) {
    erPush(kName, 1, "ppzTrimSf == NULL");
    return 1;
  }
  *out = nullptr;
  _nf_trimsf* t = nullptr;
  if (bfCalloc(1, sizeof(_nf_trimsf), &t) != 0) {
    erPush(kName, 2, "calloc");
    return 2;
  }
  if (nloop > 0 && bfCalloc(static_cast<std::size_t>(nloop), sizeof(NF_TRIMLOOP), &t->loops) != 0) {
    bfFreeMem(&t);
    erPush(kName, 3, "calloc");
    return 3;
  }
  t->nloop = nloop;
  *out = t;
  return 0;
}

int nfAllocTrimSfLoop(_nf_trimsf* trimsf, int32_t index, int32_t ned) {
  constexpr const char* kName = "nfAllocTrimSfLoop";
  if (trimsf == nullptr) {
    erPush(kName, 1, "pzTrimSf == NULL");
    return 1;
  }
  if (index < 0 || index >= trimsf->nloop || trimsf->loops == nullptr) {
    erPush(kName, 2, "wrong loop index");
    return 2;
  }
  NF_TRIMLOOP& loop = trimsf->loops[index];
  // Replacing a filled loop would lose its entries and the curves they own.
  if (ned < 0 || loop.edges != nullptr) {
    erPush(kName, 3, "wrong number of edges or loop already allocated");
    return 3;
  }
  NF_TRIMED* edges = nullptr;
  if (ned > 0 && bfCalloc(static_cast<std::size_t>(ned), sizeof(NF_TRIMED), &edges) != 0) {
    erPush(kName, 3, "calloc");
    return 3;
  }
  loop.edges = edges;
  loop.ned = ned;
  return 0;
}

int nfFreeTrimSf(_nf_trimsf** pp) {
  if (pp == nullptr) {
    erPush("nfFreeTrimSf", 1, "ppzTrimSf == NULL");
    return 1;
  }
  _nf_trimsf* t = *pp;
  if (t == nullptr) return 0;
  const bool owns = t->borrowed == 0;
  if (t->loops != nullptr) {
    for (int32_t l = 0; l < t->nloop; ++l) {
      NF_TRIMLOOP& loop = t->loops[l];
      if (owns && loop.edges != nullptr) {
        for (int32_t e = 0; e < loop.ned; ++e) {
          nwFreNbs(&loop.edges[e].uvcrv);
          nwFreNbs(&loop.edges[e].crv);
        }
      }
      bfFreeMem(&loop.edges);
    }
    bfFreeMem(&t->loops);
  }
  if (owns) nfFreNbf(&t->surface);
  bfFreeMem(&t);
  *pp = nullptr;
  return 0;
}
