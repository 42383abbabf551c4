// Loads the property container of an element from the bytes of a file archive
// of the data model.
#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "kfc_model/KxmBrepVolume.h"
#include "kfc_model/KxmGlobalFuncs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, std::size_t nSize) {
  const kfc::KxuRefCountPtr<kfc::KxmModelSession> pzSession = zuk_fuzz::NewSession();
  const kfc::KxmSmartPtr<kfc::KxmBrepVolume> pzVolume =
      kfc::KfxCreateObject<kfc::KxmBrepVolume>(pzSession->GetObjectFamily());
  zuk_fuzz::LoadArchive(pData, nSize, *pzSession.Get(), [&](kfc::KxmArchive& ar) {
    static_cast<kfc::KxmPropertyContainer&>(*pzVolume).Serialize(ar);
  });
  return 0;
}
