#include "CompressedBlock.h"

#define ZLIB_CONST
#include <zlib.h>

#include <cstdint>
#include <limits>
#include <vector>

namespace {

constexpr size_t kHeaderSize = 3;
// Deflate makes at most this many bytes of one byte of its stream.
constexpr size_t kMaxInflation = 1032;

const Bytef* Bytes(std::string_view s)
{
    // zlib refuses a null dictionary, which an empty view may point at.
    static constexpr Bytef kNothing = 0;
    return s.data() ? reinterpret_cast<const Bytef*>(s.data()) : &kNothing;
}

bool FitsStream(size_t size)
{
    return size <= std::numeric_limits<uInt>::max();
}

// The kept deflate stream with the level it was last set to, and the output room that
// grows as calls need it and never shrinks.
struct KeptDeflate {
    ~KeptDeflate()
    {
        if (m_ready)
            deflateEnd(&m_stream);
    }
    z_stream m_stream {};
    bool m_ready { false };
    int m_level { Z_DEFAULT_COMPRESSION };
    std::vector<Bytef> m_buffer;
};

struct KeptInflate {
    ~KeptInflate()
    {
        if (m_ready)
            inflateEnd(&m_stream);
    }
    z_stream m_stream {};
    bool m_ready { false };
};

// A stream made once and reset for each later call, compressing at `level`.
bool PrepareDeflate(KeptDeflate& kept, int level)
{
    if (!kept.m_ready) {
        if (deflateInit(&kept.m_stream, level) != Z_OK)
            return false;
        kept.m_ready = true;
        kept.m_level = level;
        return true;
    }
    if (deflateReset(&kept.m_stream) != Z_OK)
        return false;
    if (kept.m_level != level) {
        if (deflateParams(&kept.m_stream, level, Z_DEFAULT_STRATEGY) != Z_OK)
            return false;
        kept.m_level = level;
    }
    return true;
}

bool PrepareInflate(KeptInflate& kept)
{
    if (kept.m_ready)
        return inflateReset(&kept.m_stream) == Z_OK;
    kept.m_ready = inflateInit(&kept.m_stream) == Z_OK;
    return kept.m_ready;
}

}

bool CompressBlock(std::string_view input, std::string& output, bool best, std::string_view dictionary)
{
    static KeptDeflate kept;
    const size_t n = input.size();
    if (n > kMaxBlockInput || !FitsStream(dictionary.size()))
        return false;

    // Start from a reset stream at the level asked for.
    if (!PrepareDeflate(kept, best ? Z_BEST_COMPRESSION : Z_DEFAULT_COMPRESSION))
        return false;
    z_stream& stream = kept.m_stream;

    // The dictionary is set even when empty; an empty one leaves the stream without one.
    if (deflateSetDictionary(&stream, Bytes(dictionary), static_cast<uInt>(dictionary.size())) != Z_OK)
        return false;

    // Room for the compressed data behind the header.
    const size_t room = n * 101 / 100 + 20;
    if (kept.m_buffer.size() < kHeaderSize + room)
        kept.m_buffer.resize(kHeaderSize + room);

    // The length, most significant byte first.
    kept.m_buffer[0] = static_cast<Bytef>(n >> 16);
    kept.m_buffer[1] = static_cast<Bytef>((n >> 8) & 0xFF);
    kept.m_buffer[2] = static_cast<Bytef>(n & 0xFF);

    // One call over the whole input; only a finished stream counts.
    stream.next_in = Bytes(input);
    stream.avail_in = static_cast<uInt>(n);
    stream.next_out = kept.m_buffer.data() + kHeaderSize;
    stream.avail_out = static_cast<uInt>(room);
    if (deflate(&stream, Z_FINISH) != Z_STREAM_END)
        return false;
    const auto* begin = reinterpret_cast<const char*>(kept.m_buffer.data());
    output.assign(begin, begin + kHeaderSize + stream.total_out);
    return true;
}

bool DecompressBlock(std::string_view block, std::string& output, std::string_view dictionary)
{
    static KeptInflate kept;
    output.clear();
    // Start from a reset stream.
    if (!PrepareInflate(kept) || block.size() < kHeaderSize)
        return false;
    if (!FitsStream(block.size()) || !FitsStream(dictionary.size()))
        return false;
    z_stream& stream = kept.m_stream;

    // The stated length, which a stream this short could not inflate to.
    const auto* header = Bytes(block);
    const size_t n = (size_t { header[0] } << 16) | (size_t { header[1] } << 8) | header[2];
    if (n > (block.size() - kHeaderSize) * kMaxInflation)
        return false;
    output.resize(n);

    // One call from the stream into the stated length.
    stream.next_in = header + kHeaderSize;
    stream.avail_in = static_cast<uInt>(block.size() - kHeaderSize);
    stream.next_out = reinterpret_cast<Bytef*>(output.data());
    stream.avail_out = static_cast<uInt>(n);
    int result = inflate(&stream, Z_FINISH);

    // The dictionary, when the stream asks for one and one is given.
    const bool asksForDictionary = result == Z_NEED_DICT;
    if (asksForDictionary && !dictionary.empty()
        && inflateSetDictionary(&stream, Bytes(dictionary), static_cast<uInt>(dictionary.size())) == Z_OK)
        result = inflate(&stream, Z_FINISH);

    // Complete, of the stated length, and with a dictionary exactly when the stream asked for
    // one; otherwise only what was inflated stays.
    const bool complete = result == Z_STREAM_END && stream.total_out == n && asksForDictionary == !dictionary.empty();
    output.resize(stream.total_out);
    return complete;
}
