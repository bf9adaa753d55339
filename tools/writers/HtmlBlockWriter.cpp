#include "HtmlBlockWriter.h"

#include "DataFileWriter.h"
#include "File.h"

#include <bzlib.h>

#include <stdexcept>

namespace {

Bytes Pack(const std::string& text)
{
    // bzip2's own bound for its worst case.
    Bytes packed(text.size() + text.size() / 100 + 600);
    unsigned length = static_cast<unsigned>(packed.size());
    static char none = 0;
    char* source = text.empty() ? &none : const_cast<char*>(text.data());
    if (BZ2_bzBuffToBuffCompress(reinterpret_cast<char*>(packed.data()), &length, source,
                                 static_cast<unsigned>(text.size()), 9, 0, 0) != BZ_OK)
        throw std::runtime_error("bzip2 could not pack a block");
    packed.resize(length);
    return packed;
}

} // namespace

Bytes HtmlBlockFileBytes(const std::vector<SHtmlBlockSource>& blocks)
{
    Bytes out;
    AppendInt32(out, 1);
    AppendInt32(out, static_cast<std::int32_t>(blocks.size()));
    for (const SHtmlBlockSource& block : blocks) {
        const Bytes packed = Pack(block.text);
        AppendInt32(out, 1);
        AppendFileString(out, block.name);
        AppendInt32(out, static_cast<std::int32_t>(block.text.size()));
        AppendInt32(out, static_cast<std::int32_t>(packed.size()));
        AppendBytes(out, packed.data(), packed.size());
    }
    return out;
}

void WriteHtmlBlocks(const std::vector<SHtmlBlockSource>& blocks, const std::string& path)
{
    const Bytes bytes = HtmlBlockFileBytes(blocks);
    MakeParentFolder(path);
    CFile file(path, CFile::modeCreate | CFile::modeWrite);
    file.Write(bytes.data(), static_cast<unsigned>(bytes.size()));
    file.Close();
}
