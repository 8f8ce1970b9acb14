#pragma once

#include <string>
#include <utility>
#include <variant>

namespace rvx {

// What kind of failure it was, so callers can decide without reading the words: retry after a
// time-out, give up after an I/O failure, reject bad data, or accept a refusal.
enum class ErrorKind {
    Data,     // the input or an answer did not hold what it must
    Io,       // a device or a file could not be opened, read or written
    Timeout,  // nothing acceptable arrived in time
    Refused,  // the request itself was turned down (by the tool, the person or a rule)
};

// What went wrong, in words a person can act on (already in the interface language when shown).
struct Error {
    std::string message;
    ErrorKind kind = ErrorKind::Data;
};

// A value or the reason there is none. Core functions return this instead of throwing.
template <class T>
class [[nodiscard]] Result {
public:
    Result(T value) : state_(std::move(value)) {}      // NOLINT: implicit by design
    Result(Error error) : state_(std::move(error)) {}  // NOLINT: implicit by design

    bool ok() const { return std::holds_alternative<T>(state_); }
    explicit operator bool() const { return ok(); }

    const T& value() const& { return std::get<T>(state_); }
    T& value() & { return std::get<T>(state_); }
    T&& value() && { return std::get<T>(std::move(state_)); }
    const T& operator*() const& { return value(); }
    const T* operator->() const { return &value(); }

    const Error& error() const { return std::get<Error>(state_); }

private:
    std::variant<T, Error> state_;
};

struct Done {};
// Success without a value.
using Status = Result<Done>;

inline Status ok() {
    return Done{};
}
inline Error fail(std::string message) {
    return Error{std::move(message)};
}
inline Error fail(ErrorKind kind, std::string message) {
    return Error{std::move(message), kind};
}

}  // namespace rvx
