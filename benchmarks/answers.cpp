// The authority's answers that list many things at once, read or masked as the services do. The argument is the
// number of protocols or codes listed.
#include <fmt/core.h>

#include "nfe/nfe_component.h"
#include "nfe/services/csc_service.h"
#include "nfe/services/receipt_messages.h"
#include "workload.h"

namespace zelt {
namespace {

int Listed(const benchmark::State& state) { return static_cast<int>(state.range(0)); }

// The index fills fixed widths, five digits in Id and nProt and eight in chNFe: 7 gives
// ID135260000000007. Five digits last up to 99999, so protocols stay distinct and of equal length
// at both sizes below.
std::string ReceiptAnswer(int protocols) {
  std::string answer = R"(<retConsReciNFe xmlns="http://www.portalfiscal.inf.br/nfe" versao="4.00"><tpAmb>2</tpAmb>)"
                       "<verAplic>SP_NFE_PL009_V4</verAplic><nRec>351000000012345</nRec><cStat>104</cStat>"
                       "<xMotivo>Lote processado</xMotivo><cUF>35</cUF><dhRecbto>2026-03-10T14:30:00-03:00</dhRecbto>";
  for (int i = 0; i < protocols; ++i) {
    answer += fmt::format(
        R"(<protNFe versao="4.00"><infProt Id="ID1352600000{0:05}"><tpAmb>2</tpAmb><verAplic>SP_NFE_PL009_V4</verAplic>)"
        "<chNFe>352603112223330001815500100{0:08}1000000019</chNFe><dhRecbto>2026-03-10T14:30:00-03:00</dhRecbto>"
        "<nProt>1352600000{0:05}</nProt><digVal>vFL68WETQ+mvj1aJAMDx+oVi928=</digVal><cStat>100</cStat>"
        "<xMotivo>Autorizado o uso da NF-e</xMotivo></infProt></protNFe>",
        i);
  }
  return answer + "</retConsReciNFe>";
}

void ReadReceipt(benchmark::State& state) {
  const std::string answer = ReceiptAnswer(Listed(state));
  TRetConsReciDFe receipt;
  for (auto _ : state) {
    receipt.Leitor.Arquivo = answer;
    receipt.LerXML();
    // The same receipt reads the answer again on each pass, so this also fails if protocols pile
    // up instead of being replaced.
    if (receipt.ProtDFe.Count() != Listed(state)) throw std::runtime_error("protocols lost");
  }
}
// main.cpp looks these runs up by name and size, as in ReadReceipt/16000, so the sizes must change
// in both places.
BENCHMARK(ReadReceipt)->Arg(1600)->Arg(16000);

// Codes of the authority's shape: 36 letters and digits, none a part of another.
std::string Code(int number) {
  // Counting from 1 keeps code 0 from being all zeros. Both multipliers are odd, so the products,
  // which wrap at 64 bits, differ for different numbers. Code(0) is
  // 9E3779B97F4A7C15C2B2AE3D27D4EB4F0000.
  const auto n = static_cast<std::uint64_t>(number) + 1;
  return fmt::format("{:016X}{:016X}{:04X}", 0x9E3779B97F4A7C15 * n, 0xC2B2AE3D27D4EB4F * n, number & 0xFFFF);
}

struct CscMasking : TAdministrarCSCNFCe {
  using TAdministrarCSCNFCe::Redacted;
  using TAdministrarCSCNFCe::TAdministrarCSCNFCe;
};

void MaskCodes(benchmark::State& state) {
  TZeltNFe nfe;
  CscMasking service(nfe);
  std::string answer = R"(<retAdmCscNFCe versao="1.00"><tpAmb>2</tpAmb><indOp>1</indOp><cStat>150</cStat>)"
                       "<xMotivo>Consulta realizada: " +
                       Code(0) + "</xMotivo>";
  for (int i = 0; i < Listed(state); ++i) {
    // The code goes into the service's own list as well as into the text, where idCsc counts from
    // 1.
    service.retAdmCSCNFCe.dadosCsc.New().codigoCsc = Code(i);
    answer += fmt::format("<dadosCsc><idCsc>{}</idCsc><codigoCsc>{}</codigoCsc></dadosCsc>", i + 1, Code(i));
  }
  answer += "</retAdmCscNFCe>";
  for (auto _ : state) {
    // Looks for the last code listed, Code(799) in the run of 800. The search is part of the time
    // measured.
    if (service.Redacted(answer).find(Code(Listed(state) - 1)) != std::string::npos) {
      throw std::runtime_error("a code left unmasked");
    }
  }
}
BENCHMARK(MaskCodes)->Arg(800)->Arg(8000);

}  // namespace
}  // namespace zelt
