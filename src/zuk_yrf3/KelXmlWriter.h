// The XML model writer's text tests shared by its element writers; for now the
// test whether a text must be coded before it goes into the mark-up.
#pragma once

namespace zuk {

/// The XML model writer. Only the text test its element writers need so far.
class KelXmlWriter {
 public:
  /// True when any byte of acText is neither TAB, LF nor printable ASCII
  /// (0x20 to 0x7E). The empty text and a null text need no coding.
  static bool IsNeedEncode(const char* acText);
};

}  // namespace zuk
