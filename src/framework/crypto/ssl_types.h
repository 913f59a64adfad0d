// The choices that configure the security facade.
#pragma once

#include "common/digest_kind.h"
#include "platform/ssl_type.h"

namespace zelt {

// Defines plain enumerations for library, output, store and certificate choices; TDFeWinCrypt
// prints a store location as its number, so slCurrentUser reads as 2 there.
enum class TSSLCryptLib { cryNone, cryOpenSSL, cryCapicom, cryWinCrypt };
enum class TSSLXmlSignLib { xsNone, xsXmlSec, xsMsXml, xsMsXmlCapicom, xsLibXml2 };
enum class TSSLHashOutput { outHexa, outBase64, outBinary };
enum class TSSLStoreLocation { slMemory, slLocalMachine, slCurrentUser, slActiveDirectory, slSmartCard };
enum class TSSLTipoCertificado { tpcDesconhecido, tpcA1, tpcA3 };

}  // namespace zelt
