// The value of one named property: a 32-bit type (what the payload is and how it
// reacts to a transform or a unit change) and an inline, owned or shared payload.
#pragma once

#include <cstdint>

#include "geometry_core/nf_Surface.h"
#include "geometry_core/nv_Volume.h"
#include "geometry_core/nw_Curve.h"
#include "kfc_utility/KxuRefCountPtr.h"
#include "kfc_utility/KxuString.h"

namespace kfc {

class KxmArchive;
class KxmDefaultPolygonSet;
class KxmHatchingPattern;
class KxmMaterialColor;
class KxmModelSession;
class KxmPropertyContainer;

/// Low 8 bits: the major type (what the payload is). Bits 16 to 31: the sub
/// type (what the numbers mean). Bits 8 to 15 are zero. Type tests compare the
/// major type unless a full type is named.
enum KxmPropertyType : uint32_t {
  KXM_PROPTYPE_UNKNOWN = 0,
  KXM_PROPTYPE_TEXT = 1,
  KXM_PROPTYPE_INTEGER = 2,
  KXM_PROPTYPE_FLOATING_POINT = 3,
  KXM_PROPTYPE_FLOATING_POINT_3 = 4,
  /// Element references live in the element's relations, never in a value.
  KXM_PROPTYPE_REFERENCE = 5,
  KXM_PROPTYPE_TRANSFORMATION = 6,
  KXM_PROPTYPE_BOOL = 7,
  KXM_PROPTYPE_FLOATING_ARRAY = 8,
  KXM_PROPTYPE_COLOR = 9,
  KXM_PROPTYPE_CANCELLED = 10,
  KXM_PROPTYPE_HATCHING_PATTERN = 11,
  KXM_PROPTYPE_CURVE = 12,
  KXM_PROPTYPE_SURFACE = 13,
  KXM_PROPTYPE_POLYGON_SET = 14,
  KXM_PROPTYPE_FLOATING_POINT_2 = 15,
  KXM_PROPTYPE_INTEGER_64 = 16,
  KXM_PROPTYPE_VOLUME_NURBS = 17,
  /// Major types from here to 255 are invalid.
  KXM_PROPTYPE_MAJOR_TYPE_END = 18,

  KXM_PROPTYPE_LENGTH = 0x10003,
  KXM_PROPTYPE_3D_COORD = 0x10004,
  KXM_PROPTYPE_3D_VECTOR = 0x20004,
  KXM_PROPTYPE_2D_COORD_WITH_OFFSET_ARRAY = 0x10008,
  KXM_PROPTYPE_3D_COORD_ARRAY = 0x20008,
  KXM_PROPTYPE_INERTIA_ARRAY = 0x30008,
  KXM_PROPTYPE_2D_VECTOR_ARRAY = 0x40008,
  KXM_PROPTYPE_3D_VECTOR_ARRAY = 0x50008,
  KXM_PROPTYPE_3D_CURVE = 0x1000C,
  KXM_PROPTYPE_2D_COORD = 0x1000F,
  KXM_PROPTYPE_2D_VECTOR = 0x2000F,
};

/// The major type of a full type: its low byte.
constexpr KxmPropertyType GetPropertyMajorType(KxmPropertyType eType) {
  return static_cast<KxmPropertyType>(eType & 0xFFu);
}

/// A full type with its major type at hand.
class KxmEnumPropertyType {
 public:
  constexpr KxmEnumPropertyType(KxmPropertyType eType = KXM_PROPTYPE_UNKNOWN)  // NOLINT: a type converts
      : m_eValue(eType) {}
  constexpr KxmPropertyType GetValue() const { return m_eValue; }
  constexpr KxmPropertyType GetMajorType() const { return GetPropertyMajorType(m_eValue); }
  constexpr bool operator==(const KxmEnumPropertyType& other) const { return m_eValue == other.m_eValue; }

