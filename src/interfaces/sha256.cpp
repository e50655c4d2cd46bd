/*
 * Computes SHA-256 as a stream. Update and the padding in HexDigest both feed single bytes through
 * Push, which runs Compress on each full block of 64. Compress folds the block into state_, from
 * which HexDigest writes the digits. The padding changes the state, so an object serves for one
 * hash only.
 */
#include "interfaces/sha256.h"

#include <bit>

namespace typloom::digest {
namespace {

constexpr std::uint32_t RoundConstants[64] = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2,
};

}  // namespace

void Sha256::Update(std::string_view bytes) {
    // Counted here and not in Push, because the padding also passes through Push and must not add
    // to the length.
    length_ += bytes.size();
    for (char c : bytes) Push(static_cast<unsigned char>(c));
}

std::string Sha256::HexDigest() {
    // The padding: a 1 bit, zeros up to 8 bytes short of a block's end, then the length in bits.
    const std::uint64_t bits = length_ * 8;
    // After "abc", this makes used_ 4, 52 zeros bring it to 56, and the length fills the block.
    // With 60 bytes waiting, the zeros first complete that block and then run on to 56 in a new
    // one.
    Push(0x80);
    while (used_ != 56) Push(0);
    // Most significant byte first; the eighth byte fills the block, so Push compresses it before
    // state_ is read below.
    for (int shift = 56; shift >= 0; shift -= 8) Push(static_cast<unsigned char>(bits >> shift));
    std::string hex;
    hex.reserve(64);
    for (std::uint32_t word : state_)
        for (int shift = 28; shift >= 0; shift -= 4) hex += "0123456789abcdef"[word >> shift & 0xF];
    return hex;
}

void Sha256::Push(unsigned char byte) {
    block_[used_++] = byte;
    if (used_ == 64) {
        Compress();
        used_ = 0;
    }
}

void Sha256::Compress() {
    std::uint32_t w[64];
    for (int i = 0; i < 16; ++i)
        w[i] = std::uint32_t{block_[4 * i]} << 24 | std::uint32_t{block_[4 * i + 1]} << 16 |
               std::uint32_t{block_[4 * i + 2]} << 8 | block_[4 * i + 3];
    // Stretches the block's 16 big-endian words to 64, each built from four earlier ones; the
    // unsigned sums wrap modulo 2^32, as the algorithm requires.
    for (int i = 16; i < 64; ++i) {
        const std::uint32_t s0 = std::rotr(w[i - 15], 7) ^ std::rotr(w[i - 15], 18) ^ (w[i - 15] >> 3);
        const std::uint32_t s1 = std::rotr(w[i - 2], 17) ^ std::rotr(w[i - 2], 19) ^ (w[i - 2] >> 10);
        w[i] = w[i - 16] + s0 + w[i - 7] + s1;
    }
    // v holds a to h; each round shifts them along by one, which keeps the loop body small.
    std::uint32_t v[8];
    for (int i = 0; i < 8; ++i) v[i] = state_[i];
    for (int i = 0; i < 64; ++i) {
        const std::uint32_t e = v[4], a = v[0];
        const std::uint32_t t1 = v[7] + (std::rotr(e, 6) ^ std::rotr(e, 11) ^ std::rotr(e, 25)) +
                                 ((e & v[5]) ^ (~e & v[6])) + RoundConstants[i] + w[i];
        const std::uint32_t t2 =
            (std::rotr(a, 2) ^ std::rotr(a, 13) ^ std::rotr(a, 22)) + ((a & v[1]) ^ (a & v[2]) ^ (v[1] & v[2]));
        // Runs from the top down so that no value is overwritten before it is copied. Afterwards
        // v[4] holds the old d, which is why t1 is added to it rather than assigned.
        for (int j = 7; j > 0; --j) v[j] = v[j - 1];
        v[4] += t1;
        v[0] = t1 + t2;
    }
    // Adding to the old state, not replacing it, chains this block to those before it.
    for (int i = 0; i < 8; ++i) state_[i] += v[i];
}

std::string Sha256Hex(std::string_view bytes) {
    Sha256 hash;
    hash.Update(bytes);
    return hash.HexDigest();
}

}  // namespace typloom::digest
