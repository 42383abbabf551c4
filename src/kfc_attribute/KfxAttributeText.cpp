#include "kfc_attribute/KfxAttributeText.h"

#include <cstring>

#include "kfc_utility/KxuAutoPtr.h"
#include "kfc_utility/KxuStandardCFuncs.h"

namespace kfc {

char* KfxNewTextBlock(const std::string& strText) {
  char* const acBlock = static_cast<char*>(KfxCallocMemory(strText.size() + 1, 1));
  std::memcpy(acBlock, strText.data(), strText.size());
  return acBlock;
}

void KfxCopyTextBounded(const char* acText, char* acBuffer, std::size_t nBufferSize) {
  if (acBuffer == nullptr || nBufferSize == 0) return;
  std::size_t nCopy = 0;
  if (acText != nullptr) {
    while (acText[nCopy] != '\0') {
      const std::size_t nNext = static_cast<std::size_t>(kfx_strinc(acText + nCopy) - acText);
      if (nNext > nBufferSize - 1) break;
      nCopy = nNext;
    }
    std::memcpy(acBuffer, acText, nCopy);
  }
  std::memset(acBuffer + nCopy, 0, nBufferSize - nCopy);
}

std::vector<std::string> KfxSplitAtLineFeed(const char* acText) {
  std::vector<std::string> vecPieces;
  if (acText == nullptr) return vecPieces;
  const char* pcStart = acText;
  for (;;) {
    const char* const pcFeed = kfx_strchr(pcStart, '\n');
    if (pcFeed == nullptr) {
      vecPieces.emplace_back(pcStart);
      return vecPieces;
    }
    vecPieces.emplace_back(pcStart, static_cast<std::size_t>(pcFeed - pcStart));
    pcStart = pcFeed + 1;
  }
}

}  // namespace kfc
