// Marks that travel with an element as attributes of a chosen type: the
// presence of such an attribute is the mark.
#pragma once

/// Static operations on marker attributes. Failures throw a runtime error
/// naming the failed call, after a log line under the operation's name.
class KelElementMarkerAttr {
 public:
  /// True when at least one attribute of type iAttrType is related to pElement.
  static bool IsMarkedElement(void* pElement, int iAttrType);
};
