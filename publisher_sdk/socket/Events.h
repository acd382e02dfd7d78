#pragma once
// The event names of the socket logger's server, and the connection events a receiver may take.
#include <cstdint>

namespace Quorvia {

struct Events {
    static constexpr const char* INIT_SESSION = "init_session";
    static constexpr const char* LOG = "log";
    static constexpr const char* GAME_SESSION = "game_session";
    static constexpr const char* UPDATE_PROPERTY = "update_property";
    static constexpr const char* LEADER_BOARD = "leader_board";
    static constexpr const char* MY_RANK = "my_rank";
    static constexpr const char* FETCH_RANK = "fetch_rank";
    static constexpr const char* RANK_NOTIFY = "rank_notify";
    static constexpr const char* UPDATE_RANK = "update_rank";
    static constexpr const char* RANGE_BOARD = "range_board";
    static constexpr const char* USER_INFO = "user_info";
};

enum class ConnectionEvents : std::int32_t { Connected = 0, Disconnected = 1, Error = 2 };

} // namespace Quorvia
