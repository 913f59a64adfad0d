/*
 * Gives a document component its logging, file storage, mail and service lookups. Failures in
 * Gravar go through GerarException, which first offers them to the log handler, so code after such
 * a call still has to return a result. Mail errors are not routed that way. A service lookup
 * builds a section name, reads the address table that is cached on first use, and then settles the
 * version, with the schema folder ahead of the table and the table ahead of the request.
 */
#include "framework/dfe.h"

#include "common/exceptions.h"
#include "common/files.h"
#include "common/text.h"
#include "common/xml_text.h"
#include "framework/mail/mail.h"

namespace zelt {

// A new configuration and a new facade have the same defaults, so from here on the setters keep the two in step.
TZeltDFe::TZeltDFe(std::unique_ptr<TConfiguracoes> configuration, std::string_view name_space)
    : configuration_(std::move(configuration)), name_space_(name_space) {
  SSL.NameSpaceURI = name_space_;
  Configuracoes.AttachTo(*this);
}

bool TZeltDFe::FazerLog(const std::string& Msg) const {
  bool handled = false;
  // `handled` stays false with an empty message or no handler, which makes GerarException throw.
  if (!Msg.empty() && OnGerarLog) OnGerarLog(Msg, handled);
  return handled;
}

void TZeltDFe::GerarException(std::string_view Msg, const std::exception* E) const {
  std::string text(Msg);
  // "Erro ao salvar." and the cause are joined by a line break; with an empty Msg the cause stands
  // alone. The "ERRO: " prefix goes to the log but not into the exception.
  if (E) text.append(text.empty() ? "" : kCrLf).append(E->what());
  if (!FazerLog("ERRO: " + text)) throw EZeltDFeException(text);
}

bool TZeltDFe::Gravar(std::string_view NomeArquivo, std::string_view ConteudoXML, std::string_view aPath) const {
  const std::string name = ExtractFileName(NomeArquivo);
  if (name.empty()) {
    GerarException("Nome de arquivo não informado");
    // Reached when the log handler took the error and GerarException returned.
    return false;
  }
  std::string folder = TextoOuPadrao(ExtractFilePath(NomeArquivo), aPath, false);
  if (folder.empty()) folder = Configuracoes.Arquivos.PathSalvar();

  try {
    GravarArquivoTexto(CaminhoComBarra(folder) + name, ConverterXmlParaUTF8(RemoverTexto("<-><->", ConteudoXML)));
    return true;
  } catch (const std::exception& error) {
    GerarException("Erro ao salvar.", &error);
    return false;
  }
}

void TZeltDFe::EnviarEmail(const DocumentMail& mail) {
  // The lock keeps the mail component alive until Send returns, even if its owner releases it
  // meanwhile.
  const std::shared_ptr<TZeltMail> sender = MAIL.lock();
  if (!sender) throw EZeltDFeException("Componente ZeltMail não associado");

  // Comes before any field is filled in, since the same component may have been used for an
  // earlier mail.
  sender->Clear();
  sender->AddAddress(mail.sPara);
  sender->Subject = mail.sAssunto;
  sender->Body = mail.sMensagem;
  // The lines are joined before the tags are removed, so that a tag running over a line break is
  // seen whole.
  sender->AltBody = SplitLines(RemoverTags(JoinLines(mail.sMensagem)));

  constexpr auto kAttached = TMailAttachmentDisposition::adAttachment;
  if (mail.StreamNFe) sender->AddAttachmentData(*mail.StreamNFe, mail.NomeArq, kAttached);
  for (const std::string& file : mail.Anexos) sender->AddAttachment(file, {}, kAttached);

  for (const std::string& address : mail.sCC) sender->AddCC(address);
  for (const std::string& address : mail.sBCC) sender->AddBCC(address);
  for (const std::string& address : mail.sReplyTo) sender->AddReplyTo(address);
  sender->Send();
}

SchemaFile TZeltDFe::LocalizarArquivoSchema(std::string_view Nome, double Versao) {
  return schemas_.Find(Configuracoes.Arquivos.PathSchemas(), Nome, Versao);
}

const AddressTable& TZeltDFe::CarregarTabelaServicos(bool only_once) {
  if (addresses_ && only_once) return *addresses_;
  TWebServicesConf& settings = Configuracoes.WebServices;
  // Params is read when empty, so even a rebuild with `only_once` false uses the text already
  // there.
  if (settings.Params.empty()) settings.LerParams();
  return addresses_.emplace(settings.Params, settings.ResourceName);
}

ServiceAddress TZeltDFe::LerServicoDeParams(std::string_view ModeloDFe, std::string_view UF,
                                            TZeltTipoAmbiente TipoAmbiente, std::string_view NomeServico,
                                            double Versao) {
  if (ModeloDFe.empty()) throw EZeltDFeException("ModeloDFe não pode ser vazio");
  if (UF.empty()) throw EZeltDFeException("UF não pode ser vazia");

  const char* const environment = TipoAmbiente == TZeltTipoAmbiente::taProducao ? "_P" : "_H";
  // For example "NFe", "SP" and taProducao give "NFe_SP_P"; any other environment ends in "_H".
  const std::string section = std::string(ModeloDFe).append("_").append(UF).append(environment);
  ServiceAddress address = CarregarTabelaServicos().Find(section, NomeServico, Versao);

  if (const std::string schema = SchemaDoServico(NomeServico); !schema.empty()) {
    // A version of 0 or less counts as no schema found and leaves the table's version in place.
    if (const double version = LocalizarArquivoSchema(schema, Versao).version; version > 0) address.Versao = version;
  }
  // With no version from the schema or the table, a request for 4.0 gets 4.0 back.
  if (address.Versao <= 0) address.Versao = Versao;
  return address;
}

// Makes the full lookup and keeps one field, as LerURLDeParams does, so a caller that needs both
// is better served by LerServicoDeParams.
double TZeltDFe::LerVersaoDeParams(std::string_view ModeloDFe, std::string_view UF, TZeltTipoAmbiente TipoAmbiente,
                                   std::string_view NomeServico, double VersaoBase) {
  return LerServicoDeParams(ModeloDFe, UF, TipoAmbiente, NomeServico, VersaoBase).Versao;
}

std::string TZeltDFe::LerURLDeParams(std::string_view ModeloDFe, std::string_view UF, TZeltTipoAmbiente TipoAmbiente,
                                     std::string_view NomeServico, double VersaoBase) {
  return LerServicoDeParams(ModeloDFe, UF, TipoAmbiente, NomeServico, VersaoBase).URL;
}

}  // namespace zelt
