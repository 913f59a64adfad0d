// Checks Brazilian document numbers: CPF, CNPJ, state registration, postal code, barcode and others.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "common/check_digits.h"

namespace zelt {

inline constexpr int kCpfLength = 11;
inline constexpr int kCnpjLength = 14;

enum class TZeltValTipoDocto {
  docCPF,
  docCNPJ,
  docUF,
  docInscEst,
  docNumCheque,
  docPIS,
  docCEP,
  docCartaoCredito,
  docSuframa,
  docGTIN,
  docRenavam,
  docEmail,
  docCNH,
  docPrefixoGTIN,
  docCAEPF,
  docPlacaMercosul,
  docCNS
};

using TZeltValidadorMsg = std::function<void(const std::string& Mensagem)>;

class TZeltValidador {
 public:
  const std::string& Documento() const { return documento_; }
  void SetDocumento(std::string_view documento);

  bool Validar();
  std::string Formatar() const;  // masks the number whether it is valid or not

  const std::string& DoctoValidado() const { return docto_; }  // normalized and padded
  const std::string& MsgErro() const { return msg_erro_; }
  const std::string& DigitoCalculado() const { return digito_; }

  TZeltValTipoDocto TipoDocto = TZeltValTipoDocto::docCPF;
  std::string Complemento;  // the state of a registration or a postal code
  std::string IgnorarChar = "./-";
  bool PermiteVazio = false;
  bool AjustarTamanho = false;  // pad with zeros to the kind's length
  bool ExibeDigitoCorreto = false;
  bool RaiseExcept = false;
  TZeltValidadorMsg OnMsgErro;
  TZeltCalcDigito Modulo;

 private:
  std::string NormalizarDocumento() const;

  // Each check gives its message, empty for a valid number.
  std::string ValidarCPF();
  std::string ValidarCNPJ();
  std::string ValidarUF();
  std::string ValidarIE();
  std::string ValidarNumCheque();
  std::string ValidarPIS();
  std::string ValidarCEP();
  std::string ValidarCartaoCredito();
  std::string ValidarSuframa();
  std::string ValidarGTIN();
  std::string ValidarRenavam();
  std::string ValidarEmail();
  std::string ValidarCNH();
  std::string ValidarPrefixoGTIN();
  std::string ValidarCAEPF();
  std::string ValidarPlaca();
  std::string ValidarCNS();
  bool ValidarCNSDefinitivo();
  bool ValidarCNSProvisorio();

  static std::string CheckState(std::string_view uf);
  void Pad(int length);
  bool HasDigits(int length);
  std::string Digit(std::string_view body);
  std::string TwoDigits(std::size_t body_length);
  std::string CompareDigit(std::string digit, std::string_view stated, std::string_view message,
                           std::string_view label = ".. Dígito calculado: ");

  std::string documento_;
  std::string docto_;
  std::string msg_erro_;
  std::string digito_;
};

// Each gives the failure's message, or the empty text for a valid number.
std::string ConferirDocumento(TZeltValTipoDocto tipo, std::string_view documento, std::string_view complemento = {});
std::string ConferirCPF(std::string_view cpf);
std::string ConferirCNPJ(std::string_view cnpj);
std::string ConferirCNPJouCPF(std::string_view documento);
std::string ConferirIE(std::string_view inscricao, std::string_view uf);
std::string ConferirGTIN(std::string_view gtin);
std::string ConferirPrefixoGTIN(std::string_view gtin);

inline bool CPFCorreto(std::string_view cpf) { return ConferirCPF(cpf).empty(); }
inline bool CNPJCorreto(std::string_view cnpj) { return ConferirCNPJ(cnpj).empty(); }
inline bool CNPJouCPFCorreto(std::string_view documento) { return ConferirCNPJouCPF(documento).empty(); }
inline bool IECorreta(std::string_view inscricao, std::string_view uf) { return ConferirIE(inscricao, uf).empty(); }
inline bool GTINCorreto(std::string_view gtin) { return ConferirGTIN(gtin).empty(); }
inline bool PrefixoGTINCorreto(std::string_view gtin) { return ConferirPrefixoGTIN(gtin).empty(); }

}  // namespace zelt
