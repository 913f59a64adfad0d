#include "document/codes/payment.h"

namespace zelt {

std::string FormaPagamentoParaDescricao(TqrmFormaPagamento forma, std::string_view xPag) {
  static constexpr auto kNames =
      Codes("Dinheiro", "Cheque", "Cartão de Crédito", "Cartão de Débito", "Cartão da Loja (Private Label)",
            "Vale Alimentação", "Vale Refeição", "Vale Presente", "Vale Combustível", "Duplicata Mercantil",
            "Boleto Bancário", "Deposito Bancário", "PIX - Dinâmico", "Transferência Bancária", "Programa Fidelidade",
            "Sem Pagamento", "Regime Especial NFF", "Outro", "PIX - Estático", "Crédito em Loja",
            "Falha de hardware do sistema emissor", "Pagamento Posterior");
  static_assert(kNames.size() == kCodes<TqrmFormaPagamento>.size());
  if (forma == TqrmFormaPagamento::fpOutro && !xPag.empty()) return std::string(xPag);
  return std::string(BuscarTextoPorEnumerado(static_cast<std::size_t>(forma), kNames));
}

std::string_view BandeiraCartaoParaDescricao(TqrmBandeiraCartao bandeira) {
  static constexpr auto kNames =
      Codes("Visa", "MasterCard", "AmericanExpress", "Sorocred", "Diners Club", "Elo", "Hipercard", "Aura", "Cabal",
            "Alelo", "BanesCard", "CalCard", "Credz", "Discover", "GoodCard", "GreenCard", "Hiper", "JcB", "Mais",
            "MaxVan", "Policard", "RedeCompras", "Sodexo", "ValeCard", "Verocheque", "VR", "Ticket", "Outros");
  static_assert(kNames.size() == kCodes<TqrmBandeiraCartao>.size());
  return BuscarTextoPorEnumerado(static_cast<std::size_t>(bandeira), kNames);
}

}  // namespace zelt
