#pragma once

// The names the simulator is known by on the session bus; the tool calls it by the same.
// "localhost" is a name no one can register (RFC 6761), so the reverse-domain name claims no
// one else's domain while the project has none of its own.
namespace remote_names {
inline constexpr const char* kService = "localhost.hakobe.Simulator";
inline constexpr const char* kBoardPath = "/localhost/hakobe/Board";
inline constexpr const char* kBoardInterface = "localhost.hakobe.Board1";
// Refusals are this followed by the action table's error name ("…Error.NoRoute").
inline constexpr const char* kErrorPrefix = "localhost.hakobe.Board1.Error.";
}  // namespace remote_names
