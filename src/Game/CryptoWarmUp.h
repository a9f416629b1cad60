#pragma once

namespace Brisko {

/// Sets up the crypto library with the digest and the cipher that game logs use. The library does
/// this on first use anyway; called early on another thread, it spares the first game the wait.
void WarmUpCrypto();

}
