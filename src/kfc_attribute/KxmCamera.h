// Cameras and captures: saved views of a model kept as attributes of fixed types,
// thin handles that read and write their settings, and their move into components.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "kfc_attribute/KfxAttributeType.h"
#include "kfc_model/KxmAttribute.h"
#include "kfc_model/KxmElementOwner.h"
#include "kfc_model/KxmSmartPtr.h"
#include "kfc_utility/KxuRefCountPtr.h"

namespace kfc {

class KxmCompRep;
class KxmMaterialColor;
class KxmModelSession;

/// How a camera shows an element; stored as "AsIs", "Visible", "Invisible".
enum KxmCameraVisibility : int32_t {
  KXM_CAMERA_VISIBILITY_AS_IS = 0,
  KXM_CAMERA_VISIBILITY_VISIBLE = 1,
  KXM_CAMERA_VISIBILITY_INVISIBLE = 2,
};

/// A handle over a camera (type AX_CAMERA) or capture (AX_CAPTURE) attribute:
/// all data lives in the attribute; the handle holds one counted reference.
/// Version-2 named properties: "ID" name, "TARGET", "VIEW_FIELD", "ZOOM"
/// (-1.0 for a width not given). Element properties ("$"-keys) hold the
/// category, per-element display settings, sections and the layer filter.
///
/// This base accepts a null attribute and any type; each operation checks what
/// it needs. Failed checks throw KxuRuntimeError with the failed expression;
/// every operation reports under "KxmCameraBase::<name>" and rethrows.
class KxmCameraBase {
 public:
  explicit KxmCameraBase(KxmAttribute* pzAttribute);
  explicit KxmCameraBase(const KxmSmartPtr<KxmAttribute>& pzAttribute);
  virtual ~KxmCameraBase();

  const KxmSmartPtr<KxmAttribute>& GetAttribute() const { return m_pzAttribute; }

  // ---- name, target, view field, zoom, category ---------------------------------

  /// Rewrites the first "ID" entry in place, or appends one.
  void SetName(const std::string& strName);
  /// False when there is no "ID" entry. "invalid type" for a non-camera.
  bool GetName(std::string* pstrName) const;
  void SetTarget(const double adTarget[3]);
  /// False (output unchanged) without "TARGET"; "iRcF == 3" for a short text.
  bool GetTarget(double adTarget[3]) const;
  void SetViewField(double dAngle);
  /// -1.0 when none is set; "iRcF == 1" for a text without number.
  void GetViewField(double* pdAngle) const;
  void SetZoom2Dir(double dWidthHorizontal, double dWidthVertical);
  /// Replaces the whole entry: the vertical width becomes -1.0.
  void SetZoomHorizontal(double dWidthHorizontal);
  void SetZoomVertical(double dWidthVertical);
  /// Both -1.0 when none is set; "iRcF == 2" for a short text.
  void GetZoom(double* pdWidthHorizontal, double* pdWidthVertical) const;
  void SetCameraCategory(const std::string& strCategory);
  bool GetCameraCategory(std::string* pzCameraCategory) const;

  // ---- per-element colours and transformations ------------------------------------

  /// Appends entry i (the next free index): the element in "$ElementColorRel/i",
  /// the colour (or the bool false for none) in "$ElementColorImpl/i".
  void SetElementColor(const KxmSmartPtr<KxmElement>& pzElement, const KxmMaterialColor* pzColor);
  /// One row per element of every entry; arrays from KfxCallocMemory, owned by
  /// the caller (those not asked for are freed). Colours are shared instances.
  void GetAllElementColor(int32_t* piNumElement, const KxmMaterialColor*** pppzColor,
                          KxmElement*** pppzElement) const;
  void RemoveAllElementColor();
  /// An occurrence and its 4 x 4 transformation, row by row.
  void SetElementTransform(const KxmSmartPtr<KxmElement>& pzElement, const double adTransform[16]);
  /// *ppdTransform: count x 16 doubles, written only when the count is not 0.
  void GetAllElementTransform(int32_t* piNumElement, double** ppdTransform, KxmElement*** pppzElement) const;
  void RemoveAllElementTransform();
  /// Null removes the default colour.
  void SetDefaultElementColor(const KxmMaterialColor* pzColor);
  /// Null when none is stored.
  void GetDefaultElementColor(const KxmMaterialColor** ppzColor) const;

  // ---- visibility of elements and of PMI ------------------------------------------

