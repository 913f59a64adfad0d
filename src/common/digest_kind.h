// The digest algorithms that hashes and signatures can name.
#pragma once

namespace zelt {

enum class TSSLDgst { dgstMD2, dgstMD4, dgstMD5, dgstRMD160, dgstSHA, dgstSHA1, dgstSHA256, dgstSHA512 };

}  // namespace zelt
