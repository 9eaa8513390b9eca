/*
 * Wraps libsodium so that callers see only strings: hex digits for random ids and quick hashes,
 * libsodium's own text format for passwords. Each function makes sure that the library is started
 * before using it.
 */
#include "server/secrets.h"

#include <fmt/format.h>
#include <sodium.h>

#include <array>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace server {
namespace {

// More passes over less memory: mapping and unmapping a large block for each hash stalls the other threads.
constexpr unsigned passwordPasses = 4;
constexpr std::size_t passwordBytes = 19 * 1024 * 1024;

void RequireSodium() {
  // Runs once, even when several threads arrive together. `sodium_init` answers 1 if it was
  // already started, which is fine too; only a negative result is a failure.
  static const bool ready = sodium_init() >= 0;
  if (!ready) throw std::runtime_error("libsodium cannot start");
}

std::string Hex(std::span<const unsigned char> bytes) { return fmt::format("{:02x}", fmt::join(bytes, "")); }

}  // namespace

std::string RandomHex(std::size_t bytes) {
  RequireSodium();
  std::vector<unsigned char> random(bytes);
  randombytes_buf(random.data(), random.size());
  return Hex(random);
}

std::string HashSecret(const std::string& secret) {
  RequireSodium();
  std::array<unsigned char, crypto_generichash_BYTES> hash;
  crypto_generichash(hash.data(), hash.size(), reinterpret_cast<const unsigned char*>(secret.data()), secret.size(),
                     nullptr, 0);
  return Hex(hash);
}

std::string HashPassword(const std::string& password) {
  RequireSodium();
  std::array<char, crypto_pwhash_STRBYTES> hash;
  // The text holds the salt and both cost settings beside the hash, so hashes stored earlier still
  // verify after the constants change.
  if (crypto_pwhash_str_alg(hash.data(), password.data(), password.size(), passwordPasses, passwordBytes,
                            crypto_pwhash_ALG_ARGON2ID13) != 0) {
    throw std::runtime_error("no memory to hash a password");
  }
  return hash.data();
}

bool PasswordMatches(const std::string& hash, const std::string& password) {
  if (hash.empty()) {
    // Done for its cost alone; the result is dropped.
    HashPassword(password);
    return false;
  }
  RequireSodium();
  return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

}  // namespace server