  /// Adds the element to the list of the visibility; the other lists keep it.
  void SetElementVisibility(const KxmSmartPtr<KxmElement>& pzElement, KxmCameraVisibility eVisibility);
  /// The first list holding the element, in the order as is, visible,
  /// invisible; AS_IS with *pbFound false when none does.
  KxmCameraVisibility GetElementVisibility(const KxmSmartPtr<KxmElement>& pzElement, bool* pbFound) const;
  void RemoveElementVisibility(const KxmSmartPtr<KxmElement>& pzElement);
  /// The list's members as stored (imported elements stay imported elements);
  /// the array (KfxCallocMemory, owned by the caller) only when asked for.
  void GetVisibilitySpecifiedElement(KxmCameraVisibility eVisibility, int32_t* pnElement,
                                     KxmElement*** pppzElement) const;
  void SetDefaultElementVisibility(KxmCameraVisibility eVisibility);
  /// AS_IS when none is stored; an unknown stored text leaves the output alone.
  void GetDefaultElementVisibility(KxmCameraVisibility* peVisibility) const;
  void SetPmiVisibility(const KxmSmartPtr<KxmElement>& pzPmi, KxmCameraVisibility eVisibility);
  KxmCameraVisibility GetPmiVisibility(const KxmSmartPtr<KxmElement>& pzPmi, bool* pbFound) const;
  void RemovePmiVisibility(const KxmSmartPtr<KxmElement>& pzPmi);
  void GetVisibilitySpecifiedPmi(KxmCameraVisibility eVisibility, int32_t* pnElement,
                                 KxmElement*** pppzElement) const;
  void SetDefaultPmiVisibility(KxmCameraVisibility eVisibility);
  void GetDefaultPmiVisibility(KxmCameraVisibility* peVisibility) const;

  // ---- clipping planes and sections -------------------------------------------------

  /// Plane i: a point and two spanning vectors. Raises the plane count to
  /// i + 1 when needed; plane 0 alone keeps no count.
  void SetClippingPlaneAt(int32_t iIndex, const double adOrigin[3], const double adUVec[3], const double adVVec[3]);
  void SetClippingPlane(const double adOrigin[3], const double adUVec[3], const double adVVec[3]);
  /// False without the plane's origin; "bFound" for an origin without both vectors.
  bool GetClippingPlaneAt(int32_t iIndex, double adOrigin[3], double adUVec[3], double adVVec[3]) const;
  bool GetClippingPlane(double adOrigin[3], double adUVec[3], double adVVec[3]) const;
  /// The stored count; else 1 when plane 0 exists, 0 when not.
  int32_t GetClippingPlaneNum() const;
  /// Every plane and the count.
  void RemoveClippingPlane();
  void SetSectionType(int32_t eType);
  bool GetSectionType(int32_t* peType) const;
  void SetSectionRelationType(int32_t iIndex, int32_t eType);
  bool GetSectionRelationType(int32_t iIndex, int32_t* peType) const;
  void SetSectionCapExistence(bool bCapExistence);
  bool GetSectionCapExistence(bool* pbCapExistence) const;
  void SetSectionCurveExistence(bool bCurveExistence);
  bool GetSectionCurveExistence(bool* pbCurveExistence) const;
  void SetSectionCapColor(const KxmMaterialColor* pzColor);
  bool GetSectionCapColor(const KxmMaterialColor** ppzColor) const;
  void SetSectionCurveColor(const KxmMaterialColor* pzColor);
  bool GetSectionCurveColor(const KxmMaterialColor** ppzColor) const;

  // ---- hatching and layer filter ------------------------------------------------------

  /// Replaces the hatching elements by these, in order.
  void SetHatching(const std::vector<KxmSmartPtr<KxmElement>>& vecHatching);
  /// The hatching elements, imported elements resolved.
  void GetHatching(std::vector<KxmSmartPtr<KxmElement>>* pvecHatching) const;
  /// The members as stored; an element of another owner as its imported element.
  void GetHatchingAsElementOrImportedElement(std::vector<KxmSmartPtr<KxmElement>>* pvecHatching) const;
  /// The filter must belong to the camera's owner; null only clears. A refused
  /// filter leaves the old one in place.
  void SetLayerFilter(const KxmSmartPtr<KxmAttribute>& pzFilter);
  /// False (and null written) without a filter; "nFilter == 1" for a list of
  /// another length.
  bool GetLayerFilter(KxmSmartPtr<KxmAttribute>* ppzFilter) const;

