// The players kept on this device (one record each in custom.dat) and the
// rules for a name typed at the desktop host's sign-in, whose identifier is
// the name itself.
#pragma once

#include <string>
#include <vector>

struct LocalPlayer {
    std::string id;    // the record's identifier
    std::string name;  // its display name
    long long money = 0;
};

// Characters (not bytes) a typed name may have.
inline constexpr int kMaxPlayerNameCharacters = 16;

// Every player record on the device: the guest first, then by name.
std::vector<LocalPlayer> localPlayers();

// The guest's identifier ("system"/"defaultUserID").
std::string guestIdentifier();

enum class PlayerNameCheck {
    Ok,
    Empty,     // nothing but spaces and characters that show nothing
    Reserved,  // the guest's, a name the records' section keeps for itself, or one with
               // hidden characters inside (controls, direction overrides, zero-width ones)
    TooLong,   // more than kMaxPlayerNameCharacters
};

// Whether `name` (what trimmedPlayerName takes away ignored) can sign in.
PlayerNameCheck checkPlayerName(const std::string& name);

// `name` without the spaces of any width and the invisible characters around it.
std::string trimmedPlayerName(const std::string& name);

// Characters of UTF-8 `text`.
int utf8Characters(const std::string& text);
