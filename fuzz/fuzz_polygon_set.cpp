// Reads a polygon set (vertices, vectors, polygons with loops, strips, fans and
// groups) from the bytes of a file archive of the data model.
#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "kfc_model/KxmDefaultPolygonSet.h"
#include "kfc_model/KxmPolygonSetArchiveReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, std::size_t nSize) {
  const kfc::KxuRefCountPtr<kfc::KxmModelSession> pzSession = zuk_fuzz::NewSession();
  zuk_fuzz::LoadArchive(pData, nSize, *pzSession.Get(), [](kfc::KxmArchive& ar) {
    kfc::KxmDefaultPolygonSet zSet(kfc::KXM_NORM_VEC_MODE_NO_NORMAL, kfc::KXM_UV_PARAM_MODE_NO_PARAM);
    ar >> zSet;
  });
  return 0;
}
