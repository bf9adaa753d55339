/*
 * Keeps buttons and spacers in one ordered list, where a null pointer stands for a spacer and its
 * height waits in a second list in the same order. RecalcLayout walks the two together, so they
 * must be filled and cleared together. Adding an entry places nothing; the layout has to be
 * calculated afterwards.
 */
#include "ButtonLayerList.h"

#include "ButtonLayer.h"

#include <QWidget>

#include <algorithm>
#include <numeric>

CButtonLayerList::CButtonLayerList(QWidget* parent, std::function<void(int)> onClick)
    : m_pParent(parent), m_onClick(std::move(onClick))
{
}

// The buttons are also children of the parent window, which deletes its children, so the list must
// go before that window does.
CButtonLayerList::~CButtonLayerList()
{
    RemoveAll();
}

CButtonLayer* CButtonLayerList::AddButton(const std::string& caption, const std::string& secondLine, int commandId,
                                          bool autoFit)
{
    auto* button = new CButtonLayer(caption, secondLine, commandId, autoFit, m_pParent);
    button->SetClickHandler(m_onClick);
    m_items.push_back(button);
    return button;
}

void CButtonLayerList::AddSpacer(int height)
{
    m_items.push_back(nullptr);
    m_spacerHeights.push_back(height);
}

CButtonLayer* CButtonLayerList::Find(int commandId) const
{
    for (CButtonLayer* button : m_items)
        if (button && button->GetCommandId() == commandId)
            return button;
    return nullptr;
}

void CButtonLayerList::SetCheck(bool checked, int commandId)
{
    if (CButtonLayer* button = Find(commandId))
        button->SetChecked(checked);
}

void CButtonLayerList::EnableButton(bool enabled, int commandId)
{
    if (CButtonLayer* button = Find(commandId))
        button->SetEnabled(enabled);
}

int CButtonLayerList::GetTotalHeight() const
{
    // The pointer itself is the test, so spacers are not counted. Three buttons and a 10-pixel
    // spacer give 3 * 40 + 10 = 130.
    const auto buttons = static_cast<int>(std::count_if(m_items.begin(), m_items.end(), [](auto* b) { return b; }));
    return kButtonHeightPx * buttons + std::accumulate(m_spacerHeights.begin(), m_spacerHeights.end(), 0);
}

void CButtonLayerList::RecalcLayout()
{
    if (!m_pParent)
        return;
    const int cellWidth = m_pParent->width() / m_columns;
    int cell = 0;
    int spacerIndex = 0;
    int spacersAbove = 0;
    for (CButtonLayer* button : m_items) {
        if (!button) {
            spacersAbove += m_spacerHeights[static_cast<std::size_t>(spacerIndex++)];
            continue;
        }
        // In two columns of a 200-pixel parent, cell 3 lands at x 100, y 45. A spacer takes no
        // cell but pushes down the buttons after it.
        button->setGeometry((cell % m_columns) * cellWidth, (cell / m_columns) * kRowPx + spacersAbove, cellWidth,
                            kRowPx);
        button->show();
        ++cell;
    }
}

void CButtonLayerList::RemoveAll()
{
    for (CButtonLayer* button : m_items)
        delete button;
    m_items.clear();
    m_spacerHeights.clear();
}
