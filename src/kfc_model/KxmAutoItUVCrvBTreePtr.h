// Owning holder of the segment tree of one parameter-space curve, as the
// curve/curve intersection in parameter space builds and refines it.
#pragma once

#include "geometry_core/it_UvUv.h"
#include "kfc_model/KxuNonCopyable.h"
#include "kfc_utility/KxuException.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace KxmAutoItUVCrvBTreePtr_h {
constexpr const char* kSrc = "src/kfc_model/KxmAutoItUVCrvBTreePtr";
}  // namespace KxmAutoItUVCrvBTreePtr_h

namespace kfc {

/// Builds the tree of a curve at construction and frees it when it goes. The
/// tree must not outlive its curve.
class KxmAutoItUVCrvBTreePtr : private KxuNonCopyable {
 public:
  /// tol is the intersection routines' pair {pnttol, undflw}.
  KxmAutoItUVCrvBTreePtr(const double tol[2], const NW_CURVE* pzCurve) {
    using KxmAutoItUVCrvBTreePtr_h::kSrc;
    try {
      const int iStatus = itInitializeUVCrvBinaryTreeForItUvUv(tol, pzCurve, &m_pTree);
      if (iStatus != 0) {
        erLog("KxmAutoItUVCrvBTreePtr", iStatus, "itInitializeUVCrvBinaryTreeForItUvUv", kSrc, __LINE__);
        throw KxuRuntimeError("itInitializeUVCrvBinaryTreeForItUvUv", kSrc, __LINE__);
      }
    }
    KXU_CATCH_RETHROW("KxmAutoItUVCrvBTreePtr", kSrc)
  }
  ~KxmAutoItUVCrvBTreePtr() { itFreeUVCrvBinaryTree(&m_pTree); }

  ItUVCrvBTree* Get() const { return m_pTree; }

 private:
  ItUVCrvBTree* m_pTree = nullptr;
};

}  // namespace kfc
