// The primitive record, its parameter records, allocation, release and access.
#include "zuk_access/ax_PrimitiveData.h"

#include <algorithm>
#include <memory>

#include "geometry_core/er_ErrorStack.h"
#include "kfc_model/KxmElement.h"
#include "kfc_utility/KxuException.h"
#include "zuk_access/AxYrf3ElementSlot.h"
#include "zuk_access/ax_GetAttributeData.h"
#include "zuk_list/ax_GetAllElement.h"
#include "zuk_utility/ax_ErrorUtil.h"
#include "zuk_utility/ax_calloc.h"
#include "zuk_utility/ax_free.h"

namespace ax_PrimitiveData_cpp {
constexpr const char* kSrc = "src/zuk_access/ax_PrimitiveData";
constexpr int kNumDummy = 2;
constexpr int kNumMatrixRow = 4;

int st_Report(const char* acName, int iCode, const char* acMessage, int iLine) {
  ax_ReportError(acName, iCode, acMessage, kSrc, iLine);
  return iCode;
}

int st_Null(const char* acName, int iCode, int iLine) { return st_Report(acName, iCode, "NULL pointer", iLine); }

int st_OutOfRange(const char* acName, int iLine) { return st_Report(acName, 3, "Index is out of range", iLine); }

template <class R, class V>
int st_GetValue(const char* acName, const R* pzRecord, V* pOut, V R::*pmField) {
  if (pzRecord == nullptr) return st_Null(acName, 1, __LINE__);
  if (pOut == nullptr) return st_Null(acName, 2, __LINE__);
  *pOut = pzRecord->*pmField;
  return 0;
}

template <class R, class V>
int st_SetValue(const char* acName, R* pzRecord, V value, V R::*pmField) {
  if (pzRecord == nullptr) return st_Null(acName, 1, __LINE__);
  pzRecord->*pmField = value;
  return 0;
}

template <class R>
int st_GetVector(const char* acName, const R* pzRecord, double* adOut, double (R::*pmField)[3]) {
  if (pzRecord == nullptr) return st_Null(acName, 1, __LINE__);
  if (adOut == nullptr) return st_Null(acName, 2, __LINE__);
  std::copy_n(pzRecord->*pmField, 3, adOut);
  return 0;
}

template <class R>
int st_SetVector(const char* acName, R* pzRecord, const double* adValue, double (R::*pmField)[3]) {
  if (pzRecord == nullptr) return st_Null(acName, 1, __LINE__);
  if (adValue == nullptr) return st_Null(acName, 2, __LINE__);
  std::copy_n(adValue, 3, pzRecord->*pmField);
  return 0;
}

// A reference setter refuses a null reference.
template <class R, class P>
int st_SetReference(const char* acName, R* pzRecord, P* pValue, P* R::*pmField) {
  if (pzRecord == nullptr) return st_Null(acName, 1, __LINE__);
  if (pValue == nullptr) return st_Null(acName, 2, __LINE__);
  pzRecord->*pmField = pValue;
  return 0;
}

// The parameter record seen as the kind asked for; the type is not tested.
template <class T>
int st_GetGenAs(const char* acName, const _AX_PRIMITIVE* pzPrimitive, T** ppzPrm) {
  if (pzPrimitive == nullptr) return st_Null(acName, 1, __LINE__);
  if (ppzPrm == nullptr) return st_Null(acName, 2, __LINE__);
  *ppzPrm = static_cast<T*>(pzPrimitive->pGen);
  return 0;
}

template <class R>
int st_SetTypeInRange(const char* acName, R* pzRecord, int32_t iType, int32_t iLast, int32_t R::*pmField) {
  if (pzRecord == nullptr) return st_Null(acName, 1, __LINE__);
  if (iType < 1 || iType > iLast) return st_OutOfRange(acName, __LINE__);
  pzRecord->*pmField = iType;
  return 0;
}

constexpr int kElementAttrUseList = 33;
constexpr int kAttributeUseList = 28;

// The primitive's attribute uses, freed with the holder.
struct st_AttrUses {
  int n = 0;
  void** ap = nullptr;
  st_AttrUses() = default;
  st_AttrUses(const st_AttrUses&) = delete;
  st_AttrUses& operator=(const st_AttrUses&) = delete;
  ~st_AttrUses() { ax_free(&ap); }
};

// Every parameter record begins with its primitive pointer.
_AX_PRIMITIVE** st_PrimitiveSlot(void* pGen) { return static_cast<_AX_PRIMITIVE**>(pGen); }

// One owned plane: read through its public getter, whose failure is reported
// under the releasing function with iCode; freed and its slot emptied.
template <class R>
int st_FreeOwnedPlane(R* pzRecord, int (*pfGetPlane)(const R*, _AX_PRM_PLANE**), const char* acGetter,
                      _AX_PRM_PLANE* R::*pmField, int iCode, int iLine) {
  _AX_PRM_PLANE* pzPlane = nullptr;
  if (pfGetPlane(pzRecord, &pzPlane) != 0) return st_Report("ax_FreePrimitive", iCode, acGetter, iLine);
  if (pzPlane != nullptr) ax_free(&pzPlane);
  pzRecord->*pmField = nullptr;
  return 0;
}

// The plane records owned by the parameter record; the status is the code of
// the failing getter.
int st_FreeOwnedPlanes(int32_t iType, void* pGen) {
  switch (iType) {
    case AX_PRM_PRISM_TYPE: {
      auto* const pzPrism = static_cast<_AX_PRM_PRISM*>(pGen);
      if (const int iStatus = st_FreeOwnedPlane(pzPrism, ax_GetPrmPrismStartPlaneP, "ax_GetPrmPrismStartPlaneP",
                                                &_AX_PRM_PRISM::pzStartPlane, 12, __LINE__);
          iStatus != 0)
        return iStatus;
      return st_FreeOwnedPlane(pzPrism, ax_GetPrmPrismEndPlaneP, "ax_GetPrmPrismEndPlaneP", &_AX_PRM_PRISM::pzEndPlane,
                               13, __LINE__);
    }
    case AX_PRM_VASE_TYPE:
      return st_FreeOwnedPlane(static_cast<_AX_PRM_VASE*>(pGen), ax_GetPrmVaseLoopPlaneP, "ax_GetPrmVaseLoopPlaneP",
                               &_AX_PRM_VASE::pzLoopPlane, 13, __LINE__);
    case AX_PRM_PROJECT_TYPE:
      return st_FreeOwnedPlane(static_cast<_AX_PRM_PROJECT*>(pGen), ax_GetPrmProjectPlaneP, "ax_GetPrmProjectPlaneP",
                               &_AX_PRM_PROJECT::pzPlane, 11, __LINE__);
    default:
      return 0;
  }
}
}  // namespace ax_PrimitiveData_cpp

