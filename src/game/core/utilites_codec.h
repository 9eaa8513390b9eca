// Compressed and encrypted forms of a text.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game::Utilites {

using Bytes = std::vector<unsigned char>;

/// The gzip bytes as decimal numbers joined by "|". An empty text stays empty.
std::string CompressString(std::string_view text);
/// Throws std::runtime_error for anything else, an empty text included.
std::string DecompressString(std::string_view text);

// AES-128-CBC under a key derived from the password, with the salt and IV of HelperSettings. Equal texts encrypt
// alike and nothing is authenticated: this hides a text from a glance, and must not guard a secret.

Bytes Encrypt(const Bytes& value, std::string_view key);
/// As Base64.
std::string Encrypt(std::string_view value, std::string_view key);
/// Empty for a wrong key or damaged data.
std::optional<Bytes> InternalDecrypt(const Bytes& value, std::string_view key);
/// The same. Throws std::runtime_error for a text that is not Base64.
std::optional<std::string> Decrypt(std::string_view value, std::string_view key);

}  // namespace game::Utilites
