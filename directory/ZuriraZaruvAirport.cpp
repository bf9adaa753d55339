/*
 * Builds one airport from its records and reads its pictures on demand. The constructor gathers
 * the airspace offsets into one dense list; a picture getter turns an index into an offset, and
 * ReadImage opens the state's picture file, has the block checked and read, and decodes it into
 * that picture's own cache slot. A filled slot is returned without touching the file. The
 * airports' own memory comes from a process-wide store behind a mutex, or from the heap in a
 * sanitized build.
 */
#include "ZuriraZaruvAirport.h"

#include "BlockPool.h"
#include "DataBlockReader.h"
#include "DataFileLog.h"
#include "FileException.h"
#include "GDImage.h"
#include "Path.h"
#include "SanitizerBuild.h"
#include "SecureFile.h"

#include <mutex>

namespace {

// The sanitizers keep the heap's own checks of every airport.
#ifdef QZ_SANITIZED
constexpr bool kPackAirports = false;
#else
constexpr bool kPackAirports = true;
#endif

// Places of one size cut from pooled 2 MB blocks, which are kept for the
// run; freed places are taken again first.
class CAirportPlaces {
public:
    // Rounded up to the strictest alignment, so that places cut one after another stay aligned:
    // with an alignment of 16, an object of 1,000 bytes takes (1000 + 15) / 16 * 16 = 1,008.
    static constexpr std::size_t kPlaceBytes =
        (sizeof(CZuriraZaruvAirport) + alignof(std::max_align_t) - 1) / alignof(std::max_align_t) *
        alignof(std::max_align_t);
    static constexpr std::size_t kBlockBytes = 2 * 1024 * 1024;

    void* Take()
    {
        const std::lock_guard<std::mutex> lock(m_lock);
        // A freed place keeps the pointer to the next freed one in its own first bytes, so the
        // list needs no memory besides the places.
        if (m_freed) {
            void* const place = m_freed;
            m_freed = *static_cast<void**>(place);
            return place;
        }
        // Both pointers start null, so the first call finds a difference of 0 and takes a block.
        // Later, a tail shorter than one place is left unused.
        if (m_end - m_next < std::ptrdiff_t(kPlaceBytes)) {
            m_next = static_cast<char*>(TakePooledBlock(kBlockBytes));
            m_end = m_next + kBlockBytes;
        }
        void* const place = m_next;
        m_next += kPlaceBytes;
        return place;
    }
    void Give(void* place)
    {
        const std::lock_guard<std::mutex> lock(m_lock);
        *static_cast<void**>(place) = m_freed;
        m_freed = place;
    }

private:
    std::mutex m_lock;
    void* m_freed = nullptr;
    char* m_next = nullptr;
    char* m_end = nullptr;
};

CAirportPlaces& AirportPlaces()
{
    static CAirportPlaces* const places = new CAirportPlaces;   // never destroyed: airports may outlive statics
    return *places;
}

constexpr int kRaw = 0;
constexpr int kPalette = 1;
constexpr std::size_t kPaletteBuffer = 3000000;

// Reads the image block at offset; false when it is not there to read.
bool ReadImageBlock(CSecureFile& file, std::int32_t offset, std::vector<unsigned char>& bytes, std::int32_t& encoding)
{
    CDataBlockReader in(file);
    if (offset < 0 || std::uint64_t(offset) > in.Left())
        return in.Fail("a picture offset beyond the end of the file");
    file.SeekData(offset);
    std::int32_t length = 0;
    in.Int(length, "a picture's length") && in.Int(encoding, "a picture's encoding");
    // Checked before the resize, so that a damaged length cannot ask for more memory than the file
    // has bytes.
    if (in.Good() && (length < 0 || std::uint64_t(length) > in.Left()))
        in.Fail("a picture of " + std::to_string(length) + " bytes that does not fit the file");
    if (in.Good()) {
        bytes.resize(std::size_t(length));
        if (length > 0 && file.Read(bytes.data(), unsigned(length)) != unsigned(length))
            in.Fail("ends inside a picture");
    }
    if (!in.Good())
        LogBadDataFile(file.GetFilePath(), in.Problem());
    return in.Good();
}

} // namespace

