#include "StartupWarmUp.h"

#include "CryptoWarmUp.h"

#include <fontconfig/fontconfig.h>

namespace Brisko {

StartupWarmUp::StartupWarmUp()
    : _thread([] {
        // Loads the configuration and the font caches that Qt's font database later reads.
        FcInit();
        WarmUpCrypto();
    })
{
}

}
