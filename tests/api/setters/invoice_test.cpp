/*
 * Calls the setters directly and checks what their arguments leave in the invoice and in the
 * settings. Call fills an argument that the test does not name with its own position, so an
 * expected row such as "1 2 3" reads as a list of argument positions, and two swapped arguments
 * show up as swapped numbers. Where a position would not be a valid value, the test gives a
 * replacement by number. A refused argument makes the setter return false, and LastError then
 * equals the text that Invalid builds from the argument's name and value.
 */
#include <functional>

#include "common/encoding.h"
#include "platform/process.h"
#include "setters_fixture.h"
#include "support/fake_clock.h"

namespace zelt::test {
namespace {

// Supplies the arguments of Identificador that need a real code or date, where the position alone
// would not do. The caller's changes win over these values: {4, "55"} replaces the model 65.
Given Identification(Given changes = {}) {
  // clang-format off
  return With(changes, {{3, "1"}, {4, "65"}, {7, "0"}, {8, "3"}, {9, "4"}, {10, "9"}, {12, "1"}, {13, "5"}, {14, "1"},
                        {15, "9"}, {16, "2"}, {18, "3"}, {19, "7"}, {22, "10/03/2026 14:30:05"}, {23, "11/03/2026 08:00"},
                        {27, "09/03/2026 23:00"}, {29, "20/03/2026"}});
  // clang-format on
}

TEST_F(Setters, InicializarStartsAnEmptyInvoiceAndKeepsParameters) {
  const DurvoText ok = InformarParametro("ValidarDigest", "true");
  // Parameter names are matched with their case, so this spelling is unknown although the one
  // above was accepted.
  EXPECT_EQ(TextOf(InformarParametro("validardigest", "1")),
            "Parâmetro não encontrado, talvez seja necessário atualizar a biblioteca Durvo.NFe");
  // This reference is there to be lost: Inicializar must leave a single invoice with none.
  ASSERT_TRUE(NFRefNFe("1"));
  // The arguments are tidied and not refused: the serial number loses its space and becomes upper
  // case, 12 is padded to 000012 and the secret is trimmed. The numbers 7 and 5 are out of range,
  // and the environment then reads 1 and the QR code version 0.
  ASSERT_TRUE(Inicializar("0a 1b", "MT", nullptr, 7, 5, "12", " segredo ", 0));

  EXPECT_FALSE(settings.Geral.ValidarDigest);
  EXPECT_EQ(Row(settings.Certificados.NumeroSerie(), settings.WebServices.UF(), settings.WebServices.Ambiente,
                settings.Geral.VersaoQRCode, settings.Geral.IdCSC(), settings.Geral.CSC()),
            "0A1B MT 1 0 000012 segredo");
  EXPECT_EQ(api::NFeGlobal().NotasFiscais.Count(), 1);
  EXPECT_TRUE(api::CurrentModel().Ide.NFref.Empty());
  // A fresh result has status 0 and the date 30/12/1899, which is day zero of Delphi's calendar.
  EXPECT_EQ(TextOf(GetRetorno()), "0|||30/12/1899||");
  EXPECT_EQ(TextOf(ok), "OK");  // a fixed text outlasts later calls
}

TEST_F(Setters, Identificador) {
  const TIde& ide = nfe.Ide;
  ASSERT_TRUE(Call(Identificador, Identification())) << LastError();
  // Not every code is stored as given: indIntermed receives 2 and holds 1. With finNFe 5 the
  // credit type 3 is kept as 03, and the debit type 7 is left out.
  EXPECT_EQ(Row(ide.cUF, ide.cNF, ide.indPag, ide.modelo, ide.serie, ide.nNF, ide.tpNF, ide.idDest, ide.tpImp,
                ide.tpEmis, ide.tpAmb, ide.finNFe, ide.indFinal, ide.indPres, ide.indIntermed, ide.tpNFCredito,
                ide.tpNFDebito, ide.cMunFGIBS, ide.natOp, ide.cMunFG, ide.verProc, ide.xJust, settings.Geral.ModeloDF),
            "1 2 1 65 5 6 0 3 4 9 1 5 1 9 1 03 - 20 21 24 26 28 65");
  // Argument 23 fills both the day and the hour of departure, and a time without seconds is
  // accepted.
  EXPECT_EQ(Row(ide.dEmi, ide.dSaiEnt, ide.hSaiEnt, ide.dhCont, ide.dPrevEntrega),
            "2026-03-10T14:30:05 2026-03-11T08:00:00 2026-03-11T08:00:00 2026-03-09T23:00:00 2026-03-20T00:00:00");

  // This second call works on the same invoice, so it shows what a blank does: xJust and
  // dPrevEntrega keep their earlier values, while verProc falls back to DurvoNFe. An unknown
  // indPag or tpAmb becomes 2, and an unreadable contingency date is not refused. With finNFe 6
  // the debit type is the one kept.
  ASSERT_TRUE(
      Call(Identificador,
           Identification({{3, "5"}, {4, "55"}, {12, "5"}, {13, "6"}, {26, ""}, {27, "nunca"}, {28, ""}, {29, "  "}})));
  EXPECT_EQ(Row(ide.indPag, settings.Geral.ModeloDF, ide.tpAmb, ide.tpNFCredito, ide.tpNFDebito, ide.verProc, ide.xJust,
                ide.dPrevEntrega),
            "2 55 2 - 07 DurvoNFe 28 2026-03-20T00:00:00");

  // Each row spoils a single argument of a call that otherwise succeeds, so the error can only
  // come from that one. An empty dhSaiEnt is refused, unlike a blank dPrevEntrega, and a delivery
  // date may not carry a time.
  const std::tuple<int, std::string, std::string> refused[] = {{8, "idDest", "0"},
                                                               {9, "tpImp", "6"},
                                                               {10, "tpEmis", "8"},
                                                               {13, "finNFe", "7"},
                                                               {14, "indFinal", "-1"},
                                                               {15, "indPres", "6"},
                                                               {16, "indIntermed", "3"},
                                                               {18, "tpNFCredito", "4"},
                                                               {22, "dhEmi", "31/02/2026"},
                                                               {23, "dhSaiEnt", ""},
                                                               {29, "dPrevEntrega", "20/03/2026 10:00"}};
  for (const auto& [position, name, value] : refused) {
    EXPECT_FALSE(Call(Identificador, Identification({{position, value}}))) << name;
    EXPECT_EQ(LastError(), Invalid(name, value));
  }
}

TEST_F(Setters, Parties) {
  const auto street = [](const auto& at) { return Row(at.xLgr, at.nro, at.xCpl, at.xBairro); };
  const auto town = [](const auto& at) { return Row(at.xMun, at.UF, at.xPais, at.fone, at.cMun, at.CEP, at.cPais); };
  // Pickup and delivery share this type, so one row checks both, with the street and town parts in
  // the order of the lambdas above.
  const auto place = [&](const Place& at) { return Row(at.CNPJCPF, at.xNome, street(at), town(at), at.IE, at.Email); };

  // ANSI text is understood on every system.
  const TEmit& issuer = nfe.Emit;
  ASSERT_TRUE(Call(Emitente, {{2, TextoParaAnsi("Conceição")}, {19, "02"}}));
  EXPECT_EQ(Row(issuer.CNPJCPF, issuer.xNome, issuer.xFant, street(issuer.EnderEmit), town(issuer.EnderEmit), issuer.IE,
                issuer.IEST, issuer.CRT),
            "1 Conceição 3 4 5 6 7 9 10 13 14 8 11 12 15 16 2");
  // CRT 3 is valid, so the hyphen in the postal code is what gets this call refused.
  EXPECT_FALSE(Call(Emitente, {{11, "01001-000"}, {19, "3"}}));

  const TDest& buyer = nfe.Dest;
  ASSERT_TRUE(Call(Destinatario, {{12, "9"}}));
  EXPECT_EQ(Row(buyer.CNPJCPF, buyer.idEstrangeiro, buyer.xNome, street(buyer.EnderDest), town(buyer.EnderDest),
                buyer.indIEDest, buyer.IE, buyer.ISUF, buyer.IM, buyer.Email),
            "1 2 3 4 5 6 7 8 9 10 11 17 18 19 9 13 14 15 16");

  // The second calls pass 0 as the city code. Retirada stores the 0, while Entrega ignores it and
  // keeps 17 from the first call.
  ASSERT_TRUE(Call(Retirada) && Call(Retirada, {{17, "0"}}) && Call(Entrega) && Call(Entrega, {{17, "0"}}));
  EXPECT_EQ(place(nfe.Retirada), "1 3 4 5 6 7 8 9 10 11 0 18 19 13 16");
  EXPECT_EQ(place(nfe.Entrega), "1 3 4 5 6 7 8 9 10 11 17 18 19 13 16");
  // The shorter setters replace the tax number, the street, the city and the state. The name,
  // country, phone, postal code and the rest stay as the longer ones left them.
  ASSERT_TRUE(Call(LocalRetirada, {{1, "r"}}) && Call(LocalEntrega, {{1, "e"}}));
  EXPECT_EQ(place(nfe.Retirada), "r 3 2 3 4 5 7 8 10 11 6 18 19 13 16");
  EXPECT_EQ(place(nfe.Entrega), "e 3 2 3 4 5 7 8 10 11 6 18 19 13 16");

  EXPECT_EQ(XMLAutorizacao("123"), -1);
  EXPECT_EQ(nfe.autXML[0].CNPJCPF, "123");
}

TEST_F(Setters, References) {
  EXPECT_EQ(DocumentoReferenciado("NFe", "a") + DocumentoReferenciado("nfe", "b"), 2);
  ASSERT_TRUE(NFRefNFe("c") && Call(NFRefProd));
  const TNFrefCollection& list = nfe.Ide.NFref;
  const TRefNFP& farm = list[3].RefNFP;
  // The type in lower case is accepted and takes a place in the list, but its key is not kept, so
  // the second entry reads as a dash.
  EXPECT_EQ(Row(list[0].refNFe, list[1].refNFe, list[2].refNFe), "a - c");
  EXPECT_EQ(Row(farm.AAMM, farm.CNPJCPF, farm.IE, farm.modelo, farm.cUF, farm.serie, farm.nNF), "1 2 3 4 5 6 7");
}

TEST_F(Setters, TheCsrtFollowsTheInvoicesEnvironment) {
  platform::SetEnvironmentValue("DURVO_CSRT_HOMOLOGACAO", "TESTE");
  platform::SetEnvironmentValue("DURVO_CSRT_PRODUCAO", "REAL");
  // NFeRespTecnico picks the secret by the environment the invoice has at that moment, so
  // Identificador has to come first. Environment 2 gives identifier 1 with the test secret, and
  // environment 1 gives identifier 2 with the real one.
  for (const auto& [environment, expected] : {std::pair{"2", "1 TESTE"}, std::pair{"1", "2 REAL"}}) {
    ASSERT_TRUE(Call(Identificador, Identification({{12, environment}})));
    EXPECT_EQ(Call(NFeRespTecnico), 1);
    EXPECT_EQ(Row(settings.RespTec.IdCSRT, settings.RespTec.CSRT), expected);
  }
  const TinfRespTec& maker = nfe.infRespTec;
  EXPECT_EQ(Row(maker.CNPJ, maker.email, maker.fone, maker.xContato), "1 2 3 4");
}

TEST_F(Setters, Totals) {
  ASSERT_TRUE(Call(TotalICMS) && Call(TotalIBSCBS) && Call(NFeRetTrib) && Total(0.123456));
  const TICMSTot& t = nfe.Total.ICMSTot;
  // The row goes from 15 to 17 because argument 16 is not stored anywhere.
  EXPECT_EQ(Row(t.vBC, t.vICMS, t.vBCST, t.vST, t.vProd, t.vFrete, t.vSeg, t.vDesc, t.vII, t.vIPI, t.vPIS, t.vCOFINS,
                t.vOutro, t.vNF, t.vTotTrib, t.vFCPUFDest, t.vICMSUFDest, t.vICMSUFRemet, t.vIPIDevol, t.qBCMonoRet,
                t.vICMSMonoRet),
            "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 17 18 19 20 21 22");
  const TIBSCBSTot& r = nfe.Total.IBSCBSTot;
  const TgIBSUFTot& state = r.gIBS.gIBSUFTot;
  const TgIBSMunTot& city = r.gIBS.gIBSMunTot;
  // Arguments 12 and 13 are likewise absent from this row.
  EXPECT_EQ(Row(r.vBCIBSCBS, r.gIBS.vIBS, state.vDif, state.vDevTrib, state.vIBSUF, city.vDif, city.vDevTrib,
                city.vIBSMun, r.gCBS.vDif, r.gCBS.vDevTrib, r.gCBS.vCBS, r.gMono.vIBSMonoRet, r.gMono.vCBSMonoRet),
            "1 2 3 4 5 6 7 8 9 10 11 14 15");
  EXPECT_EQ(Row(nfe.Total.retTrib.vBCIRRF, nfe.Total.retTrib.vIRRF, nfe.Total.vNFTot), "1 2 0.123456");
}

TEST_F(Setters, NumbersRoundToEvenAndMustFit) {
  // Both values are exact in binary and lie halfway between two numbers of four decimals. The even
  // last digit wins, so 0.03125 goes down to 0.0312 and 0.09375 goes up to 0.0938.
  ASSERT_TRUE(NFeRetTrib(0.03125, 0.09375));
  EXPECT_EQ(Row(nfe.Total.retTrib.vBCIRRF, nfe.Total.retTrib.vIRRF), "0.0312 0.0938");
  for (const std::string value : {"nan", "inf", "-inf", "1e+16"}) {
    EXPECT_FALSE(Call(NFeRetTrib, {{2, value}}));
    EXPECT_EQ(LastError(), Invalid("vIRRF", value));
    EXPECT_FALSE(Call(Total, {{1, value}}));
    EXPECT_TRUE(Call(TotalICMS, {{16, value}}));  // an unused slot may hold anything
  }
}

TEST_F(Setters, Payments) {
  // The code 1 is padded to 01, a blank integration type discards the card brand, and indPag 9
  // counts as not given. The value 0 is then filled in by TotalICMS with the invoice total, its
  // argument 14.
  ASSERT_TRUE(Pagamento("1", 0, "01", " ", 0, 9, 0) && Call(TotalICMS));
  EXPECT_EQ(Row(nfe.pag[0].tPag, nfe.pag[0].tBand, nfe.pag[0].tpIntegra, nfe.pag[0].indPag, nfe.pag[0].vPag),
            "01 - - - 14");

  nfe.pag[0].vPag = 0;
  // With a second payment in the list, TotalICMS leaves the zero of the first one alone. The brand
  // 05 is stored as 99.
  ASSERT_TRUE(Pagamento("17", 0, "05", "2", 0, 1, 7.5) && Call(TotalICMS));
  EXPECT_EQ(
      Row(nfe.pag[0].vPag, nfe.pag[1].tPag, nfe.pag[1].tBand, nfe.pag[1].tpIntegra, nfe.pag[1].indPag, nfe.pag[1].vPag),
      "0 17 99 2 1 7.5");

  nfe.pag.Clear();
  // A zero in a payment of type 03 stays zero even when it is the only payment, unlike type 01.
  ASSERT_TRUE(Pagamento("03", 0, "", "", 0, 0, 0) && Call(TotalICMS));
  EXPECT_EQ(nfe.pag[0].vPag, 0);
  EXPECT_FALSE(Pagamento("20", 0, "", "", 0, 0, 1));
  EXPECT_EQ(LastError(), Invalid("tPag", "20"));

  ASSERT_TRUE(Call(Fatura) && Duplicata("001", "30/04/2026", 3));
  const TFat& bill = nfe.Cobr.Fat;
  const TDupCollectionItem& due = nfe.Cobr.Dup[0];
  EXPECT_EQ(Row(bill.nFat, bill.vOrig, bill.vDesc, bill.vLiq, due.nDup, due.dVenc, due.vDup),
            "1 2 3 4 001 2026-04-30T00:00:00 3");
}

TEST_F(Setters, ASetterThatAppendsAppendsNothingWhenAnArgumentIsRefused) {
  // The export case below reads the list of the first item, so one accepted product must exist
  // before the table runs.
  ASSERT_TRUE(Call(Produto, {{18, "1"}, {33, " "}})) << LastError();
  const auto payments = [&] { return nfe.pag.Count(); };
  const auto items = [&] { return nfe.Det.Count(); };
  // A case holds the call to refuse, a counter for the list it would append to and the error it
  // must leave.
  const struct {
    std::function<bool()> call;
    std::function<int()> count;
    std::string error;
  } cases[] = {
      {[] { return Pagamento("20", 0, "", "", 0, 0, 1); }, payments, Invalid("tPag", "20")},
      {[] { return Pagamento("01", 0, "77", "1", 0, 0, 1); }, payments, Invalid("tBand", "77")},
      {[] { return Pagamento("01", 0, "01", "7", 0, 0, 1); }, payments, Invalid("tpIntegra", "7")},
      {[] {
         return Call(Pagamento, {{1, "01"}, {7, "nan"}});
       },
       payments, Invalid("vPag", "nan")},
      {[] { return Duplicata("001", "31/02/2026", 3); }, [&] { return nfe.Cobr.Dup.Count(); },
       Invalid("dVenc", "31/02/2026")},
      {[] {
         return Call(Duplicata, {{2, "30/04/2026"}, {3, "inf"}});
       },
       [&] { return nfe.Cobr.Dup.Count(); }, Invalid("vDup", "inf")},
      {[] {
         return Call(Volumes, {{6, "nan"}});
       },
       [&] { return nfe.Transp.Vol.Count(); }, Invalid("pesoB", "nan")},
      {[] {
         return Call(Produto, {{18, "1"}, {33, " "}, {20, "nan"}});
       },
       items, Invalid("qCom", "nan")},
      {[] {
         return Call(Produto, {{18, "7"}, {33, " "}});
       },
       items, Invalid("indTot", "7")},
      {[] {
         return Call(Produto, {{18, "1"}, {36, "morno"}});
       },
       items, Invalid("qTemp", "morno")},
      {[] {
         // This setter returns a number and not a bool, so the result is compared with 0 to fit
         // the table.
         return Call(NFeDetExport, {{2, "inf"}}) != 0;
       },
       [&] { return nfe.Det[0].Prod.detExport.Count(); }, Invalid("qExport", "inf")},
  };
  for (const auto& one : cases) {
    // The count is taken just before the call, so an entry left behind by a refused argument shows
    // as a difference of one.
    const int before = one.count();
    EXPECT_FALSE(one.call());
    EXPECT_EQ(one.count(), before);
    EXPECT_EQ(LastError(), one.error);
  }
  // No payment that the customer never made is filled in.
  ASSERT_TRUE(Call(TotalICMS));
  EXPECT_TRUE(nfe.pag.Empty());
  // Only the product added at the start remains, after three refused ones.
  EXPECT_EQ(nfe.Det.Count(), 1);
}

TEST_F(Setters, TransportAndClosingGroups) {
  ASSERT_TRUE(Call(Transp) && Call(RetTransp) && Call(VeicTransp) && Call(Reboque, {{1, "r"}}) && Call(Volumes));
  // The second argument is the index of a volume. There is only volume 0, so index 1 is accepted
  // but its seal is dropped, which is why one seal is counted below, while a negative index is
  // refused.
  EXPECT_TRUE(Lacre("selo", 0) && Lacre("perdido", 1));
  EXPECT_FALSE(Lacre("selo", -1));
  const TTransp& t = nfe.Transp;
  const TTransporta& by = t.Transporta;
  EXPECT_EQ(Row(by.CNPJCPF, by.xNome, by.IE, by.xEnder, by.xMun, by.UF, t.modFrete), "1 2 3 4 5 6 9");
  const TretTransp& kept = t.retTransp;
  EXPECT_EQ(Row(kept.vServ, kept.vBCRet, kept.pICMSRet, kept.vICMSRet, kept.cMunFG, kept.CFOP), "1 2 3 4 5 6");
  EXPECT_EQ(Row(t.veicTransp.placa, t.veicTransp.UF, t.veicTransp.RNTC, t.Reboque[0].placa), "1 2 3 r");
  const TVolCollectionItem& box = t.Vol[0];
  EXPECT_EQ(Row(box.qVol, box.esp, box.marca, box.nVol, box.pesoL, box.pesoB, box.Lacres.Count(), box.Lacres[0].nLacre),
            "1 2 3 4 5 6 1 selo");

  ASSERT_TRUE(Call(InfoAdc) && Call(Exporta) && Call(AgroDefensivo) && Call(AgroGuiaTransito));
  const TguiaTransito& guide = nfe.agropecuario.guiaTransito;
  const TdefensivoCollectionItem& pesticide = nfe.agropecuario.defensivo[0];
  // Four setters fill this row and each numbers its arguments from 1, so the sequence starts again
  // at every group.
  EXPECT_EQ(Row(nfe.InfAdic.infAdFisco, nfe.InfAdic.infCpl, nfe.exporta.UFSaidaPais, nfe.exporta.xLocExporta,
                nfe.exporta.xLocDespacho, pesticide.CPFRespTec, pesticide.nReceituario, guide.nGuia, guide.serieGuia,
                guide.tpGuia, guide.UFGuia),
            "1 2 1 2 3 1 2 1 2 3 4");
}

TEST_F(Setters, GetUrl) {
  const FakeClock clock;
  // Every call starts a new invoice for the state, so nothing of the first sale reaches the second
  // address.
  const auto url = [](const char* uf, const char* buyer) {
    TNFe& sale = Start(uf);
    // The prefix NFe belongs to the identifier and not to the key, so the address must show just
    // the 44 digits.
    sale.infNFe.ID = "NFe" + std::string(44, '7');
    sale.Ide.dEmi = DateTime(2026, 3, 10, 14, 30);
    sale.Dest.CNPJCPF = buyer;
    sale.Total.ICMSTot.vNF = Amount(1234.5);
    sale.procNFe.digVal = "k+/=";
    return TextOf(GetURL("000001"));
  };
  // The expected text is in two parts because the buyer's cDest, when there is one, goes between
  // them.
  const std::string start = "chNFe=" + std::string(44, '7') + "&nVersao=100&tpAmb=2";
  const std::string rest =
      "&dhEmi=323032362D30332D31305431343A33303A30302D30333A3030&vNF=1.234,50&vICMS=0,00&digVal=6B2B2F3D"
      "&cIdToken=000001";
  // For SP the result is the bare query with no address before it, and an empty buyer adds no
  // cDest.
  EXPECT_EQ(url("SP", ""), start + rest);
  EXPECT_EQ(url("MT", "123"), "http://homologacao.sefaz.mt.gov.br/nfce/consultanfce?" + start + "&cDest=123" + rest);
}

}  // namespace
}  // namespace zelt::test
