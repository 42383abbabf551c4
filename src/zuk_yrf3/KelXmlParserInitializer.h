// Guard that keeps the Xerces-C platform initialised while an XML reader or
// writer works; each guard terminates only the initialisation it made itself.
#pragma once

namespace zuk {

/// Xerces-C counts nested initialisations, so guards nest without a count of
/// their own. Not thread-safe as a whole: XML is read and written by one thread
/// at a time.
class KelXmlParserInitializer {
 public:
  /// Initialises the platform.
  KelXmlParserInitializer();
  /// Initialises the platform only when asked (the model record's guard starts idle).
  explicit KelXmlParserInitializer(bool bInitialize);
  /// Starts idle and initialises when the source holds an initialisation.
  KelXmlParserInitializer(const KelXmlParserInitializer& zOther);
  /// Takes the source's state: initialises or terminates this guard to match.
  KelXmlParserInitializer& operator=(const KelXmlParserInitializer& zOther);
  /// Terminates what this guard initialised; never throws.
  ~KelXmlParserInitializer();

  /// Does nothing when already initialised. A parser failure is reported with
  /// its message and thrown as KxuRuntimeErrorWithMsg "XMLPlatformUtils::Initialize".
  void Initialize();
  /// Does nothing unless this guard initialised the platform.
  void Terminate();
  bool IsInitialized() const { return m_bInitialized; }

 private:
  bool m_bInitialized = false;
};

}  // namespace zuk
