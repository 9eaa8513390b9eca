#include "game/core/utilites_codec.h"

#define ZLIB_CONST
#include <fmt/format.h>
#include <openssl/evp.h>
#include <zlib.h>

#include <array>
#include <memory>

#include "engine/data/parse.h"
#include "game/core/helper_settings.h"

namespace game::Utilites {
namespace {

constexpr int gzipWindow = MAX_WBITS + 16;
constexpr int gzipMemoryLevel = 8;
constexpr int keyIterations = 1000;
constexpr int blockSize = 16;

const unsigned char* Raw(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }

/// Runs all of `input` through a stream that is set up, and ends the stream.
Bytes Pump(z_stream& stream, const Bytes& input, int (*process)(z_streamp, int), int (*end)(z_streamp)) {
  const std::unique_ptr<z_stream, decltype(end)> ending(&stream, end);
  stream.next_in = input.data();
  stream.avail_in = input.size();
  Bytes output;
  for (int status = Z_OK; status != Z_STREAM_END;) {
    std::array<unsigned char, 4096> chunk;
    stream.next_out = chunk.data();
    stream.avail_out = chunk.size();
    status = process(&stream, Z_FINISH);
    const bool needsRoom = (status == Z_OK || status == Z_BUF_ERROR) && stream.avail_out == 0;
    if (status != Z_STREAM_END && !needsRoom) throw std::runtime_error("The data is not gzip");
    output.insert(output.end(), chunk.begin(), chunk.end() - stream.avail_out);
  }
  return output;
}

std::optional<Bytes> RunCipher(const Bytes& input, std::string_view password, bool encrypt) {
  const HelperSettings& settings = HelperSettings::Get();
  std::array<unsigned char, blockSize> key;
  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> cipher(EVP_CIPHER_CTX_new(),
                                                                               EVP_CIPHER_CTX_free);
  Bytes output(input.size() + blockSize);
  int length = 0;
  int lastLength = 0;
  const bool done =
      PKCS5_PBKDF2_HMAC_SHA1(password.data(), password.size(), Raw(settings.salt), settings.salt.size(), keyIterations,
                             key.size(), key.data()) &&
      EVP_CipherInit_ex(cipher.get(), EVP_aes_128_cbc(), nullptr, key.data(), Raw(settings.iv), encrypt) &&
      EVP_CipherUpdate(cipher.get(), output.data(), &length, input.data(), input.size()) &&
      EVP_CipherFinal_ex(cipher.get(), output.data() + length, &lastLength);
  if (!done) return std::nullopt;
  output.resize(length + lastLength);
  return output;
}

std::string ToBase64(const Bytes& bytes) {
  Bytes text(bytes.size() / 3 * 4 + 5);
  const int length = EVP_EncodeBlock(text.data(), bytes.data(), bytes.size());
  return {text.begin(), text.begin() + length};
}

Bytes FromBase64(std::string_view text) {
  Bytes bytes(text.size());
  const int length = EVP_DecodeBlock(bytes.data(), Raw(text), text.size());
  // The decoder counts the padding as bytes.
  const int padding = text.ends_with("==") + text.ends_with('=');
  if (length < padding) throw std::runtime_error("The text is not Base64");
  bytes.resize(length - padding);
  return bytes;
}

}  // namespace

std::string CompressString(std::string_view text) {
  if (text.empty()) return {};
  z_stream stream{};
  deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, gzipWindow, gzipMemoryLevel, Z_DEFAULT_STRATEGY);
  return fmt::format("{}", fmt::join(Pump(stream, Bytes(text.begin(), text.end()), deflate, deflateEnd), "|"));
}

std::string DecompressString(std::string_view text) {
  Bytes compressed;
  for (const std::string_view piece : engine::SplitExactly(text, "|")) {
    int byte = 0;
    if (!engine::Parse(piece, byte) || byte < 0 || byte > 255) throw std::runtime_error("A piece is not a byte");
    compressed.push_back(byte);
  }
  z_stream stream{};
  inflateInit2(&stream, gzipWindow);
  const Bytes plain = Pump(stream, compressed, inflate, inflateEnd);
  return {plain.begin(), plain.end()};
}

Bytes Encrypt(const Bytes& value, std::string_view key) { return RunCipher(value, key, /*encrypt=*/true).value(); }

std::string Encrypt(std::string_view value, std::string_view key) {
  return ToBase64(Encrypt(Bytes(value.begin(), value.end()), key));
}

std::optional<Bytes> InternalDecrypt(const Bytes& value, std::string_view key) {
  return RunCipher(value, key, /*encrypt=*/false);
}

std::optional<std::string> Decrypt(std::string_view value, std::string_view key) {
  const std::optional<Bytes> plain = InternalDecrypt(FromBase64(value), key);
  if (!plain) return std::nullopt;
  return std::string(plain->begin(), plain->end());
}

}  // namespace game::Utilites
