/*
 * Limits the Windows back end to certificates from the store or from a file. The bytes read from a
 * file are remembered, so that filling the record can refuse PFX bytes that differ from them; the
 * record is then cut down.
 */
#include "framework/crypto/capicom.h"

#include "common/text.h"
#include "framework/crypto/dfe_ssl.h"

namespace zelt {

std::string TDFeCapicom::SelecionarCertificado() {
  return ChooseAndLoad("Certificado(s) Digital(is) disponível(is)",
                       "Selecione o Certificado Digital para uso no aplicativo");
}

void TDFeCapicom::LerArquivoPFX() {
  TDFeWinCrypt::LerArquivoPFX();
  file_content_ = ssl_.DadosPFX();
}

void TDFeCapicom::ExtrairDadosCertificado() {
  if (!certificate_ || (ssl_.NumeroSerie().empty() && ssl_.DadosPFX() != file_content_)) ThrowNotLoaded();
  const platform::CertificateData& data = certificate_->Data();
  TDadosCertificado& record = DadosCertificado = TDadosCertificado(data);
  record.ThumbPrint.clear();
  record.DERBase64.clear();
  // The record may hold a CPF from the alternative names; without a number in the subject, only
  // their CNPJ is kept, or nothing.
  if (TDadosCertificado::GetCNPJFromSubjectName(data.subject).empty()) {
    record.CNPJ = FiltrarDigitos(GetCNPJFromExtensions(data));
  }
  const bool on_card = certificate_->Key() == platform::KeyKind::kHardware;
  record.Tipo = on_card ? TSSLTipoCertificado::tpcA3 : TSSLTipoCertificado::tpcA1;
}

}  // namespace zelt
