// The depth-first walk over occurrence trees with the stack of instance
// transforms, and the leave hook that every accepted occurrence gets.
#include "kfc_model/KxmOccTreeVisitor.h"

#include <utility>

#include "geometry_core/bf_Matrix.h"
#include "kfc_model/KxmModel.h"
#include "kfc_model/KxmModelSession.h"
#include "kfc_model/KxmOccInst.h"
#include "kfc_model/KxmOccTree.h"
#include "kfc_model/KxmOccurrence.h"
#include "kfc_model/KxmPropertyKey.h"
#include "kfc_utility/KxuException.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace kfc {

namespace KxmOccTreeVisitor_cpp {
constexpr const char* kSrc = "src/kfc_model/KxmOccTreeVisitor";

std::array<double, 16> st_Identity() {
  std::array<double, 16> adUnit{};
  bfMtxUnt(4, adUnit.data());
  return adUnit;
}

// Calls OnOccurrenceFinished when the walk leaves an accepted occurrence, by
// whatever way; the counted reference keeps the occurrence alive until then.
class LeaveGuard {
 public:
  LeaveGuard(KxmOccTreeVisitor* pVisitor, KxmSmartPtr<KxmOccurrence> pzOcc)
      : m_pVisitor(pVisitor), m_pzOcc(std::move(pzOcc)) {}
  ~LeaveGuard() {
    // A throwing hook must not end the process while another exception unwinds.
    try {
      m_pVisitor->OnOccurrenceFinished(m_pzOcc);
    }
    KXU_CATCH_LOG("KxmOccTreeVisitor::OnOccurrenceFinished", kSrc)
  }
  LeaveGuard(const LeaveGuard&) = delete;
  LeaveGuard& operator=(const LeaveGuard&) = delete;

 private:
  KxmOccTreeVisitor* m_pVisitor;
  KxmSmartPtr<KxmOccurrence> m_pzOcc;
};
}  // namespace KxmOccTreeVisitor_cpp

KxmOccTreeVisitor::KxmOccTreeVisitor() : m_TransformStack{KxmOccTreeVisitor_cpp::st_Identity()} {}

KxmOccTreeVisitor::~KxmOccTreeVisitor() = default;

void KxmOccTreeVisitor::OnOccurrenceFinished(const KxmSmartPtr<KxmOccurrence>& /*pzOcc*/) {}

bool KxmOccTreeVisitor::IsToVisitChildren(const KxmSmartPtr<KxmOccurrence>& pzOcc) {
  return !pzOcc->IsChildOccInstListOmitted();
}

int KxmOccTreeVisitor::GetInheritedMatrix(double adTransform[16]) {
  using namespace KxmOccTreeVisitor_cpp;
  constexpr const char* kName = "KelOccTreeVisitor::GetInheritedMatrix";
  try {
    if (adTransform == nullptr) throw KxuRuntimeError("adTransform != NULL", kSrc, __LINE__);
    bfMtxUnt(4, adTransform);
    double adProduct[16];
    for (const std::array<double, 16>& adMatrix : m_TransformStack) {
      bfMtxPrd(4, 4, 4, adTransform, adMatrix.data(), adProduct);
      bfMtxCpy(4, 4, adProduct, adTransform);
    }
    return 0;
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

bool KxmOccTreeVisitor::Visit(const KxuRefCountPtr<KxmModelSession>& pzSession) {
  using namespace KxmOccTreeVisitor_cpp;
  constexpr const char* kName = "KxmOccTreeVisitor::Visit";
  try {
    if (pzSession.IsNull()) throw KxuRuntimeError("!pzSession.IsNull()", kSrc, __LINE__);
    const KxmSmartPtr<KxmModel> pzModel = pzSession->GetModel();
    std::vector<KxmSmartPtr<KxmOccTree>> vecTrees;
    pzModel->CollectTopComponentOccTree(&vecTrees);
    for (const KxmSmartPtr<KxmOccTree>& pzTree : vecTrees) {
      const KxmSmartPtr<KxmOccInst> pzRootInst = pzModel->GetModelTopOccInstFor(pzTree);
      if (pzRootInst.IsNull()) throw KxuRuntimeError("! pzRootInst.IsNull()", kSrc, __LINE__);
      if (!OnOccInstFound(pzRootInst)) return false;
      if (!VisitOccurrence(pzTree->GetRootOccurrence())) return false;
    }
    return true;
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

bool KxmOccTreeVisitor::VisitOccurrence(const KxmSmartPtr<KxmOccurrence>& pzOcc) {
  using namespace KxmOccTreeVisitor_cpp;
  constexpr const char* kName = "KxmOccTreeVisitor::VisitOccurrence";
  try {
    if (pzOcc.IsNull()) throw KxuRuntimeError("! pzOcc.IsNull()", kSrc, __LINE__);
    if (!m_VisitedOccurrences.insert(pzOcc.GetPointer()).second) return true;
    if (!OnOccurrenceFound(pzOcc)) return false;
    const LeaveGuard zLeave(this, pzOcc);

    if (m_bVisitBaseOccurrence) {
      const KxmSmartPtr<KxmOccurrence> pzBase = pzOcc->GetBaseOccurrence();
      if (!pzBase.IsNull() && !VisitOccurrence(pzBase)) return false;
    }
    if (!IsToVisitChildren(pzOcc)) return true;

    const KxmPropertyKey zXform("$Xform");
    for (const KxmSmartPtr<KxmOccInst>& pzInst : pzOcc->GetChildOccInstList()) {
      if (pzInst.IsNull()) throw KxuRuntimeError("! pzInst.IsNull()", kSrc, __LINE__);
      std::array<double, 16> adMatrix{};
      if (!pzInst->GetTransformationProperty(zXform, adMatrix.data())) adMatrix = st_Identity();
      m_TransformStack.push_back(adMatrix);
      const KxmSmartPtr<KxmOccurrence> pzChild = pzInst->GetChildOccurrence();
      if (pzChild.IsNull()) throw KxuRuntimeError("! pzChild.IsNull()", kSrc, __LINE__);
      if (!OnOccInstFound(pzInst)) return false;
      if (!VisitOccurrence(pzChild)) return false;
      m_TransformStack.pop_back();
    }
    return true;
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

bool KxmOccTreeOccurrenceVisitor::OnOccInstFound(const KxmSmartPtr<KxmOccInst>& /*pzInst*/) { return true; }

}  // namespace kfc
