// Floods of what the network thread must read, parse or answer, each from hosts of its own: handshakes that a
// stranger replays or leaves hanging, large writes that the room refuses, and small messages. Each attacking thread
// ends when asked.
#pragma once

#include "attacks.h"

namespace bench {

/// Connects, sends one TLS client's first message over and over, and hangs up at once.
void FloodHellos(const Attacker& attacker);
/// Opens TLS connections as fast as its address may, each left silent once its handshake has begun or, for every
/// other one, finished; then hangs them all up at once, and again.
void HoldTlsHandshakes(const Attacker& attacker);
/// In a room of its own, bursts of 2,000 writes of 256 KB that the room refuses.
void FloodRefusedWrites(const Attacker& attacker);
/// Pings, in bursts of a hundred, as fast as the server answers.
void FloodSmallMessages(const Attacker& attacker);

inline constexpr Attack helloFlood[] = {{"TLS hello flood", 8, 1, FloodHellos}};
inline constexpr Attack messageFloods[] = {
    {"refused large writes", 8, 1, FloodRefusedWrites},
    {"small messages", 8, 4, FloodSmallMessages},
};

}  // namespace bench
