// Point readers over the in-memory point arrays, which hand the points of a
// point-set element to the out-of-core storage in the batches it asks for.
#include "kfc_model/KxmPointArrayReader.h"

#include <algorithm>

#include "kfc_model/KxmPointArray.h"
#include "kfc_model/KxmPointArrayWithAttr.h"

namespace KxmPointArrayReader_cpp {
constexpr const char* kSrc = "src/kfc_model/KxmPointArrayReader";

// The batch step of both readers. Point i of the array comes from getPoint(i);
// fillAttr(i, normal, colour) may overwrite the defaults already written.
template <class GetPoint, class FillAttr>
bool st_ReadBatch(uint64_t nSize, uint64_t& nDelivered, uint32_t* pnCount, float* afPosition, float* afNormal,
                  uint8_t* acColor, uint64_t* aiIndex, bool* pbEnd, GetPoint getPoint, FillAttr fillAttr) {
  if (pnCount == nullptr || aiIndex == nullptr || pbEnd == nullptr) return false;
  if (*pnCount == 0) {
    if (nDelivered >= nSize) *pbEnd = true;
    return true;
  }
  const uint64_t nLeft = nSize > nDelivered ? nSize - nDelivered : 0;
  const uint32_t nBatch = static_cast<uint32_t>(std::min<uint64_t>(*pnCount, nLeft));
  *pnCount = nBatch;
  *pbEnd = nDelivered + nBatch >= nSize;
  for (uint32_t i = 0; i < nBatch; ++i) {
    const uint64_t iPoint = nDelivered + i;
    if (afPosition != nullptr) {
      const kfc::_fw_vec zPoint = getPoint(iPoint);
      afPosition[3 * i] = static_cast<float>(zPoint.x);
      afPosition[3 * i + 1] = static_cast<float>(zPoint.y);
      afPosition[3 * i + 2] = static_cast<float>(zPoint.z);
    }
    float* const afThisNormal = afNormal != nullptr ? afNormal + 3 * i : nullptr;
    uint8_t* const acThisColor = acColor != nullptr ? acColor + 4 * i : nullptr;
    if (afThisNormal != nullptr) std::fill_n(afThisNormal, 3, 0.0f);
    if (acThisColor != nullptr) {
      std::fill_n(acThisColor, 3, uint8_t{0});
      acThisColor[3] = 255;
    }
    fillAttr(iPoint, afThisNormal, acThisColor);
    aiIndex[i] = iPoint;
  }
  nDelivered += nBatch;
  return true;
}

}  // namespace KxmPointArrayReader_cpp

namespace kfc {

int64_t LC_PointCloudReaderFromArray::GetSize() const {
  return m_pzArray == nullptr ? 0 : static_cast<int64_t>(m_pzArray->GetPointVector().size());
}

bool LC_PointCloudReaderFromArray::Read(uint32_t* pnCount, float* afPosition, float* afNormal, uint8_t* acColor,
                                        uint64_t* aiIndex, bool* pbEnd) {
  if (m_pzArray == nullptr) return false;
  const std::vector<_fw_vec>& vecPoint = m_pzArray->GetPointVector();
  return KxmPointArrayReader_cpp::st_ReadBatch(
      vecPoint.size(), m_nDelivered, pnCount, afPosition, afNormal, acColor, aiIndex, pbEnd,
      [&](uint64_t i) { return vecPoint[i]; }, [](uint64_t, float*, uint8_t*) {});
}

bool LC_PointCloudReaderFromArrayAttr::HasNormal() const { return m_pzArray != nullptr && m_pzArray->HasNormal(); }

bool LC_PointCloudReaderFromArrayAttr::HasColor() const { return m_pzArray != nullptr && m_pzArray->HasColor(); }

int64_t LC_PointCloudReaderFromArrayAttr::GetSize() const {
  return m_pzArray == nullptr ? 0 : static_cast<int64_t>(m_pzArray->GetSize());
}

bool LC_PointCloudReaderFromArrayAttr::Read(uint32_t* pnCount, float* afPosition, float* afNormal, uint8_t* acColor,
                                            uint64_t* aiIndex, bool* pbEnd) {
  if (m_pzArray == nullptr) return false;
  const KxmPointArrayWithAttr& zArray = *m_pzArray;
  const bool bNormal = zArray.HasNormal();
  const bool bColor = zArray.HasColor();
  // The array keeps one entry per point for each kept attribute, so the
  // checked getters below do not fail for a point below the count; should
  // one fail all the same, the builder hears of it through the result alone.
  try {
    return KxmPointArrayReader_cpp::st_ReadBatch(
        zArray.GetSize(), m_nDelivered, pnCount, afPosition, afNormal, acColor, aiIndex, pbEnd,
        [&](uint64_t i) { return zArray.GetPoint(i); },
        [&](uint64_t i, float* afThisNormal, uint8_t* acThisColor) {
          if (bNormal && afThisNormal != nullptr) {
            const _fw_vec zNormal = zArray.GetNormal(i);
            afThisNormal[0] = static_cast<float>(zNormal.x);
            afThisNormal[1] = static_cast<float>(zNormal.y);
            afThisNormal[2] = static_cast<float>(zNormal.z);
          }
          if (bColor && acThisColor != nullptr) zArray.GetColor(i, acThisColor);
        });
  } catch (...) {
    return false;
  }
}

}  // namespace kfc
