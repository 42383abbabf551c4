// Base of the objects that archives refer to by a symbol text rather than by an
// index (components and hatching patterns): the word of the kind, a colon, a postfix.
#pragma once

#include <cstdint>

#include "kfc_utility/KxuString.h"

namespace kfc {

/// A hatching pattern with number 3 has the symbol HatchingPattern:3, the
/// component with id number 7 the symbol Component:7.
class KxmSymbolDefinable {
 public:
  enum SymbolType : int32_t { Component = 0, HatchingPattern = 1 };

  KxmSymbolDefinable() = default;
  KxmSymbolDefinable(const KxmSymbolDefinable&) = default;
  KxmSymbolDefinable& operator=(const KxmSymbolDefinable&) = default;
  virtual ~KxmSymbolDefinable();

  virtual int32_t GetSymbolType() const = 0;
  /// The postfix of a number: its decimal text, in the default encoding.
  virtual KxuString MakeSymbolPostfix(int32_t iNumber) const;
  /// The postfix of the object's own number.
  virtual KxuString OnGetSymbolPostfix() const = 0;

  /// "Component" for 0, "HatchingPattern" for 1, empty for any other type;
  /// in the default encoding.
  static KxuString GetStrigOfSymbolType(int32_t iType);

  /// The object's own symbol: type word, ":", OnGetSymbolPostfix.
  KxuString MakeSymbol() const;
  /// The symbol of any number of the object's kind: type word, ":",
  /// MakeSymbolPostfix. Throws "GetSymbolType() == KxmSymbolDefinable::HatchingPattern
  /// || GetSymbolType() == KxmSymbolDefinable::Component" for another type.
  KxuString MakeHatchingPatternSymbol(int32_t iNumber) const;
};

}  // namespace kfc
