// An authorized invoice is never lost, whatever happens to the line, the disk or the library itself.
#include <future>
#include <thread>

#include "common/files.h"
#include "common/xml_text.h"
#include "host_fixture.h"
#include "support/xml_signature.h"
#ifndef _WIN32
#include "support/file_size_limit.h"
#endif

namespace zelt::test {
namespace {

class Faults : public Host {
 protected:
  // Of a new NFC-e, signed and stored.
  std::string SignedKey() {
    NewSale(65);
    Require(api, api.Assinar());
    return FieldsOf(api.GetRetorno()).at(4);
  }

  // The fault comes once the authority has authorized, and before its answer arrives.
  bool SendWith(const std::function<void()>& fault) {
    authority.Next(Mishap::Edit([fault](std::string answer) {
      fault();
      return answer;
    }));
    return api.Enviar(1, false, false);
  }

  void ExpectProtocolInHand(const std::string& key) {
    const Strings outcome = FieldsOf(api.GetRetorno());
    EXPECT_EQ(outcome.at(0), "100");
    EXPECT_EQ(outcome.at(2), authority.ProtocolOf(key));
  }

  void ExpectRecovery(const std::string& key) {
    ASSERT_EQ(api.ConsultarProcNFe(), -1) << LastError();
    ExpectProtocolInHand(key);
    const Bytes stored = ReadFileBytes(StoredFile(key));
    EXPECT_EQ(ExtrairTagXml(stored, "nProt"), authority.ProtocolOf(key));
    EXPECT_TRUE(XmlsecVerifies(stored));
  }
};

TEST_F(Faults, AConnectionDroppedAfterAuthorization) {
  const std::string key = SignedKey();
  authority.Next(Mishap::DropAfterProcessing());
  EXPECT_FALSE(api.Enviar(1, false, false));
  EXPECT_EQ(FieldsOf(api.GetRetorno()).at(2), "");
  ExpectRecovery(key);
}

// Permissions would not stop root, so a file takes the folder's place.
TEST_F(Faults, AFolderThatCannotBeWritten) {
  const std::string key = SignedKey(), folder = till.folder / "NFe", aside = till.folder / "de lado";
  EXPECT_FALSE(SendWith([&] {
    platform::RenameFile(folder, aside);
    till.folder.Write("NFe", "x");
  }));
  EXPECT_TRUE(Contains(LastError(), "criar a pasta") && Contains(LastError(), folder)) << LastError();
  ExpectProtocolInHand(key);

  platform::RemoveFile(folder);
  platform::RenameFile(aside, folder);
  ExpectRecovery(key);
}

#ifndef _WIN32
TEST_F(Faults, AFullDisk) {
  const std::string key = SignedKey(), file = StoredFile(key);
  const Bytes signed_xml = ReadFileBytes(file);
  std::optional<FileSizeLimit> full(100);
  const bool sent_unstored = api.Enviar(1, false, false);
  full.reset();
  EXPECT_FALSE(sent_unstored);
  EXPECT_EQ(authority.ProtocolOf(key), "");  // what cannot be stored is not sent

  const bool sent = SendWith([&] { full.emplace(100); });
  full.reset();
  EXPECT_FALSE(sent);
  EXPECT_TRUE(Contains(LastError(), "Erro ao salvar.") && Contains(LastError(), "File too large")) << LastError();
  ExpectProtocolInHand(key);
  EXPECT_EQ(ReadFileBytes(file), signed_xml);
  EXPECT_EQ(ListarArquivos(file + '*'), Strings{file});
  ExpectRecovery(key);
}
#endif

// OpenSSL and libxml2 leave handlers that run when a thread ends, so a thread that has used the library ends while it
// is unloaded.
TEST_F(Faults, UnloadingTheLibraryAndLoadingItAgain) {
  std::string key;
  std::promise<void> used, unloaded;
  std::thread cashier([&] {
    EXPECT_NO_THROW(key = Issue(65).key);
    EXPECT_STREQ(api.SalvarDANFE(HostText(till.folder / "cupão.pdf")), "OK");
    used.set_value();
    unloaded.get_future().wait();
  });
  used.get_future().wait();
  ReloadLibrary([&] {
    unloaded.set_value();
    cashier.join();
  });
  ExpectProtocolInHand(key);  // it is the same instance, so that reloading piles nothing up
  ExpectProtocolInHand(Issue(55).key);
}

}  // namespace
}  // namespace zelt::test
