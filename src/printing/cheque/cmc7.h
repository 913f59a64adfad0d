// The CMC7 band of a Brazilian cheque: "<00123451<0180001235>500012345674:".
#pragma once

#include <string>
#include <string_view>

namespace zelt {

struct CMC7Fields {
  std::string CMC7Bloco1, CMC7Bloco2, CMC7Bloco3;
  std::string Banco, Agencia, Comp, Numero, Conta;
  char Tipificacao = ' ';
  char DvCCT = ' ', DvBcoAg = ' ', DvCMC7 = ' ';  // the band's own check digits
  int C1 = 0, C2 = 0, C3 = 0;                     // those printed at the head of the cheque
};

class TZeltCMC7 {
 public:
  const std::string& CMC7() const { return cmc7_; }
  const CMC7Fields& Fields() const { return fields_; }

  // A band that is not valid throws, and like an empty one leaves everything cleared.
  void SetCMC7(std::string_view banda);
  void MontaCMC7(std::string_view banco, std::string_view agencia, std::string_view conta, std::string_view nr_cheque,
                 std::string_view camara_compensacao, std::string_view tipificacao = "5");
  void MontaCMC7(std::string_view bloco1, std::string_view bloco2, std::string_view bloco3);

 private:
  std::string cmc7_;
  CMC7Fields fields_;
};

}  // namespace zelt