 private:
  KxmPropertyType m_eValue;
};

/// One property value. Payload ownership by major type:
///   TEXT, FLOATING_POINT_2/_3, TRANSFORMATION, HATCHING_PATTERN: owned, copied deeply;
///   FLOATING_ARRAY, CURVE, SURFACE, POLYGON_SET, VOLUME_NURBS: shared with a
///     share count, so copies of a value are cheap; changing operations build a
///     new record and leave the other sharers alone;
///   COLOR: a plain pointer into the process-wide colour table;
///   INTEGER, INTEGER_64, FLOATING_POINT, BOOL: inline.
/// The share count is atomic, and a shared record is never written after it is
/// made: every change builds a new record for the value that changes.
///
/// The meaning code is -1 unless the value sits in a property container, which
/// alone writes it; assignment and every payload operation leave it as it is.
///
/// Failures throw KxuRuntimeError with the failed condition; every operation
/// reports what passes through it under its own name.
class KxmPropertyValue {
 public:
  /// KXM_PROPTYPE_UNKNOWN without payload.
  KxmPropertyValue();
  /// Starts empty, then assigns from other.
  KxmPropertyValue(const KxmPropertyValue& other);
  /// TEXT with a copy of the text.
  explicit KxmPropertyValue(const KxuString& strText);
  /// A narrow text would otherwise become a BOOL value; use a KxuString.
  explicit KxmPropertyValue(const char* acText) = delete;
  /// INTEGER.
  explicit KxmPropertyValue(int32_t iValue);
  /// INTEGER_64.
  explicit KxmPropertyValue(int64_t iValue);
  /// BOOL.
  explicit KxmPropertyValue(bool bValue);
  /// eType of major FLOATING_POINT (plain or KXM_PROPTYPE_LENGTH).
  KxmPropertyValue(double dValue, KxmPropertyType eType);
  /// eType of major FLOATING_POINT_2 (2 doubles), FLOATING_POINT_3 (3) or
  /// TRANSFORMATION (16, row by row); the sub type is kept.
  KxmPropertyValue(const double* adValues, KxmPropertyType eType);
  /// eType of major FLOATING_ARRAY: a new record with a copy of the nCount doubles.
  KxmPropertyValue(const double* adValues, uint32_t nCount, KxmPropertyType eType);
  /// CURVE or KXM_PROPTYPE_3D_CURVE holding a copy of the curve.
  KxmPropertyValue(const NW_CURVE* pzNbs, KxmPropertyType eType);
  /// SURFACE holding a copy of the surface.
  explicit KxmPropertyValue(const NF_SURFACE* pzNbf);
  /// VOLUME_NURBS holding a copy of the volume.
  explicit KxmPropertyValue(const NV_VOLUME* pzNbv);
  /// eType of major POLYGON_SET holding a clone of the set.
  KxmPropertyValue(const KxmDefaultPolygonSet* pzPolygonSet, KxmPropertyType eType);
  /// COLOR pointing at the shared instance; null fails with "pColor != NULL".
  explicit KxmPropertyValue(const KxmMaterialColor* pColor);
  /// HATCHING_PATTERN referring to the pattern's id and session; the pattern
  /// must be attached to a session ("!pHatchingPattern.IsNull() && pHatchingPattern->IsValid()").
  explicit KxmPropertyValue(const KxuRefCountPtr<KxmHatchingPattern>& pHatchingPattern);
  /// The marker of a cancelled property: CANCELLED without payload.
  static KxmPropertyValue MakeCancelled();

  ~KxmPropertyValue();

  /// Releases the own payload and copies other's full type and payload (owned
  /// payloads deeply, shared ones by one more share). The meaning code stays.
  KxmPropertyValue& operator=(const KxmPropertyValue& other);

  /// Releases the payload; the type becomes KXM_PROPTYPE_UNKNOWN.
  void CleanUp();

  int32_t GetMeaningCode() const { return m_iMeaningCode; }
  KxmEnumPropertyType GetEnumPropertyType() const { return KxmEnumPropertyType(m_eType); }
  KxmPropertyType GetPropertyMajorType() const { return kfc::GetPropertyMajorType(m_eType); }

  // Readers. Each checks the major type first and fails with
  // "GetPropertyMajorType() == KXM_PROPTYPE_<type>" on another one.
  bool GetBool() const;
  int32_t GetInteger() const;
  int64_t GetInteger64() const;
  double GetFloatingPoint() const;
  const KxuString& GetText() const;
  /// The 2, 3 or 16 doubles, owned by the value.
  const double* GetFloatingPoint2() const;
  const double* GetFloatingPoint3() const;
  const double* GetTransformation() const;
  /// The shared array and its number of doubles.
  const double* GetFloatingArray() const;
  uint32_t GetFloatingArraySize() const;
  const KxmMaterialColor* GetColor() const;
  /// The shared records; they must not be changed (other values may share them).
  const NW_CURVE* GetCurve() const;
  const NF_SURFACE* GetSurface() const;
  const NV_VOLUME* GetVolumeNurbs() const;
  const KxmDefaultPolygonSet* GetDefaultPolygonSet() const;
  /// Id and session of the referred pattern; 0 and null when none.
  int32_t GetHatchingPatternId() const;
  KxmModelSession* GetHatchingPatternModelSession() const;
  /// The pattern of the stored id in the hatching-pattern container of the
  /// model of the stored session, null for id 0 or an unknown id.
  KxuRefCountPtr<KxmHatchingPattern> GetHatchingPattern() const;

  /// The kind under which archives map material colours
  /// (KxmArchive::MapVoidPointerOfKind), so that a colour reference read back
  /// can only name a colour.
  static const void* GetColorPointerKindForKfcInternalUse();

  /// The share count of a shared payload, 0 for other types.
  int64_t GetShareCountForKfcInternalUse() const;

