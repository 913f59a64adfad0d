/* Durvo.NFe: issues Brazilian electronic invoices, the NF-e (model 55) and the NFC-e (model 65).
 *
 * The road of one invoice: Inicializar, the setters, Gerar, Assinar, Enviar, GetRetorno, then a printing function.
 *
 * All functions work on one state for the whole process: call them from one thread at a time. None lets an exception
 * out, and each leaves the floating-point mode as it found it.
 *
 * Arguments
 * - Texts are in the ANSI code page; outside Windows, in UTF-8 or Windows-1252. A null pointer is the empty text.
 * - An XML argument is taken as UTF-8 when it is valid UTF-8, else as ANSI.
 * - Dates, times and decimal texts are in the user's format; outside Windows "31/12/2026 23:59:59" and "1,5".
 * - The call fails for a date or a number that cannot be read, for a double that is NaN, infinite or too large, and
 *   for a code outside its list, unless the list says what other codes mean. A function that appends (Produto,
 *   Pagamento, Duplicata, Volumes, NFeDetExport) then appends nothing; in the others, the fields set before the
 *   failure stay set, and the safest course is to start again with Inicializar.
 * - Arguments named unusedN are ignored. They keep the stack layout that existing hosts rely on.
 *
 * Results
 * - A bool is one byte. Unless its comment says otherwise, a function that gives false or 0 has failed, and
 *   GetUltimoErro tells why.
 * - A text belongs to the library and lasts until the next call. Its fields are joined by "|", which is not escaped.
 * - An XML field has one UTF-16 unit for each of its UTF-8 bytes, by the ANSI code page: converting the field to ANSI
 *   gives the document's exact bytes.
 */
#ifndef DURVO_NFE_H
#define DURVO_NFE_H

#include <stdbool.h>
#include <stdint.h>

#if defined(_WIN32) && !defined(_WIN64)
#define DURVO_CALL __stdcall
#else
#define DURVO_CALL
#endif

/* Defined only while the library itself is built. */
#ifndef DURVO_API
#define DURVO_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* Zero-terminated UTF-16. */
typedef const uint16_t* DurvoText;

/* ---- Set-up and results ---- */

/* Starts a new, empty invoice. Schemas are read from Schemas/NFe, and documents stored below NFe, both in the current
 * folder. tpAmb: 2 homologation, any other production. versaoQRCode: 1 to 3, any other 1. */
DURVO_API bool DURVO_CALL Inicializar(const char* numeroSerieCertificado, const char* UF, const char* unused3,
                                      int32_t tpAmb, int32_t versaoQRCode, const char* idCSC, const char* CSC,
                                      int32_t unused8);

/* After Inicializar: "SenhaCertificado", or "ValidarDigest" (only "1" turns it on). Gives "OK", or a message. */
DURVO_API DurvoText DURVO_CALL InformarParametro(const char* nome, const char* valor);

/* The message of the last failure. A later success does not clear it. */
DURVO_API DurvoText DURVO_CALL GetUltimoErro(void);

/* "cStat|xMotivo|nProt|dhRecbto|access key|last log text"; cStat is -1 without a current invoice. */
DURVO_API DurvoText DURVO_CALL GetRetorno(void);

/* Shows the number in a message box (outside Windows, on standard error). Gives true. */
DURVO_API bool DURVO_CALL TesteString(int32_t numero);

/* ---- Identification and parties ---- */

/* mod: 55 or 65. indPag: 0, 1, 9 none, any other "others". tpNF: 0 entry, any other exit. idDest: 1 to 3. tpImp: 0 to
 * 5. tpEmis: 1 to 7, 9. tpAmb: 1 production, any other homologation. finNFe: 1 to 6. indFinal: 0, 1. indPres: 0 to 5,
 * 9. indIntermed: 0 left out, 1 without, 2 with. tpNFCredito: 0 to 3, read when finNFe is 5. tpNFDebito: 0 to 7, read
 * when finNFe is 6. dhSaiEnt is needed for an NFC-e too. dhCont is read only with an xJust. dPrevEntrega may be
 * blank. */
DURVO_API bool DURVO_CALL Identificador(int32_t cUF, int32_t cNF, int32_t indPag, int32_t mod, int32_t serie,
                                        int32_t nNF, int32_t tpNF, int32_t idDest, int32_t tpImp, int32_t tpEmis,
                                        int32_t unused11, int32_t tpAmb, int32_t finNFe, int32_t indFinal,
                                        int32_t indPres, int32_t indIntermed, int32_t unused17, int32_t tpNFCredito,
                                        int32_t tpNFDebito, int32_t cMunFGIBS, const char* natOp, const char* dhEmi,
                                        const char* dhSaiEnt, const char* cMunFG, int32_t unused25, const char* verProc,
                                        const char* dhCont, const char* xJust, const char* dPrevEntrega);

