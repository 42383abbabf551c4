// The XML module: programs start without Xerces-C, the first guard loads it and
// XML reads afterwards, every platform start is matched by one end, and a parse
// never reaches out for an external DTD or entity.
#include "zuk_yrf3/KelXmlModule.h"

#include <arpa/inet.h>
#include <elf.h>
#include <link.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "support/ScratchDir.h"
#include "zuk_yrf3/KelXmlParserInitializer.h"

namespace KelXmlModule_test {

using zuk::KelXmlParserInitializer;

// The shared libraries the running program names itself, before any dlopen.
std::vector<std::string> ProgramNeeds() {
  std::vector<std::string> vec;
  dl_iterate_phdr(
      [](dl_phdr_info* pzInfo, size_t, void* pData) -> int {
        const ElfW(Dyn)* pzDyn = nullptr;
        for (int i = 0; i < pzInfo->dlpi_phnum; ++i)
          if (pzInfo->dlpi_phdr[i].p_type == PT_DYNAMIC)
            pzDyn = reinterpret_cast<const ElfW(Dyn)*>(pzInfo->dlpi_addr + pzInfo->dlpi_phdr[i].p_vaddr);
        if (pzDyn == nullptr) return 1;
        const char* acStrings = nullptr;
        for (const ElfW(Dyn)* d = pzDyn; d->d_tag != DT_NULL; ++d)
          if (d->d_tag == DT_STRTAB) acStrings = reinterpret_cast<const char*>(d->d_un.d_ptr);
        for (const ElfW(Dyn)* d = pzDyn; d->d_tag != DT_NULL; ++d)
          if (d->d_tag == DT_NEEDED && acStrings != nullptr)
            static_cast<std::vector<std::string>*>(pData)->push_back(acStrings + d->d_un.d_val);
        return 1;  // the program comes first: stop there
      },
      &vec);
  return vec;
}

void WriteFile(const std::string& strPath, const std::string& strText) {
  std::ofstream(strPath, std::ios::binary) << strText;
}

TEST(KelXmlModule, ProgramsLinkNoXmlLibraryAtStartUp) {
  const std::vector<std::string> vecNeed = ProgramNeeds();
  ASSERT_FALSE(vecNeed.empty());
  for (const std::string& strLib : vecNeed) EXPECT_EQ(strLib.find("xerces"), std::string::npos) << strLib;
}

TEST(KelXmlModule, XmlReadsAfterStartUpAndEachStartHasOneEnd) {
  test::ScratchDir zDir;
  WriteFile(zDir / "good.xml", "<?xml version=\"1.0\"?><a x=\"1\"><b/>text</a>");
  WriteFile(zDir / "bad.xml", "<a><b></a>");
  const zuk::KelXmlPlatformCounts zBefore = zuk::KelGetXmlPlatformCounts();
  EXPECT_EQ(zuk::KelXmlCheckFile((zDir / "good.xml").c_str(), nullptr), 2) << "no platform yet";
  {
    const KelXmlParserInitializer zGuard;
    const KelXmlParserInitializer zNested;
    std::string strMessage;
    EXPECT_EQ(zuk::KelXmlCheckFile((zDir / "good.xml").c_str(), &strMessage), 0) << strMessage;
    EXPECT_EQ(zuk::KelXmlCheckFile((zDir / "bad.xml").c_str(), &strMessage), 1);
    EXPECT_FALSE(strMessage.empty());
    EXPECT_EQ(zuk::KelXmlCheckFile((zDir / "missing.xml").c_str(), &strMessage), 1);
    EXPECT_EQ(zuk::KelXmlCheckFile(nullptr, &strMessage), 1);
  }
  const zuk::KelXmlPlatformCounts zAfter = zuk::KelGetXmlPlatformCounts();
  EXPECT_EQ(zAfter.nInitialize - zBefore.nInitialize, 2);
  EXPECT_EQ(zAfter.nTerminate - zBefore.nTerminate, 2);
  EXPECT_FALSE(zuk::KelXmlPlatformIsInitialized());
  {
    const KelXmlParserInitializer zAgain;  // a second start in the same process
    EXPECT_EQ(zuk::KelXmlCheckFile((zDir / "good.xml").c_str(), nullptr), 0);
  }
  EXPECT_EQ(zuk::KelGetXmlPlatformCounts().nTerminate - zBefore.nTerminate, 3);
}

// A loopback listener that counts the connections made to it and closes each
// at once, so a parser that did try to fetch fails fast instead of waiting.
class Listener {
 public:
  Listener() {
    m_iSocket = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in zAddr{};
    zAddr.sin_family = AF_INET;
    zAddr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t nAddr = sizeof(zAddr);
    if (m_iSocket < 0 || bind(m_iSocket, reinterpret_cast<sockaddr*>(&zAddr), sizeof(zAddr)) != 0 ||
        listen(m_iSocket, 8) != 0 || getsockname(m_iSocket, reinterpret_cast<sockaddr*>(&zAddr), &nAddr) != 0) {
      ADD_FAILURE() << "cannot listen on the loopback interface";
      return;
    }
    m_iPort = ntohs(zAddr.sin_port);
    m_zThread = std::thread([this] {
      while (!m_bStop.load()) {
        pollfd zPoll{m_iSocket, POLLIN, 0};
        if (poll(&zPoll, 1, 20) <= 0) continue;
        const int iConnection = accept(m_iSocket, nullptr, nullptr);
        if (iConnection < 0) continue;
        m_nConnections.fetch_add(1);
        close(iConnection);
      }
    });
  }
  ~Listener() {
    m_bStop.store(true);
    if (m_zThread.joinable()) m_zThread.join();
    if (m_iSocket >= 0) close(m_iSocket);
  }
  int Port() const { return m_iPort; }
  int Connections() const { return m_nConnections.load(); }

 private:
  int m_iSocket = -1;
  int m_iPort = 0;
  std::atomic<bool> m_bStop{false};
  std::atomic<int> m_nConnections{0};
  std::thread m_zThread;
};

TEST(KelXmlModule, ExternalDtdAndEntitiesAreNeverFetched) {
  Listener zListener;
  ASSERT_NE(zListener.Port(), 0);
  const std::string strUrl = "http://127.0.0.1:" + std::to_string(zListener.Port());
  test::ScratchDir zDir;
  struct Case {
    const char* acWhat;
    std::string strText;
  };
  const Case aCase[] = {
      {"remote DTD", "<!DOCTYPE a SYSTEM \"" + strUrl + "/x.dtd\"><a/>"},
      {"remote entity", "<!DOCTYPE a [<!ENTITY e SYSTEM \"" + strUrl + "/e.xml\">]><a>&e;</a>"},
      {"remote parameter entity", "<!DOCTYPE a [<!ENTITY % p SYSTEM \"" + strUrl + "/p.dtd\"> %p;]><a/>"},
  };
  const KelXmlParserInitializer zGuard;
  for (const Case& k : aCase) {
    SCOPED_TRACE(k.acWhat);
    const std::string strPath = zDir / "doc.xml";
    WriteFile(strPath, "<?xml version=\"1.0\"?>" + k.strText);
    std::string strMessage;
    // Read as if the reference were empty: the document stays well-formed.
    EXPECT_EQ(zuk::KelXmlCheckFile(strPath.c_str(), &strMessage), 0) << strMessage;
  }
  EXPECT_EQ(zListener.Connections(), 0);
}

}  // namespace KelXmlModule_test
