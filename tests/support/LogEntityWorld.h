// Test helper: the assembly world with the log entity container classes known
// to its family and the model's attribute index table ready, and an error
// record that counts its transforms and copies.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "kfc_model/KxmElementMap.h"
#include "support/AssemblyWorld.h"
#include "zuk_access/ax_IndexTable.h"
#include "zuk_yrf3/KelCompRepLogEntityContainer.h"
#include "zuk_yrf3/KelDefaultLogEntityContainer.h"
#include "zuk_yrf3/KelErrorInfoBase.h"

namespace test {

/// Keeps a point; copies carry the source's tag with one more copy counted.
class PointRecord : public zuk::KelErrorInfoBase {
 public:
  explicit PointRecord(int iTag, double dX = 0.0) : m_iTag(iTag), m_dX(dX) {}
  void TransformErrorInfo(double, const double adTransform[16]) override {
    m_dX = adTransform[0] * m_dX + adTransform[3];  // row-major: x' = m00 x + m03
    ++m_nTransforms;
  }
  std::unique_ptr<zuk::KelErrorInfoBase> CopyErrorInfo(const kfc::KxmElementMap* pzMap) const override {
    if (m_bFailCopy) throw std::runtime_error("copy refused");
    auto pzCopy = std::make_unique<PointRecord>(m_iTag, m_dX);
    pzCopy->m_nCopies = m_nCopies + 1;
    pzCopy->m_pzMapSeen = pzMap;
    return pzCopy;
  }
  int m_iTag;
  double m_dX;
  int m_nTransforms = 0;
  int m_nCopies = 0;
  bool m_bFailCopy = false;
  const kfc::KxmElementMap* m_pzMapSeen = nullptr;
};

struct LogEntityWorld : AssemblyWorld {
  LogEntityWorld() {
    const kfc::KxuRefCountPtr<kfc::KxmRuntimeClassTable>& pzTable = Family()->GetRuntimeClassTable();
    pzTable->AddRuntimeClass(zuk::KelDefaultLogEntityContainer::StaticRuntimeClass());
    pzTable->AddRuntimeClass(zuk::KelCompRepLogEntityContainer::StaticRuntimeClass());
    _AX_INDEX_TABLE* pzTableOfAttributes = nullptr;
    EXPECT_EQ(ax_GetModelElementIndexTable(pzModel, AX_ATTRIBUTE_TYPE, &pzTableOfAttributes), 0);
    EXPECT_EQ(ax_InitializeIndexTable(pzTableOfAttributes), 0);  // freed with the model
  }
  /// The records of a container's error list (bCache: its cache list), as test records.
  static std::vector<PointRecord*> Records(const kfc::KxmSmartPtr<zuk::KelLogEntityContainer>& pzContainer,
                                           bool bCache = false) {
    std::vector<zuk::KelErrorInfoBase*> vecAll;
    if (bCache)
      pzContainer->GetAllCacheErrorInfo(&vecAll);
    else
      pzContainer->GetAllErrorInfo(&vecAll);
    std::vector<PointRecord*> vecRecords;
    for (zuk::KelErrorInfoBase* pzRecord : vecAll) vecRecords.push_back(static_cast<PointRecord*>(pzRecord));
    return vecRecords;
  }
};

}  // namespace test
