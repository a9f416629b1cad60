#include "CryptoWarmUp.h"

#include <openssl/evp.h>

namespace Brisko {

void WarmUpCrypto()
{
    // A fetch loads the configuration and the provider and keeps the algorithm for later uses.
    EVP_MD_free(EVP_MD_fetch(nullptr, "SHA1", nullptr));
    EVP_CIPHER_free(EVP_CIPHER_fetch(nullptr, "AES-256-ECB", nullptr));
}

}
