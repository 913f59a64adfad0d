/*
 * Turns the raw data of a certificate into a record of text and local times. The holder's name and
 * number are cut out of the subject and the authority out of the issuer; when the subject gives no
 * valid number, the alternative names are searched by OID. Text that is not found comes back empty
 * instead of raising an error.
 */
#include "framework/crypto/certificate_data.h"

#include "common/encoding.h"
#include "common/text.h"
#include "common/validator.h"

namespace zelt {
namespace {

constexpr std::string_view kCommonName = "CN=";

// From the common name's value to the end of the distinguished name.
std::string_view FromCommonName(std::string_view name) {
  const std::size_t start = name.find(kCommonName);
  return start == name.npos ? std::string_view() : name.substr(start + kCommonName.size());
}

// "CN=ACME:123,OU=X" with the mark ":" gives "ACME". Without the mark the text ends at the first
// comma, and without a comma it runs to the end, because substr takes npos as its count.
std::string_view CommonNameUpTo(std::string_view name, std::string_view mark) {
  const std::string_view rest = FromCommonName(name);
  return rest.substr(0, rest.find(Contains(rest, mark) ? mark : ","));
}

std::string OtherNamePart(const platform::CertificateData& data, std::string_view oid, std::size_t from,
                          std::size_t count) {
  for (const platform::OtherName& name : data.other_names) {
    if (name.oid == oid) return AnsiParaTexto(Slice(TrimView(name.value), from, count));
  }
  return {};
}

}  // namespace

DateTime LocalTime(platform::Milliseconds utc) {
  return DateTime::FromUnixTime(utc + std::chrono::minutes(platform::CurrentClock().UtcOffsetMinutes()));
}

std::string GetCNPJFromExtensions(const platform::CertificateData& data) {
  return OtherNamePart(data, "2.16.76.1.3.3", 0, 14);
}

std::string GetCPFFromExtensions(const platform::CertificateData& data) {
  return OtherNamePart(data, "2.16.76.1.3.1", 8, 11);  // after the date of birth
}

TDadosCertificado::TDadosCertificado(const platform::CertificateData& data)
    : NumeroSerie(BytesParaHex(data.serial)),
      DataVenc(LocalTime(data.not_after)),
      DataInicioValidade(LocalTime(data.not_before)),
      ThumbPrint(BytesParaHex(data.thumbprint)),
      DERBase64(EncodeBase64(data.der)) {
  SetSubjectName(data.subject);
  SetIssuerName(data.issuer);
  // The subject goes first because its setter overwrites CNPJ; the alternative names only fill a
  // gap, a company's number before a person's.
  if (CNPJ.empty()) CNPJ = GetCNPJFromExtensions(data);
  if (CNPJ.empty()) CNPJ = GetCPFFromExtensions(data);
}

void TDadosCertificado::SetSubjectName(std::string_view value) {
  // An unchanged name returns early, so values put into the public RazaoSocial or CNPJ since then
  // survive.
  if (value == subject_) return;
  subject_ = value;
  RazaoSocial = GetRazaoSocialFromSubjectName(subject_);
  CNPJ = GetCNPJFromSubjectName(subject_);
}

void TDadosCertificado::SetIssuerName(std::string_view value) {
  if (value == issuer_) return;
  issuer_ = value;
  Certificadora = GetCertificadoraFromIssuerName(issuer_);
}

std::string TDadosCertificado::GetCNPJFromSubjectName(std::string_view SubjectName) {
  const std::string_view rest = FromCommonName(SubjectName);
  const std::size_t colon = rest.find(':');
  if (colon == rest.npos) return {};
  // Fourteen characters fit a CNPJ. A CPF is followed by the next part of the name:
  // "12345678901,OU" is reduced to its 11 digits, which are then checked as a CPF.
  const std::string digits = FiltrarDigitos(EsquerdaTexto(rest.substr(colon + 1), 14));
  return CNPJCorreto(digits) || CPFCorreto(digits) ? digits : std::string();
}

std::string TDadosCertificado::GetRazaoSocialFromSubjectName(std::string_view SubjectName) {
  return std::string(CommonNameUpTo(SubjectName, ":"));
}

std::string TDadosCertificado::GetCertificadoraFromIssuerName(std::string_view SubjectName) {
  return Trim(CommonNameUpTo(SubjectName, "RFB"));
}

}  // namespace zelt
