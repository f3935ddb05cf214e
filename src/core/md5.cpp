/*
 * Computes MD5 digests through OpenSSL's EVP interface, in 64 KiB pieces for a file and in one
 * call for bytes in memory.
 */
#include "core/md5.h"

#include <openssl/evp.h>

#include <fstream>
#include <memory>

namespace wg::core {

std::optional<std::vector<unsigned char>> FileMd5(const std::filesystem::path& file, std::string& error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = "cannot open " + file.string();
    return std::nullopt;
  }
  std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
  if (!context || EVP_DigestInit_ex(context.get(), EVP_md5(), nullptr) != 1) {
    error = "no MD5 digest available";
    return std::nullopt;
  }
  std::vector<char> buffer(64 * 1024);
  while (in) {
    in.read(buffer.data(), std::streamsize(buffer.size()));
    // The last read often comes up short and sets the fail bit, yet its bytes count: 70000 bytes
    // arrive as 65536, then 4464.
    if (in.gcount() > 0) EVP_DigestUpdate(context.get(), buffer.data(), size_t(in.gcount()));
  }
  // End of file ends the loop too; bad() singles out a real read error, so no digest of half a
  // file is returned.
  if (in.bad()) {
    error = "read error in " + file.string();
    return std::nullopt;
  }
  std::vector<unsigned char> digest(EVP_MAX_MD_SIZE);
  unsigned int length = 0;
  EVP_DigestFinal_ex(context.get(), digest.data(), &length);
  digest.resize(length);
  return digest;
}

std::vector<unsigned char> BytesMd5(const std::string& bytes) {
  std::vector<unsigned char> digest(EVP_MAX_MD_SIZE);
  unsigned int length = 0;
  EVP_Digest(bytes.data(), bytes.size(), digest.data(), &length, EVP_md5(), nullptr);
  digest.resize(length);
  return digest;
}

}  // namespace wg::core
