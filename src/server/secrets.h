// Random ids and one-way hashes. All of it may be called from any thread.
#pragma once

#include <cstddef>
#include <string>

namespace server {

/// Twice as many lower-case hex digits, from the system's random source.
std::string RandomHex(std::size_t bytes);

/// Quick, so only for secrets that are random themselves.
std::string HashSecret(const std::string& secret);

/// Argon2id: tens of milliseconds and 19 MB each.
std::string HashPassword(const std::string& password);
/// Takes as long with an empty hash, so the time does not tell who has an account.
bool PasswordMatches(const std::string& hash, const std::string& password);

}  // namespace server
