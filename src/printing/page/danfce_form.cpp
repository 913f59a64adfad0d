/*
 * Builds the cancellation receipt and holds the helpers that it shares with the sale receipt.
 * Bands come out in the order they are added, so the sequence of calls in Cancellation is the
 * layout on paper. The helpers read the settings and the document: some return a text, others
 * append to the band they are given.
 */
#include "printing/page/danfce_form.h"

#include "common/access_key.h"
#include "common/date_text.h"
#include "common/masks.h"
#include "common/numbers.h"
#include "common/text.h"
#include "common/validator.h"
#include "printing/page/adjustments.h"

namespace zelt {
namespace {

// Red sits in the lowest byte, the order in which ColorOf in jpeg.cpp packs a pixel.
constexpr std::uint32_t kRed = 0x0000FF;

// The prefix goes when its value is empty, so a missing part leaves no stray comma or label
// behind.
std::string Prefixed(std::string_view prefix, const std::string& text) {
  return text.empty() ? "" : std::string(prefix) + text;
}

std::string TextoDocumentosEmitente(const TEmit& issuer) {
  return "CNPJ:" + issuer.CNPJCPF + Prefixed(" IE:", issuer.IE) + Prefixed(" IM:", issuer.IM);
}

}  // namespace

void TZeltNFeDANFCeFortesFr::Cancellation() const {
  const TProcNFe& protocol = nfe_.procNFe;
  report_.NewBand()
      .Text(nfe_.Emit.xFant, Bold(15))
      .Text(nfe_.Emit.xNome, Plain())
      .Text(TextoDocumentosEmitente(nfe_.Emit), Plain())
      .Text(TextoEnderecoEmitente(), Plain())
      .Rule(2);
  report_.NewBand().Text(
      "DANFE NFC-e - Documento Auxiliar\nda Nota Fiscal Eletrônica para Consumidor Final\nDOCUMENTO CANCELADO",
      Bold(11));

  // Without a message there is no heading either. With keep_together off, a long message starts on
  // the current page and runs on to the next instead of moving there whole.
  if (!nfe_.InfAdic.infCpl.empty()) {
    report_.NewBand()
        .Rule()
        .Text("AREA DE MENSAGEM DE INTERESSE DO CONTRIBUINTE", Bold(8))
        .Text(WithLineBreaks(nfe_.InfAdic.infCpl), Plain())
        .keep_together = false;
  }

  report_.NewBand()
      .Rule()
      .Text("CONSUMIDOR", Bold())
      .Text(ConsumerDocument("ID Estrangeiro") + (HasConsumer() ? " " + nfe_.Dest.xNome : ""), Plain())
      .Text(ConsumerAddress(), Plain());

  Band& fiscal = report_.NewBand().Rule();
  // The test notice wins: a document that is also in contingency shows only this one, whereas Sale
  // can show both.
  if (InTestEnvironment()) {
    fiscal.Text("EMITIDA EM AMBIENTE DE HOMOLOGAÇÃO - SEM VALOR FISCAL", Bold(8));
  } else if (InContingency()) {
    fiscal.Text("EMITIDA EM CONTINGÊNCIA", Bold(8));
  }
  const char* const copy = settings_.ViaConsumidor ? "Consumidor" : "Estabelecimento";
  fiscal.Text("Número " + Number() + " - Série " + Series(), Plain())
      .Text("Emissão " + FormatarDataHora(nfe_.Ide.dEmi) + " - Via " + copy, Plain())
      .Rule();
  QueryAddress(fiscal, "Consulte pela Chave de Acesso em ", Plain());
  AccessKey(fiscal.Text("CHAVE DE ACESSO", Plain()), protocol.cStat == 0);
  if (settings_.Cancelada) fiscal.Text("NFC-e CANCELADA", Bold());
  fiscal.Text(protocol.xMsg, Plain());

  // A protocol without a receipt date prints its number alone.
  const std::string received = protocol.dhRecbto.IsZero() ? "" : FormatarDataHora(protocol.dhRecbto);
  Credit(report_.NewBand()
             .Rule()
             .Text("Consulta via leitor de QR Code", Plain())
             .Space(kGap)
             .QrCode(QrText(), kQrSide)
             .Space(kGap)
             .Text("Protocolo de Autorização: " + protocol.nProt + " " + received, Bold(8)));
}

std::string TZeltNFeDANFCeFortesFr::TextoEnderecoEmitente() const {
  const auto& place = nfe_.Emit.EnderEmit;
  // Street "Rua A", number "10", no complement and district "Centro" give "Rua A, 10 Centro".
  std::string text = place.xLgr + Prefixed(", ", place.nro) + Prefixed(" ", place.xCpl) + Prefixed(" ", place.xBairro) +
                     Prefixed(" - ", place.xMun) + Prefixed(" - ", place.UF);
  // The CEP is held as a number, and zero means that there is none.
  if (place.CEP > 0) text += " " + MascararCEPNumero(place.CEP);
  // The no-break space keeps the label on the same line as its number when the address wraps.
  if (!place.fone.empty()) text += " Fone:\u00A0" + MascararFone(place.fone);
  // The layout of an IE differs from state to state, so the mask needs the UF as well.
  if (!nfe_.Emit.IE.empty()) text += " I.E.:\u00A0" + MascararIE(nfe_.Emit.IE, place.UF);
  return text;
}

// A name alone does not make a consumer: without a document number the receipts leave the name
// out.
bool TZeltNFeDANFCeFortesFr::HasConsumer() const {
  return !nfe_.Dest.idEstrangeiro.empty() || !nfe_.Dest.CNPJCPF.empty();
}

std::string TZeltNFeDANFCeFortesFr::ConsumerDocument(std::string_view foreign_label) const {
  const TDest& consumer = nfe_.Dest;
  if (!HasConsumer()) return "CONSUMIDOR NÃO IDENTIFICADO";
  // A foreign id takes precedence, even if CNPJCPF is filled in too.
  if (!consumer.idEstrangeiro.empty())
    return "CONSUMIDOR " + std::string(foreign_label) + ": " + consumer.idEstrangeiro;
  // Length tells the two apart: a CPF has 11 digits and a CNPJ 14. Blanks are trimmed for the
  // measuring only.
  return TrimView(consumer.CNPJCPF).size() <= kCpfLength ? "CONSUMIDOR CPF: " + MascararCPF(consumer.CNPJCPF)
                                                         : "CONSUMIDOR CNPJ: " + MascararCNPJ(consumer.CNPJCPF);
}

std::string TZeltNFeDANFCeFortesFr::ConsumerAddress() const {
  const auto& place = nfe_.Dest.EnderDest;
  return Join({Trim(place.xLgr), Trim(place.nro), Trim(place.xCpl), Trim(place.xBairro), Trim(place.xMun)}, " ");
}

std::string TZeltNFeDANFCeFortesFr::Series() const { return InteiroComZeros(nfe_.Ide.serie, 3); }

std::string TZeltNFeDANFCeFortesFr::WithLineBreaks(std::string_view text) const {
  return ReplaceAll(text, settings_.CaractereQuebraDeLinha(), "\r");
}

void TZeltNFeDANFCeFortesFr::QueryAddress(Band& band, std::string_view prefix, const Font& font) const {
  // Prefix and address are joined first, so that the font is chosen for the width of the whole
  // line.
  const std::string address = std::string(prefix) + settings_.QueryAddress(nfe_);
  band.Text(address, TDFeReportFortes::DiminuirFonteSeNecessario(address, font, band.Width(), kSmallestAddress));
}

void TZeltNFeDANFCeFortesFr::AccessKey(Band& band, bool never_sent) const {
  if (never_sent) {
    band.Text("NFC-E NÃO ENVIADA PARA SEFAZ", {.color = kRed});
  } else {
    // The ID carries letters before the key, and only its digits are grouped.
    band.Text(AgruparChaveAcesso(FiltrarDigitos(nfe_.infNFe.ID)), Plain());
  }
}

void TZeltNFeDANFCeFortesFr::Credit(Band& band) const {
  const std::string text = settings_.Sistema.empty() ? "Durvo.NFe" : settings_.Sistema + Espacos(8);
  // The configured blank foot comes last, so a receipt must add nothing after its credit.
  band.Space(kGap).Text(text, {.size = 8, .bold = true, .italic = true}, Align::kRight).Space(settings_.EspacoFinal);
}

}  // namespace zelt