// The one-line members of the field family name their helpers through this.
namespace ax_PrimitiveData_prm = ax_PrimitiveData_cpp;

// ---- the primitive record ---------------------------------------------------

int ax_GetPrimitiveOwnType(const _AX_PRIMITIVE* pzPrimitive, uint8_t* peType) {
  using namespace ax_PrimitiveData_cpp;
  constexpr const char* kName = "ax_GetPrimitiveOwnType";
  if (pzPrimitive == nullptr) return st_Null(kName, 1, __LINE__);
  if (peType == nullptr) return st_Null(kName, 2, __LINE__);
  *peType = pzPrimitive->zHead.m_eTypeSelf;
  return 0;
}
int ax_SetPrimitiveOwnType(_AX_PRIMITIVE* pzPrimitive, uint8_t eType) {
  using namespace ax_PrimitiveData_cpp;
  if (pzPrimitive == nullptr) return st_Null("ax_SetPrimitiveOwnType", 1, __LINE__);
  pzPrimitive->zHead.m_eTypeSelf = eType;
  return 0;
}
int ax_GetPrimitiveIndex(const _AX_PRIMITIVE* pzPrimitive, int32_t* piIndex) {
  using namespace ax_PrimitiveData_cpp;
  constexpr const char* kName = "ax_GetPrimitiveIndex";
  if (pzPrimitive == nullptr) return st_Null(kName, 1, __LINE__);
  if (piIndex == nullptr) return st_Null(kName, 2, __LINE__);
  *piIndex = pzPrimitive->zHead.m_iElementId;
  return 0;
}
int ax_SetPrimitiveIndex(_AX_PRIMITIVE* pzPrimitive, int32_t iIndex) {
  using namespace ax_PrimitiveData_cpp;
  if (pzPrimitive == nullptr) return st_Null("ax_SetPrimitiveIndex", 1, __LINE__);
  pzPrimitive->zHead.m_iElementId = iIndex;
  return 0;
}
int ax_GetPrimitiveColor(const _AX_PRIMITIVE* pzPrimitive, int32_t* piColor) {
  return ax_PrimitiveData_prm::st_GetValue("ax_GetPrimitiveColor", pzPrimitive, piColor, &_AX_PRIMITIVE::iColor);
}
int ax_SetPrimitiveColor(_AX_PRIMITIVE* pzPrimitive, int32_t iColor) {
  return ax_PrimitiveData_prm::st_SetValue("ax_SetPrimitiveColor", pzPrimitive, iColor, &_AX_PRIMITIVE::iColor);
}
int ax_GetPrimitiveType(const _AX_PRIMITIVE* pzPrimitive, int32_t* piType) {
  return ax_PrimitiveData_prm::st_GetValue("ax_GetPrimitiveType", pzPrimitive, piType, &_AX_PRIMITIVE::iPrimitiveType);
}
int ax_SetPrimitiveType(_AX_PRIMITIVE* pzPrimitive, int32_t iType) {
  return ax_PrimitiveData_prm::st_SetValue("ax_SetPrimitiveType", pzPrimitive, iType, &_AX_PRIMITIVE::iPrimitiveType);
}
int ax_GetPrimitiveGen(const _AX_PRIMITIVE* pzPrimitive, void** ppGen) {
  return ax_PrimitiveData_prm::st_GetGenAs("ax_GetPrimitiveGen", pzPrimitive, ppGen);
}
int ax_SetPrimitiveGen(_AX_PRIMITIVE* pzPrimitive, void* pGen) {
  using namespace ax_PrimitiveData_cpp;
  if (pzPrimitive == nullptr) return st_Null("ax_SetPrimitiveGen", 1, __LINE__);
  // A null record empties the slot; there is no back pointer to write then.
  if (pGen != nullptr) *st_PrimitiveSlot(pGen) = pzPrimitive;
  pzPrimitive->pGen = pGen;
  return 0;
}
int ax_GetPrimitiveMatrix(const _AX_PRIMITIVE* pzPrimitive, double aadMatrix[4][4]) {
  using namespace ax_PrimitiveData_cpp;
  constexpr const char* kName = "ax_GetPrimitiveMatrix";
  if (pzPrimitive == nullptr) return st_Null(kName, 1, __LINE__);
  if (aadMatrix == nullptr) return st_Null(kName, 2, __LINE__);
  for (int i = 0; i < kNumMatrixRow; ++i) std::copy_n(pzPrimitive->aadMatrix[i], kNumMatrixRow, aadMatrix[i]);
  return 0;
}
int ax_SetPrimitiveMatrix(_AX_PRIMITIVE* pzPrimitive, const double aadMatrix[4][4]) {
  using namespace ax_PrimitiveData_cpp;
  constexpr const char* kName = "ax_SetPrimitiveMatrix";
  if (pzPrimitive == nullptr) return st_Null(kName, 1, __LINE__);
  // Not trusted to the caller: a null matrix would be read through.
  if (aadMatrix == nullptr) return st_Null(kName, 2, __LINE__);
  for (int i = 0; i < kNumMatrixRow; ++i) std::copy_n(aadMatrix[i], kNumMatrixRow, pzPrimitive->aadMatrix[i]);
  return 0;
}
int ax_GetPrimitiveDummy(const _AX_PRIMITIVE* pzPrimitive, int32_t iIndex, int32_t* piValue) {
  using namespace ax_PrimitiveData_cpp;
  constexpr const char* kName = "ax_GetPrimitiveDummy";
  if (pzPrimitive == nullptr) return st_Null(kName, 1, __LINE__);
  if (piValue == nullptr) return st_Null(kName, 2, __LINE__);
  if (iIndex < 0 || iIndex >= kNumDummy) return st_OutOfRange(kName, __LINE__);
  *piValue = pzPrimitive->aiDummy[iIndex];
  return 0;
}
int ax_SetPrimitiveDummy(_AX_PRIMITIVE* pzPrimitive, int32_t iIndex, int32_t iValue) {
  using namespace ax_PrimitiveData_cpp;
  constexpr const char* kName = "ax_SetPrimitiveDummy";
  if (pzPrimitive == nullptr) return st_Null(kName, 1, __LINE__);
  if (iIndex < 0 || iIndex >= kNumDummy) return st_OutOfRange(kName, __LINE__);
  pzPrimitive->aiDummy[iIndex] = iValue;
  return 0;
}