/* The issuer. cMun, CEP and cPais are whole numbers. CRT: "1" to "4", or "01" to "04". */
DURVO_API bool DURVO_CALL Emitente(const char* CNPJCPF, const char* xNome, const char* xFant, const char* xLgr,
                                   const char* nro, const char* xCpl, const char* xBairro, const char* cMun,
                                   const char* xMun, const char* UF, const char* CEP, const char* cPais,
                                   const char* xPais, const char* fone, const char* IE, const char* IEST,
                                   const char* unused17, const char* unused18, const char* CRT);

/* The recipient. indIEDest: "2", "9", any other "1". */
DURVO_API bool DURVO_CALL Destinatario(const char* CNPJCPF, const char* idEstrangeiro, const char* xNome,
                                       const char* xLgr, const char* nro, const char* xCpl, const char* xBairro,
                                       const char* xMun, const char* UF, const char* xPais, const char* fone,
                                       const char* indIEDest, const char* IE, const char* ISUF, const char* IM,
                                       const char* email, int32_t cMun, int32_t CEP, int32_t cPais);

/* The pick-up place. */
DURVO_API bool DURVO_CALL Retirada(const char* CNPJCPF, int32_t unused2, const char* xNome, const char* xLgr,
                                   const char* nro, const char* xCpl, const char* xBairro, const char* xMun,
                                   const char* UF, const char* xPais, const char* fone, int32_t unused12,
                                   const char* IE, int32_t unused14, int32_t unused15, const char* email, int32_t cMun,
                                   int32_t CEP, int32_t cPais);

/* The delivery place. A cMun, CEP or cPais of 0 leaves that field as it is. */
DURVO_API bool DURVO_CALL Entrega(const char* CNPJCPF, int32_t unused2, const char* xNome, const char* xLgr,
                                  const char* nro, const char* xCpl, const char* xBairro, const char* xMun,
                                  const char* UF, const char* xPais, const char* fone, int32_t unused12, const char* IE,
                                  int32_t unused14, int32_t unused15, const char* email, int32_t cMun, int32_t CEP,
                                  int32_t cPais);

/* Only the address of the pick-up place. */
DURVO_API bool DURVO_CALL LocalRetirada(const char* CNPJCPF, const char* xLgr, const char* nro, const char* xCpl,
                                        const char* xBairro, int32_t cMun, const char* xMun, const char* UF);

/* Only the address of the delivery place. */
DURVO_API bool DURVO_CALL LocalEntrega(const char* CNPJCPF, const char* xLgr, const char* nro, const char* xCpl,
                                       const char* xBairro, int32_t cMun, const char* xMun, const char* UF);

/* Adds a reference, which stays empty unless tipo is "NFe". Gives 1, or 0. */
DURVO_API int32_t DURVO_CALL DocumentoReferenciado(const char* tipo, const char* chave);

/* Adds a reference to an NF-e. */
DURVO_API bool DURVO_CALL NFRefNFe(const char* chave);

/* Adds a reference to a rural producer's invoice. */
DURVO_API bool DURVO_CALL NFRefProd(const char* AAMM, const char* CNPJCPF, const char* IE, const char* mod, int32_t cUF,
                                    int32_t serie, int32_t nNF);

/* Adds someone who may download the XML. Gives -1, or 0. */
DURVO_API int32_t DURVO_CALL XMLAutorizacao(const char* CNPJCPF);

/* The maker of the software. Call it after Identificador: the CSRT is taken, by the invoice's tpAmb, from the
 * environment variable DURVO_CSRT_HOMOLOGACAO or DURVO_CSRT_PRODUCAO. Gives 1, or 0. */
DURVO_API int32_t DURVO_CALL NFeRespTecnico(const char* CNPJ, const char* email, const char* fone, const char* xContato,
                                            int32_t unused5);

/* ---- Items. nItem is the number given to Produto; an unknown one changes nothing, and succeeds unless stated. ---- */

/* Adds an item. indTot: 0, 1. With a cProdANP it is a fuel, and only then are pGLP to qTemp, descANP and UFOrig read.
 * qTemp, a decimal text, and UFOrig may be blank. */
