#pragma once
// The keyed values of a preference group, listed once in file order with
// their defaults, so that defaulting, reading and writing walk one table and
// cannot drift apart. Every value is read with its current value as the
// default: a missing element or an empty text keeps what the group holds.
// A null reader, writer or element reads or writes nothing.

#include "XMLOutFile.h"
#include "XercesXMLParser.h"

#include <span>
#include <string>

template <class T>
struct SPrefsField {
    constexpr SPrefsField(const char* key, int T::*number, int numberDefault)
        : key(key), number(number), numberDefault(numberDefault) {}
    constexpr SPrefsField(const char* key, std::string T::*text, const char* textDefault)
        : key(key), text(text), textDefault(textDefault) {}

    const char* key;
    int T::*number = nullptr;       // null for a text value
    int numberDefault = 0;
    std::string T::*text = nullptr;
    const char* textDefault = "";
};

template <class T>
void SetPrefsDefaults(T& prefs, std::span<const SPrefsField<T>> fields)
{
    for (const SPrefsField<T>& field : fields) {
        if (field.number)
            prefs.*field.number = field.numberDefault;
        else
            prefs.*field.text = field.textDefault;
    }
}

template <class T>
void ReadPrefsFields(T& prefs, std::span<const SPrefsField<T>> fields, CXercesXMLParser* reader,
                     CMarkupNode* element)
{
    if (!reader || !element)
        return;
    for (const SPrefsField<T>& field : fields) {
        if (field.number)
            prefs.*field.number = reader->GetChildInt(field.key, element, prefs.*field.number);
        else
            prefs.*field.text = reader->GetChildString(field.key, element, prefs.*field.text);
    }
}

template <class T>
void WritePrefsFields(const T& prefs, std::span<const SPrefsField<T>> fields, CXMLOutFile* writer,
                      CMarkupNode* element)
{
    if (!writer || !element)
        return;
    for (const SPrefsField<T>& field : fields) {
        if (field.number)
            writer->AddChildInt(element, field.key, prefs.*field.number);
        else
            writer->AddChildString(element, field.key, prefs.*field.text);
    }
}
