// Writes the seeds of every fuzz target into <directory>/<target>/: archives by
// the data model's own writers, property lines by the attribute's writer, and
// small texts of the text formats. Usage: fuzz_seed_writer <directory>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "kfc_model/KxmAttribute.h"
#include "kfc_model/KxmBrepVolume.h"
#include "kfc_model/KxmCompRep.h"
#include "kfc_model/KxmCompRepScope.h"
#include "kfc_model/KxmComponent.h"
#include "kfc_model/KxmComponentScope.h"
#include "kfc_model/KxmDefaultPolygonSet.h"
#include "kfc_model/KxmGenericRUHList.h"
#include "kfc_model/KxmGlobalFuncs.h"
#include "kfc_model/KxmModel.h"
#include "kfc_model/KxmPolygonSetArchiveWriter.h"
#include "kfc_model/KxmPropertyValue.h"
#include "zuk_env/ax_SwitchValue.h"

namespace fuzz_seed_writer_cpp {

using kfc::KxmSmartPtr;
using Session = kfc::KxuRefCountPtr<kfc::KxmModelSession>;

class SeedDirectory {
 public:
  explicit SeedDirectory(std::filesystem::path zRoot) : m_zRoot(std::move(zRoot)) {}
  void Write(const char* acTarget, const std::string& strName, const std::string& strBytes) const {
    const std::filesystem::path zDir = m_zRoot / acTarget;
    std::filesystem::create_directories(zDir);
    std::ofstream ofs(zDir / strName, std::ios::binary | std::ios::trunc);
    ofs.write(strBytes.data(), static_cast<std::streamsize>(strBytes.size()));
    if (!ofs) throw std::runtime_error("cannot write " + (zDir / strName).string());
  }

