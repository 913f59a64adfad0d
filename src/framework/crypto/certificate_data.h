// What the library tells about a certificate: its holder, its authority and its validity.
#pragma once

#include "common/date_time.h"
#include "common/object_list.h"
#include "framework/crypto/ssl_types.h"
#include "platform/certificate.h"

namespace zelt {

class TDadosCertificado {
 public:
  TDadosCertificado() = default;
  // Everything but Tipo. Without a number in the subject, CNPJ comes from the ICP-Brasil alternative names.
  explicit TDadosCertificado(const platform::CertificateData& data);

  void Clear() { *this = {}; }

  const std::string& SubjectName() const { return subject_; }
  void SetSubjectName(std::string_view value);  // derives RazaoSocial and CNPJ
  const std::string& IssuerName() const { return issuer_; }
  void SetIssuerName(std::string_view value);  // derives Certificadora

  static std::string GetCNPJFromSubjectName(std::string_view SubjectName);
  static std::string GetRazaoSocialFromSubjectName(std::string_view SubjectName);
  static std::string GetCertificadoraFromIssuerName(std::string_view SubjectName);

  std::string NumeroSerie;
  std::string RazaoSocial;
  std::string CNPJ;  // or a person's CPF
  std::string Certificadora;
  DateTime DataVenc;
  DateTime DataInicioValidade;
  TSSLTipoCertificado Tipo = TSSLTipoCertificado::tpcDesconhecido;
  std::string ThumbPrint;
  std::string DERBase64;

 private:
  std::string subject_;
  std::string issuer_;
};

using TListaCertificados = TZeltObjectList<TDadosCertificado>;

// The numbers in the ICP-Brasil alternative names; empty when the certificate has no such name.
std::string GetCNPJFromExtensions(const platform::CertificateData& data);
std::string GetCPFFromExtensions(const platform::CertificateData& data);

DateTime LocalTime(platform::Milliseconds utc);  // from a time since 1970

}  // namespace zelt
