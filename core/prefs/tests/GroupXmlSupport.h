#pragma once
// Writing a group under a stand-in parent element and reading it back from
// text, the way the preferences file and the in-flight layout file hold them.

#include "XMLOutFile.h"
#include "XercesXMLParser.h"

#include <gtest/gtest.h>

#include <string>

constexpr const char* kGroup = "Group";

// The document text of a root "Preferences" holding the group's element.
template <class T>
std::string WriteGroup(const T& prefs, const char* element = kGroup)
{
    CXMLOutFile writer("Preferences");
    prefs.WriteXml(&writer, writer.AddChildElem(element, writer.AddRootElem()));
    return writer.GetText();
}

// Reads the group from the element of that name under the root "Preferences"
// of the text; a missing element is handed over as null, as the store does.
template <class T>
void ReadGroup(T& prefs, const std::string& text, const char* element = kGroup)
{
    CXercesXMLParser reader;
    ASSERT_EQ(reader.SetDoc(text), 1) << text;
    CMarkupNode* root = reader.FindChildNode("Preferences", reader.GetRootNode());
    prefs.ReadXml(&reader, reader.FindChildNode(element, root));
}

// Wraps element text in a preferences document.
inline std::string PrefsDoc(const std::string& body)
{
    return "<?xml version=\"1.0\"?>\r\n<Preferences>" + body + "</Preferences>";
}

// Write, read into a freshly made group, write again: both texts must be the
// same bytes.
template <class T>
void ExpectRoundTrip(const T& prefs, T& fresh)
{
    const std::string first = WriteGroup(prefs);
    ReadGroup(fresh, first);
    EXPECT_EQ(WriteGroup(fresh), first);
}

template <class T>
void ExpectRoundTrip(const T& prefs)
{
    T fresh;
    ExpectRoundTrip(prefs, fresh);
}
