// The back end of the CAPICOM presets. CAPICOM is not part of Windows, so its rules run over the system's provider:
// the certificate must come from a file or from the store, less is told about it, and a card asks for its own PIN.
#pragma once

#include "framework/crypto/win_crypt.h"

namespace zelt {

class TDFeCapicom : public TDFeWinCrypt {
 public:
  using TDFeWinCrypt::TDFeWinCrypt;

  std::string ClassName() const override { return "TDFeCapicom"; }
  std::string SelecionarCertificado() override;

 protected:
  void LerArquivoPFX() override;
  void ExtrairDadosCertificado() override;

 private:
  // The facade forgets a file's name once it has its bytes; this is how a later load still knows them.
  Bytes file_content_;
};

}  // namespace zelt
