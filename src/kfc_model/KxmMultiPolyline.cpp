// A polyline set of a component representation: filling in either layout,
// listing, transform and archive contents.
#include "kfc_model/KxmMultiPolyline.h"

#include <algorithm>
#include <bit>
#include <stdexcept>
#include <utility>

#include "kfc_model/KfxHandleCompRep.h"
#include "kfc_model/KxmArchive.h"
#include "kfc_model/KxmArchiveValue.h"
#include "kfc_model/KxmCompRep.h"
#include "kfc_model/KxmModelEvent.h"
#include "kfc_model/KxmPointArray.h"
#include "kfc_model/KxmPolygonIndexUtil.h"
#include "kfc_utility/KxuException.h"

namespace KxmMultiPolyline_cpp {
constexpr const char* kSrc = "src/kfc_model/KxmMultiPolyline";
// Model event of a changed shape.
constexpr int32_t kEventShapeChanged = 7;

template <class T>
const T& st_At(const std::vector<T>& vec, int64_t i) {
  if (i < 0 || static_cast<uint64_t>(i) >= vec.size()) throw std::out_of_range("invalid vector<T> subscript");
  return vec[static_cast<std::size_t>(i)];
}

bool st_IsKnownType(int64_t eType) {
  return eType == kfc::KXM_POLYLINE_SET_TYPE_POINT_ARRAY || eType == kfc::KXM_POLYLINE_SET_TYPE_INDEX_ARRAY;
}

void st_CheckType(int64_t eType, int32_t iLine) {
  if (!st_IsKnownType(eType))
    throw kfc::KxuRuntimeError(
        "eType == KXM_POLYLINE_SET_TYPE_POINT_ARRAY || eType == KXM_POLYLINE_SET_TYPE_INDEX_ARRAY", kSrc, iLine);
}

// Starts that lie in order within the vector they index keep every run inside it.
bool st_StartsInOrder(const std::vector<int64_t>& vecStart, uint64_t nRunVector) {
  if (vecStart.empty()) return false;
  for (std::size_t i = 1; i < vecStart.size(); ++i) {
    if (vecStart[i] < 0 || static_cast<uint64_t>(vecStart[i]) > nRunVector) return false;
    if (i >= 2 && vecStart[i] < vecStart[i - 1]) return false;
  }
  return true;
}
}  // namespace KxmMultiPolyline_cpp

