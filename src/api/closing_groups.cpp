// The exports that fill the current invoice's transport, remarks, export and agricultural groups.
#include "api/code_tables.h"
#include "api/conversions.h"
#include "api/guard.h"
#include "api/state.h"
#include "document/model/nfe.h"

using namespace zelt;
using namespace zelt::api;

// Each call overwrites the whole carrier, and a null pointer empties its field. A freight code
// outside the table does not fail the call: LerModFrete reads 9, for example, as mfSemFrete.
bool DURVO_CALL Transp(const char* CNPJCPF, const char* xNome, const char* IE, const char* xEnder, const char* xMun,
                       const char* UF, int32_t modFrete) {
  return Succeeds([&] {
    TTransp& transport = CurrentModel().Transp;
    transport.Transporta.CNPJCPF = Text(CNPJCPF);
    transport.Transporta.xNome = Text(xNome);
    transport.Transporta.IE = Text(IE);
    transport.Transporta.xEnder = Text(xEnder);
    transport.Transporta.xMun = Text(xMun);
    transport.Transporta.UF = Text(UF);
    transport.modFrete = LerModFrete(modFrete);
  });
}

// The fields go straight into the model, so a refused number leaves the earlier ones changed: with
// NaN as pICMSRet the call returns false, but vServ and vBCRet already hold the new values.
bool DURVO_CALL RetTransp(double vServ, double vBCRet, double pICMSRet, double vICMSRet, int32_t cMunFG,
                          const char* CFOP) {
  return Succeeds([&] {
    TretTransp& withheld = CurrentModel().Transp.retTransp;
    withheld.vServ = Fixed(NAMED(vServ));
    withheld.vBCRet = Fixed(NAMED(vBCRet));
    withheld.pICMSRet = Fixed(NAMED(pICMSRet));
    withheld.vICMSRet = Fixed(NAMED(vICMSRet));
    withheld.cMunFG = cMunFG;
    withheld.CFOP = Text(CFOP);
  });
}

bool DURVO_CALL VeicTransp(const char* placa, const char* UF, const char* RNTC) {
  // There is one vehicle, replaced as a whole by each call, whereas Reboque adds an entry each
  // time.
  return Succeeds([&] { CurrentModel().Transp.veicTransp = {Text(placa), Text(UF), Text(RNTC)}; });
}

bool DURVO_CALL Reboque(const char* placa, const char* UF, const char* RNTC) {
  // The right side of an assignment is evaluated first, so the three texts are converted before
  // New adds the trailer.
  return Succeeds([&] { CurrentModel().Transp.Reboque.New() = {Text(placa), Text(UF), Text(RNTC)}; });
}

bool DURVO_CALL Volumes(int32_t qVol, const char* esp, const char* marca, const char* nVol, double pesoL,
                        double pesoB) {
  return Succeeds([&] {
    // Built outside the list and moved in at the end, so a weight that Fixed refuses leaves no
    // half-filled volume behind. Lacre finds volumes by position, which such a leftover would
    // shift.
    TVolCollectionItem volume;
    volume.qVol = qVol;
    volume.esp = Text(esp);
    volume.marca = Text(marca);
    volume.nVol = Text(nVol);
    volume.pesoL = Fixed(NAMED(pesoL));
    volume.pesoB = Fixed(NAMED(pesoB));
    CurrentModel().Transp.Vol.New(std::move(volume));
  });
}

bool DURVO_CALL Lacre(const char* nLacre, int32_t volume) {
  return Succeeds([&] {
    TVolCollection& volumes = CurrentModel().Transp.Vol;
    // Volumes count from 0 in the order they were added. With two of them, index 1 is the last
    // that takes a seal; index 2 adds nothing and the call still returns true.
    if (volume < volumes.Count()) volumes[volume].Lacres.New().nLacre = Text(nLacre);
  });
}

bool DURVO_CALL InfoAdc(const char* infAdFisco, const char* infCpl) {
  return Succeeds([&] {
    TInfAdic& remarks = CurrentModel().InfAdic;
    remarks.infAdFisco = Text(infAdFisco);
    remarks.infCpl = Text(infCpl);
  });
}

bool DURVO_CALL Exporta(const char* UFSaidaPais, const char* xLocExporta, const char* xLocDespacho) {
  return Succeeds([&] {
    TExporta& departure = CurrentModel().exporta;
    departure.UFSaidaPais = Text(UFSaidaPais);
    departure.xLocExporta = Text(xLocExporta);
    departure.xLocDespacho = Text(xLocDespacho);
  });
}

bool DURVO_CALL AgroDefensivo(const char* CPFRespTec, const char* nReceituario) {
  return Succeeds([&] {
    // Each call adds an entry, while AgroGuiaTransito overwrites its single guide.
    TdefensivoCollectionItem& pesticide = CurrentModel().agropecuario.defensivo.New();
    pesticide.CPFRespTec = Text(CPFRespTec);
    pesticide.nReceituario = Text(nReceituario);
  });
}

bool DURVO_CALL AgroGuiaTransito(const char* nGuia, const char* serieGuia, const char* tpGuia, const char* UFGuia) {
  return Succeeds([&] {
    TguiaTransito& guide = CurrentModel().agropecuario.guiaTransito;
    guide.nGuia = Text(nGuia);
    guide.serieGuia = Text(serieGuia);
    // A null or empty tpGuia throws here, after nGuia and serieGuia are set and before UFGuia is.
    // To say that there is no guide, the host has to pass "0".
    guide.tpGuia = LerTpGuia(Text(tpGuia));
    guide.UFGuia = Text(UFGuia);
  });
}
