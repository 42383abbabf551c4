// A shared, immutable material colour: one definition of one of five kinds,
// from a plain RGB triple to four RGBA groups with an exponent.
#pragma once

#include <cstdint>
#include <string>

namespace kfc {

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

}  // namespace kfc