int ax_GetPrimitiveClose(const _AX_PRIMITIVE* p, _AX_PRM_CLOSE** pp) {
  return ax_PrimitiveData_prm::st_GetGenAs("ax_GetPrimitiveClose", p, pp);
}
int ax_GetPrimitiveCone(const _AX_PRIMITIVE* p, _AX_PRM_CONE** pp) {
  return ax_PrimitiveData_prm::st_GetGenAs("ax_GetPrimitiveCone", p, pp);
}
int ax_GetPrimitiveCuboid(const _AX_PRIMITIVE* p, _AX_PRM_CUBOID** pp) {
  return ax_PrimitiveData_prm::st_GetGenAs("ax_GetPrimitiveCuboid", p, pp);
}
int ax_GetPrimitiveCylinder(const _AX_PRIMITIVE* p, _AX_PRM_CYLINDER** pp) {
  return ax_PrimitiveData_prm::st_GetGenAs("ax_GetPrimitiveCylinder", p, pp);
}
int ax_GetPrimitiveDitto(const _AX_PRIMITIVE* p, _AX_PRM_DITTO** pp) {
  return ax_PrimitiveData_prm::st_GetGenAs("ax_GetPrimitiveDitto", p, pp);
}
int ax_GetPrimitiveDraft(const _AX_PRIMITIVE* p, _AX_PRM_DRAFT** pp) {
  return ax_PrimitiveData_prm::st_GetGenAs("ax_GetPrimitiveDraft", p, pp);
}
int ax_GetPrimitiveFace(const _AX_PRIMITIVE* p, _AX_PRM_FACE** pp) {
  return ax_PrimitiveData_prm::st_GetGenAs("ax_GetPrimitiveFace", p, pp);
}
int ax_GetPrimitiveFillet(const _AX_PRIMITIVE* p, _AX_PRM_FILLET** pp) {
  return ax_PrimitiveData_prm::st_GetGenAs("ax_GetPrimitiveFillet", p, pp);
}
int ax_GetPrimitiveMacro(const _AX_PRIMITIVE* p, _AX_PRM_MACRO** pp) {
  return ax_PrimitiveData_prm::st_GetGenAs("ax_GetPrimitiveMacro", p, pp);
}
int ax_GetPrimitiveOffset(const _AX_PRIMITIVE* p, _AX_PRM_OFFSET** pp) {
  return ax_PrimitiveData_prm::st_GetGenAs("ax_GetPrimitiveOffset", p, pp);
}
int ax_GetPrimitivePipe(const _AX_PRIMITIVE* p, _AX_PRM_PIPE** pp) {
  return ax_PrimitiveData_prm::st_GetGenAs("ax_GetPrimitivePipe", p, pp);
}
int ax_GetPrimitivePlane(const _AX_PRIMITIVE* p, _AX_PRM_PLANE** pp) {
  return ax_PrimitiveData_prm::st_GetGenAs("ax_GetPrimitivePlane", p, pp);
}
int ax_GetPrimitivePrism(const _AX_PRIMITIVE* p, _AX_PRM_PRISM** pp) {
  return ax_PrimitiveData_prm::st_GetGenAs("ax_GetPrimitivePrism", p, pp);
}
int ax_GetPrimitiveProject(const _AX_PRIMITIVE* p, _AX_PRM_PROJECT** pp) {
  return ax_PrimitiveData_prm::st_GetGenAs("ax_GetPrimitiveProject", p, pp);
}
int ax_GetPrimitivePyramid(const _AX_PRIMITIVE* p, _AX_PRM_PYRAMID** pp) {
  return ax_PrimitiveData_prm::st_GetGenAs("ax_GetPrimitivePyramid", p, pp);
}
int ax_GetPrimitiveSphere(const _AX_PRIMITIVE* p, _AX_PRM_SPHERE** pp) {
  return ax_PrimitiveData_prm::st_GetGenAs("ax_GetPrimitiveSphere", p, pp);
}
int ax_GetPrimitiveSweep(const _AX_PRIMITIVE* p, _AX_PRM_SWEEP** pp) {
  return ax_PrimitiveData_prm::st_GetGenAs("ax_GetPrimitiveSweep", p, pp);
}
int ax_GetPrimitiveTorus(const _AX_PRIMITIVE* p, _AX_PRM_TORUS** pp) {
  return ax_PrimitiveData_prm::st_GetGenAs("ax_GetPrimitiveTorus", p, pp);
}
int ax_GetPrimitiveUnknown(const _AX_PRIMITIVE* p, _AX_PRM_UNKNOWN** pp) {
  return ax_PrimitiveData_prm::st_GetGenAs("ax_GetPrimitiveUnknown", p, pp);
}
int ax_GetPrimitiveVase(const _AX_PRIMITIVE* p, _AX_PRM_VASE** pp) {
  return ax_PrimitiveData_prm::st_GetGenAs("ax_GetPrimitiveVase", p, pp);
}
int ax_GetPrimitiveVolume(const _AX_PRIMITIVE* p, _AX_PRM_VOLUME** pp) {
  return ax_PrimitiveData_prm::st_GetGenAs("ax_GetPrimitiveVolume", p, pp);
}

