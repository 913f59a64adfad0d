// The identification, with the documents it refers to.
#include "common/access_key.h"
#include "common/code_checks.h"
#include "common/date_text.h"
#include "common/text.h"
#include "common/time_zone.h"
#include "document/writer/groups.h"

namespace zelt::writer {
namespace {

constexpr std::string_view kStateCode = "Código IBGE da UF";
constexpr std::string_view kModel = "Modelo do Documento Fiscal";
constexpr std::string_view kSeries = "Série do Documento Fiscal";
constexpr std::string_view kNumber = "Numero do Documento Fiscal";

// The context is needed for the layout version, on which the accepted models depend.
void WriteRefNF(const Context& context, XmlGroup g, const TRefNF& ref) {
  g.Field("B15", "cUF", tcInt, 2, 2, 1, ref.cUF, kStateCode).Check(CodigoUFCorreto(ref.cUF));
  g.Field("B16", "AAMM", tcEsp, 4, 4, 1, ref.AAMM, "Ano e Mês").Check(AnoMesCorreto(ref.AAMM), "Periodo inválido");
  g.Cnpj("B17", ref.CNPJ);
  g.Field("B18", "mod", tcInt, 2, 2, 1, ref.modelo, kModel)
      .Check(ModeloNFReferenciadaCorreto(ref.modelo, context.nfe.infNFe.Versao), "Modelo de documento inválido");
  g.Field("B19", "serie", tcInt, 1, 3, 1, ref.serie, kSeries);
  g.Field("B20", "nNF", tcInt, 1, 9, 1, ref.nNF, kNumber);
}

void WriteRefNFP(XmlGroup g, const TRefNFP& ref) {
  g.Field("B20b", "cUF", tcInt, 2, 2, 1, ref.cUF, kStateCode).Check(CodigoUFCorreto(ref.cUF));
  g.Field("B20c", "AAMM", tcEsp, 4, 4, 1, ref.AAMM, "Ano e Mês").Check(AnoMesCorreto(ref.AAMM), "Periodo inválido");
  // A rural producer may be a company or a person, so one field holds either number and each kind
  // has its own id.
  g.CnpjOrCpf("B20d", "B20e", ref.CNPJCPF);
  g.Field("B20f", "IE", tcStr, 1, 14, 1, ref.IE, "Inscrição Estadual");
  g.Field("B20f", "mod", tcInt, 2, 2, 1, ref.modelo, kModel);
  g.Field("B20g", "serie", tcInt, 1, 3, 1, ref.serie, kSeries);
  g.Field("B20h", "nNF", tcInt, 1, 9, 1, ref.nNF, kNumber);
}

void WriteRefECF(XmlGroup g, const TRefECF& ref) {
  g.Field("B20k", "mod", tcStr, 2, 2, 1, ECFModRefParaTexto(ref.modelo), kModel);
  g.Field("B20l", "nECF", tcInt, 3, 3, 1, ref.nECF, "Número de ordem seqüencial do ECF");
  g.Field("B20m", "nCOO", tcInt, 6, 6, 1, ref.nCOO, "Número do Contador de Ordem de Operação - COO");
}

// Within an entry, refNFe and refNFeSig exclude each other and refNFe wins when both are filled.
// The other kinds are tested independently: a number above zero brings in refNF or refNFP, and a
// filled text brings in refCTe or refECF.
void WriteNFref(const Context& context, XmlGroup ide) {
  constexpr std::string_view kKey = "Chave de acesso das NF-e referenciadas";
  for (const auto& ref : context.nfe.Ide.NFref) {
    const XmlGroup g = ide.Child("NFref");
    if (!ref.refNFe.empty()) {
      // The element gets the key as FiltrarDigitos returns it, while the check sees the text as
      // the caller supplied it.
      g.Field("B13", "refNFe", tcEsp, 44, 44, 1, FiltrarDigitos(ref.refNFe), kKey)
          .Check(ChaveAcessoCorreta(ref.refNFe));
    } else if (!ref.refNFeSig.empty()) {
      // In the NF-e layout this key has its numeric code zeroed to keep the referenced note
      // confidential. It isn't put through ChaveAcessoCorreta as refNFe is.
      g.Field("B13", "refNFeSig", tcEsp, 44, 44, 1, FiltrarDigitos(ref.refNFeSig), kKey);
    }
    if (ref.RefNF.nNF > 0) WriteRefNF(context, g.Child("refNF"), ref.RefNF);
    if (ref.RefNFP.nNF > 0) WriteRefNFP(g.Child("refNFP"), ref.RefNFP);
    if (!ref.refCTe.empty()) {
      g.Field("B20i", "refCTe", tcEsp, 44, 44, 1, FiltrarDigitos(ref.refCTe), "Chave de acesso do CT-e referenciado")
          .Check(ChaveAcessoCorreta(ref.refCTe));
    }
    if (!ref.RefECF.nCOO.empty()) WriteRefECF(g.Child("refECF"), ref.RefECF);
  }
  // The limit concerns the count alone and comes after the loop, so entries beyond 999 have been
  // written by then.
  ide.About("B12a", "NFref", "Quantidade de Documento Fiscal").Limit(context.nfe.Ide.NFref.Count(), 999);
}

// Layout 3.00 merged date and time into one text with the state's offset from UTC; before that
// they were separate elements, and the issue had a date only.
void WriteDates(XmlGroup g, const TIde& ide, int version) {
  constexpr std::string_view kIssue = "Data de emissão";
  constexpr std::string_view kExit = "Data de saída ou entrada da mercadoria/produto";
  if (version >= 300) {
    // The length is exact: 2024-05-10T14:30:00-03:00 has 25 characters. cUF supplies the time
    // zone, so a wrong state also shifts the offset.
    g.Field("B09", "dhEmi", tcStr, 25, 25, 1, DataHoraComFusoCodigoUF(ide.cUF, ide.dEmi), kIssue);
    // Only model 55, the NF-e proper, has an exit time here; for a consumer note, model 65,
    // dSaiEnt is ignored.
    if (ide.modelo == 55 && !ide.dSaiEnt.IsZero()) {
      g.Field("B10", "dhSaiEnt", tcStr, 25, 25, 0, DataHoraComFusoCodigoUF(ide.cUF, ide.dSaiEnt), kExit);
    }
  } else {
    g.Field("B09", "dEmi", tcDat, 10, 10, 1, ide.dEmi, kIssue);
    g.Field("B10", "dSaiEnt", tcDat, 10, 10, 0, ide.dSaiEnt, kExit);
    // The time means nothing without its date, so hSaiEnt is dropped when dSaiEnt is unset.
    if (ide.dSaiEnt.IsPositive()) {
      g.Field("B10a", "hSaiEnt", tcHor, 8, 8, 0, ide.hSaiEnt, "Hora de saída ou entrada da mercadoria/produto");
    }
  }
  // The expected delivery date stands outside the branches, so it is optional in any layout and
  // follows whichever dates were written.
  g.Field("B09", "dPrevEntrega", tcDat, 10, 10, 0, ide.dPrevEntrega, "Data de previsão de entrega");
}

// The type of debit or credit note comes right after finNFe and only when finNFe calls for it, so
// at most one of the two appears. A tpNFDebito left on an ordinary note has no effect.
void WritePurpose(XmlGroup g, const TIde& ide, int version) {
  g.Field("B25", "finNFe", tcStr, 1, 1, 1, FinalidadeNFeParaTexto(ide.finNFe), "Finalidade de emissão da NFe");
  if (version >= 400 && ide.finNFe == TqrmFinalidadeNFe::fnDebito) {
    g.Field("B25a", "tpNFDebito", tcStr, 2, 2, 0, TpNFDebitoParaCodigo(ide.tpNFDebito), "Tipo de Nota de Débito");
  }
  if (version >= 400 && ide.finNFe == TqrmFinalidadeNFe::fnCredito) {
    g.Field("B25b", "tpNFCredito", tcStr, 2, 2, 0, TpNFCreditoParaCodigo(ide.tpNFCredito), "Tipo de Nota de Crédito");
  }
  if (version >= 300) {
    g.Field("B25a", "indFinal", tcStr, 1, 1, 1, ConsumidorFinalParaTexto(ide.indFinal),
            "Indicador de Operação com Consumidor Final");
    g.Field("B25b", "indPres", tcStr, 1, 1, 1, PresencaCompradorParaTexto(ide.indPres),
            "Indicador de Presença do Consumidor Final");
  }
  // Unlike the two indicators before it, this one is optional.
  if (version >= 400) {
    g.Field("B25b", "indIntermed", tcStr, 1, 1, 0, IndIntermedParaTexto(ide.indIntermed),
            "Indicador de Intermediador/marketplace");
  }
}

void WriteContingency(XmlGroup g, const TIde& ide, int version) {
  // Either the time or the reason is enough to open the block, and then both are required, so a
  // half-filled contingency isn't silently dropped.
  if (!ide.dhCont.IsPositive() && ide.xJust.empty()) return;
  const std::string since = version >= 300 ? DataHoraComFusoCodigoUF(ide.cUF, ide.dhCont) : DataHoraParaISO(ide.dhCont);
  // The length serves as minimum and maximum alike: 2024-05-10T14:30:00 has 19 characters, and the
  // offset from UTC, such as -03:00, adds six.
  const int length = version >= 300 ? 25 : 19;
  g.Field("B28", "dhCont", tcStr, length, length, 1, since, "Data e Hora da entrada em contingência");
  g.Field("B29", "xJust", tcStr, 1, 256, 1, ide.xJust, "Justificativa da entrada em contingência");
}

}  // namespace

// The calls follow the order of the elements in the layout, so a new field must be put in its
// place and not just added at the end. The helpers write into the same ide element and make their
// own version tests.
void WriteIde(const Context& context, XmlGroup inf_nfe) {
  const TIde& ide = context.nfe.Ide;
  const int version = context.version;
  const XmlGroup g = inf_nfe.Child("ide");
  g.Field("B02", "cUF", tcInt, 2, 2, 1, ide.cUF, kStateCode).Check(CodigoUFCorreto(ide.cUF));
  g.Field("B03", "cNF", tcInt, 8, 8, 1, ide.cNF, "Código do Documento Fiscal");
  g.Field("B04", "natOp", tcStr, 1, 60, 1, ide.natOp, "Descrição da Natureza da Operação");
  // In layout 4.00 the payment indicator is no longer part of ide.
  if (version < 400) {
    g.Field("B05", "indPag", tcStr, 1, 1, 1, IndicadorPagamentoParaCodigo(ide.indPag),
            "Indicador da forma de pagamento");
  }
  // The access key writes these as zeros when they are negative.
  g.Field("B06", "mod", tcInt, 2, 2, 1, ide.modelo, kModel).Check(ide.modelo >= 0);
  g.Field("B07", "serie", tcInt, 1, 3, 1, ide.serie, kSeries).Check(ide.serie >= 0);
  g.Field("B08", "nNF", tcInt, 1, 9, 1, ide.nNF, kNumber).Check(ide.nNF >= 0);
  WriteDates(g, ide, version);
  g.Field("B11", "tpNF", tcStr, 1, 1, 1, TipoNFeParaCodigo(ide.tpNF), "Tipo do Documento Fiscal");
  if (version >= 300) {
    g.Field("B11a", "idDest", tcStr, 1, 1, 1, DestinoOperacaoParaTexto(ide.idDest), "Destino da Operação");
  }
  g.Field("B12", "cMunFG", tcInt, 7, 7, 1, ide.cMunFG, "Código do Município FG")
      .Check(CodigoMunicipioCorreto(ide.cMunFG));
  // The field is optional already; the condition is there so that CodigoMunicipioCorreto isn't
  // applied to a code left at zero.
  if (ide.cMunFGIBS > 0) {
    g.Field("B12a", "cMunFGIBS", tcInt, 7, 7, 0, ide.cMunFGIBS,
            "Código do Município de consumo, fato gerador do IBS / CBS")
        .Check(CodigoMunicipioCorreto(ide.cMunFGIBS));
  }
  // The references changed place in layout 3.00: before it they stand ahead of tpImp, and from
  // then on they follow the contingency data. The two conditions are opposites, so WriteNFref runs
  // exactly once.
  if (version < 300) WriteNFref(context, g);
  g.Field("B21", "tpImp", tcStr, 1, 1, 1, TipoImpressaoParaCodigo(ide.tpImp),
          "Formato de Impressão do Documento Auxiliar");
  g.Field("B22", "tpEmis", tcStr, 1, 1, 1, TipoEmissaoParaTexto(ide.tpEmis), "Tipo de Emissão");
  // The check digit is taken from ide as it stands and isn't calculated here, so it must be set
  // before writing starts.
  g.Field("B23", "cDV", tcInt, 1, 1, 1, ide.cDV, "Digito Verificador");
  g.Field("B24", "tpAmb", tcStr, 1, 1, 1, TipoAmbienteParaTexto(ide.tpAmb), "Identificação do Ambiente");
  WritePurpose(g, ide, version);
  g.Field("B26", "procEmi", tcStr, 1, 1, 1, ProcessoEmissaoParaCodigo(ide.procEmi), "Processo de emissão do DF-e");
  g.Field("B27", "verProc", tcStr, 1, 20, 1, ide.verProc, "Versão do processo de emissão");
  WriteContingency(g, ide, version);
  if (version >= 300) WriteNFref(context, g);
  WriteCompraGov(context, g);
  WritePagAntecipado(context, g);
}

}  // namespace zelt::writer
