// Loads a whole model (components, representations, occurrence trees and their
// elements) into a fresh session from the bytes of a file archive, then
// releases the session.
#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, std::size_t nSize) {
  const kfc::KxuRefCountPtr<kfc::KxmModelSession> pzSession = zuk_fuzz::NewSession();
  zuk_fuzz::LoadArchive(pData, nSize, *pzSession.Get(), [&](kfc::KxmArchive& ar) { pzSession->Serialize(ar); });
  return 0;
}
