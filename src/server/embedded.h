// The server inside the game's own process: the same logic and messages, no port. It lasts as long as a link to it.
// All its links are used from one thread.
#pragma once

#include <filesystem>
#include <memory>

#include "net/clock.h"
#include "net/link.h"

namespace server {

/// Keeps its database in `home`, which is created if need be; with an empty path the database is never written out.
/// Links opened on one home while another is open share one server, which goes by the first one's clock. On a stepped
/// clock all work is done in place, so one script gives one run; on a real one, disk and hashing run on threads.
/// Throws `std::runtime_error`, with a line for the user, when the folder or the cosmetics file is unusable.
std::unique_ptr<net::Link> OpenEmbeddedLink(const std::filesystem::path& home,
                                            const std::filesystem::path& cosmeticsFile, const net::Clock& clock);

}  // namespace server
