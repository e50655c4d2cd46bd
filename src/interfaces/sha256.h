#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// SHA-256 of bytes, for recording what the installer put on the disk.
namespace typloom::digest {

// The hash of bytes given in pieces of any size; memory stays one block of 64 bytes.
class Sha256 {
public:
    void Update(std::string_view bytes);
    // The hash as 64 lowercase hex digits. Finishes the hash: call it once, after the last Update.
    std::string HexDigest();

private:
    void Push(unsigned char byte);
    void Compress();

    std::uint32_t state_[8] = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                               0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};
    unsigned char block_[64] = {};
    std::size_t used_ = 0;      // bytes of block_ filled
    std::uint64_t length_ = 0;  // bytes given to Update
};

// The hash of the bytes as 64 lowercase hex digits.
std::string Sha256Hex(std::string_view bytes);

}  // namespace typloom::digest