int ax_GetParentPrimitive(const void* pGen, _AX_PRIMITIVE** ppzPrimitive) {
  using namespace ax_PrimitiveData_cpp;
  constexpr const char* kName = "ax_GetParentPrimitive";
  if (pGen == nullptr) return st_Null(kName, 1, __LINE__);
  if (ppzPrimitive == nullptr) return st_Null(kName, 2, __LINE__);
  *ppzPrimitive = *static_cast<_AX_PRIMITIVE* const*>(pGen);
  return 0;
}

// ---- parameter records ------------------------------------------------------

int ax_GetPrmPlanePoint(const _AX_PRM_PLANE* p, double a[3]) {
  return ax_PrimitiveData_prm::st_GetVector("ax_GetPrmPlanePoint", p, a, &_AX_PRM_PLANE::adPoint);
}
int ax_SetPrmPlanePoint(_AX_PRM_PLANE* p, const double a[3]) {
  return ax_PrimitiveData_prm::st_SetVector("ax_SetPrmPlanePoint", p, a, &_AX_PRM_PLANE::adPoint);
}
int ax_GetPrmPlaneVector1(const _AX_PRM_PLANE* p, double a[3]) {
  return ax_PrimitiveData_prm::st_GetVector("ax_GetPrmPlaneVector1", p, a, &_AX_PRM_PLANE::adVector1);
}
int ax_SetPrmPlaneVector1(_AX_PRM_PLANE* p, const double a[3]) {
  return ax_PrimitiveData_prm::st_SetVector("ax_SetPrmPlaneVector1", p, a, &_AX_PRM_PLANE::adVector1);
}
int ax_GetPrmPlaneVector2(const _AX_PRM_PLANE* p, double a[3]) {
  return ax_PrimitiveData_prm::st_GetVector("ax_GetPrmPlaneVector2", p, a, &_AX_PRM_PLANE::adVector2);
}
int ax_SetPrmPlaneVector2(_AX_PRM_PLANE* p, const double a[3]) {
  return ax_PrimitiveData_prm::st_SetVector("ax_SetPrmPlaneVector2", p, a, &_AX_PRM_PLANE::adVector2);
}

int ax_GetPrmCuboidVector1(const _AX_PRM_CUBOID* p, double a[3]) {
  return ax_PrimitiveData_prm::st_GetVector("ax_GetPrmCuboidVector1", p, a, &_AX_PRM_CUBOID::adVector1);
}
int ax_SetPrmCuboidVector1(_AX_PRM_CUBOID* p, const double a[3]) {
  return ax_PrimitiveData_prm::st_SetVector("ax_SetPrmCuboidVector1", p, a, &_AX_PRM_CUBOID::adVector1);
}
int ax_GetPrmCuboidVector2(const _AX_PRM_CUBOID* p, double a[3]) {
  return ax_PrimitiveData_prm::st_GetVector("ax_GetPrmCuboidVector2", p, a, &_AX_PRM_CUBOID::adVector2);
}
int ax_SetPrmCuboidVector2(_AX_PRM_CUBOID* p, const double a[3]) {
  return ax_PrimitiveData_prm::st_SetVector("ax_SetPrmCuboidVector2", p, a, &_AX_PRM_CUBOID::adVector2);
}
int ax_GetPrmCuboidVector3(const _AX_PRM_CUBOID* p, double a[3]) {
  return ax_PrimitiveData_prm::st_GetVector("ax_GetPrmCuboidVector3", p, a, &_AX_PRM_CUBOID::adVector3);
}
int ax_SetPrmCuboidVector3(_AX_PRM_CUBOID* p, const double a[3]) {
  return ax_PrimitiveData_prm::st_SetVector("ax_SetPrmCuboidVector3", p, a, &_AX_PRM_CUBOID::adVector3);
}
int ax_GetPrmCuboidLength1(const _AX_PRM_CUBOID* p, double* v) {
  return ax_PrimitiveData_prm::st_GetValue("ax_GetPrmCuboidLength1", p, v, &_AX_PRM_CUBOID::dLength1);
}
int ax_SetPrmCuboidLength1(_AX_PRM_CUBOID* p, double v) {
  return ax_PrimitiveData_prm::st_SetValue("ax_SetPrmCuboidLength1", p, v, &_AX_PRM_CUBOID::dLength1);
}
int ax_GetPrmCuboidLength2(const _AX_PRM_CUBOID* p, double* v) {
  return ax_PrimitiveData_prm::st_GetValue("ax_GetPrmCuboidLength2", p, v, &_AX_PRM_CUBOID::dLength2);
}
int ax_SetPrmCuboidLength2(_AX_PRM_CUBOID* p, double v) {
  return ax_PrimitiveData_prm::st_SetValue("ax_SetPrmCuboidLength2", p, v, &_AX_PRM_CUBOID::dLength2);
}
int ax_GetPrmCuboidLength3(const _AX_PRM_CUBOID* p, double* v) {
  return ax_PrimitiveData_prm::st_GetValue("ax_GetPrmCuboidLength3", p, v, &_AX_PRM_CUBOID::dLength3);
}
int ax_SetPrmCuboidLength3(_AX_PRM_CUBOID* p, double v) {
  return ax_PrimitiveData_prm::st_SetValue("ax_SetPrmCuboidLength3", p, v, &_AX_PRM_CUBOID::dLength3);
}
int ax_GetPrmCuboidThick(const _AX_PRM_CUBOID* p, double* v) {
  return ax_PrimitiveData_prm::st_GetValue("ax_GetPrmCuboidThick", p, v, &_AX_PRM_CUBOID::dThick);
}
int ax_SetPrmCuboidThick(_AX_PRM_CUBOID* p, double v) {
  return ax_PrimitiveData_prm::st_SetValue("ax_SetPrmCuboidThick", p, v, &_AX_PRM_CUBOID::dThick);
}

int ax_GetPrmSphereOuterRadius(const _AX_PRM_SPHERE* p, double* v) {
  return ax_PrimitiveData_prm::st_GetValue("ax_GetPrmSphereOuterRadius", p, v, &_AX_PRM_SPHERE::dOuterRadius);
}
int ax_SetPrmSphereOuterRadius(_AX_PRM_SPHERE* p, double v) {
  return ax_PrimitiveData_prm::st_SetValue("ax_SetPrmSphereOuterRadius", p, v, &_AX_PRM_SPHERE::dOuterRadius);
}
int ax_GetPrmSphereInnerRadius(const _AX_PRM_SPHERE* p, double* v) {
  return ax_PrimitiveData_prm::st_GetValue("ax_GetPrmSphereInnerRadius", p, v, &_AX_PRM_SPHERE::dInnerRadius);
}
int ax_SetPrmSphereInnerRadius(_AX_PRM_SPHERE* p, double v) {
  return ax_PrimitiveData_prm::st_SetValue("ax_SetPrmSphereInnerRadius", p, v, &_AX_PRM_SPHERE::dInnerRadius);
}

