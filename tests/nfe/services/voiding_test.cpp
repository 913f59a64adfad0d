/*
 * Voids ranges of invoice numbers at the test authority and checks the signed proof that is
 * written to disk, read back and protected from later answers. The fixture sends a default range
 * of 10 to 20, and its reference to the component's service shows the state left by the last call.
 * The last test needs no authority: it builds request documents directly and compares their
 * identifiers.
 */
#include "common/exceptions.h"
#include "nfe/services/taxpayer_fixture.h"
#include "nfe/services/voiding_service.h"
#include "support/xml_signature.h"

namespace zelt::test {
namespace {

// The characters <, & and the quotes must be escaped in XML and come back unchanged when the proof
// is read.
constexpr char kReason[] = "Falha na numeração <caixa 2> & \"impressão\"";
// The digits are state 35, year 26, the CNPJ, model 55, series 001 and the first and last number
// in nine digits each.
constexpr char kFile[] = "35261122233300018155001000000010000000020-procInutNFe.xml";

class Voiding : public TaxpayerTest {
 protected:
  bool Void(int first = 10, int last = 20, const std::string& reason = kReason) {
    return nfe_.Inutilizar("11.222.333/0001-81", reason, 2026, 1, first, last);
  }

  TNFeInutilizacao& service_ = nfe_.WebServices.Inutilizacao;
};

TEST_F(Voiding, StoresASignedProofThatReadsBack) {
  // The contingency setting must not divert a voiding: the request still arrives at the section of
  // the state, NFe_SP_H.
  settings_.Geral.FormaEmissao = TZeltTipoEmissao::teSVCAN;
  ASSERT_TRUE(Void());
  EXPECT_EQ(service_.cStat, 102);
  EXPECT_EQ(service_.dhRecbto, DateTime::Now());
  EXPECT_EQ(service_.NomeArquivo, folder_ / kFile);
  EXPECT_EQ(authority_.LastRequest().section, "NFe_SP_H");
  EXPECT_EQ(service_.SoapAction, "http://www.portalfiscal.inf.br/nfe/wsdl/NFeInutilizacao4/nfeInutilizacaoNF");
  EXPECT_EQ(StoredNames("352611222333000181*-inu.xml").size(), 2);

  const Bytes proof = ReadFileBytes(folder_ / kFile);
  EXPECT_EQ(proof, service_.XML_ProcInutNFe);
  EXPECT_TRUE(XmlsecVerifies(proof, "infInut"));
  ExpectValid(proof, "procInutNFe_v4.00.xsd");

  TinutNFe read;
  ASSERT_TRUE(read.LerXML(folder_ / kFile));
  EXPECT_EQ(read.ID, service_.ID);
  EXPECT_EQ(read.signature.URI, "#" + read.ID);
  EXPECT_EQ(read.RetInutNFe.nProt, service_.Protocolo);
  EXPECT_EQ(read.RetInutNFe.xJust, kReason);
  EXPECT_EQ(read.nNFFin, 20);
  // Text that is not well formed gives false, not an exception.
  EXPECT_FALSE(read.LerXMLFromString("<inutNFe>"));
}

TEST_F(Voiding, ARepeatedRangeFailsAndLeavesTheFirstProof) {
  Void();
  const Bytes proof = ReadFileBytes(folder_ / kFile);
  EXPECT_TRUE(Contains(ErrorOf([&] { Void(); }), "Já existe pedido de Inutilização"));
  // The refusal can be inspected in the service's XML, but it must not replace the proof on disk.
  EXPECT_TRUE(Contains(service_.XML_ProcInutNFe, "<cStat>563<"));
  EXPECT_EQ(ReadFileBytes(folder_ / kFile), proof);
  // This answer claims success with code 102 but carries neither range nor protocol, so the stored
  // proof has to stay byte for byte the same.
  authority_.Next(Mishap::Document("<retInutNFe><infInut><cStat>102</cStat></infInut></retInutNFe>"));
  Void();
  EXPECT_EQ(ReadFileBytes(folder_ / kFile), proof);

  // The authority registers number 30 but its answer is lost. The second attempt is refused as a
  // repeat, yet it leaves a file with the protocol number.
  authority_.Next(Mishap::DropAfterProcessing());
  EXPECT_THROW(Void(30, 30), EZeltDFeException);
  EXPECT_THROW(Void(30, 30), EZeltDFeException);
  EXPECT_TRUE(Contains(ReadFileBytes(service_.NomeArquivo), "<nProt>" + service_.Protocolo));

  // The range 15 to 25 overlaps 10 to 20 without being equal to it, which has a code of its own,
  // 256 instead of 563.
  EXPECT_THROW(Void(15, 25), EZeltDFeException);
  EXPECT_EQ(service_.cStat, 256);
  EXPECT_EQ(StoredNames("*-procInutNFe.xml").size(), 2);
}

TEST_F(Voiding, AnAnswerForAnotherRangeIsNoSuccess) {
  // The answer is otherwise a success, so it is the comparison of its range with the requested one
  // that must stop it.
  authority_.Next(Mishap::Replace("<nNFFin>20<", "<nNFFin>21<"));
  EXPECT_EQ(ErrorOf([&] { Void(); }), "A resposta da Inutilização não corresponde à faixa solicitada.");
  EXPECT_EQ(service_.cStat, 0);
  EXPECT_TRUE(StoredNames("*-procInutNFe.xml").empty());
}

TEST_F(Voiding, ChecksComeBeforeSendingAndLeaveNoEarlierResult) {
  // The minimum length counts characters after trimming. The second reason would pass if its outer
  // spaces counted, or its bytes, since ã takes two in UTF-8.
  Void(1, 1, " ããããããããããããããã ");
  EXPECT_TRUE(ErrorOf([&] { Void(2, 2, " ãããããããããããããã "); }).ends_with("deve ter no minimo 15 caracteres"));
  EXPECT_EQ(service_.cStat, 0);
  // The joined text is empty only if each of the three fields is.
  EXPECT_EQ(service_.Protocolo + service_.NomeArquivo + service_.XML_ProcInutNFe, "");
  EXPECT_TRUE(ErrorOf([&] { Void(2, 2, " "); }).starts_with("Informar uma Justificativa"));
  EXPECT_EQ(ErrorOf([&] { nfe_.WebServices.Inutiliza(kTestCnpj, kReason, 26, 57, 1, 2, 2); }), "Modelo Inválido: 57");
  const struct {
    int year, series, first, last;
    const char* error;
  } negatives[] = {{-26, 1, 2, 2, "Ano: -26, inválido."},
                   {26, -1, 2, 2, "Série: -1, inválida."},
                   {26, 1, -2, 2, "Número Inicial: -2, inválido."},
                   {26, 1, 2, -3, "Número Final: -3, inválido."}};
  for (const auto& [year, series, first, last, error] : negatives) {
    EXPECT_EQ(ErrorOf([&] { nfe_.WebServices.Inutiliza(kTestCnpj, kReason, year, 55, series, first, last); }), error);
  }
  // The one request is the valid voiding at the start, so the refusals came before sending.
  EXPECT_EQ(authority_.Requests().size(), 1);
}

TEST(VoidingRequest, NamesTheIssuerAndTheYear) {
  // Punctuation is dropped from the issuer and the year is cut to two digits. For state 51 a CPF
  // gets its own element and is padded to 14 digits in the identifier, while for state 35 it stays
  // in the CNPJ element with its 11 digits.
  const struct {
    int state, year;
    const char *issuer, *id, *elements;
  } cases[] = {
      {35, 2024, "12.345.678/0001-95", "ID35241234567800019555001000000010000000020",
       "<ano>24</ano><CNPJ>12345678000195<"},
      {35, 24, "12345678000195", "ID35241234567800019555001000000010000000020", "<ano>24</ano>"},
      {51, 2009, "529.982.247-25", "ID51090005299822472555001000000010000000020", "<ano>09</ano><CPF>52998224725<"},
      {35, 2024, "52998224725", "ID35245299822472555001000000010000000020", "<CNPJ>52998224725<"},
  };
  for (const auto& one : cases) {
    TinutNFe request{
        .cUF = one.state, .ano = one.year, .CNPJ = one.issuer, .modelo = 55, .serie = 1, .nNFIni = 10, .nNFFin = 20};
    // GerarXML also sets the ID, so it has to run before the ID is compared.
    EXPECT_TRUE(Contains(request.GerarXML(), one.elements)) << one.elements;
    EXPECT_EQ(request.ID, one.id);
  }
  // A number that the identifier cannot hold does not put its sign into it.
  TinutNFe negative{
      .cUF = 35, .ano = 2024, .CNPJ = "12345678000195", .modelo = 55, .serie = -1, .nNFIni = -10, .nNFFin = -20};
  EXPECT_TRUE(Contains(negative.GerarXML(), "<serie>-1</serie><nNFIni>-10</nNFIni><nNFFin>-20</nNFFin>"));
  // Each negative number becomes zeros of full width, 3, 9 and 9 digits, which keeps the later
  // parts in their places.
  EXPECT_EQ(negative.ID,
            "ID352412345678000195"
            "55"
            "000"
            "000000000"
            "000000000");
}

}  // namespace
}  // namespace zelt::test
