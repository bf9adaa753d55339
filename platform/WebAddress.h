#pragma once
// What the program needs to know of a web address before it sends anything
// there: whom it reaches (its origin) and whether the way there is private.

#include <string>

// "scheme://host[:port]" of an address, lower-cased; empty when it has none
// or names a user ("user@host").
std::string WebOriginOf(const std::string& url);

// True for an https address (the certificate is always verified), and for an
// http address to this machine's loopback address written as such (127.0.0.1
// or [::1]): nothing sent there crosses a network. A host name, "localhost"
// included, counts as any other host, since a hosts file or a resolver can
// point it elsewhere.
bool IsPrivateWebAddress(const std::string& url);
