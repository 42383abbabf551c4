// A shared, immutable material colour: one definition of one of five kinds,
// from a plain RGB triple to four RGBA groups with an exponent.
#pragma once

#include <cstdint>
#include <string>

namespace kfc {

class KxmArchive;

/// Kind 1 RGB (3 values), 2 alpha (1), 3 RGBA (4), 4 material strength (9),
/// 5 material RGBA (17); only the values of the kind count. Any other kind
/// stands for no colour.
struct KxmMaterialColorDefinition {
  int32_t iType;
  double adValue[17];
};

/// Instances are made and owned by the process-wide colour table, never changed
/// after creation; property values and sessions hold plain pointers to them.
class KxmMaterialColor {
 public:
  explicit KxmMaterialColor(const KxmMaterialColorDefinition& zDefinition);
  KxmMaterialColor(const KxmMaterialColor&) = delete;
  KxmMaterialColor& operator=(const KxmMaterialColor&) = delete;
  virtual ~KxmMaterialColor();

  const KxmMaterialColorDefinition& GetDefinition() const { return m_zDefinition; }
  /// "<kind>:" and then each value of the kind as "%.17G " (so the text ends
  /// with a space), e.g. "1:1 0.5 0 "; empty for another kind.
  std::string GetDefinitionAsText() const;

 private:
  KxmMaterialColorDefinition m_zDefinition;
};

/// The number of values of a kind (3, 1, 4, 9 or 17), 0 for any other kind.
int32_t KfxGetMaterialColorValueCount(int32_t iType);
/// The key the colour table orders by: the sum of the kind's values plus
/// 0, 4, 6, 11 or 21 for kinds 1 to 5; -1 for any other kind.
double KfxGetMaterialColorHashKey(const KxmMaterialColorDefinition* pzDefinition);
/// Same kind (1 to 5) and every value of it within 1e-12.
bool KfxIsEqualMaterialColor(const KxmMaterialColorDefinition* pzLeft, const KxmMaterialColorDefinition* pzRight);
/// Both alpha or RGBA colours whose alphas lie within 1e-12.
bool KfxIsEqualMaterialColorAlpha(const KxmMaterialColorDefinition* pzLeft, const KxmMaterialColorDefinition* pzRight);
/// Both RGB or RGBA colours whose red, green and blue each lie within 1e-12.
bool KfxIsEqualRgbColor(const KxmMaterialColorDefinition* pzLeft, const KxmMaterialColorDefinition* pzRight);
/// Storing writes the kind as a compact count and then the kind's values as
/// doubles; loading reads the same into zDefinition (the other values become 0).
/// A loaded kind outside 1 to 5 fails with "nValues > 0", as no colour of it
/// can be made.
void KfxSerializeMaterialColorDefinition(KxmArchive& ar, KxmMaterialColorDefinition& zDefinition);

}  // namespace kfc
