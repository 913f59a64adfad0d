/*
 * Checks TZeltEAD against the openssl command line: keys, hashes and signatures from one side must
 * equal, or be accepted by, the other. The fixture hands its key pair to the facade through
 * events, so a test changes the keys by assigning to keys_. The later tests follow the EAD record,
 * a signature kept as the last line of the text it signs, through signing, checking and removal.
 */
#include "framework/crypto/ead.h"

#include "common/encoding.h"
#include "common/files.h"
#include "facade_fixture.h"
#include "support/tools.h"

namespace zelt::test {
namespace {

using enum TSSLDgst;
using enum TSSLHashOutput;

template <class Action>
std::string EadError(Action&& action) {
  return ErrorOf<EZeltEADException>(action);
}

class Ead : public testing::Test {
 protected:
  // The events read keys_ at the moment the facade asks, so a value assigned later in a test
  // counts from the next call on.
  Ead() {
    ead_.OnGetChavePrivada = [this](std::string& key) { key = keys_.ChavePrivada; };
    ead_.OnGetChavePublica = [this](std::string& key) { key = keys_.ChavePublica; };
  }

  std::string KeyFile() const { return folder_.Write("key.pem", keys_.ChavePrivada); }

  TempFolder folder_;
  ParDeChaves keys_ = TZeltEAD::GerarChaves();
  TZeltEAD ead_;
};

TEST_F(Ead, OpenSslReadsOurKeysAndWeItsOwn) {
  EXPECT_EQ(ToolOutput({"openssl", "rsa", "-traditional"}, keys_.ChavePrivada), keys_.ChavePrivada);
  EXPECT_EQ(ToolOutput({"openssl", "rsa", "-pubout"}, keys_.ChavePrivada), keys_.ChavePublica);
  const RsaNumbers numbers = ead_.CalcularModuloeExpoente();
  EXPECT_EQ(ToolOutput({"openssl", "rsa", "-noout", "-modulus"}, keys_.ChavePrivada),
            "Modulus=" + numbers.Modulo + '\n');
  EXPECT_EQ(numbers.Expoente, "10001");

  // A private key with CRLF line ends must be read like one with plain line feeds.
  keys_.ChavePrivada = ReplaceAll(ToolOutput({"openssl", "genrsa", "1024"}), "\n", kCrLf);
  EXPECT_EQ(ead_.CalcularChavePublica(), ToolOutput({"openssl", "rsa", "-pubout"}, keys_.ChavePrivada));

  const std::string pfx = folder_.Write("a1.pfx", ClientCertificate().Pfx());
  EXPECT_EQ(TZeltEAD::LerChavesArquivoPFX(pfx, kPfxPassword).ChavePrivada,
            ToolOutput({"openssl", "rsa", "-traditional"}, ClientCertificate().key_pem));
  EXPECT_EQ(EadError([&] { TZeltEAD::LerChavesArquivoPFX(pfx, "errada"); }), "Erro ao interpretar PFX");
  EXPECT_EQ(EadError([&] { TZeltEAD::LerChavesPFX("lixo", ""); }), "Erro ao ler PFX");
}

TEST_F(Ead, SignsAndHashesAsOpenSslDoes) {
  // Seven bytes times 300 make 2100. Progress moves in steps of 1024 although 100 was asked for,
  // and ends on the size itself.
  const Bytes content = Repeat("ação ", 300);
  std::vector<std::int64_t> progress;
  ead_.SetBufferSize(100);
  ead_.OnProgress = [&](std::int64_t position, std::int64_t) { progress.push_back(position); };
  EXPECT_EQ(ead_.CalcularHash(content, dgstRMD160, outBinary), ToolOutput({"openssl", "rmd160", "-binary"}, content));
  EXPECT_EQ(progress, (std::vector<std::int64_t>{0, 1024, 2048, 2100}));
  EXPECT_EQ(ead_.MD5FromString(""), "D41D8CD98F00B204E9800998ECF8427E");
  EXPECT_EQ(EadError([&] { ead_.CalcularHash("a", dgstSHA); }), "Erro ao carregar Digest: sha");

  // RSA signatures with openssl's default padding are deterministic, so the two can be compared
  // byte for byte.
  const Bytes signature = ToolOutput({"openssl", "sha256", "-sign", KeyFile()}, content);
  EXPECT_EQ(ead_.CalcularAssinaturaArquivo(folder_.Write("a.txt", content), dgstSHA256, outBinary), signature);
  EXPECT_TRUE(ead_.VerificarAssinatura(content, signature, dgstSHA256));
  EXPECT_FALSE(ead_.VerificarAssinatura(content + '.', signature, dgstSHA256));
}

TEST_F(Ead, ConvertsThePublicKey) {
  const std::string pem = keys_.ChavePublica;
  const std::string line = ead_.ConverteChavePublicaParaOpenSSH();
  EXPECT_TRUE(StartsWith(line, "ssh-rsa AAAAB3NzaC1yc2EAAAADAQABAAAAgQ"));
  EXPECT_EQ(TZeltEAD::ConverterChavePublicaDeOpenSSH(line + " caixa@loja"), pem);
  EXPECT_EQ(EadError([&] { TZeltEAD::ConverterChavePublicaDeOpenSSH("ssh-rsa /////w=="); }),
            "Conteudo de chave Publica de OpenSSH inválido");
  // Eighty characters leave 72 of base64 after the key type, which is 54 bytes and too few for the
  // 128 of the modulus.
  EXPECT_EQ(EadError([&] { TZeltEAD::ConverterChavePublicaDeOpenSSH(line.substr(0, 80)); }),
            "Erro: Modulo não informada");

  // The ampersand stands raw in the file name but must be escaped inside the XML, where xmllint
  // reads it back.
  ead_.GerarXMLeECFc("Pão & Cia", folder_.Path());
  const std::string file = folder_ / "Pão & Cia.xml";
  EXPECT_EQ(Trim(ToolOutput({"xmllint", "--xpath", "string(//nome)", "-"}, ReadFileBytes(file))), "Pão & Cia");
  EXPECT_EQ(TZeltEAD::ConverteXMLeECFcParaOpenSSL(file), pem);
  EXPECT_THROW(ead_.GerarXMLeECFc("../fora", folder_.Path()), EZeltEADException);

  // The XML holds just the public half, so converting from it works while signing with it throws.
  keys_.ChavePublica = keys_.ChavePrivada = ReadFileBytes(file);
  EXPECT_EQ(ead_.ConverteChavePublicaParaOpenSSH(), line);
  EXPECT_THROW(ead_.CalcularEAD("a"), EZeltEADException);
  keys_.ChavePublica = "<modulo>12x</modulo><expoente_publico>3</expoente_publico>";
  EXPECT_EQ(EadError([&] { ead_.CalcularModuloeExpoente(); }), "Erro: Modulo inválido");
}

TEST_F(Ead, AFileIsUntouchedUnlessItCanBeSigned) {
  const std::string file = folder_.Write("a.txt", "conteúdo");
  // With the event's key emptied, the facade falls back on ChavePrivadaPadrao. That fails first
  // for being empty, then for being unreadable, then because its signature does not have 256 hex
  // digits.
  const std::string key = std::exchange(keys_.ChavePrivada, "");
  const auto error = [&] { return EadError([&] { ead_.AssinarArquivoComEAD(file); }); };
  EXPECT_EQ(error(), "Chave RSA Privada não especificada no evento: \"OnGetChavePrivada\"");
  ead_.ChavePrivadaPadrao = "não é uma chave";
  EXPECT_EQ(error(), "Erro ao ler a Chave");
  ead_.ChavePrivadaPadrao = ClientCertificate().key_pem;
  EXPECT_EQ(error(), "EAD deve conter 256 caracteres");
  EXPECT_EQ(ReadFileBytes(file), "conteúdo");

  ead_.ChavePrivadaPadrao = key;
  ead_.AssinarArquivoComEAD(file);
  EXPECT_TRUE(ead_.VerificarEADArquivo(file));
}

TEST_F(Ead, TheRecordSignsAllThatComesBeforeIt) {
  // The file written below lacks the last line break. Signing adds it before the record is
  // computed, and signing again with replace set leaves the same bytes.
  const Bytes content = "P\xE3o\r\nfim\r\n";
  const std::string file = folder_.Write("a.txt", "P\xE3o\r\nfim");
  const std::string record = "EAD" + BytesParaHex(ToolOutput({"openssl", "md5", "-sign", KeyFile()}, content));
  for (const bool replace : {false, true}) {
    EXPECT_EQ(ead_.AssinarArquivoComEAD(file, replace), record);
    EXPECT_EQ(ReadFileBytes(file), content + record);
  }
  EXPECT_TRUE(ead_.VerificarEAD(content + LowerCase(record) + kCrLf));
  EXPECT_TRUE(ead_.VerificarEAD(content, record.substr(3)));
  // These lines are UTF-8, yet they match a record made over Latin-1 bytes with CRLF after each
  // line.
  EXPECT_TRUE(ead_.VerificarEAD(Strings{"Pão", "fim", record}));
  EXPECT_TRUE(StartsWith(EadError([&] { ead_.VerificarEAD("p" + content.substr(1) + record); }),
                         "Não foi possível verificar a assinatura do arquivo:\r\n\r\n"));
  EXPECT_EQ(EadError([&] { ead_.VerificarEAD(content, record + '0'); }), "EAD deve conter 256 caracteres");
  EXPECT_EQ(EadError([&] { ead_.VerificarEAD(content); }),
            "Registro EAD não informado ou não existe no final do Arquivo");

  // The 1 + 16 + 111 bytes fill the 128 of the key. Decrypting without padding applies the bare
  // private key operation, so the public key gives this block back, and VerificarEAD accepts that
  // layout too.
  const Bytes block = '\x10' + ead_.CalcularHash(content, dgstMD5, outBinary) + Bytes(111, '\0');
  const Bytes raw =
      ToolOutput({"openssl", "pkeyutl", "-decrypt", "-inkey", KeyFile(), "-pkeyopt", "rsa_padding_mode:none"}, block);
  EXPECT_TRUE(ead_.VerificarEAD(content, BytesParaHex(raw)));
}

TEST_F(Ead, OnlyARealRecordIsRemoved) {
  const std::string record = "EAD" + std::string(256, 'A') + kCrLf;
  for (const std::string content : {"", "é\n"}) {
    const std::string file = folder_.Write("a.txt", content + record);
    EXPECT_EQ(TZeltEAD::RemoveEADArquivo(file), record);
    EXPECT_EQ(ReadFileBytes(file), content);
  }
  // Begins with EAD and has the 3 + 256 characters of a record, but what follows the prefix is not
  // hex, so nothing may be cut.
  Bytes prose = "EAD: ensino a distância";
  prose.resize(259, '.');
  EXPECT_EQ(TZeltEAD::RemoveEAD(prose), "");
  EXPECT_EQ(prose.size(), 259u);
}

}  // namespace
}  // namespace zelt::test
