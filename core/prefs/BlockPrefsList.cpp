#include "BlockPrefsList.h"

#include "BlockPrefsChartSelect.h"
#include "BlockPrefsHITS.h"
#include "BlockPrefsPlateSelect.h"
#include "BlockPrefsVectorChart.h"
#include "XMLOutFile.h"
#include "XercesXMLParser.h"

namespace {

enum class EBlockClass { VectorChart, HITS, PlateSelect, ChartSelect };

struct SBlockKind {
    int type;
    const char* name;
    EBlockClass blockClass;
};

// "HightEnrouteChart" is spelt so in every layout file.
constexpr SBlockKind kKinds[] = {
    {0, "VectorChart", EBlockClass::VectorChart},
    {2, "SectionalChart", EBlockClass::VectorChart},
    {3, "WAC", EBlockClass::VectorChart},
    {4, "LowEnrouteChart", EBlockClass::VectorChart},
    {5, "HightEnrouteChart", EBlockClass::VectorChart},
    {11, "XMChart", EBlockClass::VectorChart},
    {13, "TAWS", EBlockClass::VectorChart},
    {14, "Landsat", EBlockClass::VectorChart},
    {15, "HITS", EBlockClass::HITS},
    {25, "TAC", EBlockClass::VectorChart},
    {36, "SelectPlate", EBlockClass::PlateSelect},
    {37, "SelectChart", EBlockClass::ChartSelect},
};

const SBlockKind* FindKind(int type)
{
    for (const SBlockKind& kind : kKinds) {
        if (kind.type == type)
            return &kind;
    }
    return nullptr;
}

constexpr const char* kBlockKey = "Block";
constexpr const char* kTypeKey = "Type";
constexpr const char* kPrefsKey = "Preferences";

} // namespace

CBlockPrefsOb* CBlockPrefsList::CreateBlock(int type)
{
    const SBlockKind* kind = FindKind(type);
    if (!kind)
        return nullptr;
    switch (kind->blockClass) {
    case EBlockClass::VectorChart:
        return new CBlockPrefsVectorChart(type);
    case EBlockClass::HITS:
        return new CBlockPrefsHITS(type);
    case EBlockClass::PlateSelect:
        return new CBlockPrefsPlateSelect(type);
    case EBlockClass::ChartSelect:
        return new CBlockPrefsChartSelect(type);
    }
    return nullptr;
}

int CBlockPrefsList::TypeFromName(const std::string& name)
{
    for (const SBlockKind& kind : kKinds) {
        if (name == kind.name)
            return kind.type;
    }
    return -1;
}

std::string CBlockPrefsList::TypeToName(int type)
{
    const SBlockKind* kind = FindKind(type);
    return kind ? kind->name : "UNKNOWN";
}

CBlockPrefsOb* CBlockPrefsList::GetBlock(int index) const
{
    return static_cast<CBlockPrefsOb*>(GetAt(index));
}

CBlockPrefsOb* CBlockPrefsList::FindOrAddBlock(int type)
{
    for (int i = GetSize() - 1; i >= 0; --i) {
        CBlockPrefsOb* block = GetBlock(i);
        if (block && block->GetType() == type)
            return block;
    }
    CBlockPrefsOb* block = CreateBlock(type);
    if (block)
        Add(block);
    return block;
}

void CBlockPrefsList::ReadXml(CXercesXMLParser* reader, CMarkupNode* element)
{
    if (!reader || !element)
        return;
    for (CMarkupNode* node = reader->FindChildNode(kBlockKey, element); node;
         node = reader->FindNextNode(kBlockKey, node)) {
        CBlockPrefsOb* block = CreateBlock(TypeFromName(reader->GetChildString(kTypeKey, node, "")));
        if (!block)
            continue;
        block->ReadXml(reader, reader->FindChildNode(kPrefsKey, node));
        Add(block);
    }
}

void CBlockPrefsList::WriteXml(CXMLOutFile* writer, CMarkupNode* element) const
{
    if (!writer || !element)
        return;
    for (int i = 0; i < GetSize(); ++i) {
        const CBlockPrefsOb* block = GetBlock(i);
        if (!block)
            continue;
        CMarkupNode* node = writer->AddChildElem(kBlockKey, element);
        writer->AddChildString(node, kTypeKey, TypeToName(block->GetType()));
        block->WriteXml(writer, writer->AddChildElem(kPrefsKey, node));
    }
}