CZuriraZaruvAirport::CZuriraZaruvAirport(const SFGAirportRecord& record, const SFGGraphicRecord& graphics,
                                         SFGAirportTexts texts, std::string folder)
    : m_record(record), m_graphics(graphics), m_texts(std::move(texts)), m_strFolder(std::move(folder))
{
    // Slots 1 and 2, extra A, slots 3 to 10, extra B.
    const auto slot = [&](int i) {
        // A slot of -1 is empty and is skipped, so indices count only real graphics: slots 500,
        // -1, 900 give offsets 500 and 900, the latter as graphic 1.
        if (m_record.airspace[std::size_t(i)] != -1)
            m_airspaceOffsets.push_back(m_record.airspace[std::size_t(i)]);
    };
    slot(0);
    slot(1);
    if (m_graphics.extraA > 0)
        m_airspaceOffsets.push_back(m_graphics.extraA);
    for (int i = 2; i < SFGAirportRecord::kAirspaceSlots; ++i)
        slot(i);
    if (m_graphics.extraB > 0)
        m_airspaceOffsets.push_back(m_graphics.extraB);
}

CZuriraZaruvAirport::~CZuriraZaruvAirport() = default;

void* CZuriraZaruvAirport::operator new(std::size_t bytes)
{
    if (!kPackAirports || bytes != sizeof(CZuriraZaruvAirport))
        return ::operator new(bytes);
    return AirportPlaces().Take();
}

void CZuriraZaruvAirport::operator delete(void* airport, std::size_t bytes)
{
    if (!airport)
        return;
    // The same test as in operator new: an object must go back where it came from. The virtual
    // destructor makes bytes the size of the real object, so a larger derived class goes to the
    // heap both ways.
    if (!kPackAirports || bytes != sizeof(CZuriraZaruvAirport))
        ::operator delete(airport);
    else
        AirportPlaces().Give(airport);
}

std::int32_t CZuriraZaruvAirport::GetAirspaceImageIndex(int i) const
{
    return i < 0 || i >= GetAirspaceCount() ? -1 : m_airspaceOffsets[std::size_t(i)];
}

CGDImage* CZuriraZaruvAirport::GetDiagramImage()
{
    return ReadImage(".img", m_record.diagram, m_diagram);
}

CGDImage* CZuriraZaruvAirport::GetAirspaceImage(int i)
{
    const std::int32_t offset = GetAirspaceImageIndex(i);
    // A negative offset covers an index out of range too, so the cache slot is reached only with a
    // valid i.
    return offset < 0 ? nullptr : ReadImage(".spc", offset, m_airspace[std::size_t(i)]);
}

CGDImage* CZuriraZaruvAirport::ReadImage(const std::string& extension, std::int32_t offset,
                                         std::unique_ptr<CGDImage>& cache)
{
    if (cache)
        return cache.get();
    if (offset < 0)
        return nullptr;
    CSecureFile file;
    file.OpenDataFile(NativePath(m_strFolder + "fg_" + GetState() + extension), 1,
                      CFile::modeRead | CFile::shareDenyNone);
    std::vector<unsigned char> bytes;
    std::int32_t encoding = -1;
    // The cache is still empty here, so a later call reads the block again.
    if (!ReadImageBlock(file, offset, bytes, encoding))
        return nullptr;
    cache = std::make_unique<CGDImage>();
    if (encoding == kRaw)
        cache->DecodeRawPixels(bytes.data(), bytes.size());
    else if (encoding == kPalette)
        cache->DecodePalette8(bytes.data(), bytes.size(), kPaletteBuffer);
    return cache.get();
}
