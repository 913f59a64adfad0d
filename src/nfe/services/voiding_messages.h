// The request and the answer of a voiding, which are also the two halves of a stored one.
#pragma once

#include "document/model/signature.h"
#include "nfe/services/messages.h"

namespace zelt {

class TRetInutNFe : public AnswerReader {
 public:
  std::string Id;
  std::string xJust;
  int ano = 0;
  std::string CNPJ;
  int Modelo = 0;
  int Serie = 0;
  int nNFIni = 0;
  int nNFFin = 0;
  DateTime dhRecbto;
  std::string nProt;

 private:
  void Read(TZeltXmlNode root) override;
};

class TinutNFe {
 public:
  // Sets ID and drops the century from `ano`. The text is never signed: a signature that was read would not fit it.
  std::string GerarXML();
  std::string ObterNomeArquivo() const;

  // An inutNFe or a ProcInutNFe. False when the text cannot be read; a file that cannot throws EFileError.
  bool LerXML(const std::string& CaminhoArquivo);
  bool LerXMLFromString(const std::string& AXML);

  TZeltTipoAmbiente tpAmb = TZeltTipoAmbiente::taProducao;
  int cUF = 0;
  int ano = 0;
  std::string CNPJ;  // or a CPF, in Mato Grosso
  int modelo = 0;
  int serie = 0;
  int nNFIni = 0;
  int nNFFin = 0;
  std::string xJust;
  std::string ID;
  std::string Versao;
  TRetInutNFe RetInutNFe;
  TSignature signature;
  std::string XML;  // the text last read
};

}  // namespace zelt