DURVO_API bool DURVO_CALL Produto(const char* cProd, const char* cEAN, const char* xProd, const char* NCM,
                                  int32_t unused5, const char* EXTIPI, const char* uCom, const char* cEANTrib,
                                  const char* uTrib, int32_t unused10, int32_t unused11, int32_t unused12,
                                  int32_t unused13, int32_t unused14, int32_t unused15, const char* cBenef,
                                  int32_t CFOP, int32_t indTot, int32_t nItem, double qCom, double vUnCom, double vProd,
                                  double qTrib, double vUnTrib, double vFrete, double vSeg, double vDesc, double vOutro,
                                  double pGLP, double pGNn, double pGNi, double vPart, const char* cProdANP,
                                  const char* UFCons, const char* CODIF, const char* qTemp, const char* CEST,
                                  const char* descANP, const char* UFOrig);

/* Call it after Identificador and Emitente: under CRT 1 and 4, CST is a CSOSN or "61". orig: "0" to "8". modBC is both
 * modBC (0 to 3) and modBCST (0 to 5). motDesICMS: 1 to 9, or 0 for none. An unknown nItem gives false and no
 * message. */
DURVO_API bool DURVO_CALL ICMS(const char* orig, const char* CST, int32_t unused3, int32_t nItem, int32_t modBC,
                               int32_t unused6, int32_t motDesICMS, double pRedBC, double vBC, double pICMS,
                               double vICMS, double pMVAST, double pRedBCST, double vBCST, double pICMSST,
                               double vICMSST, double unused17, double unused18, double unused19, double unused20,
                               double unused21, double pCredSN, double vCredICMSSN, double unused24, double unused25,
                               double unused26, double unused27, double vTotTrib, double adRemICMSRet,
                               double vICMSMonoRet);

/* A fuel takes only the last four numbers, and any other item only the others. An unknown CST is "000". An unknown
 * nItem gives false and no message. */
DURVO_API bool DURVO_CALL IBSCBSItem(int32_t nItem, const char* CST, const char* cClassTrib, double vBC, double pIBSUF,
                                     double vIBSUF, double pRedAliqUF, double pAliqEfetUF, double pIBSMun,
                                     double vIBSMun, double pRedAliqMun, double pAliqEfetMun, double vIBS, double pCBS,
                                     double vCBS, double pRedAliqCBS, double pAliqEfetCBS, double vCBSMonoRet,
                                     double adRemCBSRet, double vIBSMonoRet, double adRemIBSRet);

/* For the last item, and only in a sale to a final consumer in another state. A failure is shown in a message box
 * instead of being kept for GetUltimoErro. */
DURVO_API bool DURVO_CALL ICMSUFDest(double vBCUFDest, double pFCPUFDest, double pICMSUFDest, double pICMSInter,
                                     double pICMSInterPart, double vFCPUFDest, double vICMSUFDest, double vICMSUFRemet);

/* An unknown CST is "01". */
DURVO_API bool DURVO_CALL PIS(int32_t nItem, const char* CST, double vBC, double pPIS, double vPIS, double qBCProd,
                              double vAliqProd);

/* Gives 1, or 0. */
DURVO_API int32_t DURVO_CALL PISST(int32_t nItem, double vBC, double pPIS, double vPIS, double qBCProd,
                                   double vAliqProd);

/* An unknown CST is "01". */
DURVO_API bool DURVO_CALL COFINS(int32_t nItem, const char* CST, double vBC, double pCOFINS, double vCOFINS,
                                 double qBCProd, double vAliqProd, double vBCProd);

/* Gives 1, or 0. */
DURVO_API int32_t DURVO_CALL COFINSST(int32_t nItem, double vBC, double pCOFINS, double vCOFINS, double qBCProd,
                                      double vAliqProd);

/* The returned IPI. Gives -1, or 0. */
DURVO_API int32_t DURVO_CALL ImpostoDevol(int32_t nItem, double vIPIDevol, double pDevol);

/* Adds export details to the last item. Gives 1, or 0. */
DURVO_API int32_t DURVO_CALL NFeDetExport(int32_t unused1, double qExport, int32_t unused3, int32_t unused4,
                                          const char* chNFe, const char* nDraw, const char* nRE);

/* The document, and unless nItemReferenciado is 0 its item, that this item refers to. Gives 1, or 0. */
DURVO_API int32_t DURVO_CALL DFeReferenciadoItem(int32_t nItem, int32_t nItemReferenciado, const char* chaveAcesso);

/* Gives 1, also after a failure. */
DURVO_API int32_t DURVO_CALL TotalItem(int32_t nItem, double vItem);

/* ---- Totals, transport, billing and the rest. The library sums nothing. ---- */

/* The total with IBS, CBS and IS. */
DURVO_API bool DURVO_CALL Total(double vNFTot);

