// A shop's machine, made ready for the loaded library: a current folder with the schemas, the certificate in the
// system's store, and an address table that leads to the test authority.
//
// The library reads that table once, from beside the program. So a process has one till, and its program a folder of
// its own.
#pragma once

#include <memory>

#include "support/authority/authority.h"
#include "support/host/library.h"
#include "support/temp_folder.h"

namespace zelt::test {

class Till {
 public:
  explicit Till(AuthorityOptions options = {});
  ~Till();

  // Inicializar for São Paulo's test environment, and the certificate's password.
  void StartInvoice() const;

  const Library& library = LoadedLibrary();
  TempFolder folder;
  Authority authority;

 private:
  std::shared_ptr<void> certificate_;
};

// Puts the client certificate into the system's store until the result goes. A file may be kept in the folder.
std::shared_ptr<void> InstallCertificate(const TempFolder& folder);

}  // namespace zelt::test