int ax_GetPrmCylinderHeight(const _AX_PRM_CYLINDER* p, double* v) {
  return ax_PrimitiveData_prm::st_GetValue("ax_GetPrmCylinderHeight", p, v, &_AX_PRM_CYLINDER::dHeight);
}
int ax_SetPrmCylinderHeight(_AX_PRM_CYLINDER* p, double v) {
  return ax_PrimitiveData_prm::st_SetValue("ax_SetPrmCylinderHeight", p, v, &_AX_PRM_CYLINDER::dHeight);
}
int ax_GetPrmCylinderOuterRadius(const _AX_PRM_CYLINDER* p, double* v) {
  return ax_PrimitiveData_prm::st_GetValue("ax_GetPrmCylinderOuterRadius", p, v, &_AX_PRM_CYLINDER::dOuterRadius);
}
int ax_SetPrmCylinderOuterRadius(_AX_PRM_CYLINDER* p, double v) {
  return ax_PrimitiveData_prm::st_SetValue("ax_SetPrmCylinderOuterRadius", p, v, &_AX_PRM_CYLINDER::dOuterRadius);
}
int ax_GetPrmCylinderInnerRadius(const _AX_PRM_CYLINDER* p, double* v) {
  return ax_PrimitiveData_prm::st_GetValue("ax_GetPrmCylinderInnerRadius", p, v, &_AX_PRM_CYLINDER::dInnerRadius);
}
int ax_SetPrmCylinderInnerRadius(_AX_PRM_CYLINDER* p, double v) {
  return ax_PrimitiveData_prm::st_SetValue("ax_SetPrmCylinderInnerRadius", p, v, &_AX_PRM_CYLINDER::dInnerRadius);
}

int ax_GetPrmConeHeight(const _AX_PRM_CONE* p, double* v) {
  return ax_PrimitiveData_prm::st_GetValue("ax_GetPrmConeHeight", p, v, &_AX_PRM_CONE::dHeight);
}
int ax_SetPrmConeHeight(_AX_PRM_CONE* p, double v) {
  return ax_PrimitiveData_prm::st_SetValue("ax_SetPrmConeHeight", p, v, &_AX_PRM_CONE::dHeight);
}
int ax_GetPrmConeBottomRadius(const _AX_PRM_CONE* p, double* v) {
  return ax_PrimitiveData_prm::st_GetValue("ax_GetPrmConeBottomRadius", p, v, &_AX_PRM_CONE::dBottomRadius);
}
int ax_SetPrmConeBottomRadius(_AX_PRM_CONE* p, double v) {
  return ax_PrimitiveData_prm::st_SetValue("ax_SetPrmConeBottomRadius", p, v, &_AX_PRM_CONE::dBottomRadius);
}
int ax_GetPrmConeTopRadius(const _AX_PRM_CONE* p, double* v) {
  return ax_PrimitiveData_prm::st_GetValue("ax_GetPrmConeTopRadius", p, v, &_AX_PRM_CONE::dTopRadius);
}
int ax_SetPrmConeTopRadius(_AX_PRM_CONE* p, double v) {
  return ax_PrimitiveData_prm::st_SetValue("ax_SetPrmConeTopRadius", p, v, &_AX_PRM_CONE::dTopRadius);
}

int ax_GetPrmTorusSpineRadius(const _AX_PRM_TORUS* p, double* v) {
  return ax_PrimitiveData_prm::st_GetValue("ax_GetPrmTorusSpineRadius", p, v, &_AX_PRM_TORUS::dSpineRadius);
}
int ax_SetPrmTorusSpineRadius(_AX_PRM_TORUS* p, double v) {
  return ax_PrimitiveData_prm::st_SetValue("ax_SetPrmTorusSpineRadius", p, v, &_AX_PRM_TORUS::dSpineRadius);
}
int ax_GetPrmTorusSectionRadius(const _AX_PRM_TORUS* p, double* v) {
  return ax_PrimitiveData_prm::st_GetValue("ax_GetPrmTorusSectionRadius", p, v, &_AX_PRM_TORUS::dSectionRadius);
}
int ax_SetPrmTorusSectionRadius(_AX_PRM_TORUS* p, double v) {
  return ax_PrimitiveData_prm::st_SetValue("ax_SetPrmTorusSectionRadius", p, v, &_AX_PRM_TORUS::dSectionRadius);
}

int ax_GetPrmPrismVector(const _AX_PRM_PRISM* p, double a[3]) {
  return ax_PrimitiveData_prm::st_GetVector("ax_GetPrmPrismVector", p, a, &_AX_PRM_PRISM::adVector);
}
int ax_SetPrmPrismVector(_AX_PRM_PRISM* p, const double a[3]) {
  return ax_PrimitiveData_prm::st_SetVector("ax_SetPrmPrismVector", p, a, &_AX_PRM_PRISM::adVector);
}
int ax_GetPrmPrismStartPlaneP(const _AX_PRM_PRISM* p, _AX_PRM_PLANE** pp) {
  return ax_PrimitiveData_prm::st_GetValue("ax_GetPrmPrismStartPlaneP", p, pp, &_AX_PRM_PRISM::pzStartPlane);
}
int ax_SetPrmPrismStartPlaneP(_AX_PRM_PRISM* p, _AX_PRM_PLANE* pz) {
  return ax_PrimitiveData_prm::st_SetReference("ax_SetPrmPrismStartPlaneP", p, pz, &_AX_PRM_PRISM::pzStartPlane);
}
int ax_GetPrmPrismEndPlaneP(const _AX_PRM_PRISM* p, _AX_PRM_PLANE** pp) {
  return ax_PrimitiveData_prm::st_GetValue("ax_GetPrmPrismEndPlaneP", p, pp, &_AX_PRM_PRISM::pzEndPlane);
}
int ax_SetPrmPrismEndPlaneP(_AX_PRM_PRISM* p, _AX_PRM_PLANE* pz) {
  return ax_PrimitiveData_prm::st_SetReference("ax_SetPrmPrismEndPlaneP", p, pz, &_AX_PRM_PRISM::pzEndPlane);
}

