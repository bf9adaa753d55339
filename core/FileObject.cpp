#include "FileObject.h"

#include "Archive.h"

IMPLEMENT_SERIAL(CFileObject, CObject, 1)

void CFileObject::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << m_strFileName << std::string() << m_nSize;
        return;
    }
    std::string unused;
    ar >> m_strFileName >> unused >> m_nSize;
}
