/*
 * Keeps its own copies of the text and key for the tip window.
 */
#include "TipElement.h"

CTipElement::CTipElement(const std::string& text, int index, int kind, int width, int height,
                         const std::string& key)
    : m_text(text), m_size{width, height}, m_key(key), m_index(index), m_kind(kind)
{
}