int ax_GetPrmPyramidApex(const _AX_PRM_PYRAMID* p, double a[3]) {
  return ax_PrimitiveData_prm::st_GetVector("ax_GetPrmPyramidApex", p, a, &_AX_PRM_PYRAMID::adApex);
}
int ax_SetPrmPyramidApex(_AX_PRM_PYRAMID* p, const double a[3]) {
  return ax_PrimitiveData_prm::st_SetVector("ax_SetPrmPyramidApex", p, a, &_AX_PRM_PYRAMID::adApex);
}

int ax_GetPrmPipeRadius(const _AX_PRM_PIPE* p, double* v) {
  return ax_PrimitiveData_prm::st_GetValue("ax_GetPrmPipeRadius", p, v, &_AX_PRM_PIPE::dRadius);
}
int ax_SetPrmPipeRadius(_AX_PRM_PIPE* p, double v) {
  return ax_PrimitiveData_prm::st_SetValue("ax_SetPrmPipeRadius", p, v, &_AX_PRM_PIPE::dRadius);
}

int ax_GetPrmVaseLoopPlaneP(const _AX_PRM_VASE* p, _AX_PRM_PLANE** pp) {
  return ax_PrimitiveData_prm::st_GetValue("ax_GetPrmVaseLoopPlaneP", p, pp, &_AX_PRM_VASE::pzLoopPlane);
}
int ax_SetPrmVaseLoopPlaneP(_AX_PRM_VASE* p, _AX_PRM_PLANE* pz) {
  return ax_PrimitiveData_prm::st_SetReference("ax_SetPrmVaseLoopPlaneP", p, pz, &_AX_PRM_VASE::pzLoopPlane);
}
int ax_GetPrmVaseAxisPoint(const _AX_PRM_VASE* p, double a[3]) {
  return ax_PrimitiveData_prm::st_GetVector("ax_GetPrmVaseAxisPoint", p, a, &_AX_PRM_VASE::adAxisPoint);
}
int ax_SetPrmVaseAxisPoint(_AX_PRM_VASE* p, const double a[3]) {
  return ax_PrimitiveData_prm::st_SetVector("ax_SetPrmVaseAxisPoint", p, a, &_AX_PRM_VASE::adAxisPoint);
}
int ax_GetPrmVaseAxisVector(const _AX_PRM_VASE* p, double a[3]) {
  return ax_PrimitiveData_prm::st_GetVector("ax_GetPrmVaseAxisVector", p, a, &_AX_PRM_VASE::adAxisVector);
}
int ax_SetPrmVaseAxisVector(_AX_PRM_VASE* p, const double a[3]) {
  return ax_PrimitiveData_prm::st_SetVector("ax_SetPrmVaseAxisVector", p, a, &_AX_PRM_VASE::adAxisVector);
}
int ax_GetPrmVaseStartAngle(const _AX_PRM_VASE* p, double* v) {
  return ax_PrimitiveData_prm::st_GetValue("ax_GetPrmVaseStartAngle", p, v, &_AX_PRM_VASE::dStartAngle);
}
int ax_SetPrmVaseStartAngle(_AX_PRM_VASE* p, double v) {
  return ax_PrimitiveData_prm::st_SetValue("ax_SetPrmVaseStartAngle", p, v, &_AX_PRM_VASE::dStartAngle);
}
int ax_GetPrmVaseEndAngle(const _AX_PRM_VASE* p, double* v) {
  return ax_PrimitiveData_prm::st_GetValue("ax_GetPrmVaseEndAngle", p, v, &_AX_PRM_VASE::dEndAngle);
}
int ax_SetPrmVaseEndAngle(_AX_PRM_VASE* p, double v) {
  return ax_PrimitiveData_prm::st_SetValue("ax_SetPrmVaseEndAngle", p, v, &_AX_PRM_VASE::dEndAngle);
}

int ax_GetPrmOffsetOffset1(const _AX_PRM_OFFSET* p, double* v) {
  return ax_PrimitiveData_prm::st_GetValue("ax_GetPrmOffsetOffset1", p, v, &_AX_PRM_OFFSET::dOffset1);
}
int ax_SetPrmOffsetOffset1(_AX_PRM_OFFSET* p, double v) {
  return ax_PrimitiveData_prm::st_SetValue("ax_SetPrmOffsetOffset1", p, v, &_AX_PRM_OFFSET::dOffset1);
}
int ax_GetPrmOffsetOffset2(const _AX_PRM_OFFSET* p, double* v) {
  return ax_PrimitiveData_prm::st_GetValue("ax_GetPrmOffsetOffset2", p, v, &_AX_PRM_OFFSET::dOffset2);
}
int ax_SetPrmOffsetOffset2(_AX_PRM_OFFSET* p, double v) {
  return ax_PrimitiveData_prm::st_SetValue("ax_SetPrmOffsetOffset2", p, v, &_AX_PRM_OFFSET::dOffset2);
}

int ax_GetPrmProjectVector(const _AX_PRM_PROJECT* p, double a[3]) {
  return ax_PrimitiveData_prm::st_GetVector("ax_GetPrmProjectVector", p, a, &_AX_PRM_PROJECT::adVector);
}
int ax_SetPrmProjectVector(_AX_PRM_PROJECT* p, const double a[3]) {
  return ax_PrimitiveData_prm::st_SetVector("ax_SetPrmProjectVector", p, a, &_AX_PRM_PROJECT::adVector);
}
int ax_GetPrmProjectPlaneP(const _AX_PRM_PROJECT* p, _AX_PRM_PLANE** pp) {
  return ax_PrimitiveData_prm::st_GetValue("ax_GetPrmProjectPlaneP", p, pp, &_AX_PRM_PROJECT::pzPlane);
}
int ax_SetPrmProjectPlaneP(_AX_PRM_PROJECT* p, _AX_PRM_PLANE* pz) {
  return ax_PrimitiveData_prm::st_SetReference("ax_SetPrmProjectPlaneP", p, pz, &_AX_PRM_PROJECT::pzPlane);
}