/* When the only payment so far is 0 in cash, it becomes vNF. */
DURVO_API bool DURVO_CALL TotalICMS(double vBC, double vICMS, double vBCST, double vST, double vProd, double vFrete,
                                    double vSeg, double vDesc, double vII, double vIPI, double vPIS, double vCOFINS,
                                    double vOutro, double vNF, double vTotTrib, double unused16, double vFCPUFDest,
                                    double vICMSUFDest, double vICMSUFRemet, double vIPIDevol, double qBCMonoRet,
                                    double vICMSMonoRet);

/* The totals of IBS and CBS. */
DURVO_API bool DURVO_CALL TotalIBSCBS(double vBCIBSCBS, double vIBS, double vDifUF, double vDevTribUF, double vIBSUF,
                                      double vDifMun, double vDevTribMun, double vIBSMun, double vDifCBS,
                                      double vDevTribCBS, double vCBS, double unused12, double unused13,
                                      double vIBSMonoRet, double vCBSMonoRet);

/* The withheld income tax. */
DURVO_API bool DURVO_CALL NFeRetTrib(double vBCIRRF, double vIRRF);

/* The carrier. modFrete: 0 to 4, any other "no freight". */
DURVO_API bool DURVO_CALL Transp(const char* CNPJCPF, const char* xNome, const char* IE, const char* xEnder,
                                 const char* xMun, const char* UF, int32_t modFrete);

/* The ICMS withheld on the transport. */
DURVO_API bool DURVO_CALL RetTransp(double vServ, double vBCRet, double pICMSRet, double vICMSRet, int32_t cMunFG,
                                    const char* CFOP);

/* The vehicle. */
DURVO_API bool DURVO_CALL VeicTransp(const char* placa, const char* UF, const char* RNTC);

/* Adds a trailer. */
DURVO_API bool DURVO_CALL Reboque(const char* placa, const char* UF, const char* RNTC);

/* Adds a volume. */
DURVO_API bool DURVO_CALL Volumes(int32_t qVol, const char* esp, const char* marca, const char* nVol, double pesoL,
                                  double pesoB);

/* Adds a seal to a volume, counted from 0. A volume past the last changes nothing, and succeeds. */
DURVO_API bool DURVO_CALL Lacre(const char* nLacre, int32_t volume);

/* The bill. */
DURVO_API bool DURVO_CALL Fatura(const char* nFat, double vOrig, double vDesc, double vLiq);

/* Adds an instalment. */
DURVO_API bool DURVO_CALL Duplicata(const char* nDup, const char* dVenc, double vDup);

/* Adds a payment. tPag: "01" to "05", "10" to "19", "90", "91", "98", "99". tBand ("01" to "04"; "05" and "99" others)
 * and tpIntegra ("1", "2") are read only when both are given. A leading zero may be left out. indPag: as in
 * Identificador. */
DURVO_API bool DURVO_CALL Pagamento(const char* tPag, int32_t unused2, const char* tBand, const char* tpIntegra,
                                    int32_t unused5, int32_t indPag, double vPag);

/* Remarks for the authority, and for the customer. */
DURVO_API bool DURVO_CALL InfoAdc(const char* infAdFisco, const char* infCpl);

/* Where the goods leave the country. */
DURVO_API bool DURVO_CALL Exporta(const char* UFSaidaPais, const char* xLocExporta, const char* xLocDespacho);

/* Adds a pesticide's prescription. */
DURVO_API bool DURVO_CALL AgroDefensivo(const char* CPFRespTec, const char* nReceituario);

/* The transit guide. tpGuia: "0" to "7". */
DURVO_API bool DURVO_CALL AgroGuiaTransito(const char* nGuia, const char* serieGuia, const char* tpGuia,
                                           const char* UFGuia);

/* ---- Operations on the current invoice ---- */

/* Writes the XML. */
DURVO_API bool DURVO_CALL Gerar(void);

/* Writes the XML anew and signs it; an NFC-e also gets its QR code. */
DURVO_API bool DURVO_CALL Assinar(void);

/* Signs, validates and sends. Only the low byte of each flag counts. A rejection is a failure, with the authority's
 * reason in GetUltimoErro; the protocol is read with GetRetorno. */
DURVO_API bool DURVO_CALL Enviar(int32_t lote, int32_t assincrono, int32_t compactado);

/* Asks for the invoice's protocol, for example after the connection dropped in Enviar. Gives -1, or 0. */
DURVO_API int32_t DURVO_CALL ConsultarProcNFe(void);

