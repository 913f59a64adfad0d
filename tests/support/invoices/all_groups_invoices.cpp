/*
 * Builds a list of named invoices that between them fill many groups of the model, in layouts
 * 2.00, 3.10 and 4.00. Each builder starts from a plain invoice, or from another builder's, and
 * changes it, while the Add functions fill one part and take the layout as a whole number, such as
 * 310, where it matters. Order counts: some steps copy sums made earlier, pick list entries by
 * index, or assign a whole group that later steps extend. AllGroupsInvoices collects the results
 * and appends those of TaxInvoices.
 */
#include "common/access_key.h"
#include "support/invoices/invoices.h"
#include "support/invoices/tax_invoices.h"

namespace zelt::test {
namespace {

// An access key has 44 digits: state, year and month, CNPJ, model, series, number, form of issue,
// code and check digit. The last digit depends on the other 43, so an edit to them needs a new
// one. Here the weighted sum is 550, a multiple of 11, which gives 0; in the key below it is 608,
// which leaves 3, and 11 - 3 gives 8.
constexpr char kOtherInvoiceKey[] = "35260211222333000181550010000000991481516230";
constexpr char kWaybillKey[] = "35260245723174000110570010000000771481516238";
constexpr char kDrawbackAct[] = "20260001236";
constexpr int kSantos = 3548500;

// Each entry uses another kind of reference. Wholesale picks the producer's one by its index, 2,
// so a new entry belongs at the end.
void AddReferences(TIde& ide) {
  ide.NFref.New().refNFe = kOtherInvoiceKey;
  ide.NFref.New().RefNF = {.cUF = 35, .AAMM = "2601", .CNPJ = kIssuerCnpj, .modelo = 1, .serie = 2, .nNF = 456};
  ide.NFref.New().RefNFP = {
      .cUF = 31, .AAMM = "2512", .CNPJCPF = kConsumerCpf, .IE = "ISENTO", .modelo = "04", .serie = 3, .nNF = 789};
  ide.NFref.New().refCTe = kWaybillKey;
  ide.NFref.New().RefECF = {.modelo = TqrmECFModRef::ECFModRef2D, .nECF = "007", .nCOO = "001234"};
}

// The three fields go together: a form of contingency calls for the time it began and the reason.
void AddContingency(TIde& ide, TZeltTipoEmissao form) {
  ide.tpEmis = form;
  ide.dhCont = DateTime(2026, 3, 10, 14, 5);
  ide.xJust = "Sem conexão com a autorizadora";
}

void AddTransport(TTransp& transp) {
  transp.modFrete = TqrmModalidadeFrete::mfContaDestinatario;
  transp.Transporta = {kBuyerCnpj, "Expresso Paraná Ltda", "110042490114", "Avenida Getúlio Vargas, 9", "Jundiaí",
                       "SP"};
  transp.retTransp = {110, 100, 12, Amount(12.01), "5352", kSantos};
  transp.veicTransp = {"ABC1234", "SP", "12345678"};
  transp.Reboque.New() = {"XYZ9876", "MG", "87654321"};
  auto& volume = transp.Vol.New();
  // Replaces the whole volume, so the seals can only be added after it.
  volume = {.qVol = 3,
            .esp = "Caixa de papelão",
            .marca = "São João",
            .nVol = "1 a 3",
            .pesoL = Amount(10.5),
            .pesoB = Amount(11.125)};
  volume.Lacres.New().nLacre = "L-001";
  volume.Lacres.New().nLacre = "L-002";
}

// What every layout from 2.00 on has.
void AddLastingGroups(TNFe& nfe) {
  nfe.Ide.dSaiEnt = DateTime(2026, 3, 11, 8, 15);
  AddReferences(nfe.Ide);
  AddContingency(nfe.Ide, TZeltTipoEmissao::teFSDA);
  nfe.Emit.IEST = "0623079040081";
  nfe.Emit.IM = "12345678";
  nfe.Emit.CNAE = "4711302";
  nfe.Dest.EnderDest.xCpl = "Galpão 2";
  nfe.Dest.EnderDest.fone = "1932221111";
  nfe.Dest.ISUF = "101234104";
  nfe.Dest.Email = "compras@example.com";
  nfe.Retirada = {.CNPJCPF = kIssuerCnpj,
                  .xLgr = "Rua do Depósito",
                  .nro = "7",
                  .xCpl = "Portão B",
                  .xBairro = "Saboó",
                  .cMun = kSantos,
                  .xMun = "Santos",
                  .UF = "SP"};
  nfe.Entrega = {.CNPJCPF = kConsumerCpf,
                 .xLgr = "Rua das Acácias",
                 .nro = "S/N",
                 .xCpl = "Fundos",
                 .xBairro = "Brás",
                 .cMun = kSaoPauloCity,
                 .xMun = "São Paulo",
                 .UF = "SP"};
  AddTransport(nfe.Transp);

  // Read from the invoice as it stands, so the totals must be summed before this runs. The bill
  // then agrees with itself: for a total of 24, vOrig is 25, less vDesc 1 leaves vLiq 24, and the
  // instalments are 5 and 19.
  const Amount due = nfe.Total.ICMSTot.vNF;
  nfe.Cobr.Fat = {.nFat = "F-123", .vOrig = due + 1, .vDesc = 1, .vLiq = due};
  nfe.Cobr.Dup.New() = {.nDup = "001", .dVenc = DateTime(2026, 4, 10), .vDup = 5};
  nfe.Cobr.Dup.New() = {.nDup = "002", .dVenc = DateTime(2026, 5, 10), .vDup = due - 5};
  nfe.Total.retTrib = {1, 2, 3, 40, 4, 50, 5};

  nfe.InfAdic.infAdFisco = "Regime especial nº 12";
  nfe.InfAdic.obsCont.New() = {"Vendedor", "José"};
  nfe.InfAdic.obsFisco.New() = {"Inspeção", "Não houve"};
  nfe.InfAdic.procRef.New() = {.nProc = "2026/0042", .indProc = TqrmIndicadorProcesso::ipJusticaFederal};
  nfe.compra = {.xNEmp = "2026NE000123", .xPed = "Pedido nº 77", .xCont = "Contrato 5/2026"};

  Tcana& cana = nfe.cana;
  // The figures agree with the lists below: 10.5 and 20.25 from the two days make the month's
  // 30.75, which with the earlier 100.0000000001 gives 130.7500000001, and 900 less the deduction
  // of 25 is 875. The tenth decimal is lost if a quantity is rounded any shorter.
  cana = {.safra = "2025/2026",
          .ref = "02/2026",
          .qTotMes = 30.75,
          .qTotAnt = 100.0000000001,
          .qTotGer = 130.7500000001,
          .vFor = 900,
          .vTotDed = 25,
          .vLiqFor = 875};
  cana.fordia.New() = {.dia = 1, .qtde = Amount(10.5)};
  cana.fordia.New() = {.dia = 28, .qtde = Amount(20.25)};
  cana.deduc.New() = {.xDed = "Contribuição", .vDed = 25};
}

void AddImport(TProd& prod, int version) {
  TDICollectionItem& di = prod.DI.New();
  // Replaces the whole declaration, its list of additions included, so the addition comes after
  // it.
  di = {.nDi = "2612345678",
        .dDi = DateTime(2026, 2, 2),
        .xLocDesemb = "Porto de Paranaguá",
        .UFDesemb = "PR",
        .dDesemb = DateTime(2026, 2, 5),
        .cExportador = "EXP-9"};
  auto& addition = di.adi.New();
  addition = {.nAdicao = 1, .nSeqAdi = 2, .cFabricante = "Fábrica 3", .vDescDI = Amount(0.5)};
  // For layout 2.00 the declaration is complete here; the fields below are set from 3.10 on.
  if (version < 310) return;
  di.vAFRMM = Amount(15.25);
  di.tpIntermedio = TqrmTipoIntermedio::tiContaOrdem;
  di.CNPJ = kBuyerCnpj;
  di.UFTerceiro = "MG";
  addition.nDraw = kDrawbackAct;
  prod.NVE.New().NVE = "AA0001";
  prod.NVE.New().NVE = "AB0002";
  prod.nFCI = "B01F70AF-10BF-4B1F-848C-65FF57F616FE";
}

void AddVehicle(TProd& prod) {
  // Weights, power and the like are text in this group, so the closing zeros of 1.0500 are part of
  // the value.
  prod.veicProd = {.tpOP = TqrmTipoOperacao::toVendaDireta,
                   .chassi = "9BWZZZ377VT004251",
                   .cCor = "A12",
                   .xCor = "Azul metálico",
                   .pot = "116",
                   .Cilin = "1598",
                   .pesoL = "1.0500",
                   .pesoB = "1.4800",
                   .nSerie = "004251",
                   .tpComb = "16",
                   .nMotor = "CFZ123456",
                   .CMT = "1.8000000",
                   .dist = "2566",
                   .anoMod = 2027,
                   .anoFab = 2026,
                   .tpPint = "M",
                   .tpVeic = 6,
                   .espVeic = 1,
                   .VIN = "N",
                   .condVeic = TqrmCondicaoVeiculo::cvSemiAcabado,
                   .cMod = "123456",
                   .cCorDENATRAN = "02",
                   .lota = 5,
                   .tpRest = 9};
}

// Before 4.00 the batch and its dates stand in med itself. From 4.00 on they stand in rastro, and
// med has the ANVISA code instead, here ISENTO with the reason for the exemption.
void AddMedicine(TProd& prod, int version) {
  const DateTime made(2026, 1, 15);
  const DateTime expires(2028, 1, 31);
  if (version < 400) {
    prod.med.New() = {.nLote = "LT-1", .qLote = Amount(2.125), .dFab = made, .dVal = expires, .vPMC = Amount(19.9)};
    return;
  }
  prod.rastro.New() = {.nLote = "LT-1", .qLote = Amount(2.125), .dFab = made, .dVal = expires, .cAgreg = "AG-55"};
  prod.med.New() = {.cProdANVISA = "ISENTO", .xMotivoIsencao = "Resolução nº 199", .vPMC = Amount(19.9)};
}

// The layout decides what is set: encerrante from 3.10 on, pMixGN in 3.10 alone, and the gas
// shares, pBio and origins from 4.00 on.
void AddFuel(TProd& prod, int version) {
  TComb& comb = prod.comb;
  comb.cProdANP = 210203001;
  comb.CODIF = "123456789";
  comb.qTemp = Amount(1.9875);
  comb.UFcons = "SP";
  // 2 units at 0.10 give 0.20, and the pump's meter below moves by the same 2, from 1000.125 to
  // 1002.125.
  comb.CIDE = {.qBCProd = 2, .vAliqProd = Amount(0.1), .vCIDE = Amount(0.2)};
  if (version >= 310) {
    comb.encerrante = {.nBico = 4, .nBomba = 2, .nTanque = 1, .vEncIni = Amount(1000.125), .vEncFin = Amount(1002.125)};
  }
  if (version == 310) comb.pMixGN = Amount(12.5);
  if (version < 400) return;
  prod.uTrib = "KG";
  comb.descANP = "Gás liquefeito de petróleo";
  // The three shares make up the whole: 60 + 25.5 + 14.5 = 100. So do the two origins below, 70
  // and 30.
  comb.pGLP = 60;
  comb.pGNn = Amount(25.5);
  comb.pGNi = Amount(14.5);
  comb.vPart = Amount(4.35);
  comb.pBio = 14;
  comb.origComb.New() = {.indImport = TindImport::iiNacional, .cUFOrig = 33, .pOrig = 70};
  comb.origComb.New() = {.indImport = TindImport::iiImportado, .cUFOrig = 41, .pOrig = 30};
}

// One item for each detail, as the schemas allow only one to a product.
TNFe WithProductDetails(int version) {
  TNFe nfe = PlainNFe();
  // 310 becomes 3.10 here; the whole number is kept for the comparisons, where a fraction might
  // not match exactly.
  nfe.infNFe.Versao = version / 100.0;
  TProd& first = nfe.Det[0].Prod;
  first.EXTIPI = "01";
  first.vFrete = Amount(1.1);
  first.vSeg = Amount(0.2);
  first.vDesc = Amount(0.3);
  first.vOutro = Amount(0.4);
  first.xPed = "PC-77";
  first.nItemPed = "12";
  nfe.Det[0].infAdProd = "Manter longe da umidade & do calor";
  AddImport(first, version);
  AddVehicle(AddItem(nfe).Prod);
  AddMedicine(AddItem(nfe).Prod, version);
  AddItem(nfe).Prod.arma.New() = {TqrmTipoArma::taUsoRestrito, "123456", "654321", "Revólver de aço"};
  AddFuel(AddItem(nfe).Prod, version);
  if (version >= 310) AddItem(nfe).Prod.nRECOPI = "20260310143000000160";
  // Comes after the last item and after the first item's freight, insurance, discount and other
  // costs, so that the sums can take them in. AddLastingGroups relies on the result.
  SumTotals(nfe);
  return nfe;
}

TNFe Products() {
  TNFe nfe = WithProductDetails(400);
  TProd& prod = nfe.Det[0].Prod;
  // A second declaration, copied from the first, with a CPF where that one has a CNPJ.
  prod.DI.New(prod.DI[0]).CNPJ = kConsumerCpf;
  prod.tpCredPresIBSZFM = TTpCredPresIBSZFM::tcpBensCapital;
  prod.cBarra = "INTERNO-1";
  prod.cBarraTrib = "INTERNO-2";
  prod.CEST = "1709900";
  prod.indEscala = TqrmIndEscala::ieNaoRelevante;
  prod.CNPJFab = kBuyerCnpj;
  prod.cBenef = "SP010001";
  prod.indBemMovelUsado = TIndicadorEx::tieSim;
  // 1.9876 times 6.0374320789 is 12.00 after rounding, so a new quantity needs a new unit price,
  // which here uses ten decimals.
  prod.qTrib = Amount(1.9876);
  prod.vUnTrib = 6.0374320789;
  return nfe;
}

// Adds the fields that AddLastingGroups leaves out. It has to run after that function, which
// assigns both places whole and would wipe these.
void CompletePlace(Place& place, std::string_view name, int cep) {
  place.xNome = name;
  place.CEP = cep;
  place.cPais = 1058;
  place.xPais = "BRASIL";
  place.fone = "1332221111";
  place.Email = "doca@example.com";
  place.IE = "110042490114";
}

TNFe Wholesale() {
  TNFe nfe = PlainNFe(2);
  AddLastingGroups(nfe);
  nfe.Ide.dPrevEntrega = DateTime(2026, 3, 20);
  // Index 2 is the producer's reference from AddReferences. The copy has a CNPJ in place of the
  // CPF, so both kinds of number occur.
  nfe.Ide.NFref.New(nfe.Ide.NFref[2]).RefNFP.CNPJCPF = kBuyerCnpj;
  nfe.Ide.cMunFGIBS = kSantos;
  nfe.Ide.NFref.New().refNFeSig = kOtherInvoiceKey;
  nfe.Ide.indPres = TqrmPresencaComprador::pcInternet;
  // Says that an intermediary took part, and infIntermed below names it; the two go together.
  nfe.Ide.indIntermed = TindIntermed::iiOperacaoComIntermediador;
  nfe.infIntermed = {kBuyerCnpj, "Empório on-line"};
  nfe.Dest.IM = "7654321";
  CompletePlace(nfe.Retirada, "Depósito do cais", 11085000);
  CompletePlace(nfe.Entrega, "Antônio Simões", 3001000);
  nfe.autXML.New().CNPJCPF = kConsumerCpf;
  nfe.autXML.New().CNPJCPF = kIssuerCnpj;
  nfe.pag[0].indPag = TqrmIndicadorPagamento::ipPrazo;
  nfe.InfAdic.procRef.New() = {"2026/0043", TqrmIndicadorProcesso::ipSEFAZ, TtpAto::taRegimeEspecial};
  nfe.infRespTec = {
      .CNPJ = kBuyerCnpj, .xContato = "Inês Araújo", .email = "suporte@example.com", .fone = "1140041234"};
  // The other part of agropecuario, guiaTransito, is filled in IssuedByTaxOffice.
  nfe.agropecuario.defensivo.New() = {"REC-2026-1", kConsumerCpf};
  return nfe;
}

TNFe Export() {
  TNFe nfe = PlainNFe();
  nfe.Ide.idDest = TqrmDestinoOperacao::doExterior;
  // Replaces the plain invoice's buyer entirely. One abroad has idEstrangeiro instead of a CNPJ or
  // CPF, and an address with 9999999, EXTERIOR and EX for the city and state.
  nfe.Dest = {.idEstrangeiro = "AR-20123456",
              .xNome = "Almacén Güemes",
              .EnderDest = {"Calle Perú", "10", "", "Núñez", 9999999, "EXTERIOR", "EX", 0, 639, "Argentina"},
              .indIEDest = TindIEDest::inNaoContribuinte};
  TProd& prod = nfe.Det[0].Prod;
  prod.CFOP = "7501";
  prod.detExport.New() = {.nDraw = kDrawbackAct, .nRE = "261234567001", .chNFe = kOtherInvoiceKey, .qExport = 2};
  // The schemas take vehicle, wagon or barge as alternatives, so each has an invoice of its own:
  // AddTransport sets the vehicle, IssuedByTaxOffice the wagon.
  nfe.Transp.balsa = "Balsa Iguaçu";
  nfe.exporta = {.UFSaidaPais = "PR", .xLocExporta = "Foz do Iguaçu", .xLocDespacho = "Alfândega da ponte"};
  return nfe;
}

TNFe IssuedByTaxOffice() {
  TNFe nfe = PlainNFe();
  nfe.Ide.procEmi = TZeltProcessoEmissao::peAvulsaFisco;
  // Goes with procEmi: series 890 to 899 are kept for invoices that the tax office issues.
  nfe.Ide.serie = 890;
  nfe.Emit.CNPJCPF = kConsumerCpf;
  nfe.Emit.IE = "ISENTO";
  nfe.Avulsa = {.CNPJ = kIssuerCnpj,
                .xOrgao = "Secretaria da Fazenda",
                .matr = "M-4321",
                .xAgente = "Sebastião Luís",
                .fone = "1132433400",
                .UF = "SP",
                .nDAR = "DAR-1",
                .dEmi = DateTime(2026, 3, 9),
                .vDAR = Amount(2.16),
                .repEmi = "Posto da Sé",
                .dPag = DateTime(2026, 3, 10)};
  nfe.Transp.vagao = "Vagão 12";
  nfe.Transp.Transporta.CNPJCPF = kConsumerCpf;
  nfe.agropecuario.guiaTransito = {.UFGuia = "SP", .tpGuia = TtpGuia::tpgGTA, .serieGuia = "A1", .nGuia = "987654"};
  return nfe;
}

// Every total beside those that the plain items give.
TNFe Totals() {
  TNFe nfe = PlainNFe();
  TICMSTot& sum = nfe.Total.ICMSTot;
  // Raised before each use, so the fields get 21 for vICMSDeson up to 39 for vTotTrib. As no two
  // are alike, a swapped pair shows. A field put in the middle shifts the numbers of those after
  // it.
  int next = 20;
  for (Amount* value :
       {&sum.vICMSDeson, &sum.vFCPUFDest, &sum.vICMSUFDest, &sum.vICMSUFRemet, &sum.vFCP, &sum.vBCST, &sum.vST,
        &sum.vFCPST, &sum.vFCPSTRet, &sum.qBCMono, &sum.vICMSMono, &sum.qBCMonoReten, &sum.vICMSMonoReten,
        &sum.qBCMonoRet, &sum.vICMSMonoRet, &sum.vII, &sum.vIPI, &sum.vIPIDevol, &sum.vTotTrib}) {
    *value = ++next;
  }
  nfe.Total.ISSQNtot = {100, 90, Amount(4.5), 1, 2, DateTime(2026, 3, 1),
                        3,   4,  5,           6, 7, TRegTribISSQN::RTISSEstimativa};
  nfe.Det[0].vItem = 12;
  nfe.Total.vNFTot = 12.5;
  return nfe;
}

TNFe CreditNote() {
  TNFe nfe = PlainNFe();
  nfe.Ide.finNFe = TqrmFinalidadeNFe::fnCredito;
  nfe.Ide.tpNFCredito = TtpNFCredito::tcMultaJuros;
  // Drops the taxes that the plain invoice gave its item, while the sums in Total stay as they
  // were. DebitNote does the same.
  nfe.Det[0].Imposto = {};
  return nfe;
}

TNFe DebitNote() {
  TNFe nfe = PlainNFe();
  nfe.Ide.finNFe = TqrmFinalidadeNFe::fnDebito;
  nfe.Ide.tpNFDebito = TtpNFDebito::tdAnulacao;
  nfe.Det[0].Imposto = {};
  return nfe;
}

TNFe ConsumerSale() {
  TNFe nfe = PlainNFCe(3);
  AddContingency(nfe.Ide, TZeltTipoEmissao::teOffLine);
  nfe.Dest.CNPJCPF = kConsumerCpf;
  // The payments are 20, 25 and 5, together 50; less the change of 8 that leaves 42, the amount in
  // the QR code's text below. A change to one of these figures or to the number of items must keep
  // that balance.
  nfe.pag.vTroco = 8;
  nfe.pag[0].vPag = 20;
  nfe.pag.New() = {.tPag = TqrmFormaPagamento::fpCartaoCredito,
                   .vPag = 25,
                   .tpIntegra = TtpIntegra::tiPagIntegrado,
                   .CNPJ = kBuyerCnpj,
                   .tBand = TqrmBandeiraCartao::bcElo,
                   .cAut = "A1B2C3",
                   .indPag = TqrmIndicadorPagamento::ipVista,
                   .dPag = DateTime(2026, 3, 10),
                   .CNPJPag = kIssuerCnpj,
                   .UFPag = "SP",
                   .CNPJReceb = kIssuerCnpj,
                   .idTermPag = "TERM-01"};
  nfe.pag.New() = {.tPag = TqrmFormaPagamento::fpOutro, .xPag = "Cupom de promoção", .vPag = 5};
  // Built from the invoice's own fields, so that the QR code names this sale. The 9 is the offline
  // form of issue and has to match the teOffLine set above; 65 is the model.
  const std::string key =
      MontarChaveAcesso(35, kIssuerCnpj, nfe.Ide.serie, nfe.Ide.dEmi, nfe.Ide.nNF, 9, nfe.Ide.cNF, 65);
  // The 42.00 is fixed text and does not follow the total by itself.
  nfe.infNFeSupl.qrCode = "https://nfce.example.com/qrcode?p=" + key + "|3|2|10|42.00|2|" + kConsumerCpf + "|QUJD";
  nfe.infNFeSupl.urlChave = "https://nfce.example.com/consulta";
  return nfe;
}

// Before layout 4.00 a consumer sale has one pag for each payment, and no change.
TNFe OlderConsumerSale() {
  TNFe nfe = PlainNFCe(2);
  nfe.infNFe.Versao = 3.10;
  nfe.pag[0].vPag = 10;
  nfe.pag.New() = {.tPag = TqrmFormaPagamento::fpCartaoDebito,
                   .vPag = nfe.Total.ICMSTot.vNF - 10,
                   .tpIntegra = TtpIntegra::tiPagNaoIntegrado,
                   .CNPJ = kBuyerCnpj,
                   .tBand = TqrmBandeiraCartao::bcVisa,
                   .cAut = "D4E5"};
  return nfe;
}

TNFe OlderLayout(int version) {
  TNFe nfe = WithProductDetails(version);
  // Needs the totals that WithProductDetails has just summed, since the bill is drawn from them.
  AddLastingGroups(nfe);
  // Before 4.00 the terms of payment stand here, and pag is for consumer sales, so the payment of
  // the plain invoice is cleared below.
  nfe.Ide.indPag = TqrmIndicadorPagamento::ipPrazo;
  nfe.pag.Clear();
  if (version >= 310) {
    nfe.exporta = {.UFSaidaPais = "SP", .xLocExporta = "Cais do Saboó"};
  } else {
    // Layout 2.00 has the time of departure in a field of its own; this takes the 8:15 that
    // AddLastingGroups put into dSaiEnt. The fields of exporta have other names there too.
    nfe.Ide.hSaiEnt = nfe.Ide.dSaiEnt.Time();
    nfe.exporta = {.UFembarq = "SP", .xLocEmbarq = "Cais do Saboó"};
  }
  return nfe;
}

}  // namespace

// Layout310 and Layout200 come from the same builder, so between them and Products each branch on
// the version in AddImport, AddMedicine and AddFuel is taken.
std::vector<NamedInvoice> AllGroupsInvoices() {
  std::vector<NamedInvoice> invoices = {
      {"PlainNFe", PlainNFe(2)},
      {"PlainNFCe", PlainNFCe(2)},
      {"Wholesale", Wholesale()},
      {"Products", Products()},
      {"Export", Export()},
      {"IssuedByTaxOffice", IssuedByTaxOffice()},
      {"Totals", Totals()},
      {"CreditNote", CreditNote()},
      {"DebitNote", DebitNote()},
      {"ConsumerSale", ConsumerSale()},
      {"Layout310", OlderLayout(310)},
      {"ConsumerSale310", OlderConsumerSale()},
      {"Layout200", OlderLayout(200)},
  };
  for (NamedInvoice& invoice : TaxInvoices()) invoices.push_back(std::move(invoice));
  return invoices;
}

}  // namespace zelt::test