int ax_GetPrmCloseType(const _AX_PRM_CLOSE* p, int32_t* v) {
  return ax_PrimitiveData_prm::st_GetValue("ax_GetPrmCloseType", p, v, &_AX_PRM_CLOSE::iCloseType);
}
int ax_SetPrmCloseType(_AX_PRM_CLOSE* p, int32_t v) {
  return ax_PrimitiveData_prm::st_SetTypeInRange("ax_SetPrmCloseType", p, v, 3, &_AX_PRM_CLOSE::iCloseType);
}
int ax_GetPrmFaceType(const _AX_PRM_FACE* p, int32_t* v) {
  return ax_PrimitiveData_prm::st_GetValue("ax_GetPrmFaceType", p, v, &_AX_PRM_FACE::iFaceType);
}
int ax_SetPrmFaceType(_AX_PRM_FACE* p, int32_t v) {
  return ax_PrimitiveData_prm::st_SetTypeInRange("ax_SetPrmFaceType", p, v, 2, &_AX_PRM_FACE::iFaceType);
}

int ax_GetPrmMacroDittoP(const _AX_PRM_MACRO_DITTO* p, void** pp) {
  return ax_PrimitiveData_prm::st_GetValue("ax_GetPrmMacroDittoP", p, pp, &_AX_PRM_MACRO_DITTO::pMacroDitto);
}
int ax_SetPrmMacroDittoP(_AX_PRM_MACRO_DITTO* p, void* pv) {
  return ax_PrimitiveData_prm::st_SetReference("ax_SetPrmMacroDittoP", p, pv, &_AX_PRM_MACRO_DITTO::pMacroDitto);
}

int ax_GetPrmDraftDummy(const _AX_PRM_DRAFT* p, int32_t* v) {
  return ax_PrimitiveData_prm::st_GetValue("ax_GetPrmDraftDummy", p, v, &_AX_PRM_DUMMY::iDummy);
}
int ax_SetPrmDraftDummy(_AX_PRM_DRAFT* p, int32_t v) {
  return ax_PrimitiveData_prm::st_SetValue("ax_SetPrmDraftDummy", p, v, &_AX_PRM_DUMMY::iDummy);
}
int ax_GetPrmFilletDummy(const _AX_PRM_FILLET* p, int32_t* v) {
  return ax_PrimitiveData_prm::st_GetValue("ax_GetPrmFilletDummy", p, v, &_AX_PRM_DUMMY::iDummy);
}
int ax_SetPrmFilletDummy(_AX_PRM_FILLET* p, int32_t v) {
  return ax_PrimitiveData_prm::st_SetValue("ax_SetPrmFilletDummy", p, v, &_AX_PRM_DUMMY::iDummy);
}
int ax_GetPrmSweepDummy(const _AX_PRM_SWEEP* p, int32_t* v) {
  return ax_PrimitiveData_prm::st_GetValue("ax_GetPrmSweepDummy", p, v, &_AX_PRM_DUMMY::iDummy);
}
int ax_SetPrmSweepDummy(_AX_PRM_SWEEP* p, int32_t v) {
  return ax_PrimitiveData_prm::st_SetValue("ax_SetPrmSweepDummy", p, v, &_AX_PRM_DUMMY::iDummy);
}
int ax_GetPrmUnknownDummy(const _AX_PRM_UNKNOWN* p, int32_t* v) {
  return ax_PrimitiveData_prm::st_GetValue("ax_GetPrmUnknownDummy", p, v, &_AX_PRM_DUMMY::iDummy);
}
int ax_SetPrmUnknownDummy(_AX_PRM_UNKNOWN* p, int32_t v) {
  return ax_PrimitiveData_prm::st_SetValue("ax_SetPrmUnknownDummy", p, v, &_AX_PRM_DUMMY::iDummy);
}
int ax_GetPrmVolumeDummy(const _AX_PRM_VOLUME* p, int32_t* v) {
  return ax_PrimitiveData_prm::st_GetValue("ax_GetPrmVolumeDummy", p, v, &_AX_PRM_DUMMY::iDummy);
}
int ax_SetPrmVolumeDummy(_AX_PRM_VOLUME* p, int32_t v) {
  return ax_PrimitiveData_prm::st_SetValue("ax_SetPrmVolumeDummy", p, v, &_AX_PRM_DUMMY::iDummy);
}

// ---- the data-model representative ------------------------------------------

int ax_GetPrimitiveYrf3Element(_AX_PRIMITIVE* pzPrimitive, kfc::KxmSmartPtr<kfc::KxmElement>* ppzElement) {
  using namespace ax_PrimitiveData_cpp;
  try {
    if (!(pzPrimitive != 0)) throw kfc::KxuRuntimeError("pzPrimitive != 0", kSrc, __LINE__);
    if (!(ppzElement != 0)) throw kfc::KxuRuntimeError("ppzElement != 0", kSrc, __LINE__);
    zuk::AxDropDeletedYrf3Element(pzPrimitive->pzYrf3Element);
    zuk::AxCopyYrf3Element(pzPrimitive->pzYrf3Element, ppzElement);
    return 0;
  }
  KXU_CATCH_STATUS("ax_GetPrimitiveYrf3Element", kSrc)
}

int ax_SetPrimitiveYrf3Element(_AX_PRIMITIVE* pzPrimitive, const kfc::KxmSmartPtr<kfc::KxmElement>& pzElement) {
  using namespace ax_PrimitiveData_cpp;
  try {
    if (!(pzPrimitive != 0)) throw kfc::KxuRuntimeError("pzPrimitive != 0", kSrc, __LINE__);
    if (pzPrimitive->pzYrf3Element == pzElement) return 0;
    pzPrimitive->pzYrf3Element = pzElement;
    return 0;
  }
  KXU_CATCH_STATUS("ax_SetPrimitiveYrf3Element", kSrc)
}

// ---- associated elements -----------------------------------------------------

