#pragma once
// MD5 message digests (RFC 1321). The packed memory files carry two of them,
// one over the plain data and one over the packed stream.

#include <cstdint>
#include <string>

class CMD5Digest {
public:
    // Starts a digest.
    CMD5Digest();

    // Adds bytes; every complete 64-byte block is processed at once.
    void Update(const void* bytes, std::uint32_t length);
    // Pads, adds the bit count and stores the digest, then clears the working
    // state. The digest stays readable; the object is not used again.
    void Final();
    // The 16 digest bytes, valid after Final.
    const unsigned char* GetDigest() const { return m_digest; }

private:
    void Transform(const unsigned char block[64]);

    std::uint32_t m_state[4];
    std::uint32_t m_bitCount[2];        // low word, high word
    unsigned char m_buffer[64];         // input not yet processed
    unsigned char m_digest[16];
};

// The 16 digest bytes as 32 lower-case hexadecimal digits.
std::string DigestToHex(const unsigned char digest[16]);
// The hex digest of the text's bytes.
std::string MD5OfString(const std::string& text);
// The hex digest of a file's bytes; the empty text when it cannot be read.
std::string MD5OfFile(const std::string& path);
