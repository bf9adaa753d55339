#pragma once
// Markup kept exactly as read: the route file carries queued DUATS commands
// that this build reads no further, and a save must hand them back byte for
// byte rather than lose them.

#include <string>

// The whole markup, start tag to end tag, of the first element called name
// directly under the root element of doc; empty when there is none. doc must
// be a document the XML reader accepted; comments, CDATA sections,
// processing instructions and quoted attribute values are stepped over.
std::string FindRootChildMarkup(const std::string& doc, const std::string& name);