  // Writers.

  /// Overwrite the doubles in place; each requires its major type.
  void SetFloatingPoint2(const double adValues[2]);
  void SetFloatingPoint3(const double adValues[3]);
  void SetTransformation(const double adMatrix[16]);
  /// A new shared record from the data; the full type stays (so a
  /// KXM_PROPTYPE_3D_CURVE stays one). On failure the value is unchanged.
  void SetCurve(const NW_CURVE* pzNbs);
  void SetDefaultPolygonSet(const KxmDefaultPolygonSet* pzPolygonSet);
  void SetFloatingPointArray(const double* adValues, uint32_t nCount);
  /// A new shared record; the type becomes SURFACE or VOLUME_NURBS.
  void SetSurface(const NF_SURFACE* pzNbf);
  void SetVolumeNurbs(const NV_VOLUME* pzNbv);
  /// The value must be a HATCHING_PATTERN already and the pattern attached to
  /// a session ("!pzHatchingPattern.IsNull() && pzHatchingPattern->IsValid()").
  void SetHatchingPattern(const KxuRefCountPtr<KxmHatchingPattern>& pzHatchingPattern);

  /// Applies the 4 × 4 matrix (row by row, acting on columns (x, y, z, w)) as
  /// the full type says: points with translation, directions without, whole
  /// geometry records by copy; other types stay. dZeroTol is the smallest
  /// accepted homogeneous weight. On failure the value keeps its old payload.
  void TransformProperties(double dZeroTol, const double adMatrix[16]);
  /// Converts lengths by the factor dScale as the full type says (lengths,
  /// points, point arrays, geometry; inertia by dScale^5); other types stay.
  void ScaleToConvertLengthUnitForVizInternalUse(double dZeroTol, double dScale);

  /// Payload records (defined with the value).
  struct FloatingArrayRecord;
  struct SharedRecordHolder;
  struct HatchingPatternReference;

 private:
  friend class KxmPropertyContainer;
  friend KxmArchive& operator>>(KxmArchive& ar, KxmPropertyValue& zValue);
  friend KxmArchive& operator>>(KxmArchive& ar, KxmPropertyContainer& container);

  union Payload {
    KxuString* pTextValue;
    int32_t iIntegerValue;
    int64_t iInteger64Value;
    double dFloatingPointValue;
    uint8_t cBoolValue;
    double* adDoubleValue;  // 2, 3 or 16 doubles
    FloatingArrayRecord* pFloatingArrayValue;
    SharedRecordHolder* pSharedRecordValue;
    const KxmMaterialColor* pColorValue;
    HatchingPatternReference* pHatchingPatternValue;
    void* pNone;
  };

  void RequireMajorType(KxmPropertyType eMajor, const char* acCondition, int32_t iLine) const;
  /// Installs a new payload of type eType after releasing the old one.
  void Install(KxmPropertyType eType, const Payload& zPayload);
  void SetFloatingPointArrayImpl(const double* adValues, uint32_t nCount, KxmPropertyType eType);
  void SetCurveImpl(const NW_CURVE* pzNbs, KxmPropertyType eType);
  void SetSurfaceImpl(const NF_SURFACE* pzNbf);
  void SetVolumeNurbsImpl(const NV_VOLUME* pzNbv);
  void SetDefaultPolygonSetImpl(const KxmDefaultPolygonSet* pzPolygonSet, KxmPropertyType eType);
  /// Takes ownership of a record made aside (a transformed copy).
  void AdoptCurve(NW_CURVE* pzNbs);
  void AdoptSurface(NF_SURFACE* pzNbf);
  void AdoptVolumeNurbs(NV_VOLUME* pzNbv);
  void AdoptDefaultPolygonSet(KxmDefaultPolygonSet* pzPolygonSet);
  void AdoptFloatingArray(FloatingArrayRecord* pzRecord);
  /// Exchanges everything, the meaning code included (used by the container).
  void SwapForKfcInternalUse(KxmPropertyValue& other) noexcept;

  int32_t m_iMeaningCode = -1;
  KxmPropertyType m_eType = KXM_PROPTYPE_UNKNOWN;
  Payload m_zValue;
};

/// Archive form of one value: the full type as a compact count, then the
/// payload by major type. File archives frame CANCELLED, INTEGER_64 and invalid
/// types in sized blocks, so that a reader skips what it does not know.
/// Writing a REFERENCE value fails with "Invalid property type"; a colour not
/// mapped in the archive beforehand fails with "TryToWriteVoidPtr(pVoid)".
KxmArchive& operator<<(KxmArchive& ar, const KxmPropertyValue& zValue);
/// Reads into an empty value. Unknown and newer major types are skipped and
/// leave an empty value; damaged data ends with KxmArchiveException.
KxmArchive& operator>>(KxmArchive& ar, KxmPropertyValue& zValue);

}  // namespace kfc