namespace kfc {

KXM_IMPLEMENT_KFC_RUNTIME_CLASS(KxmMultiPolyline, KxmCompRepChildElement, &KfxNewObjectOfClass<KxmMultiPolyline>)

KxmMultiPolyline::KxmMultiPolyline() {
  using namespace KxmMultiPolyline_cpp;
  try {
    InitializePolylineSet(KXM_POLYLINE_SET_TYPE_POINT_ARRAY);
  }
  KXU_CATCH_RETHROW("KxmMultiPolyline::KxmMultiPolyline", kSrc)
}

KxmMultiPolyline::~KxmMultiPolyline() = default;

void KxmMultiPolyline::AnnounceChange() {
  NotifyChanged();
  SendModelEvent(KxmModelEvent{KxmMultiPolyline_cpp::kEventShapeChanged, this});
}

void KxmMultiPolyline::InitializePolylineSet(KxmPolylineSetType eType) {
  using namespace KxmMultiPolyline_cpp;
  try {
    st_CheckType(eType, __LINE__);
    AnnounceChange();
    m_ePolylineSetType = eType;
    Clear();
  }
  KXU_CATCH_RETHROW("KxmMultiPolyline::InitializePolylineSet", kSrc)
}

void KxmMultiPolyline::Clear() {
  using namespace KxmMultiPolyline_cpp;
  try {
    AnnounceChange();
    if (m_vecCoord.empty()) m_vecCoord.push_back(_fw_vec{0.0, 0.0, 0.0});
    m_vecCoord.resize(1);
    m_vecPolylineStart.assign(1, 0);
    if (m_ePolylineSetType == KXM_POLYLINE_SET_TYPE_INDEX_ARRAY) {
      m_vecVertexIndex.assign(1, 0);
    } else {
      m_vecVertexIndex.clear();
    }
  }
  KXU_CATCH_RETHROW("KxmMultiPolyline::Clear", kSrc)
}

void KxmMultiPolyline::ReserveVertex(uint64_t nVertex) {
  using namespace KxmMultiPolyline_cpp;
  try {
    // nVertex + 1 must not wrap round to a request for nothing.
    if (nVertex >= m_vecCoord.max_size()) throw std::length_error("vector::reserve");
    AnnounceChange();
    m_vecCoord.reserve(nVertex + 1);
    if (m_ePolylineSetType == KXM_POLYLINE_SET_TYPE_INDEX_ARRAY) {
      AnnounceChange();
      m_vecVertexIndex.reserve(nVertex);
    }
  }
  KXU_CATCH_RETHROW("KxmMultiPolyline::ReserveVertex", kSrc)
}

int64_t KxmMultiPolyline::GetRunVectorSize() const {
  using namespace KxmMultiPolyline_cpp;
  if (m_ePolylineSetType == KXM_POLYLINE_SET_TYPE_POINT_ARRAY) return static_cast<int64_t>(m_vecCoord.size());
  if (m_ePolylineSetType == KXM_POLYLINE_SET_TYPE_INDEX_ARRAY) return static_cast<int64_t>(m_vecVertexIndex.size());
  throw KxuRuntimeError("Invalid container type", kSrc, __LINE__);
}

int64_t KxmMultiPolyline::AddPolyline() {
  using namespace KxmMultiPolyline_cpp;
  try {
    const int64_t iStart = GetRunVectorSize();
    AnnounceChange();
    m_vecPolylineStart.push_back(iStart);
    return static_cast<int64_t>(m_vecPolylineStart.size()) - 1;
  }
  KXU_CATCH_RETHROW("KxmMultiPolyline::AddPolyline", kSrc)
}

int64_t KxmMultiPolyline::AddVertex(const _fw_vec& zCoord) {
  using namespace KxmMultiPolyline_cpp;
  try {
    if (GetPolylineSetType() != KXM_POLYLINE_SET_TYPE_INDEX_ARRAY)
      throw KxuRuntimeError("GetPolylineSetType() == KXM_POLYLINE_SET_TYPE_INDEX_ARRAY", kSrc, __LINE__);
    AnnounceChange();
    m_vecCoord.push_back(zCoord);
    return static_cast<int64_t>(m_vecCoord.size()) - 1;
  }
  KXU_CATCH_RETHROW("KxmMultiPolyline::AddVertex", kSrc)
}

int64_t KxmMultiPolyline::AddVertexForLastPolyline(const _fw_vec& zCoord) {
  using namespace KxmMultiPolyline_cpp;
  try {
    if (GetPolylineSetType() != KXM_POLYLINE_SET_TYPE_POINT_ARRAY)
      throw KxuRuntimeError("GetPolylineSetType() == KXM_POLYLINE_SET_TYPE_POINT_ARRAY", kSrc, __LINE__);
    AnnounceChange();
    m_vecCoord.push_back(zCoord);
    return static_cast<int64_t>(m_vecCoord.size()) - 1;
  }
  KXU_CATCH_RETHROW("KxmMultiPolyline::AddVertexForLastPolyline", kSrc)
}

void KxmMultiPolyline::AddVertexForLastPolyline(int64_t iVertex) {
  using namespace KxmMultiPolyline_cpp;
  try {
    if (GetPolylineSetType() != KXM_POLYLINE_SET_TYPE_INDEX_ARRAY)
      throw KxuRuntimeError("GetPolylineSetType() == KXM_POLYLINE_SET_TYPE_INDEX_ARRAY", kSrc, __LINE__);
    AnnounceChange();
    m_vecVertexIndex.push_back(iVertex);
  }
  KXU_CATCH_RETHROW("KxmMultiPolyline::AddVertexForLastPolyline", kSrc)
}

uint64_t KxmMultiPolyline::GetAllPolylineIndex(uint64_t nAllocatedIndex, int64_t* aiPolyline) const {
  using namespace KxmMultiPolyline_cpp;
  try {
    return KxmPolygonIndexUtil::FillSequentialIndex(1, static_cast<int64_t>(m_vecPolylineStart.size()), nAllocatedIndex,
                                                    aiPolyline);
  }
  KXU_CATCH_RETHROW("KxmMultiPolyline::GetAllPolylineIndex", kSrc)
}

uint64_t KxmMultiPolyline::GetAllVertexIndex(uint64_t nAllocatedIndex, int64_t* aiVertex) const {
  using namespace KxmMultiPolyline_cpp;
  try {
    return KxmPolygonIndexUtil::FillSequentialIndex(1, static_cast<int64_t>(m_vecCoord.size()), nAllocatedIndex,
                                                    aiVertex);
  }
  KXU_CATCH_RETHROW("KxmMultiPolyline::GetAllVertexIndex", kSrc)
}

std::pair<int64_t, int64_t> KxmMultiPolyline::GetPolylineRange(int64_t iPolyline) const {
  using namespace KxmMultiPolyline_cpp;
  if (!(iPolyline > 0)) throw KxuRuntimeError("iPolyline > 0", kSrc, __LINE__);
  const int64_t iBegin = st_At(m_vecPolylineStart, iPolyline);
  const bool bLast = static_cast<uint64_t>(iPolyline) + 1 >= m_vecPolylineStart.size();
  const int64_t iEnd = bLast ? GetRunVectorSize() : m_vecPolylineStart[static_cast<std::size_t>(iPolyline) + 1];
  return {iBegin, iEnd};
}

uint64_t KxmMultiPolyline::GetAllVertexIndexInPolylineForIndexArrayPolyline(int64_t iTVtxBegin, int64_t iTVtxEnd,
                                                                            uint64_t nAllocatedIndex,
                                                                            int64_t* aiVertex) const {
  using namespace KxmMultiPolyline_cpp;
  try {
    if (!(iTVtxBegin <= iTVtxEnd)) throw KxuRuntimeError("iTVtxBegin <= iTVtxEnd", kSrc, __LINE__);
    if (nAllocatedIndex != 0 && aiVertex == nullptr)
      throw KxuRuntimeError("nAllocatedIndex == 0 || aiIndex != NULL", kSrc, __LINE__);
    const uint64_t nCount = static_cast<uint64_t>(iTVtxEnd - iTVtxBegin);
    const uint64_t nWrite = std::min(nCount, nAllocatedIndex);
    for (uint64_t k = 0; k < nWrite; ++k) aiVertex[k] = st_At(m_vecVertexIndex, iTVtxBegin + static_cast<int64_t>(k));
    return nCount;
  }
  KXU_CATCH_RETHROW("KxmMultiPolyline::GetAllVertexIndexInPolylineForIndexArrayPolyline", kSrc)
}

uint64_t KxmMultiPolyline::GetAllVertexIndexInPolyline(int64_t iPolyline, uint64_t nAllocatedIndex,
                                                       int64_t* aiVertex) const {
  using namespace KxmMultiPolyline_cpp;
  try {
    const auto [iBegin, iEnd] = GetPolylineRange(iPolyline);
    if (m_ePolylineSetType == KXM_POLYLINE_SET_TYPE_POINT_ARRAY)
      return KxmPolygonIndexUtil::FillSequentialIndex(iBegin, iEnd, nAllocatedIndex, aiVertex);
    if (m_ePolylineSetType == KXM_POLYLINE_SET_TYPE_INDEX_ARRAY)
      return GetAllVertexIndexInPolylineForIndexArrayPolyline(iBegin, iEnd, nAllocatedIndex, aiVertex);
    throw KxuRuntimeError("Unexpected container type.", kSrc, __LINE__);
  }
  KXU_CATCH_RETHROW("KxmMultiPolyline::GetAllVertexIndexInPolyline", kSrc)
}

uint64_t KxmMultiPolyline::GetAllCoordInPolyline(int64_t iPolyline, uint64_t nAllocatedCoord, _fw_vec* azCoord) const {
  using namespace KxmMultiPolyline_cpp;
  try {
    if (nAllocatedCoord != 0 && azCoord == nullptr)
      throw KxuRuntimeError("nAllocatedCoord == 0 || azCoord != NULL", kSrc, __LINE__);
    const auto [iBegin, iEnd] = GetPolylineRange(iPolyline);
    const uint64_t nCount = iEnd > iBegin ? static_cast<uint64_t>(iEnd - iBegin) : 0;
    const uint64_t nWrite = std::min(nCount, nAllocatedCoord);
    const bool bIndexed = m_ePolylineSetType == KXM_POLYLINE_SET_TYPE_INDEX_ARRAY;
    for (uint64_t k = 0; k < nWrite; ++k) {
      const int64_t iPos = iBegin + static_cast<int64_t>(k);
      azCoord[k] = st_At(m_vecCoord, bIndexed ? st_At(m_vecVertexIndex, iPos) : iPos);
    }
    return nCount;
  }
  KXU_CATCH_RETHROW("KxmMultiPolyline::GetAllCoordInPolyline", kSrc)
}

uint32_t KxmMultiPolyline::GetRequiredIndexSizeForZukInternalUse() const {
  using namespace KxmMultiPolyline_cpp;
  try {
    const uint64_t nLargest = std::max({m_vecCoord.size(), m_vecVertexIndex.size(), m_vecPolylineStart.size()});
    return static_cast<uint32_t>(std::bit_width(nLargest));
  }
  KXU_CATCH_RETHROW("KxmMultiPolyline::GetRequiredIndexSizeForZukInternalUse", kSrc)
}

void KxmMultiPolyline::OnTransform(double dZeroTol, const double adTransform[16]) {
  using namespace KxmMultiPolyline_cpp;
  try {
    std::vector<_fw_vec> vecCoord = KxmPointArray::TransformPoints(m_vecCoord, dZeroTol, adTransform);
    AnnounceChange();
    m_vecCoord.swap(vecCoord);
    KxmCompRepChildElement::OnTransform(dZeroTol, adTransform);
  }
  KXU_CATCH_RETHROW("KxmMultiPolyline::OnTransform", kSrc)
}

void KxmMultiPolyline::SerializeContents(KxmArchive& ar) {
  using namespace KxmMultiPolyline_cpp;
  try {
    KxmCompRepChildElement::SerializeContents(ar);
    if (ar.IsStoring()) {
      ar.WriteCompactCount(static_cast<uint32_t>(m_ePolylineSetType));
      KxmPointArray::WritePointVector(ar, m_vecCoord);
      KfxWriteInt64Array(ar, m_vecVertexIndex);
      KfxWriteInt64Array(ar, m_vecPolylineStart);
      return;
    }
    // Read aside; a damaged record must not leave runs that point outside
    // their vector for the getters to follow.
    const uint32_t nType = ar.ReadCompactCount();
    std::vector<_fw_vec> vecCoord = KxmPointArray::ReadPointVector(ar);
    std::vector<int64_t> vecVertexIndex = KfxReadInt64Array(ar);
    std::vector<int64_t> vecPolylineStart = KfxReadInt64Array(ar);
    st_CheckType(nType, __LINE__);
    const uint64_t nRunVector = nType == KXM_POLYLINE_SET_TYPE_POINT_ARRAY ? vecCoord.size() : vecVertexIndex.size();
    if (!st_StartsInOrder(vecPolylineStart, nRunVector))
      throw KxuRuntimeError("the polyline starts lie in order within their array", kSrc, __LINE__);
    m_ePolylineSetType = static_cast<KxmPolylineSetType>(nType);
    m_vecCoord.swap(vecCoord);
    m_vecVertexIndex.swap(vecVertexIndex);
    m_vecPolylineStart.swap(vecPolylineStart);
  }
  KXU_CATCH_RETHROW("KxmMultiPolyline::SerializeContents", kSrc)
}

KxmSmartPtr<KxmMultiPolyline> KfxCreateMultiPolyline(const KxmSmartPtr<KxmCompRep>& pzOwner, KxmPolylineSetType eType) {
  using namespace KxmMultiPolyline_cpp;
  try {
    // Checked before the set joins the representation.
    st_CheckType(eType, __LINE__);
    KxmSmartPtr<KxmMultiPolyline> pzPolyline = KfxCreateMultiPolyline(pzOwner);
    pzPolyline->InitializePolylineSet(eType);
    return pzPolyline;
  }
  KXU_CATCH_RETHROW("KfxCreateMultiPolyline", kSrc)
}

}  // namespace kfc

namespace KxmMultiPolyline_cpp {
const kfc::KxmRuntimeClassRegistration g_zRegistration(&kfc::KxmMultiPolyline::StaticRuntimeClass);
}  // namespace KxmMultiPolyline_cpp
