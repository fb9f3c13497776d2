#pragma once
// Errors of the SQLite layer: a failed statement, a constraint, a missing table, a refused operation.
#include <stdexcept>
#include <string>

namespace Engine::Sql {

class SqlException : public std::runtime_error {
public:
    SqlException(int code, const std::string& message) : std::runtime_error(message), code_(code) {}
    // The SQLite result code (SQLITE_CONSTRAINT, SQLITE_ERROR, ...); 0 for refusals of our own.
    int Code() const { return code_; }

private:
    int code_;
};

}  // namespace Engine::Sql