/* The XML, written anew; or "Nenhuma NF ativa.", or a message. */
DURVO_API DurvoText DURVO_CALL GetXML(void);

/* The query text of a version 1 QR code, without its hash; or a message. */
DURVO_API DurvoText DURVO_CALL GetURL(const char* cIdToken);

/* ---- Queries. They keep the current invoice. ---- */

/* "cStat|xMotivo|xObs"; on failure "0|message|". */
DURVO_API DurvoText DURVO_CALL StatusServico(void);

/* "cStat|nProt|dhRecbto|XML of the invoice in hand, if any"; on failure "0|message|". */
DURVO_API DurvoText DURVO_CALL ConsultarNFe(const char* chave);

/* Fetches the documents after ultNSU, or the one of NSU. "cStat|xMotivo|ultNSU|number of documents"; on failure the
 * message, which is also shown in a message box. */
DURVO_API DurvoText DURVO_CALL DistribuicaoDFe(const char* cUFAutor, const char* CNPJCPF, const char* ultNSU,
                                               const char* NSU);

/* One of those documents, counted from 0: "key|CNPJ or CPF|xNome|IE|tpNF|NSU|date|vNF|cSitDFe"; or a message. */
DURVO_API DurvoText DURVO_CALL RetornarDadosDFe(int32_t indice);

/* Does nothing, and gives a null pointer. */
DURVO_API DurvoText DURVO_CALL DownloadXML(int32_t unused1, int32_t unused2);

/* ---- Operations that end the current invoice. Call Inicializar before filling the next. ---- */

/* The signed XML; or a message. */
DURVO_API DurvoText DURVO_CALL AssinarXML(const char* xml);

/* Queries each invoice of the XML. The fields of ConsultarNFe, joined by a "|" between two asterisks; on failure the
 * first is 0 and the second the message. */
DURVO_API DurvoText DURVO_CALL ConsultarXMLNFe(const char* xml);

/* "OK|batch cStat|batch xMotivo|cStat|xMotivo|nProt|XML", also for a refused event; on failure "ER|message". */
DURVO_API DurvoText DURVO_CALL CancelarNFe(const char* chave, const char* CNPJ, const char* dhEvento, const char* xJust,
                                           const char* nProt, int32_t unused6);

/* As CancelarNFe, without the field nProt. */
DURVO_API DurvoText DURVO_CALL CartaCorrecao(const char* xml, const char* chave, const char* CNPJ,
                                             const char* nSeqEvento, const char* dhEvento, const char* xCorrecao);

/* As CancelarNFe. tpEvento is a name: "CCe", "teCancelamento", "teManifDestConfirmacao", "teManifDestCiencia",
 * "teManifDestDesconhecimento", "teManifDestOperNaoRealizada"... xJust, nProt and nSeqEvento may be empty. */
DURVO_API DurvoText DURVO_CALL EventoNFe(const char* chave, const char* CNPJ, const char* dhEvento, const char* xJust,
                                         const char* nProt, const char* tpEvento, const char* nSeqEvento);

/* Voids a range of numbers. "OK|cStat|xMotivo|nProt|XML|file name|dhRecbto" when the authority answered, with a
 * rejection too; otherwise "ER|message||". */
DURVO_API DurvoText DURVO_CALL InutilizarNumeracao(const char* CNPJ, const char* ano, const char* serie,
                                                   const char* mod, const char* nNFIni, const char* nNFFin,
                                                   const char* xJust);

/* ---- The receipt of the current invoice. These results are 8-bit: ANSI, or outside Windows UTF-8. ---- */

/* On the default printer. "OK", or a message. */
DURVO_API const char* DURVO_CALL ImprimirDANFE(int32_t unused1);

/* As a PDF. The path is a folder, or a file name with its extension; without a folder, the file goes into "pdf" beside
 * the host program. "OK", or a message. */
DURVO_API const char* DURVO_CALL SalvarDANFE(const char* caminho);

/* On a thermal printer. modelo: "ppTexto", "ppEscPosEpson", "ppEscBematech", "ppEscDaruma", "ppEscDiebold",
 * "ppEscElgin". porta: "COM1", "TCP:host:9100", "RAW:printer", "USB", a file... paginaCodigo: "pcNone", "pc437",
 * "pc850", "pc852", "pc860", "pcUTF8", "pc1252", or empty to keep it. "OK", or "ER|message". */
DURVO_API const char* DURVO_CALL ImprimirNFCeESCPOS(const char* modelo, const char* porta, const char* baud,
                                                    const char* paginaCodigo);

#ifdef __cplusplus
}
#endif

#endif
