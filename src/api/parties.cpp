// The exports that name who takes part in the current invoice, and where the goods change hands.
#include "api/code_tables.h"
#include "api/conversions.h"
#include "api/guard.h"
#include "api/state.h"
#include "nfe/nfe_component.h"
#include "platform/process.h"

using namespace zelt;
using namespace zelt::api;

namespace {

template <class AddressOrPlace>
void SetStreet(AddressOrPlace& address, const char* xLgr, const char* nro, const char* xCpl, const char* xBairro,
               const char* xMun, const char* UF) {
  address.xLgr = Text(xLgr);
  address.nro = Text(nro);
  address.xCpl = Text(xCpl);
  address.xBairro = Text(xBairro);
  address.xMun = Text(xMun);
  address.UF = Text(UF);
}

void SetContact(Place& place, const char* CNPJCPF, const char* xNome, const char* xPais, const char* fone,
                const char* IE, const char* email) {
  place.CNPJCPF = Text(CNPJCPF);
  place.xNome = Text(xNome);
  place.xPais = Text(xPais);
  place.fone = Text(fone);
  place.IE = Text(IE);
  place.Email = Text(email);
}

}  // namespace

bool DURVO_CALL Emitente(const char* CNPJCPF, const char* xNome, const char* xFant, const char* xLgr, const char* nro,
                         const char* xCpl, const char* xBairro, const char* cMun, const char* xMun, const char* UF,
                         const char* CEP, const char* cPais, const char* xPais, const char* fone, const char* IE,
                         const char* IEST, const char*, const char*, const char* CRT) {
  return Succeeds([&] {
    TEmit& issuer = CurrentModel().Emit;
    issuer.CNPJCPF = Text(CNPJCPF);
    issuer.xNome = Text(xNome);
    issuer.xFant = Text(xFant);
    issuer.IE = Text(IE);
    issuer.IEST = Text(IEST);
    Address& address = issuer.EnderEmit;
    SetStreet(address, xLgr, nro, xCpl, xBairro, xMun, UF);
    address.xPais = Text(xPais);
    address.fone = Text(fone);
    address.cMun = Integer(cMun);
    address.CEP = Integer(CEP);
    address.cPais = Integer(cPais);
    issuer.CRT = LerCRT(Text(CRT));
  });
}

bool DURVO_CALL Destinatario(const char* CNPJCPF, const char* idEstrangeiro, const char* xNome, const char* xLgr,
                             const char* nro, const char* xCpl, const char* xBairro, const char* xMun, const char* UF,
                             const char* xPais, const char* fone, const char* indIEDest, const char* IE,
                             const char* ISUF, const char* IM, const char* email, int32_t cMun, int32_t CEP,
                             int32_t cPais) {
  return Succeeds([&] {
    TDest& recipient = CurrentModel().Dest;
    recipient.CNPJCPF = Text(CNPJCPF);
    recipient.idEstrangeiro = Text(idEstrangeiro);
    recipient.xNome = Text(xNome);
    recipient.indIEDest = LerIndIEDest(Text(indIEDest));
    recipient.IE = Text(IE);
    recipient.ISUF = Text(ISUF);
    recipient.IM = Text(IM);
    recipient.Email = Text(email);
    Address& address = recipient.EnderDest;
    SetStreet(address, xLgr, nro, xCpl, xBairro, xMun, UF);
    address.xPais = Text(xPais);
    address.fone = Text(fone);
    address.cMun = cMun;
    address.CEP = CEP;
    address.cPais = cPais;
  });
}

bool DURVO_CALL Retirada(const char* CNPJCPF, int32_t, const char* xNome, const char* xLgr, const char* nro,
                         const char* xCpl, const char* xBairro, const char* xMun, const char* UF, const char* xPais,
                         const char* fone, int32_t, const char* IE, int32_t, int32_t, const char* email, int32_t cMun,
                         int32_t CEP, int32_t cPais) {
  return Succeeds([&] {
    Place& place = CurrentModel().Retirada;
    SetStreet(place, xLgr, nro, xCpl, xBairro, xMun, UF);
    SetContact(place, CNPJCPF, xNome, xPais, fone, IE, email);
    place.cMun = cMun;
    place.CEP = CEP;
    place.cPais = cPais;
  });
}

bool DURVO_CALL Entrega(const char* CNPJCPF, int32_t, const char* xNome, const char* xLgr, const char* nro,
                        const char* xCpl, const char* xBairro, const char* xMun, const char* UF, const char* xPais,
                        const char* fone, int32_t, const char* IE, int32_t, int32_t, const char* email, int32_t cMun,
                        int32_t CEP, int32_t cPais) {
  return Succeeds([&] {
    Place& place = CurrentModel().Entrega;
    SetStreet(place, xLgr, nro, xCpl, xBairro, xMun, UF);
    SetContact(place, CNPJCPF, xNome, xPais, fone, IE, email);
    if (cMun != 0) place.cMun = cMun;
    if (CEP != 0) place.CEP = CEP;
    if (cPais != 0) place.cPais = cPais;
  });
}

bool DURVO_CALL LocalRetirada(const char* CNPJCPF, const char* xLgr, const char* nro, const char* xCpl,
                              const char* xBairro, int32_t cMun, const char* xMun, const char* UF) {
  return Succeeds([&] {
    Place& place = CurrentModel().Retirada;
    SetStreet(place, xLgr, nro, xCpl, xBairro, xMun, UF);
    place.CNPJCPF = Text(CNPJCPF);
    place.cMun = cMun;
  });
}

bool DURVO_CALL LocalEntrega(const char* CNPJCPF, const char* xLgr, const char* nro, const char* xCpl,
                             const char* xBairro, int32_t cMun, const char* xMun, const char* UF) {
  return Succeeds([&] {
    Place& place = CurrentModel().Entrega;
    SetStreet(place, xLgr, nro, xCpl, xBairro, xMun, UF);
    place.CNPJCPF = Text(CNPJCPF);
    place.cMun = cMun;
  });
}

int32_t DURVO_CALL XMLAutorizacao(const char* CNPJCPF) {
  const bool done = Succeeds([&] { CurrentModel().autXML.New().CNPJCPF = Text(CNPJCPF); });
  return done ? -1 : 0;
}

int32_t DURVO_CALL NFeRespTecnico(const char* CNPJ, const char* email, const char* fone, const char* xContato,
                                  int32_t) {
  return Succeeds([&] {
    TNFe& nfe = CurrentModel();
    nfe.infRespTec.CNPJ = Text(CNPJ);
    nfe.infRespTec.email = Text(email);
    nfe.infRespTec.fone = Text(fone);
    nfe.infRespTec.xContato = Text(xContato);

    const bool testing = nfe.Ide.tpAmb == TZeltTipoAmbiente::taHomologacao;
    TRespTecConf& settings = NFeGlobal().Configuracoes.RespTec;
    settings.IdCSRT = testing ? 1 : 2;
    settings.CSRT = platform::EnvironmentValue(testing ? "DURVO_CSRT_HOMOLOGACAO" : "DURVO_CSRT_PRODUCAO");
  });
}