 protected:
  KxmSmartPtr<KxmAttribute> m_pzAttribute;
};

/// A camera: version-2 data records 0 (active flag, camera type), 1 to 3
/// (rotation rows) and 4 (transformation vector). The constructors throw
/// "!m_pzAttribute.IsNull()" and "m_pzAttribute->GetAttributeType() == AX_CAMERA".
class KxmCamera : public KxmCameraBase {
 public:
  explicit KxmCamera(KxmAttribute* pzAttribute);
  explicit KxmCamera(const KxmSmartPtr<KxmAttribute>& pzAttribute);
  ~KxmCamera() override;

  /// In the model component of the session's model.
  static KxmSmartPtr<KxmAttribute> CreateCamera(const KxuRefCountPtr<KxmModelSession>& pzSession, int32_t iActiveFlag,
                                                int32_t iCameraType, const double adRotation[9],
                                                const double adTransformation[3]);
  /// In the owner; flag and type are stored as 0 or 1. Throws "!pzOwner3.IsNull()".
  static KxmSmartPtr<KxmAttribute> CreateCamera3(const KxmSmartPtr<KxmElementOwner>& pzOwner3, int32_t iActiveFlag,
                                                 int32_t iCameraType, const double adRotation[9],
                                                 const double adTransformation[3]);

  void SetActiveFlag(int32_t iActiveFlag);
  void GetActiveFlag(int32_t* piActiveFlag) const;
  void SetCameraType(int32_t iCameraType);
  void GetCameraType(int32_t* piCameraType) const;
  void SetRotationMatrix(const double adRotation[9]);
  void GetRotationMatrix(double adRotation[9]) const;
  void SetTransformationVector(const double adVector[3]);
  void GetTransformationVector(double adVector[3]) const;
  void SetValidPositionFlag(int32_t iFlag);
  bool GetValidPositionFlag(int32_t* piFlag) const;
  /// The one camera folder holding the camera; null with none or several.
  KxmSmartPtr<KxmAttribute> GetParentFolder() const;
  bool IsSetParentFolder() const;
};

/// A capture: no data records; its active flag is the bool "$Active".
/// The constructors throw "!m_pzAttribute.IsNull()" and
/// "m_pzAttribute->GetAttributeType() == AX_CAPTURE".
class KxmCapture : public KxmCameraBase {
 public:
  explicit KxmCapture(KxmAttribute* pzAttribute);
  explicit KxmCapture(const KxmSmartPtr<KxmAttribute>& pzAttribute);
  ~KxmCapture() override;

  static KxmSmartPtr<KxmAttribute> CreateCapture(const KxuRefCountPtr<KxmModelSession>& pzSession,
                                                 int32_t iActiveFlag);
  /// The owner must be given.
  static KxmSmartPtr<KxmAttribute> CreateCapture3(const KxmSmartPtr<KxmElementOwner>& pzOwner3, int32_t iActiveFlag);

  void SetActiveFlag(int32_t iActiveFlag);
  /// False (output unchanged) without "$Active".
  bool GetActiveFlag(int32_t* pbActiveFlag) const;
};

/// Supplied by the caller of the owner change: told before anything moves into
/// a representation whose contents are unloaded, and after its cameras moved.
class KxmUnloadedCompRepHandler {
 public:
  virtual ~KxmUnloadedCompRepHandler() = default;
  virtual void BeforeChange(const KxmSmartPtr<KxmCompRep>& pzCompRep) = 0;
  virtual void AfterChange(const KxmSmartPtr<KxmCompRep>& pzCompRep) = 0;
};

class KxmCameraUtil {
 public:
  /// Moves every camera and capture of the model component that names
  /// components in "$RelElem" into the owner standing for its component (an
  /// assembly's occurrence tree, a part's main representation): a camera naming
  /// several components is first copied once per component; its element
  /// references are rewired for the new owner, its layer filter copied there,
  /// and root folders holding only cameras of one owner go along. False when a
  /// camera refers to an element directly across owners; nothing is undone
  /// then, nor after an exception. The handler may be null only while no
  /// target representation is unloaded ("pzHandler != NULL" otherwise).
  static bool ChangeCameraOwnerFromModelIntoEachComponent(KxuRefCountPtr<KxmModelSession> pzSession,
                                                          KxmUnloadedCompRepHandler* pzHandler);
};

}  // namespace kfc