 private:
  std::filesystem::path m_zRoot;
};

// The bytes of a file archive (head included) that write stored.
std::string StoreArchive(const Session& pzSession, const std::function<void(kfc::KxmArchive&)>& write) {
  kfc::KxuMemFile zFile(4096);
  {
    kfc::KxmDocArchiveMapper zMapper;
    kfc::KxmArchive ar(&zFile, kfc::KxmArchive::kModeStoring, &zMapper, pzSession->GetObjectFamily(), 2, {}, 4096,
                       true);
    write(ar);
  }
  std::string strBytes(static_cast<std::size_t>(zFile.OnGetLength()), '\0');
  zFile.OnSeek(0, 0);
  if (!strBytes.empty()) zFile.OnRead(strBytes.data(), strBytes.size());
  return strBytes;
}

void SetSomeProperties(kfc::KxmElement& zElement) {
  zElement.SetIntegerProperty("$Color", 7);
  zElement.SetTextProperty("$Name", "bolt");
  const double adXyz[3] = {1.0, -2.5, 3.25};
  zElement.SetProperty(kfc::KxmPropertyKey("Origin"), kfc::KxmPropertyValue(adXyz, kfc::KXM_PROPTYPE_FLOATING_POINT_3));
  const double adArray[4] = {0.5, 1.5, 2.5, 3.5};
  zElement.SetProperty(kfc::KxmPropertyKey("Knots"),
                       kfc::KxmPropertyValue(adArray, 4, kfc::KXM_PROPTYPE_FLOATING_ARRAY));
  zElement.SetProperty(kfc::KxmPropertyKey("Flag"), kfc::KxmPropertyValue(true));
  zElement.SetProperty(kfc::KxmPropertyKey("Big"), kfc::KxmPropertyValue(int64_t{1} << 40));
}

// A component with one boundary representation of nVolumes volumes; with
// bRelate the first volume relates to itself and to the second, holding them.
KxmSmartPtr<kfc::KxmCompRep> BuildModel(const Session& pzSession, int nVolumes, bool bRelate) {
  kfc::KxmObjectFamily* const pzFamily = pzSession->GetObjectFamily();
  const KxmSmartPtr<kfc::KxmComponent> pzComp = pzSession->GetModel()->CreateComponent(1);
  pzComp->SetTextProperty("$Name", "part");
  const KxmSmartPtr<kfc::KxmCompRep> pzRep = kfc::KfxCreateObject<kfc::KxmCompRep>(pzFamily);
  pzRep->SetCompRepTypeName("brep");
  pzComp->GetComponentScope()->AddRepresentation(pzRep);
  std::vector<KxmSmartPtr<kfc::KxmBrepVolume>> vecVolumes;
  for (int i = 0; i < nVolumes; ++i) {
    vecVolumes.push_back(kfc::KfxCreateObject<kfc::KxmBrepVolume>(pzFamily));
    pzRep->GetCompRepScope()->AddChildElement(vecVolumes.back());
    SetSomeProperties(*vecVolumes.back());
  }
  if (bRelate && nVolumes >= 2) {
    const int32_t iCode = vecVolumes[0]->PrepareGruhMeaningCodeFromText("$FuzzSeed");
    vecVolumes[0]->GetGenericRUHList()->MakeRelation(vecVolumes[0], iCode, false, true, nullptr, nullptr, false,
                                                     false);
    vecVolumes[0]->GetGenericRUHList()->MakeRelation(vecVolumes[1], iCode, true, false, nullptr, nullptr, false,
                                                     false);
  }
  return pzRep;
}

void WriteArchiveSeeds(const SeedDirectory& zSeeds) {
  for (const bool bRelate : {false, true}) {
    const Session pzSession = zuk_fuzz::NewSession();
    const KxmSmartPtr<kfc::KxmCompRep> pzRep = BuildModel(pzSession, 2, bRelate);
    const std::string strSuffix = bRelate ? "related" : "plain";
    zSeeds.Write("fuzz_archive_model", "model_" + strSuffix,
                 StoreArchive(pzSession, [&](kfc::KxmArchive& ar) { pzSession->Serialize(ar); }));
    zSeeds.Write("fuzz_archive_element", "representation_" + strSuffix, StoreArchive(pzSession, [&](kfc::KxmArchive& ar) {
                   ar << KxmSmartPtr<kfc::KxmElement>(pzRep.GetPointer());
                 }));
  }
  const Session pzSession = zuk_fuzz::NewSession();
  const KxmSmartPtr<kfc::KxmBrepVolume> pzVolume = kfc::KfxCreateObject<kfc::KxmBrepVolume>(pzSession->GetObjectFamily());
  SetSomeProperties(*pzVolume);
  zSeeds.Write("fuzz_archive_element", "volume", StoreArchive(pzSession, [&](kfc::KxmArchive& ar) {
                 ar << KxmSmartPtr<kfc::KxmElement>(pzVolume.GetPointer());
               }));
  zSeeds.Write("fuzz_archive_property", "volume_properties", StoreArchive(pzSession, [&](kfc::KxmArchive& ar) {
                 static_cast<kfc::KxmPropertyContainer&>(*pzVolume).Serialize(ar);
               }));
  zSeeds.Write("fuzz_archive_model", "empty",
               StoreArchive(pzSession, [&](kfc::KxmArchive& ar) { pzSession->Serialize(ar); }));
}

void WritePolygonSetSeeds(const SeedDirectory& zSeeds) {
  const Session pzSession = zuk_fuzz::NewSession();
  kfc::KxmDefaultPolygonSet zTriangle(kfc::KXM_NORM_VEC_MODE_NO_NORMAL, kfc::KXM_UV_PARAM_MODE_NO_PARAM);
  zTriangle.AddVertex({0, 0, 0});
  zTriangle.AddVertex({1, 0, 0});
  zTriangle.AddVertex({0, 1, 0});
  const int64_t aiCorners[3] = {1, 2, 3};
  zTriangle.AddPolygon(3, aiCorners, nullptr, nullptr);
  zSeeds.Write("fuzz_polygon_set", "triangle", StoreArchive(pzSession, [&](kfc::KxmArchive& ar) { ar << zTriangle; }));

  kfc::KxmDefaultPolygonSet zRich(kfc::KXM_NORM_VEC_MODE_PER_TVERTEX, kfc::KXM_UV_PARAM_MODE_NO_PARAM);
  for (int i = 0; i < 8; ++i) zRich.AddVertex({double(i), double(i * i), -0.5 * i});
  zRich.AddVector({0, 0, 1});
  zRich.AddVector({0, 1, 0});
  const int64_t aiSquare[4] = {1, 2, 3, 4}, aiSquareN[4] = {1, 1, 1, 1};
  const int64_t aiHole[3] = {5, 6, 7}, aiHoleN[3] = {2, 2, 2};
  zRich.AddPolygon(4, aiSquare, aiSquareN, nullptr);
  zRich.AddInnerLoopToLastPolygon(3, aiHole, aiHoleN, nullptr);
  const int64_t aiRun[4] = {1, 2, 3, 4}, aiRunN[4] = {1, 2, 1, 2};
  zRich.AddTriStrip(2, aiRun, aiRunN);
  zRich.AddTriFan(2, aiRun, aiRunN);
  zRich.AddPolygonGroup({1, 2});
  zSeeds.Write("fuzz_polygon_set", "loops_strips_fans_groups",
               StoreArchive(pzSession, [&](kfc::KxmArchive& ar) { ar << zRich; }));
}

void WriteAttributeSeeds(const SeedDirectory& zSeeds) {
  const Session pzSession = zuk_fuzz::NewSession();
  const KxmSmartPtr<kfc::KxmAttribute> pzAttr = kfc::KfxCreateObject<kfc::KxmAttribute>(pzSession->GetObjectFamily());
  pzAttr->SetAttributeType(7);
  pzAttr->AddYrf2Property("POSI", "1 2 3", 1);
  pzAttr->AddYrf2Property("KEY_OF_20_CHARACTERS", std::string(200, 'x').c_str(), 1);
  pzAttr->AddYrf2Property("NOTE", "first line\nsecond line", 0);
  std::vector<std::string> vecLines;
  pzAttr->GetAllYrf2PropertyAsYrf2DataFormat(&vecLines);
  for (const uint8_t iType : {uint8_t{7}, uint8_t{1}}) {
    std::string strBytes(1, static_cast<char>(iType));
    for (const std::string& strLine : vecLines) strBytes += strLine + "\n";
    zSeeds.Write("fuzz_attribute_property_lines", "type_" + std::to_string(iType), strBytes);
  }
}

void WriteEnvironmentSeeds(const SeedDirectory& zSeeds) {
  std::string strSwitches;
  for (int32_t i = 0; i < ax_GetSwitchCount(); i += 7) {
    const char* const acName = ax_GetSwitchName(i);
    if (acName != nullptr && acName[0] != '\0') strSwitches += std::string(acName) + "=" + std::to_string(i % 4) + "\n";
  }
  zSeeds.Write("fuzz_environment", "switches", strSwitches);
  zSeeds.Write("fuzz_environment", "locked",
               "HEAL_CASUAL=4\nALLOW_FIT_VERTEX=1\nFORCE_FIT_VERTEX=2\nFORCE_MERGE_SHORT_CURVE=258\n"
               "DEVIDE_CREASE_CRV=1\nWRITE_OLD_FILE=1\nWRITE_OLD_FILE_REV=3\n");
  zSeeds.Write("fuzz_environment", "tolerances",
               "HOX_RELATIVE_MERGE_TOL_SCALE=0.001\nHOX_RELATIVE_MERGE_TOL_MAX_FACE=1e-2\n"
               "HOX_RELATIVE_MERGE_TOL_MAX_EDGE=abc\nHOX_MAX_PNT_FOR_CHECK_SELF_INT_SURF=5000\n"
               "HOX_TOL_MAX_VERTEX_MOVE=0.5\nHOX_TOL_DEGEN_SURF=-1\nHOX_LENGTH_FOR_DIVIDE_EDGE=99999999999\n"
               "HOX_TOL_FOR_CALCULATE_UV3D=1e-6\nHOX_ANGLE_LIMIT_TO_DIVIDE_REVOLUTION=3.14\n");
  zSeeds.Write("fuzz_environment", "threads", "HOX_ZUK_NUM_THREADS=4\n");
}

void WriteTextSeeds(const SeedDirectory& zSeeds) {
  zSeeds.Write("fuzz_csv", "quoted", "a,\"b,c\",\"d\"\"e\"\r\n1,2,3\n\"multi\nline\",x");
  zSeeds.Write("fuzz_config_file", "sections",
               "Main\nkey\n# comment\nkey=before\n[Main]\nkey=value  \nother=1\n[Main]\nkey=second\n[Else]\nkey=3\n");
  zSeeds.Write("fuzz_message_format", "messages",
               "1001,Face %ld is not closed.\n    ,continued here\n1002,Edge %ld is too short: %g\n"
               "2000,last\n");
  zSeeds.Write("fuzz_debug_history", "adds_and_removals", "Add 1 10 Add 2 0 Remove 1 0 Add 3 100\n");
  zSeeds.Write("fuzz_quillet_arguments", "usual", "-p104171\n-ocheck.prm\n");
  zSeeds.Write("fuzz_quillet_arguments", "failing", "-p\n-o\n-x\n");
  std::string strSteps;
  for (int i = 0; i < 64; ++i) strSteps.push_back(static_cast<char>(i * 37 + 11));
  zSeeds.Write("fuzz_file_container", "steps", strSteps);
}

}  // namespace fuzz_seed_writer_cpp

int main(int argc, char** argv) {
  using namespace fuzz_seed_writer_cpp;
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <seed directory>\n", argv[0]);
    return 2;
  }
  try {
    const SeedDirectory zSeeds(argv[1]);
    WriteArchiveSeeds(zSeeds);
    WritePolygonSetSeeds(zSeeds);
    WriteAttributeSeeds(zSeeds);
    WriteEnvironmentSeeds(zSeeds);
    WriteTextSeeds(zSeeds);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "fuzz_seed_writer: %s\n", e.what());
    return 1;
  } catch (...) {
    std::fprintf(stderr, "fuzz_seed_writer: failed\n");
    return 1;
  }
  return 0;
}
