// The process-wide table of material colours: one shared instance per distinct
// colour, found again within 1e-12 per value, ordered by the colour's hash key.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "kfc_model/KxmMaterialColor.h"

namespace kfc {

/// Owned by the library singleton. Values are normalised into their ranges
/// (0 to 1, the exponents 0 to 128) before the look-up. Instances the table
/// made live until the table goes, even after RemoveColorFromTable, so that
/// the properties that still point at them stay valid. Look-ups and
/// insertions take no lock.
class KxmMaterialColorContainer {
 public:
  KxmMaterialColorContainer();
  KxmMaterialColorContainer(const KxmMaterialColorContainer&) = delete;
  KxmMaterialColorContainer& operator=(const KxmMaterialColorContainer&) = delete;
  virtual ~KxmMaterialColorContainer();

  const KxmMaterialColor* GetInstanceForRGB(double dRed, double dGreen, double dBlue);
  const KxmMaterialColor* GetInstanceForAlpha(double dAlpha);
  const KxmMaterialColor* GetInstanceForRGBA(double dRed, double dGreen, double dBlue, double dAlpha);
  /// Base RGBA, four strengths, exponent.
  const KxmMaterialColor* GetInstanceForMaterialStrength(const double adValue[9]);
  /// Four RGBA groups, exponent.
  const KxmMaterialColor* GetInstanceForMaterialRGBA(const double adValue[17]);
  /// By the definition's kind; null for another kind. Throws "NULL input".
  const KxmMaterialColor* GetInstanceFor(const KxmMaterialColorDefinition* pzDefinition);
  /// Parses GetDefinitionAsText's form ("<kind>:<values>"); null for an unknown
  /// kind. Throws "strValue.size() < sizeof(acBuffer)" (427 characters or
  /// more), "pcEndOfHeader != NULL" (no colon) and "nRead == NUM_VALUE_RGB" and
  /// its siblings when too few values follow.
  const KxmMaterialColor* GetInstanceByText(const std::string& strValue);

  /// The number of colours; with a vector, it is refilled with them in key order.
  int32_t GetAllInstance(std::vector<const KxmMaterialColor*>* pvecColors) const;
  /// Enters the colour under its hash key, after those of the same key. A
  /// colour the table did not make stays its caller's to keep alive.
  void InsertColorInTable(const KxmMaterialColor* pzColor);
  /// 0: the entry of this very instance was erased; 2: the colour's kind is
  /// unknown; 3: no entry holds it.
  int32_t RemoveColorFromTable(const KxmMaterialColor* pzColor);

 private:
  const KxmMaterialColor* GetInstanceForNormalized(const KxmMaterialColorDefinition& zDefinition);

  std::multimap<double, const KxmMaterialColor*> m_mapColors;
  std::vector<std::unique_ptr<KxmMaterialColor>> m_vecOwnedColors;
};

}  // namespace kfc
