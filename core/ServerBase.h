#pragma once
// The address of the maker's script server, ending with "/". Server scripts
// are requested by appending their names ("getok.php", "tfrcsc.php").
//
// It is a setting: the registry profile's "Settings" value "ServerBase". Until
// it is set the address is a placeholder under the reserved ".invalid" domain,
// which names no host; the program shows it as unset and contacts nothing.
// It is loaded once at start-up, before any thread that reads it starts.

#include <string>

class CRegistryProfile;

extern const char* const kServerBaseUnset;
extern std::string theServerBase;

// False while theServerBase is the placeholder.
bool IsServerBaseSet();

// An http or https address with something after the scheme: the only kind
// of server address the program contacts.
bool IsWebAddress(const std::string& address);

// Sets theServerBase from the profile, without the blanks around it. An
// address that is not an http or https URL, an http address to anywhere but
// this machine's loopback address, and one that holds a user name or password
// leave the placeholder, and why is said in the text log; a missing final "/"
// is added.
void LoadServerBase(const CRegistryProfile& profile);

// Why no server is contacted, to end a sentence: no address is set, or the
// one set was refused and why.
std::string ServerBaseUnsetText();
