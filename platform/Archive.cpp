#include "Archive.h"

#include "File.h"
#include "Object.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace {

template <typename T>
void PutLittleEndian(CArchive& ar, T value)
{
    unsigned char bytes[sizeof(T)];
    std::memcpy(bytes, &value, sizeof(T));
    if constexpr (std::endian::native == std::endian::big)
        std::reverse(bytes, bytes + sizeof(T));
    ar.Write(bytes, sizeof(T));
}

template <typename T>
T GetLittleEndian(CArchive& ar)
{
    unsigned char bytes[sizeof(T)];
    ar.Read(bytes, sizeof(T));
    if constexpr (std::endian::native == std::endian::big)
        std::reverse(bytes, bytes + sizeof(T));
    T value;
    std::memcpy(&value, bytes, sizeof(T));
    return value;
}

} // namespace

CArchive::CArchive(CFile* file, Mode mode) : m_pFile(file), m_mode(mode) {}

CArchive::~CArchive()
{
    try {
        Flush();
    } catch (const CException&) {
        // A destructor must not throw; Close reports the failure to callers who ask.
    }
}

void CArchive::Flush()
{
    if (m_mode == store && !m_buffer.empty() && m_pFile) {
        m_pFile->Write(m_buffer.data(), static_cast<unsigned>(m_buffer.size()));
        m_buffer.clear();
    }
}

void CArchive::Close()
{
    Flush();
    m_pFile = nullptr;
}

void CArchive::Need(Mode mode) const
{
    if (m_mode != mode)
        throw CArchiveException(mode == store ? CArchiveException::readOnly : CArchiveException::writeOnly);
}

void CArchive::Write(const void* buffer, unsigned count)
{
    Need(store);
    const auto* bytes = static_cast<const unsigned char*>(buffer);
    m_buffer.insert(m_buffer.end(), bytes, bytes + count);
    if (m_buffer.size() >= 64 * 1024)
        Flush();
}

void CArchive::Read(void* buffer, unsigned count)
{
    Need(load);
    if (!m_pFile || m_pFile->Read(buffer, count) != count)
        throw CArchiveException(CArchiveException::endOfFile, m_pFile ? m_pFile->GetFilePath() : "");
}

CArchive& CArchive::operator<<(std::int32_t v) { PutLittleEndian(*this, v); return *this; }
CArchive& CArchive::operator<<(std::uint32_t v) { PutLittleEndian(*this, v); return *this; }
CArchive& CArchive::operator<<(std::int16_t v) { PutLittleEndian(*this, v); return *this; }
CArchive& CArchive::operator<<(std::uint16_t v) { PutLittleEndian(*this, v); return *this; }
CArchive& CArchive::operator<<(std::uint8_t v) { Write(&v, 1); return *this; }
CArchive& CArchive::operator<<(double v) { PutLittleEndian(*this, v); return *this; }
CArchive& CArchive::operator<<(float v) { PutLittleEndian(*this, v); return *this; }

CArchive& CArchive::operator<<(const std::string& v)
{
    *this << static_cast<std::uint32_t>(v.size());
    Write(v.data(), static_cast<unsigned>(v.size()));
    return *this;
}

CArchive& CArchive::operator>>(std::int32_t& v) { v = GetLittleEndian<std::int32_t>(*this); return *this; }
CArchive& CArchive::operator>>(std::uint32_t& v) { v = GetLittleEndian<std::uint32_t>(*this); return *this; }
CArchive& CArchive::operator>>(std::int16_t& v) { v = GetLittleEndian<std::int16_t>(*this); return *this; }
CArchive& CArchive::operator>>(std::uint16_t& v) { v = GetLittleEndian<std::uint16_t>(*this); return *this; }
CArchive& CArchive::operator>>(std::uint8_t& v) { Read(&v, 1); return *this; }
CArchive& CArchive::operator>>(double& v) { v = GetLittleEndian<double>(*this); return *this; }
CArchive& CArchive::operator>>(float& v) { v = GetLittleEndian<float>(*this); return *this; }

CArchive& CArchive::operator>>(std::string& v)
{
    std::uint32_t length = ReadCount();
    v.resize(length);
    if (length)
        Read(v.data(), length);
    return *this;
}

std::uint32_t CArchive::ReadCount()
{
    std::uint32_t count;
    *this >> count;
    if (count > kMaxLength)
        throw CArchiveException(CArchiveException::generic, m_pFile ? m_pFile->GetFilePath() : "");
    return count;
}

void CArchive::WriteObject(const CObject* object)
{
    if (!object) {
        *this << std::string();
        return;
    }
    const CRuntimeClass* rc = object->GetRuntimeClass();
    *this << std::string(rc->m_lpszClassName) << static_cast<std::uint32_t>(rc->m_wSchema);
    const_cast<CObject*>(object)->Serialize(*this);
}

CObject* CArchive::ReadObject()
{
    std::string className;
    *this >> className;
    if (className.empty())
        return nullptr;
    std::uint32_t schema;
    *this >> schema;
    const CRuntimeClass* rc = CRuntimeClass::FromName(className);
    if (!rc || !rc->m_pfnCreateObject || rc->m_wSchema == 0xFFFF)
        throw CArchiveException(CArchiveException::badClass, className);
    if ((schema & ~VERSIONABLE_SCHEMA) != (rc->m_wSchema & ~VERSIONABLE_SCHEMA) && !(rc->m_wSchema & VERSIONABLE_SCHEMA))
        throw CArchiveException(CArchiveException::badSchema, className);
    CObject* object = rc->CreateObject();
    try {
        object->Serialize(*this);
    } catch (...) {
        delete object;
        throw;
    }
    return object;
}