int ax_GetPrmAssociatedElement(_AX_PRIMITIVE* pzPrimitive, void** ppElement) {
  using namespace ax_PrimitiveData_cpp;
  constexpr const char* kName = "ax_GetPrmAssociatedElement";
  if (ppElement == nullptr) return st_Null(kName, 2, __LINE__);
  st_AttrUses zUses;
  if (ax_GetAllElement(pzPrimitive, kElementAttrUseList, &zUses.n, &zUses.ap) != 0)
    return st_Report(kName, 1, "ax_GetAllElement", __LINE__);
  if (zUses.n != 1) return st_Report(kName, -2, "No Relation", __LINE__);
  void* pNext = nullptr;
  if (ax_GetAtuNextInAttribute(zUses.ap[0], &pNext) != 0)
    return st_Report(kName, 3, "ax_GetAtuNextInAttribute", __LINE__);
  if (pNext == zUses.ap[0]) {
    *ppElement = nullptr;
    return st_Report(kName, -1, "No Related Element", __LINE__);
  }
  if (ax_GetAtuElement(pNext, ppElement) != 0) return st_Report(kName, 4, "ax_GetAtuElement", __LINE__);
  return 0;
}

int ax_GetPrmAllAssociatedElements(_AX_PRIMITIVE* pzPrimitive, int* pnElement, void*** papElement) {
  using namespace ax_PrimitiveData_cpp;
  constexpr const char* kName = "ax_GetPrmAllAssociatedElements";
  if (pnElement == nullptr || papElement == nullptr) return st_Null(kName, 2, __LINE__);
  st_AttrUses zUses;
  if (ax_GetAllElement(pzPrimitive, kElementAttrUseList, &zUses.n, &zUses.ap) != 0)
    return st_Report(kName, 1, "ax_GetAllElement", __LINE__);
  if (zUses.n != 1) return st_Report(kName, 2, "Strange Data", __LINE__);
  _AX_ATTRIBUTE* pzAttr = nullptr;
  if (ax_GetAtuAttribute(zUses.ap[0], &pzAttr) != 0) return st_Report(kName, 3, "ax_GetAtuAttribute", __LINE__);
  int nUse = 0;
  if (ax_GetAllElement(pzAttr, kAttributeUseList, &nUse, nullptr) != 0)
    return st_Report(kName, 4, "ax_GetAllElement", __LINE__);
  if (nUse <= 1) {
    *pnElement = 0;
    *papElement = nullptr;
    return st_Report(kName, -1, "No Relation", __LINE__);
  }
  *pnElement = nUse - 1;
  if (ax_calloc(static_cast<std::size_t>(nUse - 1), sizeof(void*), papElement) != 0)
    return st_Report(kName, 9, "ax_calloc", __LINE__);
  void* pUse = zUses.ap[0];
  for (int i = 0; i < nUse - 1; ++i) {
    if (ax_GetAtuNextInAttribute(pUse, &pUse) != 0) return st_Report(kName, 5, "ax_GetAtuNextInAttribute", __LINE__);
    if (ax_GetAtuElement(pUse, &(*papElement)[i]) != 0) return st_Report(kName, 6, "ax_GetAtuElement", __LINE__);
  }
  return 0;
}

// ---- allocation and release -------------------------------------------------

int ax_AllocatePrimitive(_AX_PRIMITIVE** ppzPrimitive) {
  using namespace ax_PrimitiveData_cpp;
  constexpr const char* kName = "ax_AllocatePrimitive";
  if (ppzPrimitive == nullptr) return erPushCode(kName, 1, "NULL pointer");
  try {
    *ppzPrimitive = nullptr;
    // Value-initialised: links, colour, type, parameter record and matrix are zero.
    *ppzPrimitive = new _AX_PRIMITIVE{};
    (*ppzPrimitive)->zHead.m_iElementId = 0;
    if (const int iStatus = ax_SetPrimitiveOwnType(*ppzPrimitive, AX_PRIMITIVE_TYPE); iStatus != 0)
      return erPushCode(kName, iStatus, "ax_SetPrimitiveOwnType");
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}

int ax_FreePrimitive(_AX_PRIMITIVE** ppzPrimitive) {
  using namespace ax_PrimitiveData_cpp;
  constexpr const char* kName = "ax_FreePrimitive";
  if (ppzPrimitive == nullptr) return st_Report(kName, 1, "NULL input", __LINE__);
  _AX_PRIMITIVE* const pzPrimitive = *ppzPrimitive;
  if (pzPrimitive == nullptr) return st_Report(kName, 2, "NULL Pointer", __LINE__);
  int32_t iType = 0;
  if (ax_GetPrimitiveType(pzPrimitive, &iType) != 0) return st_Report(kName, 3, "ax_GetPrimitiveType", __LINE__);
  void* pGen = nullptr;
  if (ax_GetPrimitiveGen(pzPrimitive, &pGen) != 0) return st_Report(kName, 4, "ax_GetPrimitiveGen", __LINE__);
  if (pGen != nullptr) {
    if (const int iStatus = st_FreeOwnedPlanes(iType, pGen); iStatus != 0) return iStatus;
    ax_free(&pGen);
    // A primitive kept after a failure below must not point at the freed record.
    pzPrimitive->pGen = nullptr;
  }
  try {
    if (kfc::KxmElement* const pzElement = pzPrimitive->pzYrf3Element.GetPointer(); pzElement != nullptr)
      pzElement->DeleteElement();
    pzPrimitive->pzYrf3Element.Release();
    std::unique_ptr<_AX_PRIMITIVE>(pzPrimitive).reset();
  } catch (...) {
    return st_Report(kName, 14, "unexpected exception", __LINE__);
  }
  *ppzPrimitive = nullptr;
  return 0;
}

int ax_FreePrmPlane(_AX_PRM_PLANE** ppzPlane) {
  using namespace ax_PrimitiveData_cpp;
  constexpr const char* kName = "ax_FreePrmPlane";
  if (ppzPlane == nullptr) return st_Report(kName, 1, "NULL Input", __LINE__);
  if (*ppzPlane == nullptr) return st_Report(kName, 2, "NULL Pointer", __LINE__);
  ax_free(ppzPlane);
  return 0;
}
