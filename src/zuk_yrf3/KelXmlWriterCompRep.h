// The writer of a component representation in the XML model: for now the name
// and path of the member file that holds a representation beside the main file.
#pragma once

#include <string>

#include "kfc_model/KxmCompRep.h"
#include "kfc_model/KxmSmartPtr.h"

namespace zuk {

/// The default representation writer of the XML model writer and the base of
/// the B-rep and polygon writers. Only its member-file naming so far.
class KelXmlWriterCompRep {
 public:
  /// Name (file id) and full path of the member file of pzRep beside the main
  /// document strMainFilePath (the writer's main file path). The base name is
  /// the main file's name without extension; "Rep" for "CommonMain.rep_xml";
  /// "temp<process id><session address>" when that name would need coding.
  /// Either output may be null; both stay unchanged on failure. The limits of
  /// MakeSubFleNameForCompRep apply.
  static void MakeSubFileName(const std::string& strMainFilePath, const kfc::KxmSmartPtr<kfc::KxmCompRep>& pzRep,
                              const char* acExtension, std::string* pstrFileId, std::string* pstrPath);
  /// MakeSubFleNameForCompRep.
  static std::string MakeSubFleNameImpl(const kfc::KxmSmartPtr<kfc::KxmCompRep>& pzRep, const char* acBaseName,
                                        const char* acFileExtension);
  /// acBaseName "c" owner component id "r" representation id acFileExtension.
  /// Throws "!pRep.IsNull()", "pcBaseName != 0", "pcFileExtension != 0", and
  /// "File name is too long." (base name and extension 260 bytes or more) or
  /// "Created file name is too long." (the name 260 bytes or more).
  static std::string MakeSubFleNameForCompRep(const kfc::KxmSmartPtr<kfc::KxmCompRep>& pzRep, const char* acBaseName,
                                              const char* acFileExtension);
};

}  // namespace zuk
